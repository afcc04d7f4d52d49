#include "core/console_app.h"

#include "core/console.h"
#include "core/file_copy_form.h"
#include "core/msg_box_form.h"
#include "core/save_sys_file_form.h"
#include "mainwin/main_form.h"
#include "platform/clock.h"
#include "platform/stored_color.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

namespace {

// The colour dialog, starting at a colour (black when there is none).
qint32 pickColor(Console &console, qint32 current, QColorDialog::ColorDialogOptions options)
{
    const QColor start = current == -1 ? QColor(Qt::black) : storedToQColor(current);
    const QColor picked = QColorDialog::getColor(start, console.mainwin.MainWindow.get(), QString(), options);
    return picked.isValid() ? qColorToStored(picked) : -1;
}

} // namespace

ConsoleApp::ConsoleApp(const QString &programFolder, std::unique_ptr<Clock> clock)
    : console_(std::make_unique<Console>(programFolder, std::move(clock)))
{
    Console &console = *console_;
    InstallMessageBoxWindow(console);
    console.windows.backupWindow = [](Console &c) { return SaveSysFileForm::ask(c); };
    console.windows.copyWindow = [](Console &c, CopyRequest &request) { return FileCopyForm::run(c, request); };
    // Kind 1 of the console's picker lets the teacher mix a colour of his own.
    console.windows.colorPick = [](Console &c, int kind) {
        return pickColor(c, -1, kind == 1 ? QColorDialog::ColorDialogOptions() : QColorDialog::NoButtons);
    };
    console.windows.colorDialog = [](Console &c, qint32 current) {
        return pickColor(c, current, QColorDialog::ColorDialogOptions());
    };
    console.windows.saveFile = [](Console &, const QString &folder, const QString &filter, const QString &fileName) {
        // A start path that names a file offers that name in the folder.
        const QString start = fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), start, filter);
    };
}

ConsoleApp::~ConsoleApp() = default;

StartupResult ConsoleApp::start()
{
    return Main(*console_);
}
