// The interpreter's rating windows in the running console: "Audio grading"
// and "Grade homework" of the interpreter function open them, the teacher
// opens a transfer folder, listens on the fake sound devices, types scores
// and exports them; the files are read back. The transfer folders are made
// here as the interpreter's transfers leave them (their lists written by
// the console's own savers, the channel folders and file names as the
// transfers name them).
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "recorder_lab.h"
#include "transfer_folder.h"

#include "core/console.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "mainwin/pending_work.h"
#include "platform/folder_list_box.h"
#include "rating/booth_rating_form.h"
#include "rating/rating_state.h"
#include "rating/score_box.h"
#include "interpreter/voice_folder_form.h"
#include "interpreter/voice_to_pc_form.h"
#include "seatmap/seat_settings_files.h"
#include "support/simulated_box_drives.h"
#include "support/modal_answerer.h"
#include "support/read_only_folder.h"
#include "support/window_shots.h"
#include "support/xlsx_reader.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

namespace {

const QDateTime At(QDate(2026, 12, 10), QTime(13, 45, 10));

void click(QWidget *widget)
{
    ASSERT_TRUE(widget && widget->isVisible() && widget->isEnabled()) << qPrintable(widget->objectName());
    ClickAt(widget, widget->rect().center());
}


QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A lab with the interpreter system; with OptTranVoice the interpreter
// function offers the booth recordings' grading (item 6), without it the
// homework's (item 10).
class BoothRatingLab {
public:
    void start(bool voice)
    {
        ASSERT_TRUE(lab.start(false, [voice](AdvanceOptions &o) {
            o.OptTranSys = true;
            o.OptTranVoice = voice;
            o.OptTranHearPanel = true;
        }));
        lab.clock().setDateTime(At);
        c().core.CurrentClass = QStringLiteral("1A");
        folder.path = QDir(c().folders.VoiceFolder).filePath(QStringLiteral("1A(2026-12-10)"));
        exports = QDir(c().folders.VoiceFolder).filePath(QStringLiteral("reports"));
        ASSERT_TRUE(QDir().mkpath(exports));
        c().saveFileResponder = [this](const QString &, const QString &, const QString &name) {
            offeredNames << name;
            return exports + QLatin1Char('/') + saveAs;
        };
    }

    Console &c() { return lab.c(); }

    // The teacher opens the transfer folder in the folder list, which
    // scans it.
    void openTransferFolder(BoothRatingForm &form)
    {
        FolderListBox *dir = form.pathDir();
        const int row = dir->rowOf(folder.path);
        ASSERT_GE(row, 0) << "the folder list opens at the voice folder";
        ClickAt(dir->viewport(), dir->visualItemRect(dir->item(row)).center());
    }

    bool playToEnd(BoothRatingForm &form, int ms)
    {
        lab.clock().advance(ms);
        return lab.runUntil([&] { return !form.stopButton()->isEnabled(); });
    }

    // The item of the interpreter function opens its window; true when it
    // came up once.
    template <class Form>
    bool grade(int item, const std::function<void(Form &)> &teacher)
    {
        ModalAnswerer<Form> answerer([&](Form &form) {
            // The window takes the keys once the window system has made it
            // the active one.
            lab.runUntil([&] { return QApplication::activeWindow() == &form; });
            teacher(form);
            if (form.isVisible())
                click(form.setButton());
        });
        if (c().core.CurrentFunction != 10 && !lab.clickFunction(10))
            return false;
        if (!lab.clickItem(10, item))
            return false;
        return answerer.shown() == 1;
    }

    RecorderLab lab;
    TransferFolder folder{lab.c(), QString()};
    QString exports;
    QString saveAs = QStringLiteral("grades.txt");
    QStringList offeredNames;
};

class BoothRatingConsole : public ::testing::Test, public BoothRatingLab {};

} // namespace

