#include "sectormap/frmsectormap.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "resources/pictureclip.h"
#include "resources/pictures.h"
#include "sectormap/intersector.h"
#include "state/module1.h"
#include "ui/keys.h"
#include "ui/langswitch.h"
#include "ui/returntracker.h"
#include "ui/widgets.h"

namespace zv {

namespace {

// ---- The window's controls -------------------------------------------------------------

enum class Kind { Image, Button, Frame, Option };

// Font sizes in pixels (the design's points at 96 dots an inch); 0 keeps the window's font.
constexpr int Px975 = 13;   // "Courier New" 9.75
constexpr int Px12 = 16;    // 12
constexpr int Px1425 = 19;  // 14.25

// One control: its parent (null for the window), its place in the parent's inner area
// (pixels), its font, whether it shows at first, and for fixed texts English and Russian
// (a Russian text of null: the same caption in both languages).
struct Place {
    const char* name;
    Kind kind;
    const char* parent;
    int left, top, width, height;
    int px;
    bool bold;
    bool shown;
    const char* english;
    const char* russian;
};

constexpr int FormWidth = 1066;  // the inner area of a 1072 x 710 window
constexpr int FormHeight = 681;
constexpr uint32_t PanelText = 0xE0E0E0;  // the panel's caption: light grey

// The scroll buttons and the panel are placed by Resize; the cards by the view origin.
const Place Layout[] = {
    // name          kind          parent      left top width height  px      bold   shown  English / Russian
    {"ISector(0)",   Kind::Image,  nullptr,     0,   0, 250, 340,     0,      false, false, nullptr, nullptr},
    {"IShip",        Kind::Image,  nullptr,     0,   0,  53,  30,     0,      false, true,  nullptr, nullptr},
    {"Command1",     Kind::Button, nullptr,     0,   0,  49,  57,     0,      false, true,  "D >", nullptr},
    {"Command2",     Kind::Button, nullptr,     0,   0,  49,  57,     0,      false, true,  "< A", nullptr},
    {"Command3",     Kind::Button, nullptr,     0,   0,  49,  45,     0,      false, true,  "^ W", nullptr},
    {"Command4",     Kind::Button, nullptr,     0,   0,  53,  41,     0,      false, true,  "v S", nullptr},
    {"frTarget",     Kind::Frame,  nullptr,     0,   0, 217, 169,     Px1425, false, false, nullptr, nullptr},
    {"OpTarget(1)",  Kind::Option, "frTarget", 28,  28, 169,  33,     Px975,  false, false, nullptr, nullptr},
    {"OpTarget(2)",  Kind::Option, "frTarget", 28,  72, 169,  33,     Px975,  false, false, nullptr, nullptr},
    {"CmdJump",      Kind::Button, "frTarget", 28, 116, 169,  37,     Px12,   true,  true,  "Jump", "Прыжок"},
};

const Place& PlaceOf(const char* name) {
    for (const Place& p : Layout)
        if (qstrcmp(p.name, name) == 0) return p;
    Q_UNREACHABLE();
}

// Every scroll button is placed with the size of "v S", whatever its own.
const int ArrowWidth = PlaceOf("Command4").width;
const int ArrowHeight = PlaceOf("Command4").height;
const double CardW = PlaceOf("ISector(0)").width;
const double CardH = PlaceOf("ISector(0)").height;

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A fractional place on whole pixels, the same way on both sides of 0.
int Pixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// A picture that answers a click (press and release on it) and keeps every click from the
// window beneath it.
class Picture : public QLabel {
public:
    explicit Picture(QWidget* parent) : QLabel(parent) {}
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        if (onClick && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) onClick();
    }
};

}  // namespace

// ---- Building the window ---------------------------------------------------------------

