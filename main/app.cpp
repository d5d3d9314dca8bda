// Zarnel Vossa+: the program's entry point.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>

#include "state/worldtable.h"

namespace {

// Start-up cannot go on: say why on the terminal and, where a screen exists, in a message box.
[[noreturn]] void Refuse(const QString& why) {
    std::fprintf(stderr, "Zarnel Vossa+ cannot start: %s\n", why.toUtf8().constData());
    QString platform = QGuiApplication::platformName();
    if (platform != "offscreen" && platform != "minimal")
        QMessageBox::critical(nullptr, "Zarnel Vossa+", "Zarnel Vossa+ cannot start:\n" + why);
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    try {
        zv::ReadTable(QDir(dir).filePath("data.csv").toStdString());
    } catch (const zv::TableError& e) {
        Refuse(QString::fromUtf8(e.what()));
    }
    QWidget w;
    w.setWindowTitle("Zarnel Vossa+");
    w.resize(1100, 700);
    w.show();
    return app.exec();
}
