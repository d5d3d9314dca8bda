/*
 * Builds the market window from a table of control places and keeps it in step with the shared
 * game state. The constructor creates every control from Layout, adds ten goods rows copied from
 * the hidden element-0 templates, files each control by name and routes left clicks and Esc
 * through one event filter to stored actions. Refresh runs on each showing and on returns from
 * other game windows: it resets the selection to hold 1 and goods row 1 and redraws everything.
 * Selecting a row or a hold moves the frames and the quantity controls and rewrites the quantity
 * text, and every change of that text recomputes the sums. The trade buttons pass the selection
 * and the quantity text to the market rules and redraw from the result.
 */
#include "market/frmtrade.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "ui/langswitch.h"
#include "ui/returntracker.h"
#include "ui/widgets.h"
#include "market/trade.h"
#include "resources/pictures.h"
#include "state/module1.h"
#include "state/numbers.h"

namespace zv {

namespace {

// ---- The window's controls -------------------------------------------------------------

enum class Kind { Label, Image, TextBox, Button, Shape, Line };

// Colours of the game: 24-bit, red in the lowest byte.
constexpr uint32_t Black = 0x000000;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t LightGrey = 0xE0E0E0;   // the labels' text and the separating line
constexpr uint32_t LightGreen = 0x80FF80;  // the selected goods row and hold
constexpr uint32_t Yellow = 0x00FFFF;      // the local market kind's column
// Lies above every 24-bit value, so it cannot clash with a real colour; create() leaves the
// palette alone for it.
constexpr uint32_t NoColour = 0xFFFFFFFF;  // the control keeps its standard colours

constexpr auto Left = Qt::AlignLeft;
constexpr auto Right = Qt::AlignRight;
constexpr auto Centre = Qt::AlignHCenter;

// One control: its place in the window's inner area (pixels), its font (0 pt = the
// window's), its colour (text, outline or line) and, for fixed texts, English and Russian.
struct Place {
    const char* name;
    Kind kind;
    int left, top, width, height;
    double pt;
    bool bold;
    Qt::Alignment align;
    uint32_t colour;
    // Visibility at creation: the element-0 row templates and ShProd start hidden, everything else
    // shown.
    bool shown;
    // Both texts are set or neither; create() reads russian whenever english is set.
    const char* english;
    const char* russian;
};

constexpr int FormWidth = 620;   // the inner area of a 626 x 562 window
constexpr int FormHeight = 533;
constexpr double FormPt = 9.75;  // "Courier New", white on black
constexpr int Rows = 10;         // goods rows 1..10, copies of the element-0 templates

// Places of the controls that code moves (the quantity and its buttons, the frames) are
// their places beside hold 1 and goods row 1.
const Place Layout[] = {
    // name           kind          left  top  width height  pt    bold   align   colour      shown  English / Russian
    {"LbCash",        Kind::Label,    36,   4,  261,  25, 15.75, true,  Left,   LightGrey,  true,  nullptr, nullptr},
    {"Lb_NamePL",     Kind::Label,   364,   8,  221,  25, 14.25, false, Right,  LightGrey,  true,  nullptr, nullptr},
    {"IType(1)",      Kind::Image,    96,  56,   40,  40,  0,    false, Left,   NoColour,   true,  nullptr, nullptr},
    {"IType(2)",      Kind::Image,   152,  56,   40,  40,  0,    false, Left,   NoColour,   true,  nullptr, nullptr},
    {"IType(3)",      Kind::Image,   208,  56,   40,  40,  0,    false, Left,   NoColour,   true,  nullptr, nullptr},
    {"IProduct(0)",   Kind::Image,    44, 112,   40,  40,  0,    false, Left,   NoColour,   false, nullptr, nullptr},
    {"LbPriceP(0)",   Kind::Label,    92, 120,   49,  29, 14.25, true,  Centre, LightGrey,  false, nullptr, nullptr},
    {"LbPriceM(0)",   Kind::Label,   144, 120,   65,  29, 14.25, true,  Centre, LightGrey,  false, nullptr, nullptr},
    {"LbPriceA(0)",   Kind::Label,   204, 120,   49,  29, 14.25, true,  Centre, LightGrey,  false, nullptr, nullptr},
    {"Label1(0)",     Kind::Label,   308,  60,  149,  25, 15.75, true,  Left,   LightGrey,  true,  "Cargo", "Груз"},
    {"ICargo(1)",     Kind::Image,   308, 112,   40,  40,  0,    false, Left,   NoColour,   true,  nullptr, nullptr},
    {"ICargo(2)",     Kind::Image,   308, 160,   40,  40,  0,    false, Left,   NoColour,   true,  nullptr, nullptr},
    {"ICargo(3)",     Kind::Image,   308, 204,   40,  40,  0,    false, Left,   NoColour,   true,  nullptr, nullptr},
    {"LbCargo(1)",    Kind::Label,   356, 120,   49,  29, 14.25, true,  Centre, LightGrey,  true,  nullptr, nullptr},
    {"LbCargo(2)",    Kind::Label,   356, 168,   49,  29, 14.25, true,  Centre, LightGrey,  true,  nullptr, nullptr},
    {"LbCargo(3)",    Kind::Label,   356, 212,   49,  29, 14.25, true,  Centre, LightGrey,  true,  nullptr, nullptr},
    {"txtQ",          Kind::TextBox, 412, 117,   45,  29, 14.25, true,  Centre, NoColour,   true,  nullptr, nullptr},
    {"CmdSell",       Kind::Button,  464, 117,   73,  29,  9.75, false, Centre, NoColour,   true,  "Sell", "Продать"},
    {"CmdBuy",        Kind::Button,  544, 117,   69,  29,  9.75, false, Centre, NoColour,   true,  "Buy", "Купить"},
    {"CmdSalvage",    Kind::Button,  308, 252,  169,  37,  0,    false, Centre, NoColour,   true,  "Sell salvage", "Продать обломки"},
    {"Line1",         Kind::Line,    308, 299,  276,   2,  0,    false, Left,   LightGrey,  true,  nullptr, nullptr},
    {"LbSumP",        Kind::Label,   312, 316,  265,  25,  9.75, false, Left,   LightGrey,  true,  "Purchase amount: 0 cr", "Сумма покупки: 0 cr"},
    {"LbSumS",        Kind::Label,   312, 340,  265,  25,  9.75, false, Left,   LightGrey,  true,  "Sale amount: 0 cr", "Сумма продажи: 0 cr"},
    {"CmdExitTrade",  Kind::Button,  456, 488,  125,  37,  9.75, false, Centre, NoColour,   true,  "Exit", "Выход"},
    {"ShType",        Kind::Shape,    95,  52,   45, 469,  0,    false, Left,   Yellow,     true,  nullptr, nullptr},
    {"ShProd",        Kind::Shape,    44, 112,  217,  41,  0,    false, Left,   LightGreen, false, nullptr, nullptr},
    {"ShCargo",       Kind::Shape,   304, 112,  313,  41,  0,    false, Left,   LightGreen, true,  nullptr, nullptr},
};

// Linear search by exact name. Every name passed must be in Layout, since running off the end is
// marked unreachable and has no defined behaviour.
const Place& PlaceOf(const char* name) {
    for (const Place& p : Layout)
        if (qstrcmp(p.name, name) == 0) return p;
    Q_UNREACHABLE();
}

// Unpacks the table's layout: red from the low byte, green from the next, blue from the third. The
// top byte is ignored, so NoColour would read as white.
QColor Colour(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Decodes UTF-8 with the string's own length, so the game's Russian texts come through and no
// terminator is needed.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Builds the names the layout uses for array elements, e.g. ("LbCargo", 2) gives "LbCargo(2)".
QString Indexed(const char* array, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i); }

QFont GameFont(double pt, bool bold) {
    // The typewriter hint lets Qt fall back to another fixed-pitch font where Courier New is
    // missing.
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

}  // namespace

// ---- Building the window ---------------------------------------------------------------

frmTrade::frmTrade(Module1& m, QWidget* parent) : QWidget(parent, Qt::Window), m_(m) {
    setObjectName(QStringLiteral("frmTrade"));
    setWindowTitle(QStringLiteral("Торговля"));  // the same in both languages
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::WindowIcon())));
    setFixedSize(FormWidth, FormHeight);
    setAttribute(Qt::WA_QuitOnClose, false);  // an open market does not keep the game running
    setFont(GameFont(FormPt, false));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colour(Black));
    pal.setColor(QPalette::WindowText, Colour(White));
    setPalette(pal);
    setAutoFillBackground(true);
    ReturnTracker::Instance();  // watching activations from now on

    // Makes one control from a Place at the given top, so the goods rows can reuse a template at
    // another height. It applies font, colour, texts and visibility, hooks the control into the
    // form's event filter and files it under name, replacing any earlier entry with that name.
    auto create = [this](const Place& p, const QString& name, int top) -> QWidget* {
        QWidget* w = nullptr;
        switch (p.kind) {
        case Kind::Label:
        case Kind::Image: {
            auto* l = new QLabel(this);
            l->setAlignment(p.align | Qt::AlignTop);
            w = l;
            break;
        }
        case Kind::TextBox: {
            auto* t = new QLineEdit(this);
            t->setAlignment(p.align | Qt::AlignVCenter);
            w = t;
            break;
        }
        case Kind::Button:
            w = new QPushButton(this);
            break;
        case Kind::Shape:
            // The frame takes its colour here, which is why the palette step below skips shapes.
            w = new BorderBox(this, Colour(p.colour));
            break;
        case Kind::Line:
            // A line is a plain widget filled with its palette's Window colour, so the
            // 2-pixel-high box shows as a grey rule.
            w = new QWidget(this);
            w->setAutoFillBackground(true);
            break;
        }
        w->setObjectName(name);
        w->setGeometry(p.left, top, p.width, p.height);
        // pt 0 keeps the 9.75 pt window font inherited from the form.
        if (p.pt > 0) w->setFont(GameFont(p.pt, p.bold));
        if (p.colour != NoColour && p.kind != Kind::Shape) {
            QPalette cp = w->palette();
            // Text colour for labels; fill colour for the line.
            cp.setColor(p.kind == Kind::Line ? QPalette::Window : QPalette::WindowText, Colour(p.colour));
            w->setPalette(cp);
        }
        if (p.english) {
            QString en = QString::fromUtf8(p.english), ru = QString::fromUtf8(p.russian);
            // The control shows the language in force and offers the other one in its tool tip;
            // only labels and buttons take the text itself.
            if (auto* l = qobject_cast<QLabel*>(w)) l->setText(m_.LangRus ? ru : en);
            if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(m_.LangRus ? ru : en);
            w->setToolTip(m_.LangRus ? en : ru);
            Languages().Add(w, en, ru);
        }
        w->setVisible(p.shown);
        // Every control passes its events through eventFilter, which is how clicks on labels and
        // Esc released over a control reach the form.
        w->installEventFilter(this);
        controls_[name] = w;
        return w;
    };
    // The element-0 templates are created too, hidden by their Place, so Control can still find
    // them by name.
    for (const Place& p : Layout) create(p, QString::fromLatin1(p.name), p.top);

    // at() throws for an unknown name, so a name missing from Layout stops construction instead of
    // leaving a null pointer.
    auto label = [this](const QString& name) { return qobject_cast<QLabel*>(controls_.at(name)); };
    auto button = [this](const QString& name) { return qobject_cast<QPushButton*>(controls_.at(name)); };
    lbCash_ = label("LbCash");
    lbNamePL_ = label("Lb_NamePL");
    label1_ = label("Label1(0)");
    lbSumP_ = label("LbSumP");
    lbSumS_ = label("LbSumS");
    txtQ_ = qobject_cast<QLineEdit*>(controls_.at("txtQ"));
    cmdSell_ = button("CmdSell");
    cmdBuy_ = button("CmdBuy");
    cmdSalvage_ = button("CmdSalvage");
    cmdExitTrade_ = button("CmdExitTrade");
    shType_ = controls_.at("ShType");
    shProd_ = controls_.at("ShProd");
    shCargo_ = controls_.at("ShCargo");
    // Element 0 of each hold array stays null, so indices match the game's 1-based hold numbers;
    // both the picture and the count of a hold select it.
    for (int i = 1; i <= 3; ++i) {
        iType_[i] = label(Indexed("IType", i));
        iCargo_[i] = label(Indexed("ICargo", i));
        lbCargo_[i] = label(Indexed("LbCargo", i));
        OnClick(iCargo_[i], [this, i] { SelectHold(i); });
        OnClick(lbCargo_[i], [this, i] { SelectHold(i); });
    }

    // The goods rows: copies of the element-0 templates, one picture height apart.
    const Place& product = PlaceOf("IProduct(0)");
    for (int i = 1; i <= Rows; ++i) {
        // Rows are stacked at the picture's 40-pixel height: row 1 at 112, row 3 at 192, row 10 at
        // 472, ending at 512 inside the 533-pixel area.
        int top = product.top + (i - 1) * product.height;
        iProduct_[i] = qobject_cast<QLabel*>(create(product, Indexed("IProduct", i), top));
        // Price labels sit 10 pixels below the top of their picture, e.g. 202 for row 3.
        lbPriceA_[i] = qobject_cast<QLabel*>(create(PlaceOf("LbPriceA(0)"), Indexed("LbPriceA", i), top + 10));
        lbPriceP_[i] = qobject_cast<QLabel*>(create(PlaceOf("LbPriceP(0)"), Indexed("LbPriceP", i), top + 10));
        lbPriceM_[i] = qobject_cast<QLabel*>(create(PlaceOf("LbPriceM(0)"), Indexed("LbPriceM", i), top + 10));
        // Row i shows cell i of the trade pictures; cell 0 is the one ShowCargo uses for an empty
        // hold.
        iProduct_[i]->setPixmap(pictures::PCTrade().Cell(i));
        for (QLabel* l : {iProduct_[i], lbPriceA_[i], lbPriceP_[i], lbPriceM_[i]}) {
            // The templates were hidden, so each copy is shown explicitly; a click on the picture
            // or on any of its prices selects the row.
            l->show();
            OnClick(l, [this, i] { SelectGoods(i); });
        }
    }
    // The frames are outlines drawn over the pictures they surround.
    shType_->raise();
    shProd_->raise();
    shCargo_->raise();

    // This fires textChanged before the connection below exists, so no sum is drawn yet.
    txtQ_->setText(QStringLiteral("0"));
    SetQtyColour(Black);
    // Every change of the text, typed or set by code, redraws both sums.
    connect(txtQ_, &QLineEdit::textChanged, this, [this] { ShowSum(); });
    connect(cmdBuy_, &QPushButton::clicked, this, [this] { Buy(); });
    connect(cmdSell_, &QPushButton::clicked, this, [this] { Sell(); });
    connect(cmdSalvage_, &QPushButton::clicked, this, [this] { Salvage(); });
    connect(cmdExitTrade_, &QPushButton::clicked, this, [this] { ExitTrade(); });
    // Clicking the Cargo heading rewrites the price columns only.
    OnClick(label1_, [this] { WritePrices(); });
    // The form filters its own events too, so Esc released over the window itself also closes it.
    installEventFilter(this);

    // The two sums are swapped with their tool tips like any fixed text, which would show the
    // figure of the last switch: they are written anew. The cash line keeps its language until
    // the market writes it again.
    Languages().AddRedraw([self = QPointer<frmTrade>(this)] {
        // The QPointer turns null once the form is destroyed, so a later language switch then does
        // nothing.
        if (self) self->ShowSum();
    });
}

