/*
 * Checks the game's painted pictures. It covers PictureClip's slicing of a picture into numbered
 * grid cells and the sprite strips' grids and cell sizes. It also checks that every cell the game
 * fetches is painted and distinct, and that battle headings are rotations of one another. The
 * single pictures' sizes and the sector card sheet drawn from the world table are tested too. Two
 * helpers turn pictures into numbers: Ink is the share of pixels far from the corner colour, and
 * Difference is the share of pixels where two same-size images clearly differ. The thresholds in
 * the tests are therefore fractions of the pixel count. Strips() gives each strip's expected grid
 * and fetched cells, and most tests loop over it.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "resources/pictureclip.h"
#include "resources/pictures.h"
#include "state/worldtable.h"

using namespace zv;
namespace pics = zv::pictures;

namespace {

// The share of pixels that stand out from the picture's corner (its ground): 0 for a blank cell.
double Ink(const QImage& picture) {
    // Converting to ARGB32 makes pixel() return comparable QRgb values whatever the source format.
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = img.pixel(0, 0);
    long ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            // The distance is the largest gap over the four channels, alpha included. A ground of
            // (0, 0, 0, 255) and a pixel of (40, 60, 10, 255) give 60, which counts as ink.
            const int d = std::max({std::abs(qRed(c) - qRed(ground)), std::abs(qGreen(c) - qGreen(ground)),
                                    std::abs(qBlue(c) - qBlue(ground)), std::abs(qAlpha(c) - qAlpha(ground))});
            if (d > 48) ++ink;
        }
    return static_cast<double>(ink) / (img.width() * img.height());
}

// The share of pixels in which two pictures of one size clearly differ.
double Difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    // Pictures of different sizes count as wholly different.
    if (x.size() != y.size()) return 1.0;
    long diff = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            // The cut-off of 40 per channel ignores slight smoothing differences between otherwise
            // equal pixels.
            if (d > 40) ++diff;
        }
    return static_cast<double>(diff) / (x.width() * x.height());
}

struct Strip {
    const char* name;
    // A getter rather than a stored clip, so each strip's picture is fetched only when a test asks
    // for it.
    std::function<const PictureClip&()> clip;
    int rows, cols, cellW, cellH;
    // Cell numbers as CellImage takes them, counted from 0.
    std::vector<int> fetched;  // the cells the game shows
};

// Inclusive at both ends: Range(0, 7) gives the 8 values 0 to 7.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

std::vector<Strip> Strips() {
    // The eight cells of each 60-pixel battle strip, one per heading.
    const std::vector<int> headings = Range(0, 7);
    // The PCPirate lambdas wrap the result in std::cref. A plain lambda returning PCPirate(n)
    // would return a PictureClip by value, and the std::function's const reference would then
    // dangle.
    return {
        {"PictureClip1", pics::PictureClip1, 1, 17, 40, 40, Range(9, 15)},
        {"PCShip", pics::PCShip, 1, 17, 40, 40, {2, 3, 6, 7, 8}},
        {"PCPlanet", pics::PCPlanet, 1, 11, 40, 40, Range(0, 4)},
        {"PCTrade", pics::PCTrade, 1, 11, 40, 40, Range(0, 10)},
        {"PCType", pics::PCType, 1, 3, 40, 40, Range(0, 2)},
        {"BattleShip", pics::BattleShip, 1, 8, 60, 60, headings},
        {"PCAllies", pics::PCAllies, 1, 8, 60, 60, headings},
        {"PCPirate(1)", [] { return std::cref(pics::PCPirate(1)); }, 1, 8, 60, 60, headings},
        {"PCPirate(2)", [] { return std::cref(pics::PCPirate(2)); }, 1, 8, 60, 60, headings},
        {"PCPirate(3)", [] { return std::cref(pics::PCPirate(3)); }, 1, 8, 60, 60, headings},
        {"PCPirate(4)", [] { return std::cref(pics::PCPirate(4)); }, 1, 8, 60, 60, headings},
        {"PCPirate(5)", [] { return std::cref(pics::PCPirate(5)); }, 1, 8, 60, 60, headings},
        {"PCPolice", pics::PCPolice, 1, 8, 60, 60, headings},
        {"PCRocket", pics::PCRocket, 1, 8, 60, 60, headings},
    };
}

// Reads the table anew on each call, so a test may change its copy without touching another's.
std::vector<PlanetRow> WorldTable() { return ReadTable(std::string(ZV_SOURCE_DIR) + "/data.csv"); }

}  // namespace

// ---- PictureClip --------------------------------------------------------------------------

TEST(PictureClip, CellsAreNumberedAlongRowsThenDown) {
    // a 3 x 4 picture whose cell (row, col) is painted in its own colour
    const int rows = 3, cols = 4, w = 7, h = 5;
    // Cell (row r, column c) is filled with red 10 + 60r and green 20 + 50c, so every one of the
    // 12 cells has its own colour.
    QImage img(cols * w, rows * h, QImage::Format_ARGB32);
    QPainter p(&img);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) p.fillRect(c * w, r * h, w, h, QColor(10 + 60 * r, 20 + 50 * c, 99));
    p.end();
    const PictureClip clip(img, rows, cols);
    EXPECT_EQ(clip.Count(), 12);
    EXPECT_EQ(clip.CellWidth(), w);
    EXPECT_EQ(clip.CellHeight(), h);
    // Cell n lies in row n / cols and column n % cols. For n = 6, that is row 1, column 2, with
    // colour (70, 120, 99). Checking both corners shows the cell's bounds are exact.
    for (int n = 0; n < clip.Count(); ++n) {
        const QImage cell = clip.CellImage(n);
        ASSERT_EQ(cell.size(), QSize(w, h)) << "cell " << n;
        const QColor want(10 + 60 * (n / cols), 20 + 50 * (n % cols), 99);
        EXPECT_EQ(cell.pixelColor(0, 0), want) << "cell " << n;
        EXPECT_EQ(cell.pixelColor(w - 1, h - 1), want) << "cell " << n;
        EXPECT_EQ(clip.Cell(n).size(), QSize(w, h));
    }
}

TEST(PictureClip, CellsOutsideTheStripAreNull) {
    // A 40 x 20 picture cut as 2 rows by 1 column has only cells 0 and 1. Numbers below or past
    // that give null images.
    const PictureClip clip(QImage(40, 20, QImage::Format_ARGB32), 2, 1);
    for (int n : {-1, 2, 100}) {
        EXPECT_TRUE(clip.CellImage(n).isNull()) << n;
        EXPECT_TRUE(clip.Cell(n).isNull()) << n;
    }
    const PictureClip none;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(none.Cell(0).isNull());
    // A grid with zero rows has no cells even though the picture is there.
    const PictureClip noGrid(QImage(40, 20, QImage::Format_ARGB32), 0, 3);
    EXPECT_EQ(noGrid.Count(), 0);
    EXPECT_TRUE(noGrid.CellImage(0).isNull());
}

// ---- the strips ---------------------------------------------------------------------------

TEST(Strips, HaveTheirGridsAndCellSizes) {
    for (const Strip& s : Strips()) {
        SCOPED_TRACE(s.name);
        const PictureClip& clip = s.clip();
        EXPECT_EQ(clip.Rows(), s.rows);
        EXPECT_EQ(clip.Cols(), s.cols);
        EXPECT_EQ(clip.CellWidth(), s.cellW);
        EXPECT_EQ(clip.CellHeight(), s.cellH);
        // The picture is exactly the grid times the cell size, so there is no margin to slice
        // around.
        EXPECT_EQ(clip.Picture().size(), QSize(s.cols * s.cellW, s.rows * s.cellH));
    }
    // PCPirate takes 1 to 5, as the strips list uses. 0 and 6 give empty clips.
    EXPECT_EQ(pics::PCPirate(0).Count(), 0);
    EXPECT_EQ(pics::PCPirate(6).Count(), 0);
}

TEST(Strips, EveryCellTheGameShowsIsPainted) {
    for (const Strip& s : Strips()) {
        // More than 2% of each fetched cell must stand out from its corner colour.
        for (int n : s.fetched) EXPECT_GT(Ink(s.clip().CellImage(n)), 0.02) << s.name << " cell " << n;
    }
}

TEST(Strips, CellsOfDifferentMeaningsLookDifferent) {
    // every icon the main screen and the market show, and the bounty hunter's handcuffs
    std::vector<std::pair<std::string, QImage>> icons;
    for (const Strip& s : Strips()) {
        // Only the 40-pixel icons are compared here. The 60-pixel battle strips are checked by
        // BattleStrips.
        if (s.cellW != 40) continue;
        for (int n : s.fetched) {
            // PCTrade cell 0 is skipped because EmptyHoldAndEmptySlotShowTheSameFrame requires it
            // to equal PCPlanet cell 0.
            if (std::string(s.name) == "PCTrade" && n == 0) continue;  // the empty hold is the empty slot
            icons.emplace_back(std::string(s.name) + " " + std::to_string(n), s.clip().CellImage(n));
        }
    }
    icons.emplace_back("HunterIcon", pics::HunterIcon());
    // Every pair of icons must differ in more than 5% of their pixels.
    for (size_t i = 0; i < icons.size(); ++i)
        for (size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_GT(Difference(icons[i].second, icons[j].second), 0.05) << icons[i].first << " vs " << icons[j].first;
}

TEST(Strips, EmptyHoldAndEmptySlotShowTheSameFrame) {
    EXPECT_EQ(pics::PCTrade().CellImage(0), pics::PCPlanet().CellImage(0));
}

TEST(BattleStrips, EachHeadingAndEachShipHasItsOwnPicture) {
    std::vector<Strip> battle;
    for (const Strip& s : Strips())
        if (s.cellW == 60) battle.push_back(s);
    for (const Strip& s : battle) {
        const PictureClip& clip = s.clip();
        // Within a strip, every pair of the 8 headings differs in over 1% of pixels.
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b)
                EXPECT_GT(Difference(clip.CellImage(a), clip.CellImage(b)), 0.01) << s.name << " " << a << " vs " << b;
    }
    // Cell 0 of every battle strip differs from cell 0 of every other, so each ship is told apart
    // by its picture.
    for (size_t i = 0; i < battle.size(); ++i)
        for (size_t j = i + 1; j < battle.size(); ++j)
            EXPECT_GT(Difference(battle[i].clip().CellImage(0), battle[j].clip().CellImage(0)), 0.01)
                << battle[i].name << " vs " << battle[j].name;
}

TEST(BattleStrips, CellTwoIsCellZeroTurnedRight) {
    // heading 3 (east) is heading 1 (north) turned a quarter clockwise
    for (const Strip& s : Strips()) {
        if (s.cellW != 60) continue;
        const QImage north = s.clip().CellImage(0), east = s.clip().CellImage(2);
        // QTransform's positive angle turns clockwise on screen, because the image's y axis points
        // down. So right is the quarter turn the strip should match.
        const double right = Difference(north.transformed(QTransform().rotate(90)), east);
        const double left = Difference(north.transformed(QTransform().rotate(-90)), east);
        EXPECT_LT(right, 0.04) << s.name;  // the edges' smoothing differs a little
        // Requiring the opposite turn to differ at least twice as much shows the direction as well
        // as the shape.
        EXPECT_GT(left, 2 * right) << s.name;
    }
}

// ---- single pictures ------------------------------------------------------------------------

TEST(SinglePictures, HaveTheirSizesAndArePainted) {
    struct Case {
        const char* name;
        const QImage& img;
        QSize size;
    };
    const Case cases[] = {
        {"WindowIcon", pics::WindowIcon(), {128, 128}},
        {"MainBackground", pics::MainBackground(), {2560, 1600}},
        {"HunterIcon", pics::HunterIcon(), {40, 40}},
        {"BattleBackground", pics::BattleBackground(), {1843, 1037}},
        {"Hourglass", pics::Hourglass(), {100, 100}},
        {"Salvage", pics::Salvage(), {60, 60}},
        {"Boom", pics::Boom(), {60, 60}},
        {"MapShip", pics::MapShip(), {53, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.img.size(), c.size) << c.name;
        // Each picture needs more than 0.5% ink, enough to catch a blank fill of the right size.
        EXPECT_GT(Ink(c.img), 0.005) << c.name;
    }
    // the window icon stands on a transparent ground
    EXPECT_TRUE(pics::WindowIcon().hasAlphaChannel());
    EXPECT_EQ(qAlpha(pics::WindowIcon().pixel(0, 0)), 0);
    // The corner is fully transparent, while the centre pixel at (64, 64) is nearly opaque.
    EXPECT_GT(qAlpha(pics::WindowIcon().pixel(64, 64)), 200);
}

TEST(SinglePictures, TheTenActionButtonsDiffer) {
    // Buttons 0 to 9 are each 100 x 100 and differ pairwise in over 1% of pixels.
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(pics::ActionButton(n).size(), QSize(100, 100)) << n;
        for (int m = n + 1; m < 10; ++m)
            EXPECT_GT(Difference(pics::ActionButton(n), pics::ActionButton(m)), 0.01) << n << " vs " << m;
    }
    // Numbers outside 0 to 9 give null images.
    EXPECT_TRUE(pics::ActionButton(-1).isNull());
    EXPECT_TRUE(pics::ActionButton(10).isNull());
}

TEST(SinglePictures, SkiesAreTheSameAtEveryPainting) {
    // Painting a sky twice at one size gives identical images, so the skies do not depend on a
    // changing random seed. Space and jump skies must differ in over 20% of pixels.
    EXPECT_EQ(pics::SpaceBackground(320, 200), pics::SpaceBackground(320, 200));
    EXPECT_EQ(pics::JumpBackground(320, 200), pics::JumpBackground(320, 200));
    EXPECT_GT(Difference(pics::SpaceBackground(320, 200), pics::JumpBackground(320, 200)), 0.2);
}

// ---- sector cards ---------------------------------------------------------------------------

TEST(SectorCards, FileHasThirteenRowsOfThreeCardsAllDifferent) {
    const std::vector<PlanetRow> table = WorldTable();
    const QImage sheet = pics::SectorCards(table);
    // 750 = 3 x 250 and 4420 = 13 x 340, so the sheet is exactly 39 cells of one card's size.
    ASSERT_EQ(sheet.size(), QSize(750, 4420));
    const PictureClip cards(sheet, 13, 3);
    ASSERT_EQ(cards.CellWidth(), 250);
    ASSERT_EQ(cards.CellHeight(), 340);
    // card c is cell c - 1; cell 38 is the back; all 39 are painted and no two alike
    for (int c = 1; c <= 38; ++c) EXPECT_EQ(cards.CellImage(c - 1), pics::SectorCard(c, table)) << "card " << c;
    EXPECT_EQ(cards.CellImage(pics::CardBackCell), pics::CardBack());
    // All 39 cells, the back included, carry over 5% ink and differ pairwise in over 1% of pixels.
    for (int a = 0; a <= 38; ++a) {
        EXPECT_GT(Ink(cards.CellImage(a)), 0.05) << "cell " << a;
        for (int b = a + 1; b <= 38; ++b)
            EXPECT_GT(Difference(cards.CellImage(a), cards.CellImage(b)), 0.01) << "cells " << a << " and " << b;
    }
}

TEST(SectorCards, ShowThePlanetsOfTheWorldTable) {
    // A local copy, so the renaming below reaches no other test.
    std::vector<PlanetRow> table = WorldTable();
    const QImage before = pics::SectorCard(38, table);
    // the escape sector's card names its planets: renaming one repaints it
    bool renamed = false;
    // The size check keeps the write to Fields[2] inside the row.
    for (PlanetRow& row : table)
        if (row.Fields.size() > 2 && row.Name() == "Xeirodi") {
            row.Fields[2] = "Qwmmmmmmm";
            renamed = true;
        }
    // The test stops here with a message if the data file lacks the planet, rather than passing
    // without a rename.
    ASSERT_TRUE(renamed) << "the world table has no planet Xeirodi";
    // A renamed label touches few pixels, hence the 0.1% threshold.
    EXPECT_GT(Difference(before, pics::SectorCard(38, table)), 0.001);
    // without the table a card shows no planets
    const std::vector<PlanetRow> empty(1);
    // Sector 5's card with the real table must differ in over 2% of pixels from its card without
    // planets.
    EXPECT_GT(Difference(pics::SectorCard(5, WorldTable()), pics::SectorCard(5, empty)), 0.02);
    // the black hole has no planets, whatever the table says
    EXPECT_EQ(pics::SectorCard(21, WorldTable()), pics::SectorCard(21, empty));
}
