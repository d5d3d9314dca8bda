/*
 * Cuts one picture into a grid of equal cells on demand: the constructor fixes rows and columns,
 * the cell size comes from the picture's size, and each fetch copies cell n out.
 */
#include "resources/pictureclip.h"

namespace zv {

PictureClip::PictureClip(QImage picture, int rows, int cols)
    : picture_(std::move(picture)), rows_(rows > 0 ? rows : 0), cols_(cols > 0 ? cols : 0) {
    // Either count being zero makes both zero, so Count() is 0.
    if (rows_ == 0 || cols_ == 0) rows_ = cols_ = 0;
}

// Integer division: 250 pixels over 3 columns gives cells 83 wide.
int PictureClip::CellWidth() const { return cols_ > 0 ? picture_.width() / cols_ : 0; }

int PictureClip::CellHeight() const { return rows_ > 0 ? picture_.height() / rows_ : 0; }

QImage PictureClip::CellImage(int n) const {
    if (picture_.isNull() || n < 0 || n >= Count()) return QImage();
    const int w = CellWidth(), h = CellHeight();
    // Cell 7 with 3 columns is column 1 of row 2.
    return picture_.copy((n % cols_) * w, (n / cols_) * h, w, h);
}

QPixmap PictureClip::Cell(int n) const {
    const QImage cell = CellImage(n);
    return cell.isNull() ? QPixmap() : QPixmap::fromImage(cell);
}

}  // namespace zv
