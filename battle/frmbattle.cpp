#include "battle/frmbattle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "resources/pictures.h"
#include "state/catalogue.h"
#include "state/numbers.h"
#include "state/shiptexts.h"
#include "ui/popuppanel.h"
#include "ui/returntracker.h"

namespace zv {

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// ---- the layout: every control of the window at its place ------------------------------

enum class Kind {
    Label,    // text on a transparent ground, "Courier New"
    Counter,  // the turn's counters and their captions, in the plain bold face
    Picture,  // a fixed picture (icons, the hidden explosion and wreck)
    Item,     // the template of the item pictures
    Solid,    // a square outline
    Dotted,   // a dotted square outline
    Filled,   // a filled rectangle
    Gauge,    // the template of a gauge row
    Button,   // a picture button
    Frame,    // an opponent or ally panel
    Text,     // the text inside a panel
    Map,      // the minimap
    Line,     // the laser beam
};

struct Place {
    const char* name;
    Kind kind;
    int left, top, width, height;
    uint32_t colour;      // text, border or fill (the game's colour numbers)
    const char* text;     // caption, or "" (the battle's captions are Russian only)
    const char* toolTip;  // "" for none
    int px;               // font size in pixels; 0 for none
    bool bold;
    bool visible;
};

constexpr uint32_t Grey = 0xE0E0E0;
constexpr uint32_t Orange = 0x0080FF;
constexpr uint32_t DarkGreen = 0x008000;
constexpr uint32_t Marker = 0x404040;

// Font sizes in pixels: "Courier New" 9.75 and 12, the log, the counters.
constexpr int Px975 = 13;
constexpr int Px12 = 16;
constexpr int PxLog = 13;
constexpr int PxBig = 20;
constexpr int PxCounter = 13;

const Place Layout[] = {
    // The grid window (300, 0) - (900, 600) has no control: the markers and items lie on it.
    {"ShCell(0)", Kind::Solid, 293, -7, 15, 15, Marker, "", "", 0, false, false},
    {"IItem(0)", Kind::Item, 300, 0, CellSize, CellSize, 0x303030, "", "", 0, false, false},
    {"ShPath(0)", Kind::Dotted, 300, 0, CellSize, CellSize, 0x008000, "", "", 0, false, false},
    // Opponent and ally panels.
    {"FrPirate(1)", Kind::Frame, 8, 8, 237, 109, Orange, "", "", Px12, true, false},
    {"FrPirate(2)", Kind::Frame, 8, 116, 237, 109, Orange, "", "", Px12, true, false},
    {"FrPirate(3)", Kind::Frame, 8, 228, 237, 109, Orange, "", "", Px12, true, false},
    {"FrPirate(4)", Kind::Frame, 8, 340, 237, 109, Orange, "", "", Px12, true, false},
    {"LbPirateShow(1)", Kind::Text, 12, 20, 221, 85, Grey, "", "", Px975, false, true},
    {"LbPirateShow(2)", Kind::Text, 8, 16, 221, 85, Grey, "", "", Px975, false, true},
    {"LbPirateShow(3)", Kind::Text, 8, 16, 221, 85, Grey, "", "", Px975, false, true},
    {"LbPirateShow(4)", Kind::Text, 8, 16, 221, 85, Grey, "", "", Px975, false, true},
    {"FrAllies", Kind::Frame, 256, 624, 237, 65, DarkGreen, "", "", Px12, true, false},
    {"LbAllShow", Kind::Text, 16, 24, 205, 33, Grey, "", "", Px975, false, true},
    // The ship's gauges.
    {"Shape4(0)", Kind::Solid, 8, 464, 237, 225, Orange, "", "", 0, false, true},
    {"IIcon(10)", Kind::Picture, 16, 472, 40, 40, 0, "", "", 0, false, true},
    {"IIcon(1)", Kind::Picture, 16, 514, 40, 40, 0, "", "", 0, false, true},
    {"IIcon(2)", Kind::Picture, 16, 556, 40, 40, 0, "", "", 0, false, true},
    {"IIcon(3)", Kind::Picture, 16, 598, 40, 40, 0, "", "", 0, false, true},
    {"IIcon(4)", Kind::Picture, 16, 640, 40, 40, 0, "", "", 0, false, true},
    {"LbIcon(10)", Kind::Label, 80, 476, 161, 33, 0xFFFFFF, "", "", 12, false, true},
    {"LbIcon(11)", Kind::Label, 72, 534, 100, 17, 0xFFFFFF, "", "", Px975, true, true},
    {"LbIcon(12)", Kind::Label, 72, 576, 100, 17, 0xFFFFFF, "", "", Px975, true, true},
    {"LbIcon(13)", Kind::Label, 72, 618, 100, 17, 0xFFFFFF, "", "", Px975, true, true},
    {"ShShield(0)", Kind::Gauge, 64, 520, 12, 12, 0x00FF00, "", "", 0, false, false},
    {"ShEnegro(0)", Kind::Gauge, 56, 564, 20, 12, 0x00FF00, "", "", 0, false, false},
    {"ShFuel(0)", Kind::Gauge, 56, 604, 20, 12, 0x00FF00, "", "", 0, false, false},
    {"ShRocket(0)", Kind::Gauge, 56, 656, 20, 12, 0x00FF00, "", "", 0, false, false},
    // The log.
    {"Shape4(1)", Kind::Solid, 500, 632, 445, 57, Orange, "", "", 0, false, true},
    {"LbTxt(2)", Kind::Label, 508, 636, 425, 19, 0xFFFFFF, "", "", PxLog, true, true},  // clear of the frame
    {"LbTxt(1)", Kind::Label, 508, 652, 425, 19, 0xFFFFFF, "", "", PxLog, true, true},
    {"LbTxt(0)", Kind::Label, 508, 668, 425, 19, 0xFFFFFF, "", "", PxLog, true, true},
    // The turn's counters.
    {"Label1", Kind::Counter, 964, 4, 136, 30, 0xFFFFFF, "Действий", "", PxBig, true, true},
    {"LBAction", Kind::Counter, 1104, 4, 60, 30, 0x00FFFF, "", "", PxBig, true, true},
    {"Label2", Kind::Counter, 964, 40, 88, 24, 0xFFFFFF, "Скорость", "", PxCounter, true, true},
    {"LBSpeed", Kind::Counter, 1052, 40, 16, 24, 0x00FFFF, "", "", PxCounter, true, true},
    {"Label3", Kind::Counter, 1068, 40, 88, 24, 0xFFFFFF, "Движений", "", PxCounter, true, true},
    {"LBMove", Kind::Counter, 1156, 40, 24, 24, 0x00FFFF, "", "", PxCounter, true, true},
    // The ten action buttons, the ECM bar over the E button, the end of turn.
    {"Ibtn(0)", Kind::Button, 964, 68, 100, 100, 0, "", "Поворот налево", 0, false, true},
    {"Ibtn(1)", Kind::Button, 1068, 68, 100, 100, 0, "", "Поворот направо", 0, false, true},
    {"Ibtn(2)", Kind::Button, 964, 172, 100, 100, 0, "", "", 0, false, true},
    {"Ibtn(3)", Kind::Button, 1068, 172, 100, 100, 0, "", "", 0, false, true},
    {"Ibtn(9)", Kind::Button, 964, 276, 100, 100, 0, "", "1 ход", 0, false, true},
    {"Ibtn(5)", Kind::Button, 1068, 276, 100, 100, 0, "", "2 хода", 0, false, true},
    {"Ibtn(4)", Kind::Button, 964, 380, 100, 100, 0, "", "Атака лазером", 0, false, true},
    {"Ibtn(6)", Kind::Button, 1068, 380, 100, 100, 0, "", "Запуск ракеты", 0, false, true},
    {"Ibtn(8)", Kind::Button, 964, 484, 100, 100, 0, "", "Зарядить щит", 0, false, true},
    {"Ibtn(7)", Kind::Button, 1068, 484, 100, 100, 0, "", "Противоракетная оборона", 0, false, true},
    {"ShECM", Kind::Filled, 1068, 484, 100, 100, 0x00FF00, "", "", 0, false, true},
    {"Command1", Kind::Button, 964, 588, 100, 100, 0x004080, "", "Конец хода", 0, false, true},
    // The minimap on its grey square.
    {"Shape1", Kind::Filled, 1068, 588, 100, 100, Marker, "", "", 0, false, true},
    {"Mmap", Kind::Map, 1076, 596, 84, 84, 0, "", "", 0, false, true},
    // Shown for a moment: the damage, the beam, the explosion, the wreck, the ECM square.
    {"LBDamage", Kind::Label, 0, 0, 25, 25, 0xC8D0D4, "", "", 12, true, false},
    {"Line1", Kind::Line, 0, 0, 1, 1, 0x0000FF, "", "", 0, false, false},
    {"iBoom", Kind::Picture, 0, 0, 60, 60, 0, "", "", 0, false, false},
    {"ISalvage", Kind::Picture, 0, 0, 60, 60, 0, "", "", 0, false, false},
    {"ShECMRange", Kind::Solid, 0, 0, 1, 1, 0x00FF00, "", "", 0, false, false},
};

// The picture of an item by kind and heading; null to keep the picture it has.
QPixmap Sprite(const Module1& m, const BattleItem& it) {
    const int cell = it.Heading - 1;
    switch (it.Kind) {
    case KindPlayer: return pictures::BattleShip().Cell(cell);
    case KindAlly: return pictures::PCAllies().Cell(cell);
    case KindRocket: return pictures::PCRocket().Cell(cell);
    case KindWreck: return QPixmap::fromImage(pictures::Salvage());
    case KindOpponent: {
        if (it.Ref < 1 || it.Ref > 4) return {};
        const int strip = ScriptsFor(m.Pirates[static_cast<size_t>(it.Ref)].Name).Strip;
        if (strip >= 1 && strip <= 5) return pictures::PCPirate(strip).Cell(cell);
        if (strip == 6) return pictures::PCPolice().Cell(cell);
        return {};
    }
    default: return {};
    }
}

// The ally's panel: shield and royalty, each line ended by CR LF.
std::string AllyShowText(const Module1& m) {
    const ShipTemplate& a = m.Allies[1];
    const bool ru = m.LangRus;
    return std::string(ru ? "Щиты:" : "Shield:") + Str(a.Shield) + "\r\n" + (ru ? "Награда:" : "Royalty:") +
           Str(a.Royalty) + " cr\r\n";
}

QString PanelText(const std::string& s) {
    QString t = Q(s);
    t.replace("\r\n", "\n");
    return t.trimmed();
}

}  // namespace