frmSectorMap::frmSectorMap(Module1& m, const QString& cardsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), m_(m) {
    setObjectName(QStringLiteral("frmSectorMap"));
    setWindowTitle(QStringLiteral("Карта сектора"));  // the same in both languages
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::WindowIcon())));
    resize(FormWidth, FormHeight);
    setAttribute(Qt::WA_QuitOnClose, false);  // an open map does not keep the game running
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    ReturnTracker::Instance();  // watching activations from now on

    std::map<QString, QWidget*> made;
    for (const Place& p : Layout) {
        QWidget* parentWidget = p.parent ? made.at(QString::fromLatin1(p.parent)) : this;
        QWidget* w = nullptr;
        switch (p.kind) {
        case Kind::Image:
            w = new Picture(parentWidget);
            break;
        case Kind::Button:
            w = new QPushButton(parentWidget);
            w->setFocusPolicy(Qt::NoFocus);
            break;
        case Kind::Frame: {
            auto* g = new QGroupBox(parentWidget);
            g->setStyleSheet(QStringLiteral(
                "QGroupBox { color: %1; background: black; border: 1px solid #7a7a7a; margin-top: 10px; }"
                "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; background: black; }")
                                 .arg(GameColor(PanelText).name()));
            w = g;
            break;
        }
        case Kind::Option:
            w = new QRadioButton(parentWidget);
            w->setFocusPolicy(Qt::NoFocus);
            w->setStyleSheet(QStringLiteral(
                "QRadioButton { color: white; background: black; padding-left: 2px; }"
                // a ring that shows on black, filled when chosen
                "QRadioButton::indicator { width: 9px; height: 9px; border: 1px solid #d0d0d0; border-radius: 5px;"
                " background: black; }"
                "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5,"
                " fx: 0.5, fy: 0.5, stop: 0 white, stop: 0.55 white, stop: 0.65 black, stop: 1 black); }"));
            break;
        }
        w->setObjectName(QString::fromLatin1(p.name));
        w->setGeometry(p.left, p.top, p.width, p.height);
        if (p.px > 0) w->setFont(Courier(p.px, p.bold));
        if (p.english) {
            const QString en = QString::fromUtf8(p.english);
            const QString ru = p.russian ? QString::fromUtf8(p.russian) : en;
            qobject_cast<QPushButton*>(w)->setText(m_.LangRus ? ru : en);
            if (p.russian) {
                w->setToolTip(m_.LangRus ? en : ru);
                Languages().Add(w, en, ru);
            }
        }
        w->setVisible(p.shown);
        made[w->objectName()] = w;
    }
    cards_[0] = qobject_cast<QLabel*>(made.at("ISector(0)"));
    iShip_ = qobject_cast<QLabel*>(made.at("IShip"));
    iShip_->setPixmap(QPixmap::fromImage(pictures::MapShip()));
    for (int n = 1; n <= 4; ++n) commands_[n] = qobject_cast<QPushButton*>(made.at(QStringLiteral("Command%1").arg(n)));
    frTarget_ = qobject_cast<QGroupBox*>(made.at("frTarget"));
    cmdJump_ = qobject_cast<QPushButton*>(made.at("CmdJump"));
    options_ = new QButtonGroup(this);
    for (int n = 1; n <= 2; ++n) {
        opTarget_[n] = qobject_cast<QRadioButton*>(made.at(QStringLiteral("OpTarget(%1)").arg(n)));
        options_->addButton(opTarget_[n], n);
        connect(opTarget_[n], &QRadioButton::clicked, this, [this, n] {
            for (int k = 1; k <= 2; ++k) panel_.Options[k].Selected = k == n;
        });
    }
    connect(commands_[1], &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(commands_[3], &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(commands_[4], &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(cmdJump_, &QPushButton::clicked, this, [this] { Jump(); });
    qApp->installEventFilter(this);

    Load(cardsFile);
    // It opens in the middle of the screen, over the main screen, until the player moves it.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

// The cards: copies of the template, face down, laid around the ship's sector; the marker
// and the buttons lie in front of them. The card strip is decoded by DecodeCards, or at the
// latest when the map first needs a face, and cut into faces as the map needs them.
void frmSectorMap::Load(const QString& cardsFile) {
    cardsFile_ = cardsFile;
    SetViewOrigin();
    const Place& card = PlaceOf("ISector(0)");
    for (int i = 1; i <= SectorCount; ++i) {
        auto* c = new Picture(this);
        c->setObjectName(QStringLiteral("ISector(%1)").arg(i));
        c->resize(card.width, card.height);
        c->onClick = [this, i] { PickSector(i); };
        cards_[i] = c;
        places_[i] = QPointF(offsetX_ + (SectorColumn(i) - 1) * CardW, offsetY_ + (SectorRow(i) - 1) * CardH);
        PlaceCard(i);
        cells_[i] = -1;  // face down: the back is given at the first showing
        c->show();
        c->lower();  // behind the marker, the buttons and the panel
    }
    frTarget_->hide();
}

void frmSectorMap::DecodeCards() {
    if (decoding_.valid() || !strip_.empty()) return;
    decoding_ = std::async(std::launch::async, [file = cardsFile_] { return QImage(file); });
}

const QPixmap& frmSectorMap::Face(int cell) {
    if (strip_.empty()) {
        DecodeCards();
        const PictureClip clip(decoding_.get(), pictures::CardRows, pictures::CardCols);
        if (clip.Picture().isNull() || clip.CellWidth() != CardW || clip.CellHeight() != CardH) {
            ReportFatal(this, "cannot go on: the picture " + cardsFile_ + " is missing or unreadable");
            std::fflush(stderr);
            std::_Exit(1);
        }
        clip_ = clip;
        strip_.resize(static_cast<size_t>(clip.Count()));
    }
    QPixmap& face = strip_[static_cast<size_t>(cell)];
    if (face.isNull()) face = clip_.Cell(cell);
    return face;
}

// ---- Laying out the grid ---------------------------------------------------------------

void frmSectorMap::SetViewOrigin() {
    const int c = SectorColumn(m_.Ship.Sector), r = SectorRow(m_.Ship.Sector);
    offsetX_ = width() / 2.0 - (c - 1) * CardW - CardW / 2;
    offsetY_ = height() / 2.0 - (r - 1) * CardH - CardH / 2;
}

void frmSectorMap::SetCard(int i, int cell) {
    if (cells_[i] == cell) return;
    cells_[i] = cell;
    cards_[i]->setPixmap(Face(cell));
}

void frmSectorMap::PlaceCard(int i) { cards_[i]->move(Pixel(places_[i].x()), Pixel(places_[i].y())); }

void frmSectorMap::Activate() {
    SetViewOrigin();
    for (int i = 1; i <= SectorCount; ++i) {
        places_[i] = QPointF(offsetX_ + (SectorColumn(i) - 1) * CardW, offsetY_ + (SectorRow(i) - 1) * CardH);
        PlaceCard(i);
        const int card = m_.Galaxy[SectorRow(i)][SectorColumn(i)];
        if (card != 0) SetCard(i, card - 1);
        else if (cells_[i] < 0) SetCard(i, pictures::CardBackCell);
    }
    ShowShip();
}

void frmSectorMap::ShowShip() {
    const int i = m_.Ship.Sector;
    if (i < 1 || i > SectorCount) return;
    const QPointF at = places_[i] + QPointF((CardW - iShip_->width()) / 2, (CardH - iShip_->height()) / 2);
    iShip_->move(Pixel(at.x()), Pixel(at.y()));
}

void frmSectorMap::Scroll(double dx, double dy) {
    for (int i = 1; i <= SectorCount; ++i) {
        places_[i] += QPointF(dx, dy);
        PlaceCard(i);
    }
    ShowShip();
}

void frmSectorMap::Command1_Click() { Scroll(-CardW / 4, 0); }
void frmSectorMap::Command2_Click() { Scroll(CardW / 4, 0); }
void frmSectorMap::Command3_Click() { Scroll(0, CardH / 4); }
void frmSectorMap::Command4_Click() { Scroll(0, -CardH / 4); }

// ---- The picked sector -----------------------------------------------------------------

void frmSectorMap::PickSector(int i) {
    const int16_t laid = ISector_Click(m_, panel_, i);
    if (laid != 0) SetCard(i, laid - 1);
    ShowPanel();
}

void frmSectorMap::Jump() {
    CmdJump_Click(m_, panel_);
    ShowPanel();
}

void frmSectorMap::ShowPanel() {
    options_->setExclusive(false);  // so that both options can be unchosen at once
    for (int n = 1; n <= 2; ++n) {
        const ArrivalOption& o = panel_.Options[n];
        opTarget_[n]->setText(Q(o.Caption));
        opTarget_[n]->setChecked(o.Selected);
        opTarget_[n]->setVisible(o.Visible);
    }
    options_->setExclusive(true);
    frTarget_->setTitle(Q(panel_.Caption));
    cmdJump_->setVisible(panel_.JumpVisible);
    frTarget_->setVisible(panel_.Visible);
    frTarget_->raise();
}

// ---- Window events ---------------------------------------------------------------------

bool frmSectorMap::KeyUp(int key) {
    switch (key) {
    case Qt::Key_A: Command2_Click(); return true;
    case Qt::Key_D: Command1_Click(); return true;
    case Qt::Key_W: Command3_Click(); return true;
    case Qt::Key_S: Command4_Click(); return true;
    case Qt::Key_Escape: hide(); return true;
    default: return false;
    }
}

bool frmSectorMap::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // A return from another window of the game lays the map out again; one from another
        // program does not.
        QWidget* before = ReturnTracker::Instance().PreviousOf(this);
        if (before && before != this) Activate();
    }
    return QWidget::event(e);
}

void frmSectorMap::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) Activate();  // every showing by the game
}

