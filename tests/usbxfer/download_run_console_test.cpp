// Putting teaching material onto the boxes on the running console: the
// teacher presses material item 2, builds the script, picks the students
// and presses Start; the boxes' storage shows up on the PC when the fake
// host unit receives the link frame. What reaches the host, what the box
// drives hold afterwards, the catalogue, the locks and the download log.
#include "core/console.h"
#include "core/settings_file_names.h"
#include "hostlink/hostlink_state.h"
#include "options/window_input.h"
#include "platform/folder_list_box.h"
#include "support/class_pick.h"
#include "support/desk_lab_start.h"
#include "support/fake_host_console.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/simulated_box_drives.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/scan_teacher_file_form.h"
#include "usbxfer/stuff_make_load_form.h"
#include "usbxfer/usbxfer_state.h"
#include "window_clicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using Files = std::map<QString, QByteArray>;

// What the converter stand-in writes for every WAV.
const QByteArray EncodedVoa = QByteArrayLiteral("VOA encoded by the lab's converter");
const QByteArray LessonWav = QByteArrayLiteral("RIFF lesson");
const QByteArray SongMp3 = QByteArrayLiteral("ID3 song");
// What the teacher recorded on the teacher box at segment 9.
const QByteArray TeacherRecording = QByteArrayLiteral("VOA recorded on the teacher box");
// What the simulated boxes keep in their marker file.
const QByteArray Marker = QByteArrayLiteral("box\r\n");

// A track the teacher adds on the Script tab.
struct Track {
    bool teacher = false;
    bool students = false;
    int segment = 0;
    QString file;  // in the material folder, or "  No. NN" of the teacher box
    QString title; // the headline
};

class DownloadRunConsole : public ::testing::Test {
protected:
    // Students 1 to 4 at seats 1 to 4, teacher Ann and class 1A picked,
    // box type 4 with student recorders; the material in a folder of the
    // test; the lab's converter writes its VOA and ends.
    void startLab()
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, {1, 2, 3, 4}, [&](AdvanceOptions &o) {
            o.OptTextLang = 2;
            o.OptStudentDigRecorder = true;
            o.OptIgnorePassword = true;
        });
        ASSERT_NO_FATAL_FAILURE(StartLabAtDesks(
            lab, 4, [](int seat) { return SeatLocateRow{QStringLiteral("1"), QString::number(seat)}; }));
        c().hostlink.Delays = LinkDelays{};
        material = lab.app.folder() + QStringLiteral("/material");
        QDir().mkpath(material);
        write(material + QStringLiteral("/LESSON.WAV"), LessonWav);
        write(material + QStringLiteral("/SONG.MP3"), SongMp3);
        drives = std::make_unique<SimulatedBoxDrives>(c(), lab.host);
        lab.app.writeFile(QStringLiteral("Encoder.exe"), "converter");
        lab.app.launcher->childRun = [](const QStringList &arguments, FakeLaunchedProgram &program) {
            QFile voa(arguments.at(1));
            if (voa.open(QIODevice::WriteOnly))
                voa.write(EncodedVoa);
            program.running = false;
        };
        lab.host.collect();
        lab.host.clearFrames();
    }

    Console &c() { return lab.console(); }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static void addTrack(StuffMakeLoadForm &form, const Track &track)
    {
        if (form.TeacherCheck()->isChecked() != track.teacher)
            clickControl(form.TeacherCheck());
        if (form.StudentCheck()->isChecked() != track.students)
            clickControl(form.StudentCheck());
        PickWithKeys(form.SegNoCombo(), QString::number(track.segment).rightJustified(4, QLatin1Char(' ')));
        if (form.TopicText()->isEnabled()) {
            form.TopicText()->clear();
            typeText(form.TopicText(), track.title);
        }
        clickLine(track.file.startsWith(QLatin1String("  No. ")) ? form.VoaList() : form.FileList(), track.file);
        mouseClick(form.AddButton());
    }

    // Material item 2: the tracks, the range on the Run tab, Start; the
    // window's list after the run; then Close.
    QStringList download(const QList<Track> &tracks, int first, int last,
                         const std::function<void(StuffMakeLoadForm &)> &after = {})
    {
        QStringList lines;
        if (c().core.CurrentFunction != 9) {
            EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9));
        }
        frames();
        const bool opened = workInModal<StuffMakeLoadForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 9, 2)); },
            [&](StuffMakeLoadForm &form) {
                form.openFolder(material);
                for (const Track &track : tracks)
                    addTrack(form, track);
                mouseClick(form.NextButton());
                EXPECT_EQ(form.SSTab()->currentIndex(), int(StuffMakeLoadForm::RunTab));
                PickWithKeys(form.StartNoCombo(), QString::number(first).rightJustified(3, QLatin1Char(' ')));
                PickWithKeys(form.EndNoCombo(), last ? QString::number(last).rightJustified(3, QLatin1Char(' '))
                                                     : QString());
                mouseClick(form.AddButton());
                for (int i = 0; i < form.DriverList()->count(); ++i)
                    lines << form.DriverList()->item(i)->text();
                if (after)
                    after(form);
                mouseClick(form.CancelButton());
            });
        EXPECT_TRUE(opened);
        return lines;
    }

    QList<QByteArray> frames()
    {
        lab.host.collect();
        QList<QByteArray> out;
        for (const auto &frame : lab.host.frames())
            out << frame.bytes;
        lab.host.clearFrames();
        return out;
    }

    FakeHostConsole lab;
    QString material;
    std::unique_ptr<SimulatedBoxDrives> drives;
};

