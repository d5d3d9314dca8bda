// Every picture of the game, painted by our own code. The strips and icons that belong to
// the forms are painted once, at first use; the pictures the game loads from img/ at run
// time are written there by the build (see the picture writer tool).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <vector>

#include "resources/pictureclip.h"
#include "state/types.h"

namespace zv::pictures {

// The main screen's strips: 1 x 17, 1 x 17 and 1 x 11 cells of 40 x 40.
const PictureClip& PictureClip1();
const PictureClip& PCShip();
const PictureClip& PCPlanet();
// The market's strips: goods (1 x 11) and market kinds (1 x 3), cells of 40 x 40.
const PictureClip& PCTrade();
const PictureClip& PCType();

// The battle's strips: 1 x 8 cells of 60 x 60, one cell per heading (cell 0 points up).
const PictureClip& BattleShip();       // the player's white wedge
const PictureClip& PCAllies();         // the ally's green box ship
const PictureClip& PCPirate(int n);    // n = 1..5
const PictureClip& PCPolice();
const PictureClip& PCRocket();

// Single pictures.
const QImage& WindowIcon();        // 128 x 128, transparent ground
const QImage& MainBackground();    // 2560 x 1600
const QImage& HunterIcon();        // 40 x 40, pink handcuffs
const QImage& BattleBackground();  // 1843 x 1037
const QImage& Hourglass();         // 100 x 100, the end-of-turn button
const QImage& ActionButton(int n); // n = 0..9, 100 x 100
const QImage& Salvage();           // 60 x 60
const QImage& Boom();              // 60 x 60
const QImage& MapShip();           // 53 x 30

// Paints the pictures stored with the game (the main screen's and the market's strips, the
// hunters' handcuffs, the window icon) into `dir` as raw pixel files, with a resource list
// stored.qrc naming them; the build compiles them into the program.
bool WriteStoredPictures(const QString& dir, QString* error);

// ---- The pictures the game loads from img/ beside the program -----------------------------

// The files, relative to the program's folder.
inline const char* const SpaceFile = "img/space.jpg";
inline const char* const JumpFile = "img/jump.jpg";
inline const char* const CardsFile = "img/Sector_Cards_750.jpg";

constexpr int SpaceWidth = 1100, SpaceHeight = 700;  // the main window, pixel for pixel
constexpr int CardWidth = 250, CardHeight = 340, CardRows = 13, CardCols = 3;
constexpr int CardBackCell = 38;  // cell c - 1 is card c (1..38); cell 38 the back

QImage SpaceBackground(int w = SpaceWidth, int h = SpaceHeight);  // a starfield with nebulae
QImage JumpBackground(int w = SpaceWidth, int h = SpaceHeight);   // hyperspace streaks
// One sector card (1..38) with its planets from the world table (rows 1..n as read by
// ReadTable); 21 is the black hole, 38 the escape sector.
QImage SectorCard(int card, const std::vector<PlanetRow>& table);
QImage CardBack();
// The card file: 750 x 4420, 13 rows x 3 columns of cards.
QImage SectorCards(const std::vector<PlanetRow>& table);

// Writes the three files under `dir` (making dir/img); false with a message naming the file
// that could not be written.
bool WriteRuntimeFiles(const QString& dir, const std::vector<PlanetRow>& table, QString* error);

// True when the three files under `dir` load as pictures (the card file at 750 x 4420);
// otherwise false, and `error` names the first missing or unreadable file by its path.
bool CheckRuntimeFiles(const QString& dir, QString* error);

// One picture holding every strip (cells apart and numbered) and every single picture,
// scaled to fit; with a table, the sector cards too. For checking the artwork by eye.
QImage ContactSheet(const std::vector<PlanetRow>* table = nullptr);

}  // namespace zv::pictures
