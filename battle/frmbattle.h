// The battle window: the 10 x 10 visible cells of the grid over a starfield, the ships and
// rockets on them, the gauges, counters and action buttons, the log, the opponent panels
// and the minimap. It owns one Battle, draws what the Battle holds and forwards the clicks;
// the rules decide everything.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "battle/battle.h"
#include "battle/battlewidgets.h"
#include "ui/widgets.h"
#include "state/module1.h"

namespace zv {

class PopupPanel;

class frmBattle : public QWidget, public BattleView {
    Q_OBJECT

public:
    // Sets the battle up from the roster (the Battle's load) and marks the battle open.
    // The window deletes itself once the battle has ended and no handler of it is running.
    frmBattle(Module1& m, QWidget* parent = nullptr);
    ~frmBattle() override;

    Battle& Rules() { return battle_; }
    // The battle has ended: the window is hidden and waits only to be deleted.
    bool Ended() const { return closed_; }

    // The seam.
    void ShowAll() override;
    void Pause() override;
    void DebugTxt(const std::string& mm, const std::string& mmr, uint32_t clr) override;
    bool AskPopup(const std::string& title, const std::string& text, int size) override;
    bool AskRetreat(const std::string& title, const std::string& text) override;
    void ShowBeam(int x1, int y1, int x2, int y2) override;
    void HideBeam() override;
    void ShowBoom(int item) override;
    void ShowDamage(int item, const std::string& caption) override;
    void ShowECM(int item) override;
    void ShowEncPirate() override;
    void Close() override;

    // The minimap and the colours of the grid markers.
    void ShowMmap();
    void ShowButtons();  // the action buttons offered now and the end of turn

    // How the retreat question is asked; a modal message box unless a test replaces it.
    std::function<bool(const QString& title, const QString& text)> retreatBox;

    // Controls, named as the game names them (arrays one-based where the game's are).
    std::array<BorderBox*, 122> ShCell{};  // 1..121 grid markers
    std::array<QLabel*, MaxItems + 1> IItem{};
    std::array<BorderBox*, 6> ShPath{};
    std::array<QGroupBox*, 5> FrPirate{};
    std::array<QLabel*, 5> LbPirateShow{};
    QGroupBox* FrAllies = nullptr;
    QLabel* LbAllShow = nullptr;
    std::array<BorderBox*, 2> Shape4{};
    std::array<QLabel*, 11> IIcon{};   // 1..4 and 10
    std::array<QLabel*, 14> LbIcon{};  // 10..13
    std::array<GaugeCell*, 11> ShShield{};
    std::array<GaugeCell*, 5> ShEnegro{};
    std::array<GaugeCell*, 7> ShFuel{};
    std::array<GaugeCell*, 5> ShRocket{};
    std::array<QLabel*, 3> LbTxt{};
    Shade* ShShadow = nullptr;
    QGroupBox* frmPopup = nullptr;
    QLabel* LbPopup = nullptr;
    std::array<QPushButton*, 3> cmdPopup{};
    QLabel* Label1 = nullptr;
    QLabel* LBAction = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LBSpeed = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LBMove = nullptr;
    std::array<PictureButton*, ButtonCount> Ibtn{};
    BorderBox* ShECM = nullptr;
    PictureButton* Command1 = nullptr;
    BorderBox* Shape1 = nullptr;
    Minimap* Mmap = nullptr;
    QLabel* LBDamage = nullptr;
    Beam* Line1 = nullptr;
    QLabel* iBoom = nullptr;
    QLabel* ISalvage = nullptr;
    BorderBox* ShECMRange = nullptr;
    QTimer* Timer1 = nullptr;  // the 200 ms tick the pauses wait for; runs while one waits
    QTimer* Timer2 = nullptr;  // the log's typist, 30 ms while a line waits to be typed
    QTimer* Timer3 = nullptr;  // the ECM square, 200 ms

    // The pause ticks counted so far (Timer1's count).
    int Ticks() const { return ticks_; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Counts the window's handlers on the stack, and deletes the window after the outermost
    // one has returned once the battle has ended.
    class Entry {
    public:
        explicit Entry(frmBattle* w);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        frmBattle* w_;
    };

    void BuildControls();
    void Form_Load();
    void Ibtn_Click(int index);
    void Ibtn_MouseMove(int index);
    void Command1_Click();
    void WakeTick();
    void WakeTypist();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void ShowLogLines();
    void ShowItem(int i);
    QPoint ItemCorner(int x, int y) const;
    void QuitWaits();

    Module1& m_;
    Battle battle_;
    QHash<QString, QWidget*> byName_;
    int ticks_ = 0;
    QElapsedTimer tickClock_;      // the tick's beat, from the battle's load
    QTimer* tickAlign_ = nullptr;  // the first tick after an idle spell, on that beat
    int ecmTicks_ = 0;
    int depth_ = 0;          // handlers of this window on the stack
    bool closed_ = false;    // EndBattle has closed the window
    bool deleting_ = false;  // deleteLater has been asked
    PopupPanel* popup_ = nullptr;
    std::vector<QEventLoop*> waits_;  // every pause waiting, innermost last
};

}  // namespace zv