// ---- construction ----

frmBattle::frmBattle(Module1& m, QWidget* parent) : QWidget(parent), m_(m), battle_(m, *this) {
    setObjectName("frmBattle");
    setWindowTitle("Бой");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(1188, 694);
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    retreatBox = [this](const QString& title, const QString& text) {
        return QMessageBox::question(this, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) ==
               QMessageBox::Ok;
    };
    BuildControls();
    m_.BattleOpen = true;
    Form_Load();
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

frmBattle::~frmBattle() {
    if (!closed_) m_.BattleOpen = false;
}

void frmBattle::BuildControls() {
    for (const Place& p : Layout) {
        QWidget* w = nullptr;
        const QRect r(p.left, p.top, p.width, p.height);
        switch (p.kind) {
        case Kind::Label:
        case Kind::Counter:
        case Kind::Text: {
            QWidget* parent = this;
            if (p.kind == Kind::Text) {
                QString name(p.name);
                parent = byName_.value(name.startsWith("LbAll") ? "FrAllies" : name.replace("LbPirateShow", "FrPirate"));
            }
            auto* l = new QLabel(Q(p.text), parent);
            QFont f = p.kind == Kind::Counter ? font() : Courier(p.px, p.bold);
            f.setPixelSize(p.px);
            f.setBold(p.bold);
            l->setFont(f);
            SetTextColour(l, GameColor(p.colour));
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = l;
            break;
        }
        case Kind::Picture:
            w = new QLabel(this);
            break;
        case Kind::Item: {
            auto* l = new QLabel(this);
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(1);
            SetTextColour(l, GameColor(p.colour));
            w = l;
            break;
        }
        case Kind::Solid:
            w = new BorderBox(this, GameColor(p.colour));
            break;
        case Kind::Dotted:
            w = new BorderBox(this, GameColor(p.colour), Qt::DotLine);
            break;
        case Kind::Filled:
            w = new BorderBox(this, GameColor(p.colour), Qt::SolidLine, true);
            break;
        case Kind::Gauge:
            w = new GaugeCell(this, GameColor(p.colour));
            break;
        case Kind::Button: {
            const QString name(p.name);
            const bool endTurn = name == "Command1";
            const int n = endTurn ? 0 : name.mid(5, 1).toInt();
            auto* b = new PictureButton(
                this, QPixmap::fromImage(endTurn ? pictures::Hourglass() : pictures::ActionButton(n)),
                endTurn ? GameColor(p.colour) : QColor(Qt::black));
            w = b;
            break;
        }
        case Kind::Frame: {
            auto* f = new QGroupBox(this);
            f->setStyleSheet(QString("QGroupBox { color: %1; background: black; border: 1px solid #5a5a5a; margin-top: 8px; }"
                                     "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }")
                                 .arg(GameColor(p.colour).name()));
            f->setFont(Courier(p.px, p.bold));
            w = f;
            break;
        }
        case Kind::Map:
            w = new Minimap(this);
            break;
        case Kind::Line:
            w = new Beam(this);
            break;
        }
        w->setObjectName(p.name);
        w->setGeometry(r);
        if (*p.toolTip) w->setToolTip(Q(p.toolTip));
        w->setVisible(p.visible);
        byName_.insert(p.name, w);
    }

    auto get = [this](const QString& name) { return byName_.value(name); };
    auto at = [&](const char* stem, int i) { return get(QString("%1(%2)").arg(stem).arg(i)); };
    for (int i = 1; i <= 4; ++i) {
        FrPirate[i] = static_cast<QGroupBox*>(at("FrPirate", i));
        LbPirateShow[i] = static_cast<QLabel*>(at("LbPirateShow", i));
    }
    FrAllies = static_cast<QGroupBox*>(get("FrAllies"));
    LbAllShow = static_cast<QLabel*>(get("LbAllShow"));
    for (int i = 0; i <= 1; ++i) Shape4[i] = static_cast<BorderBox*>(at("Shape4", i));
    for (int i : {1, 2, 3, 4, 10}) IIcon[i] = static_cast<QLabel*>(at("IIcon", i));
    for (int i = 10; i <= 13; ++i) LbIcon[i] = static_cast<QLabel*>(at("LbIcon", i));
    for (int i = 0; i <= 2; ++i) LbTxt[i] = static_cast<QLabel*>(at("LbTxt", i));
    Label1 = static_cast<QLabel*>(get("Label1"));
    Label2 = static_cast<QLabel*>(get("Label2"));
    Label3 = static_cast<QLabel*>(get("Label3"));
    LBAction = static_cast<QLabel*>(get("LBAction"));
    LBSpeed = static_cast<QLabel*>(get("LBSpeed"));
    LBMove = static_cast<QLabel*>(get("LBMove"));
    for (int i = 0; i < ButtonCount; ++i) Ibtn[i] = static_cast<PictureButton*>(at("Ibtn", i));
    ShECM = static_cast<BorderBox*>(get("ShECM"));
    Command1 = static_cast<PictureButton*>(get("Command1"));
    Shape1 = static_cast<BorderBox*>(get("Shape1"));
    Mmap = static_cast<Minimap*>(get("Mmap"));
    LBDamage = static_cast<QLabel*>(get("LBDamage"));
    Line1 = static_cast<Beam*>(get("Line1"));
    iBoom = static_cast<QLabel*>(get("iBoom"));
    ISalvage = static_cast<QLabel*>(get("ISalvage"));
    ShECMRange = static_cast<BorderBox*>(get("ShECMRange"));

    // Items of the log, the damage label and the pictures that the items borrow.
    for (QLabel* l : LbTxt) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    LBDamage->setAutoFillBackground(true);
    QPalette dp = LBDamage->palette();
    dp.setColor(QPalette::Window, GameColor(ClrRed));
    LBDamage->setPalette(dp);
    LBDamage->setAlignment(Qt::AlignCenter);
    iBoom->setPixmap(QPixmap::fromImage(pictures::Boom()));
    ISalvage->setPixmap(QPixmap::fromImage(pictures::Salvage()));
    ShECM->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The popup: the veil over the whole window, the panel over the veil.
    popup_ = new PopupPanel(this);
    ShShadow = popup_->ShShadow;
    frmPopup = popup_->frmPopup;
    LbPopup = popup_->LbPopup;
    cmdPopup = popup_->cmdPopup;
    frmPopup->setToolTip("Информация");

    for (int i = 0; i < ButtonCount; ++i) {
        connect(Ibtn[i], &QAbstractButton::clicked, this, [this, i] { Ibtn_Click(i); });
        connect(Ibtn[i], &PictureButton::hovered, this, [this, i] { Ibtn_MouseMove(i); });
    }
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    tickAlign_ = new QTimer(this);
    tickAlign_->setSingleShot(true);
    connect(tickAlign_, &QTimer::timeout, this, [this] {
        Timer1->start();  // the beat goes on from this tick
        Timer1_Timer();
    });
    Timer2 = new QTimer(this);
    Timer2->setInterval(30);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Timer3 = new QTimer(this);
    Timer3->setInterval(200);
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
}

void frmBattle::Form_Load() {
    // Grid markers: one on each crossing of the window's grid lines, row by row.
    QWidget* cell = byName_.value("ShCell(0)");
    for (int r = 0; r <= ViewCells; ++r) {
        for (int c = 0; c <= ViewCells; ++c) {
            auto* s = new BorderBox(this, GameColor(Marker));
            s->setObjectName(QString("ShCell(%1)").arg(11 * r + c + 1));
            s->setGeometry(cell->x() + CellSize * c, cell->y() + CellSize * r, cell->width(), cell->height());
            s->show();
            s->stackUnder(cell);
            ShCell[static_cast<size_t>(11 * r + c + 1)] = s;
        }
    }
    // The item pictures and the path outlines, hidden until drawn.
    auto* item = static_cast<QLabel*>(byName_.value("IItem(0)"));
    for (int i = 1; i <= MaxItems; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("IItem(%1)").arg(i));
        l->setGeometry(item->geometry());
        l->setFrameStyle(item->frameStyle());
        l->setPalette(item->palette());
        l->hide();
        IItem[static_cast<size_t>(i)] = l;
    }
    auto* path = static_cast<BorderBox*>(byName_.value("ShPath(0)"));
    for (int i = 1; i <= 5; ++i) {
        ShPath[static_cast<size_t>(i)] = new BorderBox(this, path->Colour(), Qt::DotLine);
        ShPath[static_cast<size_t>(i)]->setObjectName(QString("ShPath(%1)").arg(i));
        ShPath[static_cast<size_t>(i)]->setGeometry(path->geometry());
        ShPath[static_cast<size_t>(i)]->hide();
    }
    // Gauges: copy i beside the template, the width and two pixels apart.
    auto gauge = [this](const char* stem, auto& row, int count, bool shown) {
        QWidget* t = byName_.value(QString("%1(0)").arg(stem));
        for (int i = 1; i <= count; ++i) {
            auto* g = new GaugeCell(this, GameColor(ClrGreen));
            g->setObjectName(QString("%1(%2)").arg(stem).arg(i));
            g->setGeometry(t->x() + i * (t->width() + 2), t->y(), t->width(), t->height());
            g->setVisible(shown);
            g->raise();
            row[static_cast<size_t>(i)] = g;
        }
    };
    gauge("ShShield", ShShield, 10, false);
    gauge("ShEnegro", ShEnegro, 4, false);
    gauge("ShFuel", ShFuel, 6, true);
    gauge("ShRocket", ShRocket, 4, true);
    // Icons from the main screen's strips.
    IIcon[1]->setPixmap(pictures::PCShip().Cell(6));
    IIcon[2]->setPixmap(pictures::PictureClip1().Cell(9));
    IIcon[3]->setPixmap(pictures::PictureClip1().Cell(10));
    IIcon[10]->setPixmap(pictures::PCShip().Cell(2));
    IIcon[4]->setPixmap(pictures::PCShip().Cell(3));

    // The popup and its veil lie over everything the window makes.
    ShShadow->raise();
    frmPopup->raise();

    battle_.Load();
    QString caption = Q(battle_.LaserShieldCaption);
    caption.replace("\r\n", "\n");
    LbIcon[10]->setText(caption);
    for (int i = 1; i <= MaxItems; ++i) IItem[static_cast<size_t>(i)]->setToolTip(Q(battle_.ToolTip[static_cast<size_t>(i)]));

    tickClock_.start();  // the tick keeps its beat from here on, running or not
    WakeTypist();        // the opening lines
}