TEST_F(BoothRatingConsole, ABoothRecordingIsHeardScoredAndExported)
{
    start(true);
    // Segments 2 to 4, booths 1-6 and both listening channels chosen;
    // booths 1, 2 and the source in the examinee list. Booth 1 and the
    // source were recorded in segment 3, booth 2 was not.
    folder.writeLists(2, 4, {1, 2, 3, 4, 5, 6, 13, 14}, {1, 2, 13});
    folder.recordVoice(1, 3, 2);
    folder.recordVoice(13, 3, 1);
    ASSERT_FALSE(lab.sourceOn(2));

    const bool opened = grade<VoiceRatingForm>(6, [&](VoiceRatingForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Audio grading"));
        EXPECT_TRUE(form.isModal());
        EXPECT_TRUE(lab.sourceOn(2)) << "the control PC is heard while the window is open";
        EXPECT_FALSE(form.segCombo()->isEnabled());
        EXPECT_FALSE(form.outButton()->isEnabled());
        EXPECT_FALSE(form.scoreText(13)->isVisible());
        openTransferFolder(form);
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Scan examinee list successfully")});
        ASSERT_EQ(form.segCombo()->count(), 3);
        EXPECT_EQ(form.segCombo()->currentText(), QStringLiteral("   2"));
        ASSERT_EQ(QApplication::focusWidget(), form.segCombo());
        TypeKey(form.segCombo(), Qt::Key_Down);
        EXPECT_EQ(form.segCombo()->currentText(), QStringLiteral("   3"));
        EXPECT_EQ(form.nameLabel(1)->text(), QStringLiteral("13.  Student 13"));
        EXPECT_EQ(form.nameLabel(13)->text(), QStringLiteral("Text 13"));
        EXPECT_TRUE(form.nameLabel(3)->text().isEmpty()) << "booth 3 is not in the examinee list";
        EXPECT_FALSE(form.scoreText(3)->isEnabled());

        // Booth 1 plays on the fake output to its end; then the keys go to
        // its score box.
        const size_t opened = lab.devices().playbackFormats.size();
        click(form.noButton(1));
        EXPECT_EQ(form.lenLabel()->text(), QStringLiteral("00 : 00 : 02"));
        EXPECT_TRUE(form.stopButton()->isEnabled());
        EXPECT_GT(lab.devices().playbackFormats.size(), opened);
        ASSERT_TRUE(playToEnd(form, 2500));
        EXPECT_EQ(form.posLabel()->text(), QStringLiteral("00 : 00 : 02"));
        ASSERT_EQ(QApplication::focusWidget(), form.scoreText(1));
        TypeKeys(form.scoreText(1), QStringLiteral("85"), Qt::Key_Return);
        EXPECT_EQ(form.scoreText(1)->text(), QStringLiteral(" 85"));
        EXPECT_TRUE(form.outButton()->isEnabled());

        // Booth 2 has no recording: told twice (with the name the lab's
        // box type gives its files), marked and closed.
        click(form.noButton(2));
        EXPECT_EQ(lab.messages(), QStringList({QStringLiteral("Open file failure."),
                                               QStringLiteral("Open file failure. ( 003.MP3 ) ")}));
        EXPECT_FALSE(form.scoreText(2)->isEnabled());
        EXPECT_TRUE(form.scoreText(2)->property("voqInvalid").toBool());
        click(form.noButton(2));
        EXPECT_TRUE(lab.messages().isEmpty()) << "a missing recording ignores its button";

        // The source is heard but never scored.
        click(form.noButton(13));
        EXPECT_TRUE(form.stopButton()->isEnabled());
        ASSERT_TRUE(playToEnd(form, 1500));
        EXPECT_NE(QApplication::focusWidget(), form.scoreText(13));

        click(form.textOption());
        lab.clock().setDateTime(At);
        click(form.outButton());
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Export completely.")});
    });
    ASSERT_TRUE(opened);
    EXPECT_FALSE(lab.sourceOn(2)) << "closing the window switches the control PC off again";
    EXPECT_EQ(offeredNames, QStringList{QStringLiteral("1A(2026-12-10).txt")});
    EXPECT_EQ(c().rating.Voice.Scores[2][3], VoiceRecordingMissing);
    QByteArray expected = "\r\n"
                          "* File name : grades.txt\r\n"
                          "\r\n"
                          "* Date : 2026/12/10\r\n"
                          "* Time : 13:45:10\r\n"
                          "\r\n"
                          "* Teacher : Public\r\n"
                          "* Class : 1A\r\n"
                          "\r\n"
                          "\r\n"
                          "\r\n"
                          "Segment No.   Kiosk No.   Name                   Score    \r\n"
                          "----------------------------------------------------------\r\n"
                          "* \r\n";
    for (int segment = 2; segment <= 4; ++segment) {
        for (int booth = 1; booth <= 6; ++booth) {
            const QByteArray entry = booth <= 2 ? QByteArray::number(10 * booth + segment) + ".  Student "
                                                      + QByteArray::number(10 * booth + segment)
                                                : QByteArray();
            const QByteArray score = segment == 3 && booth == 1 ? " 85" : "";
            expected += "[0" + QByteArray::number(segment) + "]          " + QByteArray::number(booth)
                        + "           " + entry.leftJustified(23, ' ') + score.leftJustified(9, ' ') + "\r\n";
        }
        expected += "* \r\n";
    }
    EXPECT_EQ(readAll(exports + QStringLiteral("/grades.txt")).toStdString(), expected.toStdString());
    EXPECT_EQ(c().folders.RatingFolder, exports);

    // The workbook of the same scores.
    saveAs = QStringLiteral("grades.xlsx");
    ASSERT_TRUE(grade<VoiceRatingForm>(6, [&](VoiceRatingForm &form) {
        EXPECT_EQ(form.segCombo()->currentText(), QStringLiteral("   3")) << "the segment last chosen";
        EXPECT_EQ(form.scoreText(1)->text(), QStringLiteral(" 85"));
        click(form.excelOption());
        click(form.outButton());
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Export completely.")});
    }));
    const XlsxReader r(exports + QStringLiteral("/grades.xlsx"));
    const QString s = QStringLiteral(" Audio grading ");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    EXPECT_EQ(r.cell(s, "A11").text, QStringLiteral("Segment No."));
    EXPECT_EQ(r.cell(s, "A19").text, QStringLiteral("[03]"));
    EXPECT_EQ(r.cell(s, "C19").text, QStringLiteral("13.  Student 13"));
    // Every cell of the rows, each as text (booth and score too); an
    // empty name or score leaves its cell without a value.
    EXPECT_EQ(r.cellsFromRow(s, 11),
              (QStringList{"A11 text:Segment No.",
         "B11 text:Kiosk No.",
         "C11 text:Name",
         "D11 text:Score",
         "A12 text:[02]",
         "B12 text:1",
         "C12 text:12.  Student 12",
         "A13 text:[02]",
         "B13 text:2",
         "C13 text:22.  Student 22",
         "A14 text:[02]",
         "B14 text:3",
         "A15 text:[02]",
         "B15 text:4",
         "A16 text:[02]",
         "B16 text:5",
         "A17 text:[02]",
         "B17 text:6",
         "A19 text:[03]",
         "B19 text:1",
         "C19 text:13.  Student 13",
         "D19 text: 85",
         "A20 text:[03]",
         "B20 text:2",
         "C20 text:23.  Student 23",
         "A21 text:[03]",
         "B21 text:3",
         "A22 text:[03]",
         "B22 text:4",
         "A23 text:[03]",
         "B23 text:5",
         "A24 text:[03]",
         "B24 text:6",
         "A26 text:[04]",
         "B26 text:1",
         "C26 text:14.  Student 14",
         "A27 text:[04]",
         "B27 text:2",
         "C27 text:24.  Student 24",
         "A28 text:[04]",
         "B28 text:3",
         "A29 text:[04]",
         "B29 text:4",
         "A30 text:[04]",
         "B30 text:5",
         "A31 text:[04]",
         "B31 text:6"}));
    EXPECT_TRUE(r.cell(s, "D20").text.isEmpty() && !r.cell(s, "D20").isNumber);
    for (const auto &[column, width] : {std::pair{1, 22}, {2, 14}, {3, 22}, {4, 14}})
        EXPECT_NEAR(r.columnWidth(s, column), width, 1) << column;
}

