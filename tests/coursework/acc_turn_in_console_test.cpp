// Turning in the students' practice recordings on the running console:
// the teacher presses material item 9, picks a mode, the students and the
// segments, presses Turn in and names the folder; the boxes' storage shows
// up on the PC when the fake host unit receives the link frame. What
// reaches the host, the folders and files the turn-in leaves, the
// window's list and the turn-in log.
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/settings_file_names.h"
#include "core/text_variables.h"
#include "coursework/acc_turn_in_form.h"
#include "coursework/coursework_state.h"
#include "hostlink/hostlink_state.h"
#include "options/window_input.h"
#include "platform/drives.h"
#include "support/class_pick.h"
#include "support/desk_lab_start.h"
#include "support/fake_host_console.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/simulated_box_drives.h"
#include "usbxfer/report_text.h"
#include "usbxfer/usb_folder_form.h"
#include "usbxfer/usbxfer_state.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using Files = std::map<QString, QByteArray>;

// A student's box after a download of segments 5 and 7 and practice on
// them and on 6, whose course-work file it does not hold.
Files practisedBox(int student)
{
    // The student's number goes into every practice recording, so a copy that lands in the wrong
    // student's folder fails the comparison. The lesson files are the same on every box.
    const QByteArray n = QByteArray::number(student);
    return {{QStringLiteral("005.MP3"), "lesson 5"},
            {QStringLiteral("007.MP3"), "lesson 7"},
            {QStringLiteral("105.MP3"), "practice 5 of " + n},
            {QStringLiteral("106.MP3"), "practice 6 of " + n},
            {QStringLiteral("107.MP3"), "practice 7 of " + n}};
}

// Pads a student number to the three characters of the turn-in window's student lists, e.g. 3
// becomes "  3", so PickWithKeys can type the entry as it is listed.
QString entry(int number)
{
    return QString::number(number).rightJustified(3, QLatin1Char(' '));
}

// Each test builds its own lab through startLab. It then drives the turn-in window through turnIn
// or by hand, and reads the host frames, the work drive and the log through the helpers below.
class AccTurnInConsole : public ::testing::Test {
protected:
    // Students 1 to 5 at seats 1 to 5, teacher Ann and class 1A picked, box
    // type 4; the work drive D: a folder of the test.
    void startLab(const std::function<void(AdvanceOptions &)> &adjust = {})
    {
        // A failed ASSERT here ends only this helper, so callers wrap startLab in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(lab.host.isReady());
        // The adjust callback runs after the shared options are set, so a test can override any of
        // them.
        lab.writeLab(4, 2, {1, 2, 3, 4, 5}, [&](AdvanceOptions &o) {
            o.OptTextLang = 2;
            o.OptStudentDigRecorder = true;
            o.OptIgnorePassword = true;
            if (adjust)
                adjust(o);
        });
        ASSERT_NO_FATAL_FAILURE(StartLabAtDesks(
            lab, 5, [](int seat) { return SeatLocateRow{QStringLiteral("1"), QString::number(seat)}; }));
        // Replaces the link delays with a default-constructed LinkDelays once the lab is running,
        // so later runs use these and not whatever the start left.
        c().hostlink.Delays = LinkDelays{};
        workDrive = lab.app.folder() + QStringLiteral("/work-drive");
        QDir().mkpath(workDrive);
        // Drive D: points at a folder inside the lab's own folder, so the turn-in writes only
        // below the test's folder.
        c().folders.drives.setDrive(QLatin1Char('D'), workDrive, DriveFixed);
        // Created only after the lab is up and drive D: is set; tests add boxes to it per seat
        // before turning in.
        drives = std::make_unique<SimulatedBoxDrives>(c(), lab.host);
        // Start-up traffic is collected and dropped, so frames() in a test returns only what the
        // turn-in sends.
        lab.host.collect();
        lab.host.clearFrames();
    }

    Console &c() { return lab.console(); }

