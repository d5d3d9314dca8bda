// The game left alone: starts it the way the program does, opens the screen named on the command
// line ("main", "market", "map", "battle"), and then only waits for events, for bench/idle.sh to read
// the process's CPU time while nobody plays.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "main/startup.h"
#include "state/catalogue.h"

int main(int argc, char** argv) {
    const char* screen = argc > 1 ? argv[1] : "main";
    QApplication app(argc, argv);
    std::unique_ptr<zv::Game> game = zv::StartGame(QDir(ZV_BUILD_DIR));
    zv::Form1& form = *game->form;
    form.show();
    if (std::strcmp(screen, "market") == 0) {
        form.CmdTrade->click();  // the game starts docked, where Trade is offered
    } else if (std::strcmp(screen, "map") == 0) {
        form.CmdJumpSector->click();
    } else if (std::strcmp(screen, "battle") == 0) {
        // Pirates met on the way: four of them, waiting for the player's first move.
        zv::Module1& m = game->m;
        m.GameState = zv::StCombat;
        m.PirateCount = 4;
        for (int i = 1; i <= 4; ++i) m.Pirates[static_cast<size_t>(i)] = zv::PirateTypes[static_cast<size_t>(i + 4)];
        form.ShowAll();
        form.CmdBattle->click();
    } else if (std::strcmp(screen, "main") != 0) {
        std::fprintf(stderr, "usage: zv-idle-bench main|market|map|battle\n");
        return 2;
    }
    return app.exec();
}
