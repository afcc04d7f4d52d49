// The homework rating in the running console: "Grade homework" of the
// three functions opens the window, the teacher opens a collected class
// folder, listens to a WAV and an MP3 work on the fake sound devices,
// types the scores and exports them; the files are read back.
#include "recorder_lab.h"

#include "classes/class_state.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "mainwin/main_form.h"
#include "mainwin/pending_work.h"
#include "platform/folder_list_box.h"
#include "platform/mp3_encoder.h"
#include "rating/rating_state.h"
#include "rating/score_box.h"
#include "rating/work_rating_form.h"
#include "support/read_only_folder.h"
#include "support/xlsx_reader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QDateTime At(QDate(2026, 12, 10), QTime(13, 45, 10));

void click(QWidget *widget)
{
    ASSERT_TRUE(widget && widget->isVisible() && widget->isEnabled()) << qPrintable(widget->objectName());
    ClickAt(widget, widget->rect().center());
}

void clickRow(QListWidget *list, int row)
{
    ASSERT_GE(row, 0);
    ASSERT_LT(row, list->count());
    ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
}


// A class of four seats whose work was collected into WorkFolder:
// Ann (seat 1) a WAV work 01 of three seconds and an MP3 work 02 of two,
// Bob (seat 2) one WAV work 03 of one second; seat 4's folder holds a
// recording in the boxes' own format only.
class WorkRatingConsole : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.start());
        lab.clock().setDateTime(At);
        c().core.CurrentClass = QStringLiteral("3A");
        c().classes.Students[1] = {QStringLiteral("Ann"), QString(), QStringLiteral("S001"), QString()};
        c().classes.Students[2] = {QStringLiteral("Bob"), QString(), QString(), QString()};
        classFolder = c().folders.WorkFolder + QStringLiteral("/3A(2026-12-10)");
        const QString ann = classFolder + QStringLiteral("/01(Ann)");
        const QString bob = classFolder + QStringLiteral("/02(Bob)");
        for (const QString &f : {ann, bob, classFolder + QStringLiteral("/04")})
            ASSERT_TRUE(QDir().mkpath(f));
        ASSERT_TRUE(WriteToneWave(ann + QStringLiteral("/01.WAV"), {8000, 8, 1}, 3 * 8000));
        ASSERT_TRUE(WriteToneMp3(ann + QStringLiteral("/02.MP3"), {22050, 16, 1}, 2 * 22050));
        QFile(ann + QStringLiteral("/Ann")).open(QIODevice::WriteOnly);
        ASSERT_TRUE(WriteToneWave(bob + QStringLiteral("/03.WAV"), {8000, 8, 1}, 8000));
        QFile(classFolder + QStringLiteral("/04/01.VOA")).open(QIODevice::WriteOnly);
        exports = c().folders.WorkFolder + QStringLiteral("/reports");
        ASSERT_TRUE(QDir().mkpath(exports));
        c().saveFileResponder = [this](const QString &, const QString &, const QString &name) {
            offeredNames << name;
            return exports + QLatin1Char('/') + saveAs;
        };
    }

    Console &c() { return lab.c(); }

    // The teacher opens the class folder in the folder list, which scans it.
    void openClassFolder(WorkRatingForm &form)
    {
        FolderListBox *dir = form.pathDir();
        const int row = dir->rowOf(classFolder);
        ASSERT_GE(row, 0) << "the folder list opens at the work folder";
        ClickAt(dir->viewport(), dir->visualItemRect(dir->item(row)).center());
    }

    // Lets a playback run to its end on the clock.
    bool playToEnd(WorkRatingForm &form, int ms)
    {
        lab.clock().advance(ms);
        return lab.runUntil([&] { return !form.stopButton()->isEnabled(); });
    }

    // Opens the window from the student-data function and lets the teacher
    // work in it; true when it came up.
    bool gradeHomework(const std::function<void(WorkRatingForm &)> &teacher)
    {
        ModalAnswerer<WorkRatingForm> answerer([&](WorkRatingForm &form) {
            teacher(form);
            if (form.isVisible())
                click(form.setButton());
        });
        if (c().core.CurrentFunction != 1 && !lab.clickFunction(1))
            return false;
        if (!lab.clickItem(1, 6))
            return false;
        return answerer.shown() == 1;
    }

    RecorderLab lab;
    QString classFolder;
    QString exports;
    QString saveAs = QStringLiteral("grades.txt");
    QStringList offeredNames;
};

} // namespace