TEST_F(BoothRatingConsole, AScanOverScoresAsksAndTheExitNamesThem)
{
    start(true);
    folder.writeLists(1, 0, {1, 2}, {1, 2});
    folder.recordVoice(1, 1);
    ASSERT_TRUE(grade<VoiceRatingForm>(6, [&](VoiceRatingForm &form) {
        openTransferFolder(form);
        lab.messages();
        click(form.noButton(1));
        click(form.noButton(1));
        ASSERT_EQ(QApplication::focusWidget(), form.scoreText(1)) << "a second press opens the box";
        // 101 is no score; the first key of a fresh box replaces it.
        TypeKeys(form.scoreText(1), QStringLiteral("101"), Qt::Key_Tab);
        EXPECT_TRUE(form.scoreText(1)->text().isEmpty());
        EXPECT_FALSE(form.outButton()->isEnabled());
        click(form.noButton(1));
        click(form.noButton(1));
        TypeKeys(form.scoreText(1), QStringLiteral("70"), Qt::Key_Return);
        EXPECT_TRUE(form.outButton()->isEnabled());

        // A booth folder opened in the list is no transfer folder: Scan
        // works again, and asks first; Cancel keeps everything.
        FolderListBox *dir = form.pathDir();
        const int row = dir->rowOf(QDir(folder.path).filePath(QStringLiteral("01")));
        ASSERT_GE(row, 0);
        ClickAt(dir->viewport(), dir->visualItemRect(dir->item(row)).center());
        lab.app().answer = MsgCancel;
        click(form.scanButton());
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Exiting the graded audio record?")});
        EXPECT_EQ(form.scoreText(1)->text(), QStringLiteral(" 70"));
        EXPECT_EQ(c().folders.VoiceRatingFolder, folder.path);
        lab.app().answer = MsgOk;
    }));
    EXPECT_EQ(c().rating.Voice.Scores[1][1], 70);

    // The scores live in memory only: leaving the console names them.
    ASSERT_TRUE(lab.clickFunction(10));
    ASSERT_EQ(c().core.CurrentFunction, 0);
    lab.messages();
    lab.app().answer = MsgCancel;
    MainForm &main = *c().mainwin.MainWindow;
    EXPECT_FALSE(main.close());
    const QStringList asked = lab.messages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QStringLiteral("Audio grading"))) << asked.first().toStdString();
}

