// The examinee list window: which students and booths it offers, the
// segment it shows and saves, and the clearing of the whole list; worked
// with the mouse and the keyboard.
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "music_connect_lab.h"
#include "typing.h"

#include "classes/class_state.h"
#include "interpreter/audio_routing.h"
#include "interpreter/exam_list_form.h"
#include "interpreter/interpreter_state.h"
#include "options/window_input.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ExamList : public ::testing::Test {
protected:
    // Seats 1 to 8 active with students 1 to 8 of class 2B; student 5 not
    // seated, student 70 seated at seat 8 (beyond the 64 seats' numbers
    // the list offers). Booth 2 at seats 3 and 4, booth 5 at seat 6,
    // booth 8 at seat 7.
    ExamList()
    {
        c().core.CurrentClass = QStringLiteral("2B");
        for (int seat = 1; seat <= 8; ++seat) {
            c().seats.SeatInfo[size_t(seat)].Active = true;
            c().seats.SeatInfo[size_t(seat)].StudentNo = qint16(seat);
            c().classes.Students[size_t(seat)].Name = QStringLiteral(" Student %1 ").arg(seat);
        }
        c().seats.SeatInfo[5].StudentNo = 0;
        c().seats.SeatInfo[8].StudentNo = 70;
        c().classes.Students[70].Name = QStringLiteral("Late");
        booth(3, 2);
        booth(4, 2);
        booth(6, 5);
        booth(7, 8);
        ResetBoothChannels(c());
    }
    Console &c() { return lab.c(); }
    void booth(int seat, int label) { c().settings.SeatBoothTable[size_t(seat)] = qint16(label + 1); }
    SettingsCell &cell(int channel, int segment) { return c().settings.ExamineeList[size_t(channel)][size_t(segment)]; }
    static QStringList items(const QComboBox *combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    MusicConnectLab lab;
};

TEST_F(ExamList, OffersTheSeatedStudentsToTheBoothsThatHaveSeats)
{
    ExamListForm form(c());
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Examinee list"));
    EXPECT_EQ(form.ClassLabel()->text(), QStringLiteral("Class :  2B"));
    ASSERT_EQ(form.SegCombo()->count(), 20);
    EXPECT_EQ(form.SegCombo()->itemText(0), QStringLiteral("   1"));
    EXPECT_EQ(form.SegCombo()->itemText(19), QStringLiteral("  20"));
    const QStringList seated{QStringLiteral(" 1.  Student 1"), QStringLiteral(" 2.  Student 2"),
                             QStringLiteral(" 3.  Student 3"), QStringLiteral(" 4.  Student 4"),
                             QStringLiteral(" 6.  Student 6"), QStringLiteral(" 7.  Student 7")};
    for (int booth = 1; booth <= 6; ++booth) {
        EXPECT_EQ(items(form.NoCombo(booth)), seated) << booth;
        EXPECT_EQ(form.NoCombo(booth)->isEnabled(), booth == 2 || booth == 5) << booth;
        EXPECT_EQ(form.NoImage(booth)->toolTip(), QStringLiteral(" Kiosk No. "));
    }
    c().core.CurrentClass.clear();
    ExamListForm publicClass(c());
    EXPECT_EQ(publicClass.ClassLabel()->text(), QStringLiteral("Class :  Public"));
}

