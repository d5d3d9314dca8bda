// The panel a game window asks in: a veil over the whole window and a dark red panel with the
// text and one button (Ok) or two (Yes, No). Asking waits, with the game live, until a button
// is pressed. A question asked while another waits takes the panel over, and its answer ends
// both waits; a window that goes away ends every wait with no answer.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <array>
#include <vector>

#include "ui/widgets.h"

class QEventLoop;

namespace zv {

class PopupPanel : public QObject {
public:
    // Builds the hidden veil and panel over `window`.
    explicit PopupPanel(QWidget* window);

    // Shows the question and waits: true for Ok or Yes. Size 1 is half the window with Ok
    // only; any other size a third of it with Yes and No (in Russian when `russian`). The
    // buttons stand (panel height - 50) x `buttonTwips` twips from the panel's top: 15 on the
    // main screen, 14 in the battle.
    bool Ask(const QString& title, const QString& text, int size, bool russian, int buttonTwips);
    // A button pressed (1 or 2).
    void Press(int index);
    // Ends every wait with no answer and hides the panel (the window is going away).
    void GiveUp();
    bool Open() const { return frmPopup->isVisible(); }

    Shade* ShShadow;
    QGroupBox* frmPopup;
    QLabel* LbPopup;
    std::array<QPushButton*, 3> cmdPopup{};  // 1 and 2

private:
    QWidget* window_;
    QString tag_;  // "1", "0", or "" while waiting
    bool gaveUp_ = false;
    std::vector<QEventLoop*> waits_;  // every question waiting, innermost last
};

}  // namespace zv
