// Course-work files going onto the boxes on the running console: the
// teacher presses material item 7, assigns an audio file with its A-B
// segment file to a segment, picks the students and presses Start; the
// boxes' storage shows up on the PC when the fake host unit receives the
// link frame. What reaches the host, what the box drives hold, the
// catalogue, the locks, the download log and the window's lists.
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "coursework/acc_download_form.h"
#include "coursework/acc_source_browser.h"
#include "coursework/coursework_state.h"
#include "usbxfer/material_lab.h"
#include "usbxfer/report_text.h"
#include "usbxfer/scan_teacher_file_form.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

const QByteArray LessonMp3 = QByteArrayLiteral("ID3 lesson of the course");
// A segment file as the setup dialog writes it (its bytes do not matter
// here: the box reads it, the download only carries it).
const QByteArray LessonMat = QByteArray("\x00\x00\x00\x05", 4) + QByteArray(1020, '\x01');

// A file the teacher assigns on the Script tab.
struct Entry {
    int segment = 0;
    QString file; // in the material folder
};

class AccDownloadConsole : public MaterialLab {
protected:
    void startCourseworkLab()
    {
        ASSERT_NO_FATAL_FAILURE(startLab());
        // On drive C:, where the teacher keeps the course.
        course = lab.app.folder() + QStringLiteral("/C/Course");
        ASSERT_TRUE(QDir().mkpath(course));
        write(course + QStringLiteral("/lesson.mp3"), LessonMp3);
        write(course + QStringLiteral("/lesson.MAT"), LessonMat);
    }

    // Material item 7: the entries, the range on the Run tab, Start; what
    // the window showed meanwhile; then Close.
    struct Seen {
        QStringList script;
        QStringList lines;
        int boxesMax = 0;
        QList<int> boxes;   // the boxes bar whenever the window was drawn during the run
        QList<int> delays;  // the wait bar likewise
        QList<int> files;   // the files bar likewise
        bool closeRefused = false;
    };
    Seen accDownload(const QList<Entry> &entries, int first, int last, const std::function<void()> &beforeStart = {})
    {
        Seen seen;
        if (c().core.CurrentFunction != 9) {
            EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9));
        }
        frames();
        const bool opened = workInModal<AccDownloadForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 9, 7)); },
            [&](AccDownloadForm &form) {
                EXPECT_EQ(form.windowTitle(), c().texts.value("MStr_StuffMakeItem(7)"));
                ASSERT_TRUE(form.Source()->openFolder(course));
                for (const Entry &entry : entries) {
                    PickWithKeys(form.SegNoCombo(), QString::number(entry.segment).rightJustified(4, QLatin1Char(' ')));
                    clickLine(form.Source()->FileList(), entry.file);
                    mouseClick(form.AddButton());
                }
                for (int i = 0; i < form.ScriptList()->count(); ++i)
                    seen.script << form.ScriptList()->item(i)->text();
                mouseClick(form.NextButton());
                EXPECT_EQ(form.SSTab()->currentIndex(), int(StuffMakeLoadForm::RunTab));
                PickWithKeys(form.StartNoCombo(), QString::number(first).rightJustified(3, QLatin1Char(' ')));
                PickWithKeys(form.EndNoCombo(), last ? QString::number(last).rightJustified(3, QLatin1Char(' ')) : QString());
                // The bars as the teacher sees them whenever the run draws
                // the window.
                auto *timer = new QTimer(&form);
                QObject::connect(timer, &QTimer::timeout, &form, [&] {
                    seen.boxes << form.Mp3Bar()->value();
                    seen.files << form.FileBar()->value();
                    seen.delays << form.DelayBar()->value();
                    seen.boxesMax = std::max(seen.boxesMax, form.Mp3Bar()->maximum());
                    if (c().coursework.AccDownload.LoadingFlag && !seen.closeRefused) {
                        form.close();
                        seen.closeRefused = form.isVisible();
                    }
                });
                timer->start(0);
                if (beforeStart)
                    beforeStart();
                mouseClick(form.AddButton());
                timer->stop();
                for (int i = 0; i < form.DriverList()->count(); ++i)
                    seen.lines << form.DriverList()->item(i)->text();
                mouseClick(form.CancelButton());
            });
        EXPECT_TRUE(opened);
        return seen;
    }

    QString course;

    QByteArray segmentMark(int n) { return QByteArray("eA") + char(100 + n) + QByteArray("00\r"); }
};

