/*
 * Procedural painting helpers: seeded random numbers and value noise drive the starfields and
 * nebula clouds, which paint straight onto a QImage in pixels, while the path builders (stars,
 * tapered strokes, spiral arms, polygons, the wedge ship) return shapes for a caller's painter.
 * Begin sets up a painter whose coordinates span a units-by-units square, and Handcuffs and
 * IconGround draw at fixed spots on that 100-unit square, so they expect such a painter. Tapered
 * and SpiralArm both sample a centre line with widths and hand it to Ribbon, which turns it into a
 * filled outline.
 */
#include "resources/paintkit.h"

#include <QFont>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace zv::paint {

// Each call advances the state by a fixed odd step and then mixes it with shifts and multiplies,
// so one seed always yields the same sequence.
uint64_t Rng::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits and divides by 2^53, giving an evenly spaced double in [0, 1) that never
// reaches 1.
double Rng::Real() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Real(); }

// A zero or negative count gives 0 without drawing from the sequence.
int Rng::Int(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

QImage NewImage(int w, int h, QColor fill) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The scale maps a units-by-units square onto the whole image: a 256-pixel image with units 100
// scales by 2.56, and a non-square image is stretched unevenly.
void Begin(QPainter& p, QImage& img, double units) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(img.width() / units, img.height() / units);
}

namespace {

// Hashes one lattice corner to a value in [0, 1): the coordinates pass through uint32 so negative
// ones still hash, and the top 24 bits of the mixed hash are divided by 2^24.
float Lattice(int x, int y, uint64_t seed) {
    uint64_t h = seed ^ (static_cast<uint64_t>(static_cast<uint32_t>(x)) * 0x9E3779B97F4A7C15ull) ^
                 (static_cast<uint64_t>(static_cast<uint32_t>(y)) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<float>(h >> 40) / static_cast<float>(1 << 24);
}

// Smoothstep: 0 at 0, 1 at 1 and flat at both ends, so cell borders show no creases.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

// Each octave samples bilinearly smoothed lattice values on a grid whose cell halves each time
// (never below one sample) while its weight halves; dividing by the summed weights keeps results
// in 0..1. With 3 octaves the weights are 1, 0.5 and 0.25, total 1.75.
std::vector<float> Noise(int w, int h, uint64_t seed, int octaves, double cell) {
    std::vector<float> out(static_cast<size_t>(w) * h, 0.0f);
    double amp = 1.0, total = 0.0;
    for (int o = 0; o < octaves; ++o) {
        const double c = std::max(1.0, cell / std::pow(2.0, o));
        // A distinct seed per octave keeps the layers from being copies of one another.
        const uint64_t s = seed * 31 + static_cast<uint64_t>(o) * 0x632BE59BD9B4E019ull;
        for (int y = 0; y < h; ++y) {
            const double fy = y / c;
            const int y0 = static_cast<int>(std::floor(fy));
            const float ty = Smooth(static_cast<float>(fy - y0));
            for (int x = 0; x < w; ++x) {
                const double fx = x / c;
                const int x0 = static_cast<int>(std::floor(fx));
                const float tx = Smooth(static_cast<float>(fx - x0));
                const float a = Lattice(x0, y0, s), b = Lattice(x0 + 1, y0, s);
                const float d = Lattice(x0, y0 + 1, s), e = Lattice(x0 + 1, y0 + 1, s);
                // Interpolates along x on the top and bottom edges of the cell, then between those
                // along y.
                const float v = (a + (b - a) * tx) * (1 - ty) + (d + (e - d) * tx) * ty;
                out[static_cast<size_t>(y) * w + x] += static_cast<float>(v * amp);
            }
        }
        total += amp;
        amp *= 0.5;
    }
    for (float& v : out) v = static_cast<float>(v / total);
    return out;
}

void Nebula(QImage& img, uint64_t seed, QColor inner, QColor outer, double strength,
            const std::function<double(double, double)>& mask) {
    // Works at a quarter of the width and height (at least 2 by 2) and scales up afterwards, which
    // saves work and softens the cloud.
    const int sw = std::max(2, img.width() / 4), sh = std::max(2, img.height() / 4);
    const std::vector<float> n = Noise(sw, sh, seed, 6, sw / 3.0);
    // A second, finer field with a different seed modulates the density into dust lanes.
    const std::vector<float> dust = Noise(sw, sh, seed ^ 0xD1B54A32D192ED03ull, 4, sw / 10.0);
    QImage small(sw, sh, QImage::Format_ARGB32);
    for (int y = 0; y < sh; ++y) {
        auto* line = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < sw; ++x) {
            const size_t i = static_cast<size_t>(y) * sw + x;
            // Noise below 0.38 gives no cloud and above 0.80 full density; for example 0.59 maps
            // to 0.5, which the smoothstep keeps at 0.5.
            double v = (n[i] - 0.38) / 0.42;
            v = std::clamp(v, 0.0, 1.0);
            v = v * v * (3 - 2 * v);
            // The mask is sampled at each cell's centre, in 0..1 picture coordinates.
            v *= mask((x + 0.5) / sw, (y + 0.5) / sh);
            v *= 0.65 + 0.7 * dust[i];  // darker lanes of dust
            // Alpha follows strength, while the colour mix uses v times 1.3, so denser parts reach
            // `inner` before they become fully opaque.
            const double d = std::clamp(v * strength, 0.0, 1.0);
            const double k = std::clamp(v * 1.3, 0.0, 1.0);
            const int r = static_cast<int>(outer.red() + (inner.red() - outer.red()) * k);
            const int g = static_cast<int>(outer.green() + (inner.green() - outer.green()) * k);
            const int b = static_cast<int>(outer.blue() + (inner.blue() - outer.blue()) * k);
            line[x] = qRgba(r, g, b, static_cast<int>(d * 255));
        }
    }
    const QImage big = small.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&img);
    // Screen only lightens, so the cloud brightens what lies beneath and never darkens stars
    // already painted.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, big);
}

