// The main screen on a real window, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <cstdio>

#include "battle/frmbattle.h"
#include "main/destinations.h"
#include "main/form1.h"
#include "main/popup.h"
#include "main/view.h"
#include "state/catalogue.h"
#include "resources/pictures.h"
#include "main/servicestation.h"
#include "main/startup.h"
#include "market/frmtrade.h"
#include <QLineEdit>
#include "ui/keys.h"
#include "ui/langswitch.h"
#include "state/worldtable.h"
#include "testkit/fakes.h"

using namespace zv;

namespace {

struct MainScreen : ::testing::Test {
    test::ScriptedDice dice;
    Module1 m;
    std::unique_ptr<Form1> form;

    void SetUp() override {
        for (int i = 0; i < 90; ++i) dice.Add(0.5f);  // the first price roll
        m.dice = &dice;
        m.Planets = ReadTable(ZV_BUILD_DIR "/data.csv");
        form = std::make_unique<Form1>(m, ZV_BUILD_DIR);
    }

    void Release(int key) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &release);
    }
};

}  // namespace

// A table that keeps every rule of the format but has more lines than a 16-bit line number
// counts is refused at start-up like any bad table: the report, naming the file and the line,
// on stderr (and in a message box on a desktop) and exit code 1, never an abort.
TEST(StartUp, RefusesATableLongerThanALineNumberCounts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("img")));
    for (const char* f : {"img/space.jpg", "img/jump.jpg", "img/Sector_Cards_750.jpg"})
        ASSERT_TRUE(QFile::copy(QString(ZV_BUILD_DIR "/") + f, dir.filePath(f)));
    std::ifstream shipped(ZV_BUILD_DIR "/data.csv", std::ios::binary);
    std::ofstream out(dir.filePath("data.csv").toStdString(), std::ios::binary);
    std::string text;
    for (int line = 1; std::getline(shipped, text); ++line) {
        out << text << "\n";
        if (line == 2)  // lines that describe nothing, after the start planet
            for (int i = 0; i < 32766; ++i) out << "0;0;Nothing;M;2;;0;;;;\n";
    }
    out.close();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartGame(QDir(dir.path())), ::testing::ExitedWithCode(1),
                "cannot start: .*data\\.csv, line 32768: the world table has more than 32767 lines; a planet is "
                "known by its line number, a 16-bit whole number");
}

TEST_F(MainScreen, StartsInRussianAtTheStartPlanet) {
    EXPECT_TRUE(m.LangRus);
    EXPECT_EQ(m.GameState, StDock);
    EXPECT_EQ(form->CMD_Start->text(), "Прыжок (J)");
    EXPECT_EQ(form->CMD_Start->toolTip(), "Jump (J)");
    EXPECT_EQ(form->windowTitle(), "Zarnel Vossa+");
    EXPECT_EQ(form->Lb_NamePL->text().toStdString(), m.Planets[2].Name());
    EXPECT_EQ(form->Panels[1]->text(), "В доке");
    EXPECT_EQ(form->LbDate->text(), "01ч:10д:19н до взрыва звезды");
    EXPECT_TRUE(form->CMD_Start->isVisibleTo(form.get()));
    EXPECT_FALSE(form->CmdDocking->isVisibleTo(form.get()));
    EXPECT_TRUE(form->OpTarget[2]->isVisibleTo(form.get()));
    EXPECT_EQ(dice.Left(), 0u);

    // Two switches give back every text.
    form->CmdLang_Click();
    EXPECT_EQ(form->CMD_Start->text(), "Jump (J)");
    EXPECT_EQ(form->Frame1->title(), "Cargo");
    EXPECT_EQ(form->LbDate->text(), "01h:10d:19w before the star explosion");
    form->CmdLang_Click();
    EXPECT_EQ(form->CMD_Start->text(), "Прыжок (J)");
    EXPECT_EQ(form->ChkRefuel->text(), "Автозаправка");
    EXPECT_EQ(form->Panels[5]->text(), "Деньги:  100 cr");
}

