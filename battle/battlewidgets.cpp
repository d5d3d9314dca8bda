/*
 * Draws the battle window's small widgets. The beam sizes itself to the box around its two ends
 * and paints a red line between them. The picture button paints its ground and picture, greys
 * itself when disabled, outlines itself while down and emits hovered on every mouse move. The
 * minimap paints its boxes over a blue ground. Beam and minimap let the mouse pass through.
 */
#include "battle/battlewidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zv {

Beam::Beam(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Beam::SetEnds(QPoint a, QPoint b) {
    a_ = a;
    b_ = b;
    // Two pixels of margin on each side keep the line's end pixels inside the widget's own area.
    setGeometry(QRect(a, b).normalized().adjusted(-2, -2, 2, 2));
    update();
}

void Beam::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(QColor(255, 0, 0), 1));
    // The ends are kept in parent coordinates, so subtracting pos() maps them into the widget.
    p.drawLine(a_ - pos(), b_ - pos());
}

PictureButton::PictureButton(QWidget* parent, const QPixmap& picture, QColor back)
    : QAbstractButton(parent), picture_(picture), back_(back) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    p.drawPixmap(rect(), picture_);
    if (!isEnabled()) p.fillRect(rect(), QColor(0, 0, 0, 110));  // greyed while the turn plays
    if (isDown()) {
        p.setPen(QPen(QColor(255, 255, 255, 160), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void PictureButton::mouseMoveEvent(QMouseEvent* e) {
    emit hovered();
    QAbstractButton::mouseMoveEvent(e);
}

void PictureButton::keyPressEvent(QKeyEvent* e) { e->ignore(); }
void PictureButton::keyReleaseEvent(QKeyEvent* e) { e->ignore(); }

Minimap::Minimap(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Minimap::Clear() {
    boxes_.clear();
    update();
}

// No update here: boxes added right after Clear() are painted by the update it has already
// scheduled.
void Minimap::AddBox(QRect r, QColor c) { boxes_.push_back({r, c}); }

void Minimap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x3A, 0x6E, 0xA5));  // the classic desktop blue
    for (const Box& b : boxes_) p.fillRect(b.r, b.c);
}

}  // namespace zv
