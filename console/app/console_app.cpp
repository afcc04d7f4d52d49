/*
 * Builds the Console and ties it to the running application. The constructor installs the
 * message-box window and text fitting, then registers a settle hook that redraws the console
 * windows after each event. The destructor clears that hook and the after-settle hook, because
 * both capture a raw pointer to the Console this object owns. reportStaleWindows sets the
 * after-settle hook, and start() runs the start-up.
 */
#include "app/console_app.h"

#include "core/console.h"
#include "core/msg_box_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/windows_as_shown.h"
#include "platform/clock.h"
#include "platform/console_application.h"
#include "platform/text_fit.h"

#include <QFile>

ConsoleApp::ConsoleApp(const QString &programFolder, std::unique_ptr<Clock> clock)
    : console_(std::make_unique<Console>(programFolder, std::move(clock)))
{
    InstallMessageBoxWindow(*console_);
    FitTextsWhenWindowsShow();
    // The windows follow the model once the handling of each event that
    // may have changed it is over.
    if (ConsoleApplication *app = ConsoleApplication::instance())
        app->setSettle([console = console_.get()] { RefreshConsoleWindows(*console); });
    // A non-empty VOQ_STALE_WINDOWS names a file, and each finding is appended to it as one line.
    // A finding is dropped when the file cannot be opened.
    if (const QString log = qEnvironmentVariable("VOQ_STALE_WINDOWS"); !log.isEmpty()) {
        reportStaleWindows([log](const QString &finding) {
            QFile file(log);
            if (file.open(QIODevice::Append))
                file.write(finding.toUtf8() + '\n');
        });
    }
}

ConsoleApp::~ConsoleApp()
{
    if (ConsoleApplication *app = ConsoleApplication::instance()) {
        app->setSettle({});
        app->setAfterSettle({});
    }
}

void ConsoleApp::reportStaleWindows(std::function<void(const QString &)> report)
{
    ConsoleApplication *app = ConsoleApplication::instance();
    if (!app)
        return;
    app->setAfterSettle([console = console_.get(), report = std::move(report)](const QString &lastEvent) {
        for (const QString &widget : StaleWindowWidgets(*console))
            report(QStringLiteral("left stale after ") + lastEvent + QStringLiteral(": ") + widget);
    });
}

StartupResult ConsoleApp::start()
{
    return Main(*console_);
}
