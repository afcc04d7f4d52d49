#include "core/console.h"
#include "platform/program_folder.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Console console(defaultProgramFolder());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VOQ"));
    window.show();
    return app.exec();
}