// ---- entries of the window's handlers ----

frmBattle::Entry::Entry(frmBattle* w) : w_(w) { ++w_->depth_; }

frmBattle::Entry::~Entry() {
    if (--w_->depth_ == 0 && w_->closed_ && !w_->deleting_) {
        w_->deleting_ = true;
        w_->deleteLater();
    }
}

bool frmBattle::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !closed_) {
        // A return from another window of the game redraws; one from another program does not,
        // or it would offer again the two-step manoeuvre just flown.
        QWidget* before = ReturnTracker::Instance().PreviousOf(this);
        if (before && before != this) {
            Entry entry(this);
            battle_.Activate();
        }
    }
    return QWidget::event(e);
}

// Drawn at every showing by the game too, so that a window the system leaves inactive is not
// empty.
void frmBattle::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (closed_ || e->spontaneous()) return;
    Entry entry(this);
    battle_.Activate();
}

void frmBattle::closeEvent(QCloseEvent* e) {
    e->ignore();  // the window hides only when the battle has ended (Close)
    if (closed_) return;
    Entry entry(this);
    if (battle_.BattleOver) {
        // The ship is lost and the rescue's popup waits: the close answers it.
        if (popup_->Open()) popup_->Press(1);
        return;
    }
    if (battle_.QueryUnload()) {
        if (!closed_) hide();
    } else if (!closed_) {
        // Back from the retreat question's box: drawn afresh, as on every return from another
        // window of the game. The box is gone by the time the system hands the activation on,
        // and that activation may come from it, from the main screen or from nowhere.
        battle_.Activate();
    }
}