// The homework scores of the room grading are named by their own window
// when the console is left; once a report holds them the console leaves
// without asking, until a score changes.
TEST_F(BoothRatingConsole, LeavingNamesTheRoomScoresAndExportedOnesAreNotAskedFor)
{
    start(false);
    folder.writeLists(3, 0, {1}, {});
    folder.record(QStringLiteral("1"), QStringLiteral("03.MP3"));
    const auto score = [&](RoomRatingForm &form, const QString &value) {
        click(form.noButton(1));
        click(form.noButton(1));
        ASSERT_EQ(QApplication::focusWidget(), form.scoreText(1));
        TypeKeys(form.scoreText(1), value, Qt::Key_Return);
    };
    // What leaving the console asks now (Cancel keeps the console).
    const auto askedAtExit = [&] {
        if (c().core.CurrentFunction != 0) {
            EXPECT_TRUE(lab.clickFunction(10));
        }
        lab.messages();
        lab.app().answer = MsgCancel;
        const bool closed = c().mainwin.MainWindow->close();
        lab.app().answer = MsgOk;
        EXPECT_FALSE(closed);
        return lab.messages();
    };
    ASSERT_TRUE(grade<RoomRatingForm>(10, [&](RoomRatingForm &form) {
        openTransferFolder(form);
        lab.messages();
        score(form, QStringLiteral("60"));
    }));
    QStringList asked = askedAtExit();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().endsWith(QStringLiteral(" 1. Grade homework"))) << asked.first().toStdString();
    EXPECT_FALSE(asked.first().contains(QStringLiteral("Audio grading"))) << asked.first().toStdString();

    ASSERT_TRUE(grade<RoomRatingForm>(10, [&](RoomRatingForm &form) {
        click(form.textOption());
        click(form.outButton());
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Export completely.")});
    }));
    if (c().core.CurrentFunction != 0) {
        ASSERT_TRUE(lab.clickFunction(10));
    }
    EXPECT_EQ(BuildPendingWorkText(c()), QString()) << "the report holds the scores";

    ASSERT_TRUE(grade<RoomRatingForm>(10, [&](RoomRatingForm &form) { score(form, QStringLiteral("75")); }));
    asked = askedAtExit();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().endsWith(QStringLiteral(" 1. Grade homework"))) << asked.first().toStdString();
}

