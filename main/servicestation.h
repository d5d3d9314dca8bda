// The service station on the main screen: a frame with sixteen item boxes in two columns,
// the total of the ticked items and the Buy button, with a grey shade behind it. It shows
// the station's state and hands ticks and the purchase to the service rules.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <set>

#include "main/service.h"
#include "ui/widgets.h"
#include "state/module1.h"

namespace zv {

class ServiceStation : public QGroupBox {
    Q_OBJECT

public:
    // Creates the frame and its shade, both hidden, as children of the main screen at their
    // places there, with the captions in the language in force.
    ServiceStation(Module1& m, QWidget* mainScreen);

    // The Service button (key S): while docked, opens or closes the station; in every
    // state it then resets the boxes.
    void Open();
    // Hides the frame and its shade (the main screen's redraw, outside the dock).
    void HideFrame();
    // Unticks every box and shows which items are offered and which are owned.
    void ResetService();

    // Each box keeps its English caption, copied once from the design caption.
    void CheckCopyTXT();
    // Every box's caption in English or Russian: the item, a line break and its price.
    void ShowSystemPrice();
    void ShowSystemPriceRUS();

    // The boxes ticked now.
    std::set<int> Ticked() const;

    QCheckBox* Check1(int box) const { return check1_[static_cast<size_t>(box)]; }
    QColor BoxColour(int box) const;
    QColor SumColour() const;

    QLabel* LbSysS;
    QPushButton* CmdBuySystem;
    Shade* ShfrServiceS;

private:
    void Check1_Click(int box, bool ticked);
    void CmdBuySystem_Click();
    void ApplyLooks(const ServiceLooks& looks);
    void ShowSum();
    void Retranslate();

    Module1& m_;
    std::array<QCheckBox*, 18> check1_{};  // boxes 1..9 and 11..17
    std::array<QString, 18> tag_{};        // the English captions
    bool sumWritten_ = false;              // the total label shows a total, not its design text
};

}  // namespace zv
