// The record of the seats students logged in at with their school student
// numbers, byte for byte.
#include "classes/class_state.h"
#include "classes/roll_call.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "support/test_console.h"
#include "texts/text_sets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture for the seat allocation record. Records go to SiteInfo under the test folder, with
// school-number logins turned on, teacher " Rossi " and class 7B. Seat 10 holds student 1 at desk
// 3-2 and seat 11 holds student 3 at desk " 12 "-7.
class SeatAllocationRecord : public ::testing::Test {
protected:
    SeatAllocationRecord()
    {
        Console &c = t.console();
        ApplyMessageTexts(c, 2);
        c.codec.setName("Big5");
        c.folders.SiteInfoFolder = t.folder() + QStringLiteral("/SiteInfo");
        c.options.OptSchoolNoCall = true;
        c.core.CurrentTeacher = QStringLiteral(" Rossi ");
        c.core.CurrentClass = QStringLiteral("7B");
        student(1, "Ann", "1001");
        student(2, "Ben", "");
        student(3, "王小明", "1003");
        student(4, "Dario", "1009");           // logged in nowhere
        student(5, "Eva", "一二三四五六七八"); // 16 bytes, wider than its column
        seat(10, 1, "3", "2");
        seat(11, 3, " 12 ", "7");
    }
    // The note is what the record prints in its Student No. column.
    void student(int n, const char *name, const char *note)
    {
        t->classes.Students[n].Name = QString::fromUtf8(name);
        t->classes.Students[n].Note = QString::fromUtf8(note);
    }
    // Marks the seat active and gives SeatText and StudentNo the same student. It then stores the
    // desk row and column as given, blanks included.
    void seat(int seat, int student, const char *row, const char *col)
    {
        SeatInfoRow &r = t->seats.SeatInfo[seat];
        r.Active = true;
        r.SeatText = r.StudentNo = qint16(student);
        t->seats.SeatLocate[seat] = {QString::fromLatin1(row), QString::fromLatin1(col)};
    }
    QByteArray big5(const char *utf8) { return t->codec.fromUnicode(QString::fromUtf8(utf8)); }
    TestConsole t;
};

// A wall clock that is a minute later at every look.
class MinutePerLookClock : public TestClock {
public:
    // Each look returns 09:07 plus one minute per earlier look, so two readings can never agree.
    // looks_ is mutable because the method is const.
    QDateTime currentDateTime() const override
    {
        return QDateTime(QDate(2024, 3, 5), QTime(9, 7)).addSecs(60 * looks_++);
    }

private:
    mutable int looks_ = 0;
};

} // namespace

// The name comes from the class and the date. The heading trims the teacher and writes the time as
// 09:07:30. Desk " 12 " appears as "12-7", student 4 has an empty allocation, and Eva's 16-byte
// number is written whole past its column.
TEST_F(SeatAllocationRecord, WrittenWithTheColumnsOfItsLongestTexts)
{
    const QString name = WriteSeatAllocationRecord(t.console());
    ASSERT_EQ(name, QStringLiteral("7B(2024-3-5 0907).txt"));
    QFile file(t.folder() + QStringLiteral("/SiteInfo/") + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Seat No. 8 + 3 | names up to 6 bytes + 3 | Student No. 11 + 3 | Allocation 10 + 3
    const QByteArray expected = QByteArray("\r\n")
        + "* File name : 7B(2024-3-5 0907).txt\r\n"
        + "\r\n"
        + "* Date : 2024/03/05\r\n"
        + "* Time : 09:07:30\r\n"
        + "\r\n"
        + "* Teacher : Rossi\r\n"
        + "* Class : 7B\r\n"
        + "\r\n\r\n\r\n"
        + "Seat No.   Name     Student No.   Allocation   \r\n"
        + "-----------------------------------------------\r\n"
        + "  1        Ann      1001           3-2\r\n"
        + "  2        Ben                    \r\n"
        + "  3        " + big5("王小明") + "   1003          12-7\r\n"
        + "  4        Dario    1009          \r\n"
        + "  5        Eva      " + big5("一二三四五六七八") + " \r\n";
    EXPECT_EQ(file.readAll(), expected);
}

// No record is written when school-number logins are off or the class is blank, and the folder
// stays empty.
TEST_F(SeatAllocationRecord, OnlyForAClassWithLoginsBySchoolNumber)
{
    t->options.OptSchoolNoCall = false;
    EXPECT_TRUE(WriteSeatAllocationRecord(t.console()).isEmpty());
    t->options.OptSchoolNoCall = true;
    t->core.CurrentClass = QStringLiteral("  ");
    EXPECT_TRUE(WriteSeatAllocationRecord(t.console()).isEmpty());
    EXPECT_TRUE(QDir(t.folder() + QStringLiteral("/SiteInfo")).isEmpty());
}

// SiteInfo is a file, so writing fails. The result is an empty name and the file keeps its one
// byte.
TEST_F(SeatAllocationRecord, AFailedWriteLeavesNoFile)
{
    // The folder is a file: nothing can be written there.
    t.writeFile(QStringLiteral("SiteInfo"), "x");
    EXPECT_TRUE(WriteSeatAllocationRecord(t.console()).isEmpty());
    EXPECT_EQ(t.readFile(QStringLiteral("SiteInfo")), QByteArray("x"));
}

// With a clock that advances on each look, a second reading would give 09:08. A name of 0907
// together with a heading time of 09:07:00 shows both come from one reading.
TEST(SeatAllocationRecordMoment, TheNameAndTheHeadingTellTheSameMinute)
{
    QTemporaryDir dir;
    Console c(dir.path(), std::make_unique<MinutePerLookClock>());
    ApplyMessageTexts(c, 2);
    c.folders.SiteInfoFolder = dir.filePath(QStringLiteral("SiteInfo"));
    c.options.OptSchoolNoCall = true;
    c.core.CurrentClass = QStringLiteral("7B");
    const QString name = WriteSeatAllocationRecord(c);
    ASSERT_EQ(name, QStringLiteral("7B(2024-3-5 0907).txt"));
    QFile file(QDir(c.folders.SiteInfoFolder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("* Time : 09:07:00\r\n")) << text.toStdString();
}
