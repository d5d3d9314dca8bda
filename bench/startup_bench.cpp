// Start-up time: from the start of the process's main to the first painted frame, for the
// game's main screen ("game") or a bare Qt window started the same way ("bare").
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "main/form1.h"
#include "resources/pictures.h"
#include "state/dice.h"
#include "state/worldtable.h"

namespace {

QElapsedTimer clock_;

// Reports the time of the first paint of the window it watches and ends the run.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(qApp, [] {
                std::printf("%.2f\n", clock_.nsecsElapsed() / 1e6);
                std::fflush(stdout);
                std::_Exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    clock_.start();
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    FirstFrame watch;
    if (bare) {
        QWidget w;
        w.resize(1100, 700);
        w.installEventFilter(&watch);
        w.show();
        return app.exec();
    }
    const QDir dir(ZV_BUILD_DIR);
    zv::ClockDice dice;
    zv::Module1 m;
    m.dice = &dice;
    m.Planets = zv::ReadTable(dir.filePath("data.csv").toStdString());
    QString error;
    if (!zv::pictures::CheckRuntimeFiles(dir.path(), &error)) return 1;
    zv::Form1 form(m, dir.path());
    form.installEventFilter(&watch);
    form.show();
    return app.exec();
}
