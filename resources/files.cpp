// The picture files beside the program: writing them at build time, checking them at
// start-up, and the contact sheet that shows every picture at once.
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <functional>

#include "resources/paintkit.h"
#include "resources/pictures.h"

namespace zv::pictures {

using namespace zv::paint;

namespace {

// JPEG stores no alpha, so the image is converted to RGB32 before writing at quality 92. The
// message is filled only when the caller gives somewhere to put it.
bool Save(const QImage& img, const QString& path, QString* error) {
    QImageWriter w(path, "jpg");
    w.setQuality(92);
    w.setOptimizedWrite(true);
    if (w.write(img.convertToFormat(QImage::Format_RGB32))) return true;
    if (error) *error = QString("cannot write the picture %1: %2").arg(path, w.errorString());
    return false;
}

}  // namespace

bool WriteRuntimeFiles(const QString& dir, const std::vector<PlanetRow>& table, QString* error) {
    const QDir root(dir);
    // mkpath also succeeds when the folder already exists.
    if (!root.mkpath("img")) {
        if (error) *error = "cannot make the folder " + root.filePath("img");
        return false;
    }
    // The && stops at the first failed write, so later pictures are not written and error keeps
    // only that first failure.
    return Save(SpaceBackground(), root.filePath(SpaceFile), error) &&
           Save(JumpBackground(), root.filePath(JumpFile), error) &&
           Save(SectorCards(table), root.filePath(CardsFile), error);
}

bool CheckRuntimeFiles(const QString& dir, QString* error) {
    const QDir root(dir);
    // Files are checked in the order they are written, and the first problem ends the check. Only
    // the card sheet's size is checked, because SectorCards places each card at fixed multiples of
    // CardWidth and CardHeight.
    for (const char* file : {SpaceFile, JumpFile, CardsFile}) {
        const QString path = QDir::cleanPath(root.filePath(file));
        QString why;
        if (!QFileInfo(path).isFile()) {
            why = QString("the picture %1 is missing").arg(path);
        } else {
            // The header is enough to tell a picture and its size; decoding every file here
            // would slow the start for nothing (the screens load them when they need them).
            QImageReader reader(path);
            // When the format is not recognised, canRead fails and the size stays invalid, so the
            // file is reported as unreadable.
            const QSize size = reader.canRead() ? reader.size() : QSize();
            if (!size.isValid())
                why = QString("the picture %1 cannot be read: %2").arg(path, reader.errorString());
            else if (QString(file) == CardsFile && size != QSize(CardCols * CardWidth, CardRows * CardHeight))
                why = QString("the picture %1 is %2 x %3 pixels; the sector cards need %4 x %5")
                          .arg(path)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(CardCols * CardWidth)
                          .arg(CardRows * CardHeight);
        }
        if (!why.isEmpty()) {
            if (error) *error = why;
            return false;
        }
    }
    return true;
}

namespace {

// Lays pictures out in rows on a large dark page, each with a caption under it.
class Sheet {
public:
    // The page is a fixed 12000 px tall, and Finish crops it to the height used. The painter stays
    // active on page_ from here until Finish, so Finish must run before the page is used.
    explicit Sheet(int width) : page_(NewImage(width, 12000, QColor(34, 36, 44))), width_(width) {
        p_.begin(&page_);
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }

    void Title(const QString& text) {
        NewLine();
        y_ += 10;
        p_.setFont(SansFont(18, true));
        p_.setPen(QColor(255, 230, 150));
        p_.drawText(QRectF(12, y_, width_ - 24, 26), Qt::AlignLeft | Qt::AlignVCenter, text);
        y_ += 32;
    }

    // One picture shown at `scale` (1 = its own size), on a checker ground where it is clear.
    void Add(const QImage& img, double scale, const QString& caption, bool smooth = false) {
        // The slot is at least 40 px wide so the caption box has room. A picture wraps to a new
        // row when its slot and the 12 px gap would pass the page edge.
        const QSizeF size(img.width() * scale, img.height() * scale);
        const double w = std::max(size.width(), 40.0);
        if (x_ + w + 12 > width_) NewLine();
        const QRectF at(x_, y_, size.width(), size.height());
        // 8 px checker squares alternate with the parity of (cx + cy) / 8 and are trimmed at the
        // right and bottom edges.
        for (int cy = 0; cy < size.height(); cy += 8)
            for (int cx = 0; cx < size.width(); cx += 8)
                p_.fillRect(QRectF(at.x() + cx, at.y() + cy, std::min(8.0, size.width() - cx),
                                   std::min(8.0, size.height() - cy)),
                            ((cx + cy) / 8) % 2 ? QColor(70, 72, 84) : QColor(56, 58, 68));
        // The smoothing hint is set on every call, so each picture gets the choice made for it.
        p_.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        p_.drawImage(at, img);
        p_.setFont(SansFont(12, false));
        p_.setPen(QColor(220, 224, 235));
        p_.drawText(QRectF(x_ - 6, y_ + size.height() + 2, w + 12, 16), Qt::AlignHCenter | Qt::AlignTop, caption);
        x_ += w + 12;
        // The row grows to the tallest picture plus 22 px for its caption.
        rowHeight_ = std::max(rowHeight_, size.height() + 22);
    }

