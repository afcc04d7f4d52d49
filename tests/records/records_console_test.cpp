// The class records on the console as the program starts it, its host port
// on the fake host unit: a roll call taken with the boxes and exported from
// the roll-call window, a bonus sheet typed and exported, both read back in
// the aggregation windows, their totals exported, and the question before
// the program closes. In English and with the Chinese texts.
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/text_variables.h"
#include "records/roll_call_window.h"
#include "records_fixture.h"

#include "classes/roll_call_forms.h"
#include "classes/teacher_files.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/teacher_class_change.h"
#include "mainwin/teacher_class_frame.h"
#include "core/ask_form.h"
#include "panel/console_panel_view.h"
#include "records/add_score_form.h"
#include "records/aggregation_window.h"
#include "records/record_grid_view.h"
#include "records/record_import.h"
#include "support/fake_host_console.h"
#include "support/held_pipe.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/read_only_folder.h"
#include "support/run_events.h"
#include "support/xlsx_reader.h"

#include "mainwin/mouse_events.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Sends a press and then a release synchronously to the widget. Typing uses code 0 with the
// character as the text, while navigation uses a key code with no text.
void key(QWidget *widget, int code, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// One class of a language: its teacher, its students (name, school
// number) and the texts the records carry.
struct ClassOfLanguage {
    // 2 selects the English texts and 1 the Chinese ones, as PrintTo and the two instances below
    // show.
    int language;
    QString teacher, className;
    // Four students each; the third has an empty school number, so the blank number column gets
    // tested.
    QStringList names, notes;
};
const ClassOfLanguage English{2, "Hanna", "5A", {"Tomas", "Ilse", "Bram", "Nora"}, {"S001", "S002", "", "S004"}};
const ClassOfLanguage Chinese{1, "王老師", "五年二班", {"陳大文", "林一", "王五", "李四"}, {"A01", "A02", "", "A04"}};

// Lets gtest print a parameter as its language instead of as raw bytes in failure messages.
void PrintTo(const ClassOfLanguage &k, std::ostream *os)
{
    *os << (k.language == 2 ? "English" : "Chinese");
}

// The blanks of a field: its text followed by blanks up to width bytes, the
// text's bytes counted by hand.
QString field(const QString &text, int bytes, int width)
{
    // Appends the blanks that fill a column of width bytes after a text of the given byte count.
    // For example, field("陳大文", 6, 9) adds 3 blanks: three characters counted as six bytes in a
    // nine-byte column.
    return text + QString(width - bytes, u' ');
}

// Each test starts the program on the fake host with the class of its language already chosen.
// Every save dialog is answered with out/saveAs, so a test sets saveAs before each export.
class RecordsConsole : public ::testing::TestWithParam<ClassOfLanguage> {
protected:
    void SetUp() override
    {
        const ClassOfLanguage &k = GetParam();
        ASSERT_TRUE(lab.host.isReady());
        // Roll call, bonus and the embodied options are switched on, and the text language follows
        // the parameter.
        lab.writeLab(4, 2, {1, 2, 3}, [&](AdvanceOptions &o) {
            o.OptCall = o.OptAdd = o.OptEmbody = true;
            o.OptTextLang = quint8(k.language);
        });
        // The program must reach the running state before any window is used. The frames
        // afterwards let the host unit settle.
        ASSERT_EQ(lab.start(), StartupResult::Running);
        main().show();
        lab.framesWithin(300);
        chooseTeacherAndClass();
        // Records the folder, filter and proposed name the program offered, then redirects the
        // save into the temporary directory under the current saveAs.
        c().saveFileResponder = [this](const QString &folder, const QString &filter, const QString &name) {
            offeredFolder = folder;
            offeredFilter = filter;
            offeredName = name;
            return QDir(out.path()).filePath(saveAs);
        };
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    const ClassOfLanguage &k() { return GetParam(); }

    // The teacher with her class, picked in the main window's selectors.
    void chooseTeacherAndClass()
    {
        // Teacher row 1 gets "*" and the teacher's name in its first two cells. The class file is
        // then written with the four students.
        TeacherRow &row = c().core.Teachers[1];
        row[1] = SettingsCell::text(QStringLiteral("*"));
        row[2] = SettingsCell::text(k().teacher);
        Roster roster{};
        for (int n = 1; n <= 4; ++n) {
            roster[size_t(n)].Name = k().names[n - 1];
            roster[size_t(n)].Note = k().notes[n - 1];
        }
        ASSERT_TRUE(WriteClassFile(c(), k().teacher, k().className, roster));
        // Seats 1 to 8 are placed in row 1, so the host's seat replies map onto the first
        // students.
        for (int seat = 1; seat <= 8; ++seat)
            c().seats.SeatLocate[size_t(seat)] = {QStringLiteral("1"), QString::number(seat)};
        c().options.OptSiteArrange = 1;
        FillTeacherCombos(c());
        // The loading flag is cleared before the keys reach the combos.
        c().mainwinState.selectors.MainFormLoading = false;
        QComboBox *teachers = main().TeacherClass()->TeacherCombo();
        // A password prompt is answered with Return in its password box.
        lab.app.login.answerWith([](AskForm &ask) { key(ask.PasswordText(), Qt::Key_Return); });
        key(teachers, Qt::Key_Down);
        ASSERT_EQ(c().core.CurrentTeacher, k().teacher);
        QComboBox *classes = main().TeacherClass()->ClassCombo();
        const int index = classes->findText(k().className);
        ASSERT_GE(index, 0);
        // One Down key per step from the current entry to the class's entry, so the class is
        // reached whatever was selected first.
        for (int step = classes->currentIndex(); step < index; ++step)
            key(classes, Qt::Key_Down);
        ASSERT_EQ(c().core.CurrentClass, k().className);
        lab.framesWithin(300);
    }
    bool press(PanelFrameKind kind, int family, int index)
    {
        return pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, kind, family, index);
    }
    // A data-management item opens its window; the teacher works in it.
    // The window comes up active, as the window manager makes it.
    template <class Form>
    bool item(int index, const std::function<void(Form &)> &teacher)
    {
        // The data-management items belong to function 1, so it is pressed first when another
        // function is current.
        if (c().core.CurrentFunction != 1) {
            EXPECT_TRUE(press(PanelFrameKind::Function, 0, 1)) << "student data";
        }
        // workInModal presses the item button and runs the teacher's steps inside the modal window
        // that opens. Its result is what item returns.
        return workInModal<Form>([&] { EXPECT_TRUE(press(PanelFrameKind::Item, 1, index)) << index; },
                                 [&](Form &form) {
                                     QApplication::setActiveWindow(&form);
                                     teacher(form);
                                 });
    }
    // The roll call of the example: a new roll call that seat 1 answers,
    // then a spot check that seats 1 and 2 answer: Tomas present, Ilse
    // tardy, Bram absent; Nora has no seat.
    void takeTheRollCall()
    {
        ASSERT_TRUE(press(PanelFrameKind::Function, 0, 1));
        // Kind 1 is answered by seat 1 and kind 3 by seats 1 and 2, which is how Tomas ends up
        // present and Ilse tardy.
        for (int kind : {1, 3}) {
            ASSERT_TRUE(item<CallingEnterForm>(1, [&](CallingEnterForm &form) {
                form.TypeOption(1)->click();
                form.ItemOption(kind)->click();
                form.SetButton()->click();
            }));
            ASSERT_TRUE(c().classes.RollCallRunning);
            lab.framesWithin(300);
            for (int seat : kind == 1 ? std::vector<int>{1} : std::vector<int>{1, 2})
                lab.host.send(FakeHostUnit::replyFrame(seat, "F"));
            // Waits for seat 1's answer after kind 1 and seat 2's after kind 3, so the host's
            // frames are counted before the roll call ends.
            ASSERT_TRUE(runEventsUntil([&] { return c().classes.Presence[kind == 1 ? 1 : 2].BoxAnswer != 0; }));
            // Teaching ends the roll call with its report.
            ASSERT_TRUE(workInModal<CallingExitForm>([&] { press(PanelFrameKind::Function, 0, 2); },
                                                     [](CallingExitForm &form) { form.SetButton()->click(); }));
            // Back to student data before the next round, or before the caller opens the next
            // item.
            ASSERT_TRUE(press(PanelFrameKind::Function, 0, 1));
        }
    }
    // Characters typed at the window: into the cursor box while an edit is
    // open there, else at the window's focus holder.
    void type(RecordWindow &form, const QString &text)
    {
        for (const QChar ch : text) {
            // The target is chosen again for every character, because a typed character can open
            // an edit and move where the next one has to go.
            QWidget *target = form.Grid()->grid().EditMark ? static_cast<QWidget *>(form.Grid()->cursorBox())
                                                           : form.TempText();
            key(target, 0, QString(ch));
        }
    }
    void keyAt(RecordWindow &form, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = form.Grid()->grid().EditMark ? static_cast<QWidget *>(form.Grid()->cursorBox())
                                                       : form.TempText();
        key(target, code, {}, modifiers);
    }
    QByteArray written(const QString &name)
    {
        QFile file(QDir(out.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file's lines, the date and time lines (4 and 5) checked for
    // their form and left out.
    QStringList recordLines(const QString &name)
    {
        // Decodes with the console's codec and splits on CR LF. The last element is empty when the
        // file ends with a line break.
        QStringList lines = c().codec.toUnicode(written(name)).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lines.size() > 5 && lines.last().isEmpty()) << "every line ends with CR LF";
        if (lines.size() <= 5)
            return lines;
        EXPECT_TRUE(lines[3].contains(QRegularExpression(QStringLiteral("^\\* \\S+ : \\d{4}/\\d{1,2}/\\d{1,2}$"))))
            << lines[3].toStdString();
        EXPECT_TRUE(lines[4].contains(QRegularExpression(QStringLiteral("^\\* \\S+ : \\d\\d:\\d\\d:\\d\\d$"))))
            << lines[4].toStdString();
        lines.remove(3, 2);
        lines.removeLast();
        return lines;
    }
    // A record file in the export folder, as another lesson left it.
    void writeRecord(const QString &name, const QStringList &lines)
    {
        // Writes each line in the console's encoding followed by CR LF, the same way recordLines
        // expects to read them.
        QFile file(QDir(out.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString &line : lines)
            file.write(c().codec.fromUnicode(line) + "\r\n");
    }
    // A record of Hanna's class with the kind's own header lines and rows.
    QStringList record(const QString &name, const QStringList &own, const QStringList &rows,
                       const QString &teacher = QStringLiteral("Hanna"))
    {
        QStringList lines{"", "* File name : " + name, "", "* Date : 2024/5/3", "* Time : 10:00:00", "",
                          "* Teacher : " + teacher, "* Class : 5A", ""};
        for (const QString &line : own)
            lines << "* " + line;
        return lines + QStringList{"", "", "heads", "-----", "  *"} + rows + QStringList{"  *"};
    }
    // Files chosen in the import dialog.
    void chooseFiles(const QStringList &names)
    {
        // Every import dialog returns these files in this order from the temporary directory,
        // whatever it was asked.
        c().openFilesResponder = [this, names](const OpenFileRequest &) {
            QStringList paths;
            for (const QString &name : names)
                paths << QDir(out.path()).filePath(name);
            return paths;
        };
    }

    // The roll call taken and exported as a text record.
    void exportRollCall(const QString &name)
    {
        takeTheRollCall();
        saveAs = name;
        ASSERT_TRUE(item<CallingEnterForm>(1, [&](CallingEnterForm &form) {
            // The text option is chosen, the record is exported, and the window is closed with
            // Cancel.
            form.TextOption()->click();
            form.OutButton()->click();
            form.CancelButton()->click();
        }));
    }
    // The bonus sheet of the example typed in and exported as a record:
    // Tomas 2.5 with a memo, Ilse -1 with a memo, Nora 10.
    void exportBonusSheet(const QString &name)
    {
        if (c().core.CurrentFunction != 1) {
            ASSERT_TRUE(press(PanelFrameKind::Function, 0, 1));
        }
        saveAs = name;
        // The memos in the class's language, so the Chinese export carries double-byte memos.
        const QStringList memos = k().language == 2 ? QStringList{"helped a classmate", "late homework"}
                                                    : QStringList{"幫助同學", "作業遲交"};
        ASSERT_TRUE(item<AddScoreForm>(2, [&](AddScoreForm &form) {
            EXPECT_FALSE(form.OutButton()->isEnabled()) << "nothing to export yet";
            // Traced sequence: "2.5" goes into Tomas's score and Tab moves to his memo. Return
            // after the memo lands the cursor on Ilse's score for "-1". Two Downs from Ilse's memo
            // and one Left reach Nora's score for "10", and the final Down commits it. Bram's row
            // stays empty.
            type(form, QStringLiteral("2.5"));
            keyAt(form, Qt::Key_Tab);

            // A click into the cursor box edits its text as it is.
            mouseClick(form.Grid()->cursorBox());
            type(form, memos[0]);
            keyAt(form, Qt::Key_Return);
            type(form, QStringLiteral("-1"));
            keyAt(form, Qt::Key_Tab);
            mouseClick(form.Grid()->cursorBox());
            type(form, memos[1]);
            keyAt(form, Qt::Key_Down);
            keyAt(form, Qt::Key_Down);
            keyAt(form, Qt::Key_Left);
            type(form, QStringLiteral("10"));
            keyAt(form, Qt::Key_Down);
            EXPECT_TRUE(form.OutButton()->isEnabled());
            EXPECT_TRUE(form.TextOption()->isChecked());
            form.OutButton()->click();
            form.SetButton()->click();
        }));
    }

    FakeHostConsole lab;
    QTemporaryDir out;
    QString saveAs;
    QString offeredFolder, offeredFilter, offeredName;
};

TEST_P(RecordsConsole, TheRollCallIsExportedFromTheRollCallWindowByteForByte)
{
    takeTheRollCall();
    saveAs = QStringLiteral("calls");
    // Read while the window is still open, before Cancel closes it. The test expects 64.
    int progressMaximum = 0;
    ASSERT_TRUE(item<CallingEnterForm>(1, [&](CallingEnterForm &form) {
        form.TextOption()->click();
        form.OutButton()->click();
        progressMaximum = form.Progress()->maximum();
        form.CancelButton()->click();
    }));
    // The class, the date and time, and the extension of the filter.
    const QRegularExpression named(u'^' + QRegularExpression::escape(k().className)
                                   + QStringLiteral("\\(\\d{4}-\\d{1,2}-\\d{1,2} \\d{4}\\)\\.txt$"));
    EXPECT_TRUE(named.match(offeredName).hasMatch()) << offeredName.toStdString();
    EXPECT_EQ(offeredFilter, QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
    EXPECT_EQ(progressMaximum, 64);
    EXPECT_EQ(lab.app.messages.last(), c().texts.value("MStr_ExportFinish"));

    const QStringList lines = recordLines(saveAs);
    if (k().language == 2) {
        // The English record: each column is padded to its head plus three blanks, the rule is 70
        // dashes, and Nora's row ends after her school number.
        EXPECT_EQ(lines, QStringList({"",
                                      "* File name : calls",
                                      "",
                                      "",
                                      "* Teacher : Hanna",
                                      "* Class : 5A",
                                      "",
                                      "* ( o ) Present persons : 1",
                                      "* ( ! ) Tardy persons : 1",
                                      "* ( x ) Absentees : 1",
                                      "* ( ? ) Missing students : 0",
                                      "",
                                      "",
                                      "Seat No.   Name    Student No.   Present   Tardy   Absent   Missing   ",
                                      QString(70, u'-'),
                                      "  *",
                                      "  1        Tomas   S001           o                                   ",
                                      "  2        Ilse    S002                     !                         ",
                                      "  3        Bram                                     x                 ",
                                      "  4        Nora    S004          ",
                                      "  *"}));
    } else {
        // Seat No. 4 + 3 bytes, names 6 + 3, school numbers 8 + 3, marks 4 + 3 each.
        const QString blank7(7, u' ');
        // The heads line and 55 dashes reflect the double-byte column widths. Each row is built
        // with field so that the bytes of the Chinese names are counted correctly.
        EXPECT_EQ(lines, QStringList({"",
                                      "* 檔名 : calls",
                                      "",
                                      "",
                                      "* 老師 : 王老師",
                                      "* 班級 : 五年二班",
                                      "",
                                      "* ( o ) 出席人數 : 1",
                                      "* ( ! ) 遲到人數 : 1",
                                      "* ( x ) 缺席人數 : 1",
                                      "* ( ? ) 早退人數 : 0",
                                      "",
                                      "",
                                      "座號   姓名     學號       出席   遲到   缺席   早退   ",
                                      QString(55, u'-'),
                                      "  *",
                                      field("  1", 3, 7) + field("陳大文", 6, 9) + field("A01", 3, 11)
                                          + field(" o", 2, 7) + blank7 + blank7 + blank7,
                                      field("  2", 3, 7) + field("林一", 4, 9) + field("A02", 3, 11) + blank7
                                          + field(" !", 2, 7) + blank7 + blank7,
                                      field("  3", 3, 7) + field("王五", 4, 9) + field("", 0, 11) + blank7 + blank7
                                          + field(" x", 2, 7) + blank7,
                                      field("  4", 3, 7) + field("李四", 4, 9) + field("A04", 3, 11),
                                      "  *"}));
    }
}


TEST_P(RecordsConsole, TheBonusSheetIsTypedAndExportedByteForByte)
{
    // Read before the export, because the export overwrites BonusOutFolder with the folder the
    // teacher saved into.
    const QString bonusFolder = c().folders.BonusOutFolder;
    exportBonusSheet(QStringLiteral("bonus"));
    EXPECT_TRUE(offeredName.startsWith(k().className + u'('));
    EXPECT_TRUE(offeredName.endsWith(QLatin1String(").txt"))) << offeredName.toStdString();
    EXPECT_EQ(offeredFolder, bonusFolder);
    EXPECT_EQ(c().folders.BonusOutFolder, out.path()) << "the export's folder is remembered";
    // The typed 2.5 is stored right-aligned in six characters, the same form the record shows
    // between brackets.
    EXPECT_EQ(c().records.BonusTable[1].Score, QStringLiteral("   2.5"));
    const QStringList lines = recordLines(QStringLiteral("bonus"));
    if (k().language == 2) {
        // English bonus record lines are padded to 83 characters. Empty scores show as six blanks
        // between brackets.
        EXPECT_EQ(lines, QStringList({"",
                                      "* File name : bonus",
                                      "",
                                      "",
                                      "* Teacher : Hanna",
                                      "* Class : 5A",
                                      "",
                                      "",
                                      "",
                                      padded("Seat No.   Name    Student No.   Score      Memo", 83),
                                      QString(83, u'-'),
                                      "  *",
                                      padded("  1        Tomas   S001          [   2.5]   helped a classmate", 83),
                                      padded("  2        Ilse    S002          [  -1.0]   late homework", 83),
                                      padded("  3        Bram                  [      ]", 83),
                                      padded("  4        Nora    S004          [  10.0]", 83),
                                      "  *"}));
    } else {
        // Score 6 + 5 bytes, memo 39.
        const auto row = [](const QString &number, const QString &name, int nameBytes, const QString &note,
                            const QString &score, const QString &memo, int memoBytes) {
            // The school numbers are ASCII, so their character count serves as the byte count. The
            // bracketed score is 8 bytes in an 11-byte column.
            return field(number, 3, 7) + field(name, nameBytes, 9) + field(note, int(note.size()), 11)
                   + field(QLatin1Char('[') + score + QLatin1Char(']'), 8, 11) + field(memo, memoBytes, 39);
        };
        EXPECT_EQ(lines, QStringList({"",
                                      "* 檔名 : bonus",
                                      "",
                                      "",
                                      "* 老師 : 王老師",
                                      "* 班級 : 五年二班",
                                      "",
                                      "",
                                      "",
                                      "座號   姓名     學號       分數       備註" + QString(35, u' '),
                                      QString(77, u'-'),
                                      "  *",
                                      row("  1", "陳大文", 6, "A01", "   2.5", "幫助同學", 8),
                                      row("  2", "林一", 4, "A02", "  -1.0", "作業遲交", 8),
                                      row("  3", "王五", 4, "", "      ", "", 0),
                                      row("  4", "李四", 4, "A04", "  10.0", "", 0),
                                      "  *"}));
    }
}

TEST_P(RecordsConsole, TheAggregationWindowsReadTheRecordsBackAndExportTheirTotals)
{
    // Saved as the save dialog names the files; the records name themselves
    // without the ".txt".
    exportRollCall(QStringLiteral("calls.txt"));
    EXPECT_EQ(recordLines(QStringLiteral("calls.txt")).value(1), "* " + c().texts.value("MStr_FileName").trimmed() + " : calls");
    exportBonusSheet(QStringLiteral("bonus"));
    // A record of another teacher.
    QFile other(QDir(out.path()).filePath(QStringLiteral("other")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // A copy of the roll call record with the teacher's name replaced by Kim, so importing it is
    // refused for the teacher.
    other.write(c().codec.fromUnicode(QString::fromLatin1(written(QStringLiteral("calls.txt"))).replace(k().teacher, QStringLiteral("Kim"))));
    other.close();
    lab.app.messages.clear();

    // The roll calls: one imported, one twice, one of another teacher.
    chooseFiles({"calls.txt", "calls.txt", "other"});
    QStringList cells, info;
    ASSERT_TRUE(item<AggregationWindow>(3, [&](AggregationWindow &w) {
        EXPECT_FALSE(w.OutButton()->isEnabled()) << "no file yet";
        // Three files are chosen but only one goes in: the second calls.txt is a duplicate and
        // "other" belongs to another teacher. Both refusals are reported before the success
        // message.
        mouseClick(w.InButton());
        EXPECT_EQ(w.FileTotalText()->text(), QStringLiteral("1"));
        EXPECT_EQ(w.FileNameList()->count(), 1);
        EXPECT_EQ(w.FileNameList()->item(0)->text(), QStringLiteral("calls"));
        EXPECT_TRUE(w.FileNameList()->item(0)->isSelected()) << "the new file chosen";
        // The chosen file's values show at once.
        for (const char *key : {"MStr_AvailDataNumber", "MStr_AttendPeople", "MStr_LatePeople", "MStr_NoAttendPeople"})
            info << w.InfoText(key)->text();
        w.SSTab()->setCurrentIndex(1);
        // Three students with five cells each: the name, then the present, tardy, absent and
        // left-early counts.
        for (int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
            cells << w.Grid()->cell(index)->text();
        saveAs = QStringLiteral("call totals");
        EXPECT_TRUE(w.OutButton()->isEnabled());
        mouseClick(w.OutButton());
        w.SetButton()->click();
    }));
    const QString fileName = c().texts.value("MStr_FileName").trimmed();
    EXPECT_EQ(lab.app.messages,
              QStringList({c().texts.value("MStr_DuplexImport") + "\r\n" + fileName + " : calls.txt",
                           c().texts.value("MStr_TeacherNameNoAccord") + "\r\n" + fileName + " : other",
                           c().texts.value("MStr_FilesImportOk_1") + "1" + c().texts.value("MStr_FilesImportOk_2"),
                           c().texts.value("MStr_ExportFinish")}));
    // Three available data rows and one person in each state.
    EXPECT_EQ(info, QStringList({"3", "1", "1", "1"}));
    // The grid: name, present, tardy, absent, left early per student.
    EXPECT_EQ(cells, QStringList({" " + k().names[0], "1", "", "", "", " " + k().names[1], "", "1", "", "",
                                  " " + k().names[2], "", "", "1", ""}));
    const QStringList totals = recordLines(QStringLiteral("call totals"));
    ASSERT_GE(totals.size(), 13);
    // After the date and time are removed, index 7 holds the file count and index 8 the file's
    // name indented by two blanks.
    EXPECT_EQ(totals.mid(7, 2), QStringList({"* " + c().texts.value("MStr_FileTotal").trimmed() + " : 1", "  calls"}));
    if (k().language == 2) {
        // Each count is placed at the column of its head by padding the row to that column's
        // start, and every row is padded to 70 characters.
        EXPECT_EQ(totals.mid(11),
                  QStringList({"Seat No.   Name    Student No.   Present   Tardy   Absent   Missing   ", QString(70, u'-'),
                               "  *", padded(padded("  1        Tomas   S001", 33) + "  1", 70),
                               padded(padded("  2        Ilse    S002", 43) + "  1", 70),
                               padded(padded("  3        Bram", 51) + "  1", 70),
                               padded("  4        Nora    S004", 70), "  *"}));
    }

    // The bonus records.
    chooseFiles({"bonus"});
    lab.app.messages.clear();
    ASSERT_TRUE(item<AggregationWindow>(4, [&](AggregationWindow &w) {
        // The window opens on the list tab, even though the roll-call window left the grid tab
        // selected.
        EXPECT_EQ(w.SSTab()->currentIndex(), 0) << "the list first";
        mouseClick(w.InButton());
        w.SSTab()->setCurrentIndex(1);
        cells.clear();
        for (int index = 1; index <= 8; ++index)
            cells << w.Grid()->cell(index)->text();
        // The grid colours positive bonuses light green and negative ones light red.
        EXPECT_EQ(w.Grid()->cell(2)->styleSheet().contains(QStringLiteral("#c0ffc0")), true) << "2.5 on light green";
        EXPECT_EQ(w.Grid()->cell(4)->styleSheet().contains(QStringLiteral("#ff8080")), true) << "-1.0 on light red";
        w.SetButton()->click();
    }));
    EXPECT_EQ(cells, QStringList({" " + k().names[0], "2.5", " " + k().names[1], "-1.0", " " + k().names[2], "",
                                  " " + k().names[3], "10.0"}));

    // Files in the aggregations are pending work when the program closes.
    ASSERT_TRUE(press(PanelFrameKind::Function, 0, 1));
    ASSERT_EQ(c().core.CurrentFunction, 0) << "student data left";
    // Cancel answers the closing question, so close() returns false and the program stays open.
    lab.app.answer = MsgCancel;
    lab.app.messages.clear();
    EXPECT_FALSE(main().close());
    ASSERT_EQ(lab.app.messages.size(), 1);
    const QString question = lab.app.messages[0];
    // Roll calls and bonuses were imported, and so was the bonus sheet typed earlier, so items 2,
    // 3 and 4 are named. Item 5 is absent because no score sheet was imported.
    for (int item : {2, 3, 4})
        EXPECT_TRUE(question.contains(c().texts.value(QStringLiteral("MStr_DataAdItem(%1)").arg(item)).trimmed()))
            << item << question.toStdString();
    EXPECT_FALSE(question.contains(c().texts.value("MStr_DataAdItem(5)").trimmed())) << "no score sheet imported";
}

// The English class only: the windows' handlers in more depth.
class EnglishConsole : public RecordsConsole {};

TEST_P(EnglishConsole, EveryRefusedFileIsNamedUnlessIgnoredOrCancelled)
{
    // A minimal roll-call header and one-row records. They contain only what the import's checks
    // look at.
    const QStringList header{"( o ) P : 1", "( ! ) T : 0", "( x ) A : 0", "( ? ) M : 0"};
    writeRecord("good", record("good", header, {"  1 Tomas S001 o"}));
    // Cut off after 11 lines, before the heads and rows, so the import fails.
    writeRecord("short", record("short", {"( o ) P : 1"}, {"  1 Tomas S001 o"}).mid(0, 11));
    writeRecord("other", record("other", header, {"  1 Tomas S001 o"}, "Kim"));
    QStringList wrongClass = record("class", header, {"  1 Tomas S001 o"});
    wrongClass[7] = QStringLiteral("* Class : 5B");
    writeRecord("class", wrongClass);
    // No rows and no "  *" markers, so the file is refused as having no student data.
    QStringList noData = record("nodata", header, {});
    noData.removeAll(QStringLiteral("  *"));
    writeRecord("nodata", noData);
    writeRecord("later", record("later", header, {"  2 Ilse S002 !"}));
    lab.app.messages.clear();

    // Each call opens the roll-call aggregation, imports the chosen files and closes the window.
    // It returns the file count shown, which includes files kept from earlier openings.
    const auto importInto = [&](const QStringList &files) {
        chooseFiles(files);
        QString total;
        EXPECT_TRUE(item<AggregationWindow>(3, [&](AggregationWindow &w) {
            mouseClick(w.InButton());
            total = w.FileTotalText()->text();
            w.SetButton()->click();
        }));
        return total;
    };
    const QString name = QStringLiteral("\r\nFile name : ");
    // "missing" was never written. Each refused file is reported with its name, and only the first
    // "good" goes in.
    EXPECT_EQ(importInto({"good", "missing", "short", "good", "other", "class", "nodata"}), QStringLiteral("1"));
    EXPECT_EQ(lab.app.messages, QStringList({"Import failure." + name + "missing", "Import failure." + name + "short",
                                             "Import duplicated." + name + "good",
                                             "The name of teacher is not matching." + name + "other",
                                             "The name of class is not matching." + name + "class",
                                             "No student information founded." + name + "nodata",
                                             "1 files import completely."}));

    // Ignore keeps the rest of the failures quiet; the good files go in.
    lab.app.messages.clear();
    // With Ignore, the first refusal is still reported but "class" is then passed over silently.
    // "later" joins the "good" kept from before, making 2.
    lab.app.answer = MsgIgnore;
    EXPECT_EQ(importInto({"other", "class", "later"}), QStringLiteral("2"));
    EXPECT_EQ(lab.app.messages,
              QStringList({"The name of teacher is not matching." + name + "other", "1 files import completely."}));

    // Cancel stops before the next file.
    lab.app.messages.clear();
    // Cancel on the refusal of "other" ends the import before "third", so the count stays at 2 and
    // no success message follows.
    lab.app.answer = MsgCancel;
    writeRecord("third", record("third", header, {"  3 Bram x"}));
    EXPECT_EQ(importInto({"other", "third"}), QStringLiteral("2"));
    EXPECT_EQ(lab.app.messages, QStringList{"The name of teacher is not matching." + name + "other"});
}

// Files the teacher picks that are no record: a named pipe that a writer
// holds open with a whole record waiting in it, a file one byte past the
// bound and one of 300 MB (sparse), each starting with a good record. Each
// is named at once for what is wrong with it, nothing of it is read (the
// pipe still holds every byte, no row is counted), and the good file after
// them goes in.
TEST_P(EnglishConsole, ANamedPipeOrAFarTooLargeFileIsNamedAtOnceAndNotRead)
{
    const QStringList header{"( o ) P : 1", "( ! ) T : 0", "( x ) A : 0", "( ? ) M : 0"};
    writeRecord("good", record("good", header, {"  2 Ilse S002 !"}));
    QByteArray bytes;
    for (const QString &line : record("held", header, {"  1 Tomas S001 o"}))
        bytes += c().codec.fromUnicode(line) + "\r\n";
    struct Case {
        const char *name;
        qint64 size; // 0: a named pipe
    };
    // A size of 0 makes a named pipe. "past" is one byte over MaxRecordFileBytes, and "huge" is
    // made sparse by resizing, so it takes no real disk space.
    const Case cases[] = {{"pipe", 0}, {"past", MaxRecordFileBytes + 1}, {"huge", qint64(300) * 1024 * 1024}};
    QStringList picked;
    std::vector<std::unique_ptr<HeldPipe>> pipes;
    for (const Case &test : cases) {
        const QString path = QDir(out.path()).filePath(QString::fromLatin1(test.name));
        picked << QString::fromLatin1(test.name);
        if (test.size == 0) {
            // The HeldPipe keeps a writer open with the whole record waiting, so reading it would
            // block. Its state is checked again after the import.
            pipes.push_back(std::make_unique<HeldPipe>(path, bytes));
            ASSERT_TRUE(pipes.back()->made());
            continue;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ASSERT_TRUE(QFile::resize(path, test.size));
    }
    chooseFiles(picked + QStringList{"good"});
    lab.app.messages.clear();

    // Stays -1 if the window's steps never run.
    qint64 took = -1;
    QStringList cells;
    ASSERT_TRUE(item<AggregationWindow>(3, [&](AggregationWindow &w) {
        QElapsedTimer timer;
        timer.start();
        mouseClick(w.InButton());
        took = timer.elapsed();
        EXPECT_EQ(w.FileTotalText()->text(), QStringLiteral("1"));
        w.SSTab()->setCurrentIndex(1);
        for (int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
            cells << w.Grid()->cell(index)->text();
        w.SetButton()->click();
    }));
    // Four files at the 100 ms an import gives each for its progress bar.
    EXPECT_LT(took, 1000);
    const QString name = QStringLiteral("\r\nFile name : ");
    const QString notRegular = c().texts.value("MStr_ImportNotRegular");
    const QString tooLarge = c().texts.value("MStr_ImportTooLarge");
    EXPECT_EQ(lab.app.messages, QStringList({notRegular + name + "pipe", tooLarge + name + "past",
                                             tooLarge + name + "huge", "1 files import completely."}));
    // Only "good" is counted: Ilse is tardy once and Tomas has no marks.
    EXPECT_EQ(cells, QStringList({" Tomas", "", "", "", "", " Ilse", "", "1", "", ""}))
        << "Tomas's mark in the refused files is not counted";
    // Every byte written into the pipe is still waiting in it.
    EXPECT_EQ(pipes.front()->waiting(), bytes.size()) << "nothing is taken from the pipe";
}

TEST_P(EnglishConsole, TheTwoHundredAndFirstFileFails)
{
    QStringList names;
    for (int i = 1; i <= 201; ++i) {
        // Names b001 to b201, so the list order is also the order of the names.
        names << QStringLiteral("b%1").arg(i, 3, 10, QLatin1Char('0'));
        writeRecord(names.last(), record(names.last(), {}, {"  1 Tomas [  0.5]"}));
    }
    chooseFiles(names);
    lab.app.messages.clear();
    QStringList cells;
    ASSERT_TRUE(item<AggregationWindow>(4, [&](AggregationWindow &w) {
        mouseClick(w.InButton());
        // The 201st file is refused, while the first 200 go in. The progress bar returns to 0
        // after the import.
        EXPECT_EQ(w.FileTotalText()->text(), QStringLiteral("200"));
        EXPECT_EQ(w.Progress()->value(), 0) << "the bar back at 0";
        w.SSTab()->setCurrentIndex(1);
        cells << w.Grid()->cell(2)->text();
        w.SetButton()->click();
    }));
    EXPECT_EQ(lab.app.messages, QStringList({"Import failure.\r\nFile name : b201", "200 files import completely."}));
    // Tomas has 0.5 in each of the 200 imported files: 200 × 0.5 = 100.0.
    EXPECT_EQ(cells, QStringList{"100.0"});
}

TEST_P(EnglishConsole, TheScoreWindowTakesABonusAndTheFormulas)
{
    const QStringList header{"Type : Single answer", "Questions : 10", "Full mark : 100"};
    writeRecord("exam1", record("exam1", header,
                                {"  1        Tomas   S001          [ 85]   9", "  2        Ilse    S002          [ 70]   7",
                                 "  3        Bram                  [ 50]   5"}));
    writeRecord("exam2", record("exam2", header, {"  1 Tomas S001 [ 86] 9", "  2 Ilse S002 [ 71] 7"}));
    chooseFiles({"exam1", "exam2"});
    QStringList shown;
    ASSERT_TRUE(item<AggregationWindow>(5, [&](AggregationWindow &w) {
        mouseClick(w.InButton());
        // Clearing the selection and clicking the first item shows exam1's details: its type and
        // its three rows.
        w.FileNameList()->clearSelection();
        const QRect first = w.FileNameList()->visualItemRect(w.FileNameList()->item(0));
        mousePress(w.FileNameList()->viewport(), first.center());
        mouseRelease(w.FileNameList()->viewport(), first.center());
        shown << w.InfoText("MStr_ExamType")->text() << w.InfoText("MStr_AvailDataNumber")->text();
        w.SSTab()->setCurrentIndex(1);
        // On the grid tab the cursor box is visible, and "2.5" becomes Tomas's bonus.
        EXPECT_TRUE(w.Grid()->cursorBox()->isVisible()) << "the bonus is typed into";
        type(w, QStringLiteral("2.5"));
        keyAt(w, Qt::Key_Return);
        // Formula 1 multiplies by 0.5, formula 2 adds 10.
        EXPECT_FALSE(w.Formu1Text()->isEnabled());
        // Formula 1's text is disabled until its operator combo moves off its first entry.
        key(w.Sing1Combo(), Qt::Key_Down);
        EXPECT_TRUE(w.Formu1Text()->isEnabled());
        w.Formu1Text()->setFocus();
        for (const QChar ch : QStringLiteral("0.55"))
            key(w.Formu1Text(), 0, QString(ch));
        key(w.Formu1Text(), Qt::Key_Return);
        // Typing "0.55" keeps only three characters, "0.5". Return then enables the second
        // operator combo.
        EXPECT_EQ(w.Formu1Text()->text(), QStringLiteral("0.5")) << "three characters at most";
        EXPECT_TRUE(w.Sing2Combo()->isEnabled());
        key(w.Sing2Combo(), Qt::Key_Down);
        w.Formu2Text()->setFocus();
        for (const QChar ch : QStringLiteral("10"))
            key(w.Formu2Text(), 0, QString(ch));
        key(w.Formu2Text(), Qt::Key_Tab);
        for (int index = 1; index <= 12; ++index)
            shown << w.Grid()->cell(index)->text();
        shown << w.LowText()->text() << w.HighText()->text() << w.AverageText()->text();
        saveAs = QStringLiteral("score totals");
        mouseClick(w.OutButton());
        w.SetButton()->click();
    }));
    // Tomas: 171 halved is 85.5, + 10 + 2.5; Ilse: 70.5 + 10; Bram: 25 + 10.
    EXPECT_EQ(shown, QStringList({"Single answer", "3", " Tomas", "171", "2.5", "98.0", " Ilse", "141", "", "80.5",
                                  " Bram", "50", "", "35.0", "35.0", "98.0", "71.0"}));
    const QStringList lines = recordLines(QStringLiteral("score totals"));
    ASSERT_GE(lines.size(), 22);
    // The formula line comes first, then the range and the average, one blank line, the file count
    // and the file names, each indented by two blanks.
    EXPECT_EQ(lines.mid(7, 7), QStringList({"* Formula : ( Summary x 0.5 ) + 10 + Incentive",
                                            "* The range of total : 35.0 - 98.0", "* Average score : 71.0", "",
                                            "* Quantity of files : 2", "  exam1", "  exam2"}));
    // Tomas's row: the sum ends at column 46, the bonus is padded to 15, and the total is 98.0.
    EXPECT_EQ(lines[19], padded(padded("  1        Tomas   S001", 33) + "   171", 46) + padded("   2.5", 15) + "    98.0   ");
}

TEST_P(EnglishConsole, DeletedFilesTakeTheirBonusesBackAndDeleteAllEmptiesTheWindow)
{
    // "one" gives Bram 2.5 and Tomas 1.5; "two" gives Tomas -4.0. Deleting "one" must take both of
    // its values back.
    writeRecord("one", record("one", {}, {"  3 Bram [  2.5]", "  1 Tomas [  1.5]"}));
    writeRecord("two", record("two", {}, {"  1 Tomas [ -4.0]"}));
    chooseFiles({"one", "two"});
    QStringList cells;
    ASSERT_TRUE(item<AggregationWindow>(4, [&](AggregationWindow &w) {
        mouseClick(w.InButton());
        w.FileNameList()->clearSelection();
        // The delete-selected button is disabled while nothing is selected, and enabled once the
        // first file is clicked.
        EXPECT_FALSE(w.DelSelButton()->isEnabled());
        const QRect first = w.FileNameList()->visualItemRect(w.FileNameList()->item(0));
        mousePress(w.FileNameList()->viewport(), first.center());
        mouseRelease(w.FileNameList()->viewport(), first.center());
        EXPECT_EQ(w.InfoText("MStr_AvailDataNumber")->text(), QStringLiteral("2"));
        EXPECT_TRUE(w.DelSelButton()->isEnabled());
        mouseClick(w.DelSelButton());
        EXPECT_EQ(w.FileTotalText()->text(), QStringLiteral("1"));
        w.SSTab()->setCurrentIndex(1);
        // Cells 2 and 6 are Tomas's and Bram's bonuses, since each student takes two cells: name
        // and bonus.
        for (int index : {2, 6})
            cells << w.Grid()->cell(index)->text();
        mouseClick(w.DelAllButton());
        EXPECT_EQ(w.FileNameList()->count(), 0);
        // After delete all, no button is offered that needs a file.
        for (QWidget *off : std::initializer_list<QWidget *>{w.OutButton(), w.DelAllButton(), w.DelSelButton(),
                                                             w.TextOption(), w.ExcelOption()})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        cells << w.Grid()->cell(2)->text();
        w.SetButton()->click();
    }));
    // Both deletions ask for confirmation before acting.
    EXPECT_EQ(lab.app.messages.mid(lab.app.messages.size() - 2),
              QStringList({"Delete the selected items?", "Delete all items?"}));
    // Tomas keeps -4.0 of "two", Bram's 2.5 went with "one" (0.0 shows blank).
    EXPECT_EQ(cells, QStringList({"-4.0", "", ""}));
    ASSERT_TRUE(item<AggregationWindow>(4, [&](AggregationWindow &w) {
        // Reopening the window after delete all starts on the list tab.
        EXPECT_EQ(w.SSTab()->currentIndex(), 0) << "the list again after delete all";
        w.SetButton()->click();
    }));
}

TEST_P(EnglishConsole, AWorkbookThatCannotBeWrittenEndsTheSpreadsheetForTheRun)
{
    // The roll call as a workbook first.
    takeTheRollCall();
    saveAs = QStringLiteral("calls.xlsx");
    ASSERT_TRUE(item<CallingEnterForm>(1, [&](CallingEnterForm &form) {
        EXPECT_TRUE(form.ExcelOption()->isEnabled());
        form.ExcelOption()->click();
        form.OutButton()->click();
        form.CancelButton()->click();
    }));
    // Choosing the spreadsheet option switches the save filter to xlsx.
    EXPECT_EQ(offeredFilter, QStringLiteral("Excel Files (*.xlsx);;All Files (*.*)"));
    const XlsxReader book(QDir(out.path()).filePath(saveAs));
    ASSERT_TRUE(book.ok());
    const QString sheet = QStringLiteral(" Roll call ");
    EXPECT_EQ(book.cell(sheet, "A7").text, QStringLiteral("Teacher : Hanna"));
    EXPECT_EQ(book.cell(sheet, "D16").text, QStringLiteral("o"));
    EXPECT_EQ(book.cell(sheet, "E17").text, QStringLiteral("!"));
    EXPECT_EQ(book.cell(sheet, "F18").text, QStringLiteral("x"));

    // A bonus total into a folder where nothing can be written.
    writeRecord("bonus", record("bonus", {}, {"  1 Tomas [  1.5]"}));
    chooseFiles({"bonus"});
    QDir(out.path()).mkdir(QStringLiteral("locked"));
    saveAs = QStringLiteral("locked/totals.xlsx");
    // The old file is written with writeRecord, so it reads back as "old" plus CR LF.
    writeRecord(saveAs, {"old"});
    ReadOnlyFolder locked(QDir(out.path()).filePath(QStringLiteral("locked")));
    if (!locked.active())
        GTEST_SKIP() << "no folder can be made read-only here";
    lab.app.messages.clear();
    bool textChosen = false, excelOffered = true;
    ASSERT_TRUE(item<AggregationWindow>(4, [&](AggregationWindow &w) {
        mouseClick(w.InButton());
        w.ExcelOption()->click();
        mouseClick(w.OutButton());
        // After the failed export the window falls back to the text option and disables the
        // spreadsheet option.
        textChosen = w.TextOption()->isChecked();
        excelOffered = w.ExcelOption()->isEnabled();
        w.SetButton()->click();
    }));
    EXPECT_EQ(lab.app.messages.last(), QStringLiteral("Operation error in Excel."));
    EXPECT_TRUE(textChosen);
    EXPECT_FALSE(excelOffered);
    EXPECT_EQ(written(saveAs), QByteArray("old\r\n")) << "the old file stays";
    // No window offers the spreadsheet again: not the roll call's either.
    ASSERT_TRUE(item<CallingEnterForm>(1, [&](CallingEnterForm &form) {
        // The roll-call window, opened afterwards, no longer offers the spreadsheet either.
        excelOffered = form.ExcelOption()->isEnabled();
        form.CancelButton()->click();
    }));
    EXPECT_FALSE(excelOffered);
}

} // namespace

// Each parameter's test name is "English" or "Chinese", taken from its language number.
INSTANTIATE_TEST_SUITE_P(Languages, RecordsConsole, ::testing::Values(English, Chinese),
                         [](const ::testing::TestParamInfo<ClassOfLanguage> &info) {
                             return info.param.language == 2 ? std::string("English") : std::string("Chinese");
                         });
// A single English instance, named "Only".
INSTANTIATE_TEST_SUITE_P(English, EnglishConsole, ::testing::Values(English),
                         [](const ::testing::TestParamInfo<ClassOfLanguage> &) { return std::string("Only"); });