TEST_F(WorkRatingConsole, ScanListenScoreAndExportAsText)
{
    const bool opened = gradeHomework([&](WorkRatingForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Grade homework"));
        EXPECT_FALSE(form.outButton()->isEnabled());
        openClassFolder(form);
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("To scan 2nd student's work.")});
        QListWidget *list = form.studentList();
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("   1.  Ann           "));

        clickRow(list, 0);
        EXPECT_EQ(form.noButton(1)->text(), QStringLiteral("01"));
        EXPECT_EQ(form.noButton(2)->text(), QStringLiteral("02"));
        EXPECT_FALSE(form.noButton(3)->isEnabled());
        EXPECT_FALSE(form.stopButton()->isEnabled()) << "two works: nothing plays by itself";

        // The WAV work plays through the console's wave recorder to its end;
        // then the keys go to its score box.
        lab.commands();
        click(form.noButton(1));
        EXPECT_EQ(form.lenLabel()->text(), QStringLiteral("00 : 00 : 03"));
        EXPECT_TRUE(form.stopButton()->isEnabled());
        EXPECT_TRUE(lab.actions().contains(QStringLiteral("play po")));
        ASSERT_TRUE(playToEnd(form, 3500));
        EXPECT_EQ(form.posLabel()->text(), QStringLiteral("00 : 00 : 03"));
        EXPECT_EQ(form.posSlider()->value(), 3);
        ASSERT_EQ(QApplication::focusWidget(), form.scoreText(1));
        TypeKeys(form.scoreText(1), QStringLiteral("85"), Qt::Key_Return);
        EXPECT_EQ(form.scoreText(1)->text(), QStringLiteral(" 85"));
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("   1.  Ann             1  OK"));
        EXPECT_TRUE(form.outButton()->isEnabled());

        // The MP3 work plays through the media player.
        click(form.noButton(2));
        EXPECT_EQ(form.lenLabel()->text(), QStringLiteral("00 : 00 : 02"));
        ASSERT_TRUE(playToEnd(form, 2500));
        ASSERT_EQ(QApplication::focusWidget(), form.scoreText(2));
        // The first key replaces what the box held; a letter is dropped.
        TypeKeys(form.scoreText(2), QStringLiteral("x7"), Qt::Key_Tab);
        EXPECT_EQ(form.scoreText(2)->text(), QStringLiteral("  7"));

        // Bob has one work: it plays at once. A score typed and ended by Up
        // is Bob's, and the selection moves back to Ann.
        clickRow(list, 1);
        EXPECT_TRUE(form.stopButton()->isEnabled());
        click(form.noButton(1));
        EXPECT_EQ(QApplication::focusWidget(), form.scoreText(1)) << "a second press opens the box";
        TypeKeys(form.scoreText(1), QStringLiteral("60"), Qt::Key_Up);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("   2.  Bob             1  OK"));
        EXPECT_EQ(form.scoreText(1)->text(), QStringLiteral(" 85")) << "Ann's panel again";

        click(form.textOption());
        lab.clock().setDateTime(At);
        click(form.outButton());
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Export completely.")});
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(offeredNames, QStringList{QStringLiteral("3A(2026-12-10).txt")});
    QFile report(exports + QStringLiteral("/grades.txt"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    QByteArray expected = "\r\n"
                          "* File name : grades.txt\r\n"
                          "\r\n"
                          "* Date : 2026/12/10\r\n"
                          "* Time : 13:45:10\r\n"
                          "\r\n"
                          "* Teacher : Public\r\n"
                          "* Class : 3A\r\n"
                          "\r\n"
                          "* ( ! ) : The work is invalid\r\n"
                          "* ( x ) : The work is absent\r\n"
                          "\r\n"
                          "\r\n"
                          "Seat No.   Name   Student No.   Total    [01]  [02]  [03]  \r\n"
                          "-----------------------------------------------------------\r\n"
                          "  *\r\n"
                          "  1        Ann    S001            92      85     7     x   \r\n"
                          "  2        Bob                    60       x     x    60   \r\n";
    // Every further seat of the lab: no student, no work.
    for (int seat = 3; seat <= c().core.SeatCount2; ++seat)
        expected += QByteArray::number(seat).rightJustified(3, ' ').leftJustified(11, ' ') + QByteArray(21, ' ')
                    + "   0     " + "  x   " + "  x   " + "  x   " + "\r\n";
    expected += "  *\r\n";
    EXPECT_EQ(report.readAll(), expected);
    EXPECT_EQ(c().folders.RatingFolder, exports);
    EXPECT_TRUE(c().rating.Work.Unsaved) << "an export keeps the scores";
}

TEST_F(WorkRatingConsole, AWorkbookIsWrittenAndAFailedSaveKeepsThePreviousOne)
{
    saveAs = QStringLiteral("grades.xlsx");
    const QString book = exports + QStringLiteral("/grades.xlsx");
    QByteArray first;
    ASSERT_TRUE(gradeHomework([&](WorkRatingForm &form) {
        openClassFolder(form);
        lab.messages();
        clickRow(form.studentList(), 1);
        click(form.noButton(1));
        TypeKeys(form.scoreText(1), QStringLiteral("60"), Qt::Key_Return);
        click(form.excelOption());
        click(form.outButton());
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Export completely.")});
        QFile written(book);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        first = written.readAll();

        // The folder refuses the new book: the old one stays, the teacher
        // is told after the usual end, and the text choice takes over.
        ReadOnlyFolder locked(exports);
        if (!locked.active())
            GTEST_SKIP() << "no folder can be made read-only here";
        click(form.outButton());
        EXPECT_EQ(lab.messages(), QStringList({QStringLiteral("Export completely."),
                                               QStringLiteral("Operation error in Excel.")}));
        EXPECT_FALSE(form.excelOption()->isEnabled());
        EXPECT_TRUE(form.textOption()->isChecked());
    }));
    QFile kept(book);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), first);
    EXPECT_FALSE(c().runtime.ExcelAvailable);

    const XlsxReader r(book);
    const QString s = QStringLiteral(" Grade homework ");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    EXPECT_EQ(r.cell(s, "E15").text, QStringLiteral("[01]"));
    EXPECT_EQ(r.cell(s, "B17").text, QStringLiteral("Bob"));
    // The titles and the first seats cell by cell: the seat, the total
    // (right-aligned in 4) and the scores (in 3) are text, as the text
    // report writes them; no cell of the sheet is a number.
    const QStringList cells = r.cellsFromRow(s, 15);
    EXPECT_EQ(cells.mid(0, 23),
              (QStringList{"A15 text:Seat No.",
         "B15 text:Name",
         "C15 text:Student No.",
         "D15 text:Total",
         "E15 text:[01]",
         "F15 text:[02]",
         "G15 text:[03]",
         "A16 text:1",
         "B16 text:Ann",
         "C16 text:S001",
         "D16 text:   0",
         "G16 text:x",
         "A17 text:2",
         "B17 text:Bob",
         "D17 text:  60",
         "E17 text:x",
         "F17 text:x",
         "G17 text: 60",
         "A18 text:3",
         "D18 text:   0",
         "E18 text:x",
         "F18 text:x",
         "G18 text:x"}));
    EXPECT_TRUE(cells.filter(QStringLiteral(" number:")).isEmpty()) << cells.filter(QStringLiteral(" number:")).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(r.cellsFromRow(s, 1).filter(QStringLiteral(" number:")).isEmpty());
    EXPECT_EQ(r.cell(s, "C16").text, QStringLiteral("S001"));
    EXPECT_NEAR(r.columnWidth(s, 2), 16, 1) << "English widths";

    // Every later opening offers the text file only.
    ASSERT_TRUE(gradeHomework([&](WorkRatingForm &form) {
        EXPECT_TRUE(form.outButton()->isEnabled()) << "the scores are still there";
        EXPECT_FALSE(form.excelOption()->isEnabled());
        EXPECT_TRUE(form.textOption()->isChecked());
    }));
}

