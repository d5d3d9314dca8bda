/*
 * Builds a hidden veil and panel as children of the window; Ask sizes and shows them, then spins a
 * local event loop until Press or GiveUp ends it. Each waiting Ask pushes its loop on waits_, and
 * Press and GiveUp both quit every loop on it, so nested questions all return together and each
 * reads the same tag_.
 */
#include "ui/popuppanel.h"

#include <QEventLoop>

namespace zv {

namespace {

// Left edges of buttons 1 and 2, indexed like cmdPopup; index 0 is never read.
constexpr int ButtonLeft[3] = {0, 12, 100};
constexpr int TwipsPerPixel = 15;

}  // namespace

PopupPanel::PopupPanel(QWidget* window) : QObject(window), window_(window) {
    // OR with 0x3F3F3F lifts every channel of what lies beneath to at least 0x3F, so black turns
    // dark grey.
    ShShadow = new Shade(window, Shade::Or, GameColor(0x3F3F3F));
    ShShadow->setObjectName("ShShadow");
    ShShadow->setGeometry(window->rect());
    ShShadow->hide();
    frmPopup = new QGroupBox(window);
    frmPopup->setObjectName("frmPopup");
    frmPopup->setStyleSheet(
        "QGroupBox { background: rgb(128,0,0); border: 2px solid rgb(200,120,60); margin-top: 0px; padding-top: 18px; color: white; }"
        "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: top left; left: 8px; top: 2px; color: white; }");
    frmPopup->setFont(Courier(15, true));  // "Courier New" 11.25
    LbPopup = new QLabel(frmPopup);
    LbPopup->move(12, 24);
    LbPopup->setWordWrap(true);
    LbPopup->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LbPopup->setFont(Courier(13, true));  // "Courier New" 9.75
    SetTextColour(LbPopup, QColor(0xE0, 0xE0, 0xE0));
    for (int i = 1; i <= 2; ++i) {
        cmdPopup[static_cast<size_t>(i)] = new QPushButton(frmPopup);
        cmdPopup[static_cast<size_t>(i)]->setObjectName(QString("cmdPopup(%1)").arg(i));
        cmdPopup[static_cast<size_t>(i)]->setGeometry(ButtonLeft[i], 0, 81, 29);
        // The buttons never take keyboard focus, so a click leaves focus where it was.
        cmdPopup[static_cast<size_t>(i)]->setFocusPolicy(Qt::NoFocus);
        connect(cmdPopup[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Press(i); });
    }
    frmPopup->hide();
}

bool PopupPanel::Ask(const QString& title, const QString& text, int size, bool russian, int buttonTwips) {
    // Once given up, any later question returns false at once and shows nothing.
    if (gaveUp_) return false;
    const int w = window_->width(), h = window_->height();
    // Example: a 640x480 window at size 1 gives a 320x240 panel at (160,120); the label becomes
    // 280x177, and with buttonTwips 15 the buttons sit at y 190.
    const int pw = size == 1 ? w / 2 : w / 3;
    const int ph = size == 1 ? h / 2 : h / 3;
    frmPopup->setGeometry(w / 2 - pw / 2, h / 2 - ph / 2, pw, ph);
    LbPopup->resize((pw - 20) * 14 / TwipsPerPixel, (ph - 50) * 14 / TwipsPerPixel);
    for (int i = 1; i <= 2; ++i)
        cmdPopup[static_cast<size_t>(i)]->move(ButtonLeft[i], (ph - 50) * buttonTwips / TwipsPerPixel);
    if (size == 1) {
        cmdPopup[1]->setText("Ok");
        cmdPopup[2]->hide();
    } else {
        cmdPopup[1]->setText(russian ? "Да" : "Yes");
        cmdPopup[2]->setText(russian ? "Нет" : "No");
        cmdPopup[2]->show();
    }
    frmPopup->setTitle(title);
    QString body = text;
    body.replace("\r\n", "\n");
    LbPopup->setText(body);
    ShShadow->setGeometry(window_->rect());
    ShShadow->show();
    ShShadow->raise();
    frmPopup->show();
    frmPopup->raise();

    tag_.clear();
    QEventLoop loop;
    waits_.push_back(&loop);
    while (tag_.isEmpty() && !gaveUp_) loop.exec();
    waits_.pop_back();
    return tag_ == "1";
}

void PopupPanel::Press(int index) {
    tag_ = index == 1 ? "1" : "0";
    ShShadow->hide();
    frmPopup->hide();
    for (QEventLoop* loop : waits_) loop->quit();
}

void PopupPanel::GiveUp() {
    gaveUp_ = true;
    ShShadow->hide();
    frmPopup->hide();
    for (QEventLoop* loop : waits_) loop->quit();
}

}  // namespace zv