// The strips and icons come stored in the program, exactly as painted.
TEST(StoredPictures, AreInTheProgram) {
    for (const char* name : {"PictureClip1", "PCShip", "PCPlanet", "PCTrade", "PCType", "HunterIcon", "WindowIcon"})
        EXPECT_TRUE(QFile::exists(QString(":/stored/%1.argb").arg(name))) << name;
    EXPECT_EQ(pictures::PCTrade().Picture().size(), QSize(440, 40));
    EXPECT_EQ(pictures::PictureClip1().Cell(13).size(), QSize(40, 40));
}

TEST_F(MainScreen, ActivationTitlesTheWindowAndTheLogTypes) {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(form->windowTitle(), "Zarnel Vossa+ Ver. 1.0.18");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->LbTxt[1]->text() == "Добро пожаловать в Зарнел Восса+!"; }, 10000));
    QPalette p = form->LbTxt[1]->palette();
    EXPECT_EQ(p.color(QPalette::WindowText), QColor(0, 255, 0));
}

// The log's typist ticks only while a line waits: from the first activation, and again when a
// line is queued; once the queue is typed it stops, and the bottom line keeps the cursor alone.
TEST_F(MainScreen, TheTypistRunsOnlyWhileALineWaits) {
    form->DebugTxt("Before the window", "До окна");
    EXPECT_FALSE(form->Timer1->isActive());  // the lines wait for the window to be activated
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(form->Timer1->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Timer1->isActive(); }, 10000));
    EXPECT_EQ(form->LbTxt[1]->text(), "До окна");
    EXPECT_EQ(form->LbTxt[2]->text(), "Нажми на пробел, командир");
    EXPECT_EQ(form->LbTxt[0]->text(), "|");

    form->DebugTxt("Docked", "Стыковка", ClrGreen);
    EXPECT_TRUE(form->Timer1->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->LbTxt[1]->text() == "Стыковка"; }, 10000));
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->LbTxt[0]->text(), "|");
    EXPECT_EQ(form->LbTxt[1]->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

TEST_F(MainScreen, SpaceOpensTheBriefingAndAnswersIt) {
    form->show();
    QString title;
    int16_t stateSeen = 0;
    QTimer::singleShot(50, [&] {
        title = form->frmPopup->title();
        stateSeen = m.GameState;
        EXPECT_TRUE(form->PopupOpen());
        EXPECT_FALSE(form->CMD_Start->isVisibleTo(form.get()));
        EXPECT_FALSE(form->cmdPopup[2]->isVisibleTo(form.get()));
        Release(Qt::Key_Space);  // Space presses Ok
    });
    Release(Qt::Key_Space);
    EXPECT_EQ(title, "Ваша миссия");
    EXPECT_EQ(stateSeen, StPopup);
    EXPECT_EQ(m.GameState, StDock);
    EXPECT_FALSE(form->PopupOpen());
    EXPECT_TRUE(form->CMD_Start->isVisibleTo(form.get()));
}

// A market trade passes hours without redrawing the main screen: the briefing quotes the date
// line the player sees, not the clock.
TEST_F(MainScreen, TheBriefingQuotesTheDateLineAsShown) {
    form->show();
    m.Ship.Cash = 5000;
    Release(Qt::Key_T);
    form->Market()->SelectGoods(1);
    form->Market()->SelectHold(1);
    form->Market()->txtQ()->setText("1");
    form->Market()->CmdBuy()->click();
    ASSERT_EQ(m.Ship.CargoQty[1], 1);
    const QString shown = form->LbDate->text();
    ASSERT_NE(shown.toStdString(), DateLine(m));  // the clock has moved on since the redraw
    QString text;
    QTimer::singleShot(50, [&] {
        text = form->LbPopup->text();
        form->cmdPopup[1]->click();
    });
    Release(Qt::Key_Space);
    EXPECT_TRUE(text.contains("Часики тикают. Осталось " + shown + "\n")) << text.toStdString();
}

// The disc is one flat colour, so the popup's shade lightens all of it alike and no part of
// it sinks into the sky.
TEST_F(MainScreen, ThePlanetIsOneColourUnderTheShadeToo) {
    form->show();
    const QColor planet = GameColor(PlanetColor[KindIndex(m.Planets[2].Kind())]);
    const QColor lit = GameColor(PlanetColor[KindIndex(m.Planets[2].Kind())] | 0x3F3F3F);
    ASSERT_EQ(form->ShPlanet->geometry(), QRect(300, 100, 500, 500));
    // Points of the disc that no control covers: its left, top, right and lower middle.
    const QPoint points[] = {{330, 350}, {550, 120}, {780, 350}, {550, 430}, {420, 200}, {680, 540}};
    QImage plain = form->grab().toImage();
    form->ShShadow->show();
    form->ShShadow->raise();
    QImage shaded = form->grab().toImage();
    form->ShShadow->hide();
    for (QPoint p : points) {
        EXPECT_EQ(plain.pixelColor(p), planet) << p.x() << "," << p.y();
        EXPECT_EQ(shaded.pixelColor(p), lit) << p.x() << "," << p.y();
    }
}

// The destination panel: a refused click on an option undoes only its own check mark, and the
// panel's text keeps the language it was written in until the next choice writes it again.
TEST_F(MainScreen, TheDestinationPanelKeepsItsChoiceAndItsLanguage) {
    form->show();
    std::vector<int> shown;
    for (int i = 1; i <= 4; ++i)
        if (m.Options[i].Visible) shown.push_back(i);
    ASSERT_GE(shown.size(), 2u);
    const int option = shown[0], other = shown[1];
    EXPECT_EQ(form->LB_TargetInfo->text(), "Выберете пункт назначения...");
    form->CmdLang_Click();
    EXPECT_EQ(form->LB_TargetInfo->text(), "Выберете пункт назначения...");
    form->CmdLang_Click();

    form->OpTarget[option]->click();
    ASSERT_EQ(m.TargetOption, option);
    const QString name = QString::fromStdString(m.Target.Name);
    const QString distance = QString::number(m.Target.Dist);
    EXPECT_EQ(form->LB_TargetInfo->text(), "Название: " + name + "\nДистанция: " + distance);
    ASSERT_FALSE(form->ITarget[1]->pixmap().isNull());

    // Refused in flight: the choice, the panel and its icons stay.
    m.GameState = StJump;
    form->OpTarget[other]->click();
    EXPECT_EQ(m.TargetOption, option);
    EXPECT_FALSE(form->OpTarget[other]->isChecked());
    EXPECT_TRUE(form->OpTarget[option]->isChecked());
    EXPECT_EQ(form->LB_TargetInfo->text(), "Название: " + name + "\nДистанция: " + distance);
    EXPECT_FALSE(form->ITarget[1]->pixmap().isNull());
    EXPECT_FALSE(form->ITarget[2]->pixmap().isNull());

    // A switch leaves the panel in Russian; the next choice writes it in English.
    m.GameState = StDock;
    form->CmdLang_Click();
    EXPECT_EQ(form->LB_TargetInfo->text(), "Название: " + name + "\nДистанция: " + distance);
    EXPECT_EQ(form->frmTargetData->title(), "Target data");
    form->OpTarget[option]->click();
    EXPECT_EQ(form->LB_TargetInfo->text(), "Name: " + name + "\nDistance: " + distance);
    EXPECT_FALSE(form->ITarget[1]->pixmap().isNull());

    // A rebuilt list writes "Choose target..." in the language in force, and it stays so.
    Show_Target(m, m.Ship.Planet);
    EXPECT_EQ(form->LB_TargetInfo->text(), "Choose target...");
    form->CmdLang_Click();
    EXPECT_EQ(form->LB_TargetInfo->text(), "Choose target...");
}

TEST_F(MainScreen, LettersActOnlyWhileTheirButtonIsShown) {
    QSignalSpy trade(form->CmdTrade, &QPushButton::clicked);
    QSignalSpy docking(form->CmdDocking, &QPushButton::clicked);
    QSignalSpy battle(form->CmdBattle, &QPushButton::clicked);
    QSignalSpy map(form->CmdJumpSector, &QPushButton::clicked);
    Release(Qt::Key_T);
    Release(Qt::Key_D);
    Release(Qt::Key_B);
    Release(Qt::Key_M);
    Release(Qt::Key_F);
    EXPECT_EQ(trade.count(), 1);
    EXPECT_EQ(docking.count(), 0);
    EXPECT_EQ(battle.count(), 0);
    EXPECT_EQ(map.count(), 1);
    m.GameState = StJump;
    form->ShowAll();
    Release(Qt::Key_T);
    EXPECT_EQ(trade.count(), 1);
}

// A Russian layout sends the letter key's Cyrillic letter: upper case as the key, the typed
// letter as the text. The letters still act by their place on the keyboard.
TEST_F(MainScreen, LettersActByTheirPlaceOnARussianKeyboard) {
    const struct {
        char16_t russian;
        int latin;
    } keys[] = {{u'И', Qt::Key_B}, {u'В', Qt::Key_D}, {u'О', Qt::Key_J}, {u'Ь', Qt::Key_M}, {u'Ы', Qt::Key_S},
                {u'Е', Qt::Key_T}, {u'Ц', Qt::Key_W}, {u'Ф', Qt::Key_A}, {u'А', Qt::Key_F}};
    for (const auto& k : keys) {
        const QString typed = QString(QChar(k.russian)).toLower();
        EXPECT_EQ(LatinKey(QKeyEvent(QEvent::KeyRelease, k.russian, Qt::NoModifier, typed)), k.latin) << k.latin;
        EXPECT_EQ(LatinKey(QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, typed)), k.latin) << k.latin;
        EXPECT_EQ(LatinKey(QKeyEvent(QEvent::KeyRelease, k.latin, Qt::NoModifier, typed)), k.latin) << k.latin;
    }
    EXPECT_EQ(LatinKey(QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ")), Qt::Key_Space);
    EXPECT_EQ(LatinKey(QKeyEvent(QEvent::KeyRelease, u'Ж', Qt::NoModifier, "ж")), int(u'Ж'));  // the key of ";"

    QSignalSpy trade(form->CmdTrade, &QPushButton::clicked);
    QSignalSpy service(form->CmdServiceS, &QPushButton::clicked);
    QSignalSpy jump(form->CMD_Start, &QPushButton::clicked);
    QSignalSpy map(form->CmdJumpSector, &QPushButton::clicked);
    QSignalSpy docking(form->CmdDocking, &QPushButton::clicked);
    QSignalSpy fuel(form->CmdBuyFuel, &QPushButton::clicked);
    auto release = [&](char16_t letter) {
        QKeyEvent e(QEvent::KeyRelease, letter, Qt::NoModifier, QString(QChar(letter)).toLower());
        QApplication::sendEvent(form.get(), &e);
    };
    for (char16_t letter : {u'Е', u'Ы', u'О', u'Ь', u'В', u'А'}) release(letter);
    EXPECT_EQ(trade.count(), 1);
    EXPECT_EQ(service.count(), 1);
    EXPECT_EQ(jump.count(), 1);
    EXPECT_EQ(map.count(), 1);
    EXPECT_EQ(docking.count(), 0);  // not offered in the dock
    EXPECT_EQ(fuel.count(), 0);     // the fuel button has no key
}

// On a layout of another script a letter key acts by its place, which the platform tells by its
// key code (X11's and Wayland's, the virtual key of Windows and macOS): Ukrainian and Belarusian
// layouts both type "і" on the key of S, so no table of letters could tell it; a Greek layout is
// known to no table at all. A Latin letter is the key it names; one outside A to Z is no game
// key wherever it stands (Turkish F, BÉPO, the µ of a German layout); and a key that types no
// letter stays itself.
TEST(Keys, LettersActByTheirPlaceOnEveryLayout) {
    const struct {
        const char* platform;
        int key;
        const char* text;
        quint32 keyCode, virtualKey;
        int latin;
    } cases[] = {
        {"xcb", 0x406, "і", 39, 0x6a6, Qt::Key_S},          // Ukrainian or Belarusian: the key of S
        {"xcb", 0x39C, "μ", 58, 0x7ec, Qt::Key_M},          // Greek: the key of M
        {"xcb", 0x3A3, "σ", 39, 0x7f2, Qt::Key_S},          // Greek: the key of S
        {"xcb", 0x41E, "о", 44, 0x6cf, Qt::Key_J},          // Russian: the key of J
        {"xcb", 0x404, "є", 48, 0x6a4, 0x404},              // a letter off the letter keys stays itself
        {"xcb", 0x428, "ш", 34, 0x6db, 0x428},              // where the place is told, it alone decides
        {"xcb", 0x41E, "о", 0, 0, Qt::Key_J},               // a made-up key with no place: the letter
        {"xcb", Qt::Key_A, "a", 24, 'a', Qt::Key_A},        // AZERTY: A where Q stands is A
        {"xcb", Qt::Key_Comma, ",", 58, ',', Qt::Key_Comma},  // AZERTY: the key of M types no letter
        {"xcb", Qt::Key_Space, " ", 65, ' ', Qt::Key_Space},
        {"xcb", Qt::Key_Ccedilla, "ç", 56, 0xe7, Qt::Key_Ccedilla},  // Turkish F: ç where B stands is no B
        {"xcb", Qt::Key_Egrave, "è", 28, 0xe8, Qt::Key_Egrave},      // BÉPO: è where T stands is no T
        {"xcb", Qt::Key_Eacute, "é", 25, 0xe9, Qt::Key_Eacute},      // BÉPO: é where W stands is no W
        {"xcb", Qt::Key_J, "j", 52, 'j', Qt::Key_J},                  // Turkish F: j where Z stands is J
        {"xcb", Qt::Key_mu, "µ", 58, 0xb5, Qt::Key_mu},               // German: AltGr and M type µ, no M
        {"xcb", 0x39C, "µ", 58, 0xb5, 0x39C},                         // told by µ as typed, not its upper case
        {"offscreen", Qt::Key_mu, "µ", 0, 0, Qt::Key_mu},
        {"wayland", Qt::Key_Ccedilla, "ç", 56, 0xe7, Qt::Key_Ccedilla},
        {"cocoa", Qt::Key_Eacute, "é", 0, 0x0D, Qt::Key_Eacute},
        {"offscreen", Qt::Key_Ccedilla, "ç", 0, 0, Qt::Key_Ccedilla},
        {"wayland", 0x39C, "μ", 58, 0x7ec, Qt::Key_M},
        {"windows", 0x39C, "μ", 50, 'M', Qt::Key_M},
        {"windows", 0x406, "і", 31, 'S', Qt::Key_S},
        {"windows", 0x428, "ш", 26, 0xDB, 0x428},
        {"cocoa", 0x39C, "μ", 0, 0x2E, Qt::Key_M},
        {"cocoa", 0x424, "ф", 0, 0x00, Qt::Key_A},
        {"offscreen", 0x41E, "о", 0, 0, Qt::Key_J},         // no place given: the Russian letter tells it
        {"offscreen", 0x406, "і", 0, 0, 0x406},
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyRelease, c.key, Qt::NoModifier, c.keyCode, c.virtualKey, 0, QString::fromUtf8(c.text));
        EXPECT_EQ(LatinKey(e, c.platform), c.latin) << c.platform << " " << c.text;
    }
}

// A key acts once, on its release: its press alone does nothing, on a Latin layout or another.
TEST_F(MainScreen, AKeyActsOnItsReleaseOnly) {
    QSignalSpy trade(form->CmdTrade, &QPushButton::clicked);
    QSignalSpy map(form->CmdJumpSector, &QPushButton::clicked);
    for (int key : {int(Qt::Key_T), int(u'Ь')}) {
        const QString text = key == Qt::Key_T ? QString("t") : QString("ь");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(form.get(), &press);
        EXPECT_EQ(trade.count() + map.count(), 0) << key;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(form.get(), &release);
        EXPECT_EQ(trade.count() + map.count(), 1) << key;
        trade.clear();
        map.clear();
    }
}

// Every button of the main screen shows its whole caption, in either language: the caption's
// lines lie inside the button's contents, in the font the button draws them with.
TEST_F(MainScreen, EveryButtonShowsItsWholeCaption) {
    form->show();
    // The whole text inside the button's contents, with room free on both sides.
    auto check = [](QPushButton* b) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const QRect text = b->fontMetrics().boundingRect(contents, Qt::AlignCenter, b->text());
        const std::string at = b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"";
        EXPECT_FALSE(b->text().isEmpty()) << at;
        EXPECT_TRUE(contents.contains(text))
            << at << " needs " << text.width() << " x " << text.height() << " in " << contents.width() << " x "
            << contents.height();
        EXPECT_GE(text.left(), CaptionMargin) << at << " touches the left border";
        EXPECT_GE(b->width() - 1 - text.right(), CaptionMargin) << at << " touches the right border";
    };
    for (bool russian : {true, false}) {
        if (m.LangRus != russian) form->CmdLang->click();
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (!b->objectName().startsWith("cmdPopup")) check(b);
        // The popup's buttons, with the captions each size of question writes on them.
        for (int size : {1, 2}) {
            QTimer::singleShot(20, [&] {
                check(form->cmdPopup[1]);
                if (size == 2) check(form->cmdPopup[2]);
                form->cmdPopup[1]->click();
            });
            Popup(m, "Question", "Вопрос", "Yes?", "Да?", size);
        }
    }
}

