// Small widgets the game's windows are drawn with: shades that OR or AND a colour into
// what lies beneath, bordered rectangles, gauge cells, the planet disc, and a label that
// shrinks its font to keep a long line inside its width, and buttons whose caption does the same.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace zv {

// Tells the player why the game cannot go on: on the terminal, and in a message box where a
// screen exists (not under the offscreen or minimal platforms, where nobody could close it).
void ReportFatal(QWidget* parent, const QString& why);

// A colour of the game (red in the lowest byte) as a QColor.
inline QColor GameColor(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// "Courier New" at a pixel size (the design's points at 96 dots an inch).
QFont Courier(int px, bool bold = false);
// The colour of a control's text, whatever kind of control it is.
void SetTextColour(QWidget* w, QColor c);

// Changes what lies under it: each pixel becomes its old value OR (or AND) the colour.
class Shade : public QWidget {
public:
    enum Op { Or, And };
    Shade(QWidget* parent, Op op, QColor colour);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Op op_;
    QColor colour_;
};

// A rectangle of a settable colour: an outline, solid or dotted (the frames of the panels, the
// battle's grid markers and path preview, the ECM square), or filled.
class BorderBox : public QWidget {
public:
    BorderBox(QWidget* parent, QColor colour, Qt::PenStyle style = Qt::SolidLine, bool filled = false);
    void SetColour(QColor c);
    QColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
    Qt::PenStyle style_;
    bool filled_;
};

// One cell of a gauge row: a border, filled or an outline only.
class GaugeCell : public QWidget {
public:
    GaugeCell(QWidget* parent, QColor colour);
    void SetFilled(bool filled);
    bool Filled() const { return filled_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
    bool filled_ = false;
};

// A filled circle as large as the widget.
class Disc : public QWidget {
public:
    explicit Disc(QWidget* parent);
    void SetColour(QColor c);
    QColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
};

// The room a caption leaves free on each side inside its button, as every caption of the design
// does at its own size.
constexpr int CaptionMargin = 4;

// Gives a button's caption the largest pixel size, from `pixelSize` down to a floor of 8, at
// which its whole text lies inside the button with CaptionMargin free on each side.
void FitCaption(QPushButton* button, int pixelSize);

// A one-line label whose font shrinks (down to a floor) when its text is wider than it.
class FitLabel : public QLabel {
public:
    FitLabel(QWidget* parent, int pixelSize, bool bold);
    void SetLine(const QString& text, QColor colour);

private:
    int pixelSize_;
    bool bold_;
};

}  // namespace zv
