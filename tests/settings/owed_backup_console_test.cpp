// The settings backup that a start owes, on the console as the program
// starts it on a machine whose drive map names no A: (no floppy drive):
// the teacher fills in the backup window, keeps the drive it offers and
// presses OK; the settings folder is copied into the program folder's
// backup folder, byte for byte, and nothing says a drive is not ready.
#include "core/advance_options.h"
#include "core/file_copy_form.h"
#include "core/main_windows_state.h"
#include "core/save_sys_file_form.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "support/fake_host_console.h"
#include "support/modal_answerer.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(OwedBackupConsole, GoesToTheProgramFoldersBackupDriveWithoutAFloppy)
{
    QString offered;
    QRect placed;
    ModalAnswerer<SaveSysFileForm> backupWindow([&](SaveSysFileForm &form) {
        offered = form.diskList()->currentText();
        placed = form.geometry();
        form.field(0)->setText(QStringLiteral("North"));
        form.field(1)->setText(QStringLiteral("Lab 2"));
        form.field(2)->setText(QStringLiteral("Ann"));
        form.setButton()->click();
    });
    // The copy window closes itself once the copy is done.
    ModalAnswerer<FileCopyForm> copyWindow([](FileCopyForm &) {});

    FakeHostConsole lab;
    ASSERT_TRUE(lab.host.isReady());
    lab.writeLab(4, 2, {1, 2, 3, 4}, [](AdvanceOptions &o) { o.OptSysFileBackup = true; });
    ASSERT_EQ(lab.start(), StartupResult::Running);
    EXPECT_EQ(backupWindow.shown(), 1);
    EXPECT_EQ(offered, QStringLiteral("A:"));
    const QPoint off = placed.center() - lab->mainwin.MainWindow->frameGeometry().center();
    EXPECT_LE(std::max(std::abs(off.x()), std::abs(off.y())), 3) << "centred on the main window, off by " << off.x() << "," << off.y();
    EXPECT_EQ(copyWindow.shown(), 1);
    EXPECT_EQ(lab.app.messages, QStringList{lab->texts.value("MStr_FileCopyOk")});

    // The copy holds the settings files as they stand in the settings folder.
    const QString parFolder = lab.app.folder() + QStringLiteral("/ParFile");
    const QString copy = lab.app.folder() + QStringLiteral("/Backup/North - Lab 2/ParFile");
    QStringList copied;
    for (QDirIterator it(copy, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QString relative = QDir(copy).relativeFilePath(path);
        EXPECT_EQ(contentOf(path), contentOf(parFolder + u'/' + relative)) << relative.toStdString();
        copied << relative;
    }
    EXPECT_TRUE(copied.contains(QStringLiteral("BoxCode.Par"))) << copied.join(u' ').toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("AdvanceOption.Par"))) << copied.join(u' ').toStdString();
    EXPECT_TRUE(QFile::exists(lab.app.folder() + QStringLiteral("/Backup/North - Lab 2/Report.txt")));
    EXPECT_FALSE(lab->options.OptSysFileBackup) << "the backup is no longer owed";
}

} // namespace
