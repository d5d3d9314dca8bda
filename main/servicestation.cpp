/*
 * Builds the service station's widgets on the main screen and ties them to the rules in
 * service.cpp. Each box toggle goes to the rules' Check1_Click and updates the total label, while
 * Buy and Open hand the ticked set to the rules and paint the looks they return. Positions come
 * from a twip layout converted to pixels. Captions are rebuilt in either language from the copied
 * English names, the Russian tooltips and the price table.
 */
#include "main/servicestation.h"

#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>

#include "ui/langswitch.h"
#include "state/catalogue.h"

namespace zv {

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The design is measured in twips, 15 to a pixel.
constexpr int Twips(int t) { return (t + 7) / 15; }

// Places on the main screen, in twips.
constexpr int FrameLeft = 3360, FrameTop = 180, FrameWidth = 9795, FrameHeight = 5835;
constexpr int ShadeLeft = 3360, ShadeTop = 540, ShadeWidth = 9795, ShadeHeight = 5775;

// The boxes inside the frame, in twips: two columns, read from the top.
struct BoxPlace {
    int box;
    int left, top;
};
constexpr int LeftColumn = 240, RightColumn = 4920;
constexpr int BoxWidth = 4695, BoxHeight = 615;
// Sixteen places, one for each item in ServiceItems; the box number also indexes check1_ and tag_.
constexpr BoxPlace BoxPlaces[] = {
    {11, LeftColumn, 300},  {3, LeftColumn, 892},   {4, LeftColumn, 1484},  {6, LeftColumn, 2076},
    {7, LeftColumn, 2668},  {13, LeftColumn, 3260}, {14, LeftColumn, 3840}, {9, LeftColumn, 4440},
    {1, RightColumn, 360},  {2, RightColumn, 943},  {16, RightColumn, 1515}, {17, RightColumn, 2100},
    {5, RightColumn, 2730}, {8, RightColumn, 3315}, {12, RightColumn, 3885}, {15, RightColumn, 4470},
};
constexpr int SumLeft = 4920, SumTop = 5220, SumWidth = 3195, SumHeight = 315;
constexpr int BuyLeft = 8280, BuyTop = 5220, BuyWidth = 1395, BuyHeight = 435;

const char* const TitleE = "Service station";
const char* const TitleR = "Сервис станции";
const char* const BuyE = "Buy";
const char* const BuyR = "Купить";
const char* const SumE = "Sum: 0 cr";
const char* const SumR = "Сумма: 0 cr";

constexpr int PxText = 13;  // "Courier New" 9.75



// An item's box: its text on black.
class ItemBox : public QCheckBox {
public:
    ItemBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

protected:
    // The black fill is painted first and its painter closed before the base class paints, so the
    // check mark and text land on black.
    void paintEvent(QPaintEvent* e) override {
        {
            QPainter p(this);
            p.fillRect(rect(), Qt::black);
        }
        QCheckBox::paintEvent(e);
    }
};

QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

}  // namespace

ServiceStation::ServiceStation(Module1& m, QWidget* mainScreen) : QGroupBox(mainScreen), m_(m) {
    setObjectName("frServiceS");
    setGeometry(TwipRect(FrameLeft, FrameTop, FrameWidth, FrameHeight));
    setFont(Courier(PxText, true));
    setStyleSheet(
        "QGroupBox#frServiceS { color: white; border: 1px solid #5a5a5a; margin-top: 7px; background: black; }"
        "QGroupBox#frServiceS::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; background: black; }");

    // The shade lies beneath every control of the main screen, as the game's shades do, and
    // lifts the screen to a grey wash where it reaches out below the frame.
    ShfrServiceS = new Shade(mainScreen, Shade::Or, GameColor(0x3F3F3F));
    ShfrServiceS->setObjectName("ShfrServiceS");
    ShfrServiceS->setGeometry(TwipRect(ShadeLeft, ShadeTop, ShadeWidth, ShadeHeight));
    ShfrServiceS->lower();

    for (const BoxPlace& p : BoxPlaces) {
        auto* box = new ItemBox(Q(SystemItemName[static_cast<size_t>(p.box)]), this);
        box->setObjectName(QString("Check1(%1)").arg(p.box));
        box->setGeometry(TwipRect(p.left, p.top, BoxWidth, BoxHeight));
        box->setFont(Courier(PxText, true));
        box->setFocusPolicy(Qt::NoFocus);
        SetTextColour(box, GameColor(ClrBoxText));
        box->setToolTip(Q(SystemItemNameRus[static_cast<size_t>(p.box)]));
        // Boxes are stored by box number, which leaves slots 0 and 10 null.
        check1_[static_cast<size_t>(p.box)] = box;
        const int index = p.box;
        // The box number is captured by value, so each toggle reports its own box.
        connect(box, &QCheckBox::toggled, this, [this, index](bool on) { Check1_Click(index, on); });
    }

    LbSysS = new QLabel(SumE, this);
    LbSysS->setObjectName("LbSysS");
    LbSysS->setGeometry(TwipRect(SumLeft, SumTop, SumWidth, SumHeight));
    LbSysS->setFont(Courier(PxText, true));
    SetTextColour(LbSysS, GameColor(ClrGreen));

    CmdBuySystem = new QPushButton(BuyE, this);
    CmdBuySystem->setObjectName("CmdBuySystem");
    CmdBuySystem->setGeometry(TwipRect(BuyLeft, BuyTop, BuyWidth, BuyHeight));
    CmdBuySystem->setFocusPolicy(Qt::NoFocus);
    connect(CmdBuySystem, &QPushButton::clicked, this, [this] { CmdBuySystem_Click(); });

    // Frame and shade start hidden together and Open toggles them as a pair, which keeps them in
    // step.
    hide();
    ShfrServiceS->hide();

    // This must run while the captions still hold the plain item names, before any caption gains a
    // price line, because tag_ is the English source for every later caption.
    CheckCopyTXT();
    LangSwitch& lang = Languages();
    lang.Add(this, TitleE, TitleR);
    lang.Add(CmdBuySystem, BuyE, BuyR);
    // The QPointer guards the redraw callback, so a language switch after the station is destroyed
    // does nothing.
    QPointer<ServiceStation> self(this);
    lang.AddRedraw([self] {
        if (self) self->Retranslate();
    });
    // The switch may have run before the station was built: show the language in force.
    setTitle(m_.LangRus ? TitleR : TitleE);
    setToolTip(m_.LangRus ? TitleE : TitleR);
    CmdBuySystem->setText(m_.LangRus ? BuyR : BuyE);
    CmdBuySystem->setToolTip(m_.LangRus ? BuyE : BuyR);
    // Fills in the prices and the total label in the current language.
    Retranslate();
}

