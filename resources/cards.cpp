// The sector cards of the map: each card shows its sector with the planets that the world
// table gives it, their names, market kinds, law levels, gates and routes; the black hole,
// the escape sector and the back of a card have faces of their own.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <map>

#include "resources/painters.h"
#include "resources/paintkit.h"
#include "resources/pictures.h"
#include "state/numbers.h"

namespace zv::pictures {

using namespace zv::paint;

namespace {

// These two numbers pick the faces SectorCard treats apart. Card 21 never reads the world table.
// Card 38 still draws its planets, but around an escape gate.
constexpr int BlackHoleCard = 21;
constexpr int EscapeCard = 38;

const QColor Gold(236, 190, 70);

// One planet as read for a card. num is 1 to 4 and indexes the fixed places in DrawPlanets. dist
// is indexed 1 to 4 by the other planet's number, with slot 0 unused. at stays empty until
// DrawPlanets places the planet.
struct CardPlanet {
    int num = 0;
    QString name;
    QString kind;
    int law = 0;
    bool gate = false;
    QString dist[5];  // to planets 1..4 of the card, as written
    QPointF at;
};

// Decodes the bytes as UTF-8 using the string's own length rather than stopping at a terminating
// NUL.
QString Text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The planets of a card: lines from 2 on (line 1 is the header) whose card field reads as
// the card number, open space (line 99) aside; at most one per planet number, the first.
std::map<int, CardPlanet> PlanetsOf(int card, const std::vector<PlanetRow>& table) {
    std::map<int, CardPlanet> out;
    // Index 0 is skipped as well as the header. A table of two rows or fewer gives an empty map,
    // and the card is drawn with no planets.
    for (size_t line = 2; line < table.size(); ++line) {
        if (line == 99) continue;
        const PlanetRow& row = table[line];
        // Read as the game reads them: the card and the planet number compared as numbers, so
        // that a field of any size ("1e10") is simply no card, and the law rounded into 16 bits.
        if (Val(row.Card()) != card) continue;
        const double n = Val(row.Num());
        // The exact comparisons keep num inside the places and dist arrays: a value such as 0, 2.5
        // or 5 fails every test and the row is dropped.
        if (n != 1 && n != 2 && n != 3 && n != 4) continue;
        const int num = static_cast<int>(n);
        // The check comes before the insert, so a second row with the same planet number on the
        // same card is ignored.
        if (out.count(num)) continue;
        CardPlanet p;
        p.num = num;
        p.name = Text(row.Name()).trimmed();
        p.kind = Text(row.Kind()).trimmed();
        p.law = ToInt16(Val(row.Law()));
        // Only the exact text "1" marks a gate; any other text, including an empty field, leaves
        // the planet without one.
        p.gate = row.Gate() == "1";
        // An empty slot means no distance is written on this side; DrawPlanets then falls back to
        // the other planet's entry for the pair.
        for (int k = 1; k <= 4; ++k) p.dist[k] = Text(row.Dist(k)).trimmed();
        out[num] = p;
    }
    return out;
}

// The card outline, inset 3 px on each side. The ground fill, the frame, the corner mask and the
// clip on the back all use it, so they line up.
QPainterPath CardShape() {
    QPainterPath path;
    path.addRoundedRect(QRectF(3, 3, CardWidth - 6, CardHeight - 6), 14, 14);
    return path;
}

// Draws a 3 px line on the card outline and a 1 px line of the same colour at alpha 120, inset 10
// px with tighter corners.
void CardFrame(QPainter& p, QColor colour) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 3));
    p.drawPath(CardShape());
    p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 120), 1));
    p.drawRoundedRect(QRectF(10, 10, CardWidth - 20, CardHeight - 20), 9, 9);
}

