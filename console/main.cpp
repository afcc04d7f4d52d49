#include "app/console_app.h"
#include "app/shutdown.h"
#include "core/console.h"
#include "mainwin/main_form.h"
#include "platform/close_request.h"
#include "platform/console_application.h"
#include "platform/display_setup.h"
#include "platform/program_folder.h"

#include <QApplication>
#include <QTemporaryFile>

int main(int argc, char *argv[])
{
    const auto displayConfig = prepareDisplayEnvironment();
    ConsoleApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("voq"));

    ConsoleApp voq(defaultProgramFolder());
    Console &console = voq.console();

    // A termination request ends the console through its ordered shutdown,
    // whatever window is open; one that comes while the console starts
    // closes the start's windows and waits for the start to finish.
    CloseRequestWatcher closeRequests([&console] { RequestConsoleEnd(console); });

    if (voq.start() == StartupResult::EndProgram)
        return 0;
    return app.exec();
}
