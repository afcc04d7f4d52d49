// Turning in homework over the network on the running console (box type
// 6): the teacher presses exam item 7, picks students and segments,
// presses Start and names the class folder; scripted boxes at the seats
// send their items over their file links. The folders and files the
// collection leaves, the window's list and bars, and what the boxes and the
// host receive.
#include "net_box_lab.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "netbox/netbox_state.h"
#include "netbox/submit_work_tcp_ip_form.h"
#include "netbox/tcp_submit.h"
#include "options/window_input.h"
#include "platform/drives.h"
#include "support/class_pick.h"
#include "support/desk_lab_start.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/run_events.h"
#include "support/storage_net_box.h"
#include "usbxfer/usb_folder_form.h"
#include "usbxfer/usbxfer_state.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Files = std::map<QString, QByteArray>;

// Filler with step 13: byte i is (i * 13 + seed) mod 256, so seed 3 begins 3, 16, 29.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + seed) & 0xFF);
    return bytes;
}

// A combo's entry text for a number, three characters wide: 7 becomes "  7".
QString entry(int number)
{
    return QString::number(number).rightJustified(3, QLatin1Char(' '));
}

// What a collection showed; idleAfter records whether, right after Start returned, Start and Set
// were enabled and Stop was not.
struct Seen {
    QStringList lines;
    std::set<int> boxesBar;
    std::set<int> filesBar;
    std::set<int> delayBar;
    bool idleAfter = false;
};

class TcpSubmitConsole : public ::testing::Test {
protected:
    // The work drive is mapped as fixed drive D, so the folder window can be pointed at it and the
    // class folder lands under it.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartLabAtDesks(
            lab.lab, 5, [](int seat) { return SeatLocateRow{QStringLiteral("1"), QString::number(seat)}; }));
        ASSERT_TRUE(c().netbox.Links);
        workDrive = lab.lab.app.folder() + QStringLiteral("/work-drive");
        QDir().mkpath(workDrive);
        c().folders.drives.setDrive(QLatin1Char('D'), workDrive, DriveFixed);
    }

    Console &c() { return lab.c(); }

    // Gives nullptr when the seat's box does not come online, which callers assert against.
    std::unique_ptr<StorageNetBox> storageBox(int seat)
    {
        auto box = lab.onlineBox(seat);
        return box ? std::make_unique<StorageNetBox>(std::move(box), NetBoxLab::seatAddress(seat)) : nullptr;
    }

    // Exam item 7: students first to last, segments segFirst to segLast,
    // Start, the work drive in the folder window, OK; `during` runs at each
    // move of the percentage bar. The teacher closes the window after.
    Seen turnIn(int first, int last, int segFirst, int segLast,
                const std::function<void(SubmitWorkTcpIpForm &)> &during = {})
    {
        Seen seen;
        if (c().core.CurrentFunction != 6) {
            EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 6));
        }
        // The folder window is answered by opening the work drive and pressing Set; after the run
        // it must have been shown exactly once.
        ModalAnswerer<UsbFolderForm> folder([&](UsbFolderForm &form) {
            form.openFolder(workDrive);
            mouseClick(form.SetButton());
        });
        const bool opened = workInModal<SubmitWorkTcpIpForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 6, 7)); },
            [&](SubmitWorkTcpIpForm &form) {
                // The repeat combo stays hidden for the network collection.
                EXPECT_FALSE(form.RepeatCombo()->isVisible());
                PickWithKeys(form.StartNoCombo(), entry(first));
                PickWithKeys(form.EndNoCombo(), entry(last));
                PickWithKeys(form.StartSegCombo(), entry(segFirst));
                PickWithKeys(form.EndSegCombo(), entry(segLast));
                QObject::connect(form.Mp3Bar(), &QProgressBar::valueChanged, &form,
                                 [&](int value) { seen.boxesBar.insert(value); });
                QObject::connect(form.FileBar(), &QProgressBar::valueChanged, &form,
                                 [&](int value) { seen.filesBar.insert(value); });
                QObject::connect(form.DelayBar(), &QProgressBar::valueChanged, &form, [&](int value) {
                    seen.delayBar.insert(value);
                    if (during)
                        during(form);
                });
                // Start runs the whole collection; the list and the buttons are read once it
                // returns.
                mouseClick(form.StartButton());
                for (int i = 0; i < form.DriverList()->count(); ++i)
                    seen.lines << form.DriverList()->item(i)->text();
                seen.idleAfter = form.StartButton()->isEnabled() && form.SetButton()->isEnabled()
                    && !form.StopButton()->isEnabled();
                // Set is pressed again to close the window, which is refused while a run goes.
                mouseClick(form.SetButton());
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(folder.shown(), 1);
        return seen;
    }

    // The class folder the collection is expected to create on the work drive.
    QString classFolder() const { return workDrive + QStringLiteral("/1A(2024-3-5)"); }
    // Hidden files are listed too, so a leftover temporary file would show in the comparison; a
    // file that cannot be read shows as "<unreadable>".
    Files folderFiles(const QString &relative) const
    {
        Files files;
        const QDir dir(classFolder() + QLatin1Char('/') + relative);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(dir.filePath(name));
            files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        return files;
    }
    QStringList studentFolders() const
    {
        return QDir(classFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Builds a list line: the number right-aligned in two places, the name padded on the right to
    // twenty characters, then the result; line(3, "  3 OK") gives " 3. Student 3", twelve spaces
    // and "  3 OK".
    static QString line(int student, const QString &result)
    {
        return QStringLiteral(" %1. %2 ").arg(student, 2).arg(QStringLiteral("Student %1").arg(student), -20) + result;
    }
    // The host frames: "m" and "M" and the network transfer's "N Q".
    QList<QByteArray> hostFrames()
    {
        lab.lab.host.collect();
        QList<QByteArray> out;
        for (const auto &frame : lab.lab.host.frames())
            out << frame.bytes;
        lab.lab.host.clearFrames();
        return out;
    }

    // English texts, the boxes' recorders, no password for the teacher.
    NetBoxLab lab{6, {1, 2, 3, 4, 5}, [](AdvanceOptions &o) {
                      o.OptTextLang = 2;
                      o.OptStudentDigRecorder = true;
                      o.OptIgnorePassword = true;
                  }};
    QString workDrive;
};

} // namespace

