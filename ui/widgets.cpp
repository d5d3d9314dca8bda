/*
 * Helpers for fonts, text colours and a fatal-error report, plus small widgets that paint only in
 * paintEvent from a stored colour or state and call update() when it changes. The two fitting
 * helpers step the pixel size down by one from the given size until the text fits or size 8 is
 * reached.
 */
#include "ui/widgets.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdio>

namespace zv {

void ReportFatal(QWidget* parent, const QString& why) {
    // Written to stderr on every platform, before any message box.
    std::fprintf(stderr, "Zarnel Vossa+: %s\n", why.toUtf8().constData());
    const QString platform = QGuiApplication::platformName();
    if (platform != "offscreen" && platform != "minimal") QMessageBox::critical(parent, "Zarnel Vossa+", why);
}

QFont Courier(int px, bool bold) {
    QFont f("Courier New");
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void SetTextColour(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

Shade::Shade(QWidget* parent, Op op, QColor colour) : QWidget(parent), op_(op), colour_(colour) {
    // Transparent to the mouse, so clicks pass through to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shade::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Raster ops combine the colour's bits with the pixels already painted beneath, so Or can only
    // lighten and And can only darken.
    p.setCompositionMode(op_ == Or ? QPainter::RasterOp_SourceOrDestination : QPainter::RasterOp_SourceAndDestination);
    p.fillRect(rect(), colour_);
}

BorderBox::BorderBox(QWidget* parent, QColor colour, Qt::PenStyle style, bool filled)
    : QWidget(parent), colour_(colour), style_(style), filled_(filled) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BorderBox::SetColour(QColor c) {
    // An unchanged colour causes no repaint; Disc::SetColour repaints every time.
    if (c == colour_) return;
    colour_ = c;
    update();
}

void BorderBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (filled_) {
        p.fillRect(rect(), colour_);
        return;
    }
    p.setPen(QPen(colour_, 1, style_));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and taller than given, so shrinking by one
    // keeps the right and bottom edges inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

GaugeCell::GaugeCell(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {}

void GaugeCell::SetFilled(bool filled) {
    if (filled_ == filled) return;
    filled_ = filled;
    update();
}

void GaugeCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The outline is drawn in the same colour over the fill, so filled and empty cells share one
    // border.
    if (filled_) p.fillRect(rect(), colour_);
    p.setPen(colour_);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Disc::Disc(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Disc::SetColour(QColor c) {
    colour_ = c;
    update();
}

void Disc::paintEvent(QPaintEvent*) {
    // One flat colour, edge included: a shade laid over the screen then lightens the whole
    // planet alike and never melts part of it into the sky.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour_);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(rect()));
}

FitLabel::FitLabel(QWidget* parent, int pixelSize, bool bold) : QLabel(parent), pixelSize_(pixelSize), bold_(bold) {
    setFont(Courier(pixelSize, bold));
}

void FitLabel::SetLine(const QString& text, QColor colour) {
    QFont f("Courier New");
    f.setBold(bold_);
    int size = pixelSize_;
    // Example: pixelSize 13, with the text too wide at 13 and 12 but not at 11, settles on 11; at
    // 8 the loop stops even if the text still overflows, and a pixelSize of 8 or less is used as
    // given.
    for (;; --size) {
        f.setPixelSize(size);
        if (size <= 8 || QFontMetrics(f).horizontalAdvance(text) <= width()) break;
    }
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
    setText(text);
}

void FitCaption(QPushButton* button, int pixelSize) {
    QFont f = button->font();
    for (int size = pixelSize;; --size) {
        f.setPixelSize(size);
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.fontMetrics = QFontMetrics(f);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        const QRect text = QFontMetrics(f).boundingRect(contents, Qt::AlignCenter, button->text());
        // The style's content rect cut down to the button less CaptionMargin on each side; the
        // centred text's bounding rect must lie wholly inside it.
        const QRect room = contents & button->rect().adjusted(CaptionMargin, 0, -CaptionMargin, 0);
        if (size <= 8 || room.contains(text)) break;
    }
    // Only the final size is set on the button; each trial size reaches the style through the
    // option's font metrics.
    button->setFont(f);
}

}  // namespace zv