// Opened on segment 3 the window shows it; the teacher picks segment 12,
// chooses and types entries and saves: column 12 only changes, and the
// seats show segment 12 from now on. A booth row enabled before its seats
// left the booth still shows and saves its entry; a row not enabled keeps
// its cells.
TEST_F(ExamList, SavesTheShownSegmentOnly)
{
    cell(1, 0) = SettingsCell::flag(true); // booth 1 lost its seats since
    cell(1, 3) = SettingsCell::text(QStringLiteral(" 9.  Gone"));
    cell(2, 3) = SettingsCell::text(QStringLiteral(" 4.  Student 4"));
    cell(3, 3) = SettingsCell::text(QStringLiteral("stale"));
    cell(3, 12) = SettingsCell::text(QStringLiteral("stale 12"));
    cell(13, 3) = SettingsCell::text(QStringLiteral("Track 2"));
    c().interpreter.ExamineeSegment = 2;
    ExamListForm form(c());
    form.show();
    EXPECT_EQ(form.SegCombo()->currentText(), QStringLiteral("   3"));
    EXPECT_FALSE(form.NoCombo(1)->isEnabled());
    EXPECT_EQ(form.NoCombo(1)->currentText(), QStringLiteral(" 9.  Gone"));
    EXPECT_EQ(form.NoCombo(2)->currentText(), QStringLiteral(" 4.  Student 4"));
    EXPECT_EQ(form.NoCombo(3)->currentText(), QString()) << "row 3 is not enabled";
    EXPECT_EQ(form.ACombo()->text(), QStringLiteral("Track 2"));

    form.SegCombo()->setFocus();
    for (int i = 0; i < 9; ++i)
        pressKey(form.SegCombo(), Qt::Key_Down);
    EXPECT_EQ(c().interpreter.ExamineeSegment, 11);
    EXPECT_EQ(form.NoCombo(1)->currentText(), QString());
    EXPECT_EQ(form.ACombo()->text(), QString());
    form.NoCombo(2)->setFocus();
    for (int i = 0; i < 3; ++i)
        pressKey(form.NoCombo(2), Qt::Key_Down);
    EXPECT_EQ(form.NoCombo(2)->currentText(), QStringLiteral(" 3.  Student 3"));
    typeOver(form.NoCombo(5), QStringLiteral("12.  Guest"));
    typeText(form.ACombo(), QStringLiteral("Speech A"));
    typeText(form.TCombo(), QStringLiteral("Mr Lee"));
    mouseClick(form.UpdateButton());
    EXPECT_EQ(lab.messages, QStringList{QStringLiteral("The 12 segment name has been saved.")});

    const auto text = [](const char *s) { return SettingsCell::text(QString::fromLatin1(s)); };
    EXPECT_EQ(cell(2, 12), text(" 3.  Student 3"));
    EXPECT_EQ(cell(5, 12), text("12.  Guest"));
    EXPECT_EQ(cell(1, 12), text("")) << "the enabled row is saved from its grey box";
    EXPECT_EQ(cell(3, 12), text("stale 12")) << "a row not enabled keeps its cells";
    EXPECT_EQ(cell(13, 12), text("Speech A"));
    EXPECT_EQ(cell(14, 12), text("Mr Lee"));
    EXPECT_EQ(cell(2, 3), text(" 4.  Student 4"));
    EXPECT_EQ(cell(13, 3), text("Track 2"));

    // Segment 3 again: its entries as saved before; a text the list file
    // cannot hold is refused and nothing of the segment is stored.
    for (int i = 0; i < 9; ++i)
        pressKey(form.SegCombo(), Qt::Key_Up);
    EXPECT_EQ(form.NoCombo(2)->currentText(), QStringLiteral(" 4.  Student 4"));
    lab.messages.clear();
    typeOver(form.NoCombo(2), QStringLiteral("Ann \"Jo\""));
    typeOver(form.ACombo(), QStringLiteral("Track 3"));
    mouseClick(form.UpdateButton());
    ASSERT_EQ(lab.messages.size(), 1);
    EXPECT_TRUE(lab.messages[0].startsWith(QStringLiteral("The following characters are not allowed")));
    EXPECT_EQ(cell(2, 3), text(" 4.  Student 4"));
    EXPECT_EQ(cell(13, 3), text("Track 2"));
}

TEST_F(ExamList, ClearEmptiesEveryEntryOnlyAfterOk)
{
    cell(2, 7) = SettingsCell::text(QStringLiteral(" 3.  Student 3"));
    cell(14, 7) = SettingsCell::text(QStringLiteral("Mr Lee"));
    cell(3, 0) = SettingsCell::flag(true);
    c().interpreter.ExamineeSegment = 6;
    ExamListForm form(c());
    form.show();
    lab.answers = {MsgCancel};
    mouseClick(form.ClearButton());
    EXPECT_EQ(lab.messages, QStringList{QStringLiteral("Delete everything in the examinee name list?")});
    EXPECT_EQ(form.NoCombo(2)->currentText(), QStringLiteral(" 3.  Student 3"));
    EXPECT_EQ(cell(14, 7), SettingsCell::text(QStringLiteral("Mr Lee")));
    EXPECT_EQ(c().interpreter.ExamineeSegment, 6);

    mouseClick(form.ClearButton());
    EXPECT_EQ(form.SegCombo()->currentText(), QStringLiteral("   1"));
    EXPECT_EQ(form.NoCombo(2)->currentText(), QString());
    EXPECT_EQ(form.TCombo()->text(), QString());
    EXPECT_EQ(cell(2, 7), SettingsCell::text({}));
    EXPECT_EQ(cell(14, 7), SettingsCell::text({}));
    EXPECT_EQ(cell(3, 0), SettingsCell::flag(false)) << "the rows follow the seats' booths again";
    EXPECT_EQ(cell(8, 0), SettingsCell::flag(true));
    EXPECT_EQ(c().interpreter.ExamineeSegment, 0);
}

} // namespace
