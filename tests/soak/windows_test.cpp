// Random input through the real windows, offscreen: random clicks and key presses over the
// main screen, the market, the station and whatever other window of the game is open, with the
// real rules and seeded dice. Nothing may crash, hang in a wait, break an invariant of the
// shared state or leave a window that answers nothing.
//
// The game ends the program when it ends (after its last popup), so each game runs in a child
// process of this test: the child sends inputs until the test's budget is spent or its game
// ends, writing one line per input; the test starts the next seed until the budget is spent.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "main/form1.h"
#include "main/view.h"
#include "market/frmtrade.h"
#include "main/servicestation.h"
#include "soak/game.h"
#include "soak/invariants.h"
#include "state/worldtable.h"

namespace zv::soak {
namespace {

#ifdef ZV_SANITIZED
constexpr long Inputs = 1000;      // the sanitizers make every redraw many times slower
constexpr int ChildSeconds = 600;
constexpr qint64 LongestWaitMs = 120000;
#else
constexpr long Inputs = 4000;
constexpr int ChildSeconds = 120;
constexpr qint64 LongestWaitMs = 30000;
#endif

// ---- the child: one game, random inputs ----

const int Keys[] = {Qt::Key_J, Qt::Key_T, Qt::Key_D, Qt::Key_S, Qt::Key_M, Qt::Key_B, Qt::Key_Space, Qt::Key_F,
                    Qt::Key_Escape, Qt::Key_W, Qt::Key_A, Qt::Key_Return, Qt::Key_Enter, Qt::Key_1, Qt::Key_5,
                    Qt::Key_0, Qt::Key_Backspace, Qt::Key_Period, Qt::Key_Minus, Qt::Key_X, Qt::Key_Tab,
                    // the same letter keys as a Russian layout sends them: О, Е, В, Ы, Ь, И, Ц, Ф
                    0x41E, 0x415, 0x412, 0x42B, 0x42C, 0x418, 0x426, 0x424};

class Monkey : public QObject {
public:
    Monkey(Form1& form, Module1& m, uint32_t seed, long budget) : form_(form), m_(m), rng_(seed), budget_(budget) {
        watch_.Reset(m_);
        atRest_.start();
    }
    void Begin() { QTimer::singleShot(0, this, [this] { Step(); }); }

private:
    void Say(const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    [[noreturn]] void Broke(const std::string& what) {
        Say("BROKEN after input " + std::to_string(count_) + ": " + what);
        Form1::ExitNow(3);
    }

    int Below(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

    // The game's windows on screen now, in the order of their names: the application lists
    // them in no fixed order, and a seed must replay.
    std::vector<QWidget*> Windows() const {
        std::vector<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup) out.push_back(w);
        std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
            return std::make_pair(a->objectName(), QString(a->metaObject()->className())) <
                   std::make_pair(b->objectName(), QString(b->metaObject()->className()));
        });
        return out;
    }

    // A random control of a window, buttons and text boxes more often than the rest.
    QWidget* AnyControl(QWidget* window) {
        std::vector<QWidget*> pick{window};
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (!c->isVisible() || !c->isEnabled()) continue;
            const int weight = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ? 8 : 1;
            for (int i = 0; i < weight; ++i) pick.push_back(c);
        }
        return pick[static_cast<size_t>(Below(static_cast<int>(pick.size())))];
    }

