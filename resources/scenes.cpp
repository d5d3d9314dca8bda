// The skies: the main screen's starfields with their nebulae and the hyperspace of a jump.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "resources/paintkit.h"
#include "resources/pictures.h"

namespace zv::pictures {

using namespace zv::paint;

namespace {

// Gaussian falloff: 1 at the centre (cx, cy), exp(-1) ≈ 0.37 one radius out along either axis,
// with x and y in the same units as the centre and radii.
double Blob(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return std::exp(-(dx * dx + dy * dy));
}

// Deep space with a blue cloud and a green one.
QImage Sky(int w, int h, uint64_t seed) {
    QImage img = NewImage(w, h, QColor(1, 2, 8));
    Nebula(img, seed + 1, QColor(110, 170, 255), QColor(10, 30, 120), 0.95, [](double x, double y) {
        // Overlapping blobs can sum past 1, so the sum is capped; at (0.30, 0.35) it is 1 + 0.6 ×
        // 0.063 ≈ 1.04, which becomes 1.
        return std::min(1.0, Blob(x, y, 0.30, 0.35, 0.42, 0.36) + 0.6 * Blob(x, y, 0.62, 0.18, 0.25, 0.16));
    });
    Nebula(img, seed + 2, QColor(120, 255, 170), QColor(0, 80, 50), 0.8, [](double x, double y) {
        return std::min(1.0, Blob(x, y, 0.74, 0.68, 0.34, 0.30) + 0.5 * Blob(x, y, 0.48, 0.86, 0.25, 0.14));
    });
    // The star count grows with area but never drops below 200: 1100 × 700 gives 1100 stars and
    // 2560 × 1600 about 5851.
    const int stars = std::max(200, w * h / 700);
    Starfield(img, seed + 3, stars, 1.0);
    return img;
}

}  // namespace

const QImage& MainBackground() {
    // Built once, at the first call, and kept for the program's life.
    static const QImage img = Sky(2560, 1600, 2200);  // the same sky as img/space.jpg
    return img;
}

// Not cached: each call paints a fresh sky at the size asked.
QImage SpaceBackground(int w, int h) { return Sky(w, h, 2200); }

QImage JumpBackground(int w, int h) {
    QImage img = NewImage(w, h, QColor(2, 3, 14));
    const QPointF c(w / 2.0, h / 2.0);
    const double reach = std::hypot(w / 2.0, h / 2.0);
    Nebula(img, 2301, QColor(90, 110, 255), QColor(30, 10, 90), 0.5,
           [](double x, double y) { return 1.0 - 0.8 * Blob(x, y, 0.5, 0.5, 0.18, 0.18); });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Plus adds colours, so overlapping streaks and the glow brighten rather than cover each
    // other.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // the tunnel's glow
    QRadialGradient glow(c, reach * 0.35);
    glow.setColorAt(0, QColor(240, 245, 255, 255));
    glow.setColorAt(0.08, QColor(190, 205, 255, 190));
    glow.setColorAt(0.2, QColor(120, 150, 255, 100));
    glow.setColorAt(0.5, QColor(70, 70, 200, 35));
    glow.setColorAt(1, QColor(40, 30, 120, 0));
    p.fillRect(img.rect(), glow);
    // stars pulled into streaks running out from the middle
    Rng rng(2302);
    static const QColor tints[] = {QColor(255, 255, 255), QColor(170, 210, 255), QColor(120, 160, 255),
                                   QColor(200, 160, 255), QColor(150, 255, 255)};
    for (int i = 0; i < 1800; ++i) {
        const double a = rng.Range(0, 2 * M_PI);
        // r0 runs from 4% to 94% of reach; the 0.8 power pushes radii outward (0.5 becomes about
        // 0.57).
        const double r0 = reach * (0.04 + 0.9 * std::pow(rng.Real(), 0.8));
        const double len = r0 * rng.Range(0.15, 0.55);
        const QPointF d(std::cos(a), std::sin(a));
        const QPointF from = c + d * r0, to = c + d * (r0 + len);
        QColor tint = tints[rng.Int(5)];
        const int alpha = static_cast<int>(80 + 175 * rng.Real());
        // Transparent at the inner end, so each streak fades in as it runs outward.
        QLinearGradient g(from, to);
        g.setColorAt(0, QColor(tint.red(), tint.green(), tint.blue(), 0));
        g.setColorAt(1, QColor(tint.red(), tint.green(), tint.blue(), alpha));
        // Lines widen with distance, from 0.6 up to about 2.7 pixels.
        p.setPen(QPen(QBrush(g), 0.6 + 2.2 * r0 / reach, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }
    return img;
}

}  // namespace zv::pictures