// Positions are in pixels of img, with no Begin scaling.
void Starfield(QImage& img, uint64_t seed, int count, double brightness, bool spikes) {
    Rng rng(seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    static const QColor tints[] = {QColor(255, 255, 255), QColor(200, 220, 255), QColor(255, 244, 214),
                                   QColor(255, 214, 170), QColor(180, 200, 255)};
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, img.width()), y = rng.Range(0, img.height());
        // The power 3.2 makes most stars dim: a draw of 0.5 gives about 0.11 before `brightness`
        // scales it.
        const double b = std::pow(rng.Real(), 3.2) * brightness;
        QColor c = tints[rng.Int(5)];
        // Every star has alpha of at least 40, reaching 255 once b is about 0.71 or more.
        const int alpha = std::clamp(static_cast<int>(40 + 215 * std::min(1.0, b * 1.4)), 0, 255);
        // Dim stars are plain dots of radius 0.6, or 0.84 when b is 0.2 or more.
        if (b < 0.6) {
            c.setAlpha(alpha);
            p.setBrush(c);
            const double s = b < 0.2 ? 1.0 : 1.4;
            p.drawEllipse(QPointF(x, y), s * 0.6, s * 0.6);
            continue;
        }
        // Bright stars grow with b: at b = 0.9 the core radius is 2.0 and the glow disc 6.4
        // pixels.
        const double r = 1.1 + 3.0 * (b - 0.6);
        QRadialGradient g(QPointF(x, y), r * 3.2);
        QColor core = c, glow = c;
        glow.setAlpha(70);
        g.setColorAt(0.0, QColor(255, 255, 255));
        g.setColorAt(0.22, core);
        g.setColorAt(0.45, glow);
        g.setColorAt(1.0, QColor(c.red(), c.green(), c.blue(), 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r * 3.2, r * 3.2);
        // Spikes need b above 0.9, so with brightness 0.9 or less no star gets them.
        if (spikes && b > 0.9) {
            QColor sc = c;
            sc.setAlpha(150);
            p.setPen(QPen(sc, 0.8));
            const double l = r * 6;
            p.drawLine(QPointF(x - l, y), QPointF(x + l, y));
            p.drawLine(QPointF(x, y - l), QPointF(x, y + l));
            // The pen goes back to none so the following dots and glows are drawn without outline.
            p.setPen(Qt::NoPen);
        }
    }
}

// Vertices alternate between the outer and inner radius, 180/points degrees apart, starting at
// turnDeg; with y pointing down, -90 puts the first tip straight up. Five points give ten vertices
// 36 degrees apart.
QPainterPath StarPath(QPointF c, double outer, double inner, int points, double turnDeg) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double a = (turnDeg + 180.0 * i / points) * M_PI / 180.0;
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    return path;
}

namespace {

// Offsets each centre point by half its width along the normal of the local direction, taken from
// its two neighbours (or one at the ends), then joins the left side forwards and the right side
// backwards. Expects at least one point and one width per point.
QPainterPath Ribbon(const std::vector<QPointF>& centre, const std::vector<double>& width) {
    const size_t n = centre.size();
    std::vector<QPointF> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        const QPointF a = centre[i == 0 ? 0 : i - 1], b = centre[i + 1 < n ? i + 1 : n - 1];
        QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        // Coincident neighbours give no direction, so (1, 0) is used instead.
        d = len > 0 ? d / len : QPointF(1, 0);
        const QPointF normal(-d.y(), d.x());
        left[i] = centre[i] + normal * (width[i] / 2);
        right[i] = centre[i] - normal * (width[i] / 2);
    }
    QPainterPath path(left[0]);
    for (size_t i = 1; i < n; ++i) path.lineTo(left[i]);
    for (size_t i = n; i-- > 0;) path.lineTo(right[i]);
    path.closeSubpath();
    // Winding fill keeps the shape solid where a tight bend makes the outline cross itself.
    path.setFillRule(Qt::WindingFill);
    return path;
}

}  // namespace

