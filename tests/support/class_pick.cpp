/*
 * Helpers that drive the main window's selectors with key events, as a teacher would. Each arrow
 * key is a press and release pair, repeated until the combo box shows the wanted entry. The setup
 * stores teacher Ann's row and class file before picking her and class 1A.
 */
#include "support/class_pick.h"

#include "classes/teacher_files.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "mainwin/teacher_class_change.h"
#include "mainwin/teacher_class_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <gtest/gtest.h>

void PressAndReleaseKey(QWidget *widget, int code)
{
    // sendEvent delivers synchronously, so the widget has handled both the press and the release
    // before the caller checks currentIndex.
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void PickWithKeys(QComboBox *combo, const QString &entry)
{
    combo->setFocus();
    const int wanted = combo->findText(entry);
    // findText gives -1 for a missing entry; the assertion then returns before any key is sent.
    ASSERT_GE(wanted, 0) << entry.toStdString();
    // A list that does not follow the keys fails the pick instead of hanging it.
    for (int step = 0; step < combo->count() && combo->currentIndex() < wanted; ++step)
        PressAndReleaseKey(combo, Qt::Key_Down);
    for (int step = 0; step < combo->count() && combo->currentIndex() > wanted; ++step)
        PressAndReleaseKey(combo, Qt::Key_Up);
    ASSERT_EQ(combo->currentIndex(), wanted) << entry.toStdString();
}

void PickTeacherAnnAndClass1A(Console &c, int students)
{
    TeacherRow &row = c.core.Teachers[1];
    row[1] = SettingsCell::text(QStringLiteral("*"));
    row[2] = SettingsCell::text(QStringLiteral("Ann"));
    // Roster slots 1 to students get names; slot 0 and any later slots keep their default values.
    Roster roster{};
    for (int n = 1; n <= students; ++n)
        roster[size_t(n)].Name = QStringLiteral("Student %1").arg(n);
    ASSERT_TRUE(WriteClassFile(c, QStringLiteral("Ann"), QStringLiteral("1A"), roster));
    FillTeacherCombos(c);
    MainForm &main = *c.mainwin.MainWindow;
    PickWithKeys(main.TeacherClass()->TeacherCombo(), QStringLiteral("Ann"));
    PickWithKeys(main.TeacherClass()->ClassCombo(), QStringLiteral("1A"));
    // The key picks must have carried 1A through to the core's current class, not just the combo's
    // display.
    ASSERT_EQ(c.core.CurrentClass, QStringLiteral("1A"));
}