QByteArray link(char letter, int box)
{
    return QByteArray(1, letter) + char(box + 100) + char(box + 100) + QByteArray("00\r");
}

TEST_F(DownloadRunConsole, TheTeacherBoxAndThreeStudentsGetTheirSegmentsLockedAndCatalogued)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    drives->addBox(81, 4, {{{QStringLiteral("009.VOA"), TeacherRecording}}});
    for (int seat = 1; seat <= 3; ++seat)
        drives->addBox(seat, 4);
    int preparations = 0;
    ModalAnswerer<ScanTeacherFileForm> preparation([&](ScanTeacherFileForm &form) {
        ++preparations;
        EXPECT_TRUE(form.isModal());
        EXPECT_EQ(form.MessageLabel()->text(), c().texts.value("MStr_ScriptAnalysis"));
    });
    const QStringList lines = download({{true, true, 7, QStringLiteral("LESSON.WAV"), QStringLiteral("Lesson")},
                                        {false, true, 8, QStringLiteral("SONG.MP3"), QStringLiteral("Song")},
                                        {false, true, 9, QStringLiteral("  No. 09"), QStringLiteral("Box")}},
                                       1, 3);
    EXPECT_EQ(preparations, 1);

    // The teacher box's segment is fetched while the download is prepared,
    // in one visit; then the run.
    const QList<QByteArray> sent = frames();
    QList<QByteArray> expected{link('L', 81), link('l', 81), "m0000\r", link('L', 81), link('l', 81)};
    for (int seat = 1; seat <= 3; ++seat)
        expected << link('L', seat) << link('l', seat) << QByteArray("n0700\r")
                 << QByteArray("n0800\r") << QByteArray("n0900\r");
    expected << "M0000\r";
    EXPECT_EQ(sent, expected);

    EXPECT_EQ(drives->boxFiles(81), (Files{{QStringLiteral("000.TXT"), Marker},
                                           {QStringLiteral("007.VOA"), EncodedVoa},
                                           {QStringLiteral("009.VOA"), TeacherRecording}}));
    for (int seat = 1; seat <= 3; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(drives->boxFiles(seat), (Files{{QStringLiteral("000.TXT"), Marker},
                                                 {QStringLiteral("007.VOA"), EncodedVoa},
                                                 {QStringLiteral("008.MP3"), SongMp3},
                                                 {QStringLiteral("009.VOA"), TeacherRecording}}));
    }
    EXPECT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(c().settings.MaterialCatalogue[7].Title.toText(), QStringLiteral("Lesson"));
    EXPECT_EQ(c().settings.MaterialCatalogue[8].Title.toText(), QStringLiteral("Song"));
    EXPECT_EQ(c().settings.MaterialCatalogue[9].Title.toText(), QStringLiteral("Box"));
    EXPECT_EQ(c().settings.MaterialCatalogue[8].ClassName.toText(), QStringLiteral("Ann"));
    EXPECT_FALSE(c().download.LoadingFlag);
    EXPECT_FALSE(QDir(c().folders.StudentLoadFolder).exists()) << "the staging folders go with the run";
    EXPECT_TRUE(lab.app.messages.isEmpty()) << lab.app.messages.join(QLatin1Char('|')).toStdString();
}

} // namespace

namespace {

// The teacher box's segments as the students get them: a VOA before an
// MP3 of the same segment, an MP3 alone, a segment the box does not hold
// (left out without a word).
TEST_F(DownloadRunConsole, TeacherBoxSegmentsPreferTheVoaAndSkipWhatTheBoxLacks)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    drives->addBox(81, 4,
                   {{{QStringLiteral("005.VOA"), TeacherRecording},
                     {QStringLiteral("005.MP3"), SongMp3},
                     {QStringLiteral("006.MP3"), SongMp3}}});
    drives->addBox(1, 4);
    download({{false, true, 5, QStringLiteral("  No. 05"), QStringLiteral("A")},
              {false, true, 6, QStringLiteral("  No. 06"), QStringLiteral("B")},
              {false, true, 7, QStringLiteral("  No. 07"), QStringLiteral("C")}},
             1, 0);
    EXPECT_EQ(drives->boxFiles(1), (Files{{QStringLiteral("000.TXT"), Marker},
                                          {QStringLiteral("005.VOA"), TeacherRecording},
                                          {QStringLiteral("006.MP3"), SongMp3}}));
    EXPECT_EQ(drives->boxFiles(81).size(), 4u) << "the teacher box is only read";
    EXPECT_TRUE(lab.app.messages.isEmpty()) << lab.app.messages.join(QLatin1Char('|')).toStdString();
}

// The teacher box's drive never comes: it is switched off again, the
// teacher is told, and no student box is touched.
TEST_F(DownloadRunConsole, ATeacherBoxThatNeverAnswersEndsTheDownloadBeforeAnyStudentBox)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    drives->addBox(1, 4);
    download({{false, true, 8, QStringLiteral("SONG.MP3"), QStringLiteral("Song")},
              {false, true, 9, QStringLiteral("  No. 09"), QStringLiteral("Box")}},
             1, 0);
    EXPECT_EQ(frames(), (QList<QByteArray>{link('L', 81), link('l', 81)}));
    EXPECT_EQ(drives->boxFiles(1).size(), 1u);
    EXPECT_EQ(lab.app.messages, QStringList{c().texts.value("MStr_TeacherUsbConnectFail")});
    EXPECT_FALSE(c().download.LoadingFlag);
}

} // namespace