// Shadowed text in a box.
void Label(QPainter& p, const QRectF& box, int flags, const QString& text, QColor colour) {
    // The shadow goes down first, 1.2 px lower right, so the coloured text lands on top of it.
    p.setPen(QColor(0, 0, 0, 220));
    p.drawText(box.translated(1.2, 1.2), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

// The card number in two opposite corners, as on a playing card, and the title on top.
void CardHeader(QPainter& p, int card, const QString& title, QColor accent) {
    p.setFont(MonoFont(30, true));
    Label(p, QRectF(14, 10, 60, 36), Qt::AlignLeft | Qt::AlignVCenter, QString::number(card), accent);
    // After turning 180° about the card's far corner, the same box at (14, 10) lands in the
    // bottom-right corner, upside down. save and restore keep the turn from reaching the title.
    p.save();
    p.translate(CardWidth, CardHeight);
    p.rotate(180);
    Label(p, QRectF(14, 10, 60, 36), Qt::AlignLeft | Qt::AlignVCenter, QString::number(card), accent);
    p.restore();
    p.setFont(SansFont(13, true));
    Label(p, QRectF(60, 16, CardWidth - 74, 24), Qt::AlignRight | Qt::AlignVCenter, title, QColor(230, 236, 255));
    p.setPen(QPen(QColor(accent.red(), accent.green(), accent.blue(), 150), 1));
    p.drawLine(QPointF(16, 48), QPointF(CardWidth - 16, 48));
}

// Paints in three passes: a near-black fill of the card shape, then Nebula and Starfield seeded
// from the card number so each card's sky repeats exactly and differs from its neighbours, then a
// black mask over whatever lies outside the shape.
QImage CardGround(int card, QColor inner, QColor outer) {
    QImage img = NewImage(CardWidth, CardHeight, Qt::black);
    {
        // This painter is scoped so it is ended before the image is handed to Nebula and
        // Starfield.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(4, 6, 16));
        p.drawPath(CardShape());
    }
    Nebula(img, 5000 + static_cast<uint64_t>(card), inner, outer, 0.55,
           [](double x, double y) { return 0.35 + 0.65 * std::exp(-((x - 0.5) * (x - 0.5) + (y - 0.55) * (y - 0.55)) * 5); });
    Starfield(img, 6000 + static_cast<uint64_t>(card), 170, 0.8, false);
    // keep the corners outside the card black
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, CardWidth, CardHeight));
    // Subtracting the rounded card from the full rectangle leaves only the four corner slivers.
    p.fillPath(outside.subtracted(CardShape()), Qt::black);
    return img;
}