void frmSectorMap::closeEvent(QCloseEvent* e) {
    // The frame's close button puts the map away for good: the next opening starts afresh,
    // with no sector picked and the panel hidden. The window itself stays (hidden), so it
    // keeps speaking the language in force.
    e->ignore();
    panel_ = TargetPanel{};
    ShowPanel();
    hide();
}

void frmSectorMap::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int wi = width(), hi = height();
    commands_[1]->move(wi - ArrowWidth, (hi - ArrowHeight) / 2);
    commands_[2]->move(0, (hi - ArrowHeight) / 2);
    commands_[4]->move((wi - ArrowWidth) / 2, hi - ArrowHeight);
    commands_[3]->move((wi - ArrowWidth) / 2, 0);
    frTarget_->move(wi - frTarget_->width() - 20, 10);
}

void frmSectorMap::mousePressEvent(QMouseEvent* e) { e->accept(); }

void frmSectorMap::mouseReleaseEvent(QMouseEvent* e) {
    // A click on the bare background hides the panel and nothing else.
    if (e->button() != Qt::LeftButton || childAt(e->position().toPoint()) != nullptr) return;
    panel_.Visible = false;
    frTarget_->hide();
}

bool frmSectorMap::eventFilter(QObject* watched, QEvent* e) {
    return FilterWindowKeys(this, watched, e, {Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_S, Qt::Key_Escape},
                            [this](int key) { KeyUp(key); });
}

}  // namespace zv
