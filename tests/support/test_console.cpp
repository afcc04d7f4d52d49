/*
 * Builds a TestConsole: a Console on a temporary folder with a test clock, drive C mapped to a
 * folder inside it, no volumes of the machine listed, system dialogs closing at once and fake
 * sound. Its file helpers work on paths relative to that folder.
 */
#include "core/folder_state.h"
#include "test_console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestConsole::TestConsole()
{
    auto clock = std::make_unique<TestClock>();
    // The raw pointer is taken before ownership moves into the Console; it stays valid while
    // console_ lives.
    clock_ = clock.get();
    console_ = std::make_unique<Console>(dir_.path(), std::move(clock));
    // Drive C: is a folder of the test, and no volume of the machine shows.
    const QString driveC = dir_.filePath(QStringLiteral("C"));
    QDir().mkpath(driveC);
    console_->folders.drives.setDrive(QLatin1Char('C'), driveC);
    console_->folders.drives.listVolumes = nullptr;
    CloseSystemDialogsAtOnce(*console_);
    sound = UseFakeSound(*console_);
}

void CloseSystemDialogsAtOnce(Console &console)
{
    console.colorDialogResponder = [](qint32) { return -1; };
    console.saveFileResponder = [](const QString &, const QString &, const QString &) { return QString(); };
}

void TestConsole::writeFile(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = dir_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // When the file cannot be opened, nothing is written and no error is reported.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray TestConsole::readFile(const QString &relativePath) const
{
    QFile file(dir_.filePath(relativePath));
    // A missing or unreadable file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