// A planet's globe, coloured by its market kind.
void Globe(QPainter& p, QPointF at, double r, const QString& kind, uint64_t seed) {
    // The steel colours stay for every kind other than "M" and "A", so "P", an empty kind or an
    // unknown letter all look industrial.
    QColor light(160, 180, 210), dark(34, 44, 66);  // industrial: steel
    if (kind == "M") light = QColor(224, 150, 90), dark = QColor(70, 30, 12);   // mining: rust
    if (kind == "A") light = QColor(110, 214, 130), dark = QColor(10, 60, 50);  // farming: green
    // The gradient centre sits 0.4 r up and left and reaches 1.6 r, so the highlight falls upper
    // left and the lower right darkens.
    QRadialGradient g(at + QPointF(-r * 0.4, -r * 0.4), r * 1.6);
    g.setColorAt(0, light.lighter(130));
    g.setColorAt(0.5, light);
    g.setColorAt(1, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
    // A fresh Rng from the given seed draws the marks in a fixed order, so one planet looks the
    // same on every render. Changing a loop count shifts every later draw.
    Rng rng(seed);
    p.save();
    QPainterPath disc;
    disc.addEllipse(at, r, r);
    // The clip keeps craters, bands and lights that fall near the edge inside the disc.
    p.setClipPath(disc);
    if (kind == "M") {  // craters
        p.setBrush(QColor(60, 25, 10, 140));
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(at + QPointF(rng.Range(-r, r) * 0.7, rng.Range(-r, r) * 0.7), rng.Range(1.5, 3.5),
                          rng.Range(1.5, 3.0));
    } else if (kind == "A") {  // cloud bands
        p.setPen(QPen(QColor(255, 255, 255, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            // The bands sit at −0.5 r, −0.05 r and +0.4 r from the centre; with r = 15 that is
            // −7.5, −0.75 and +6 px.
            const double y = at.y() - r * 0.5 + i * r * 0.45;
            const double x = at.x() + rng.Range(-r, r) * 0.4;
            p.drawLine(QPointF(x - r * 0.5, y), QPointF(x + r * 0.4, y));
        }
    } else {  // city lights on the night side
        p.setBrush(QColor(255, 230, 140));
        for (int i = 0; i < 7; ++i)
            p.drawEllipse(at + QPointF(rng.Range(0.1, 0.8) * r, rng.Range(-0.5, 0.7) * r), 0.9, 0.9);
    }
    // The clip is dropped before the faint rim outline is drawn.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawEllipse(at, r, r);
}

// The gate's mark: a magenta orbit round the planet.
void GateRing(QPainter& p, QPointF at, double r, bool front) {
    // The orbit is 3.5 r by 1.1 r around the planet; with r = 15 that is 52.5 by 16.5 px. It is
    // turned −16° about the planet's centre.
    const QRectF orbit(at.x() - r * 1.75, at.y() - r * 0.55, r * 3.5, r * 1.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 70, 230), 2.2));
    p.save();
    p.translate(at);
    p.rotate(-16);
    p.translate(-at);
    // Angles are in sixteenths of a degree. The back half (0 to 180°, the upper arc) is drawn
    // before the globe and the front half (180 to 360°) after it, so the ring seems to pass behind
    // and in front.
    p.drawArc(orbit, front ? 180 * 16 : 0, 180 * 16);
    p.restore();
}

void DrawIcon(QPainter& p, const QImage& icon, const QRectF& at) {
    p.drawImage(at, icon);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(at);
}

// Where a planet's globe, name and icons stand.
struct PlanetLayout {
    // These rectangles serve both for drawing and as the boxes the distance discs must avoid.
    QRectF globe, name, icons;
    std::vector<QImage> iconImages;
    QRectF Box() const { return globe.united(name).united(icons); }
};

constexpr double GlobeRadius = 15, IconSize = 17, IconGap = 3;

// The name box is the text's advance plus 4 px, capped at 118. Kinds "P", "M" and "A" add PCType
// cells 0, 1 and 2. Law 1 to 3 adds the PCPlanet cell of the same number, and a gate adds PCPlanet
// cell 4. Three icons give a row 3·17 + 2·3 = 57 px wide, starting 28.5 px left of the planet.
PlanetLayout Layout(const CardPlanet& pl, const QFont& nameFont) {
    PlanetLayout l;
    const double r = GlobeRadius;
    l.globe = QRectF(pl.at.x() - r, pl.at.y() - r, 2 * r, 2 * r);
    const double nameWidth = std::min(118.0, QFontMetricsF(nameFont).horizontalAdvance(pl.name) + 4);
    l.name = QRectF(pl.at.x() - nameWidth / 2, pl.at.y() + r + 3, nameWidth, 16);
    const int kind = pl.kind == "P" ? 0 : pl.kind == "M" ? 1 : pl.kind == "A" ? 2 : -1;
    if (kind >= 0) l.iconImages.push_back(PCType().CellImage(kind));
    if (pl.law >= 1 && pl.law <= 3) l.iconImages.push_back(PCPlanet().CellImage(pl.law));
    if (pl.gate) l.iconImages.push_back(PCPlanet().CellImage(4));
    const double n = static_cast<double>(l.iconImages.size());
    // With no icons the width is 0, not the −3 that (n − 1)·IconGap would give.
    const double w = n > 0 ? n * IconSize + (n - 1) * IconGap : 0;
    l.icons = QRectF(pl.at.x() - w / 2, pl.at.y() + r + 21, w, IconSize);
    return l;
}

// Positions are written back into the caller's map, hence the non-const reference. The jitter is
// ±8 px across and ±6 px down, from an Rng seeded by the card, so a card always comes out the
// same. Places slot 0 is unused.
void DrawPlanets(QPainter& p, int card, std::map<int, CardPlanet>& planets, const QRectF& keepClear) {
    Rng rng(7000 + static_cast<uint64_t>(card));
    const QPointF places[5] = {QPointF(), QPointF(66, 100), QPointF(184, 110), QPointF(68, 226), QPointF(182, 236)};
    // Draws are taken in ascending planet number, so which planets a card has changes the jitter
    // of the rest.
    for (auto& [num, pl] : planets) pl.at = places[num] + QPointF(rng.Range(-8, 8), rng.Range(-6, 6));
    const QFont nameFont = SansFont(12, true);
    std::map<int, PlanetLayout> layout;
    for (auto& [num, pl] : planets) layout[num] = Layout(pl, nameFont);

    // routes first, under the globes, each with its distance in a disc placed clear of the
    // planets' names and icons and of the other discs
    std::vector<QRectF> taken;
    // The default empty rectangle, used on ordinary cards, reserves nothing.
    if (!keepClear.isEmpty()) taken.push_back(keepClear);
    for (auto& [num, l] : layout) taken.push_back(l.Box().adjusted(-2, -2, 2, 2));
    for (auto& [i, a] : planets) {
        for (auto& [j, b] : planets) {
            if (j <= i) continue;
            // Each pair is visited once, with i < j. A route is drawn when either side gives a
            // distance, and the lower-numbered planet's entry wins. For example, if planet 1 has
            // no entry for 3 but planet 3 lists "4" for 1, the route is labelled 4.
            const QString d = a.dist[j].isEmpty() ? b.dist[i] : a.dist[j];
            if (d.isEmpty()) continue;
            p.setPen(QPen(QColor(150, 210, 255, 150), 1.4, Qt::DashLine));
            p.drawLine(a.at, b.at);
            QPointF m = a.at + (b.at - a.at) * 0.5;
            // Tries the midpoint, then points stepping outward toward alternate ends. The first 20
            // px box that meets no taken box wins. If none is free, the disc stays at the
            // midpoint.
            for (double t : {0.5, 0.42, 0.58, 0.34, 0.66, 0.26, 0.74, 0.2, 0.8}) {
                const QPointF q = a.at + (b.at - a.at) * t;
                const QRectF disc(q.x() - 10, q.y() - 10, 20, 20);
                bool clear = true;
                for (const QRectF& r : taken) clear = clear && !r.intersects(disc);
                if (clear) {
                    m = q;
                    break;
                }
            }
            // The chosen box is reserved so later discs avoid this one.
            taken.emplace_back(m.x() - 10, m.y() - 10, 20, 20);
            p.setPen(QPen(QColor(150, 210, 255), 1.2));
            p.setBrush(QColor(8, 16, 40));
            p.drawEllipse(m, 9, 9);
            p.setFont(MonoFont(12, true));
            p.setPen(QColor(200, 230, 255));
            p.drawText(QRectF(m.x() - 12, m.y() - 9, 24, 18), Qt::AlignCenter, d);
        }
    }
    for (auto& [num, pl] : planets) {
        const PlanetLayout& l = layout[num];
        // Back arc, globe, front arc: this order makes the orbit cross the globe.
        if (pl.gate) GateRing(p, pl.at, GlobeRadius, false);
        // The seed is card·10 + num; for example card 5, planet 3 gives 8053. Since num is at most
        // 4, no two planets share a seed.
        Globe(p, pl.at, GlobeRadius, pl.kind, 8000 + static_cast<uint64_t>(card) * 10 + static_cast<uint64_t>(num));
        if (pl.gate) GateRing(p, pl.at, GlobeRadius, true);
        // the name, then the game's icons of its market kind, law level and gate
        p.setFont(nameFont);
        // Elided to the same 118 px as the cap in Layout and centred in a 120 px box, so a long
        // name ends in an ellipsis instead of running wide.
        const QString name = QFontMetricsF(nameFont).elidedText(pl.name, Qt::ElideRight, 118);
        Label(p, QRectF(pl.at.x() - 60, l.name.top(), 120, 16), Qt::AlignCenter, name, QColor(255, 255, 255));
        double x = l.icons.left();
        for (const QImage& icon : l.iconImages) {
            DrawIcon(p, icon, QRectF(x, l.icons.top(), IconSize, IconSize));
            x += IconSize + IconGap;
        }
    }
}

void BlackHole(QPainter& p) {
    const QPointF c(125, 188);
    // the accretion disc, its far side bent over the hole
    auto disc = [&](double rx, double ry, double width, QColor col) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(col, width));
        p.drawEllipse(c, rx, ry);
    };
    // Six nested rings, shrinking from 96 × 26 at t = 0 to 56 × 16 at t = 1, turning from orange
    // toward pale yellow.
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        disc(96 - 40 * t, 26 - 10 * t, 6, QColor(255, static_cast<int>(110 + 120 * t), static_cast<int>(30 + 120 * t),
                                               static_cast<int>(90 + 30 * t)));
    }
    QRadialGradient halo(c, 70);
    halo.setColorAt(0.35, QColor(255, 190, 90, 200));
    halo.setColorAt(0.55, QColor(255, 110, 30, 70));
    halo.setColorAt(1, QColor(255, 80, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, 70, 70);
    p.setPen(QPen(QColor(255, 220, 150), 3));
    p.setBrush(Qt::NoBrush);
    // The bright upper arc is centred 2 px above the hole, hugging it just outside the black core
    // of radius 30.
    p.drawArc(QRectF(c.x() - 38, c.y() - 40, 76, 76), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 30, 30);
    // the near side of the disc passes in front
    p.setBrush(Qt::NoBrush);
    // The lower halves of the same six ellipses are drawn again over the core, so the near side of
    // the disc hides part of the hole.
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        p.setPen(QPen(QColor(255, static_cast<int>(110 + 120 * t), static_cast<int>(30 + 120 * t),
                             static_cast<int>(140 + 40 * t)),
                      6));
        p.drawArc(QRectF(c.x() - (96 - 40 * t), c.y() - (26 - 10 * t), 2 * (96 - 40 * t), 2 * (26 - 10 * t)), 180 * 16,
                  180 * 16);
    }
    p.setFont(SansFont(12, true));
    Label(p, QRectF(20, 276, 210, 18), Qt::AlignCenter, "Nothing escapes", QColor(255, 190, 120));
}