TEST_F(BoothRatingConsole, TheHomeworkOfPositionTenIsFoundInZeroAndTheWaveFilePlays)
{
    start(false);
    // Positions 1, 3 and 10 turned in segment 3; position 10 as both
    // files.
    folder.writeLists(3, 0, {1, 3, 10}, {});
    folder.record(QStringLiteral("1"), QStringLiteral("03.MP3"));
    folder.record(QStringLiteral("3"), QStringLiteral("003.MP3"));
    folder.record(QStringLiteral("0"), QStringLiteral("003.MP3"), 3);
    folder.record(QStringLiteral("0"), QStringLiteral("03.WAV"), 1);

    ASSERT_TRUE(grade<RoomRatingForm>(10, [&](RoomRatingForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Grade homework"));
        openTransferFolder(form);
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Scan examinee list successfully")});
        EXPECT_FALSE(form.scoreText(2)->isEnabled()) << "position 2 is not listed";
        click(form.noButton(10));
        EXPECT_EQ(form.lenLabel()->text(), QStringLiteral("00 : 00 : 01")) << "the WAV file";
        EXPECT_EQ(lab.devices().playbackFormats.back().sampleRate, 8000);
        ASSERT_TRUE(playToEnd(form, 1500));
        ASSERT_EQ(QApplication::focusWidget(), form.scoreText(10));
        TypeKeys(form.scoreText(10), QStringLiteral("0"), Qt::Key_Return);
        click(form.noButton(3));
        EXPECT_EQ(form.lenLabel()->text(), QStringLiteral("00 : 00 : 02")) << "three digits of a later box type";
        click(form.noButton(3));
        TypeKeys(form.scoreText(3), QStringLiteral("100"), Qt::Key_Return);
        click(form.textOption());
        click(form.outButton());
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Export completely.")});
    }));
    const QByteArray body = readAll(exports + QStringLiteral("/grades.txt")).split('\n').mid(11).join('\n');
    EXPECT_EQ(body, "Segment No.   Kiosk No.   Score    \r\n"
                    "-----------------------------------\r\n"
                    "* \r\n"
                    "[03]          1                    \r\n"
                    "[03]          3           100      \r\n"
                    "[03]          0             0      \r\n"
                    "* \r\n");

    // A workbook the folder refuses: the previous one stays, and the text
    // is the only choice from then on.
    saveAs = QStringLiteral("grades.xlsx");
    QByteArray first;
    ASSERT_TRUE(grade<RoomRatingForm>(10, [&](RoomRatingForm &form) {
        click(form.excelOption());
        click(form.outButton());
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Export completely.")});
        first = readAll(exports + QStringLiteral("/grades.xlsx"));
        ReadOnlyFolder locked(exports);
        if (!locked.active())
            GTEST_SKIP() << "no folder can be made read-only here";
        click(form.outButton());
        EXPECT_EQ(lab.messages(), QStringList({QStringLiteral("Export completely."),
                                               QStringLiteral("Operation error in Excel.")}));
        EXPECT_FALSE(form.excelOption()->isEnabled());
        EXPECT_TRUE(form.textOption()->isChecked());
    }));
    EXPECT_EQ(readAll(exports + QStringLiteral("/grades.xlsx")), first);
    EXPECT_FALSE(c().runtime.ExcelAvailable);
    const XlsxReader r(exports + QStringLiteral("/grades.xlsx"));
    const QString s = QStringLiteral(" Audio grading ");
    EXPECT_EQ(r.cell(s, "C11").text, QStringLiteral("Score"));
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    EXPECT_EQ(r.cellsFromRow(s, 11),
              (QStringList{"A11 text:Segment No.",
         "B11 text:Kiosk No.",
         "C11 text:Score",
         "A12 text:[03]",
         "B12 text:1",
         "A13 text:[03]",
         "B13 text:3",
         "C13 text:100",
         "A14 text:[03]",
         "B14 text:0",
         "C14 text:  0"}));
}