// The automatic refuelling box keeps its white label, and its tick shows dark on the white box.
TEST_F(MainScreen, TheRefuellingTickShowsDarkOnItsBox) {
    form->show();
    auto darkInBox = [&] {
        QStyleOptionButton opt;
        opt.initFrom(form->ChkRefuel);
        // Inside the box's edge, where only its white ground and the tick are drawn.
        const QRect box = form->ChkRefuel->style()
                              ->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, form->ChkRefuel)
                              .adjusted(2, 2, -2, -2);
        const QImage shot = form->ChkRefuel->grab().toImage();
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (QColor(shot.pixel(x, y)).value() < 90) ++dark;
        return dark;
    };
    form->ChkRefuel->setChecked(false);
    EXPECT_EQ(darkInBox(), 0);
    form->ChkRefuel->setChecked(true);
    EXPECT_GE(darkInBox(), 6);
    // The label beside the box is drawn white.
    QStyleOptionButton opt;
    opt.initFrom(form->ChkRefuel);
    const QRect label = form->ChkRefuel->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, form->ChkRefuel);
    const QImage shot = form->ChkRefuel->grab().toImage();
    int white = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right() && x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)).lightness() > 230) ++white;
    EXPECT_GE(white, 40);
}

// A popup keeps Battle offered while opponents wait: the button shows, and beside the question's
// panel the veil lets a click through to it; B opens the battle window under the question and
// passes its 23 hours. The answer puts back the state behind the question with the battle still
// open, so that the main screen offers no Jump beside it. With no opponent waiting, B does nothing.
TEST_F(MainScreen, BattleStaysOfferedWhileAPopupWaitsWithOpponents) {
    form->show();
    auto clock = [&] { return static_cast<long>(m.StarDate) * 24 + m.DayHour; };

    m.GameState = StJump;
    form->ShowAll();
    bool shownAlone = true;
    QTimer::singleShot(20, [&] {
        shownAlone = form->CmdBattle->isVisibleTo(form.get());
        Release(Qt::Key_B);
        form->cmdPopup[1]->click();
    });
    const long before = clock();
    Popup(m, "Question", "Вопрос", "Yes?", "Да?");
    EXPECT_FALSE(shownAlone);
    EXPECT_EQ(form->BattleWindow(), nullptr);
    EXPECT_EQ(clock(), before);

    m.GameState = StMerchant;
    m.PirateCount = 1;
    m.Pirates[1] = PirateTypes[1];
    m.AlliesCount = 1;
    m.Allies[1] = ShipTypes[9];
    form->ShowAll();
    bool shown = false, opened = false, stillAsking = false;
    QWidget* underTheVeil = nullptr;
    int16_t stateInside = 0;
    long hours = 0;
    QTimer::singleShot(20, [&] {
        shown = form->CmdBattle->isVisibleTo(form.get());
        underTheVeil = form->childAt(800, 470);  // right of the panel, over the button
        dice.Face(1, 8);  // the battle's set-up: the ally's place, the pirate's column, row, heading
        dice.Face(1, 10);
        dice.Face(1, 10);
        dice.Face(1, 8);
        const long t = clock();
        Release(Qt::Key_B);
        hours = t - clock();
        opened = form->BattleWindow() && form->BattleWindow()->isVisible();
        stillAsking = form->PopupOpen();
        stateInside = m.GameState;
        form->cmdPopup[2]->click();
    });
    EXPECT_FALSE(Popup(m, "Question", "Вопрос", "Yes?", "Да?"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(underTheVeil, form->CmdBattle);
    EXPECT_TRUE(opened);
    EXPECT_EQ(hours, 23);
    EXPECT_TRUE(stillAsking);
    EXPECT_EQ(stateInside, StPopup);
    EXPECT_EQ(dice.Left(), 0u);
    EXPECT_EQ(m.GameState, StMerchant);
    EXPECT_TRUE(m.BattleOpen);
    EXPECT_TRUE(form->CmdBattle->isVisibleTo(form.get()));
    EXPECT_FALSE(form->CMD_Start->isVisibleTo(form.get()));
}

TEST_F(MainScreen, TOpensTheMarketWhereABuyShowsAndEscClosesIt) {
    form->show();
    m.Ship.Cash = 5000;
    Release(Qt::Key_T);
    frmTrade* market = form->Market();
    ASSERT_TRUE(market->isVisible());
    market->SelectGoods(1);
    market->SelectHold(1);
    market->txtQ()->setText("2");
    market->CmdBuy()->click();
    EXPECT_EQ(m.Ship.CargoQty[1], 2);
    EXPECT_EQ(m.Ship.CargoType[1], 1);
    EXPECT_LT(m.Ship.Cash, 5000);
    EXPECT_TRUE(market->LbCash()->text().contains(QString::number(m.Ship.Cash)));
    QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(market, &esc);
    EXPECT_FALSE(market->isVisible());
    EXPECT_EQ(form->LbCargo[1]->text(), "2");
    EXPECT_TRUE(form->Panels[5]->text().contains(QString::number(m.Ship.Cash)));

    // Jump hides it.
    Release(Qt::Key_T);
    ASSERT_TRUE(market->isVisible());
    form->OpTarget[2]->click();
    EXPECT_EQ(m.TargetOption, 2);
    for (int i = 0; i < 20; ++i) dice.Add(0.5f);  // the hunters' and the first step's rolls
    Release(Qt::Key_J);
    EXPECT_FALSE(market->isVisible());
    EXPECT_EQ(m.GameState, StJump);
}

// The market is built when Trade first shows it; built after a language switch, it speaks the
// language in force and follows the next switch like the main screen.
TEST_F(MainScreen, TheMarketBuiltAtItsFirstUseSpeaksTheLanguageInForce) {
    form->show();
    form->CmdLang_Click();  // English
    Release(Qt::Key_T);
    frmTrade* market = form->Market();
    ASSERT_TRUE(market->isVisible());
    EXPECT_EQ(market->CmdBuy()->text(), "Buy");
    EXPECT_EQ(market->CmdBuy()->toolTip(), "Купить");
    form->CmdLang_Click();
    EXPECT_EQ(market->CmdBuy()->text(), "Купить");
    EXPECT_EQ(market->CmdExitTrade()->text(), "Выход");
}

TEST_F(MainScreen, TheStationOpensWithSAndClosesOutsideTheDock) {
    form->show();
    Release(Qt::Key_S);
    EXPECT_TRUE(form->Station()->isVisibleTo(form.get()));
    m.GameState = StInSpace;
    form->ShowAll();
    EXPECT_FALSE(form->Station()->isVisibleTo(form.get()));
    EXPECT_TRUE(form->CmdDocking->isVisibleTo(form.get()));

    // Docking with the standing order ticked fills the tank.
    m.Ship.Fuel = 3;
    m.Ship.Cash = 1000;
    m.CurPlanet.Law = 3;
    form->ChkRefuel->setChecked(true);
    dice.Face(6, 6);  // no customs patrol
    Release(Qt::Key_D);
    EXPECT_EQ(m.GameState, StDock);
    EXPECT_EQ(m.Ship.Fuel, 6);
    EXPECT_EQ(m.Ship.Cash, 1000 - 150);
}

TEST_F(MainScreen, TheRealPanelAsksYesOrNoInTheLanguageInForce) {
    form->show();
    bool asked = false;
    QTimer::singleShot(20, [&] {
        asked = true;
        EXPECT_EQ(form->cmdPopup[1]->text(), "Да");
        EXPECT_EQ(form->cmdPopup[2]->text(), "Нет");
        EXPECT_EQ(form->frmPopup->title(), "Вопрос");
        EXPECT_EQ(form->frmPopup->geometry(), QRect(550 - 183, 350 - 116, 366, 233));
        form->cmdPopup[2]->click();
    });
    m.GameState = StInSpace;
    EXPECT_FALSE(Popup(m, "Question", "Вопрос", "Yes?", "Да?"));
    EXPECT_TRUE(asked);
    EXPECT_EQ(m.GameState, StInSpace);
}

// One panel, one answer: a popup opened while another waits ends both waits when answered.
TEST_F(MainScreen, APopupInsideAPopupAnswersBoth) {
    form->show();
    bool inner = false;
    QTimer::singleShot(20, [&] {
        QTimer::singleShot(20, [&] { form->cmdPopup[1]->click(); });
        inner = Popup(m, "Inner", "Inner", "i", "i", 1);
    });
    m.GameState = StBlocked;
    EXPECT_TRUE(Popup(m, "Outer", "Outer", "o", "o"));
    EXPECT_TRUE(inner);
    EXPECT_EQ(m.GameState, StBlocked);
    EXPECT_FALSE(form->PopupOpen());
}

TEST_F(MainScreen, EndGameEndsTheProgramAfterItsPopup) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            form->show();
            QTimer::singleShot(20, [&] { form->cmdPopup[1]->click(); });
            form->EndGame("You die!", "Вы погибли!");
            std::fprintf(stderr, "went on after the end\n");
        },
        ::testing::ExitedWithCode(0), "");
}