void EscapeGate(QPainter& p) {
    const QPointF c(125, 168);  // keep in step with the clear square given to DrawPlanets
    QRadialGradient g(c, 34);
    g.setColorAt(0, QColor(255, 255, 255, 230));
    g.setColorAt(0.3, QColor(120, 240, 255, 160));
    g.setColorAt(1, QColor(160, 60, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 34, 34);
    // Five arms 72° apart fill the full turn.
    for (int k = 0; k < 5; ++k) {
        p.setBrush(QColor(150, 230, 255, 150));
        p.drawPath(SpiralArm(c, 4, 30, k * 72.0, 160, 5, 0.8));
    }
}

}  // namespace

QImage SectorCard(int card, const std::vector<PlanetRow>& table) {
    // The black hole returns before the table is read; its face has no planets.
    if (card == BlackHoleCard) {
        QImage img = CardGround(card, QColor(255, 120, 40), QColor(60, 10, 0));
        QPainter p;
        Begin(p, img, CardWidth);
        p.resetTransform();
        BlackHole(p);
        CardHeader(p, card, "BLACK HOLE", QColor(255, 150, 70));
        CardFrame(p, QColor(255, 130, 50));
        return img;
    }
    const bool escape = card == EscapeCard;
    // Each ordinary card gets its own hue. Card 7 gives 371 mod 360 = 11 for the inner colour and
    // 51 for the outer.
    const int hue = (card * 53) % 360;
    QImage img = escape ? CardGround(card, QColor(120, 240, 255), QColor(60, 0, 120))
                        : CardGround(card, QColor::fromHsv(hue, 150, 210), QColor::fromHsv((hue + 40) % 360, 220, 70));
    QPainter p;
    Begin(p, img, CardWidth);
    // resetTransform makes drawing coordinates equal the card's pixels, which the fixed positions
    // in the helpers assume.
    p.resetTransform();
    std::map<int, CardPlanet> planets = PlanetsOf(card, table);
    // The gate goes down before the planets so routes and globes lie over it.
    if (escape) EscapeGate(p);
    // The 36 px square from (107, 150) is centred on (125, 168), the gate's centre, so no distance
    // disc covers the gate.
    DrawPlanets(p, card, planets, escape ? QRectF(107, 150, 36, 36) : QRectF());
    const QColor accent = escape ? QColor(130, 240, 255) : Gold;
    CardHeader(p, card, escape ? "ESCAPE SECTOR" : QString("SECTOR %1").arg(card), accent);
    // Header and frame come last so they sit above any route or name near the edges.
    CardFrame(p, accent);
    return img;
}

