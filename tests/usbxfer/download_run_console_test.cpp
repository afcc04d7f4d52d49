// Putting teaching material onto the boxes on the running console: the
// teacher presses material item 2, builds the script, picks the students
// and presses Start; the boxes' storage shows up on the PC when the fake
// host unit receives the link frame. What reaches the host, what the box
// drives hold afterwards, the catalogue, the locks and the download log.
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "material_lab.h"
#include "report_text.h"
#include "usbxfer/scan_teacher_file_form.h"
#include "usbxfer/stuff_make_load_form.h"
#include "window_clicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using DownloadRunConsole = MaterialLab;

TEST_F(DownloadRunConsole, TheTeacherBoxAndThreeStudentsGetTheirSegmentsLockedAndCatalogued)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    drives->addBox(81, 4, {{{QStringLiteral("009.VOA"), TeacherRecording}}});
    for (int seat = 1; seat <= 3; ++seat)
        drives->addBox(seat, 4);
    c().settings.SegmentLockTable[8] = {SettingsCell::flag(true), SettingsCell::text(QStringLiteral("Bob"))};
    ASSERT_TRUE(SaveSegAdm(c()));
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

    // What the run leaves in the settings and the logs (dates and times
    // left out): the catalogue of segments 7 to 9, the segment locks as
    // they were, the download log and the logs' index.
    const QList<QByteArray> catalogue = lab.app.readFile(QStringLiteral("ParFile/MusicMake.Par")).split('\n');
    ASSERT_EQ(catalogue.size(), 5 * 99 + 1);
    QByteArray segments;
    for (int line = 5 * 6; line < 5 * 9; ++line)
        segments += catalogue[line] + '\n';
    QByteArray expectedSegments;
    for (const char *title : {"Lesson", "Song", "Box"})
        expectedSegments += QByteArray("\"Ann\"\r\n\"<date>\"\r\n\"<time>\"\r\n\"") + title + "\"\r\n\"--:--:--\"\r\n";
    EXPECT_EQ(WithoutClock(segments), expectedSegments);
    // Segment 8, open for the students' recordings before, is locked again
    // like every segment the students receive.
    QByteArray segAdm;
    for (int n = 1; n <= 99; ++n)
        segAdm += "#FALSE#\r\n\"\"\r\n";
    EXPECT_EQ(lab.app.readFile(QStringLiteral("ParFile/SegAdm.Par")), segAdm);
    EXPECT_EQ(WithoutClock(downloadLog()), QByteArray("\r\n"
                                                      "[ 1 ]  \r\n"
                                                      "<date>   V1.82\r\n"
                                                      "\r\n"
                                                      "USB Online Delay = 4000\r\n"
                                                      "USB Timeout Before Connect = 1000\r\n"
                                                      "A file copy finished = 300\r\n"
                                                      "A file conversion finished = 500\r\n"
                                                      "A student export finished = 1500\r\n"
                                                      "A student import finished = 6000\r\n"
                                                      "USB Offline Delay = 4000\r\n"
                                                      "\r\n"
                                                      "Seat No.: 1 - 3\r\n"
                                                      "Segment No.: 9\r\n"
                                                      "\r\n"
                                                      "[ 1/1 ]     <time>\r\n"
                                                      "\r\n"
                                                      "\r\n"
                                                      "\r\n")
                                              + QByteArray(58, '-') + "\r\n");
    EXPECT_EQ(WithoutClock(lab.app.readFile(QStringLiteral("ParFile/") + QLatin1String(UsbReportIndexFile))),
              QByteArray("\"TurninReport(<stamp>).txt\"\r\n0\r\n\"DownloadReport(<stamp>).txt\"\r\n1\r\n"));
    EXPECT_EQ(c().settings.MaterialCatalogue[8].ClassName.toText(), QStringLiteral("Ann"));
    EXPECT_FALSE(c().download.Material.LoadingFlag);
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
    EXPECT_FALSE(c().download.Material.LoadingFlag);
}

} // namespace

namespace {

// When the download window is hidden and shown again, by the console's
// clock.
class VisibilityLog : public QObject {
public:
    explicit VisibilityLog(Console &console) : console_(console) { qApp->installEventFilter(this); }
    ~VisibilityLog() override { qApp->removeEventFilter(this); }
    QList<std::pair<QEvent::Type, qint64>> events;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Hide || event->type() == QEvent::Show)
            && qobject_cast<StuffMakeLoadForm *>(watched))
            events.append({event->type(), console_.clock().tickCount()});
        return false;
    }

private:
    Console &console_;
};