void frmBattle::Ibtn_Click(int index) {
    if (closed_) return;
    Entry entry(this);
    battle_.Actions(index);
    // A two-step manoeuvre just flown leaves the board until the next redraw offers it again.
    if (!closed_ && !battle_.BattleOver) ShowButtons();
}

void frmBattle::Command1_Click() {
    if (closed_) return;
    Entry entry(this);
    battle_.EndTurn();
}

void frmBattle::Ibtn_MouseMove(int index) {
    if (closed_) return;
    const auto cells = battle_.Hover(index);
    if (!cells) return;
    for (int i = 1; i <= 5; ++i) ShPath[static_cast<size_t>(i)]->hide();
    size_t n = 1;
    for (const PathCell& c : *cells) {
        if (n > 5) break;
        BorderBox* o = ShPath[n++];
        o->SetColour(GameColor(c.Colour));
        o->move(ItemCorner(c.X, c.Y));
        o->raise();
        o->show();
    }
}

// ---- the timers ----

// The tick runs only while pauses wait for it, on the beat it would have kept running from the
// battle's load: a pause still ends at the next beat, and a battle waiting for the player
// sleeps. A tick that finds no pause waiting stops the timer.
void frmBattle::WakeTick() {
    if (closed_ || Timer1->isActive() || tickAlign_->isActive()) return;
    const qint64 period = std::max(1, Timer1->interval());
    tickAlign_->start(static_cast<int>(period - tickClock_.elapsed() % period));
}

