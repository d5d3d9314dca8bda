// The market window: the ten goods with their prices at the three market kinds (the local
// column framed), the ship's holds and cash, a selected goods row, hold and quantity with
// the purchase and sale sums, and the Buy, Sell and Sell salvage buttons. A window of its
// own beside the main screen, created hidden at start-up and afterwards only shown and
// hidden. It draws the shared state and hands clicks to the market's rules.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <map>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv {

struct Module1;

class frmTrade : public QWidget {
    Q_OBJECT

public:
    explicit frmTrade(Module1& m, QWidget* parent = nullptr);

    // What the window does when it becomes active: selects hold 1 and goods row 1 again,
    // sets the quantity from hold 1, writes the planet, the prices, the holds, the cash and
    // the sums. Runs on every showing and on every return from another window of the game.
    void Refresh();
    void ShowSum();
    void ShowCargo();
    void WritePrices();
    void SelectGoods(int i);  // goods row 1..10
    void SelectHold(int i);   // hold 1..3
    // Exit, Esc and the window's close button: hides the market and redraws the main screen.
    void ExitTrade();

    int SelGoods() const { return selGoods_; }
    int SelSlot() const { return selSlot_; }

    QLineEdit* txtQ() const { return txtQ_; }
    QPushButton* CmdBuy() const { return cmdBuy_; }
    QPushButton* CmdSell() const { return cmdSell_; }
    QPushButton* CmdSalvage() const { return cmdSalvage_; }
    QPushButton* CmdExitTrade() const { return cmdExitTrade_; }
    QLabel* LbCash() const { return lbCash_; }
    QLabel* LbSumP() const { return lbSumP_; }
    QLabel* LbSumS() const { return lbSumS_; }
    QLabel* LbCargo(int h) const { return lbCargo_[static_cast<size_t>(h)]; }
    QLabel* ICargo(int h) const { return iCargo_[static_cast<size_t>(h)]; }
    QLabel* IProduct(int i) const { return iProduct_[static_cast<size_t>(i)]; }
    QWidget* ShType() const { return shType_; }
    // Any control by its name, "LbPriceA(4)" included; null when there is none.
    QWidget* Control(const QString& name) const;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Load();
    void Buy();
    void Sell();
    void Salvage();
    void SetQtyColour(uint32_t colour);
    void OnClick(QWidget* control, std::function<void()> action);

    Module1& m_;
    int selGoods_ = 0;  // SelGoods
    int selSlot_ = 0;   // SelSlot

    std::map<QString, QWidget*> controls_;
    std::map<QObject*, std::function<void()>> clicks_;

    QLabel* lbCash_ = nullptr;
    QLabel* lbNamePL_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* lbSumP_ = nullptr;
    QLabel* lbSumS_ = nullptr;
    QLineEdit* txtQ_ = nullptr;
    QPushButton* cmdSell_ = nullptr;
    QPushButton* cmdBuy_ = nullptr;
    QPushButton* cmdSalvage_ = nullptr;
    QPushButton* cmdExitTrade_ = nullptr;
    QWidget* shType_ = nullptr;
    QWidget* shProd_ = nullptr;
    QWidget* shCargo_ = nullptr;
    std::array<QLabel*, 4> iType_{};
    std::array<QLabel*, 4> iCargo_{};
    std::array<QLabel*, 4> lbCargo_{};
    std::array<QLabel*, 11> iProduct_{};
    std::array<QLabel*, 11> lbPriceP_{};
    std::array<QLabel*, 11> lbPriceM_{};
    std::array<QLabel*, 11> lbPriceA_{};
};

}  // namespace zv