QImage CardBack() {
    QImage img = NewImage(CardWidth, CardHeight, Qt::black);
    QPainter p;
    Begin(p, img, CardWidth);
    p.resetTransform();
    QLinearGradient g(0, 0, CardWidth, CardHeight);
    g.setColorAt(0, QColor(20, 30, 90));
    g.setColorAt(1, QColor(6, 8, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(CardShape());
    // a lattice of fine gold diamonds
    p.save();
    p.setClipPath(CardShape());
    p.setPen(QPen(QColor(236, 190, 70, 70), 1));
    // Lines run at slopes of +1 and −1 every 18 px. Starting x at −CardHeight and ending past
    // CardWidth + CardHeight lets the diagonals cover every corner; the clip trims them to the
    // card.
    for (int i = -CardHeight; i < CardWidth + CardHeight; i += 18) {
        p.drawLine(QPointF(i, 0), QPointF(i + CardHeight, CardHeight));
        p.drawLine(QPointF(i, 0), QPointF(i - CardHeight, CardHeight));
    }
    p.restore();
    p.setPen(QPen(Gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(18, 18, CardWidth - 36, CardHeight - 36), 8, 8);
    // the emblem
    p.save();
    // The emblem is moved, then enlarged 1.4 times, so PaintGoldenBird draws in its own
    // coordinates.
    p.translate(CardWidth / 2.0 - 70, 96);
    p.scale(1.4, 1.4);
    PaintGoldenBird(p);
    p.restore();
    p.setFont(MonoFont(22, true));
    Label(p, QRectF(0, 252, CardWidth, 30), Qt::AlignCenter, "ZARNEL", Gold);
    Label(p, QRectF(0, 278, CardWidth, 30), Qt::AlignCenter, "VOSSA+", Gold);
    CardFrame(p, Gold);
    return img;
}

QImage SectorCards(const std::vector<PlanetRow>& table) {
    QImage sheet = NewImage(CardCols * CardWidth, CardRows * CardHeight, Qt::black);
    QPainter p(&sheet);
    // Cells run row by row: cell c sits at column c % CardCols and row c / CardCols. Cells before
    // CardBackCell hold card c + 1, and cells after it stay black.
    for (int cell = 0; cell < CardRows * CardCols; ++cell) {
        QImage face;
        if (cell < CardBackCell)
            face = SectorCard(cell + 1, table);
        else if (cell == CardBackCell)
            face = CardBack();
        else
            continue;  // the last cell is never shown
        p.drawImage((cell % CardCols) * CardWidth, (cell / CardCols) * CardHeight, face);
    }
    return sheet;
}

}  // namespace zv::pictures
