#include "app/console_app.h"

#include "core/console.h"
#include "core/msg_box_form.h"
#include "mainwin/main_form.h"
#include "platform/clock.h"
#include "platform/text_fit.h"

ConsoleApp::ConsoleApp(const QString &programFolder, std::unique_ptr<Clock> clock)
    : console_(std::make_unique<Console>(programFolder, std::move(clock)))
{
    InstallMessageBoxWindow(*console_);
    FitTextsWhenWindowsShow();
}

ConsoleApp::~ConsoleApp() = default;

StartupResult ConsoleApp::start()
{
    return Main(*console_);
}