// A wave file that cannot be read beside a good MP3: the booth grading
// plays the booth's MP3 recording (it never looks for wave files), the
// homework grading tries the wave file first and then plays the MP3; the
// position is not marked missing.
class UnreadableWaveConsole : public BoothRatingConsole {
protected:
    void gradeBesideUnreadableWave(bool voice)
    {
        start(voice);
        if (voice) {
            folder.writeLists(3, 0, {1}, {1});
            folder.recordVoice(1, 3, 2);
        } else {
            folder.writeLists(3, 0, {1}, {});
            folder.record(QStringLiteral("1"), QStringLiteral("03.MP3"));
        }
        QFile wave(QDir(folder.path).filePath(QLatin1String(voice ? "01" : "1") + QStringLiteral("/03.WAV")));
        ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
        wave.write("RIFF and nothing a player reads");
        wave.close();
        const auto teacher = [&](BoothRatingForm &form) {
            openTransferFolder(form);
            lab.messages();
            click(form.noButton(1));
            EXPECT_TRUE(lab.messages().isEmpty()) << lab.messages().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(form.lenLabel()->text(), QStringLiteral("00 : 00 : 02"));
            EXPECT_TRUE(form.stopButton()->isEnabled());
            ASSERT_TRUE(playToEnd(form, 2500));
            EXPECT_TRUE(form.scoreText(1)->isEnabled());
        };
        if (voice)
            ASSERT_TRUE(grade<VoiceRatingForm>(6, teacher));
        else
            ASSERT_TRUE(grade<RoomRatingForm>(10, teacher));
        EXPECT_NE(c().rating.Voice.Scores[1][3], VoiceRecordingMissing);
    }
};

TEST_F(UnreadableWaveConsole, TheBoothGradingPlaysTheMp3)
{
    gradeBesideUnreadableWave(true);
}

TEST_F(UnreadableWaveConsole, TheHomeworkGradingPlaysTheMp3AfterTheWaveFails)
{
    gradeBesideUnreadableWave(false);
}

// The two windows as the teacher sees them, in English, Chinese and
// Italian: a scanned folder with a score typed. Every text fits.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/voice_rating_*.png and docs/room_rating_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/rating_tests --gtest_filter='BoothRatingGallery.*'
// The grading of a folder the backup of the channel recorders wrote: the
// teacher backs up segment 3 with interpreter item 5 into the class
// folder, ticking the channels given.
class BackedUpRatingConsole : public BoothRatingConsole {
protected:
    void startWithRecorders(const std::map<char, QString> &recorders)
    {
        lab.beforeStart = [](Console &con) {
            con.settings.SeatBoothTable[1] = 2; // seat 1 sits in booth 1
            SaveTranRoom(con, PageSaveForced);
        };
        start(true);
        drives = std::make_unique<SimulatedBoxDrives>(c(), lab.lab.host);
        for (const auto &[digit, name] : recorders) {
            const QString tone = QDir(exports).filePath(name);
            ASSERT_TRUE(WriteToneMp3(tone, {22050, 16, 1}, 2 * 22050));
            drives->addRecorder(digit, 4, {{{QStringLiteral("003.MP3"), readAll(tone)}}});
        }
    }

