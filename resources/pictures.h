// Every picture of the game, painted by our own code. The strips and icons that belong to
// the forms are painted once, at first use; the pictures the game loads from img/ at run
// time are written there by the build (see the picture writer tool).
#pragma once

#include <QImage>
#include <QPixmap>

#include "resources/pictureclip.h"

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

}  // namespace zv::pictures
