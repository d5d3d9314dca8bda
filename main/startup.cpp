#include "main/startup.h"

#include <cstdlib>
#include <exception>

#include "resources/pictures.h"
#include "state/worldtable.h"
#include "ui/widgets.h"

namespace zv {

namespace {

// Start-up cannot go on: say why, and end with an error.
[[noreturn]] void Refuse(const QString& why) {
    ReportFatal(nullptr, "cannot start: " + why);
    std::exit(1);
}

}  // namespace

std::unique_ptr<Game> StartGame(const QDir& dir) {
    auto game = std::make_unique<Game>();
    game->m.dice = &game->dice;
    try {
        game->m.Planets = ReadTable(dir.filePath("data.csv").toStdString());
    } catch (const TableError& e) {
        Refuse(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {  // out of memory on a giant line, say
        Refuse(dir.filePath("data.csv") + ": " + QString::fromUtf8(e.what()));
    }
    QString error;
    if (!pictures::CheckRuntimeFiles(dir.path(), &error)) Refuse(error);
    // Whatever else stops the new game is told the same way, never as an abort.
    try {
        game->form = std::make_unique<Form1>(game->m, dir.path());
    } catch (const std::exception& e) {
        Refuse(QString::fromUtf8(e.what()));
    }
    return game;
}

}  // namespace zv
