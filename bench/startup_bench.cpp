// Start-up: the time to the first painted frame and the peak resident size, for the game's main
// screen ("game") and for two floors started the same way: a bare Qt window ("bare") and a plain
// window with one label in the game's font ("label"), which pays the font set-up that any text
// costs.
//
// Prints one line: ms from launch, ms from main, CPU ms of the process (all three at the first
// frame), peak resident KiB, and (game only, else 0) the KiB of the decoded pictures the game
// holds. "From launch" needs ZV_LAUNCH_US, the wall clock in microseconds at the moment the
// launcher started the program (bench/startup.sh sets it); without it that figure is the time
// from main. With ZV_SMAPS naming a file, the process's memory map with each mapping's resident
// size is written there too, to see where the memory went.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

#include "main/form1.h"
#include "main/startup.h"
#include "resources/pictures.h"
#include "ui/widgets.h"

namespace {

QElapsedTimer fromMain;
long long launchUs = 0;
std::function<long long()> picturesKb = [] { return 0LL; };

long long NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The process's peak resident size so far (VmHWM), in KiB.
long long PeakKb() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Reports the first paint of the window it watches, once its event is handled, and ends the run.
// With ZV_SETTLE_MS, the peak resident size is read that many ms after the first frame, once
// what start-up left running beside it (decoding pictures) is done.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(qApp, [] { FrameShown(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void FrameShown() {
        const double main = fromMain.nsecsElapsed() / 1e6;
        const double launch = launchUs > 0 ? (NowUs() - launchUs) / 1e3 : main;
        const double cpu = CpuMs();
        const char* settle = std::getenv("ZV_SETTLE_MS");
        QTimer::singleShot(settle ? std::atoi(settle) : 0, qApp, [=] {
            const long long peak = PeakKb();
            if (const char* dump = std::getenv("ZV_SMAPS")) {
                QFile in("/proc/self/smaps"), out(dump);
                if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) out.write(in.readAll());
            }
            std::printf("%.2f %.2f %.2f %lld %lld\n", launch, main, cpu, peak, picturesKb());
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

    bool done_ = false;
};

long long ImageKb(const QImage& i) { return i.sizeInBytes() / 1024; }

// The decoded pictures the game holds after start-up: the main screen's background, the strips
// and icons stored with the game, and the sector map's card strip (750 x 4420), decoded once
// the first frame is up and kept for the map.
long long HeldPicturesKb(const zv::Form1& form) {
    using namespace zv::pictures;
    long long kb = ImageKb(form.Background().toImage());
    for (const zv::PictureClip* c : {&PictureClip1(), &PCShip(), &PCPlanet(), &PCTrade(), &PCType()})
        kb += ImageKb(c->Picture());
    kb += ImageKb(HunterIcon()) + ImageKb(WindowIcon());
    return kb + qint64(CardCols * CardWidth) * (CardRows * CardHeight) * 4 / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    fromMain.start();
    if (const char* t = std::getenv("ZV_LAUNCH_US")) launchUs = std::atoll(t);
    const char* mode = argc > 1 ? argv[1] : "game";
    QApplication app(argc, argv);
    FirstFrame watch;
    if (std::strcmp(mode, "bare") == 0 || std::strcmp(mode, "label") == 0) {
        QWidget window;
        window.resize(1100, 700);
        if (std::strcmp(mode, "label") == 0) {
            auto* line = new QLabel("Добро пожаловать в Зарнел Восса+!", &window);
            line->setFont(zv::Courier(15, true));
            line->setGeometry(676, 640, 405, 19);
        }
        window.installEventFilter(&watch);
        window.show();
        return app.exec();
    }
    std::unique_ptr<zv::Game> game = zv::StartGame(QDir(ZV_BUILD_DIR));
    picturesKb = [&game] { return HeldPicturesKb(*game->form); };
    game->form->installEventFilter(&watch);
    game->form->show();
    return app.exec();
}