// A firmware file reaches the boxes; the module update the teacher agrees
// to hides the download window for its 50 s and shows it again.
TEST_F(DownloadRunConsole, AFirmwareDownloadHidesTheWindowWhileTheBoxesUpdate)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    write(material + QStringLiteral("/FIRM.BIN"), QByteArrayLiteral("firmware"));
    drives->addBox(1, 4, {{{QStringLiteral("OLD.BIN"), QByteArrayLiteral("old firmware")}}});
    VisibilityLog visibility(c());
    download({{false, true, 5, QStringLiteral("FIRM.BIN"), QStringLiteral("Firmware")}}, 1, 0);
    EXPECT_EQ(drives->boxFiles(1), (Files{{QStringLiteral("000.TXT"), Marker},
                                          {QStringLiteral("FIRM.BIN"), QByteArrayLiteral("firmware")}}))
        << "the firmware replaces the box's old one";
    EXPECT_TRUE(lab.app.messages.contains(c().texts.value("MStr_AskUpdateVoqPorg")));
    // Shown at the opening; hidden for the update; shown again after it;
    // hidden at Close.
    ASSERT_EQ(visibility.events.size(), 4);
    EXPECT_EQ(visibility.events[1].first, QEvent::Hide);
    EXPECT_EQ(visibility.events[2].first, QEvent::Show);
    EXPECT_GE(visibility.events[2].second - visibility.events[1].second, 50000);
    EXPECT_LT(visibility.events[2].second - visibility.events[1].second, 52000);
}

// A USB stick that turns up while the box's drive is awaited is not the
// box: nothing on it is deleted or written, and the box's line says why.
TEST_F(DownloadRunConsole, AForeignVolumeWithoutTheMarkerKeepsItsFiles)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    const QString stick = QFileInfo(drives->boxFolder(1)).dir().filePath(QStringLiteral("stick"));
    lab.host.onFrame = [&](const QByteArray &frame) {
        drives->hostFrame(frame);
        if (frame == link('L', 1) && !QDir(stick).exists()) {
            drives->addStick(QStringLiteral("stick"));
            write(stick + QStringLiteral("/007.VOA"), QByteArrayLiteral("the stick's own"));
        }
    };
    const QStringList lines =
        download({{false, true, 7, QStringLiteral("LESSON.WAV"), QStringLiteral("Lesson")}}, 1, 0);
    QFile kept(stick + QStringLiteral("/007.VOA"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArrayLiteral("the stick's own"));
    EXPECT_EQ(QDir(stick).entryList(QDir::Files), QStringList{QStringLiteral("007.VOA")});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QLatin1String(":  No ID file"))) << lines[0].toStdString();
}

} // namespace

namespace {

// A box whose drive lacks its marker: the download writes nothing on it,
// switches it on once (the same drive would come back on every retry), and
// its list line and the log name the refusal, unlike a box that never
// answered (box 3, "?"). Box 2, with its marker, gets its segment.
TEST_F(DownloadRunConsole, ADriveWithoutTheMarkerIsRefusedAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    SimulatedBoxStorage unmarked;
    unmarked.marker = false;
    unmarked.files = {{QStringLiteral("007.VOA"), QByteArrayLiteral("kept")}};
    drives->addBox(1, 4, unmarked);
    drives->addBox(2, 4);
    const QStringList lines =
        download({{false, true, 7, QStringLiteral("SONG.MP3"), QStringLiteral("Song")}}, 1, 3);
    EXPECT_EQ(drives->boxFiles(1), (Files{{QStringLiteral("007.VOA"), QByteArrayLiteral("kept")}}));
    EXPECT_EQ(drives->boxFiles(2),
              (Files{{QStringLiteral("000.TXT"), Marker}, {QStringLiteral("007.MP3"), SongMp3}}));
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^   1\.  .{12}  [D-Z]:  No ID file$)")).match(lines[0]).hasMatch())
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QLatin1String(" OK"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QLatin1String(" ?"))) << lines[2].toStdString();
    int box1Links = 0;
    int box3Links = 0;
    for (const QByteArray &frame : frames()) {
        box1Links += frame == link('L', 1) ? 1 : 0;
        box3Links += frame == link('L', 3) ? 1 : 0;
    }
    EXPECT_EQ(box1Links, 1);
    EXPECT_EQ(box3Links, 1 + c().hostlink.Delays.UsbRetryPasses);
    const QByteArray log = downloadLog();
    EXPECT_TRUE(log.contains("\r\n1.   No ID file ( 1 ) \r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("\r\n3.   ? ( ")) << log.toStdString();
}

} // namespace

namespace {

// The staging window that prepares the material stands over the console,
// wherever the teacher moved the console, as its neighbour windows do.
TEST_F(DownloadRunConsole, TheStagingWindowStandsOverTheConsole)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    drives->addBox(1, 4);
    QWidget &main = *c().core.MainWindowWidget;
    main.move(main.x() + 180, main.y() + 120);
    QPoint mainCentre = main.frameGeometry().center();
    QPoint stagingCentre;
    ModalAnswerer<ScanTeacherFileForm> preparation(
        [&](ScanTeacherFileForm &form) { stagingCentre = form.frameGeometry().center(); });
    download({{false, true, 7, QStringLiteral("SONG.MP3"), QStringLiteral("Song")}}, 1, 0);
    ASSERT_EQ(preparation.shown(), 1);
    EXPECT_LE((stagingCentre - mainCentre).manhattanLength(), 4)
        << stagingCentre.x() << "," << stagingCentre.y() << " against " << mainCentre.x() << "," << mainCentre.y();
}

} // namespace