    void Strip(const QString& name, const PictureClip& clip, double scale) {
        // The title gives Rows before Cols. Every cell is then shown twice: scaled on one row, and
        // at its own size on the next.
        Title(QString("%1  (%2 x %3 cells of %4 x %5)")
                  .arg(name)
                  .arg(clip.Rows())
                  .arg(clip.Cols())
                  .arg(clip.CellWidth())
                  .arg(clip.CellHeight()));
        for (int n = 0; n < clip.Count(); ++n) Add(clip.CellImage(n), scale, QString::number(n));
        NewLine();
        for (int n = 0; n < clip.Count(); ++n) Add(clip.CellImage(n), 1.0, QString::number(n));
    }

    void NewLine() {
        // An empty row adds no height, so repeated calls, as from Title right after Strip, leave
        // no blank band.
        if (rowHeight_ > 0) y_ += rowHeight_ + 6;
        x_ = 12;
        rowHeight_ = 0;
    }

    QImage Finish() {
        // Closing the row first counts its height in y_. The painter must end before the page is
        // copied, and 10 px of margin is kept below.
        NewLine();
        p_.end();
        return page_.copy(0, 0, width_, y_ + 10);
    }

private:
    QImage page_;
    QPainter p_;
    int width_;
    double x_ = 12, y_ = 0, rowHeight_ = 0;
};

}  // namespace

// With no table the sector cards are left out. Cells 0 to CardBackCell are shown, as in
// SectorCards, without the unused cells after the back.
QImage ContactSheet(const std::vector<PlanetRow>* table) {
    Sheet s(1600);
    s.Strip("PictureClip1", PictureClip1(), 2);
    s.Strip("PCShip (main)", PCShip(), 2);
    s.Strip("PCPlanet", PCPlanet(), 2);
    s.Strip("PCTrade", PCTrade(), 2);
    s.Strip("PCType", PCType(), 2);
    s.Strip("PCShip (battle)", BattleShip(), 2);
    s.Strip("PCAllies", PCAllies(), 2);
    for (int n = 1; n <= 5; ++n) s.Strip(QString("PCPirate(%1)").arg(n), PCPirate(n), 2);
    s.Strip("PCPolice", PCPolice(), 2);
    s.Strip("PCRocket", PCRocket(), 2);

    s.Title("Icons");
    s.Add(WindowIcon(), 1, "window icon");
    s.Add(HunterIcon(), 2, "hunter x2");
    s.Add(HunterIcon(), 1, "hunter");
    s.Add(Hourglass(), 1, "hourglass");
    s.Add(Salvage(), 2, "salvage x2");
    s.Add(Boom(), 2, "boom x2");
    s.Add(MapShip(), 2, "map ship x2");
    s.Add(MapShip(), 1, "map ship");
    s.Title("Action buttons Ibtn(0..9)");
    for (int n = 0; n < 10; ++n) s.Add(ActionButton(n), 1.4, QString::number(n));

    s.Title("Backgrounds (scaled)");
    s.Add(MainBackground(), 0.2, "main 2560 x 1600", true);
    s.Add(BattleBackground(), 0.28, "battle 1843 x 1037", true);
    s.Add(SpaceBackground(), 0.4, "img/space.jpg", true);
    s.Add(JumpBackground(), 0.4, "img/jump.jpg", true);

    if (table) {
        s.Title("Sector cards (cell c-1 = card c, cell 38 the back)");
        for (int cell = 0; cell <= CardBackCell; ++cell) {
            const QImage face = cell < CardBackCell ? SectorCard(cell + 1, *table) : CardBack();
            s.Add(face, 0.44, QString::number(cell), true);
        }
    }
    return s.Finish();
}

}  // namespace zv::pictures
