// Material making by recording (material item 1) in the running console:
// teacher Ann records a source into a segment of the students' boxes and
// her own box, titles it, and the length the boxes report after Stop
// enters the catalogue; she deletes catalogued segments on the second tab.
// The frames at the fake host and MusicMake.Par and SegAdm.Par are
// compared byte for byte.
#include "box_recorder_lab.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_file_names.h"
#include "core/settings_tables.h"
#include "mainwin/mouse_events.h"
#include "panel/item_marks.h"
#include "recorders/recorders_state.h"
#include "recorders/stuff_make_record.h"
#include "recorders/stuff_make_record_form.h"
#include "settings/fixture_lines.h"
#include "support/key_input.h"
#include "support/run_events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using Frames = RecorderWindowLab::Frames;

// A catalogue entry of the fixtures: owner, date, time, title, length.
struct Entry {
    // The catalogue slot from 1 to 99 that this entry fills.
    int segment;
    QByteArray owner, date, time, title, length;
};

// Builds the expected MusicMake.Par: five strings for each of segments 1 to 99, in segment order.
// A segment without an entry gets four empty strings and the length "00 : 00 : 00". For entries
// {7, ...}, segments 1–6 and 8–99 are blank and slot 7 holds the given fields.
QByteArray musicMake(const std::vector<Entry> &entries)
{
    FixtureLines f;
    for (int segment = 1; segment <= 99; ++segment) {
        // A linear search, so if two entries name the same segment, the first one wins.
        const auto e = std::find_if(entries.begin(), entries.end(), [&](const Entry &x) { return x.segment == segment; });
        if (e == entries.end())
            f.str("").str("").str("").str("").str("00 : 00 : 00");
        else
            f.str(e->owner).str(e->date).str(e->time).str(e->title).str(e->length);
    }
    return f.bytes();
}

// The expected SegAdm.Par when no segment is open: 99 records, each a false flag followed by an
// empty owner.
QByteArray segAdmAllLocked()
{
    FixtureLines f;
    for (int segment = 1; segment <= 99; ++segment)
        f.flag(false).str("");
    return f.bytes();
}

class StuffMakeRecord : public BoxRecorderTest {
protected:
    StuffMakeRecordForm &openIt()
    {
        EXPECT_TRUE(lab.clickFunction(StuffMakeFunction));
        // The function's own frames are drained between the two presses, so later batches hold
        // only the window's frames.
        lab.batch();
        EXPECT_TRUE(lab.clickItem(StuffMakeFunction, 1));
        EXPECT_NE(lab.stuffForm(), nullptr);
        return *lab.stuffForm();
    }
    StuffMakeRecordForm &window() { return *lab.stuffForm(); }
    QByteArray parFile(const char *name)
    {
        QFile file(c().parPath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The teacher's targets, segment and title.
    void target(QCheckBox *check) { mouseClickMark(check); }
    void chooseSegment(int segment)
    {
        // Combo entries are right-justified to four characters, so segment 7 is picked as "   7";
        // the first test checks "   1" in the same form.
        RecorderWindowLab::choose(window().SegNoCombo(), QString::number(segment).rightJustified(4, u' '));
    }
    void typeTitle(const QString &title)
    {
        // Focus goes to the title field first so the typed keys land there.
        window().TopicText()->setFocus();
        typeKeys(window().TopicText(), title);
    }
    bool click(int button) { return RecorderWindowLab::click(window().Button(button)); }
    // The students' boxes report the length they recorded once they stop.
    void boxesReportOnStop(int minutes, int seconds)
    {
        FakeHostUnit &host = lab.lab.host;
        // Once a frame starting "s00" reaches the host, it answers with four single-digit bytes
        // and a '\r'. For 2 minutes and 7 seconds the digits are 0, 2, 0, 7, and the console
        // enters them as "00 : 02 : 07". host is captured by reference; minutes and seconds are
        // captured by value.
        host.onFrame = [&host, minutes, seconds](const QByteArray &frame) {
            if (frame.startsWith("s00")) {
                host.send(QByteArray("\xAA" "A1T", 4) + char(minutes / 10) + char(minutes % 10)
                          + char(seconds / 10) + char(seconds % 10) + '\r');
            }
        };
        host.watch();
    }
    QStringList tabLines()
    {
        // The catalogue tab's rows, top to bottom.
        QStringList lines;
        for (int row = 0; row < window().TabList()->count(); ++row)
            lines << window().TabList()->item(row)->text();
        return lines;
    }
};

} // namespace

TEST_F(StuffMakeRecord, MaterialItemOneOpensItWithTheSourcesOffered)
{
    StuffMakeRecordForm &form = openIt();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.windowTitle(), text("MStr_StuffMakeItem(1)").trimmed());
    EXPECT_EQ(c().core.CurrentFunctionItem, 1);
    EXPECT_EQ(form.Tabs()->tabText(0), text("MStr_DigRecItem(7)"));
    EXPECT_EQ(form.Tabs()->tabText(1), text("MStr_SegTable"));
    EXPECT_FALSE(form.TeacherCheck()->isChecked());
    EXPECT_FALSE(form.StudentCheck()->isChecked());
    EXPECT_FALSE(form.SegNoCombo()->isEnabled()) << "no target, no segment";
    EXPECT_FALSE(form.TopicText()->isEnabled());
    // With no target, segment or source chosen, none of the three recording buttons works.
    for (int b : {StuffPauseButton, StuffStopButton, StuffRecordButton})
        EXPECT_FALSE(form.Button(b)->isEnabled()) << b;
    EXPECT_FALSE(form.DelButton()->isVisible()) << "Delete is on the second tab";
    EXPECT_EQ(form.TopicText()->maxLength(), 20) << "a longer title does not go in";
    EXPECT_EQ(form.SegNoCombo()->count(), 100) << "a blank entry and every free segment";
    EXPECT_EQ(form.SegNoCombo()->itemText(1), QStringLiteral("   1"));
}

