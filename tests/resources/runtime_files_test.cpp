/*
 * Tests the picture-writing tool by running it as a child process and inspecting what it leaves in
 * temporary folders. The tests also cover the start-up check of those pictures. RunPainter starts
 * the tool, waits up to a minute and returns its exit code, or -1 when it timed out or crashed, so
 * a crash never passes for a clean non-zero exit. The last test writes one good folder in-process,
 * then gives each case a fresh copy spoiled in one way and expects the check to fail naming that
 * file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "resources/pictures.h"
#include "state/worldtable.h"

namespace pics = zv::pictures;

namespace {

const QString DataCsv = QString(ZV_SOURCE_DIR) + "/data.csv";

// QImageReader reads only the header, and an unreadable file gives an invalid size that fails the
// size checks below.
QSize SizeOf(const QString& path) { return QImageReader(path).size(); }

// Runs the picture writer; its exit code, and its messages in `err`.
int RunPainter(const QStringList& args, QString* err = nullptr) {
    QProcess tool;
    tool.start(ZV_PAINT_TOOL, args);
    // On timeout the still running tool is killed when the QProcess is destroyed.
    if (!tool.waitForFinished(60000)) return -1;
    if (err) *err = QString::fromLocal8Bit(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

}  // namespace

TEST(PicturePainter, WritesTheThreePicturesTheGameLoads) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The arguments are the output folder first, then the world table.
    ASSERT_EQ(RunPainter({dir.path(), DataCsv}), 0);
    const QDir img(dir.filePath("img"));
    EXPECT_EQ(SizeOf(img.filePath("Sector_Cards_750.jpg")), QSize(750, 4420));
    for (const char* file : {"space.jpg", "jump.jpg"}) {
        const QSize size = SizeOf(img.filePath(file));
        EXPECT_GE(size.width(), 1100) << file;
        EXPECT_GE(size.height(), 700) << file;
    }
    QString error;
    EXPECT_TRUE(pics::CheckRuntimeFiles(dir.path(), &error)) << error.toStdString();
}

TEST(PicturePainter, RefusesBadArgumentsAndAMissingTable) {
    // With no arguments any non-zero result passes, -1 included.
    EXPECT_NE(RunPainter({}), 0);
    QTemporaryDir dir;
    QString err;
    // A missing table must give exit code 1, not a crash, and stderr must name the file.
    EXPECT_EQ(RunPainter({dir.path(), dir.filePath("no-such.csv")}, &err), 1);
    EXPECT_TRUE(err.contains("no-such.csv")) << err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("img/Sector_Cards_750.jpg")));
}

TEST(PicturePainter, WritesAContactSheet) {
    QTemporaryDir dir;
    const QString sheet = dir.filePath("sheet.png");
    ASSERT_EQ(RunPainter({"--sheet", sheet, DataCsv}), 0);
    EXPECT_FALSE(QImage(sheet).isNull());
}

// The card painter reads the table's numbers as the game does: a line whose card or planet
// number is far beyond any card ("1e10") or no whole number ("38.5", "3.7") is no planet of any
// card, and the cards come out as from the shipped table. (The sanitizer build checks that no
// such number is cast unchecked.)
TEST(PicturePainter, ReadsTheTablesNumbersAsTheGameDoes) {
    QTemporaryDir dir;
    QFile::copy(DataCsv, dir.filePath("data.csv"));
    QFile odd(dir.filePath("data.csv"));
    ASSERT_TRUE(odd.open(QIODevice::Append));
    // Every appended line has a card or planet number that is out of range or not a whole number.
    // The image painted from this table must match the shipped table's image byte for byte.
    odd.write("1e10;1;Nothing;M;2;;0;;;;\n5;-1e10;Nothing;M;2;;0;;;;\n5;1e300;Nothing;M;32767.4;;0;;;;\n"
              "38.5;4;Ghost;M;2;;1;;;;\n37;3.7;Ghost;M;2;;1;;;;\n");
    odd.close();
    ASSERT_EQ(RunPainter({dir.filePath("odd"), dir.filePath("data.csv")}), 0);
    ASSERT_EQ(RunPainter({dir.filePath("shipped"), DataCsv}), 0);
    auto bytes = [&](const char* folder) {
        QFile f(QDir(dir.filePath(folder)).filePath("img/Sector_Cards_750.jpg"));
        // An unreadable file gives an empty array, so the check below keeps two failed reads from
        // comparing equal.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_FALSE(bytes("odd").isEmpty());
    EXPECT_EQ(bytes("odd"), bytes("shipped"));
}

// Start-up refuses a folder whose pictures are missing or broken, naming the file.
TEST(CheckRuntimeFiles, NamesTheFirstMissingOrUnreadablePicture) {
    QTemporaryDir good;
    QString error;
    ASSERT_TRUE(pics::WriteRuntimeFiles(good.path(), zv::ReadTable(DataCsv.toStdString()), &error))
        << error.toStdString();
    ASSERT_TRUE(pics::CheckRuntimeFiles(good.path(), &error)) << error.toStdString();

    struct Case {
        const char* name;
        const char* file;  // the file the message must name
        std::function<void(const QDir&)> spoil;
    };
    const Case cases[] = {
        {"no img folder", "img/space.jpg", [](const QDir& d) { QDir(d.filePath("img")).removeRecursively(); }},
        {"jump missing", "img/jump.jpg", [](const QDir& d) { QFile::remove(d.filePath("img/jump.jpg")); }},
        {"space not a picture", "img/space.jpg",
         [](const QDir& d) {
             QFile f(d.filePath("img/space.jpg"));
             // A failed ASSERT here returns only from this lambda, not from the test.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("not a picture at all");
         }},
        {"cards empty", "img/Sector_Cards_750.jpg",
         [](const QDir& d) { QFile(d.filePath("img/Sector_Cards_750.jpg")).resize(0); }},
        {"cards of the wrong size", "img/Sector_Cards_750.jpg",
         [](const QDir& d) {
             // Right width, wrong height: the strip must be 750 by 4420, as the first test checks.
             QImage small(750, 340, QImage::Format_RGB32);
             small.fill(Qt::blue);
             ASSERT_TRUE(small.save(d.filePath("img/Sector_Cards_750.jpg"), "jpg"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // Each case starts from fresh copies, so no spoil carries over into the next case.
        ASSERT_TRUE(QDir().mkpath(dir.filePath("img")));
        for (const char* f : {"img/space.jpg", "img/jump.jpg", "img/Sector_Cards_750.jpg"})
            ASSERT_TRUE(QFile::copy(QDir(good.path()).filePath(f), dir.filePath(f)));
        c.spoil(QDir(dir.path()));
        QString why;
        EXPECT_FALSE(pics::CheckRuntimeFiles(dir.path(), &why));
        // The message must hold the spoiled file's full path in cleaned form.
        EXPECT_TRUE(why.contains(QDir::cleanPath(dir.filePath(c.file)))) << why.toStdString();
    }
}
