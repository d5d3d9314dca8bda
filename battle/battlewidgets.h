// Small widgets of the battle window: the laser beam, the picture buttons of the actions,
// and the minimap.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <vector>

namespace zv {

// The laser beam: a straight red line between two points of its parent.
class Beam : public QWidget {
public:
    explicit Beam(QWidget* parent);
    void SetEnds(QPoint a, QPoint b);
    QPoint From() const { return a_; }
    QPoint To() const { return b_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint a_, b_;
};

// A 100 x 100 picture that acts as a button: no focus, a signal when the mouse moves over it.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QPixmap& picture, QColor back = Qt::black);

signals:
    void hovered();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    // The battle is played with the mouse only: Space and Enter press nothing.
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QPixmap picture_;
    QColor back_;
};

// The minimap: boxes on a plain ground, cleared and drawn anew at every redraw.
class Minimap : public QWidget {
public:
    struct Box {
        QRect r;
        QColor c;
    };
    explicit Minimap(QWidget* parent);
    void Clear();
    void AddBox(QRect r, QColor c);
    const std::vector<Box>& Boxes() const { return boxes_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<Box> boxes_;
};

}  // namespace zv