    static std::string Name(QWidget* w) {
        std::string name = w->objectName().toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) name += " '" + b->text().toStdString() + "'";
        return name.empty() ? w->metaObject()->className() : name;
    }

    void Step() {
        if (count_ >= budget_) {
            Say("done " + std::to_string(count_));
            Form1::ExitNow(0);
        }
        ++count_;
        // The next input is queued first: this one may open a wait (a popup, a message box)
        // that only a later input answers.
        QTimer::singleShot(0, this, [this] { Step(); });
        NotePopup();
        std::string what;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // A message box takes the input first.
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box && !box->buttons().isEmpty() && Below(4) != 0) {
                QAbstractButton* b = box->buttons()[Below(static_cast<int>(box->buttons().size()))];
                what = "message box: click " + Name(b);
                Say("i " + std::to_string(count_) + " " + what);
                b->click();
            } else {
                what = "message box: Enter";
                Say("i " + std::to_string(count_) + " " + what);
                QTest::keyClick(modal, Qt::Key_Return);
            }
        } else {
            // A battle opened while a popup of the main screen waits: said, for the figures.
            const QString asking = form_.PopupOpen() ? form_.frmPopup->title() : QString();
            const bool fighting = form_.BattleWindow() != nullptr;
            Input();
            if (!asking.isEmpty() && !fighting && form_.BattleWindow()) Say("battle under " + asking.toStdString());
            Check();
        }
    }

    void Input() {
        // With opponents waiting on the main screen, the battle is often opened under a popup:
        // Space brings up the briefing, and B opens the battle beneath it (or beneath a question).
        if (form_.CmdBattle->isVisibleTo(&form_) && !form_.BattleWindow() && Below(form_.PopupOpen() ? 2 : 10) == 0) {
            const int key = form_.PopupOpen() ? Qt::Key_B : Qt::Key_Space;
            Say("i " + std::to_string(count_) + " key " + (key == Qt::Key_B ? "B" : "Space") + " on Form1");
            QTest::keyClick(&form_, static_cast<Qt::Key>(key));
            return;
        }
        std::vector<QWidget*> windows = Windows();
        if (windows.empty()) Broke("no window of the game is shown");
        // The main screen, where the market and the station open, weighs twice another window.
        for (QWidget* w : Windows())
            if (w == &form_) windows.push_back(w);
        QWidget* window = windows[static_cast<size_t>(Below(static_cast<int>(windows.size())))];
        const int kind = Below(100);
        std::string line = "i " + std::to_string(count_) + " ";
        if (kind < 55) {
            QWidget* c = AnyControl(window);
            const QPoint at(Below(std::max(1, c->width())), Below(std::max(1, c->height())));
            Say(line + "click " + Name(c) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            QTest::mouseClick(c, Qt::LeftButton, {}, at);
        } else if (kind < 90) {
            const int key = Keys[Below(static_cast<int>(std::size(Keys)))];
            QWidget* to = Below(3) ? (window->focusWidget() ? window->focusWidget() : window) : AnyControl(window);
            Say(line + "key " + QTest::toString(QKeySequence(key)) + " on " + Name(to));
            if (key >= 0x400 && key <= 0x4FF) {
                // A Cyrillic letter: the key code and the typed letter, as the layout sends them.
                const QString typed = QString(QChar(key)).toLower();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
                QApplication::sendEvent(to, &press);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
                QApplication::sendEvent(to, &release);
            } else {
                QTest::keyClick(to, static_cast<Qt::Key>(key));
            }
        } else if (form_.Market()->isVisible()) {
            const std::string& text = QuantityTexts[static_cast<size_t>(Below(static_cast<int>(QuantityTexts.size())))];
            Say(line + "type '" + text + "' into txtQ");
            form_.Market()->txtQ()->setText(QString::fromStdString(text));
        } else {
            const QPoint at(Below(window->width()), Below(window->height()));
            QWidget* c = window->childAt(at);
            Say(line + "click " + Name(window) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            if (c) QTest::mouseClick(c, Qt::LeftButton, {}, c->mapFrom(window, at));
            else QTest::mouseClick(window, Qt::LeftButton, {}, at);
        }
    }

    // A popup that has just opened: the last one before the child ends says how the game ended.
    // Once the game's last popup is up the game is over: nothing is checked after it.
    void NotePopup() {
        const QString title = form_.PopupOpen() ? form_.frmPopup->title() : QString();
        if (title != popup_ && !title.isEmpty()) Say("popup " + title.toStdString() + ": " + form_.LbPopup->text().simplified().toStdString());
        popup_ = title;
        for (const char* last : {"Game over", "Игра окончена", "Congratulation!", "Успех!"})
            if (title == QString::fromUtf8(last)) over_ = true;
    }

    // After every input: the shared state's invariants, and windows that answer. The game
    // rests only when no wait is left on the stack (the program's own event loop is the only
    // one running); inside a wait the state may be 111, or about to be put back by a popup
    // just answered.
    void Check() {
        if (over_) return;
        const bool resting = QThread::currentThread()->loopLevel() == 1;
        bool battleShown = false;  // the battle window, open while a battle runs
        for (QWidget* w : Windows()) battleShown = battleShown || w->objectName() == "frmBattle";
        std::vector<std::string> broken = Broken(m_, resting, battleShown);
        for (std::string& b : watch_.Step(m_)) broken.push_back(std::move(b));
        if (form_.PopupOpen() && !form_.cmdPopup[1]->isVisibleTo(&form_)) broken.push_back("a popup without its Ok or Yes button");
        // A wait runs only while its popup or box is shown, or while the battle window counts its
        // ticks; the moment after an answer aside, a wait with none of them is a wait that never
        // ends. Nor may the game stay inside waits for long: a battle's turn takes seconds.
        const bool waiting = !resting && !form_.PopupOpen() && !QApplication::activeModalWidget() && !battleShown;
        unanswerable_ = waiting ? unanswerable_ + 1 : 0;
        if (unanswerable_ >= 50)
            broken.push_back("a wait with nothing shown to end it, for " + std::to_string(unanswerable_) + " inputs");
        if (resting) atRest_.restart();
        if (atRest_.elapsed() > LongestWaitMs)
            broken.push_back("no return from the game's waits for " + std::to_string(atRest_.elapsed() / 1000) + " s");
        if (resting) {
            if (form_.PopupOpen()) broken.push_back("a popup shown that nothing waits on");
            const Buttons b = OfferedButtons(m_);
            const std::pair<QPushButton*, bool> buttons[] = {
                {form_.CmdTrade, b.Trade},     {form_.CMD_Start, b.Start},         {form_.CmdBattle, b.Battle},
                {form_.CmdCargo2, b.Cargo2},   {form_.CmdDocking, b.Docking},      {form_.CmdServiceS, b.ServiceS},
                {form_.CmdFuelCrack, b.FuelCrack}, {form_.CmdBuyFuel, b.BuyFuel},
            };
            for (const auto& [button, offered] : buttons)
                if (button->isVisibleTo(&form_) != offered)
                    broken.push_back(button->objectName().toStdString() + (offered ? " offered but hidden" : " shown but not offered"));
            if (form_.Station()->isVisibleTo(&form_) && m_.GameState != StDock) broken.push_back("the station open outside the dock");
        }
        if (!broken.empty()) {
            std::string all;
            for (const std::string& b : broken) all += "\n    " + b;
            Broke(all + "\n    " + Summary(m_));
        }
    }

    static std::string Summary(const Module1& m) {
        return "state " + std::to_string(m.GameState) + ", planet " + std::to_string(m.Ship.Planet) + ", cash " +
               std::to_string(m.Ship.Cash) + ", fuel " + std::to_string(m.Ship.Fuel);
    }

    Form1& form_;
    Module1& m_;
    std::mt19937 rng_;
    long budget_;
    long count_ = 0;
    Watch watch_;
    QString popup_;
    bool over_ = false;
    long unanswerable_ = 0;
    QElapsedTimer atRest_;  // since the game was last at rest, no wait on the stack
};

int Child(int argc, char** argv, uint32_t seed, long budget) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SeededDice dice(seed);
    Module1 m;
    m.dice = &dice;
    m.Planets = ReadTable(ZV_BUILD_DIR "/data.csv");
    Form1 form(m, ZV_BUILD_DIR);
    form.show();
    Monkey monkey(form, m, seed, budget);
    monkey.Begin();
    return app.exec();
}

