/*
 * Owns the run's Console, built from the program folder and an optional clock, and installs the
 * window-backed answers before start hands control to Main. The colour and save-file answers
 * parent their dialogs to whichever window is active when they are asked.
 */
#include "core/console_app.h"

#include "core/console.h"
#include "core/msg_box_form.h"
#include "mainwin/main_form.h"
#include "platform/clock.h"
#include "platform/color_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

ConsoleApp::ConsoleApp(const QString &programFolder, std::unique_ptr<Clock> clock)
    : console_(std::make_unique<Console>(programFolder, std::move(clock)))
{
    Console &console = *console_;
    InstallMessageBoxWindow(console);
    console.windows.colorDialog = [](Console &, qint32 current) {
        return ChooseColor(QApplication::activeWindow(), current);
    };
    console.windows.saveFile = [](Console &, const QString &folder, const QString &filter, const QString &fileName) {
        // A start path that names a file offers that name in the folder.
        const QString start = fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
        // The caption is left empty; a cancelled dialog gives back an empty path.
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), start, filter);
    };
}

ConsoleApp::~ConsoleApp() = default;

StartupResult ConsoleApp::start()
{
    return Main(*console_);
}