TEST_F(WorkRatingConsole, UnsavedScoresAreAskedForAtExitAndCancelKeepsThem)
{
    ASSERT_TRUE(gradeHomework([&](WorkRatingForm &form) {
        openClassFolder(form);
        clickRow(form.studentList(), 1);
        click(form.noButton(1));
        TypeKeys(form.scoreText(1), QStringLiteral("75"), Qt::Key_Return);
    }));
    // The function is left first: the console closes only then.
    ASSERT_TRUE(lab.clickFunction(1));
    ASSERT_EQ(c().core.CurrentFunction, 0);
    lab.messages();
    lab.app().answer = MsgCancel;
    MainForm &main = *c().mainwin.MainWindow;
    EXPECT_FALSE(main.close());
    const QStringList asked = lab.messages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QStringLiteral("Grade homework"))) << asked.first().toStdString();
    EXPECT_TRUE(main.isVisible());

    // A new scan asks too; Cancel keeps the list and its score.
    ASSERT_TRUE(gradeHomework([&](WorkRatingForm &form) {
        ASSERT_EQ(form.studentList()->count(), 2);
        EXPECT_EQ(form.studentList()->item(1)->text(), QStringLiteral("   2.  Bob             1  OK"));
        click(form.scanButton());
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Do you want to quit the grading score?")});
        EXPECT_EQ(form.studentList()->count(), 2);
    }));
}

