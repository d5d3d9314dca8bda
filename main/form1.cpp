/*
 * Builds and drives the main game window. The controls are created once in code at fixed places,
 * their captions are registered with the language switch, and their clicks are wired to the game
 * routines that work on the shared Module1. Form1 is also the screen those routines call back
 * through m.screen: DebugTxt queues log lines, ShowAll redraws from the state, and the Show
 * methods open or refresh the market, battle, sector map, destinations and encounter panels. The
 * constructor's order matters: controls exist before texts and signals are attached, and m.screen
 * is set before Form_Load starts a new game. Game over, a close and a missing picture all leave
 * through ExitNow.
 */
#include "main/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "battle/frmbattle.h"
#include "main/destinations.h"
#include "main/docking.h"
#include "main/encounters.h"
#include "main/hunters.h"
#include "main/jump.h"
#include "main/popup.h"
#include "main/servicestation.h"
#include "main/view.h"
#include "market/frmtrade.h"
#include "resources/pictures.h"
#include "sectormap/frmsectormap.h"
#include "state/catalogue.h"
#include "state/newgame.h"
#include "state/numbers.h"
#include "state/prices.h"
#include "state/shiptexts.h"
#include "state/worldtable.h"
#include "ui/keys.h"
#include "ui/langswitch.h"
#include "ui/popuppanel.h"
#include "ui/returntracker.h"