    void backUp(const std::set<int> &channels)
    {
        ModalAnswerer<VoiceFolderForm> folderWindow([](VoiceFolderForm &form) {
            QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            QApplication::sendEvent(form.FolderText(), &selectAll);
            for (const QChar ch : QStringLiteral("1A(2026-12-10)")) {
                QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(form.FolderText(), &key);
            }
            click(form.SetButton());
        });
        // A tick is a click on the box at the left of the check box.
        const auto tick = [](QCheckBox *box, bool on) {
            if (box->isChecked() != on)
                ClickAt(box, QPoint(8, box->height() / 2));
            EXPECT_EQ(box->isChecked(), on);
        };
        ModalAnswerer<VoiceToPcForm> backup([&](VoiceToPcForm &form) {
            for (int channel : {13, 14, 1})
                tick(form.NoCheck(channel), channels.count(channel) > 0);
            form.StartSegCombo()->setFocus();
            for (int s = 0; s < 3; ++s)
                TypeKey(form.StartSegCombo(), Qt::Key_Down);
            click(form.StartButton());
            EXPECT_EQ(form.DriverList()->count(), int(channels.size()));
            click(form.CloseButton());
        });
        ASSERT_TRUE(lab.clickFunction(10));
        ASSERT_TRUE(lab.clickItem(10, 5));
        ASSERT_EQ(backup.shown(), 1);
    }

    std::unique_ptr<SimulatedBoxDrives> drives;
};

// Booth 1's recorder holds segment 3 (two seconds); it is backed up and
// graded with item 6.
TEST_F(BackedUpRatingConsole, ABackupOfTheRecordersIsGraded)
{
    ASSERT_NO_FATAL_FAILURE(startWithRecorders({{'0', QStringLiteral("tone.mp3")}}));
    ASSERT_NO_FATAL_FAILURE(backUp({1}));
    ASSERT_EQ(readAll(QDir(folder.path).filePath(QStringLiteral("01/003.MP3"))),
              readAll(QDir(exports).filePath(QStringLiteral("tone.mp3"))));

    ASSERT_TRUE(grade<VoiceRatingForm>(6, [&](VoiceRatingForm &form) {
        openTransferFolder(form);
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Scan examinee list successfully")});
        ASSERT_EQ(form.segCombo()->count(), 1);
        EXPECT_EQ(form.segCombo()->currentText(), QStringLiteral("   3"));
        click(form.noButton(1));
        EXPECT_EQ(form.lenLabel()->text(), QStringLiteral("00 : 00 : 02"));
        ASSERT_TRUE(playToEnd(form, 2500));
        ASSERT_EQ(QApplication::focusWidget(), form.scoreText(1));
        TypeKeys(form.scoreText(1), QStringLiteral("90"), Qt::Key_Return);
        EXPECT_EQ(form.scoreText(1)->text(), QStringLiteral(" 90"));
    }));
    EXPECT_EQ(c().rating.Voice.Scores[1][3], 90);
}

// The audio-source and teacher channels backed up with their names in the
// examinee list (whose rows of those channels are never marked in use):
// the grading names both and plays each, as a teacher hears them.
TEST_F(BackedUpRatingConsole, TheBackedUpSourceAndTeacherChannelsAreNamedAndHeard)
{
    ASSERT_NO_FATAL_FAILURE(startWithRecorders({{'0', QStringLiteral("booth.mp3")},
                                                {'6', QStringLiteral("source.mp3")},
                                                {'7', QStringLiteral("teacher.mp3")}}));
    c().settings.ExamineeList[13][3] = SettingsCell::text(QStringLiteral("Source text"));
    c().settings.ExamineeList[14][3] = SettingsCell::text(QStringLiteral("Teacher talk"));
    ASSERT_NO_FATAL_FAILURE(backUp({1, 13, 14}));
    ASSERT_TRUE(QFileInfo::exists(QDir(folder.path).filePath(QStringLiteral("Audio/003.MP3"))));

    ASSERT_TRUE(grade<VoiceRatingForm>(6, [&](VoiceRatingForm &form) {
        openTransferFolder(form);
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Scan examinee list successfully")});
        ASSERT_EQ(form.segCombo()->currentText(), QStringLiteral("   3"));
        EXPECT_EQ(form.nameLabel(13)->text(), QStringLiteral("Source text"));
        EXPECT_EQ(form.nameLabel(14)->text(), QStringLiteral("Teacher talk"));
        for (int channel : {13, 14}) {
            SCOPED_TRACE(channel);
            click(form.noButton(channel));
            EXPECT_EQ(form.lenLabel()->text(), QStringLiteral("00 : 00 : 02"));
            EXPECT_TRUE(form.stopButton()->isEnabled());
            ASSERT_TRUE(playToEnd(form, 2500));
            EXPECT_TRUE(lab.messages().isEmpty()) << lab.messages().join(QLatin1Char('|')).toStdString();
        }
    }));
}