QWidget* frmTrade::Control(const QString& name) const {
    // Searches the map filled by create(), element-0 templates included.
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// A second registration for the same control replaces the first; eventFilter runs the action on a
// left-button release inside the control.
void frmTrade::OnClick(QWidget* control, std::function<void()> action) { clicks_[control] = std::move(action); }

// ---- What the window shows -------------------------------------------------------------

void frmTrade::Refresh() {
    // Both selections are set before either call so that the sum drawn inside SelectHold already
    // uses goods row 1; SelectHold then takes the quantity from hold 1, and SelectGoods keeps it
    // unless it reads 0.
    selSlot_ = 1;
    selGoods_ = 1;
    SelectHold(1);
    SelectGoods(1);
    const int line = m_.Ship.Planet;
    lbNamePL_->setText(line >= 1 && static_cast<size_t>(line) < m_.Planets.size() ? Q(m_.Row(line).Name()) : QString());
    for (int k = 1; k <= 3; ++k) iType_[k]->setPixmap(pictures::PCType().Cell(k - 1));
    // Every hold is reset to the empty picture here; ShowCargo below draws the real contents.
    for (int h = 1; h <= 3; ++h) iCargo_[h]->setPixmap(pictures::PCTrade().Cell(0));
    iCargo_[3]->setVisible(m_.Ship.CargoBay);  // hold 3 exists only with the extended bay
    lbCargo_[3]->setVisible(m_.Ship.CargoBay);
    WritePrices();
    // A planet without a market kind has no local column to frame.
    const int k = LocalKind(m_);
    shType_->setVisible(k != 0);
    // ShType sits one pixel left of the picture it frames: IType(1) at x 96 gives 95, its place in
    // Layout; only x changes.
    if (k != 0) shType_->move(iType_[k]->x() - 1, shType_->y());
    ShowCargo();
    ShowSum();
}

void frmTrade::WritePrices() {
    for (int g = 1; g <= Rows; ++g) {
        // Rows of Prices are indexed by goods 1..10 and columns by market kind 1..3, the numbering
        // LocalKind returns.
        const auto& row = m_.Prices[static_cast<size_t>(g)];
        lbPriceP_[g]->setText(Q(Plain(row[1])));
        lbPriceM_[g]->setText(Q(Plain(row[2])));
        lbPriceA_[g]->setText(Q(Plain(row[3])));
    }
}

void frmTrade::SelectGoods(int i) {
    // Out-of-range rows are ignored without moving anything.
    if (i < 1 || i > Rows) return;
    // The frame takes the picture's top-left corner; its 217-pixel width spans the picture and the
    // three prices.
    shProd_->move(iProduct_[i]->pos());
    shProd_->show();
    selGoods_ = i;
    // The quantity changes only when it reads 0 and a hold is selected; when the text changes,
    // textChanged also redraws the sums.
    txtQ_->setText(Q(QtyForGoods(selSlot_, txtQ_->text().toStdString())));
    ShowSum();
}

void frmTrade::SelectHold(int i) {
    if (i < 1 || i > 3) return;
    selSlot_ = i;
    // The quantity box and both trade buttons follow the hold's picture, 5 pixels lower: hold 1 at
    // 112 puts them at 117, their Layout place, and hold 2 at 160 puts them at 165.
    const int top = iCargo_[i]->y();
    txtQ_->move(txtQ_->x(), top + 5);
    cmdSell_->move(cmdSell_->x(), top + 5);
    cmdBuy_->move(cmdBuy_->x(), top + 5);
    shCargo_->move(shCargo_->x(), top);
    txtQ_->setText(Q(QtyForHold(m_, i, txtQ_->text().toStdString())));
    ShowSum();
}

void frmTrade::ShowSum() {
    // Reads the quantity straight from the box, so a text without a leading number gives sums of
    // 0.
    const SumTexts t = zv::ShowSum(m_, selGoods_, selSlot_, txtQ_->text().toStdString());
    lbSumP_->setText(Q(t.purchase));
    lbSumS_->setText(Q(t.sale));
}

void frmTrade::ShowCargo() {
    const CargoTexts t = zv::ShowCargo(m_);
    for (int h = 1; h <= 3; ++h) {
        // The picture cell is the goods number, or 0 for an empty hold or a value that is no
        // goods.
        iCargo_[h]->setPixmap(pictures::PCTrade().Cell(t.cell[static_cast<size_t>(h)]));
        lbCargo_[h]->setText(Q(t.count[static_cast<size_t>(h)]));
    }
    lbCash_->setText(Q(t.cash));
    // The salvage button appears only while the scoop hold has something in it.
    cmdSalvage_->setVisible(t.salvage);
}

void frmTrade::SetQtyColour(uint32_t colour) {
    // Only the Text role changes; the box's background stays as the style draws it.
    QPalette pal = txtQ_->palette();
    pal.setColor(QPalette::Text, Colour(colour));
    txtQ_->setPalette(pal);
}

// ---- Trading ---------------------------------------------------------------------------

void frmTrade::Buy() {
    // The callback runs only after a completed purchase, before the trade's hours pass: it clears
    // the red mark, resets the quantity to 0, which also redraws the sums, and redraws holds and
    // cash. An Ignored result changes nothing, not even the colour.
    const TradeResult r = BuyCargo(m_, selGoods_, selSlot_, txtQ_->text().toStdString(), [this] {
        SetQtyColour(Black);
        txtQ_->setText(QStringLiteral("0"));
        ShowCargo();
    });
    // A refusal only marks the quantity red; holds, cash and quantity text stay as they were.
    if (r == TradeResult::Refused) SetQtyColour(ClrRed);
}

void frmTrade::Sell() {
    // A successful sale leaves the quantity's colour as it was.
    const TradeResult r = SellCargo(m_, selSlot_, txtQ_->text().toStdString(), [this] {
        txtQ_->setText(QStringLiteral("0"));
        ShowCargo();
    });
    if (r == TradeResult::Refused) SetQtyColour(ClrRed);
}

void frmTrade::Salvage() {
    // The result is not inspected; holds and cash are redrawn either way, which hides the button
    // once the scoop hold is empty.
    SellSalvage(m_);
    ShowCargo();
}

void frmTrade::ExitTrade() {
    // The window is only hidden, keeping its controls for the next showing.
    hide();
    // The main screen is redrawn only when Module1 holds one.
    if (m_.screen) m_.screen->ShowAll();
}

// ---- Window events ---------------------------------------------------------------------

bool frmTrade::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // A return from another window of the game refreshes; one from another program does not.
        QWidget* before = ReturnTracker::Instance().PreviousOf(this);
        // No refresh when the tracker names no earlier window or names this one; the base class
        // handles the event in every case.
        if (before && before != this) Refresh();
    }
    return QWidget::event(e);
}

void frmTrade::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) Refresh();  // every showing by the game
}

void frmTrade::closeEvent(QCloseEvent* e) {
    // The frame's close button hides the market like Exit; the window stays for the next use.
    e->ignore();
    ExitTrade();
}

bool frmTrade::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyRelease) {
        // Releases, not presses, close the window; other keys pass on unchanged.
        auto* k = static_cast<QKeyEvent*>(e);
        // Auto-repeat releases while Esc is held are skipped, so the window closes on the final
        // real release.
        if (k->key() == Qt::Key_Escape && !k->isAutoRepeat()) {
            ExitTrade();
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        auto it = clicks_.find(watched);
        auto* w = qobject_cast<QWidget*>(watched);
        // The action fires only on a left-button release still inside the control's rectangle, so
        // sliding off before releasing cancels the click; the event is then consumed.
        if (it != clicks_.end() && me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint())) {
            it->second();
            return true;
        }
    }
    // Everything else continues to the control as usual.
    return false;
}

}  // namespace zv
