// The box diagnosis on the running console: material item 4, a range of
// seats, Detecting; the boxes' storage shows up on the PC when the fake
// host unit receives the link frame. What each box is reported as, what
// reaches the host, and what Recovered formats.
#include "core/advance_options.h"
#include "core/folder_state.h"
#include "core/text_variables.h"
#include "material_lab.h"
#include "modes/function_modes.h"
#include "usbxfer/box_doctor.h"
#include "usbxfer/box_doctor_form.h"
#include "window_clicks.h"

#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr qint64 MB = 1024 * 1024;

using BoxDoctorConsole = MaterialLab;

TEST_F(BoxDoctorConsole, ThreeBoxesReadOffNgOkAndRecoveredFormatsTheNgBoxAlone)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    // Box 1 never answers, box 2's storage is too small, box 3 is fine.
    drives->addBox(2, 4, {{}, true, 0, 0, 2 * MB});
    drives->addBox(3, 4, {{}, true, 0, 0, 256 * MB});
    const bool firstBoxDone = c().usbxfer.UsbFirstBoxDone;
    QList<QByteArray> runFrames;
    QList<QByteArray> repairFrames;
    const QStringList lines = detect(1, 3, [&](BoxDoctorForm &form) {
        EXPECT_TRUE(form.FixButton()->isEnabled());
        runFrames = frames();
        mouseClick(form.FixButton());
        repairFrames = frames();
    });
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(words(lines), (QStringList{"OFF", "NG", "OK"}));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // " n." and the name in a field of 15 bytes, two blanks, the word.
        const QString &line = lines[n - 1];
        EXPECT_TRUE(line.startsWith(QStringLiteral("  %1.").arg(n))) << line.toStdString();
        EXPECT_EQ(line.indexOf(QStringLiteral("  "), 16), 16) << line.toStdString();
    }
    EXPECT_EQ(c().usbxfer.UsbFirstBoxDone, firstBoxDone) << "the diagnosis leaves the first-box mark alone";
    EXPECT_EQ(runFrames, (QList<QByteArray>{link('L', 1), unlinkAll(), link('L', 2), unlinkAll(), link('L', 3),
                                            unlinkAll()}));
    EXPECT_EQ(repairFrames, (QList<QByteArray>{"t0200\r", QByteArray("e\0A00\r", 6)}));
    EXPECT_TRUE(drives->linked().empty());
}

TEST_F(BoxDoctorConsole, EachBoxIsLinkedAloneAndAllAreSwitchedOffAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    drives->addBox(2, 4);
    drives->addBox(3, 4);
    const QStringList lines = detect(3, 2);
    EXPECT_EQ(words(lines), (QStringList{"OK", "OK"})) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(frames(), (QList<QByteArray>{link('L', 2), unlinkAll(), link('L', 3), unlinkAll()}));
}

// A drive that goes slowly after its switch-off is not taken for the next
// box's, even where the boxes are looked for by their marker on the
// expected letters.
TEST_F(BoxDoctorConsole, ADriveStillMountedIsNotTakenForTheNextBox)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    c().options.OptCheckIdFile = true;
    c().folders.LastFixedDrive = 3; // a box is expected at D:
    SimulatedBoxStorage slow;
    slow.lingerAfterUnlinkMs = 3000;
    drives->addBox(1, 4, slow);
    const QStringList lines = detect(1, 2);
    EXPECT_EQ(words(lines), (QStringList{"OK", "OFF"})) << lines.join(QLatin1Char('|')).toStdString();
}

// Recovered with no NG box: the boxes are fine, nothing is sent.
TEST_F(BoxDoctorConsole, RecoveredWithoutNgBoxesSaysTheBoxesAreFine)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    QList<QByteArray> repairFrames{"none yet"};
    const QStringList lines = detect(2, 0, [&](BoxDoctorForm &form) {
        frames();
        mouseClick(form.FixButton());
        repairFrames = frames();
    });
    EXPECT_EQ(words(lines), QStringList{"OFF"});
    EXPECT_TRUE(repairFrames.isEmpty());
    EXPECT_EQ(lab.app.messages, QStringList{c().texts.value("MStr_BoxDetectOk")});
}