TEST_F(AccDownloadConsole, ThreeStudentsGetTheFileAndItsSegmentsLockedCataloguedAndMarked)
{
    ASSERT_NO_FATAL_FAILURE(startCourseworkLab());
    for (int seat = 1; seat <= 3; ++seat)
        drives->addBox(seat, 4, {{{QStringLiteral("007.MP3"), QByteArrayLiteral("an older lesson")},
                                  {QStringLiteral("007.MAT"), QByteArrayLiteral("older segments")}}});
    int preparations = 0;
    ModalAnswerer<ScanTeacherFileForm> preparation([&](ScanTeacherFileForm &form) {
        ++preparations;
        EXPECT_EQ(form.objectName(), QStringLiteral("AccScanTeacherFileForm"));
        EXPECT_EQ(form.MessageLabel()->text(), c().texts.value("MStr_ScriptAnalysis"));
    });
    const Seen seen = accDownload({{7, QStringLiteral("lesson.mp3")}}, 1, 3);
    EXPECT_EQ(preparations, 1);
    EXPECT_EQ(seen.script, QStringList{QStringLiteral("[ 07 ]       lesson.MP3  ")});

    QList<QByteArray> expected{"m0000\r"};
    for (int seat = 1; seat <= 3; ++seat)
        expected << link('L', seat) << link('l', seat) << QByteArray("n0700\r");
    expected << "M0000\r" << segmentMark(7);
    EXPECT_EQ(frames(), expected);

    for (int seat = 1; seat <= 3; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(drives->boxFiles(seat), (Files{{QStringLiteral("000.TXT"), Marker},
                                                 {QStringLiteral("007.MAT"), LessonMat},
                                                 {QStringLiteral("007.MP3"), LessonMp3}}));
    }
    EXPECT_EQ(seen.lines, (QStringList{QStringLiteral("   1.  Student 1     D:   1 OK"),
                                       QStringLiteral("   2.  Student 2     D:   1 OK"),
                                       QStringLiteral("   3.  Student 3     D:   1 OK")}));
    // The boxes, the files and the waits were seen moving.
    EXPECT_EQ(seen.boxesMax, 3);
    EXPECT_TRUE(seen.boxes.contains(1) && seen.boxes.contains(3));
    EXPECT_TRUE(seen.files.contains(1));
    EXPECT_TRUE(std::any_of(seen.delays.begin(), seen.delays.end(), [](int v) { return v > 0; }));
    EXPECT_TRUE(seen.closeRefused) << "the window stays while the download runs";

    const QList<QByteArray> catalogue = lab.app.readFile(QStringLiteral("ParFile/MusicMake.Par")).split('\n');
    ASSERT_EQ(catalogue.size(), 5 * 99 + 1);
    QByteArray segment7;
    for (int line = 5 * 6; line < 5 * 7; ++line)
        segment7 += catalogue[line] + '\n';
    EXPECT_EQ(WithoutClock(segment7), QByteArray("\"Ann\"\r\n\"<date>\"\r\n\"<time>\"\r\n\"\"\r\n\"--:--:--\"\r\n"));
    QByteArray segAdm;
    for (int n = 1; n <= 99; ++n)
        segAdm += "#FALSE#\r\n\"\"\r\n";
    EXPECT_EQ(lab.app.readFile(QStringLiteral("ParFile/SegAdm.Par")), segAdm);
    EXPECT_EQ(WithoutClock(downloadLog()), OneRepeatLog("Seat No.: 1 - 3", "Segment No.: 7"));
    EXPECT_EQ(WithoutClock(lab.app.readFile(QStringLiteral("ParFile/") + QLatin1String(UsbReportIndexFile))),
              QByteArray("\"TurninReport(<stamp>).txt\"\r\n0\r\n\"DownloadReport(<stamp>).txt\"\r\n1\r\n"));
    EXPECT_FALSE(c().coursework.AccDownload.LoadingFlag);
    EXPECT_FALSE(QDir(c().folders.StudentLoadFolder).exists()) << "the staging folders go with the run";
    EXPECT_TRUE(lab.app.messages.isEmpty()) << lab.app.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(c().download.Active, nullptr) << "the material download is the active one again";
}

// The segment file of one audio file is gone when Start is pressed: the
// teacher is told once, and the other file still goes onto the box.
TEST_F(AccDownloadConsole, AMissingSegmentFileIsReportedAndTheOtherFileStillGoes)
{
    ASSERT_NO_FATAL_FAILURE(startCourseworkLab());
    write(course + QStringLiteral("/talk.mp3"), QByteArrayLiteral("ID3 talk"));
    write(course + QStringLiteral("/talk.MAT"), LessonMat);
    drives->addBox(1, 4);
    ModalAnswerer<ScanTeacherFileForm> preparation([](ScanTeacherFileForm &) {});
    const Seen seen = accDownload({{7, QStringLiteral("lesson.mp3")}, {8, QStringLiteral("talk.mp3")}}, 1, 0,
                                  [&] { ASSERT_TRUE(QFile::remove(course + QStringLiteral("/talk.MAT"))); });
    EXPECT_EQ(drives->boxFiles(1), (Files{{QStringLiteral("000.TXT"), Marker},
                                          {QStringLiteral("007.MAT"), LessonMat},
                                          {QStringLiteral("007.MP3"), LessonMp3}}));
    ASSERT_EQ(lab.app.messages.size(), 1) << lab.app.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lab.app.messages.first().contains(QStringLiteral("talk.MAT")));
    EXPECT_EQ(seen.lines, QStringList{QStringLiteral("   1.  Student 1     D:   1 OK")});
    // Only the file that went is marked on the boxes.
    const QList<QByteArray> sent = frames();
    EXPECT_TRUE(sent.contains(segmentMark(7)));
    EXPECT_FALSE(sent.contains(segmentMark(8)));
}

