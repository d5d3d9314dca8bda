// The battle's pictures: the ships seen from above in their eight headings, the rocket, the
// wreck, the explosion, the end-of-turn hourglass, the ten action buttons and the background.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <vector>

#include "resources/painters.h"
#include "resources/paintkit.h"
#include "resources/pictures.h"

namespace zv::pictures {

using namespace zv::paint;

namespace {

// Wireframe colours: the player's ship white, allies green, pirates orange and police blue, as the
// clip functions at the end assign them.
const QColor White(240, 244, 255);
const QColor AllyGreen(70, 236, 90);
const QColor PirateOrange(255, 146, 30);
const QColor PoliceBlue(80, 150, 255);

// ---- the wireframe ships, drawn nose up on a 60 x 60 cell ------------------------------

// Outline in `c` over a faint fill of the same colour.
void Hull(QPainter& p, const QPainterPath& path, QColor c) {
    // The fill repeats the outline colour at alpha 55 of 255, so the hull stays see-through over
    // the background.
    QColor fill = c;
    fill.setAlpha(55);
    p.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void Detail(QPainter& p, QColor c, std::initializer_list<QLineF> lines) {
    // Thinner unfilled strokes for panel lines inside a hull.
    p.setPen(QPen(c, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& l : lines) p.drawLine(l);
}

void WedgeWire(QPainter& p, QColor c) {
    // Nose at (30, 3), wing tips at y 49 and a notch back to (30, 42) between them.
    Hull(p, Polygon({{30, 3}, {47, 49}, {30, 42}, {13, 49}}), c);
    Hull(p, Polygon({{30, 12}, {33.5, 26}, {26.5, 26}}), c);  // the cockpit, near the nose
    Detail(p, c, {{30, 26, 30, 42}, {24, 36, 20, 45}, {36, 36, 40, 45}});
}

void BoxWire(QPainter& p, QColor c) {
    Hull(p, Polygon({{24, 8}, {36, 8}, {36, 14}, {24, 14}}), c);     // nose block
    Hull(p, Polygon({{20, 14}, {40, 14}, {40, 48}, {20, 48}}), c);   // hull
    Hull(p, Polygon({{13, 22}, {20, 22}, {20, 42}, {13, 42}}), c);   // cargo pods
    Hull(p, Polygon({{40, 22}, {47, 22}, {47, 42}, {40, 42}}), c);
    Hull(p, Polygon({{22, 48}, {27, 48}, {27, 53}, {22, 53}}), c);   // engines
    Hull(p, Polygon({{33, 48}, {38, 48}, {38, 53}, {33, 53}}), c);
    Detail(p, c, {{20, 25, 40, 25}, {20, 36, 40, 36}, {30, 14, 30, 25}});
}

void DartWire(QPainter& p, QColor c) {
    // Eight points: a needle nose, swept wings out to (14, 50) and (46, 50) and a tail point at
    // (30, 54).
    Hull(p, Polygon({{30, 3}, {34, 28}, {46, 50}, {34, 45}, {30, 54}, {26, 45}, {14, 50}, {26, 28}}), c);
    Detail(p, c, {{30, 10, 30, 44}, {26, 30, 20, 44}, {34, 30, 40, 44}});
}

void HexHullWire(QPainter& p, QColor c) {
    Hull(p, Polygon({{28, 5}, {32, 5}, {33, 17}, {27, 17}}), c);  // prow gun
    QPainterPath hex;
    for (int i = 0; i < 6; ++i) {
        // Vertices every 60 degrees from 0, radius 15 round (30, 32): corners at the left and
        // right, flat edges at the top and bottom near y 19 and 45.
        const double a = (i * 60.0) * M_PI / 180;
        const QPointF q(30 + 15 * std::cos(a), 32 + 15 * std::sin(a));
        i == 0 ? hex.moveTo(q) : hex.lineTo(q);
    }
    hex.closeSubpath();
    Hull(p, hex, c);
    Hull(p, Polygon({{12, 24}, {16, 22}, {18, 44}, {12, 48}}), c);  // side guns
    Hull(p, Polygon({{48, 24}, {44, 22}, {42, 44}, {48, 48}}), c);
    Hull(p, Polygon({{22, 45}, {28, 45}, {28, 54}, {22, 54}}), c);  // engines
    Hull(p, Polygon({{32, 45}, {38, 45}, {38, 54}, {32, 54}}), c);
    // The two lines join opposite vertices; (22.5, 19) is the 240-degree vertex, 15 x cos 240 and
    // 15 x sin 240 from the centre, rounded.
    Detail(p, c, {{22.5, 19, 37.5, 45}, {37.5, 19, 22.5, 45}});
}

void HexMarksWire(QPainter& p, QColor c) {
    QPainterPath hex;
    for (int i = 0; i < 6; ++i) {
        // Starting at -90 degrees puts the first vertex straight up at (30, 6), so this hexagon of
        // radius 24 points along the nose.
        const double a = (-90 + i * 60.0) * M_PI / 180;
        const QPointF q(30 + 24 * std::cos(a), 30 + 24 * std::sin(a));
        i == 0 ? hex.moveTo(q) : hex.lineTo(q);
    }
    hex.closeSubpath();
    Hull(p, hex, c);
    // three triangles inside, the largest pointing ahead
    for (int i = 0; i < 3; ++i) {
        QTransform t;
        t.translate(30, 30);
        // Copies at 0, 120 and 240 degrees about the centre; the first, scaled 1.25, reaches y 30
        // - 21.25 = 8.75, toward the nose.
        t.rotate(i * 120.0);
        const double s = i == 0 ? 1.25 : 0.85;
        QPainterPath tri = Polygon({{0, -17 * s}, {6 * s, -7 * s}, {-6 * s, -7 * s}});
        Hull(p, t.map(tri), c);
    }
    // The small ring at the centre is stroked without fill.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 1.0));
    p.drawEllipse(QPointF(30, 30), 4, 4);
}

void DiamondWire(QPainter& p, QColor c) {
    Hull(p, Polygon({{30, 3}, {48, 30}, {30, 56}, {12, 30}}), c);
    Hull(p, Polygon({{30, 14}, {39, 30}, {30, 44}, {21, 30}}), c);
    Detail(p, c, {{12, 30, 21, 30}, {48, 30, 39, 30}, {30, 44, 30, 56}});
    Hull(p, Polygon({{30, 5}, {33, 13}, {27, 13}}), c);  // the prow
    // the light bar: one red and one blue lamp
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 60));
    p.drawEllipse(QPointF(26.5, 30), 2.2, 2.2);
    p.setBrush(QColor(120, 190, 255));
    p.drawEllipse(QPointF(33.5, 30), 2.2, 2.2);
}

void SmallRocket(QPainter& p) {
    p.save();
    p.translate(30, 30);
    // PaintRocket is drawn about the cell centre at about a third of its size.
    p.scale(0.34, 0.34);
    PaintRocket(p, White, QColor(90, 100, 130), true);
    p.restore();
}

// Eight cells of 60 x 60 on a transparent ground: cell k is the ship turned k x 45 degrees.
PictureClip Headings(const std::function<void(QPainter&)>& ship) {
    // Each heading is drawn on its own 60 x 60 cell and then copied into the 480-pixel strip, so a
    // rotated ship is cut at its own cell's edge and never spills into a neighbour.
    QImage strip = NewImage(480, 60);
    QPainter s(&strip);
    for (int k = 0; k < 8; ++k) {
        QImage cell = NewImage(60, 60);
        QPainter p;
        Begin(p, cell, 60);
        p.translate(30, 30);
        // Rotation about the cell centre; with y pointing down, positive angles turn clockwise, so
        // cell 2 faces right and cell 4 faces down.
        p.rotate(45.0 * k);
        p.translate(-30, -30);
        ship(p);
        p.end();
        // Cell k starts at x = 60k.
        s.drawImage(k * 60, 0, cell);
    }
    s.end();
    return PictureClip(strip, 1, 8);
}

// ---- the action buttons -------------------------------------------------------------------

const QColor PathGreen(90, 236, 100);

// The button's grid: cells of 24 units, the ship's own cell at the bottom middle; Cell(dx, k)
// is the cell dx columns aside and k rows ahead of it.
constexpr double Grid = 24;
// Cell(0, 0) is (50, 84) and Cell(1, 2) is (74, 36); k counts upward because it is subtracted from
// y.
QPointF Cell(double dx, double k) { return {50 + Grid * dx, 84 - Grid * k}; }

void ButtonGround(QPainter& p) {
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(22, 26, 44));
    g.setColorAt(1, QColor(8, 10, 20));
    p.fillRect(QRectF(0, 0, 100, 100), g);
    p.setPen(QPen(QColor(110, 116, 140), 1.0, Qt::DotLine));
    // Dotted grid: verticals at x 14, 38, 62 and 86, horizontals at y 96, 72, 48 and 24, so cell
    // middles such as (50, 84) fall between the lines.
    for (int i = -2; i <= 1; ++i) p.drawLine(QPointF(62 + Grid * i, 3), QPointF(62 + Grid * i, 97));
    for (int k = 0; k < 4; ++k) p.drawLine(QPointF(3, 96 - Grid * k), QPointF(97, 96 - Grid * k));
    // a raised edge
    p.setPen(QPen(QColor(120, 130, 160), 2));
    // Light top and left edges over dark right and bottom edges make the button look raised.
    p.drawLine(QPointF(1, 99), QPointF(1, 1));
    p.drawLine(QPointF(1, 1), QPointF(99, 1));
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawLine(QPointF(99, 1), QPointF(99, 99));
    p.drawLine(QPointF(99, 99), QPointF(1, 99));
}

// The player's ship on the button, nose along `headingDeg` (0 = up), filled or as a dotted ghost.
void ButtonShip(QPainter& p, QPointF at, double headingDeg, QColor c = White, bool ghost = false) {
    p.save();
    p.translate(at);
    p.rotate(headingDeg);
    // The wedge is built about the origin, which the translate and rotate above place and turn.
    QPainterPath w = WedgeShip({0, 0}, 17, 20);
    if (ghost) {
        p.setPen(QPen(c, 1.4, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
    } else {
        // darker(300) divides the brightness by three for the solid outline.
        p.setPen(QPen(c.darker(300), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c);
    }
    p.drawPath(w);
    p.restore();
}

void ArrowHead(QPainter& p, QPointF tip, QPointF from, QColor c) {
    QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    d /= len;
    // d is the unit direction of travel and n its perpendicular; the head reaches 3 beyond the
    // tip, and its base lies 9 behind with a half-width of 7.
    const QPointF n(-d.y(), d.x());
    p.setPen(QPen(QColor(0, 40, 0), 1.5));
    p.setBrush(c);
    p.drawPath(Polygon({tip + d * 3, tip - d * 9 + n * 7, tip - d * 9 - n * 7}));
}

// A path through the cells, ending in an arrow head short of the last cell's middle.
void PathArrow(QPainter& p, std::vector<QPointF> v) {
    // The path needs at least two points.
    const QPointF last = v.back(), prev = v[v.size() - 2];
    QPointF d = last - prev;
    d /= std::hypot(d.x(), d.y());
    // The last point moves 11 units back along the final segment, so the head's point, 3 beyond
    // it, stops 8 short of the target cell's middle.
    v.back() = last - d * 11;
    QPainterPath path(v[0]);
    for (size_t i = 1; i < v.size(); ++i) path.lineTo(v[i]);
    p.setBrush(Qt::NoBrush);
    // A wide dark stroke under the narrow green one gives the path an outline.
    p.setPen(QPen(QColor(0, 40, 0), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(PathGreen, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    ArrowHead(p, v.back(), v[v.size() - 2], PathGreen);
}

void TurnArrow(QPainter& p, bool left) {
    // the ship turning on its cell: an arrow sweeping round from its nose to its side
    const QPointF c = Cell(0, 1);
    const double r = 25;
    const QRectF arc(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt arc angles count counterclockwise from three o'clock in sixteenths of a degree: the left
    // turn runs from 80 to 160 degrees, the right turn from 100 down to 20, both starting near the
    // top of the circle round Cell(0, 1).
    const double startDeg = left ? 80 : 100, spanDeg = left ? 80 : -80;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 40, 0), 7, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, static_cast<int>(startDeg * 16), static_cast<int>(spanDeg * 16));
    p.setPen(QPen(PathGreen, 3.5, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, static_cast<int>(startDeg * 16), static_cast<int>(spanDeg * 16));
    const double end = (startDeg + spanDeg) * M_PI / 180;
    // y subtracts the sine because screen y points down; for the left turn the tip lands near
    // (26.5, 51.4).
    const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    const QPointF back(tip.x(), tip.y() - 6);  // the arc ends heading straight down
    // back lies 6 above the tip, so the head points down; the tip itself moves 4 lower.
    ArrowHead(p, tip + QPointF(0, 4), back, PathGreen);
    ButtonShip(p, c, 0);
}

void Button(QPainter& p, int n) {
    ButtonGround(p);
    switch (n) {
    case 0:
    case 1:
        // Buttons 0 and 1 turn left and right on the spot.
        TurnArrow(p, n == 0);
        break;
    case 2:
    case 3: {
        // Buttons 2 and 3: side -1 goes up-left, 1 up-right; the ghost waits at the end cell
        // turned 45 degrees that way, and the path runs one cell ahead and then diagonally.
        const double side = n == 2 ? -1 : 1;
        ButtonShip(p, Cell(side, 2), side * 45, White, true);
        PathArrow(p, {Cell(0, 0) + QPointF(0, -10), Cell(0, 1), Cell(side, 2)});
        ButtonShip(p, Cell(0, 0), 0);
        break;
    }
    case 4:
        // Two glowing lines from the ship's nose up to y 6, each a wide translucent stroke under a
        // thin bright one.
        for (double x : {44.0, 56.0}) {
            p.setPen(QPen(QColor(255, 60, 40, 110), 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, 78), QPointF(x, 6));
            p.setPen(QPen(QColor(255, 230, 210), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, 78), QPointF(x, 6));
        }
        ButtonShip(p, Cell(0, 0), 0);
        break;
    case 5:
        // Button 5 moves two cells ahead; button 9 below moves one.
        ButtonShip(p, Cell(0, 2), 0, White, true);
        PathArrow(p, {Cell(0, 0) + QPointF(0, -10), Cell(0, 2)});
        ButtonShip(p, Cell(0, 0), 0);
        break;
    case 6:
        // Button 6: a dashed trail from the ship to a rocket two cells ahead.
        p.setPen(QPen(QColor(255, 200, 120, 170), 1.5, Qt::DashLine));
        p.drawLine(Cell(0, 0) + QPointF(0, -12), Cell(0, 2) + QPointF(0, 14));
        p.save();
        p.translate(Cell(0, 2) + QPointF(0, -4));
        p.scale(0.3, 0.3);
        PaintRocket(p, White, QColor(60, 70, 100), true);
        p.restore();
        ButtonShip(p, Cell(0, 0), 0);
        break;
    case 7: {
        // the word ECM over a small rocket coming in, the pulse spreading from the ship
        p.setFont(SansFont(20, true));
        p.setPen(QColor(0, 0, 0));
        p.drawText(QRectF(1.5, 3.5, 100, 24), Qt::AlignCenter, "ECM");
        p.setPen(PathGreen);
        p.drawText(QRectF(0, 2, 100, 24), Qt::AlignCenter, "ECM");
        p.save();
        // The rocket is turned 180 degrees, facing the ship from 1.75 cells ahead.
        p.translate(Cell(0, 1.75));
        p.rotate(180);
        p.scale(0.24, 0.24);
        PaintRocket(p, White, QColor(60, 70, 100), true);
        p.restore();
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 2; ++i) {
            const double r = 17 + 8 * i;
            p.setPen(QPen(QColor(90, 236, 100, 220 - 80 * i), 2));
            // Arcs round the ship's cell middle (50, 84) at radius 17 and 25, starting at 40
            // degrees and spanning 100, so they open upward; the outer one is fainter.
            p.drawArc(QRectF(50 - r, 84 - r, 2 * r, 2 * r), 40 * 16, 100 * 16);
        }
        ButtonShip(p, Cell(0, 0), 0);
        break;
    }
    case 8: {
        const QColor y(255, 214, 40);
        const QPointF c = Cell(0, 1) + QPointF(0, -4);
        p.setPen(QPen(y, 3, Qt::SolidLine, Qt::RoundCap));
        // Twelve rays every 30 degrees, from radius 25 to 36 round a point 4 above Cell(0, 1),
        // with a ring of radius 19 and the ship in yellow.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(c + d * 25, c + d * 36);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(y, 2));
        p.drawEllipse(c, 19, 19);
        ButtonShip(p, c, 0, y);
        break;
    }
    case 9:
        ButtonShip(p, Cell(0, 1), 0, White, true);
        PathArrow(p, {Cell(0, 0) + QPointF(0, -10), Cell(0, 1)});
        ButtonShip(p, Cell(0, 0), 0);
        break;
    // Any other number leaves the bare ground.
    default:
        break;
    }
}

QImage NewSquare(int size, QColor fill, const std::function<void(QPainter&)>& draw) {
    QImage img = NewImage(size, size, fill);
    QPainter p;
    // The painter is not ended explicitly; its destructor ends it when the function returns.
    Begin(p, img);
    draw(p);
    return img;
}

void PaintHourglass(QPainter& p) {
    p.fillRect(QRectF(0, 0, 100, 100), QColor(0x80, 0x40, 0x00));
    const QColor dark(80, 40, 0);
    QPainterPath glass;
    glass.moveTo(30, 16);
    glass.lineTo(70, 16);
    // The outline narrows through cubic curves to a neck between x 47 and 53 at y 50.
    glass.cubicTo(72, 36, 56, 42, 53, 50);
    glass.cubicTo(56, 58, 72, 64, 70, 84);
    glass.lineTo(30, 84);
    glass.cubicTo(28, 64, 44, 58, 47, 50);
    glass.cubicTo(44, 42, 28, 36, 30, 16);
    glass.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 225, 70));
    p.drawPath(glass);
    // sand: what is left above, the thread through the neck and the heap below
    QPainterPath top;
    top.addRect(QRectF(0, 31, 100, 30));
    QPainterPath bottom = Polygon({{26, 85}, {74, 85}, {68, 70}, {50, 62}, {32, 70}});
    p.setBrush(QColor(255, 196, 60));
    // The upper sand is the glass cut to the band y 31 to 61 and to a wedge from the full width at
    // y 31 down to (50, 52), so it sinks into the neck.
    p.drawPath(glass.intersected(top).intersected(Polygon({{0, 31}, {100, 31}, {50, 52}})));
    // The lower heap is a mound rising from the base at y 85 to its peak at (50, 62).
    p.drawPath(glass.intersected(bottom));
    p.setPen(QPen(QColor(255, 196, 60), 2));
    // The falling thread joins the neck to the heap.
    p.drawLine(QPointF(50, 48), QPointF(50, 66));
    p.setPen(QPen(QColor(255, 255, 240, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    // the frame: two plates and two posts
    QLinearGradient g(0, 0, 100, 0);
    g.setColorAt(0, QColor(255, 236, 130));
    g.setColorAt(1, QColor(214, 150, 10));
    p.setPen(QPen(dark, 2));
    p.setBrush(g);
    // Plates at y 7 and 83, 10 high; posts at x 23 and 72, 5 wide, flanking the glass.
    p.drawRoundedRect(QRectF(20, 7, 60, 10), 3, 3);
    p.drawRoundedRect(QRectF(20, 83, 60, 10), 3, 3);
    p.drawRect(QRectF(23, 17, 5, 66));
    p.drawRect(QRectF(72, 17, 5, 66));
}

void PaintSalvage(QPainter& p) {
    const QColor rim(90, 96, 110);
    auto shard = [&](QPainterPath path) {
        // Each shard is shaded from white at its own bounding box's top-left to grey at its
        // bottom-right.
        QLinearGradient g(path.boundingRect().topLeft(), path.boundingRect().bottomRight());
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(170, 176, 190));
        p.setPen(QPen(rim, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(path);
    };
    shard(Polygon({{22, 24}, {42, 18}, {38, 34}, {28, 38}}));
    shard(Polygon({{58, 40}, {76, 48}, {66, 62}, {54, 56}}));
    shard(Polygon({{26, 64}, {38, 58}, {44, 76}, {30, 80}, {24, 74}}));
}

void PaintBoom(QPainter& p) {
    // From the centre out: orange into red, deep red up to 0.74, a yellow rim from 0.80 to 0.92,
    // then a fade to fully transparent at the radius.
    QRadialGradient g(QPointF(50, 50), 44);
    g.setColorAt(0, QColor(255, 140, 60));
    g.setColorAt(0.35, QColor(240, 30, 10));
    g.setColorAt(0.74, QColor(190, 0, 0));
    g.setColorAt(0.80, QColor(255, 220, 40));
    g.setColorAt(0.92, QColor(255, 236, 80));
    g.setColorAt(1.0, QColor(255, 200, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 44, 44);
}

}  // namespace

const PictureClip& BattleShip() {
    // Function-local statics: each picture is drawn once, on the first call, and the same object
    // is returned afterwards.
    static const PictureClip clip = Headings([](QPainter& p) { WedgeWire(p, White); });
    return clip;
}

const PictureClip& PCAllies() {
    static const PictureClip clip = Headings([](QPainter& p) { BoxWire(p, AllyGreen); });
    return clip;
}

const PictureClip& PCPirate(int n) {
    static const PictureClip clips[5] = {
        Headings([](QPainter& p) { DartWire(p, PirateOrange); }),
        Headings([](QPainter& p) { HexHullWire(p, PirateOrange); }),
        Headings([](QPainter& p) { HexMarksWire(p, PirateOrange); }),
        Headings([](QPainter& p) { WedgeWire(p, PirateOrange); }),
        Headings([](QPainter& p) { BoxWire(p, PirateOrange); }),
    };
    static const PictureClip none;
    // Pirates 1..5 pick one of five hulls; any other number gives an empty clip.
    return n >= 1 && n <= 5 ? clips[n - 1] : none;
}

const PictureClip& PCPolice() {
    static const PictureClip clip = Headings([](QPainter& p) { DiamondWire(p, PoliceBlue); });
    return clip;
}

const PictureClip& PCRocket() {
    // SmallRocket fits the callback type Headings takes, so it is passed directly.
    static const PictureClip clip = Headings(SmallRocket);
    return clip;
}

const QImage& Hourglass() {
    static const QImage img = NewSquare(100, Qt::black, PaintHourglass);
    return img;
}

const QImage& ActionButton(int n) {
    static const std::vector<QImage> buttons = [] {
        std::vector<QImage> v;
        for (int i = 0; i < 10; ++i) v.push_back(NewSquare(100, Qt::black, [i](QPainter& p) { Button(p, i); }));
        return v;
    }();
    static const QImage none;
    // Numbers 0..9 only; any other gives a null image.
    return n >= 0 && n < 10 ? buttons[static_cast<size_t>(n)] : none;
}

const QImage& Salvage() {
    // Salvage and Boom are 60-pixel squares on a transparent ground, unlike the black-backed
    // hourglass and buttons.
    static const QImage img = NewSquare(60, Qt::transparent, PaintSalvage);
    return img;
}

const QImage& Boom() {
    static const QImage img = NewSquare(60, Qt::transparent, PaintBoom);
    return img;
}

const QImage& BattleBackground() {
    static const QImage img = [] {
        QImage i = NewImage(1843, 1037, QColor(2, 2, 7));
        // a band crossing from the lower left to the upper right
        auto band = [](double offset, double width) {
            // The returned weight is 1 on the line y = 0.78 - 0.55 x + offset and exp(-1), about
            // 0.37, one width away; for x from 0 to 1 the line falls from 0.78 to 0.23.
            return [offset, width](double x, double y) {
                const double d = (y - (0.78 - 0.55 * x + offset)) / width;
                return std::exp(-d * d);
            };
        };
        // Two layers: a wide orange band and a narrower red one shifted by 0.08.
        Nebula(i, 3101, QColor(255, 160, 60), QColor(120, 40, 0), 0.75, band(0.0, 0.20));
        Nebula(i, 3102, QColor(240, 50, 40), QColor(90, 0, 20), 0.7, band(0.08, 0.16));
        Starfield(i, 3103, 2600, 0.85);
        return i;
    }();
    return img;
}

}  // namespace zv::pictures