// A backup of the audio source and the teacher alone has no booth folder:
// opening it does not scan it (only a folder with booth folders is
// scanned at once), and Scan, which the opening enables, reads it.
TEST_F(BackedUpRatingConsole, ABackupOfTheSourceAndTeacherAloneIsReadByScan)
{
    ASSERT_NO_FATAL_FAILURE(
        startWithRecorders({{'6', QStringLiteral("source.mp3")}, {'7', QStringLiteral("teacher.mp3")}}));
    c().settings.ExamineeList[13][3] = SettingsCell::text(QStringLiteral("Source text"));
    c().settings.ExamineeList[14][3] = SettingsCell::text(QStringLiteral("Teacher talk"));
    ASSERT_NO_FATAL_FAILURE(backUp({13, 14}));
    ASSERT_TRUE(QFileInfo::exists(QDir(folder.path).filePath(QStringLiteral("Teacher/003.MP3"))));

    ASSERT_TRUE(grade<VoiceRatingForm>(6, [&](VoiceRatingForm &form) {
        openTransferFolder(form);
        EXPECT_TRUE(lab.messages().isEmpty()) << lab.messages().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(form.scanButton()->isEnabled());
        click(form.scanButton());
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Scan examinee list successfully")});
        ASSERT_EQ(form.segCombo()->currentText(), QStringLiteral("   3"));
        EXPECT_EQ(form.nameLabel(13)->text(), QStringLiteral("Source text"));
        EXPECT_EQ(form.nameLabel(14)->text(), QStringLiteral("Teacher talk"));
        click(form.noButton(14));
        EXPECT_EQ(form.lenLabel()->text(), QStringLiteral("00 : 00 : 02"));
    }));
}

TEST(BoothRatingGallery, BothWindowsInThreeLanguages)
{
    for (int language : {2, 1, 3}) {
        SCOPED_TRACE(language);
        for (bool voice : {true, false}) {
            BoothRatingLab lab;
            ASSERT_NO_FATAL_FAILURE(lab.start(voice));
            UseLanguage(lab.c(), language);
            if (voice) {
                lab.folder.writeLists(2, 5, {1, 2, 3, 4, 5, 6, 13, 14}, {1, 2, 3, 4, 5, 6, 13, 14});
                lab.folder.recordVoice(1, 2, 95);
            } else {
                lab.folder.writeLists(2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {});
                lab.folder.record(QStringLiteral("1"), QStringLiteral("02.MP3"), 95);
            }
            const auto shoot = [&](BoothRatingForm &form) {
                lab.openTransferFolder(form);
                click(form.noButton(1));
                lab.lab.clock().advance(31000);
                EXPECT_TRUE(lab.lab.runUntil([&] { return form.posLabel()->text() == QStringLiteral("00 : 00 : 31"); }));
                click(form.stopButton());
                TypeKeys(form.scoreText(1), QStringLiteral("85"), Qt::Key_Return);
                form.textOption()->setChecked(true);
                CheckGalleryShot(form, voice ? "voice_rating" : "room_rating", language);
            };
            bool opened = false;
            if (voice)
                opened = lab.grade<VoiceRatingForm>(6, [&](VoiceRatingForm &form) { shoot(form); });
            else
                opened = lab.grade<RoomRatingForm>(10, [&](RoomRatingForm &form) { shoot(form); });
            EXPECT_TRUE(opened);
        }
    }
}