// Samples the cubic Bezier at 33 points, gives each a width and outlines them with Ribbon.
QPainterPath Tapered(QPointF p0, QPointF c1, QPointF c2, QPointF p1, double w0, double wMid, double w1) {
    const int steps = 32;
    std::vector<QPointF> pts;
    std::vector<double> widths;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps, u = 1 - t;
        pts.push_back(u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p1);
        // a parabola through the three widths
        const double w = w0 * (2 * t - 1) * (t - 1) + wMid * 4 * t * (1 - t) + w1 * t * (2 * t - 1);
        // The quadratic gives w0 at t = 0, wMid at t = 0.5 and w1 at t = 1, but can dip below zero
        // between them: w0 = wMid = 0 and w1 = 10 give -1.25 at t = 0.25, hence the clamp.
        widths.push_back(std::max(0.0, w));
    }
    return Ribbon(pts, widths);
}

// Radius, angle and width all change linearly over 49 samples; angles are in degrees, and with y
// pointing down a positive turn runs clockwise on screen.
QPainterPath SpiralArm(QPointF c, double r0, double r1, double a0, double turn, double w0, double w1) {
    const int steps = 48;
    std::vector<QPointF> pts;
    std::vector<double> widths;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double r = r0 + (r1 - r0) * t, a = (a0 + turn * t) * M_PI / 180.0;
        pts.emplace_back(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        widths.push_back(w0 + (w1 - w0) * t);
    }
    return Ribbon(pts, widths);
}

QPainterPath Polygon(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& q : pts) {
        if (first)
            path.moveTo(q);
        else
            path.lineTo(q);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The nose at top centre, the two rear corners at the bottom, and a notch on the centre line
// raised 24% of the height from the bottom, which gives the swept-back tail.
QPainterPath WedgeShip(QPointF c, double w, double h) {
    const double x = c.x(), y = c.y();
    return Polygon({{x, y - h / 2}, {x + w / 2, y + h / 2}, {x, y + h / 2 - h * 0.24}, {x - w / 2, y + h / 2}});
}

// Draws at fixed positions on the 100-unit square; save and restore leave the caller's pen and
// brush as they were.
void Handcuffs(QPainter& p, QColor colour) {
    p.save();
    const QColor dark = colour.darker(280);
    // the chain between the two cuffs: two links
    for (double x : {43.0, 57.0}) {
        // Each link is stroked twice, dark at width 8 then coloured at 4.5, leaving a dark edge
        // 1.75 units wide on each side.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(dark, 8));
        p.drawEllipse(QPointF(x, 27), 8, 5);
        p.setPen(QPen(colour, 4.5));
        p.drawEllipse(QPointF(x, 27), 8, 5);
    }
    for (int side = 0; side < 2; ++side) {
        const QPointF c(side == 0 ? 27 : 73, 64);
        // the cuff: a thick ring with the ratchet's line inside
        p.setBrush(Qt::NoBrush);
        // The same two-pass stroke leaves a 2.5-unit dark edge on each side of the coloured ring,
        // and a thin dark line then runs along its middle.
        p.setPen(QPen(dark, 15));
        p.drawEllipse(c, 20, 20);
        p.setPen(QPen(colour, 10));
        p.drawEllipse(c, 20, 20);
        p.setPen(QPen(dark, 1.8));
        p.drawEllipse(c, 20, 20);
        // the lock block where the chain holds the cuff
        const QRectF block(c.x() + (side == 0 ? 2 : -20), 30, 18, 16);
        p.setPen(QPen(dark, 2.2));
        p.setBrush(colour);
        p.drawRoundedRect(block, 3, 3);
        p.setBrush(dark);
        p.setPen(Qt::NoPen);
        p.drawEllipse(block.center(), 2.6, 2.6);
    }
    p.restore();
}

void IconGround(QPainter& p, QColor middle, QColor edge) {
    // The centre sits a little above the middle, and radius 75 nearly matches the distance to the
    // lower corners (about 74.3), so only the corners take the full edge colour.
    QRadialGradient g(QPointF(50, 45), 75);
    g.setColorAt(0, middle);
    g.setColorAt(1, edge);
    p.fillRect(QRectF(0, 0, 100, 100), g);
}

void FillRimmed(QPainter& p, const QPainterPath& path, QColor colour, double rim) {
    // The rim pen is centred on the outline, so half its width lies outside the fill; round joins
    // stop sharp corners from spiking.
    p.setPen(QPen(colour.darker(300), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(path);
}

QFont MonoFont(double pixelSize, bool bold) {
    QFont f("Courier New");
    // The style hint lets Qt fall back to another monospaced face if Courier New is missing.
    f.setStyleHint(QFont::TypeWriter);
    // Pixel size is rounded to the nearest whole pixel and never drops below 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setBold(bold);
    return f;
}

QFont SansFont(double pixelSize, bool bold) {
    QFont f;
    // Families are tried in this order, with the sans-serif hint as the last fallback.
    f.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial"});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setBold(bold);
    return f;
}

}  // namespace zv::paint
