// Segment management in the running console: material item 3 opens the
// window on a box-type-4 lab with teacher Ann logged in; the teacher opens
// segments for the students, locks them again one by one, by a
// double-click that erases them first, and all at once; the boxes get the
// lock frames byte for byte and SegAdm.Par holds what the window showed at
// its closing.
#include "recorders/lock_adm_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/settings_file_names.h"
#include "core/settings_tables.h"
#include "mainwin/mouse_events.h"
#include "settings/fixture_lines.h"
#include "support/class_pick.h"
#include "support/control_pc_lab.h"
#include "support/modal_windows.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<QByteArray>;

class LockWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No password asked when the teacher logs in.
        ASSERT_TRUE(lab.start([](AdvanceOptions &o) { o.OptIgnorePassword = true; }));
        PickTeacherAnnAndClass1A(lab.c());
        // Material a download stored in segment 5.
        lab.c().settings.MaterialCatalogue[5].ClassName = SettingsCell::text(QStringLiteral("Public"));
        ASSERT_TRUE(lab.clickFunction(9));
        lab.framesWithin(300);
    }
    bool inWindow(const std::function<void(LockAdmForm &)> &teacher)
    {
        return workInModal<LockAdmForm>([&] { lab.clickItem(9, 3); }, teacher);
    }
    static QListWidgetItem *entry(QListWidget *list, int segment)
    {
        const QString bracket = QStringLiteral("[ %1 ]").arg(segment, 2, 10, QLatin1Char('0'));
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().contains(bracket))
                return list->item(row);
        }
        return nullptr;
    }
    static QPoint at(QListWidget *list, QListWidgetItem *item)
    {
        list->scrollToItem(item);
        return list->visualItemRect(item).center();
    }
    // A click, with Ctrl held to add to the selection.
    static void pick(QListWidget *list, int segment, bool add = false)
    {
        QListWidgetItem *item = entry(list, segment);
        ASSERT_NE(item, nullptr) << segment;
        const QPoint point = at(list, item);
        const Qt::KeyboardModifiers keys = add ? Qt::ControlModifier : Qt::NoModifier;
        QWidget *viewport = list->viewport();
        const QPointF global = viewport->mapToGlobal(QPointF(point));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), global, Qt::LeftButton, Qt::LeftButton, keys);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(point), global, Qt::LeftButton, Qt::NoButton, keys);
        QApplication::sendEvent(viewport, &release);
    }
    static void doubleClick(QWidget *widget, const QPoint &point)
    {
        mousePress(widget, point);
        mouseRelease(widget, point);
        sendMouse(widget, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
        mouseRelease(widget, point);
    }
    static void doubleClick(QListWidget *list, int segment)
    {
        QListWidgetItem *item = entry(list, segment);
        ASSERT_NE(item, nullptr) << segment;
        doubleClick(list->viewport(), at(list, item));
    }
    static QStringList lines(QListWidget *list)
    {
        QStringList out;
        for (int row = 0; row < list->count(); ++row)
            out << list->item(row)->text();
        return out;
    }
    QByteArray segAdm()
    {
        QFile file(lab.c().parPath(QLatin1String(SegAdmFile)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    ControlPcLab lab;
};

} // namespace

TEST_F(LockWindow, SegmentsOpenedAndLockedReachTheBoxesAndTheFile)
{
    // Opened and closed with nothing done: the file stays as it was.
    const QByteArray before = segAdm();
    ASSERT_TRUE(inWindow([&](LockAdmForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Segment management"));
        EXPECT_EQ(form.UnlockList()->count(), 99);
        EXPECT_EQ(form.LockList()->count(), 0);
        EXPECT_EQ(form.UnlockList()->item(4)->text(), QStringLiteral("   [ 05 ]    Public"));
        EXPECT_EQ(form.UnlockList()->item(6)->text(), QStringLiteral("   [ 07 ] "));
        EXPECT_FALSE(form.UnlockButton()->isEnabled());
        EXPECT_FALSE(form.LockButton()->isEnabled());
        ControlPcLab::click(form.SetButton());
    }));
    EXPECT_EQ(segAdm(), before);
    EXPECT_TRUE(lab.framesWithin(200).empty());

    ASSERT_TRUE(inWindow([&](LockAdmForm &form) {
        QListWidget *left = form.UnlockList();
        QListWidget *right = form.LockList();
        // 5 holds material: it stays locked and nothing goes out for it.
        pick(left, 5);
        pick(left, 7, true);
        ASSERT_TRUE(form.UnlockButton()->isEnabled());
        ASSERT_TRUE(ControlPcLab::click(form.UnlockButton()));
        EXPECT_EQ(lab.frames(2), (Frames{"d0700\r", "d0700\r"}));
        EXPECT_EQ(lines(right), QStringList{QStringLiteral("   [ 07 ]    Ann")});
        EXPECT_NE(entry(left, 5), nullptr);
        EXPECT_EQ(entry(left, 7), nullptr);
        EXPECT_FALSE(form.UnlockButton()->isEnabled());

        // A double-click erases the open segment on every box, then locks it.
        doubleClick(right, 7);
        EXPECT_EQ(lab.frames(3), (Frames{"t0A00\r", "e0700\r", "n0700\r"}));
        EXPECT_EQ(right->count(), 0);
        EXPECT_EQ(entry(left, 7)->text(), QStringLiteral("   [ 07 ] "));

        // 9, 11 and 20 opened (a double-click on the left opens too); the
        // Lock button locks 9 without erasing.
        pick(left, 9);
        pick(left, 11, true);
        ASSERT_TRUE(ControlPcLab::click(form.UnlockButton()));
        doubleClick(left, 20);
        EXPECT_EQ(lab.frames(6).size(), 6u);
        EXPECT_EQ(right->count(), 3);
        pick(right, 9);
        EXPECT_TRUE(form.LockButton()->isEnabled());
        EXPECT_TRUE(left->selectedItems().isEmpty()) << "one side's selection at a time";
        ASSERT_TRUE(ControlPcLab::click(form.LockButton()));
        EXPECT_EQ(lab.frames(1), (Frames{"n0900\r"}));
        EXPECT_EQ(lines(right), (QStringList{QStringLiteral("   [ 11 ]    Ann"), QStringLiteral("   [ 20 ]    Ann")}));
        ControlPcLab::click(form.SetButton());
    }));
    FixtureLines file;
    for (int segment = 1; segment <= 99; ++segment) {
        const bool open = segment == 11 || segment == 20;
        file.flag(open).str(open ? "Ann" : "");
    }
    EXPECT_EQ(segAdm(), file.bytes());

    // Opened again: the two open segments; a double-click on the right
    // list's caption locks them with one frame.
    ASSERT_TRUE(inWindow([&](LockAdmForm &form) {
        EXPECT_EQ(form.LockList()->count(), 2);
        doubleClick(form.LockLabel(), form.LockLabel()->rect().center());
        EXPECT_EQ(lab.frames(1), (Frames{"n0000\r"}));
        EXPECT_EQ(form.LockList()->count(), 0);
        EXPECT_EQ(form.UnlockList()->count(), 99);
        // With nothing open it does nothing.
        doubleClick(form.LockLabel(), form.LockLabel()->rect().center());
        EXPECT_TRUE(lab.framesWithin(200).empty());
        ControlPcLab::closeBox(&form);
    }));
    FixtureLines locked;
    for (int segment = 1; segment <= 99; ++segment)
        locked.flag(false).str("");
    EXPECT_EQ(segAdm(), locked.bytes());
}