// Students and teacher, segment 7, a title: Record sends the students'
// record and the teacher box's; Stop waits for the boxes' length and
// enters it in the catalogue, which MusicMake.Par holds byte for byte.
TEST_F(StuffMakeRecord, RecordIntoStudentsAndTeacherAndTheLengthEntersTheCatalogue)
{
    // The segment was open for the students' own recordings.
    c().settings.SegmentLockTable[7] = {SettingsCell::flag(true), SettingsCell::text(QStringLiteral("Ann"))};
    StuffMakeRecordForm &form = openIt();
    target(form.StudentCheck());
    target(form.TeacherCheck());
    chooseSegment(7);
    // Choosing a segment while the title is still empty moves focus to the title field.
    EXPECT_EQ(form.focusWidget(), form.TopicText()) << "no title yet: the title is asked for";
    typeTitle(QStringLiteral("Unit 7"));
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();

    ASSERT_TRUE(click(StuffRecordButton));
    // The students' record of segment 7 goes first. Then come the teacher box's select, its record
    // of the same segment and the closing "t 99 00", in the same order as SendTeacherBoxRecord.
    EXPECT_EQ(lab.batch(), Frames({"r 07 00", "t 81 00", "Q 07 00", "t 99 00"}));
    EXPECT_TRUE(c().recorders.StuffRecording);
    EXPECT_FALSE(form.SetFrame()->isEnabled());
    EXPECT_EQ(form.LenText()->text(), QStringLiteral("00 : 00 : 00"));
    // Segment 7 was open for Ann before Record; after it, SegAdm.Par holds every segment locked.
    EXPECT_EQ(parFile(SegAdmFile), segAdmAllLocked()) << "the recorded segment is locked again";
    // Each tick adds one second to the shown length, so two ticks give "00 : 00 : 02".
    RecorderWindowLab::tick(form.SimTimer());
    RecorderWindowLab::tick(form.SimTimer());
    EXPECT_EQ(form.LenText()->text(), QStringLiteral("00 : 00 : 02")) << "the window counts";

    ASSERT_TRUE(click(StuffPauseButton));
    EXPECT_EQ(lab.batch(), Frames({"f 00 00", "f 81 00"}));
    RecorderWindowLab::tick(form.SimTimer());
    EXPECT_EQ(form.LenText()->text(), QStringLiteral("00 : 00 : 02")) << "no count while paused";

    boxesReportOnStop(2, 7);
    // The fixed clock time becomes the catalogue entry's date and time.
    clock().setDateTime(QDateTime(QDate(2024, 5, 7), QTime(10, 23, 0)));
    ASSERT_TRUE(click(StuffStopButton));
    // The handler is cleared right after Stop, so later stops get no length reply.
    lab.lab.host.onFrame = nullptr;
    EXPECT_EQ(lab.batch(), Frames({"s 00 00", "s 81 00"}));
    EXPECT_FALSE(c().recorders.StuffRecording);
    EXPECT_TRUE(form.isEnabled()) << "the wait is over";
    EXPECT_TRUE(form.SetFrame()->isEnabled());
    EXPECT_EQ(parFile(MusicMakeFile),
              musicMake({{7, "Ann", "2024/5/7", "10:23:00", "Unit 7", "00 : 02 : 07"}}));
    // A tab line shows the segment in brackets, the date, the length without its spaces ("00 : 02
    // : 07" becomes "00:02:07") and the title.
    EXPECT_EQ(tabLines(), QStringList{QStringLiteral(" [07]  2024/5/7  00:02:07  Unit 7")});
    EXPECT_EQ(form.LenText()->text(), QString());
}

