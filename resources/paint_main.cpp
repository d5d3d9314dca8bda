// zv-paint: writes the pictures the game loads at run time into a folder, or a contact
// sheet of every picture for checking the artwork by eye.
//
//   zv-paint <folder> <data.csv>         writes <folder>/img/space.jpg, jump.jpg, Sector_Cards_750.jpg
//   zv-paint --sheet <out.png> [data.csv]
//   zv-paint --stored <folder>           writes the pictures stored with the game, and stored.qrc
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <vector>

#include "resources/pictures.h"
#include "state/worldtable.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: zv-paint <folder> <data.csv>\n"
                 "       zv-paint --sheet <out.png> [data.csv]\n"
                 "       zv-paint --stored <folder>\n");
    return 2;
}

bool Load(const char* path, std::vector<zv::PlanetRow>* rows) {
    try {
        *rows = zv::ReadTable(path);
        return true;
    } catch (const zv::TableError& e) {
        std::fprintf(stderr, "zv-paint: %s\n", e.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) return Usage();

    std::vector<zv::PlanetRow> rows;
    if (QString(argv[1]) == "--stored") {
        QString error;
        if (!zv::pictures::WriteStoredPictures(QString::fromLocal8Bit(argv[2]), &error)) {
            std::fprintf(stderr, "zv-paint: %s\n", error.toLocal8Bit().constData());
            return 1;
        }
        return 0;
    }
    if (QString(argv[1]) == "--sheet") {
        if (argc > 3 && !Load(argv[3], &rows)) return 1;
        const QImage sheet = zv::pictures::ContactSheet(argc > 3 ? &rows : nullptr);
        if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::fprintf(stderr, "zv-paint: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (!Load(argv[2], &rows)) return 1;
    QString error;
    if (!zv::pictures::WriteRuntimeFiles(QString::fromLocal8Bit(argv[1]), rows, &error)) {
        std::fprintf(stderr, "zv-paint: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
