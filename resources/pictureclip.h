// A picture cut into rows x columns of equal cells, numbered from 0 left to right and then
// top to bottom; fetching cell n gives one cell.
#pragma once

#include <QImage>
#include <QPixmap>

namespace zv {

class PictureClip {
public:
    PictureClip() = default;
    PictureClip(QImage picture, int rows, int cols);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int Count() const { return rows_ * cols_; }
    int CellWidth() const;
    int CellHeight() const;
    const QImage& Picture() const { return picture_; }
    // Cell n (0 .. Count() - 1); a null pixmap for a number outside the strip.
    QPixmap Cell(int n) const;
    QImage CellImage(int n) const;

private:
    QImage picture_;
    int rows_ = 0, cols_ = 0;
};

}  // namespace zv