TEST_F(StuffMakeRecord, TheBoxesReportTheLengthWhileTheWindowShowsIt)
{
    StuffMakeRecordForm &form = openIt();
    target(form.StudentCheck());
    chooseSegment(3);
    ASSERT_TRUE(lab.clickSource(1));
    ASSERT_TRUE(click(StuffRecordButton));
    // An unprompted length reply with digits 0, 2, 0, 7 while recording still updates the shown
    // length to "00 : 02 : 07".
    lab.lab.host.send(QByteArray("\xAA" "A1T\x00\x02\x00\x07\r", 9));
    ASSERT_TRUE(runEventsUntil([&] { return form.LenText()->text() == QStringLiteral("00 : 02 : 07"); }));
}

// Only the teacher's box: no title, no catalogue, no length wait; Stop
// sends the teacher box's stop only.
TEST_F(StuffMakeRecord, OnlyTheTeachersBoxEntersNothing)
{
    StuffMakeRecordForm &form = openIt();
    target(form.TeacherCheck());
    chooseSegment(5);
    EXPECT_FALSE(form.TopicText()->isEnabled());
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();
    ASSERT_TRUE(click(StuffRecordButton));
    EXPECT_EQ(lab.batch(), Frames({"t 81 00", "Q 05 00", "t 99 00"}));
    const qint64 before = clock().tickCount();
    ASSERT_TRUE(click(StuffStopButton));
    EXPECT_EQ(lab.batch(), Frames{"s 81 00"});
    // Under 100 ticks between Stop and its frame shows there was no wait for a length reply when
    // only the teacher's box records.
    EXPECT_LT(clock().tickCount() - before, 100) << "no wait for a length";
    EXPECT_EQ(parFile(MusicMakeFile), QByteArray()) << "nothing entered";
}

TEST_F(StuffMakeRecord, RecordWantsASourceAndAsksBeforeOverwritingMaterial)
{
    // An owner on catalogue entry 4 is what makes Record ask before overwriting that segment.
    c().settings.MaterialCatalogue[4].ClassName = SettingsCell::text(QStringLiteral("Ann"));
    StuffMakeRecordForm &form = openIt();
    target(form.StudentCheck());
    chooseSegment(4);
    QStringList &messages = lab.lab.app.messages;
    // Record without a chosen source shows the message and sends nothing.
    ASSERT_TRUE(click(StuffRecordButton));
    EXPECT_EQ(messages, QStringList{"Please select audio source."});
    messages.clear();
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();
    // The fake application gives 2 as the answer to the override question; the expected result is
    // that nothing is sent and Stop stays disabled.
    lab.lab.app.answer = 2;
    ASSERT_TRUE(click(StuffRecordButton));
    EXPECT_EQ(messages, QStringList{"The audio existed, do you want to override it ?"});
    EXPECT_EQ(lab.batch(), Frames{}) << "Cancel: nothing sent";
    EXPECT_FALSE(form.Button(StuffStopButton)->isEnabled()) << "still stopped";
}