void ServiceStation::Retranslate() {
    // Russian captions come from each box's tooltip, which holds the Russian item name; English
    // ones come from tag_.
    if (m_.LangRus)
        ShowSystemPriceRUS();
    else
        ShowSystemPrice();
    // The total shows the current sum in the new language once a tick has written it.
    LbSysS->setToolTip(m_.LangRus ? SumE : SumR);
    if (sumWritten_)
        ShowSum();
    else
        LbSysS->setText(m_.LangRus ? SumR : SumE);
}

void ServiceStation::CheckCopyTXT() {
    for (const ServiceItem& item : ServiceItems) {
        const auto i = static_cast<size_t>(item.box);
        tag_[i] = check1_[i]->text();
    }
}

void ServiceStation::ShowSystemPrice() {
    // Every box takes box 1's width; each caption has two lines, the name over the price.
    const int width = Check1(1)->width();
    for (const ServiceItem& item : ServiceItems) {
        const auto i = static_cast<size_t>(item.box);
        check1_[i]->resize(width, check1_[i]->height());
        check1_[i]->setText(tag_[i] + "\n" + Q(PriceText(SystemPrice[i])));
    }
}

void ServiceStation::ShowSystemPriceRUS() {
    const int width = Check1(1)->width();
    for (const ServiceItem& item : ServiceItems) {
        const auto i = static_cast<size_t>(item.box);
        check1_[i]->resize(width, check1_[i]->height());
        check1_[i]->setText(check1_[i]->toolTip() + "\n" + Q(PriceText(SystemPrice[i])));
    }
}

void ServiceStation::Open() {
    // Outside the dock the frame's visibility is left alone, but the boxes are still reset.
    if (m_.GameState == StDock) {
        setVisible(!isVisible());
        ShfrServiceS->setVisible(!ShfrServiceS->isVisible());
    }
    ResetService();
}

void ServiceStation::HideFrame() {
    hide();
    ShfrServiceS->hide();
}

void ServiceStation::ResetService() { ApplyLooks(zv::ResetService(m_, Ticked())); }

std::set<int> ServiceStation::Ticked() const {
    std::set<int> ticked;
    for (const ServiceItem& item : ServiceItems)
        if (check1_[static_cast<size_t>(item.box)]->isChecked()) ticked.insert(item.box);
    return ticked;
}

QColor ServiceStation::BoxColour(int box) const { return Check1(box)->palette().color(QPalette::WindowText); }

QColor ServiceStation::SumColour() const { return LbSysS->palette().color(QPalette::WindowText); }

void ServiceStation::Check1_Click(int box, bool ticked) {
    SetTextColour(Check1(box), GameColor(zv::Check1_Click(m_, box, ticked)));
    // From the first tick on, a language switch redraws the total from SystemSum instead of the
    // design text.
    sumWritten_ = true;
    ShowSum();
}

void ServiceStation::ShowSum() {
    const SumLook sum = SumText(m_);
    LbSysS->setText(Q(sum.text));
    SetTextColour(LbSysS, GameColor(sum.colour));
}

void ServiceStation::CmdBuySystem_Click() {
    // A refused purchase returns no looks, so the ticks and the total stay as they were.
    if (auto looks = zv::CmdBuySystem_Click(m_, Ticked())) ApplyLooks(*looks);
}

void ServiceStation::ApplyLooks(const ServiceLooks& looks) {
    for (const BoxLook& look : looks.boxes) {
        QCheckBox* box = Check1(look.box);
        {
            const QSignalBlocker quiet(box);  // the rules have already taken the price off
            // With the signal blocked, toggled cannot reach Check1_Click, which would take each
            // price off a second time.
            box->setChecked(false);
        }
        box->setVisible(look.visible);
        // Keep paints nothing, so an unticked box keeps whatever colour it had.
        if (look.paint == BoxPaint::Grey) SetTextColour(box, GameColor(ClrBoxText));
        if (look.paint == BoxPaint::Yellow) SetTextColour(box, GameColor(ClrOwned));
    }
    // The total label is rewritten only when a box was unticked; otherwise it keeps its text.
    if (looks.sumWritten) {
        sumWritten_ = true;
        ShowSum();
    }
}

}  // namespace zv
