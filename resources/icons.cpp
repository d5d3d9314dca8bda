// The main screen's and the market's icon strips, the bounty hunter's handcuffs, the
// windows' golden bird and the sector map's ship marker.
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QResource>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "resources/paintkit.h"
#include "resources/pictures.h"
#include "resources/painters.h"

namespace zv::pictures {

using namespace zv::paint;

namespace {

// Shared colours: Yellow marks the ship systems and equipment, PaleBlue most goods and market
// kinds, GoodsRed the red goods, and FrameOrange only the empty slot's frame.
const QColor Yellow(255, 212, 40);
const QColor PaleBlue(168, 208, 255);
const QColor GoodsRed(238, 44, 40);
const QColor RedMiddle(122, 14, 10), RedEdge(66, 0, 0);
const QColor FrameOrange(236, 96, 28);

// Every ship cell (the PictureClip1 and PCShip painters) starts from this ground; the planet,
// trade and market-kind cells start from Black instead.
void DarkRedGround(QPainter& p) { IconGround(p, RedMiddle, RedEdge); }

// ---- PictureClip1: ship systems ---------------------------------------------------------

void Energy(QPainter& p) {
    DarkRedGround(p);
    // One gradient, centred on the icon, fills all three arms, so each arm is lightest near the
    // centre and darkest at its tip.
    QRadialGradient g(QPointF(50, 50), 46);
    g.setColorAt(0, QColor(220, 255, 190));
    g.setColorAt(0.35, QColor(80, 235, 90));
    g.setColorAt(1, QColor(10, 150, 40));
    // Three arms spaced 120 degrees apart (0, 120, 240) make a three-way swirl around the centre.
    for (int k = 0; k < 3; ++k) {
        QPainterPath arm = SpiralArm({50, 50}, 5, 44, k * 120.0, 250, 15, 2);
        p.setPen(QPen(QColor(0, 60, 10), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(arm);
    }
    p.setPen(Qt::NoPen);
    // The core glow fades to fully transparent at radius 12, so it blends into the arms instead of
    // ending in a hard disc.
    QRadialGradient core(QPointF(50, 50), 12);
    core.setColorAt(0, QColor(255, 255, 230));
    core.setColorAt(1, QColor(120, 255, 120, 0));
    p.setBrush(core);
    p.drawEllipse(QPointF(50, 50), 12, 12);
}

void Fuel(QPainter& p) {
    DarkRedGround(p);
    const QColor dark(20, 40, 80);
    QLinearGradient g(24, 0, 80, 0);
    g.setColorAt(0, QColor(214, 236, 255));
    g.setColorAt(1, QColor(118, 166, 226));
    // spout
    p.save();
    // The spout's frame is moved to (30, 19) and tilted 35 degrees anticlockwise, so the rounded
    // rect around the origin leans toward the upper left.
    p.translate(30, 19);
    p.rotate(-35);
    p.setPen(QPen(dark, 2.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(-5, -11, 10, 20), 2, 2);
    p.restore();
    // handle
    QPainterPath handle;
    handle.addRoundedRect(QRectF(46, 8, 30, 18), 5, 5);
    QPainterPath hole;
    hole.addRoundedRect(QRectF(52, 13, 18, 8), 3, 3);
    p.setPen(QPen(dark, 2.5));
    p.setBrush(g);
    // Subtracting the hole from the handle leaves a real opening, so the dark ground shows through
    // instead of a filled slot.
    p.drawPath(handle.subtracted(hole));
    // body with a cut corner under the spout
    QPainterPath body = Polygon({{38, 22}, {80, 22}, {80, 92}, {22, 92}, {22, 38}});
    p.drawPath(body);
    // the pressed X and the panel edge
    p.setPen(QPen(QColor(70, 110, 170), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(30, 36, 42, 48));
    p.drawLine(QPointF(32, 38), QPointF(70, 82));
    p.drawLine(QPointF(70, 38), QPointF(32, 82));
}

void FuelCracking(QPainter& p) {
    DarkRedGround(p);
    QPainterPath ring;
    ring.addEllipse(QPointF(50, 50), 44, 44);
    QPainterPath inner;
    inner.addEllipse(QPointF(50, 50), 34, 34);
    // The ring is the band between radius 34 and 44.
    ring = ring.subtracted(inner);
    // three jagged cracks right through the ring
    for (double a : {35.0, 160.0, 265.0}) {
        QTransform t;
        t.translate(50, 50);
        t.rotate(a);
        // In the rotated frame the crack runs from x 28 to 47, wider than the band's 34 to 44, so
        // each subtraction cuts the ring all the way through. The three angles are 35, 160 and 265
        // degrees.
        QPainterPath crack = Polygon({{28, -3}, {33, 2}, {37, -3}, {41, 2}, {47, -2}, {47, 5}, {42, 7}, {38, 3},
                                      {34, 8}, {29, 3}});
        ring = ring.subtracted(t.map(crack));
    }
    FillRimmed(p, ring, Yellow, 2);
    // The burst is drawn last, so it sits over the broken ring.
    QPainterPath burst = StarPath({50, 50}, 29, 10, 10);
    QRadialGradient g(QPointF(50, 50), 29);
    g.setColorAt(0, QColor(255, 255, 230));
    g.setColorAt(0.4, QColor(255, 232, 60));
    g.setColorAt(1, QColor(255, 150, 20));
    p.setPen(QPen(QColor(90, 20, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(burst);
}

void Scoops(QPainter& p) {
    DarkRedGround(p);
    // three claw strokes sweeping from the upper right down to the lower left
    for (int i = -1; i <= 1; ++i) {
        // For i = -1, 0 and 1 the offset is (-17, -17), (0, 0) and (17, 17), so the three claws
        // are the same curve shifted along the diagonal.
        const QPointF o = QPointF(17, 17) * i;
        QPainterPath claw = Tapered(QPointF(72, 8) + o, QPointF(76, 40) + o, QPointF(52, 72) + o,
                                    QPointF(14, 82) + o, 1, 12, 0.5);
        FillRimmed(p, claw, Yellow, 2.2);
    }
}

void EscapePod(QPainter& p) {
    DarkRedGround(p);
    QPainterPath cloud;
    // Each entry is a puff's centre (x, y) and radius; the puffs overlap and are merged into one
    // outline.
    const struct { double x, y, r; } puffs[] = {{29, 50, 14}, {45, 36, 17}, {64, 35, 15}, {77, 49, 12}};
    for (const auto& b : puffs) {
        QPainterPath puff;
        puff.addEllipse(QPointF(b.x, b.y), b.r, b.r);
        cloud = cloud.united(puff);
    }
    QPainterPath base;
    base.addRoundedRect(QRectF(15, 44, 74, 20), 10, 10);
    // The rounded base joins the puffs into a flat-bottomed cloud, and uniting them means one rim
    // goes round the whole shape.
    cloud = cloud.united(base);
    QLinearGradient g(0, 16, 0, 62);
    g.setColorAt(0, QColor(255, 240, 140));
    g.setColorAt(1, QColor(236, 176, 20));
    p.setPen(QPen(QColor(70, 10, 0), 2.5));
    p.setBrush(g);
    p.drawPath(cloud);
    // The bolt starts at y 58, inside the cloud's lower edge, so it appears to drop out of the
    // cloud.
    QPainterPath bolt = Polygon({{52, 58}, {38, 80}, {49, 80}, {42, 98}, {68, 72}, {57, 72}, {65, 58}});
    p.setPen(QPen(QColor(70, 10, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(255, 255, 110));
    p.drawPath(bolt);
}

void ExplorationDrive(QPainter& p) {
    DarkRedGround(p);
    const QRectF orbit(6, 36, 88, 28);
    // Rotating about the centre tilts the whole picture 18 degrees anticlockwise; the painter is
    // not restored afterwards, which matters only to anything drawn later on the same painter.
    p.translate(50, 50);
    p.rotate(-18);
    p.translate(-50, -50);
    // Each half of the ring is drawn twice, a wide dark pen and then a narrower yellow one, so the
    // yellow band keeps a dark edge.
    const QPen ringDark(QColor(70, 10, 0), 8, Qt::SolidLine, Qt::FlatCap);
    const QPen ring(Yellow, 4.5, Qt::SolidLine, Qt::FlatCap);
    // the ring's far half, behind the capsule
    p.setBrush(Qt::NoBrush);
    p.setPen(ringDark);
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock, so 0
    // to 180*16 is the upper half; drawing it before the capsule puts it behind.
    p.drawArc(orbit, 0, 180 * 16);
    p.setPen(ring);
    p.drawArc(orbit, 0, 180 * 16);
    // the capsule, standing across the ring
    p.save();
    p.translate(50, 50);
    // The capsule is built around the origin and turned 30 degrees, so it stands across the tilted
    // ring.
    p.rotate(30);
    QPainterPath caps;
    caps.addRoundedRect(QRectF(-14, -38, 28, 76), 14, 14);
    QLinearGradient g(-14, 0, 14, 0);
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(1, QColor(220, 160, 10));
    p.setPen(QPen(QColor(70, 10, 0), 2.5));
    p.setBrush(g);
    p.drawPath(caps);
    p.setPen(QPen(QColor(120, 50, 0), 2));
    p.drawLine(QPointF(-13, 12), QPointF(13, 12));
    p.setBrush(QColor(90, 20, 10));
    p.drawEllipse(QPointF(0, -16), 6, 6);
    // Restoring returns to the tilted frame (still centred on 50, 50), so the near half of the
    // ring matches the far half.
    p.restore();
    // the ring's near half, in front
    p.setBrush(Qt::NoBrush);
    p.setPen(ringDark);
    // The lower half (180 to 360 degrees) is drawn after the capsule, so it crosses in front of
    // it.
    p.drawArc(orbit, 180 * 16, 180 * 16);
    p.setPen(ring);
    p.drawArc(orbit, 180 * 16, 180 * 16);
}

void Navigation(QPainter& p) {
    DarkRedGround(p);
    // The spiral's centre at (44, 56) is off the icon's centre, leaving the upper right corner
    // free for the sun.
    QPainterPath spiral = SpiralArm({44, 56}, 2, 38, 0, 760, 3, 7);
    FillRimmed(p, spiral, Yellow, 1.8);
    // the small sun
    p.setPen(QPen(QColor(255, 235, 120), 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF s(82, 17);
    // Eight rays, one every 45 degrees, each running from radius 10.5 to 15.5, just outside the
    // sun's disc of radius 8.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(s + QPointF(std::cos(a), std::sin(a)) * 10.5, s + QPointF(std::cos(a), std::sin(a)) * 15.5);
    }
    QRadialGradient g(s, 8);
    g.setColorAt(0, QColor(255, 255, 220));
    g.setColorAt(1, QColor(255, 190, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(s, 8, 8);
}

// ---- Form1.PCShip: ship equipment --------------------------------------------------------

// A small fighter seen from above, nose up, centred on (cx, cy), `s` its height.
QPainterPath Fighter(double cx, double cy, double s) {
    // The outline spans y 12 to 86, a height of 74, and is symmetric about x 50.
    QPainterPath f = Polygon({{50, 12}, {58, 42}, {86, 70}, {86, 80}, {58, 72}, {56, 86}, {44, 86}, {42, 72}, {14, 80},
                              {14, 70}, {42, 42}});
    QTransform t;
    t.translate(cx, cy);
    // Scaling by s/74 makes the height exactly s; for s = 44 the factor is about 0.595. The inner
    // translate moves the outline's middle, (50, 49), to the origin, so (cx, cy) becomes the
    // fighter's centre.
    t.scale(s / 74.0, s / 74.0);
    t.translate(-50, -49);
    return t.map(f);
}

void Laser(QPainter& p) {
    DarkRedGround(p);
    // Two beams at x 36 and 64, one on each side of the fighter's centre, run from y 58 up to the
    // top.
    for (double x : {36.0, 64.0}) {
        // A wide translucent stroke gives the glow; the thin pale stroke drawn over it gives the
        // bright core.
        p.setPen(QPen(QColor(255, 120, 40, 120), 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 58), QPointF(x, 6));
        p.setPen(QPen(QColor(255, 250, 200), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 58), QPointF(x, 6));
    }
    // The fighter, centred at (50, 72) with height 44, reaches from y 50 to 94, so the beams'
    // bases at y 58 start behind it.
    FillRimmed(p, Fighter(50, 72, 44), Yellow, 2.5);
}

}  // namespace

// The rocket is built around the origin, with the nose at y -50, the body's base at y 34 and the
// flame reaching y 66. The caller positions it with translate, rotate and scale. It changes the
// painter's pen and brush without restoring them.
void PaintRocket(QPainter& p, QColor body, QColor rim, bool flame) {
    // The flame is drawn first and starts at y 32, inside the body, so the body covers its top.
    if (flame) {
        QPainterPath fl;
        fl.moveTo(-9, 32);
        fl.cubicTo(-9, 46, -3, 56, 0, 66);
        fl.cubicTo(3, 56, 9, 46, 9, 32);
        fl.closeSubpath();
        QLinearGradient g(0, 32, 0, 66);
        g.setColorAt(0, QColor(255, 255, 210));
        g.setColorAt(0.35, QColor(255, 180, 30));
        // The flame's colour fades to alpha 40 at its tip.
        g.setColorAt(1, QColor(255, 60, 0, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(fl);
    }
    // The fins are filled before the body, whose sides at x ±10 then cover the fins' inner edges.
    QPainterPath fins = Polygon({{-10, 8}, {-24, 30}, {-24, 38}, {-10, 30}}) + Polygon({{10, 8}, {24, 30}, {24, 38}, {10, 30}});
    FillRimmed(p, fins, body.darker(125), 2.2);
    QPainterPath r;
    r.moveTo(-10, 34);
    r.lineTo(-10, -20);
    r.cubicTo(-10, -34, -3, -44, 0, -50);
    r.cubicTo(3, -44, 10, -34, 10, -20);
    r.lineTo(10, 34);
    r.closeSubpath();
    // A horizontal gradient, lighter on the left and darker on the right, shades the round body.
    QLinearGradient shade(-10, 0, 10, 0);
    shade.setColorAt(0, body.lighter(125));
    shade.setColorAt(1, body.darker(135));
    p.setPen(QPen(rim, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(r);
    p.setPen(QPen(rim, 1.8));
    p.drawLine(QPointF(-10, -20), QPointF(10, -20));
    // The brush is set to the rim colour before the window, so the window is a solid dark dot; the
    // line below it is the seam down the lower body.
    p.setBrush(rim);
    p.drawEllipse(QPointF(0, -6), 4.5, 4.5);  // the window
    p.drawLine(QPointF(0, 14), QPointF(0, 34));
}

namespace {

void Rockets(QPainter& p) {
    DarkRedGround(p);
    p.save();
    p.translate(50, 50);
    // A 45 degree turn sends the rocket's nose, at (0, -50) in its own frame, to about (35, -35),
    // toward the upper right; scaling by 0.92 keeps the nose and flame inside the cell.
    p.rotate(45);
    p.scale(0.92, 0.92);
    PaintRocket(p, Yellow, QColor(70, 10, 0), true);
    p.restore();
}

void Shields(QPainter& p) {
    DarkRedGround(p);
    QRadialGradient g(QPointF(50, 50), 46);
    // The glow is transparent at 0.70 and 1.0 of radius 46 and peaks at 0.86, about radius 39.6,
    // right over the solid ring of radius 39.
    g.setColorAt(0.70, QColor(255, 212, 40, 0));
    g.setColorAt(0.86, QColor(255, 232, 120, 200));
    g.setColorAt(1.0, QColor(255, 212, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Yellow, 5));
    p.drawEllipse(QPointF(50, 50), 39, 39);
    FillRimmed(p, Fighter(50, 51, 44), Yellow, 2.5);
}

void Ecm(QPainter& p, QColor colour) {
    DarkRedGround(p);
    // Twelve ticks, one every 30 degrees, from radius 33 to 45; each is drawn first with a 7-wide
    // dark pen and then with a 4-wide pen in the given colour, so every tick gets a dark edge.
    p.setPen(QPen(colour.darker(250), 7, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(QPointF(50, 50) + d * 33, QPointF(50, 50) + d * 45);
    }
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(QPointF(50, 50) + d * 33, QPointF(50, 50) + d * 45);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2.5));
    p.drawEllipse(QPointF(50, 50), 27, 27);
    // The fighter is a little smaller here (height 36) so that it fits inside the ring of radius
    // 27.
    FillRimmed(p, Fighter(50, 51, 36), colour, 2.5);
}

// ---- PCPlanet: law levels and the gate ----------------------------------------------------

void Black(QPainter& p) { p.fillRect(QRectF(0, 0, 100, 100), Qt::black); }

void EmptySlot(QPainter& p) {
    Black(p);
    // one pixel inside the edge, whatever the size
    const double px = 100.0 / 40.0;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(FrameOrange, px));
    p.drawRect(QRectF(px * 1.5, px * 1.5, 100 - px * 3, 100 - px * 3));
}

void Helmet(QPainter& p) {
    Black(p);
    const QColor rim(90, 50, 0);
    // the crest, a plume arching from brow to nape
    QPainterPath crest;
    // The crest is a band: the outer curve runs from (22, 40) over to (88, 44), and the inner
    // curve comes back from (76, 46) to (34, 42).
    crest.moveTo(22, 40);
    crest.cubicTo(24, 6, 76, 2, 88, 44);
    crest.lineTo(76, 46);
    crest.cubicTo(70, 20, 36, 20, 34, 42);
    crest.closeSubpath();
    QLinearGradient cg(20, 0, 90, 0);
    cg.setColorAt(0, QColor(255, 180, 30));
    cg.setColorAt(1, QColor(255, 230, 90));
    p.setPen(QPen(rim, 2));
    p.setBrush(cg);
    p.drawPath(crest);
    p.setPen(QPen(rim, 1.4));
    // Seven strokes across the plume, for t = 1/8 through 7/8, so the angle runs from 7π/8 to π/8.
    // Each stroke goes from radius 22 about (55, 40) to radius 31 about (55, 38), so it crosses
    // the plume's band.
    for (int i = 1; i < 8; ++i) {
        const double t = i / 8.0;
        const double a = M_PI * (1 - t);
        p.drawLine(QPointF(55 + 22 * std::cos(a), 40 - 22 * std::sin(a)),
                   QPointF(55 + 31 * std::cos(a), 38 - 31 * std::sin(a)));
    }
    // the shell, facing left, with cheek guard and neck guard
    QPainterPath shell;
    // The shell is drawn after the crest, so it covers the crest's lower ends; the notch between
    // (62, 66) and (50, 64) separates the neck guard on the right from the cheek guard on the
    // left.
    shell.moveTo(20, 62);
    shell.cubicTo(18, 38, 34, 30, 54, 30);
    shell.cubicTo(76, 30, 84, 48, 82, 66);
    shell.lineTo(90, 82);
    shell.lineTo(66, 82);
    shell.lineTo(62, 66);
    shell.lineTo(50, 64);
    shell.lineTo(48, 92);
    shell.lineTo(30, 92);
    shell.lineTo(26, 72);
    shell.closeSubpath();
    QLinearGradient sg(0, 30, 0, 92);
    sg.setColorAt(0, QColor(255, 238, 120));
    sg.setColorAt(1, QColor(220, 160, 10));
    p.setPen(QPen(rim, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(sg);
    p.drawPath(shell);
    // eye slit and the brow band
    p.setPen(QPen(QColor(40, 20, 0), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 56), QPointF(46, 56));
    p.setPen(QPen(rim, 2));
    p.drawLine(QPointF(21, 48), QPointF(80, 48));
}

void ShieldStar(QPainter& p) {
    Black(p);
    QPainterPath shield;
    shield.moveTo(18, 14);
    shield.lineTo(82, 14);
    shield.lineTo(82, 46);
    shield.cubicTo(82, 70, 62, 84, 50, 94);
    shield.cubicTo(38, 84, 18, 70, 18, 46);
    shield.closeSubpath();
    QLinearGradient g(18, 0, 82, 0);
    g.setColorAt(0, QColor(255, 236, 110));
    g.setColorAt(1, QColor(226, 160, 10));
    p.setPen(QPen(QColor(90, 50, 0), 2.5));
    p.setBrush(g);
    p.drawPath(shield);
    p.setPen(QPen(QColor(130, 80, 0), 2));
    p.setBrush(Qt::NoBrush);
    // The same outline, scaled to 0.8 about the centre (50, 50), is drawn without fill as an inner
    // border.
    QTransform t;
    t.translate(50, 50);
    t.scale(0.8, 0.8);
    t.translate(-50, -50);
    p.drawPath(t.map(shield));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 30, 0));
    p.drawPath(StarPath({50, 47}, 22, 9, 5));
}

void StarBadge(QPainter& p) {
    Black(p);
    // Six balls are placed 60 degrees apart, starting straight up (-90 degrees), at radius 42 from
    // (50, 52), the same radius passed to StarPath.
    QPainterPath star = StarPath({50, 52}, 42, 23, 6);
    for (int i = 0; i < 6; ++i) {
        const double a = (-90 + 60 * i) * M_PI / 180;
        star.addEllipse(QPointF(50 + 42 * std::cos(a), 52 + 42 * std::sin(a)), 6, 6);
    }
    // simplified merges the overlapping star and balls into one outline, so the rim stroke goes
    // only round the outside and not across the overlaps.
    star = star.simplified();
    QRadialGradient g(QPointF(44, 42), 50);
    g.setColorAt(0, QColor(255, 246, 170));
    g.setColorAt(1, QColor(224, 150, 0));
    p.setPen(QPen(QColor(90, 50, 0), 2));
    p.setBrush(g);
    p.drawPath(star);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 70, 0), 2.5));
    p.drawEllipse(QPointF(50, 52), 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 90, 0));
    p.drawPath(StarPath({50, 52}, 10, 4.5, 5));
}

// Vortex draws no ground of its own; the caller lays it first, as Gate does with Black.
void Vortex(QPainter& p, int arms, QColor bright, QColor deep) {
    QRadialGradient g(QPointF(50, 50), 48);
    g.setColorAt(0, QColor(255, 230, 255));
    g.setColorAt(0.3, bright);
    g.setColorAt(1, deep);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The arms are spaced 360/arms degrees apart; Gate's four arms are 90 degrees apart.
    for (int k = 0; k < arms; ++k) p.drawPath(SpiralArm({50, 50}, 4, 46, k * 360.0 / arms, 230, 13, 1.5));
    QRadialGradient halo(QPointF(50, 50), 46);
    // The halo reuses the bright colour, fading from alpha 90 at the centre to 0 at radius 46.
    halo.setColorAt(0, QColor(bright.red(), bright.green(), bright.blue(), 90));
    halo.setColorAt(1, QColor(bright.red(), bright.green(), bright.blue(), 0));
    p.setBrush(halo);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    p.setBrush(QColor(30, 0, 40));
    p.drawEllipse(QPointF(50, 50), 5, 5);
}

void Gate(QPainter& p) {
    Black(p);
    Vortex(p, 4, QColor(255, 60, 230), QColor(140, 0, 150));
}

// ---- PCTrade: the ten goods ------------------------------------------------------------

void RobotArm(QPainter& p) {
    Black(p);
    const QColor dark(30, 50, 90);
    // Each segment is a dark stroke 4 units wider than the pale stroke drawn over it, which leaves
    // a 2-unit dark edge on each side.
    auto segment = [&](QPointF a, QPointF b, double w) {
        p.setPen(QPen(dark, w + 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(PaleBlue, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    // base
    FillRimmed(p, Polygon({{14, 94}, {58, 94}, {52, 80}, {20, 80}}), PaleBlue.darker(115), 2);
    // The joints are shared by the segments; drawing them last puts the round caps over the
    // segment ends.
    const QPointF shoulder(36, 76), elbow(30, 36), wrist(70, 24);
    segment(shoulder, elbow, 12);
    segment(elbow, wrist, 10);
    // gripper
    p.save();
    // The gripper is built in a frame centred on the wrist and turned 20 degrees, with its jaws
    // opening along +x.
    p.translate(wrist);
    p.rotate(20);
    FillRimmed(p, Polygon({{0, -8}, {12, -10}, {24, -18}, {28, -14}, {16, -4}, {16, 4}, {28, 14}, {24, 18}, {12, 10}, {0, 8}}),
               PaleBlue, 2);
    p.restore();
    for (QPointF j : {shoulder, elbow, wrist}) {
        p.setPen(QPen(dark, 2));
        p.setBrush(QColor(214, 234, 255));
        p.drawEllipse(j, 7, 7);
        p.setBrush(dark);
        p.drawEllipse(j, 2.2, 2.2);
    }
}

void Helix(QPainter& p) {
    Black(p);
    p.translate(50, 50);
    p.rotate(28);
    p.translate(-50, -50);
    // The strands are sine waves about x 50 with amplitude 18 and a period of 52 units of y; a
    // phase of π gives the opposite strand.
    auto strandX = [](double y, double phase) { return 50 + 18 * std::sin((y - 8) * 2 * M_PI / 52 + phase); };
    // rungs between the strands
    for (double y = 11; y < 92; y += 6.5) {
        const double a = strandX(y, 0), b = strandX(y, M_PI);
        // Where the two strands cross, their x positions meet, and a rung shorter than 4 units
        // would be a blob, so it is skipped.
        if (std::abs(a - b) < 4) continue;
        p.setPen(QPen(PaleBlue.darker(140), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(a, y), QPointF(b, y));
    }
    // each strand, the far half dimmer than the near half
    for (double phase : {M_PI, 0.0}) {
        for (double y = 6; y < 94; y += 1.0) {
            const double x0 = strandX(y, phase), x1 = strandX(y + 1, phase);
            // The cosine is the slope of the sine, so each strand counts as near on its rising
            // stretches. Near stretches are drawn full bright and 7 wide; far ones darker and 5
            // wide.
            const bool near = std::cos((y - 8) * 2 * M_PI / 52 + phase) > 0;
            p.setPen(QPen(near ? PaleBlue : PaleBlue.darker(170), near ? 7 : 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x0, y), QPointF(x1, y + 1));
        }
    }
}

void Crystals(QPainter& p) {
    Black(p);
    // Each crystal is built at its base point and then tilted. The tip sits h = base - top above
    // the base, and the shoulders sit 1.3 w below the tip. For crystal(50, 88, 6, 13, 0), h is 82
    // and the shoulders are at y -65.1.
    auto crystal = [&](double x, double base, double top, double w, double tilt) {
        p.save();
        p.translate(x, base);
        p.rotate(tilt);
        const double h = base - top;
        QPainterPath left = Polygon({{-w, 0}, {-w, -h + w * 1.3}, {0, -h}, {0, 0}});
        QPainterPath right = Polygon({{0, 0}, {0, -h}, {w, -h + w * 1.3}, {w, 0}});
        p.setPen(QPen(QColor(30, 50, 90), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(214, 236, 255));
        p.drawPath(left);
        // The left face is light and the right face darker, giving each crystal a lit side and a
        // shaded side.
        p.setBrush(PaleBlue.darker(125));
        p.drawPath(right);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        p.drawLine(QPointF(-w * 0.55, -h * 0.2), QPointF(-w * 0.55, -h + w * 1.6));
        p.restore();
    };
    crystal(28, 86, 40, 10, -28);
    crystal(74, 86, 36, 10, 26);
    crystal(50, 88, 6, 13, 0);
    // The rock is drawn last, so it covers the crystals' bases.
    FillRimmed(p, Polygon({{10, 94}, {22, 80}, {40, 84}, {60, 82}, {80, 80}, {92, 94}}), PaleBlue.darker(200), 2);
}

void Radiation(QPainter& p) {
    Black(p);
    QPainterPath blades;
    for (double a : {90.0, 210.0, 330.0}) {
        QPainterPath sector;
        sector.moveTo(50, 50);
        // Each sector is a 60 degree wedge of the circle of radius 44, starting at -(a - 30); for
        // a = 90 the sweep runs from -60 to 0 degrees. The three wedges are 120 degrees apart, so
        // gaps of 60 degrees separate them.
        sector.arcTo(QRectF(6, 6, 88, 88), -(a - 30), 60);
        sector.closeSubpath();
        blades += sector;
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 50), 14, 14);
    // Cutting a hole of radius 14 from the wedges and then adding a disc of radius 8 leaves a
    // clear ring between the hub and the blades.
    blades = blades.subtracted(hole);
    blades.addEllipse(QPointF(50, 50), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(PaleBlue);
    p.drawPath(blades);
}

void Bread(QPainter& p) {
    Black(p);
    // Each loaf is built around its own centre c, with width w, height h, a tilt in degrees and a
    // number of scores across the top.
    auto loaf = [&](QPointF c, double w, double h, double tilt, int cuts) {
        p.save();
        p.translate(c);
        p.rotate(tilt);
        QPainterPath l;
        l.moveTo(-w / 2, h * 0.35);
        l.cubicTo(-w / 2 - 4, -h * 0.6, w / 2 + 4, -h * 0.6, w / 2, h * 0.35);
        l.cubicTo(w / 4, h * 0.55, -w / 4, h * 0.55, -w / 2, h * 0.35);
        l.closeSubpath();
        QLinearGradient g(0, -h / 2, 0, h / 2);
        g.setColorAt(0, QColor(220, 238, 255));
        g.setColorAt(1, PaleBlue.darker(130));
        p.setPen(QPen(QColor(30, 50, 90), 2.2));
        p.setBrush(g);
        p.drawPath(l);
        p.setPen(QPen(QColor(40, 70, 120), 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < cuts; ++i) {
            // The scores split the width evenly; for w = 66 and cuts = 3 they fall at x -16.5, 0
            // and 16.5.
            const double x = -w / 2 + w * (i + 1) / (cuts + 1);
            p.drawLine(QPointF(x - 5, h * 0.12), QPointF(x + 5, -h * 0.3));
        }
        p.restore();
    };
    loaf({44, 40}, 66, 34, -14, 3);
    // The second, larger loaf is drawn after the first, so it overlaps the first loaf's lower
    // part.
    loaf({56, 68}, 74, 38, -6, 4);
}

void Goblet(QPainter& p) {
    Black(p);
    const QColor dark(30, 50, 90);
    QPainterPath bowl;
    bowl.moveTo(20, 10);
    bowl.lineTo(80, 10);
    bowl.cubicTo(80, 42, 68, 58, 50, 58);
    bowl.cubicTo(32, 58, 20, 42, 20, 10);
    bowl.closeSubpath();
    QLinearGradient g(20, 0, 80, 0);
    g.setColorAt(0, QColor(225, 240, 255));
    g.setColorAt(1, PaleBlue.darker(135));
    p.setPen(QPen(dark, 2.5));
    p.setBrush(g);
    // The stem, knot and foot are drawn before the bowl, whose bottom at y 58 then covers the top
    // of the stem at y 56.
    p.drawRect(QRectF(45, 56, 10, 26));
    p.drawEllipse(QPointF(50, 68), 8, 5);
    p.drawPath(Polygon({{28, 92}, {72, 92}, {64, 82}, {36, 82}}));
    p.drawPath(bowl);
    p.setPen(QPen(dark, 2));
    p.drawLine(QPointF(24, 22), QPointF(76, 22));
    p.setBrush(QColor(60, 100, 170));
    p.drawEllipse(QPointF(50, 36), 5, 5);
}

void Pill(QPainter& p) {
    Black(p);
    p.translate(50, 50);
    p.rotate(-38);
    QPainterPath whole;
    whole.addRoundedRect(QRectF(-38, -15, 76, 30), 15, 15);
    QPainterPath leftHalf;
    // The half-plane rect, x -40 to 0, splits the capsule at its middle: intersecting it gives the
    // left half and subtracting it gives the right half, each with its own gradient.
    leftHalf.addRect(QRectF(-40, -20, 40, 40));
    QLinearGradient g(0, -15, 0, 15);
    g.setColorAt(0, QColor(255, 120, 110));
    g.setColorAt(0.5, GoodsRed);
    g.setColorAt(1, QColor(140, 10, 10));
    QLinearGradient g2(0, -15, 0, 15);
    g2.setColorAt(0, QColor(255, 70, 60));
    g2.setColorAt(1, QColor(100, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(whole.intersected(leftHalf));
    p.setBrush(g2);
    p.drawPath(whole.subtracted(leftHalf));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 170, 160), 2));
    // The outline and the seam are drawn over both halves after they are filled, so the join
    // between them is hidden.
    p.drawPath(whole);
    p.setPen(QPen(QColor(60, 0, 0), 2.5));
    p.drawLine(QPointF(0, -15), QPointF(0, 15));
    p.setPen(QPen(QColor(255, 220, 220, 200), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-28, -8), QPointF(-8, -8));
}

void RayGun(QPainter& p) {
    Black(p);
    const QColor dark(70, 0, 0);
    // Every part shares the same dark rim; later parts cover earlier ones, so the grip and fin sit
    // behind the body.
    auto part = [&](const QPainterPath& path, QColor c) {
        p.setPen(QPen(dark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c);
        p.drawPath(path);
    };
    part(Polygon({{24, 54}, {42, 54}, {36, 88}, {18, 88}}), GoodsRed.darker(130));  // grip
    part(Polygon({{30, 34}, {24, 20}, {38, 30}}), GoodsRed.darker(120));            // fin
    QPainterPath body;
    body.addEllipse(QRectF(14, 30, 48, 30));
    part(body, GoodsRed);
    part(Polygon({{58, 40}, {80, 42}, {80, 50}, {58, 52}}), GoodsRed);
    // Two light bands, at x 64 and 71, wrap the barrel.
    for (double x : {64.0, 71.0}) part(Polygon({{x, 37}, {x + 4, 37}, {x + 4, 55}, {x, 55}}), QColor(255, 120, 100));
    QPainterPath dish;
    dish.moveTo(80, 46);
    dish.lineTo(90, 32);
    dish.quadTo(84, 46, 90, 60);
    dish.closeSubpath();
    part(dish, QColor(255, 110, 90));
    p.setPen(QPen(QColor(255, 90, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(92, 40), QPointF(98, 36));
    p.drawLine(QPointF(93, 46), QPointF(99, 46));
    p.drawLine(QPointF(92, 52), QPointF(98, 56));
    p.setPen(QPen(QColor(255, 200, 190), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 38), QPointF(40, 35));
}

void Biohazard(QPainter& p) {
    Black(p);
    QPainterPath shape;
    for (double a : {-90.0, 30.0, 150.0}) {
        // Each of the three arms, at -90, 30 and 150 degrees, is a circle of radius 22 centred 17
        // units out, minus a circle of radius 15 centred 24 units out, which leaves a crescent
        // open to the outside.
        const QPointF d(std::cos(a * M_PI / 180), std::sin(a * M_PI / 180));
        QPainterPath outer;
        outer.addEllipse(QPointF(50, 52) + d * 17, 22, 22);
        QPainterPath inner;
        inner.addEllipse(QPointF(50, 52) + d * 24, 15, 15);
        shape += outer.subtracted(inner);
    }
    QPainterPath ring;
    ring.addEllipse(QPointF(50, 52), 24, 24);
    QPainterPath ringHole;
    ringHole.addEllipse(QPointF(50, 52), 18.5, 18.5);
    // The ring is the band between radius 18.5 and 24 about the same centre.
    shape += ring.subtracted(ringHole);
    QPainterPath centre;
    centre.addEllipse(QPointF(50, 52), 6, 6);
    shape = shape.subtracted(centre);
    for (double a : {-90.0, 30.0, 150.0}) {
        QTransform t;
        t.translate(50, 52);
        // QTransform's rotation and the cos/sin directions above both turn clockwise on a y-down
        // screen, so each gap, 3.6 wide and 14 long from the centre, lines up with one arm.
        t.rotate(a);
        QPainterPath gap;
        gap.addRect(QRectF(0, -1.8, 14, 3.6));
        shape = shape.subtracted(t.map(gap));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(GoodsRed);
    p.drawPath(shape);
}

void RedHandcuffs(QPainter& p) {
    Black(p);
    Handcuffs(p, GoodsRed);
}

// ---- PCType: market kinds --------------------------------------------------------------

void GearWrench(QPainter& p) {
    Black(p);
    QPainterPath gear;
    const QPointF c(42, 56);
    // Sixteen spans of π/8 each, alternating radius 36 and 28, make eight teeth. Each span is
    // trimmed by 0.06 radians at both ends, and the lineTo between spans forms the slanted flanks.
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * M_PI / 8, a1 = (i + 1) * M_PI / 8;
        const double r = (i % 2 == 0) ? 36 : 28;
        const QPointF q0 = c + QPointF(std::cos(a0 + 0.06), std::sin(a0 + 0.06)) * r;
        const QPointF q1 = c + QPointF(std::cos(a1 - 0.06), std::sin(a1 - 0.06)) * r;
        if (i == 0)
            gear.moveTo(q0);
        else
            gear.lineTo(q0);
        gear.lineTo(q1);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 11, 11);
    FillRimmed(p, gear.subtracted(hole), PaleBlue.darker(118), 2);
    // the wrench across the gear
    p.save();
    p.translate(50, 50);
    p.rotate(-45);
    QPainterPath wrench;
    wrench.addRoundedRect(QRectF(-6, -20, 12, 62), 6, 6);
    QPainterPath head;
    head.addEllipse(QPointF(0, -30), 15, 15);
    wrench += head;
    QPainterPath jaw;
    jaw.addRect(QRectF(-5.5, -50, 11, 22));
    // The head circle spans y -45 to -15; subtracting the jaw rect, from y -50 to -28, opens its
    // upper part into the wrench's jaw.
    wrench = wrench.subtracted(jaw);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 38), 9, 9);
    wrench += ring;
    QPainterPath ringHole;
    ringHole.addEllipse(QPointF(0, 38), 4, 4);
    wrench = wrench.subtracted(ringHole);
    // The wrench is first stroked 5 wide in black and then filled without a pen; the fill covers
    // the stroke's inner half and leaves a black border that separates it from the gear.
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wrench);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(212, 234, 255));
    p.drawPath(wrench);
    p.restore();
}

void Meteor(QPainter& p) {
    Black(p);
    // streaks trailing up and to the right of the rock
    const QPointF rock(34, 66);
    const double offs[] = {-14, 0, 13};
    for (int i = 0; i < 3; ++i) {
        // n is a unit vector (0.36 + 0.64 = 1); the offsets -14, 0 and 13 spread the three streak
        // starts along it.
        const QPointF n(0.6, 0.8);  // across the trail
        const QPointF a = rock + n * offs[i];
        // The middle streak runs the full (58, -50) and is wider (16 narrowing to 10); the outer
        // two run 0.75 of that length and are narrower (9 to 6).
        const QPointF b = a + QPointF(58, -50) * (i == 1 ? 1.0 : 0.75);
        QLinearGradient g(a, b);
        g.setColorAt(0, PaleBlue);
        // Each streak fades to full transparency at its far end, so it trails away.
        g.setColorAt(1, QColor(168, 208, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(Tapered(a, a + (b - a) / 3, a + (b - a) * 2 / 3, b, i == 1 ? 16 : 9, i == 1 ? 10 : 6, 1));
    }
    QPainterPath stone = Polygon({{16, 62}, {22, 48}, {38, 44}, {50, 52}, {54, 68}, {46, 82}, {30, 86}, {18, 78}});
    QRadialGradient g(QPointF(30, 56), 30);
    g.setColorAt(0, QColor(222, 238, 255));
    g.setColorAt(1, PaleBlue.darker(150));
    p.setPen(QPen(QColor(30, 50, 90), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(stone);
    // Three darker craters are drawn without a pen over the lit stone.
    p.setBrush(PaleBlue.darker(190));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(30, 70), 5, 4);
    p.drawEllipse(QPointF(42, 58), 3.5, 3);
    p.drawEllipse(QPointF(26, 55), 2.5, 2.5);
}

void Wheat(QPainter& p) {
    Black(p);
    const QColor dark(30, 50, 90);
    for (int e = 0; e < 3; ++e) {
        // Three stalks turn about their shared foot (50, 96), at -22, 0 and 22 degrees.
        const double tilt = (e - 1) * 22.0;
        p.save();
        p.translate(50, 96);
        p.rotate(tilt);
        p.setPen(QPen(PaleBlue.darker(120), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(0, -52));
        // grains in pairs up the ear, with awns
        for (int i = 0; i < 5; ++i) {
            // Five pairs of grains climb the ear at y -46 to -80, every 8.5 units; side -1 and 1
            // mirror the offset and the 28 degree tilt.
            const double y = -46 - i * 8.5;
            for (int side = -1; side <= 1; side += 2) {
                p.save();
                p.translate(side * 4.5, y);
                p.rotate(side * 28);
                p.setPen(QPen(dark, 1.5));
                p.setBrush(PaleBlue);
                p.drawEllipse(QPointF(0, 0), 4.2, 7.5);
                p.setPen(QPen(PaleBlue.darker(130), 1.2));
                // The awn runs from the grain's top at -7 out to -17, along the grain's tilted
                // axis.
                p.drawLine(QPointF(0, -7), QPointF(0, -17));
                p.restore();
            }
        }
        p.setPen(QPen(dark, 1.5));
        p.setBrush(PaleBlue);
        // One single grain caps each ear above the top pair.
        p.drawEllipse(QPointF(0, -88), 3.8, 6.5);
        p.restore();
    }
}

// ---- assembling strips -------------------------------------------------------------------

using Painter = std::function<void(QPainter&)>;

// A 1 x `cells` strip of square cells; the cells without a painter stay blank (black).
PictureClip Strip(int cells, int size, const std::map<int, Painter>& painters) {
    // Both the strip and every cell start black, so a cell with no painter stays black; for 17
    // cells of 40 pixels the strip is 680 by 40.
    QImage strip = NewImage(cells * size, size, Qt::black);
    // The map key is the cell's index from the left; cell 9, for example, is placed at x 9 × 40 =
    // 360.
    for (const auto& [n, paintCell] : painters) {
        // Each cell is painted on its own image, so a painter's strokes and transforms cannot
        // reach a neighbouring cell.
        QImage cell = NewImage(size, size, Qt::black);
        QPainter p;
        Begin(p, cell);
        paintCell(p);
        // Painting on the cell is ended before the cell is drawn into the strip.
        p.end();
        QPainter s(&strip);
        s.drawImage(n * size, 0, cell);
    }
    // The one row and cells columns given here match the counts the public accessors pass when
    // they wrap the stored picture.
    return PictureClip(strip, 1, cells);
}


// A picture stored with the game: the build paints it once into the program's resources;
// where those are not linked in (the picture writer itself, the painters' tests) it is
// painted here.
// They are kept as raw premultiplied ARGB pixels after a width and a height, so that the
// picture can read its pixels where the program keeps them, without a copy.
QImage Stored(const char* name, QImage (*paint)()) {
    // The path matches the /stored prefix and the name.argb file names that WriteStoredPictures
    // puts in its qrc.
    const QResource stored(QString(":/stored/%1.argb").arg(name));
    // The raw bytes are only usable uncompressed; a compressed resource's data would be the
    // compressed stream, so it is painted instead.
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression) return paint();
    const uchar* data = stored.data();
    // The header is two qint32 values, width and height, in the byte order WriteStoredPictures
    // wrote them. They are copied out with memcpy so that an unaligned header can still be read.
    qint32 size[2] = {0, 0};
    if (stored.size() < qint64(sizeof size)) return paint();
    std::memcpy(size, data, sizeof size);
    // The length must be exactly 8 header bytes plus 4 bytes per pixel. For 680 by 40 that is 8 +
    // 108800 = 108808. The product is taken in 64 bits, so it cannot overflow.
    if (size[0] <= 0 || size[1] <= 0 || stored.size() != qint64(sizeof size) + qint64(size[0]) * size[1] * 4)
        return paint();
    // The image is built directly on the resource's bytes, with rows of width × 4 bytes and no
    // padding, so it borrows the memory rather than owning it.
    const QImage picture(data + sizeof size, size[0], size[1], size[0] * 4, QImage::Format_ARGB32_Premultiplied);
    // A picture reads 32-bit pixels; should the stored ones not lie on such a boundary, copy them.
    return reinterpret_cast<quintptr>(data + sizeof size) % alignof(quint32) == 0 ? picture : picture.copy();
}

QImage PaintPictureClip1() {
    // Seven painters fill cells 9 to 15; cells 0 to 8 and 16 stay black.
    return Strip(17, 40,
                 {{9, Energy},
                  {10, Fuel},
                  {11, FuelCracking},
                  {12, Scoops},
                  {13, EscapePod},
                  {14, ExplorationDrive},
                  {15, Navigation}})
        .Picture();
}

QImage PaintPCShip() {
    // Cells 2, 3, 6, 7 and 8 are painted; the two ECM cells differ only in colour, and the
    // remaining cells of the 17 stay black.
    return Strip(17, 40,
                 {{2, Laser},
                  {3, Rockets},
                  {6, Shields},
                  {7, [](QPainter& p) { Ecm(p, QColor(255, 64, 52)); }},
                  {8, [](QPainter& p) { Ecm(p, QColor(70, 240, 80)); }}})
        .Picture();
}

QImage PaintPCPlanet() {
    // Only the first five of the eleven cells are painted; cells 5 to 10 stay black.
    return Strip(11, 40, {{0, EmptySlot}, {1, Helmet}, {2, ShieldStar}, {3, StarBadge}, {4, Gate}}).Picture();
}

QImage PaintPCTrade() {
    // All eleven cells are painted; cell 0 reuses the orange empty-slot frame from PCPlanet.
    return Strip(11, 40,
                 {{0, EmptySlot},
                  {1, RobotArm},
                  {2, Helix},
                  {3, Crystals},
                  {4, Radiation},
                  {5, Bread},
                  {6, Goblet},
                  {7, Pill},
                  {8, RayGun},
                  {9, Biohazard},
                  {10, RedHandcuffs}})
        .Picture();
}

QImage PaintPCType() { return Strip(3, 40, {{0, GearWrench}, {1, Meteor}, {2, Wheat}}).Picture(); }

// The hunter's icon is a single 40 by 40 picture; it uses the same Handcuffs drawing as trade cell
// 10, in a different colour.
QImage PaintHunterIcon() {
    QImage i = NewImage(40, 40, Qt::black);
    QPainter p;
    Begin(p, i);
    Handcuffs(p, QColor(255, 112, 190));
    return i;
}

QImage PaintWindowIcon() {
    // The window icon is 128 by 128, larger than the 40-pixel cells, and its background is left to
    // NewImage's default.
    QImage i = NewImage(128, 128);
    QPainter p;
    Begin(p, i);
    PaintGoldenBird(p);
    return i;
}

// Pairs each stored file's name with the function that paints it, for WriteStoredPictures.
struct StoredPicture {
    const char* name;
    QImage (*paint)();
};

// These seven names must match the names the accessors below pass to Stored, or the stored file is
// never found and the picture is painted at run time. MapShip is not listed and is always painted.
const StoredPicture StoredPictures[] = {
    {"PictureClip1", PaintPictureClip1}, {"PCShip", PaintPCShip},         {"PCPlanet", PaintPCPlanet},
    {"PCTrade", PaintPCTrade},           {"PCType", PaintPCType},         {"HunterIcon", PaintHunterIcon},
    {"WindowIcon", PaintWindowIcon},
};

}  // namespace

const PictureClip& PictureClip1() {
    // A function-local static is built once, on the first call; the 1 and 17 must match the cell
    // count PaintPictureClip1 gives Strip.
    static const PictureClip clip(Stored("PictureClip1", PaintPictureClip1), 1, 17);
    return clip;
}

const PictureClip& PCShip() {
    static const PictureClip clip(Stored("PCShip", PaintPCShip), 1, 17);
    return clip;
}

const PictureClip& PCPlanet() {
    // Eleven columns, matching PaintPCPlanet's Strip.
    static const PictureClip clip(Stored("PCPlanet", PaintPCPlanet), 1, 11);
    return clip;
}

const PictureClip& PCTrade() {
    static const PictureClip clip(Stored("PCTrade", PaintPCTrade), 1, 11);
    return clip;
}

const PictureClip& PCType() {
    // Three columns, matching PaintPCType's Strip.
    static const PictureClip clip(Stored("PCType", PaintPCType), 1, 3);
    return clip;
}

const QImage& HunterIcon() {
    // Held as a plain picture rather than a clip, since it has a single cell.
    static const QImage img = Stored("HunterIcon", PaintHunterIcon);
    return img;
}

const QImage& WindowIcon() {
    static const QImage img = Stored("WindowIcon", PaintWindowIcon);
    return img;
}

bool WriteStoredPictures(const QString& dir, QString* error) {
    // mkpath's result is not checked; if the folder cannot be made, the first file fails to open
    // and the error is reported there.
    QDir().mkpath(dir);
    QString qrc = "<RCC>\n  <qresource prefix=\"/stored\">\n";
    for (const StoredPicture& s : StoredPictures) {
        const QString file = QString("%1.argb").arg(s.name);
        // Converting to ARGB32 premultiplied gives the format Stored reads back. Its 32-bit rows
        // carry no padding, so sizeInBytes is exactly width × height × 4, the length Stored
        // checks.
        const QImage img = s.paint().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const qint32 size[2] = {img.width(), img.height()};
        QFile out(QDir(dir).filePath(file));
        // A failure to open, write the header or write the pixels stops at that file. Files
        // written before it stay on disk, and the qrc is not written.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(reinterpret_cast<const char*>(size), sizeof size) != qint64(sizeof size) ||
            out.write(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()) != img.sizeInBytes()) {
            if (error) *error = "cannot write " + out.fileName();
            return false;
        }
        // Each file that is written is listed in the qrc, so the resource list matches the files
        // in the folder.
        qrc += "    <file>" + file + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    QFile f(QDir(dir).filePath("stored.qrc"));
    // A negative result from write means the write failed; the error names the file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(qrc.toUtf8()) < 0) {
        if (error) *error = "cannot write " + f.fileName();
        return false;
    }
    return true;
}

void PaintGoldenBird(QPainter& p) {
    // The caller's painter state is saved here and restored at the end. The bird is drawn in a
    // 100-unit square, with the medallion of radius 48.5 nearly filling it.
    p.save();
    // the black medallion
    QRadialGradient ground(QPointF(50, 46), 52);
    ground.setColorAt(0, QColor(30, 22, 10));
    ground.setColorAt(1, QColor(0, 0, 0));
    p.setPen(QPen(QColor(150, 104, 20), 2));
    p.setBrush(ground);
    p.drawEllipse(QPointF(50, 50), 48.5, 48.5);

    QLinearGradient gold(0, 8, 0, 92);
    gold.setColorAt(0, QColor(255, 238, 150));
    gold.setColorAt(0.45, QColor(244, 190, 46));
    gold.setColorAt(1, QColor(176, 112, 10));
    const QColor line(96, 56, 0);
    const QPen rim(line, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // the two wings raised and spread: long feathers fanned from the shoulder, one silhouette
    QPainterPath wings;
    std::vector<QLineF> quills;
    for (int side = -1; side <= 1; side += 2) {
        // Each side's wing fans out from a shoulder 7 units off the centre line; side -1 mirrors
        // the x direction.
        const QPointF root(50 + side * 7, 50);
        for (int f = 0; f < 6; ++f) {
            // Six feathers at -72, -55, -38, -21, -4 and 13 degrees. On a y-down screen a negative
            // angle points up, so the fan goes from steeply up to slightly below level.
            const double deg = -72 + f * 17.0;  // from steeply up to slightly down
            const double a = deg * M_PI / 180;
            // The lengths shrink from 42 to 29 in steps of 2.6, so the upper feathers are the
            // longest.
            const double len = 42 - f * 2.6;
            const QPointF d(side * std::cos(a), std::sin(a));
            const QPointF n(-d.y(), d.x());
            const QPointF from = root + d * 6, tip = root + d * len;
            // n is d turned a quarter turn; moving both middle control points 3 units along it,
            // mirrored by side, bends each feather the same way on both wings.
            const QPointF bend = n * (side * -3.0);
            // Uniting every feather into one path means a single rim goes round the whole wing,
            // with no lines where feathers overlap.
            wings = wings.united(Tapered(from, from + (tip - from) / 3 + bend, from + (tip - from) * 2 / 3 + bend, tip,
                                         7, 8.5, 1.2));
            // The quills are collected while the feathers are built and drawn only after the wings
            // are filled, so they lie on top.
            quills.emplace_back(root + d * 12, root + d * (len - 6));
        }
        // the covert feathers over the wing's arm
        wings = wings.united(Tapered({50.0 + side * 2, 50}, {50.0 + side * 12, 34}, {50.0 + side * 24, 34},
                                     {50.0 + side * 36, 42}, 12, 14, 3));
    }
    p.setPen(rim);
    p.setBrush(gold);
    p.drawPath(wings);
    p.setPen(QPen(line, 1.1, Qt::SolidLine, Qt::RoundCap));
    // Each quill runs from 12 units out to 6 short of its feather's tip.
    for (const QLineF& q : quills) p.drawLine(q);

    // the tail fan
    QPainterPath tail;
    for (int t = -2; t <= 2; ++t) {
        // Five tail feathers fan from (50, 64), with tips at x 35 to 65 every 7.5; the outer tips
        // sit higher (y 86 and 88) than the middle one (y 90).
        const QPointF root(50, 64), tip(50 + t * 7.5, 90 - std::abs(t) * 2);
        tail = tail.united(Tapered(root, root + (tip - root) / 3, root + (tip - root) * 2 / 3, tip, 4, 7, 5));
    }
    p.setPen(rim);
    p.setBrush(gold);
    // The tail is drawn after the wings and before the body, so the body covers the feathers'
    // roots.
    p.drawPath(tail);
    // body, head turned to the right, beak and eye
    QPainterPath body;
    body.addEllipse(QPointF(50, 52), 8.5, 16);
    QPainterPath head;
    head.addEllipse(QPointF(51, 31), 7.5, 7);
    // The brush is still the gold one set for the tail; uniting body and head gives one rim
    // without a line across the neck.
    p.drawPath(body.united(head));
    p.setBrush(QColor(255, 150, 20));
    p.drawPath(Polygon({{56, 28}, {66, 32}, {56, 35}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 0));
    p.drawEllipse(QPointF(53.5, 29.5), 1.6, 1.6);
    p.setPen(QPen(line, 1.1));
    p.setBrush(Qt::NoBrush);
    // Arcs from 200 to 340 degrees are the lower curve of each ellipse; the two stacked arcs
    // suggest feathers on the breast.
    p.drawArc(QRectF(44, 44, 12, 10), 200 * 16, 140 * 16);
    p.drawArc(QRectF(44, 50, 12, 10), 200 * 16, 140 * 16);
    p.restore();
}

const QImage& MapShip() {
    static const QImage img = [] {
        // The marker is drawn in pixels directly, on a 53 by 30 picture. The lambda runs once,
        // when the static is first initialised.
        QImage i = NewImage(53, 30);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing, true);
        // a wedge pointing right: the upper half lit, the lower half in shade
        const QPointF nose(51, 15), topTip(2, 2), notch(13, 15), bottomTip(2, 28);
        QPainterPath upper = Polygon({nose, topTip, notch});
        QPainterPath lower = Polygon({nose, notch, bottomTip});
        QLinearGradient lit(0, 2, 0, 15);
        lit.setColorAt(0, QColor(236, 236, 240));
        lit.setColorAt(1, QColor(170, 172, 180));
        QLinearGradient shade(0, 15, 0, 28);
        shade.setColorAt(0, QColor(120, 122, 130));
        shade.setColorAt(1, QColor(70, 72, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(lit);
        p.drawPath(upper);
        p.setBrush(shade);
        p.drawPath(lower);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 40, 46), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Stroking the union outlines only the wedge's outside, with no dark line along the shared
        // middle edge.
        p.drawPath(upper.united(lower));
        p.setPen(QPen(QColor(255, 255, 255, 160), 1));
        // A faint light line just above the middle edge, at y 14.5, marks the ridge between the
        // lit and shaded halves.
        p.drawLine(QPointF(14, 14.5), QPointF(49, 14.5));
        return i;
    }();
    return img;
}

}  // namespace zv::pictures