void frmBattle::Timer1_Timer() {
    ++ticks_;
    if (waits_.empty()) {
        Timer1->stop();
        return;
    }
    QuitWaits();
}

// The typist ticks only while a line waits, as on the main screen.
void frmBattle::WakeTypist() {
    if (!closed_ && battle_.Log.Waiting() && !Timer2->isActive()) Timer2->start();
}

void frmBattle::Timer2_Timer() {
    if (battle_.Log.Tick()) ShowLogLines();
    if (!battle_.Log.Waiting()) Timer2->stop();
}

void frmBattle::ShowLogLines() {
    for (int i = 0; i <= 2; ++i) {
        LbTxt[static_cast<size_t>(i)]->setText(Q(battle_.Log.Line(i)));
        SetTextColour(LbTxt[static_cast<size_t>(i)], GameColor(ShownColor(battle_.Log.LineColor(i))));
    }
}

void frmBattle::Timer3_Timer() {
    if (ecmTicks_ > 5) {
        Timer3->stop();
        ShECMRange->hide();
        return;
    }
    ++ecmTicks_;
    const QRect g = ShECMRange->geometry();
    ShECMRange->setGeometry(g.left() - CellSize, g.top() - CellSize, g.width() + 2 * CellSize, g.height() + 2 * CellSize);
}