    // Material item 9: mode A, the students and the segments, Turn in, the
    // work drive in the folder window and OK; the list after the run; then
    // Close.
    QStringList turnIn(int first, int last, int segFirst, int segLast, bool *idleAfter = nullptr)
    {
        QStringList lines;
        // Function 9 is pressed only when it is not current yet, so turnIn can be called twice in
        // a row without pressing it again.
        if (c().core.CurrentFunction != 9) {
            EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9));
        }
        // Drops the frames of choosing the function, so the tests' expected frame lists start with
        // the turn-in itself.
        frames();
        // The folder window is modal and opens from inside the turn-in window, so its answer is
        // set up first. It opens the work drive and confirms with Set.
        ModalAnswerer<UsbFolderForm> folder([&](UsbFolderForm &form) {
            EXPECT_EQ(form.objectName(), QStringLiteral("AccUsbFolderForm"));
            form.openFolder(workDrive);
            mouseClick(form.SetButton());
        });
        // The first lambda opens the window with material item 9, and the second works in it while
        // it is shown. opened reports whether the window came up.
        const bool opened = workInModal<AccTurnInForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 9, 9)); },
            [&](AccTurnInForm &form) {
                EXPECT_EQ(form.windowTitle(), c().texts.value("MStr_StuffMakeItem(9)"));
                PickWithKeys(form.StartNoCombo(), entry(first));
                // A last number of 0 picks the empty entry of the end list.
                PickWithKeys(form.EndNoCombo(), last ? entry(last) : QString());
                // The segments as the course work names them: "D01" to
                // "D99" after a blank entry, in every segment list.
                for (QComboBox *list : {form.StartSegCombo(), form.EndSegCombo(), form.SegNoCombo(1)}) {
                    ASSERT_EQ(list->count(), 100);
                    EXPECT_EQ(list->itemText(1), QStringLiteral("D01"));
                    EXPECT_EQ(list->itemText(99), QStringLiteral("D99"));
                }
                // Segment numbers are zero-padded to two digits, e.g. 5 becomes "D05" and 7
                // becomes "D07".
                PickWithKeys(form.StartSegCombo(), QStringLiteral("D%1").arg(segFirst, 2, 10, QLatin1Char('0')));
                PickWithKeys(form.EndSegCombo(), QStringLiteral("D%1").arg(segLast, 2, 10, QLatin1Char('0')));
                // Picking the mode after both lists lets the test see Start turn on by the mode
                // alone.
                EXPECT_FALSE(form.StartButton()->isEnabled()) << "no mode chosen";
                PickWithKeys(form.ModeCombo(), QStringLiteral("ACC - A"));
                EXPECT_TRUE(form.StartButton()->isEnabled());
                mouseClick(form.StartButton());
                // The result list is read as soon as the click returns; the folder window has been
                // answered inside that click.
                for (int i = 0; i < form.DriverList()->count(); ++i)
                    lines << form.DriverList()->item(i)->text();
                // The window counts as idle only when Start, Set and Practice are on and Stop is
                // off.
                if (idleAfter)
                    *idleAfter = form.StartButton()->isEnabled() && form.SetButton()->isEnabled()
                                 && form.PracticeButton()->isEnabled() && !form.StopButton()->isEnabled();
                // Set closes the turn-in window here; it is the Close of the comment above.
                mouseClick(form.SetButton());
            });
        EXPECT_TRUE(opened);
        // Exactly one folder window comes up per turn-in.
        EXPECT_EQ(folder.shown(), 1);
        return lines;
    }

    // Collects what the fake host has received, returns the raw bytes in order and empties the
    // host's list. Each call therefore sees only the frames since the previous one, and calling it
    // while ignoring the result discards them.
    QList<QByteArray> frames()
    {
        lab.host.collect();
        QList<QByteArray> out;
        for (const auto &frame : lab.host.frames())
            out << frame.bytes;
        lab.host.clearFrames();
        return out;
    }

    // The fixed name the turn-in gives its folder for class 1A on the work drive; each student's
    // folder lies below it.
    QString runFolder() const { return workDrive + QStringLiteral("/1A(2024-3-5)"); }
    // Maps each file's name to its bytes in a folder below the run folder. A folder that does not
    // exist gives an empty map.
    Files folderFiles(const QString &relative) const
    {
        Files files;
        const QDir dir(runFolder() + QLatin1Char('/') + relative);
        for (const QString &name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            // A file that can't be opened is marked "<unreadable>" rather than empty, so it can't
            // pass for the empty files the tests expect.
            files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        return files;
    }
    // Returns the single turn-in log under Report/Turnin. With no log or with several, it returns
    // "<N logs>", e.g. "<0 logs>", which fails any comparison and shows the count.
    QByteArray turninLog()
    {
        const QDir dir(lab.app.folder() + QStringLiteral("/Report/Turnin"));
        const QStringList logs = dir.entryList(QDir::Files);
        if (logs.size() != 1)
            return QByteArray("<") + QByteArray::number(logs.size()) + " logs>";
        QFile file(dir.filePath(logs.first()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Builds one line of the window's list: the number right-aligned in two places, the name
    // left-aligned in twenty, then the result. line(3, " E:  2 OK") gives "  3. Student 3", eleven
    // spaces of padding, one separating space and then the result.
    static QString line(int student, const QString &result)
    {
        return QStringLiteral(" %1. %2 ").arg(student, 2).arg(QStringLiteral("Student %1").arg(student), -20) + result;
    }

    // The running console and the fake host unit that every helper works on; each test starts it
    // through startLab.
    FakeHostConsole lab;
    QString workDrive;
    // Empty until startLab creates it; it holds the boxes' simulated storage per seat.
    std::unique_ptr<SimulatedBoxDrives> drives;
};

// Builds one link frame for a seat: the letter, two bytes each of 100 plus the seat, "00" and a
// carriage return. Seat 3 gives 'L', 103, 103, "00\r".
static QByteArray linkFrame(char letter, int seat)
{
    return QByteArray(1, letter) + char(100 + seat) + char(100 + seat) + QByteArray("00\r");
}

TEST_F(AccTurnInConsole, TheRecordingsOfTheSegmentsOnTheBoxesComeIntoAFolderPerStudent)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    // Only seats 3 to 5 hold a box, the same seats the turn-in picks.
    for (int seat = 3; seat <= 5; ++seat)
        drives->addBox(seat, 4, {practisedBox(seat)});
    bool idleAfter = false;
    // Turns in students 3 to 5 for segments 5 to 7.
    const QStringList lines = turnIn(3, 5, 5, 7, &idleAfter);

    // The expected frames in exact order: one opening frame, then each seat's 'L' and 'l' frames
    // in seat order, then one closing frame.
    QList<QByteArray> expected{"m0000\r"};
    for (int seat = 3; seat <= 5; ++seat)
        expected << linkFrame('L', seat) << linkFrame('l', seat);
    expected << "M0000\r";
    EXPECT_EQ(frames(), expected);

    // One folder per student, named with the two-digit number followed by the student's name in
    // brackets.
    EXPECT_EQ(QDir(runFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"03(Student 3)", "04(Student 4)", "05(Student 5)"}));
    for (int n = 3; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const Files box = practisedBox(n);
        // Each folder holds an empty file named after the student and the practice recordings 105
        // and 107 as the box held them. 106 stays behind although 6 lies in the range, and the
        // lesson files 005 and 007 are not copied.
        EXPECT_EQ(folderFiles(QStringLiteral("%1(Student %2)").arg(n, 2, 10, QLatin1Char('0')).arg(n)),
                  (Files{{QStringLiteral("Student %1").arg(n), QByteArray()},
                         {QStringLiteral("105.MP3"), box.at(QStringLiteral("105.MP3"))},
                         {QStringLiteral("107.MP3"), box.at(QStringLiteral("107.MP3"))}}));
    }
    // Each student's line ends in a count of 2, matching the two recordings in the folder.
    EXPECT_EQ(lines, (QStringList{line(3, QStringLiteral(" E:  2 OK")), line(4, QStringLiteral(" E:  2 OK")),
                                  line(5, QStringLiteral(" E:  2 OK"))}));
    EXPECT_TRUE(idleAfter);
    // The clock is stripped before comparing, so the log's time doesn't tie the test to when it
    // runs.
    EXPECT_EQ(WithoutClock(turninLog()), OneRepeatLog("Seat No.: 3 - 5", "Segment No.: 5 - 7"));
    // After the run the submit pointer is cleared, and seat 3 of the work collection's table still
    // has no student.
    EXPECT_EQ(c().usbxfer.ActiveSubmit, nullptr) << "the work collection is the active one again";
    EXPECT_EQ(c().usbxfer.Collection.SubmitSeatTable[3].StudentNo, 0) << "the work collection's table is apart";
}

TEST_F(AccTurnInConsole, PracticeStartsOnEveryBoxAndStopEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    // Practice is pressed on a fresh window, with no mode, students or segments chosen.
    ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9));
    frames();
    const bool opened = workInModal<AccTurnInForm>(
        [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 9, 9)); },
        [&](AccTurnInForm &form) {
            mouseClick(form.PracticeButton());
            // Practice sends exactly these two frames and locks Set, Practice, the seat frame and
            // the mode frame.
            EXPECT_EQ(frames(), (QList<QByteArray>{"NM100\r", "P0A00\r"}));
            EXPECT_FALSE(form.SetButton()->isEnabled());
            EXPECT_FALSE(form.PracticeButton()->isEnabled());
            EXPECT_FALSE(form.SiteNoFrame()->isEnabled());
            EXPECT_FALSE(form.ModeFrame()->isEnabled());
            // Closing the window while practice runs leaves it shown.
            form.close();
            EXPECT_TRUE(form.isVisible()) << "the window stays while practice runs";
            mouseClick(form.StopButton());
            // Stop sends these four frames in this order, unlocks Set and Practice, and disables
            // Stop.
            EXPECT_EQ(frames(), (QList<QByteArray>{"NM200\r", "P0J00\r", "P0E00\r", "P0Q00\r"}));
            EXPECT_TRUE(form.SetButton()->isEnabled());
            EXPECT_TRUE(form.PracticeButton()->isEnabled());
            EXPECT_FALSE(form.StopButton()->isEnabled());
            // Set closes the window once practice has stopped.
            mouseClick(form.SetButton());
        });
    EXPECT_TRUE(opened);
}