// A box that never answers is tried in every pass, with the hub reset
// before passes 3 and 5; the other box keeps what it got, the log counts
// the failures and the hub resets.
TEST_F(AccDownloadConsole, ABoxThatNeverAnswersIsTriedInEveryPassAndLogged)
{
    ASSERT_NO_FATAL_FAILURE(startCourseworkLab());
    c().hostlink.Delays.UsbRetryPasses = 4;
    c().options.OptHubPowerReset = true;
    drives->addBox(1, 4);
    ModalAnswerer<ScanTeacherFileForm> preparation([](ScanTeacherFileForm &) {});
    const Seen seen = accDownload({{7, QStringLiteral("lesson.mp3")}}, 1, 2);
    int links = 0;
    for (const QByteArray &frame : frames())
        links += frame == link('L', 2) ? 1 : 0;
    EXPECT_EQ(links, 5);
    EXPECT_EQ(seen.lines, (QStringList{QStringLiteral("   1.  Student 1     D:   1 OK"),
                                       QStringLiteral("   2.  Student 2            ?")}));
    EXPECT_EQ(WithoutClock(downloadLog()),
              OneRepeatLog("Seat No.: 1 - 2", "Segment No.: 7", "2.   ? ( 5 ) \r\n")
                  .replace("[ 1/1 ]     <time>\r\n\r\n",
                           "[ 1/1 ]     <time>\r\n\r\nHUB POWER RESET\r\nHUB POWER RESET\r\n"));
    EXPECT_EQ(drives->boxFiles(1).size(), 3u);
}

// Without the hardware host the boxes of the range are listed as done on
// the drive after the last CD-ROM drive, with no frame and no copy.
TEST_F(AccDownloadConsole, TheOfflineRunListsEveryBoxDoneWithoutTouchingOne)
{
    ASSERT_NO_FATAL_FAILURE(startCourseworkLab());
    c().options.OptSkipHardware = true;
    drives->addBox(1, 4);
    ModalAnswerer<ScanTeacherFileForm> preparation([](ScanTeacherFileForm &) {});
    const Seen seen = accDownload({{7, QStringLiteral("lesson.mp3")}}, 1, 3);
    EXPECT_EQ(frames(), QList<QByteArray>());
    EXPECT_EQ(drives->boxFiles(1).size(), 1u) << "the marker alone";
    ASSERT_EQ(seen.lines.size(), 3);
    for (const QString &line : seen.lines)
        EXPECT_TRUE(line.endsWith(QStringLiteral(":   1 OK"))) << line.toStdString();
}

} // namespace

namespace {

// A box whose drive lacks 000.TXT is refused like the material download
// refuses it: nothing is written on it, it is switched on once, and its
// line and the log say why instead of the "?" of a box that never
// answered.
TEST_F(AccDownloadConsole, ABoxDriveWithoutTheMarkerIsRefusedAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(startCourseworkLab());
    SimulatedBoxStorage unmarked;
    unmarked.marker = false;
    drives->addBox(1, 4);
    drives->addBox(2, 4, unmarked);
    ModalAnswerer<ScanTeacherFileForm> preparation([](ScanTeacherFileForm &) {});
    const Seen seen = accDownload({{7, QStringLiteral("lesson.mp3")}}, 1, 2);
    int links = 0;
    for (const QByteArray &frame : frames())
        links += frame == link('L', 2) ? 1 : 0;
    EXPECT_EQ(links, 1);
    EXPECT_TRUE(drives->boxFiles(2).empty());
    EXPECT_EQ(seen.lines, (QStringList{QStringLiteral("   1.  Student 1     D:   1 OK"),
                                       QStringLiteral("   2.  Student 2     D:  No ID file")}));
    EXPECT_EQ(WithoutClock(downloadLog()), OneRepeatLog("Seat No.: 1 - 2", "Segment No.: 7", "2.   No ID file ( 1 ) \r\n"));
}

} // namespace