// An NG drive without the box's marker (found as the changed drive) is not
// known to be the box: Recovered leaves it alone, and its line says why.
TEST_F(BoxDoctorConsole, AnNgDriveWithoutTheMarkerIsNotFormatted)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    drives->addBox(2, 4, {{}, false, 0, 0, MB});
    QList<QByteArray> repairFrames{"none yet"};
    const QStringList lines = detect(2, 0, [&](BoxDoctorForm &form) {
        frames();
        mouseClick(form.FixButton());
        repairFrames = frames();
    });
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("  NG  No ID file"))) << lines[0].toStdString();
    EXPECT_TRUE(repairFrames.isEmpty());
}

// The range rules through the window: both blank covers every listed
// number, 20/10 swaps, blank/12 is 12 alone, equal ends is one box.
TEST_F(BoxDoctorConsole, TheRangeIsPutInOrderBeforeTheRun)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    struct Case {
        int first, last;
        QList<int> boxes;
    };
    const Case cases[] = {{0, 0, {1, 2, 3, 4}}, {4, 2, {2, 3, 4}}, {0, 3, {3}}, {2, 2, {2}}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.first << "-" << k.last);
        detect(k.first, k.last);
        QList<int> boxes;
        for (int r = 1; r <= DoctorRows(c()); ++r)
            boxes << c().download.BoxDoctorTable[size_t(r)].StudentNo;
        EXPECT_EQ(boxes, k.boxes);
    }
}

// Without the hardware: nothing is sent, no drive is looked for, every box
// reads OK.
TEST_F(BoxDoctorConsole, WithoutTheHardwareEveryBoxReadsOkAndNothingIsSent)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    c().options.OptSkipHardwareCopy = true;
    const QStringList lines = detect(1, 3);
    EXPECT_EQ(words(lines), (QStringList{"OK", "OK", "OK"}));
    EXPECT_TRUE(frames().isEmpty());
}

// Stop while the run waits: in box 2's drive wait the run ends at once and
// the stop unlinks every box; in box 1's unlink wait the run ends there,
// and box 1, not done, gets no line. Either way box 3 is never linked and
// the window is idle again.
TEST_F(BoxDoctorConsole, StopEndsTheRunWhereItWaits)
{
    struct Case {
        const char *name;
        QByteArray stopAfter; // the frame after which the teacher presses Stop
        QList<QByteArray> frames;
        QStringList words;
    };
    ASSERT_NO_FATAL_FAILURE(startLab());
    drives->addBox(1, 4);
    drives->addBox(3, 4);
    const Case cases[] = {
        {"in the drive wait", link('L', 2), {link('L', 1), unlinkAll(), link('L', 2), unlinkAll()}, {"OK"}},
        {"in the unlink wait", unlinkAll(), {link('L', 1), unlinkAll(), unlinkAll()}, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        frames();
        bool pressed = false;
        lab.host.onFrame = [&](const QByteArray &frame) {
            drives->hostFrame(frame);
            BoxDoctorForm *form = c().download.DoctorWindow;
            if (frame != k.stopAfter || pressed || !form)
                return;
            pressed = true;
            QTimer::singleShot(0, form, [form] {
                ASSERT_TRUE(form->StopButton()->isEnabled());
                EXPECT_FALSE(form->SetButton()->isEnabled());
                mouseClick(form->StopButton());
            });
        };
        bool idle = false;
        const QStringList lines = detect(1, 3, [&](BoxDoctorForm &form) {
            idle = form.AutoButton()->isEnabled() && !form.StopButton()->isEnabled()
                   && form.FixButton()->isEnabled() == !k.words.isEmpty() && form.DelayBar()->value() == 0;
        });
        EXPECT_TRUE(pressed);
        EXPECT_TRUE(idle);
        EXPECT_EQ(words(lines), k.words);
        EXPECT_EQ(frames(), k.frames);
        EXPECT_TRUE(drives->linked().empty());
    }
}

} // namespace
