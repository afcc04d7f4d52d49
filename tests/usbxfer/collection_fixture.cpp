/*
 * Builds a console whose drive E: is a temporary folder acting as a box, with the work and
 * temporary folders under the test folder and a recording launcher in place. The helpers write
 * files onto that box, store a segment choice, run one seat's collection steps in the run's order,
 * and read back what landed in the class folder.
 */
#include "collection_fixture.h"

#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "texts/text_sets.h"
#include "usbxfer/student_work_folders.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>

CollectionTest::CollectionTest()
{
    ApplyMessageTexts(c(), 2);
    c().folders.drives.setDrive(QLatin1Char('E'), box.path(), DriveRemovable);
    c().folders.WorkFolder = tc.folder() + QStringLiteral("/Work");
    c().folders.ExImTempFolder = tc.folder() + QStringLiteral("/Voq/ExIm/Temp");
    c().runtime.launcher = launcher;
    c().usbxfer.Collection.Submit.FolderName = QStringLiteral("Class3A(2024-5-6)");
}

void CollectionTest::boxFiles(std::initializer_list<std::pair<const char *, QByteArray>> files)
{
    for (const auto &[name, bytes] : files) {
        QFile file(QDir(box.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
}

void CollectionTest::chooseSegments(std::initializer_list<int> segments)
{
    SubmitChoice &choice = c().usbxfer.Collection.Submit;
    // Clears the range and the whole list so no earlier choice survives; the segments then fill
    // the list from slot 1, and slot 0 stays zero.
    choice.SegFirst = choice.SegLast = 0;
    choice.SegList.fill(0);
    size_t slot = 1;
    for (int k : segments)
        choice.SegList[slot++] = k;
}

bool CollectionTest::collect(int student)
{
    // Order matters: the seat's status on E: is set, then its segments are flagged, and only then
    // is the copy run.
    SetSubmitSeatStatus(c(), student, QStringLiteral("E"));
    FlagSeatSegments(c(), student, QStringLiteral("E"));
    return CollectSeatWork(c(), student);
}

QString CollectionTest::classFolder() const
{
    return tc.folder() + QStringLiteral("/Work/Class3A(2024-5-6)");
}

QStringList CollectionTest::workFolder(const QString &relative) const
{
    QStringList names = QDir(classFolder() + QLatin1Char('/') + relative).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Sorted so that comparisons do not depend on the directory's listing order.
    names.sort();
    return names;
}

QByteArray CollectionTest::workFile(const QString &relative) const
{
    QFile file(classFolder() + QLatin1Char('/') + relative);
    // A missing file reads as "<missing>", not as empty bytes, so it never equals an expected
    // empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void typeText(QWidget *widget, const QString &text)
{
    widget->setFocus();
    for (const QChar ch : text) {
        // The key code is unknown; only the event's text carries the character to the widget.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}
