// The main screen: the ship, the planet, the destinations, the log and the action buttons.
// It draws the shared state, turns clicks and keys into calls of the rules, and is the
// screen the rules talk to.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <future>
#include <vector>

#include "state/messagelog.h"
#include "state/module1.h"
#include "ui/widgets.h"

namespace zv {

class frmBattle;
class PopupPanel;
class frmSectorMap;
class frmTrade;
class ServiceStation;

class Form1 : public QWidget, public Screen {
    Q_OBJECT

public:
    // Builds the window and starts a new game. The world table must already be read into m;
    // `gameDir` is the folder whose img/ holds the backgrounds.
    Form1(Module1& m, const QString& gameDir, QWidget* parent = nullptr);
    ~Form1() override;

    // The seam.
    void DebugTxt(const std::string& mm, const std::string& mmr = {}, uint32_t clr = 0) override;
    void MsgBox(const std::string& text) override;
    [[noreturn]] void EndGame(const std::string& mm, const std::string& mmr) override;
    bool AskPopup(const std::string& title, const std::string& text, int size) override;
    void ShowAll() override;
    void ShowEncPirate() override;
    void ShowTargetInfo() override;
    void ShowPlanet() override;
    void ShowDestinations() override;
    void Show_Target(int id) override;
    void ShowMarket() override;
    void HideMarket() override;
    void ShowBattle() override;
    void ShowSectorMap() override;
    void HideSectorMap() override;
    void PressJump() override;

    [[noreturn]] void Quit() override;
    // Ends the program at once, from any depth of waits.
    [[noreturn]] static void ExitNow(int code);

    // The language button's click.
    void CmdLang_Click();
    // A key released on the main screen (Qt key code); true when it acted.
    bool KeyUp(int key);

    // Controls, named as the game names them.
    QLabel* LbDate;
    std::array<FitLabel*, 8> LbTxt{};
    std::array<QLabel*, 14> LbIcon{};
    std::array<QLabel*, 12> IIcon{};
    QLabel* IECM;
    QLabel* Label2;
    std::array<QLabel*, 4> ICargo{};
    std::array<QLabel*, 4> LbCargo{};
    std::array<QLabel*, 5> IHunter{};
    std::array<QLabel*, 5> LbHunter{};
    std::array<QGroupBox*, 5> FrPirate{};
    std::array<QLabel*, 5> LbPirateShow{};
    QGroupBox* Frame1;
    QGroupBox* frmTargetData;
    QLabel* LB_TargetInfo;
    std::array<QLabel*, 4> ITarget{};
    QGroupBox* frmChooseTarget;
    std::array<QRadioButton*, 6> OpTarget{};
    Disc* ShPlanet;
    QLabel* Lb_NamePL;
    std::array<QLabel*, 4> IPlanet{};
    QPushButton* CmdDocking;
    QPushButton* CmdTrade;
    QPushButton* CmdServiceS;
    QPushButton* CmdJumpSector;
    QPushButton* CmdBuyFuel;
    QPushButton* CmdFuelCrack;
    QPushButton* CmdBattle;
    QPushButton* CmdCargo2;
    QPushButton* CMD_Start;
    QPushButton* CmdLang;
    QCheckBox* ChkRefuel;
    std::array<GaugeCell*, 11> ShShield{};
    std::array<GaugeCell*, 5> ShEnegro{};
    std::array<GaugeCell*, 7> ShFuel{};
    std::array<GaugeCell*, 5> ShRocket{};
    Shade* Shape1;
    Shade* Shape2;
    Shade* Shape3;
    Shade* ShShadow;
    std::array<BorderBox*, 2> Shape4{};
    QWidget* StatusBar1;
    std::array<QLabel*, 6> Panels{};  // the status bar's panels 1..5
    QGroupBox* frmPopup;
    QLabel* LbPopup;
    std::array<QPushButton*, 3> cmdPopup{};
    QTimer* Timer1;  // the log's typist, every 30 ms while a line waits to be typed

    // The market window, hidden until Trade shows it.
    frmTrade* Market();
    // The battle window while a battle is open; null otherwise.
    frmBattle* BattleWindow() const;
    frmSectorMap* SectorMap() const { return map_; }
    ServiceStation* Station() const { return station_; }
    MessageLog& Log() { return log_; }
    const QPixmap& Background() const { return background_; }
    bool PopupOpen() const { return frmPopup->isVisible(); }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FitButtonCaptions();
    void BuildControls();
    void RegisterTexts();
    void ConnectButtons();
    void Form_Load();
    void Timer1_Timer();
    void WakeTypist();
    void ShowLogLines();
    void LoadBackground(bool jump);
    void ShowOptionChecks();  // the options' check marks, from Module1::Options

    Module1& m_;
    QString gameDir_;
    MessageLog log_;
    QPixmap background_;                 // the one shown
    std::array<QPixmap, 2> backgrounds_;  // space, jump: each decoded once
    bool typistOn_ = false;               // the window has been activated
    bool firstFrame_ = false;             // the window has painted its first frame
    std::future<QImage> spaceDecode_;     // the space background, until it is first shown
    frmTrade* trade_ = nullptr;
    QPointer<frmBattle> battle_;
    frmSectorMap* map_ = nullptr;
    ServiceStation* station_ = nullptr;
    PopupPanel* popup_ = nullptr;
};

}  // namespace zv
