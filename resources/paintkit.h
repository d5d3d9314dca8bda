// The painter's tool box shared by every picture of the game: seeded dice for stars and
// nebulae, fractal noise, starfields, nebula clouds and a few shapes that many icons use.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <vector>

namespace zv::paint {

// A small deterministic dice (splitmix64): the same seed paints the same sky.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    double Real();                        // 0 <= x < 1
    double Range(double lo, double hi);   // lo <= x < hi
    int Int(int n);                       // 0 .. n - 1

private:
    uint64_t state_;
};

// A blank picture of the given size: ARGB, filled with `fill` (transparent by default).
QImage NewImage(int w, int h, QColor fill = Qt::transparent);

// A painter on `img` with antialiasing on, its coordinates scaled so that the picture
// measures `units` x `units` (icons are drawn on a 100-unit square whatever their size).
void Begin(QPainter& p, QImage& img, double units = 100.0);

// Fractal value noise, w x h values in 0..1, `octaves` layers starting at cells of `cell`
// samples; seeded, so the same arguments give the same field.
std::vector<float> Noise(int w, int h, uint64_t seed, int octaves, double cell);

// A cloud of colour painted with the Screen mode onto `img`: noise thresholded and shaped by
// `mask` (x, y in 0..1 of the picture, result 0..1), tinted from `inner` (dense parts) to
// `outer` (thin parts). The noise is worked out at 1/8 of the size and smoothed up.
void Nebula(QImage& img, uint64_t seed, QColor inner, QColor outer, double strength,
            const std::function<double(double, double)>& mask);

// Stars: `count` points of varied brightness and tint; a few larger ones with a soft glow
// and, with `spikes`, a thin cross.
void Starfield(QImage& img, uint64_t seed, int count, double brightness = 1.0, bool spikes = true);

// A star polygon with `points` tips around (cx, cy).
QPainterPath StarPath(QPointF c, double outer, double inner, int points, double turnDeg = -90);

// A stroke that swells and thins along a cubic curve: widths at its start, middle and end.
QPainterPath Tapered(QPointF p0, QPointF c1, QPointF c2, QPointF p1, double w0, double wMid, double w1);

// One arm of a spiral around `c`: radius r0 -> r1 while turning from a0 by `turn` degrees,
// width w0 -> w1.
QPainterPath SpiralArm(QPointF c, double r0, double r1, double a0, double turn, double w0, double w1);

// A closed path through the points.
QPainterPath Polygon(std::initializer_list<QPointF> pts);

// The wedge-shaped ship seen from above, nose at the top, inside the box (cx +- w/2, cy +- h/2).
QPainterPath WedgeShip(QPointF c, double w, double h);

// A pair of handcuffs in `colour` on a 100-unit square (goods 10 and the bounty hunter).
void Handcuffs(QPainter& p, QColor colour);

// Ground of an icon cell: a flat colour with a soft lighter middle.
void IconGround(QPainter& p, QColor middle, QColor edge);

// Strokes and fills `path` in `colour` with a thin darker rim so it stands off the ground.
void FillRimmed(QPainter& p, const QPainterPath& path, QColor colour, double rim = 2.5);

// Fonts of the pictures' texts.
QFont MonoFont(double pixelSize, bool bold = true);
QFont SansFont(double pixelSize, bool bold = true);

}  // namespace zv::paint