void frmBattle::QuitWaits() {
    for (QEventLoop* loop : waits_) loop->quit();
}

// ---- the seam ----

QPoint frmBattle::ItemCorner(int x, int y) const {
    return {GridLeft + CellSize * (x - battle_.ViewX), CellSize * (y - battle_.ViewY)};
}

void frmBattle::ShowItem(int i) {
    QLabel* l = IItem[static_cast<size_t>(i)];
    const BattleItem& it = battle_.Items[static_cast<size_t>(i)];
    l->move(ItemCorner(it.X, it.Y));
    l->raise();
    l->setVisible(it.Kind != KindNone && battle_.InView(it.X, it.Y));
    const QPixmap p = Sprite(m_, it);
    if (!p.isNull()) l->setPixmap(p);
}

void frmBattle::ShowAll() {
    if (closed_) return;
    LBDamage->hide();
    for (int i = 1; i <= 5; ++i) ShPath[static_cast<size_t>(i)]->hide();

    for (int i = 1; i < battle_.NextItem && i <= MaxItems; ++i) ShowItem(i);
    if (popup_->Open()) {  // a redraw under the popup keeps the veil and the panel in front
        ShShadow->raise();
        frmPopup->raise();
    }

    const ShipData& s = m_.Ship;
    const TurnState& t = battle_.Turn;
    for (int i = 1; i <= 10; ++i) {
        ShShield[static_cast<size_t>(i)]->SetFilled(i <= t.Shield);
        ShShield[static_cast<size_t>(i)]->setVisible(i <= s.ShieldMax);
    }
    for (int i = 1; i <= 4; ++i) {
        ShEnegro[static_cast<size_t>(i)]->SetFilled(i <= s.Energy);
        ShEnegro[static_cast<size_t>(i)]->setVisible(i <= s.EnergyMax);
    }
    for (int i = 1; i <= 6; ++i) ShFuel[static_cast<size_t>(i)]->SetFilled(i <= s.Fuel);
    for (int i = 1; i <= 4; ++i) ShRocket[static_cast<size_t>(i)]->SetFilled(s.RocketRack[static_cast<size_t>(i)] == -1);
    LbIcon[11]->setText(Q(GaugeText(t.Shield, s.ShieldMax)));
    LbIcon[12]->setText(Q(GaugeText(s.Energy, s.EnergyMax)));
    LbIcon[13]->setText(Q(GaugeText(s.Fuel, s.FuelMax)));

    // The ECM bar rises from the E button's bottom edge by a sixth per charge step.
    const int c = t.EcmCharge;
    const QRect e = Ibtn[7]->geometry();
    ShECM->setGeometry(e.left(), e.top() + (6 - c) * e.height() / 6, e.width(), c * e.height() / 6);
    QColor bar = GameColor(c == 6 ? ClrGreen : 0x008000);
    bar.setAlpha(90);  // the button's picture stays readable under the bar
    ShECM->SetColour(bar);
    ShECM->setVisible(c > 0);
    ShECM->raise();

    LBAction->setText(Q(Plain(t.Actions)));
    LBSpeed->setText(Q(Plain(t.Speed)));
    LBMove->setText(Q(Plain(t.Moves)));

    ShowButtons();
    ShowMmap();
}

