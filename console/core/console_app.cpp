#include "core/console_app.h"

#include "core/ask_form.h"
#include "core/console.h"
#include "core/file_copy_form.h"
#include "core/msg_box_form.h"
#include "core/save_sys_file_form.h"
#include "mainwin/main_form.h"
#include "modes/two_list_form.h"
#include "options/select_color_form.h"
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
    console.windows.backupWindow = [](Console &c) { return SaveSysFileForm::ask(c); };
    console.windows.copyWindow = [](Console &c, CopyRequest &request) { return FileCopyForm::run(c, request); };
    console.windows.colorPick = [](Console &c, int kind) { return SelectColorForm::pick(c, kind); };
    console.windows.colorDialog = [](Console &, qint32 current) {
        return ChooseColor(QApplication::activeWindow(), current);
    };
    console.windows.saveFile = [](Console &, const QString &folder, const QString &filter, const QString &fileName) {
        // A start path that names a file offers that name in the folder.
        const QString start = fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), start, filter);
    };
    console.windows.spyTime = [](Console &c, const TwoListChoice &choice) { return SpyTimeForm::ask(c, choice); };
    console.windows.askPeople = [](Console &c, const TwoListChoice &choice) { return AskPeopleForm::ask(c, choice); };
    console.windows.password = [](Console &c) { return AskForm::askPassword(c); };
}

ConsoleApp::~ConsoleApp() = default;

StartupResult ConsoleApp::start()
{
    return Main(*console_);
}