// The demonstration: no box is linked, and every chosen segment leaves an
// empty three-digit file in each student's folder.
TEST_F(AccTurnInConsole, TheDemonstrationLeavesAnEmptyFilePerChosenSegment)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    // Set after startLab, so it applies to this turn-in; no box is added to the drives.
    c().options.OptSkipHardwareCopy = true;
    const QStringList lines = turnIn(3, 4, 5, 7);
    // No frame may start with either link letter.
    for (const QByteArray &frame : frames())
        EXPECT_FALSE(frame.startsWith('L') || frame.startsWith('l')) << frame.toStdString();
    for (int n = 3; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // Every segment from 5 to 7 becomes an empty file with a three-digit name, 006 included.
        EXPECT_EQ(folderFiles(QStringLiteral("%1(Student %2)").arg(n, 2, 10, QLatin1Char('0')).arg(n)),
                  (Files{{QStringLiteral("Student %1").arg(n), QByteArray()},
                         {QStringLiteral("005.MP3"), QByteArray()},
                         {QStringLiteral("006.MP3"), QByteArray()},
                         {QStringLiteral("007.MP3"), QByteArray()}}));
    }
    // Only students 3 and 4 were picked. The count in each line is 3, one per empty segment file.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(":  3 OK"))) << lines.first().toStdString();
}

} // namespace
