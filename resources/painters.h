// Painters that more than one picture of the game shares.
#pragma once

#include <QPainter>

namespace zv::pictures {

// The golden bird with spread wings on its black medallion, on a 100-unit square: the
// windows' icon and the emblem on the back of a sector card.
void PaintGoldenBird(QPainter& p);

// A rocket with fins, nose up, centred on (0, 0), about 100 units long, with or without its flame.
void PaintRocket(QPainter& p, QColor body, QColor rim, bool flame);

}  // namespace zv::pictures