namespace zv {

namespace {

// Both overloads pass the length explicitly, so a string_view that is not zero-terminated still
// converts whole.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Font sizes of the design, in pixels (the design's points at 96 dots an inch).
constexpr int Px975 = 13;    // "Courier New" 9.75
constexpr int Px1125 = 15;   // "Courier New" 11.25
constexpr int Px1425 = 19;   // "Courier New" 14.25
constexpr int Px24 = 32;     // "Courier New" 24
constexpr int PxButton = 12;

const QColor LightGrey(0xE0, 0xE0, 0xE0);
const QColor Orange = GameColor(0x0080FF);
const QColor Green = GameColor(0x00FF00);



// The fixed controls of the main screen: name, English and Russian caption, place and size.
struct ButtonPlace {
    // A pointer to member lets one table create each button, store it in its Form1 field, and find
    // it again later for captions and fitting.
    QPushButton* Form1::*control;
    const char* name;
    const char* english;
    const char* russian;
    int left, top, width, height;
};

// RegisterTexts and FitButtonCaptions walk this same table, so a button added here gets both
// captions and the caption fitting without further code.
const ButtonPlace Buttons_[] = {
    {&Form1::CmdDocking, "CmdDocking", "Docking (D)", "Стыковка (D)", 8, 452, 105, 33},
    {&Form1::CmdTrade, "CmdTrade", "Trade (T)", "Торговля (T)", 116, 452, 105, 33},
    {&Form1::CmdServiceS, "CmdServiceS", "Service (S)", "Сервис (S)", 224, 452, 105, 33},
    {&Form1::CmdJumpSector, "CmdJumpSector", "Sector map (M)", "Карта (M)", 332, 452, 121, 33},
    {&Form1::CmdBuyFuel, "CmdBuyFuel", "1 Fuel (F)", "1 Топливо (F)", 456, 452, 129, 33},
    {&Form1::CmdFuelCrack, "CmdFuelCrack", "Energy -> Fuel", "Энергий -> Топливо", 588, 452, 129, 33},
    {&Form1::CmdBattle, "CmdBattle", "Battle (B)", "В бой (B)", 720, 452, 129, 33},
    {&Form1::CmdCargo2, "CmdCargo2", "Cargo/2", "Сбросить груз", 720, 412, 129, 33},
    {&Form1::CMD_Start, "CMD_Start", "Jump (J)", "Прыжок (J)", 888, 364, 189, 37},
};

// The system labels of the bottom left panel: index, English, Russian, place.
struct LabelPlace {
    int index;
    const char* english;
    const char* russian;
    int left, top, width, height;
};

// `index` selects the LbIcon slot. The English caption is set when the label is built; Languages()
// switches it afterwards.
const LabelPlace IconLabels[] = {
    {4, "Scoops", "Притягивающий луч", 498, 504, 150, 20},
    {5, "Enchanced navigation system", "Навигационная система", 498, 540, 150, 36},
    {7, "Exploration drive", "Исследовательский двигатель", 498, 582, 150, 36},
    {6, "Fuel cracking system", "Система преобр. топлива", 498, 624, 150, 36},
    {9, "Jump drive", "Прыжковый двигатель", 266, 592, 180, 20},
    {8, "Escape pod", "Спасательная капсула", 266, 632, 180, 20},
};

// Icon places: IIcon(i) left, top.
const int IconPlace[12][2] = {{0, 0},     {8, 494},   {8, 536},   {8, 578},   {454, 494}, {454, 536},
                              {454, 620}, {454, 578}, {222, 622}, {222, 582}, {222, 494}, {8, 620}};

// Cell i sits at left + i * (w + 2), so even cell 1 starts one step to the right of `left`: the
// shield row with left 56 and width 12 puts cell 1 at 70 and cell 10 at 196.
constexpr int GaugeGap = 2;

}  // namespace

Form1::Form1(Module1& m, const QString& gameDir, QWidget* parent)
    : QWidget(parent), m_(m), gameDir_(gameDir), log_(m) {
    // The first background is decoded on a second core while the controls are built: the
    // first redraw would otherwise wait for it.
    spaceDecode_ = std::async(std::launch::async,
                              [path = QDir(gameDir_).filePath(pictures::SpaceFile)] { return QImage(path); });
    setObjectName("Form1");
    setWindowTitle("Zarnel Vossa+");
    setFixedSize(1100, 700);
    setWindowIcon(QPixmap::fromImage(pictures::WindowIcon()));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(false);

    BuildControls();
    // The station is built after the other controls, so the shade and the popup must be raised
    // again to lie above it.
    station_ = new ServiceStation(m_, this);
    ShShadow->raise();  // the popup lies over the station too
    frmPopup->raise();
    RegisterTexts();
    ConnectButtons();
    // m.screen must point here before Form_Load, whose game routines call back through it to
    // redraw the destinations and the log.
    m_.screen = this;
    ReturnTracker::Instance();  // the game's windows tell returns apart from the start
    Form_Load();

    // Centring uses the fixed size set above; without a primary screen the window keeps its
    // default place.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    // The key filter is installed last and removed first in the destructor, so keys do not reach a
    // half-built or half-destroyed form.
    qApp->installEventFilter(this);
}

Form1::~Form1() {
    qApp->removeEventFilter(this);
    // m.screen is reset only while it still points here, so a screen installed later keeps its
    // place.
    if (m_.screen == this) m_.screen = nullptr;
}

void Form1::BuildControls() {
    auto label = [this](QRect r, QColor colour, QFont font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
        auto* l = new QLabel(this);
        l->setGeometry(r);
        l->setFont(font);
        SetTextColour(l, colour);
        l->setAlignment(align);
        return l;
    };
    auto image = [](QWidget* parent, int left, int top, int size = 40) {
        auto* l = new QLabel(parent);
        l->setGeometry(left, top, size, size);
        return l;
    };
    const QString frameStyle =
        "QGroupBox { color: %1; border: 1px solid #5a5a5a; margin-top: 7px; background: transparent; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; background: black; }";

    // Shades first, so that everything else lies in front of them.
    Shape1 = new Shade(this, Shade::And, GameColor(0xC0C0C0));
    Shape1->setGeometry(664, 488, 433, 181);
    Shape3 = new Shade(this, Shade::Or, GameColor(0x3F3F3F));
    Shape3->setGeometry(888, 12, 189, 161);
    Shape2 = new Shade(this, Shade::Or, GameColor(0x3F3F3F));
    Shape2->setGeometry(888, 196, 189, 161);
    for (int i = 0; i < 2; ++i) {
        // Shape4[0] frames the bottom left panel and Shape4[1] the log panel, which Shape1 also
        // shades.
        Shape4[i] = new BorderBox(this, Orange);
        Shape4[i]->setGeometry(i == 0 ? QRect(2, 488, 653, 181) : QRect(664, 488, 433, 181));
    }

    // The planet view.
    ShPlanet = new Disc(this);
    // The disc stays hidden until ShowPlanet sizes and colours it.
    ShPlanet->hide();
    Lb_NamePL = label(QRect(0, 0, 229, 29), Qt::white, Courier(Px1425, true), Qt::AlignCenter);
    Lb_NamePL->setObjectName("Lb_NamePL");
    // Index 0 is unused here and in the other arrays: the controls are numbered from 1.
    const int planetIconLeft[4] = {0, 488, 528, 568};
    for (int i = 1; i <= 3; ++i) IPlanet[i] = image(this, planetIconLeft[i], 350);

    // Encounter panels.
    for (int i = 1; i <= 4; ++i) {
        FrPirate[i] = new QGroupBox(this);
        FrPirate[i]->setObjectName(QString("FrPirate(%1)").arg(i));
        // The panels stand 200 px apart, so panel 4 starts at left 608.
        FrPirate[i]->setGeometry(8 + (i - 1) * 200, 12, 189, 141);
        // The second rule comes later, so it overrides the transparent background of the shared
        // frame style with black.
        FrPirate[i]->setStyleSheet(frameStyle.arg(Orange.name()) + "QGroupBox { background: black; }");
        FrPirate[i]->setFont(Courier(Px975, true));
        LbPirateShow[i] = new QLabel(FrPirate[i]);
        LbPirateShow[i]->setGeometry(12, 20, 169, 105);
        LbPirateShow[i]->setFont(Courier(Px975));
        LbPirateShow[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetTextColour(LbPirateShow[i], LightGrey);
        FrPirate[i]->hide();
    }

    // The cargo holds.
    Frame1 = new QGroupBox("Cargo", this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(756, 12, 117, 161);
    Frame1->setStyleSheet(frameStyle.arg("white"));
    // The labels take their own tops, while the icons step by 44 from 20 (20, 64, 108).
    const int cargoLabelTop[4] = {0, 24, 72, 116};
    for (int i = 1; i <= 3; ++i) {
        ICargo[i] = image(Frame1, 16, 20 + (i - 1) * 44);
        LbCargo[i] = new QLabel(Frame1);
        LbCargo[i]->setGeometry(56, cargoLabelTop[i], 49, 33);
        LbCargo[i]->setFont(Courier(Px1425, true));
        LbCargo[i]->setAlignment(Qt::AlignCenter);
        SetTextColour(LbCargo[i], LightGrey);
    }

    // The destination panel and the chooser.
    frmTargetData = new QGroupBox("Target data", this);
    frmTargetData->setObjectName("frmTargetData");
    // The panel covers exactly the place of Shape3, the shade behind it; the chooser below does
    // the same with Shape2, and ShowAll shows or hides the chooser and Shape2 together.
    frmTargetData->setGeometry(888, 12, 189, 161);
    frmTargetData->setStyleSheet(frameStyle.arg("white"));
    LB_TargetInfo = new QLabel(frmTargetData);
    LB_TargetInfo->setGeometry(12, 24, 165, 69);
    LB_TargetInfo->setFont(Courier(Px975, true));
    LB_TargetInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LB_TargetInfo->setWordWrap(true);
    SetTextColour(LB_TargetInfo, LightGrey);
    for (int i = 1; i <= 3; ++i) ITarget[i] = image(frmTargetData, 12 + (i - 1) * 60, 108);

    frmChooseTarget = new QGroupBox("Choose target", this);
    frmChooseTarget->setObjectName("frmChooseTarget");
    frmChooseTarget->setGeometry(888, 196, 189, 161);
    frmChooseTarget->setStyleSheet(frameStyle.arg("white"));
    auto* group = new QButtonGroup(this);
    const int optionTop[6] = {0, 18, 48, 74, 100, 124};
    for (int i = 1; i <= 5; ++i) {
        OpTarget[i] = new QRadioButton(frmChooseTarget);
        OpTarget[i]->setObjectName(QString("OpTarget(%1)").arg(i));
        // The first option is 29 px high and the other four 25 px.
        OpTarget[i]->setGeometry(10, optionTop[i], 169, 33 - (i == 1 ? 4 : 8));
        OpTarget[i]->setFont(Courier(Px975));
        OpTarget[i]->setFocusPolicy(Qt::NoFocus);
        OpTarget[i]->setStyleSheet("QRadioButton { color: white; background: black; padding-left: 2px; }");
        OpTarget[i]->hide();
        // The group makes the options exclusive; ShowOptionChecks lifts that for a moment so that
        // all of them can be unchecked.
        group->addButton(OpTarget[i], i);
    }

    // The action buttons.
    for (const ButtonPlace& b : Buttons_) {
        auto* button = new QPushButton(b.english, this);
        button->setObjectName(b.name);
        button->setGeometry(b.left, b.top, b.width, b.height);
        button->setFocusPolicy(Qt::NoFocus);
        QFont f = button->font();
        f.setPixelSize(PxButton);
        f.setBold(true);
        button->setFont(f);
        // The button is stored in the Form1 field that the table names.
        this->*(b.control) = button;
    }
    // Fitting needs the final font, so it runs after every button is set up; CmdLang_Click runs it
    // again after each switch of captions.
    FitButtonCaptions();
    ChkRefuel = new QCheckBox("Auto refueling", this);
    ChkRefuel->setObjectName("ChkRefuel");
    ChkRefuel->setGeometry(588, 412, 129, 35);
    ChkRefuel->setFocusPolicy(Qt::NoFocus);
    {
        // A white label beside a plain box: the tick is drawn dark on the white box.
        QFont f = ChkRefuel->font();
        f.setBold(true);
        ChkRefuel->setFont(f);
        QPalette p = ChkRefuel->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, Qt::white);
        ChkRefuel->setPalette(p);
    }

    // Bounty hunters on the ship's trail.
    const int hunterLeft[5] = {0, 892, 940, 985, 1032};
    const int hunterLabelLeft[5] = {0, 896, 944, 988, 1036};
    for (int i = 1; i <= 4; ++i) {
        IHunter[i] = image(this, hunterLeft[i], 408);
        IHunter[i]->setPixmap(QPixmap::fromImage(pictures::HunterIcon()));
        IHunter[i]->hide();
        LbHunter[i] = label(QRect(hunterLabelLeft[i], 412, 29, 33), Qt::white, Courier(Px24, true), Qt::AlignCenter);
        LbHunter[i]->hide();
    }

    // The bottom left panel: icons, gauges and systems.
    for (int i = 1; i <= 11; ++i) IIcon[i] = image(this, IconPlace[i][0], IconPlace[i][1]);
    IIcon[1]->setPixmap(pictures::PCShip().Cell(6));
    IIcon[2]->setPixmap(pictures::PictureClip1().Cell(9));
    IIcon[3]->setPixmap(pictures::PictureClip1().Cell(10));
    IIcon[4]->setPixmap(pictures::PictureClip1().Cell(12));
    IIcon[5]->setPixmap(pictures::PictureClip1().Cell(15));
    IIcon[6]->setPixmap(pictures::PictureClip1().Cell(11));
    IIcon[7]->setPixmap(pictures::PictureClip1().Cell(14));
    IIcon[8]->setPixmap(pictures::PictureClip1().Cell(13));
    IIcon[9]->setPixmap(pictures::PCPlanet().Cell(4));
    IIcon[10]->setPixmap(pictures::PCShip().Cell(2));
    IIcon[11]->setPixmap(pictures::PCShip().Cell(3));
    IECM = image(this, 222, 538);
    Label2 = label(QRect(266, 550, 60, 20), Qt::white, Courier(Px975, true));
    Label2->setText("ECM");

    auto gauges = [this](auto& row, int count, int left, int top, int w, int h, bool visible) {
        for (int i = 1; i <= count; ++i) {
            row[i] = new GaugeCell(this, Green);
            row[i]->setGeometry(left + i * (w + GaugeGap), top, w, h);
            row[i]->setVisible(visible);
            // Raising puts each cell above the shades that were created earlier.
            row[i]->raise();
        }
    };
    // The shield and energy cells start hidden, and ShowAll shows only as many as the maximums
    // allow; the fuel and rocket cells start visible and are never hidden afterwards, only filled.
    gauges(ShShield, 10, 56, 502, 12, 12, false);
    gauges(ShEnegro, 4, 48, 542, 20, 12, false);
    gauges(ShFuel, 6, 48, 586, 20, 12, true);
    gauges(ShRocket, 4, 48, 628, 20, 12, true);

    const QColor labelColour = Qt::white;  // the window-background colour of the usual scheme
    LbIcon[10] = label(QRect(272, 494, 177, 45), labelColour, Courier(Px975, true));
    LbIcon[11] = label(QRect(64, 518, 150, 18), labelColour, Courier(Px975, true));
    LbIcon[12] = label(QRect(64, 554, 150, 18), labelColour, Courier(Px975, true));
    LbIcon[13] = label(QRect(64, 598, 150, 18), labelColour, Courier(Px975, true));
    for (const LabelPlace& l : IconLabels) {
        LbIcon[l.index] = label(QRect(l.left, l.top, l.width, l.height), labelColour, Courier(Px975, true));
        LbIcon[l.index]->setWordWrap(true);
        LbIcon[l.index]->setText(l.english);
    }

    // The date and the log.
    LbDate = label(QRect(672, 492, 420, 19), Qt::white, Courier(Px1125, true));
    for (int i = 0; i <= 7; ++i) {
        LbTxt[i] = new FitLabel(this, Px1125, true);
        LbTxt[i]->setGeometry(676, 640 - i * 19, 405, 19);
        LbTxt[i]->SetLine("", Qt::white);
    }

    // The status bar and the language button.
    StatusBar1 = new QWidget(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setGeometry(0, 671, 1100, 29);
    StatusBar1->setAutoFillBackground(true);
    QPalette sp = StatusBar1->palette();
    sp.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    sp.setColor(QPalette::WindowText, Qt::black);
    StatusBar1->setPalette(sp);
    const int panelLeft[7] = {0, 2, 182, 392, 532, 752, 1010};
    for (int i = 1; i <= 5; ++i) {
        Panels[i] = new QLabel(StatusBar1);
        // Each panel runs from its own left edge to 3 px before the next one: panel 1 is 177 px
        // wide, and the seventh value only closes panel 5.
        Panels[i]->setGeometry(panelLeft[i], 3, panelLeft[i + 1] - panelLeft[i] - 3, 23);
        Panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Panels[i]->setIndent(4);
    }
    CmdLang = new QPushButton("eng/рус", this);
    CmdLang->setObjectName("CmdLang");
    CmdLang->setGeometry(1016, 676, 80, 23);
    CmdLang->setFocusPolicy(Qt::NoFocus);

    // The popup: the shadow over everything, the panel over the shadow.
    popup_ = new PopupPanel(this);
    ShShadow = popup_->ShShadow;
    frmPopup = popup_->frmPopup;
    LbPopup = popup_->LbPopup;
    cmdPopup = popup_->cmdPopup;

    Timer1 = new QTimer(this);
    // The 30 ms tick drives the typing of the log; the timer starts only through WakeTypist.
    Timer1->setInterval(30);
}

void Form1::RegisterTexts() {
    LangSwitch& lang = Languages();
    // Add needs the widget itself, so registration follows BuildControls.
    for (const ButtonPlace& b : Buttons_) lang.Add(this->*(b.control), b.english, b.russian);
    lang.Add(ChkRefuel, "Auto refueling", "Автозаправка");
    lang.Add(Frame1, "Cargo", "Груз");
    lang.Add(frmTargetData, "Target data", "Информация");
    lang.Add(frmChooseTarget, "Choose target", "Выберете назначение");
    for (const LabelPlace& l : IconLabels) lang.Add(LbIcon[l.index], l.english, l.russian);
    // The destination panel's text is the code's: it keeps its language until the next choice.
}

void Form1::ConnectButtons() {
    for (int i = 1; i <= 5; ++i)
        connect(OpTarget[i], &QRadioButton::clicked, this, [this, i] {
            if (!ChooseTarget(m_, i)) ShowOptionChecks();  // a refused click undoes only its check mark
        });
    connect(CmdLang, &QPushButton::clicked, this, [this] { CmdLang_Click(); });
    connect(CMD_Start, &QPushButton::clicked, this, [this] { CMD_Start_Click(m_); });
    connect(CmdJumpSector, &QPushButton::clicked, this, [this] { CmdJumpSector_Click(m_); });
    connect(CmdBattle, &QPushButton::clicked, this, [this] { CmdBattle_Click(m_); });
    connect(CmdCargo2, &QPushButton::clicked, this, [this] { CmdCargo2_Click(m_); });
    connect(CmdTrade, &QPushButton::clicked, this, [this] { CmdTrade_Click(m_); });
    // The box is read through a lambda so that its state is taken when docking reaches the refuel,
    // after any popups have been answered.
    connect(CmdDocking, &QPushButton::clicked, this, [this] { CmdDocking_Click(m_, [this] { return ChkRefuel->isChecked(); }); });
    connect(CmdBuyFuel, &QPushButton::clicked, this, [this] { CmdBuyFuel_Click(m_); });
    connect(CmdFuelCrack, &QPushButton::clicked, this, [this] { CmdFuelCrack_Click(m_); });
    // The station opens without a state test here; the button is shown only while the station is
    // offered.
    connect(CmdServiceS, &QPushButton::clicked, this, [this] { station_->Open(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Form1::Form_Load() {
    // The new game comes first, so every later step reads its state.
    NewGame(m_);
    map_ = new frmSectorMap(m_, QDir(gameDir_).filePath(pictures::CardsFile), this);  // hidden until M
    CmdLang_Click();  // the game starts in Russian
    LoadCurPlanet(m_);
    zv::Show_Target(m_, m_.Ship.Planet);
    DebugTxt("Welcome to Zarnel Vossa+!", "Добро пожаловать в Зарнел Восса+!", ClrGreen);
    DebugTxt("Press Space, Commander", "Нажми на пробел, командир", ClrYellow);
    ShowAll();
    ShowPlanet();
    Price(m_);
}

// ---- the seam ----

void Form1::DebugTxt(const std::string& mm, const std::string& mmr, uint32_t clr) {
    // Lines are only queued here; they appear one character after another as Timer1 ticks.
    log_.Queue(mm, mmr, clr);
    WakeTypist();
}

void Form1::MsgBox(const std::string& text) { QMessageBox::information(this, "Zarnel Vossa+", Q(text)); }

void Form1::EndGame(const std::string& mm, const std::string& mmr) {
    // The game-over popup must be answered before the process ends.
    Popup(m_, "Game over", "Игра окончена", mm, mmr, 1);
    ExitNow(0);
}

void Form1::Quit() { ExitNow(0); }

void Form1::ExitNow(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    // _Exit ends the process without running destructors or atexit handlers, which is why both
    // streams are flushed by hand just before it.
    std::_Exit(code);
}

bool Form1::AskPopup(const std::string& title, const std::string& text, int size) {
    return popup_->Ask(Q(title), Q(text), size, m_.LangRus, 15);
}

void Form1::ShowAll() {
    // The offered buttons are worked out once per redraw; they decide the background, the buttons
    // and the chooser below.
    const Buttons b = OfferedButtons(m_);

    LbDate->setText(Q(DateLine(m_)));
    const auto status = StatusTexts(m_);
    for (int i = 1; i <= 5; ++i)
        if (i != 1 || m_.GameState < 10) Panels[i]->setText(Q(status[i]));

    // In open space the name label keeps the text of the last planet shown.
    if (m_.Ship.Planet != OpenSpaceLine) Lb_NamePL->setText(Q(m_.Row(m_.Ship.Planet).Name()));

    auto systemIcon = [](QLabel* icon, bool fitted, int cell) {
        // A system that is not fitted shows cell 0 of PCPlanet in place of its own picture.
        icon->setPixmap(fitted ? pictures::PictureClip1().Cell(cell) : pictures::PCPlanet().Cell(0));
    };
    systemIcon(IIcon[4], m_.Ship.TractorScoops, 12);
    systemIcon(IIcon[5], m_.Ship.NavSystem, 15);
    systemIcon(IIcon[6], m_.Ship.FuelCracker, 11);
    systemIcon(IIcon[7], m_.Ship.ExploreDrive, 14);
    systemIcon(IIcon[8], m_.Ship.EscapePod, 13);
    SetTextColour(LbIcon[9], m_.Ship.JumpDriveOk ? QColor(Qt::white) : GameColor(ClrRed));

    for (int i = 1; i <= 3; ++i) {
        const int type = m_.Ship.CargoType[i];
        // A cargo type outside 0..10 shows cell 0; only types 1..10 get a name as a tooltip.
        ICargo[i]->setPixmap(pictures::PCTrade().Cell(type >= 0 && type <= 10 ? type : 0));
        ICargo[i]->setToolTip(type >= 1 && type <= 10 ? Q(m_.LangRus ? GoodsNameRus[type] : GoodsName[type]) : QString());
        LbCargo[i]->setText(Q(Plain(m_.Ship.CargoQty[i])));
    }
    // The third hold appears only when the cargo bay is fitted.
    ICargo[3]->setVisible(m_.Ship.CargoBay);
    LbCargo[3]->setVisible(m_.Ship.CargoBay);

    LoadBackground(b.JumpBackground);
    CmdTrade->setVisible(b.Trade);
    CMD_Start->setVisible(b.Start);
    CmdBattle->setVisible(b.Battle);
    CmdCargo2->setVisible(b.Cargo2);
    CmdDocking->setVisible(b.Docking);
    CmdServiceS->setVisible(b.ServiceS);
    CmdFuelCrack->setVisible(b.FuelCrack);
    CmdBuyFuel->setVisible(b.BuyFuel);
    // Any state other than docked hides the service station's frame.
    if (m_.GameState != StDock) station_->HideFrame();
    frmChooseTarget->setVisible(b.Chooser);
    Shape2->setVisible(b.Chooser);

    // Cells above a maximum that fell (a rescued commander's base ship) are hidden.
    for (int i = 1; i <= 10; ++i) {
        // Example: Shield 3 with ShieldMax 5 fills cells 1..3, leaves cells 4 and 5 empty and
        // hides cells 6..10.
        ShShield[i]->SetFilled(i <= m_.Ship.Shield);
        ShShield[i]->setVisible(i <= m_.Ship.ShieldMax);
    }
    for (int i = 1; i <= 4; ++i) {
        ShEnegro[i]->SetFilled(i <= m_.Ship.Energy);
        ShEnegro[i]->setVisible(i <= m_.Ship.EnergyMax);
    }
    // There are six fuel cells, so a larger maximum still shows only six; cells above a smaller
    // maximum are neither hidden nor updated.
    for (int i = 1; i <= m_.Ship.FuelMax && i <= 6; ++i) ShFuel[i]->SetFilled(i <= m_.Ship.Fuel);
    // A rack slot shows as filled only when it holds -1.
    for (int i = 1; i <= 4; ++i) ShRocket[i]->SetFilled(m_.Ship.RocketRack[i] == -1);
    LbIcon[11]->setText(Q(GaugeText(m_.Ship.Shield, m_.Ship.ShieldMax)));
    LbIcon[12]->setText(Q(GaugeText(m_.Ship.Energy, m_.Ship.EnergyMax)));
    LbIcon[13]->setText(Q(GaugeText(m_.Ship.Fuel, m_.Ship.FuelMax)));

    for (int i = 1; i <= 4; ++i) {
        const bool on = HunterShown(m_, i);
        IHunter[i]->setVisible(on);
        LbHunter[i]->setVisible(on);
        if (on) LbHunter[i]->setText(Q(HunterLabel(m_, i)));
    }

    IECM->setPixmap(pictures::PCShip().Cell(m_.Ship.EcmOk ? 8 : 7));
    QString laser = Q(LaserShieldText(m_));
    // The game's texts end their lines with CR LF; the label is given plain LF.
    laser.replace("\r\n", "\n");
    LbIcon[10]->setText(laser);
    update();
}

void Form1::LoadBackground(bool jump) {
    // Each picture is read from its file once, when the screen first shows it, and then kept:
    // decoding it again at every redraw would show the same pixels at many times the cost.
    QPixmap& picture = backgrounds_[jump ? 1 : 0];
    if (picture.isNull()) {
        const QString path = QDir(gameDir_).filePath(jump ? pictures::JumpFile : pictures::SpaceFile);
        // The space picture comes from the decode started in the constructor. get() waits for it
        // if it is still running and can be taken only once, after which valid() is false, so the
        // cached pixmap is the only copy kept.
        if (!jump && spaceDecode_.valid()) picture = QPixmap::fromImage(spaceDecode_.get());
        else picture.load(path);
        // A null result, whether decoded or loaded, ends the program: no screen is drawn without
        // its background.
        if (picture.isNull()) {
            ReportFatal(this, "cannot go on: the picture " + path + " is missing or unreadable");
            ExitNow(1);
        }
    }
    // Only paintEvent reads the background; this assignment does not repaint, and ShowAll's
    // update() does.
    background_ = picture;
}

void Form1::ShowEncPirate() {
    for (int i = 1; i <= 4; ++i) FrPirate[i]->hide();
    // Panels past the pirate count stay hidden, and the bound of 4 matches the number of panels.
    for (int i = 1; i <= m_.PirateCount && i <= 4; ++i) {
        FrPirate[i]->show();
        FrPirate[i]->setTitle(Q(PirateCaption(m_, i)));
        QString text = Q(PirateShowText(m_, i));
        text.replace("\r\n", "\n");
        LbPirateShow[i]->setText(text.trimmed());
    }
}

void Form1::ShowTargetInfo() {
    QString text = Q(TargetInfoText(m_));
    text.replace("\r\n", "\n");
    // A kind of "0" marks open space.
    if (m_.Target.Kind != "0") {
        const int k = KindIndex(m_.Target.Kind);
        // KindIndex counts from 1 while the picture cells count from 0, so kind 1 shows cell 0.
        if (k >= 1) ITarget[1]->setPixmap(pictures::PCType().Cell(k - 1));
        else ITarget[1]->clear();
        if (m_.Target.Law >= 1 && m_.Target.Law <= 3) ITarget[2]->setPixmap(pictures::PCPlanet().Cell(m_.Target.Law));
        else ITarget[2]->clear();
    } else {
        ITarget[1]->clear();  // open space has no market and no law of its own to show
        ITarget[2]->clear();
    }
    if (m_.Target.Gate) ITarget[3]->setPixmap(pictures::PCPlanet().Cell(4));
    else ITarget[3]->clear();
    LB_TargetInfo->setText(text.trimmed());
}

void Form1::ShowDestinations() {
    LB_TargetInfo->setText(Q(ChooseTargetText(m_)));
    for (int i = 1; i <= 3; ++i) ITarget[i]->clear();
    for (int i = 1; i <= 5; ++i) {
        const DestOption& o = m_.Options[i];
        OpTarget[i]->setText(Q(o.Caption));
        OpTarget[i]->setVisible(o.Visible);
    }
    ShowOptionChecks();
}

void Form1::ShowOptionChecks() {
    auto* group = OpTarget[1]->group();
    group->setExclusive(false);  // so that every option can be unchosen at once
    for (int i = 1; i <= 5; ++i) OpTarget[i]->setChecked(m_.Options[i].Selected);
    group->setExclusive(true);
}

void Form1::ShowPlanet() {
    if (m_.Ship.Planet == OpenSpaceLine) {
        ShPlanet->hide();
        Lb_NamePL->hide();
        for (int i = 1; i <= 3; ++i) IPlanet[i]->clear();
        return;
    }
    const PlanetRow& l = m_.Row(m_.Ship.Planet);
    const int k = KindIndex(l.Kind());
    // Example: Target.Dist 1 gives a 300 px disc, placed at 400, 200 in the 1100 by 700 window.
    const int size = PlanetDiscSize(m_.Target.Dist);
    const int w = width(), h = height();
    ShPlanet->setGeometry(w / 2 - size / 2, h / 2 - size / 2, size, size);
    ShPlanet->SetColour(k >= 1 ? GameColor(PlanetColor[k]) : QColor(Qt::black));
    ShPlanet->show();
    ShPlanet->lower();  // behind every other control and shade
    Lb_NamePL->move(w / 2 - Lb_NamePL->width() / 2, h / 2 - 30);
    Lb_NamePL->show();
    // The icons keep their columns and move to half the window's height.
    for (int i = 1; i <= 3; ++i) IPlanet[i]->move(IPlanet[i]->x(), h / 2);
    // The market, law and gate icons appear only while docked or waiting at the planet; in any
    // other state they are cleared.
    if (m_.GameState == StDock || m_.GameState == StInSpace) {
        if (k >= 1) IPlanet[1]->setPixmap(pictures::PCType().Cell(k - 1));
        else IPlanet[1]->clear();
        const int law = ToInt16(Val(l.Law()));
        if (law >= 1 && law <= 3) IPlanet[2]->setPixmap(pictures::PCPlanet().Cell(law));
        else IPlanet[2]->clear();
        if (l.Gate() == "1") IPlanet[3]->setPixmap(pictures::PCPlanet().Cell(4));
        else IPlanet[3]->clear();
    } else {
        for (int i = 1; i <= 3; ++i) IPlanet[i]->clear();
    }
    // repaint draws at once, unlike the update() in ShowAll.
    repaint();
}

frmTrade* Form1::Market() {
    // Built at its first use: until then it has nothing to show and nothing to keep, and
    // building it hidden at start-up would only delay the first frame.
    if (!trade_) trade_ = new frmTrade(m_, this);
    return trade_;
}

void Form1::ShowMarket() {
    frmTrade* market = Market();
    market->show();
    market->raise();
    market->activateWindow();
}

void Form1::HideMarket() {
    // Hiding the market before it was ever built does nothing.
    if (trade_) trade_->hide();
}
void Form1::ShowBattle() {
    // A battle already open comes to the front; otherwise a new one is set up from the roster.
    if (!BattleWindow()) {
        battle_ = new frmBattle(m_, this);
        ShowAll();  // the main screen offers less while the battle is open
    }
    battle_->show();
    battle_->raise();
    battle_->activateWindow();
}

// A battle that has ended counts as none, so ShowBattle builds a new one from the roster.
frmBattle* Form1::BattleWindow() const { return battle_ && !battle_->Ended() ? battle_.data() : nullptr; }
void Form1::ShowSectorMap() {
    map_->show();
    map_->raise();
    map_->activateWindow();
}

void Form1::HideSectorMap() { map_->hide(); }

// The same path as the Jump button and the J key, without the test of whether the jump is offered.
void Form1::PressJump() { CMD_Start_Click(m_); }

void Form1::Show_Target(int id) { zv::Show_Target(m_, id); }

// ---- the language, the log, the keys ----

void Form1::CmdLang_Click() {
    m_.LangRus = !m_.LangRus;
    // Apply rewrites every registered caption, and captions change length between the languages,
    // so the fitting and the redraw follow.
    Languages().Apply(m_.LangRus);
    FitButtonCaptions();
    ShowAll();
}

// A caption longer than its button ("Энергий -> Топливо") takes a smaller size in that button,
// so that its whole text shows; the button keeps its place and width.
void Form1::FitButtonCaptions() {
    for (const ButtonPlace& b : Buttons_) FitCaption(this->*(b.control), PxButton);
}

// The typist ticks only while a line waits: a tick with nothing to type would change nothing,
// so the game sleeps between messages. A line queued while it sleeps starts at the next tick.
void Form1::WakeTypist() {
    // The timer starts only when the window has been activated at least once, a line is waiting
    // and the timer is not already running.
    if (typistOn_ && log_.Waiting() && !Timer1->isActive()) Timer1->start();
}

void Form1::Timer1_Timer() {
    // The lines are redrawn only when Tick reports a change, and the timer stops once nothing
    // waits.
    if (log_.Tick()) ShowLogLines();
    if (!log_.Waiting()) Timer1->stop();
}

void Form1::ShowLogLines() {
    for (int i = 0; i <= 7; ++i) LbTxt[i]->SetLine(Q(log_.Line(i)), GameColor(log_.LineColor(i)));
}

bool Form1::KeyUp(int key) {
    const Buttons b = OfferedButtons(m_);
    auto press = [](QPushButton* button, bool offered) {
        if (!offered) return false;
        button->click();
        return true;
    };
    switch (key) {
    case Qt::Key_Space:
        // Space answers an open popup with its first button; otherwise it gives the briefing for
        // the date shown.
        if (frmPopup->isVisible()) {
            cmdPopup[1]->click();
        } else {
            Briefing(m_, LbDate->text().toStdString());
        }
        return true;
    case Qt::Key_B: return press(CmdBattle, b.Battle);
    case Qt::Key_D: return press(CmdDocking, b.Docking);
    case Qt::Key_J: return press(CMD_Start, b.Start);
    // The sector map is the one key that is always offered.
    case Qt::Key_M: return press(CmdJumpSector, true);
    case Qt::Key_S: return press(CmdServiceS, b.ServiceS);
    case Qt::Key_T: return press(CmdTrade, b.Trade);
    // A key without a game action reports that it was not used.
    default: return false;
    }
}

bool Form1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        typistOn_ = true;  // the log types from the first activation on
        WakeTypist();
        setWindowTitle(QString("Zarnel Vossa+ Ver. %1.%2.%3").arg(1).arg(0).arg(18));
    }
    return QWidget::event(e);
}

bool Form1::eventFilter(QObject* watched, QEvent* e) {
    // The seven game keys go to KeyUp; its answer is dropped here.
    return FilterWindowKeys(this, watched, e, {Qt::Key_Space, Qt::Key_B, Qt::Key_D, Qt::Key_J, Qt::Key_M, Qt::Key_S, Qt::Key_T},
                            [this](int key) { KeyUp(key); });
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!background_.isNull()) {
        // KeepAspectRatioByExpanding covers the whole window, and any overflow is cut equally from
        // both sides by centring.
        QSize s = background_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), background_);
    }
    // The flag makes the queued work run after the first painted frame only.
    if (!firstFrame_) {
        firstFrame_ = true;
        // What the first frame does not need starts once it is painted.
        QMetaObject::invokeMethod(this, [this] { map_->DecodeCards(); }, Qt::QueuedConnection);
    }
}

void Form1::closeEvent(QCloseEvent* e) {
    // The event is accepted and the process ends at once; ExitNow runs no destructor of this
    // window or of the other windows.
    e->accept();
    ExitNow(0);
}

}  // namespace zv