TEST_F(TcpSubmitConsole, TheChosenStudentsItemsLandInAFolderEachByteForByte)
{
    auto three = storageBox(3);
    auto five = storageBox(5);
    ASSERT_TRUE(three && five);
    const QByteArray big = pattern(20000, 3);
    // Segment 2 of box 3 comes as 8192, 8192 and 3616 bytes.
    three->items[2] = {big, 1, {}, {8192, 8192, 3616}};
    three->items[3] = {"three: 3", 2};
    three->items[4] = {"three: 4", 1};
    five->items[2] = {"five: 2", 1};
    // The expected file names below show a second value of 1 saved as .MP3 and 2 or 0 as .WAV.
    five->items[3] = {pattern(9000, 5), 2};
    five->items[4] = {"five: 4", 0};
    hostFrames();
    const Seen seen = turnIn(3, 5, 2, 4);

    // Students 3 to 5 and segments 2 to 4; box 4 never came online, so only two folders exist,
    // each holding an empty file named after the student.
    EXPECT_EQ(studentFolders(), (QStringList{"03(Student 3)", "05(Student 5)"})) << "box 4 is offline";
    EXPECT_EQ(folderFiles(QStringLiteral("03(Student 3)")),
              (Files{{"Student 3", {}}, {"002.MP3", big}, {"003.WAV", "three: 3"}, {"004.MP3", "three: 4"}}));
    EXPECT_EQ(folderFiles(QStringLiteral("05(Student 5)")),
              (Files{{"Student 5", {}}, {"002.MP3", "five: 2"}, {"003.WAV", pattern(9000, 5)}, {"004.WAV", "five: 4"}}));
    EXPECT_EQ(seen.lines, (QStringList{line(3, QStringLiteral("  3 OK")), line(5, QStringLiteral("  3 OK"))}));
    EXPECT_TRUE(seen.idleAfter);
    // Three students and three segments take the first two bars from 0 to 3.
    EXPECT_EQ(seen.boxesBar, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(seen.filesBar, (std::set<int>{0, 1, 2, 3}));
    // With 20000 bytes, 8192 arrived is 40.96 percent and 16384 is 81.92, which the bar shows as
    // 40 and 81.
    EXPECT_TRUE(seen.delayBar.count(40) && seen.delayBar.count(81) && seen.delayBar.count(100))
        << "the percentage of the 20000 bytes moved with each arrival";
    EXPECT_EQ(three->codes, (QList<quint8>{0x06, 0x07, 0x06, 0x07, 0x06, 0x07}));

    const QList<QByteArray> sent = hostFrames();
    const qsizetype begin = sent.indexOf(QByteArray("NQ\x01" "00\r"));
    ASSERT_GE(begin, 0);
    // Inside the transfer only the m and M frames are sent, with no other frame between them.
    EXPECT_EQ(sent.mid(begin), (QList<QByteArray>{"NQ\x01" "00\r", "m0000\r", "M0000\r", "NQ\x02" "00\r"}));
    // No upload session is left once the run is over.
    EXPECT_FALSE(c().netbox.TcpUploadSession);
}

TEST_F(TcpSubmitConsole, StopDuringReceiptCancelsAndLeavesNoPartialFile)
{
    auto box = storageBox(2);
    ASSERT_TRUE(box);
    // The box sends a first part of segment 1 and nothing more.
    box->items[1] = {pattern(30000, 7), 1, {}, {10000, 10000, 10000}, 1};
    // Students 2 to 3 and segments 1 to 2; only box 2 is online.
    const Seen seen = turnIn(2, 3, 1, 2, [](SubmitWorkTcpIpForm &form) {
        // The teacher presses Stop once the percentage has moved.
        QTimer::singleShot(0, &form, [&form] {
            // The click is queued, so it is made after the bar's signal returns, and only once
            // Stop is enabled.
            if (form.DelayBar()->value() > 0 && form.StopButton()->isEnabled())
                mouseClick(form.StopButton());
        });
    });
    ASSERT_TRUE(box->link().waitForFrames(ScriptedNetBox::Command, 4));
    // After Stop the box receives a third code, and the student's folder holds only the empty file
    // named after the student.
    EXPECT_EQ(box->codes, (QList<quint8>{0x06, 0x07, 0x08}));
    EXPECT_EQ(folderFiles(QStringLiteral("02(Student 2)")), (Files{{"Student 2", {}}}))
        << "no partial item, no temporary file";
    EXPECT_TRUE(seen.idleAfter);
}

TEST_F(TcpSubmitConsole, SinglePicksAreGatheredAndCancelLeavesEverythingAsItWas)
{
    auto box = storageBox(1);
    ASSERT_TRUE(box);
    box->items[2] = {"two", 1};
    box->items[7] = {"seven", 1};
    ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 6));
    // First the folder window is cancelled, then the collection runs.
    int folderAnswers = 0;
    // The first answer cancels the window; any later one chooses the work drive.
    ModalAnswerer<UsbFolderForm> folder([&](UsbFolderForm &form) {
        if (folderAnswers++ == 0) {
            mouseClick(form.CancelButton());
            return;
        }
        form.openFolder(workDrive);
        mouseClick(form.SetButton());
    });
    QStringList picks;
    const bool opened = workInModal<SubmitWorkTcpIpForm>(
        [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 6, 7)); },
        [&](SubmitWorkTcpIpForm &form) {
            PickWithKeys(form.StartNoCombo(), entry(1));
            // The combos pick 7, 2 and 7; after the run they read 2, 7 and blank, so the picks are
            // sorted, the duplicate is dropped, and only segments 2 and 7 are gathered.
            PickWithKeys(form.SegNoCombo(1), entry(7));
            PickWithKeys(form.SegNoCombo(2), entry(2));
            PickWithKeys(form.SegNoCombo(3), entry(7));
            mouseClick(form.StartButton());
            // The first Start only opened the folder window, which was cancelled: no code reached
            // the box and no student folder was made.
            EXPECT_TRUE(box->codes.isEmpty()) << "Cancel in the folder window sends nothing";
            EXPECT_TRUE(QDir(classFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
            mouseClick(form.StartButton());
            for (int i = 1; i <= 3; ++i)
                picks << form.SegNoCombo(i)->currentText();
            // Closing is refused while a run goes; here it has ended.
            mouseClick(form.SetButton());
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(picks, (QStringList{entry(2), entry(7), QString()}));
    EXPECT_EQ(folderFiles(QStringLiteral("01(Student 1)")),
              (Files{{"Student 1", {}}, {"002.MP3", "two"}, {"007.MP3", "seven"}}));
}

// Checks student 7's folder name without a lab: the number two wide, the name in parentheses,
// characters no folder can hold and leading dots turned into underscores, and a blank name giving
// the number alone.
TEST(TcpStudentFolders, NamesThatNoFolderCanHoldBecomeUnderscores)
{
    TestConsoleApp app;
    Console &c = app.console();
    c.folders.WorkFolder = QStringLiteral("/work");
    c.usbxfer.Collection.Submit.FolderName = QStringLiteral("1A(2024-3-5)");
    const struct {
        const char *name;
        const char *folder;
    } cases[] = {
        {"Ann", "/work/1A(2024-3-5)/07(Ann)"},
        {"  ", "/work/1A(2024-3-5)/07"},
        {"a/b\\c:d*e?f\"g<h>i|j", "/work/1A(2024-3-5)/07(a_b_c_d_e_f_g_h_i_j)"},
        {"..", "/work/1A(2024-3-5)/07(__)"},
        {"..x.y", "/work/1A(2024-3-5)/07(__x.y)"},
    };
    for (const auto &k : cases) {
        c.classes.Students[7].Name = QString::fromUtf8(k.name);
        EXPECT_EQ(TcpStudentWorkFolder(c, 7), QString::fromUtf8(k.folder)) << k.name;
    }
}

// An item larger than the free space of the work drive is refused before
// anything is written: the box is not asked for its data, the next item
// comes whole, and the student's line shows the box as failed.
TEST_F(TcpSubmitConsole, AnItemTheWorkDriveCannotHoldIsRefusedAndTheNextComes)
{
    auto three = storageBox(3);
    ASSERT_TRUE(three);
    three->items[2] = {pattern(30000, 3), 1};
    three->items[3] = {"three: 3", 1};
    QStringList asked;
    // Every free-space query is recorded and answered with 20000 bytes, less than the 30000-byte
    // item.
    c().folders.drives.freeBytes = [&](const QString &path) {
        asked << path;
        return qint64(20000);
    };
    const Seen seen = turnIn(3, 3, 2, 3);

    EXPECT_EQ(folderFiles(QStringLiteral("03(Student 3)")), (Files{{"Student 3", {}}, {"003.MP3", "three: 3"}}));
    // The refused item's code is not followed by a second one, while the saved item's is.
    EXPECT_EQ(three->codes, (QList<quint8>{0x06, 0x06, 0x07}));
    EXPECT_EQ(seen.lines, (QStringList{line(3, QStringLiteral(" ?"))}));
    EXPECT_TRUE(seen.idleAfter);
    ASSERT_FALSE(asked.isEmpty());
    // The first free-space query is made for the student's own folder.
    EXPECT_EQ(asked.first(), classFolder() + QStringLiteral("/03(Student 3)"));
}