// ---- the test: games in child processes until the budget is spent ----

struct ChildRun {
    long inputs = 0;
    bool done = false;      // the budget ran out with the game still going
    std::string ending;     // the last popup before the end
    std::map<std::string, int> battlesUnder;  // battles opened while a popup waited, by its title
    std::string failure;    // a crash, a hang or a broken check, with the last inputs
};

ChildRun RunChild(uint32_t seed, long budget) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {"--child", QString::number(seed), QString::number(budget)});
    ChildRun run;
    std::vector<std::string> last;
    auto read = [&] {
        while (p.canReadLine()) {
            const std::string line = p.readLine().trimmed().toStdString();
            if (line.rfind("i ", 0) == 0) ++run.inputs;
            if (line.rfind("popup ", 0) == 0) run.ending = line.substr(6);
            if (line.rfind("done ", 0) == 0) run.done = true;
            if (line.rfind("battle under ", 0) == 0) ++run.battlesUnder[line.substr(13)];
            last.push_back(line);
            if (last.size() > 25) last.erase(last.begin());
        }
    };
    const bool started = p.waitForStarted(10000);
    bool finished = false;
    QElapsedTimer clock;
    clock.start();
    while (started && !(finished = p.waitForFinished(200)) && clock.elapsed() < ChildSeconds * 1000) read();
    read();
    std::string why;
    if (!started) why = "the child did not start";
    else if (!finished) why = "hung: no end after " + std::to_string(ChildSeconds) + " s";
    else if (p.exitStatus() == QProcess::CrashExit) why = "crashed";
    else if (p.exitCode() != 0) why = "exit code " + std::to_string(p.exitCode());
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    if (!why.empty()) {
        run.failure = "seed " + std::to_string(seed) + ": " + why + " (replay: windows_soak_tests --child " +
                      std::to_string(seed) + " " + std::to_string(budget) + ")\n  last lines:";
        for (const std::string& l : last) run.failure += "\n    " + l;
    }
    return run;
}

// ZV_WINDOW_INPUTS=100000 makes a long run of it.
long Budget() {
    const char* v = std::getenv("ZV_WINDOW_INPUTS");
    return v && std::atol(v) > 0 ? std::atol(v) : Inputs;
}

TEST(RandomInput, ThroughTheRealWindowsNothingCrashesHangsOrBreaks) {
    const long budget = Budget();
    long inputs = 0;
    int games = 0;
    std::map<std::string, int> endings, battlesUnder;
    for (uint32_t seed = 1; inputs < budget; ++seed) {
        const ChildRun run = RunChild(seed, budget - inputs);
        ++games;
        inputs += run.inputs;
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        ASSERT_GT(run.inputs, 0) << "seed " << seed << " took no input";
        ++endings[run.done ? "still running" : run.ending];
        for (const auto& [title, n] : run.battlesUnder) battlesUnder[title] += n;
    }
    std::string summary;
    for (const auto& [ending, n] : endings) summary += "\n  " + std::to_string(n) + " x " + ending;
    summary += "\nbattles opened while a popup waited:";
    for (const auto& [title, n] : battlesUnder) summary += "\n  " + std::to_string(n) + " under " + title;
    std::printf("%ld inputs through the windows in %d games:%s\n", inputs, games, summary.c_str());
    EXPECT_GE(inputs, budget);
}

}  // namespace
}  // namespace zv::soak

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child")
        return zv::soak::Child(argc, argv, static_cast<uint32_t>(std::stoul(argv[2])), std::stol(argv[3]));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