void frmBattle::ShowButtons() {
    const auto offered = battle_.Offered();
    for (int i = 0; i < ButtonCount; ++i) {
        Ibtn[static_cast<size_t>(i)]->setVisible(offered[static_cast<size_t>(i)]);
        Ibtn[static_cast<size_t>(i)]->setEnabled(!battle_.TurnEnding);
    }
    Command1->setEnabled(!battle_.TurnEnding);
}

void frmBattle::ShowMmap() {
    Mmap->Clear();
    for (int i = 1; i < battle_.NextItem && i <= MaxItems; ++i) {
        const BattleItem& it = battle_.Items[static_cast<size_t>(i)];
        uint32_t colour = 0;
        int s = 3;
        switch (it.Kind) {
        case KindPlayer: colour = ClrWhite; break;
        case KindAlly: colour = ClrGreen; break;
        case KindOpponent: colour = ClrRed; break;
        case KindRocket: colour = ClrYellow; s = 1; break;
        case KindWreck: colour = 0x808080; s = 1; break;  // a wreck shows as a small grey dot
        default: continue;
        }
        Mmap->AddBox(QRect(4 * it.X, 4 * it.Y, s + 1, s + 1), GameColor(colour));
    }
    for (int r = 0; r <= ViewCells; ++r) {
        for (int c = 0; c <= ViewCells; ++c) {
            const int gx = battle_.ViewX + c, gy = battle_.ViewY + r;
            ShCell[static_cast<size_t>(1 + 11 * r + c)]->SetColour(
                QColor(std::min(255, 25 * gx), std::min(255, 25 * gy), std::min(255, 12 * (gx + gy))));
        }
    }
}

