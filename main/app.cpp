// Zarnel Vossa+: the program's entry point.
#include <QApplication>
#include <QDir>

#include "main/form1.h"
#include "ui/widgets.h"
#include "resources/pictures.h"
#include "state/dice.h"
#include "state/worldtable.h"

namespace {

// Start-up cannot go on: say why, and end with an error.
[[noreturn]] void Refuse(const QString& why) {
    zv::ReportFatal(nullptr, "cannot start: " + why);
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir dir(QCoreApplication::applicationDirPath());

    zv::ClockDice dice;
    zv::Module1 m;
    m.dice = &dice;
    try {
        m.Planets = zv::ReadTable(dir.filePath("data.csv").toStdString());
    } catch (const zv::TableError& e) {
        Refuse(QString::fromUtf8(e.what()));
    }
    QString error;
    if (!zv::pictures::CheckRuntimeFiles(dir.path(), &error)) Refuse(error);

    zv::Form1 form(m, dir.path());
    form.show();
    return app.exec();
}
