// Zarnel Vossa+: the program's entry point.
#include <QApplication>

#include "main/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::unique_ptr<zv::Game> game = zv::StartGame(QDir(QCoreApplication::applicationDirPath()));
    game->form->show();
    return app.exec();
}