void frmBattle::Pause() {
    if (closed_ || battle_.BattleOver) return;
    Entry entry(this);
    const int start = ticks_;
    WakeTick();
    QEventLoop loop;
    waits_.push_back(&loop);
    while (ticks_ == start && !closed_ && !battle_.BattleOver) loop.exec();
    waits_.pop_back();
}

void frmBattle::DebugTxt(const std::string&, const std::string&, uint32_t) {
    // The Battle has queued the line in its log; the typist shows it at its next ticks.
    WakeTypist();
}

bool frmBattle::AskPopup(const std::string& title, const std::string& text, int size) {
    if (closed_) return false;
    Entry entry(this);
    return popup_->Ask(Q(title), Q(text), size, m_.LangRus, 14);
}

bool frmBattle::AskRetreat(const std::string& title, const std::string& text) {
    return retreatBox(Q(title), Q(text));
}

void frmBattle::ShowBeam(int x1, int y1, int x2, int y2) {
    Line1->SetEnds({battle_.CellCentreX(x1), battle_.CellCentreY(y1)}, {battle_.CellCentreX(x2), battle_.CellCentreY(y2)});
    Line1->show();
    Line1->raise();
}

void frmBattle::HideBeam() { Line1->hide(); }

void frmBattle::ShowBoom(int item) {
    if (item < 1 || item > MaxItems) return;
    IItem[static_cast<size_t>(item)]->setPixmap(iBoom->pixmap());
}

void frmBattle::ShowDamage(int item, const std::string& caption) {
    if (item < 1 || item > MaxItems) return;
    const QLabel* l = IItem[static_cast<size_t>(item)];
    LBDamage->setText(Q(caption));
    LBDamage->move(l->x() + CellSize, l->y() - 25);
    LBDamage->raise();
    LBDamage->show();
}

void frmBattle::ShowECM(int item) {
    if (item < 1 || item > MaxItems) return;
    const BattleItem& it = battle_.Items[static_cast<size_t>(item)];
    ecmTicks_ = 1;
    ShECMRange->setGeometry(battle_.CellCentreX(it.X), battle_.CellCentreY(it.Y), 1, 1);
    ShECMRange->show();
    ShECMRange->raise();
    Timer3->start();
}

void frmBattle::ShowEncPirate() {
    if (closed_) return;
    for (int i = 1; i <= m_.PirateCount && i <= 4; ++i) {
        QGroupBox* f = FrPirate[static_cast<size_t>(i)];
        if (m_.Pirates[static_cast<size_t>(i)].Shield > 0) {
            f->setTitle(Q(PirateCaption(m_, i)));
            LbPirateShow[static_cast<size_t>(i)]->setText(PanelText(PirateShowText(m_, i)));
            f->show();
        } else {
            f->hide();
        }
    }
    if (m_.AlliesCount <= 0) {
        FrAllies->hide();
    } else if (m_.Allies[1].Shield > 0) {
        FrAllies->setTitle(Q(std::string(m_.Allies[1].Name)));
        LbAllShow->setText(PanelText(AllyShowText(m_)));
        FrAllies->show();
    }
}

void frmBattle::Close() {
    if (closed_) return;
    closed_ = true;
    m_.BattleOpen = false;
    Timer1->stop();
    tickAlign_->stop();
    Timer2->stop();
    Timer3->stop();
    QuitWaits();
    popup_->GiveUp();
    hide();
    if (depth_ == 0 && !deleting_) {
        deleting_ = true;
        deleteLater();
    }
}

void frmBattle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, pictures::BattleBackground());
}

}  // namespace zv
