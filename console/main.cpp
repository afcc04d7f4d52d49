#include "core/console.h"
#include "core/msg_box_form.h"
#include "core/startup.h"
#include "mainwin/main_form.h"
#include "platform/close_request.h"
#include "platform/display_setup.h"
#include "platform/program_folder.h"

#include <QApplication>
#include <QTemporaryFile>

int main(int argc, char *argv[])
{
    const auto displayConfig = prepareDisplayEnvironment();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("voq"));

    Console console(defaultProgramFolder());
    InstallMessageBoxWindow(console);
    if (Main(console) == StartupResult::EndProgram)
        return 0;

    // A termination request closes the main window like its close box.
    CloseRequestWatcher closeRequests([&console] {
        if (console.mainwin.MainWindow)
            console.mainwin.MainWindow->close();
    });
    return app.exec();
}