TEST_F(WorkRatingConsole, MaterialMakingGradesItsNumberedWorksAndAMissingWorkIsMarked)
{
    const QString seat = classFolder + QStringLiteral("/03");
    ASSERT_TRUE(QDir().mkpath(seat));
    ASSERT_TRUE(WriteToneWave(seat + QStringLiteral("/101.WAV"), {8000, 8, 1}, 8000));
    ASSERT_TRUE(WriteToneWave(seat + QStringLiteral("/100.WAV"), {8000, 8, 1}, 8000));
    ASSERT_TRUE(WriteToneWave(seat + QStringLiteral("/102.WAV"), {8000, 8, 1}, 8000));
    ModalAnswerer<WorkRatingForm> answerer([&](WorkRatingForm &form) {
        EXPECT_EQ(c().core.CurrentFunctionItem, 10);
        openClassFolder(form);
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("To scan 1st student's work.")});
        ASSERT_EQ(form.studentList()->count(), 1);
        clickRow(form.studentList(), 0);
        EXPECT_EQ(form.noButton(1)->text(), QStringLiteral("D01"));
        EXPECT_EQ(form.noButton(2)->text(), QStringLiteral("D02"));
        lab.commands();
        click(form.noButton(1));
        EXPECT_TRUE(lab.actions().filter(QStringLiteral("101.WAV")).size() > 0);

        // A work gone since the scan: told, marked and locked.
        QFile::remove(seat + QStringLiteral("/102.WAV"));
        click(form.noButton(2));
        EXPECT_EQ(lab.messages(), QStringList{QStringLiteral("Open file failure.")});
        EXPECT_FALSE(form.scoreText(2)->isEnabled());
        EXPECT_TRUE(form.scoreText(2)->text().isEmpty());
        EXPECT_EQ(c().rating.Work.Table[3][1].Score, WorkInvalid);
        click(form.setButton());
    });
    ASSERT_TRUE(lab.clickFunction(9));
    ASSERT_TRUE(lab.clickItem(9, 10));
    EXPECT_EQ(answerer.shown(), 1);
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
}

TEST_F(WorkRatingConsole, TheExamItemOpensTheWindowToo)
{
    ModalAnswerer<WorkRatingForm> answerer([&](WorkRatingForm &form) {
        EXPECT_EQ(c().core.CurrentFunctionItem, 8);
        click(form.setButton());
    });
    ASSERT_TRUE(lab.clickFunction(6));
    ASSERT_TRUE(lab.clickItem(6, 8));
    EXPECT_EQ(answerer.shown(), 1);
}
