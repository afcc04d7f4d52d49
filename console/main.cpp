#include "core/console.h"
#include "core/console_app.h"
#include "mainwin/main_form.h"
#include "platform/close_request.h"
#include "platform/display_setup.h"
#include "platform/program_folder.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QTimer>

int main(int argc, char *argv[])
{
    const auto displayConfig = prepareDisplayEnvironment();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("voq"));

    ConsoleApp voq(defaultProgramFolder());
    Console &console = voq.console();

    // A termination request closes the main window like its close box; one
    // that comes while the console starts waits for the start to finish.
    bool closeRequested = false;
    const auto closeMainWindow = [&console] {
        if (console.mainwin.MainWindow)
            console.mainwin.MainWindow->close();
    };
    CloseRequestWatcher closeRequests([&] {
        closeRequested = true;
        if (console.core.StartupDone)
            closeMainWindow();
    });

    if (voq.start() == StartupResult::EndProgram)
        return 0;
    if (closeRequested)
        QTimer::singleShot(0, &app, closeMainWindow);
    return app.exec();
}