// Three catalogued lines deleted at once: each segment erased on the
// students' boxes (never the teacher's), both tables written once.
TEST_F(StuffMakeRecord, DeletingThreeLinesErasesThemAndSavesBothTables)
{
    for (int segment : {3, 5, 7, 9}) {
        CatalogueEntry &e = c().settings.MaterialCatalogue[size_t(segment)];
        e.ClassName = SettingsCell::text(QStringLiteral("Ann"));
        e.Date = SettingsCell::text(QStringLiteral("2024/5/7"));
        e.Time = SettingsCell::text(QStringLiteral("10:00:00"));
        e.Title = SettingsCell::text(QStringLiteral("Unit %1").arg(segment));
        e.Length = SettingsCell::text(QStringLiteral("00 : 01 : 00"));
    }
    // Segment 5 starts open for Ann, so the save shows whether deleting it locks it again.
    c().settings.SegmentLockTable[5] = {SettingsCell::flag(true), SettingsCell::text(QStringLiteral("Ann"))};
    StuffMakeRecordForm &form = openIt();
    ASSERT_TRUE(RecorderWindowLab::clickTab(form.Tabs(), 1));
    EXPECT_TRUE(form.DelButton()->isVisible());
    EXPECT_FALSE(form.DelButton()->isEnabled()) << "nothing selected";
    EXPECT_EQ(form.TeacherNameLabel()->text(), QStringLiteral("Ann"));
    ASSERT_EQ(tabLines().size(), 4);
    // The list runs in segment order 3, 5, 7, 9, so rows 0, 1 and 3 select segments 3, 5 and 9.
    for (int row : {0, 1, 3})
        form.TabList()->item(row)->setSelected(true);
    EXPECT_TRUE(form.DelButton()->isEnabled());
    ASSERT_TRUE(RecorderWindowLab::click(form.DelButton()));
    // Each erase is preceded by "t0A00", as in SendEraseSegmentAll; no "t 81 00" appears, so the
    // teacher's box is never erased.
    EXPECT_EQ(lab.batch(), Frames({"t0A00", "e 03 00", "t0A00", "e 05 00", "t0A00", "e 09 00"}));
    EXPECT_EQ(tabLines(), QStringList{QStringLiteral(" [07]  2024/5/7  00:01:00  Unit 7")});
    EXPECT_EQ(parFile(MusicMakeFile),
              musicMake({{7, "Ann", "2024/5/7", "10:00:00", "Unit 7", "00 : 01 : 00"}}));
    // Segment 5's lock record is back to locked with no owner.
    EXPECT_EQ(parFile(SegAdmFile), segAdmAllLocked());
}

// Closing while it records stops every recorder ("h", the students' and
// the teacher's stop), sets the boxes' audio path back, and enters
// nothing in the catalogue.
TEST_F(StuffMakeRecord, ClosingWhileRecordingStopsEverythingAndEntersNothing)
{
    StuffMakeRecordForm &form = openIt();
    target(form.StudentCheck());
    chooseSegment(8);
    ASSERT_TRUE(lab.clickSource(1));
    ASSERT_TRUE(click(StuffRecordButton));
    lab.batch();
    // Close while recording: the window unloads before its frames are checked.
    ASSERT_TRUE(RecorderWindowLab::click(form.CloseButton()));
    EXPECT_EQ(lab.stuffForm(), nullptr);
    const Frames frames = lab.batch();
    ASSERT_GE(frames.size(), 5u);
    EXPECT_EQ(Frames(frames.begin(), frames.begin() + 5),
              Frames({"hAA00", "s 00 00", "s 81 00", "P0J00", "P0E00"}));
    // The closing frame matches what RestoreBoxAudioPath sends for function 9.
    EXPECT_EQ(frames.back(), "P0Q00") << "the material function's audio path";
    EXPECT_FALSE(c().recorders.StuffRecording);
    EXPECT_FALSE(ItemButtonOn(c(), StuffMakeFunction, 1));
    EXPECT_EQ(parFile(MusicMakeFile), QByteArray());
}

TEST_F(StuffMakeRecord, AFunctionKeyActsAsOnTheConsole)
{
    StuffMakeRecordForm &form = openIt();
    // The key is pressed while the material window is on top.
    EXPECT_TRUE(functionKeyActs(&form));
}
