// The class roster window on the started console: listing, copying,
// creating, modifying, deleting, importing and exporting classes, with the
// teacher's keys and clicks, the console's message box and prompts answered
// as a teacher would, and the file dialogs answered by the test.
#include "classes/class_form.h"
#include "classes/class_lists.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/teacher_class_frame.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_table_ops.h"
#include "support/running_console.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Answers the next AskForm once it is up: types the text and presses Enter,
// or cancels.
void answerPrompt(const QString &text, bool confirm = true, int triesLeft = 100)
{
    // The call comes before the click that opens the prompt, so the timer fires from inside the
    // prompt's own event loop. The first try is immediate. If no AskForm is active yet, it retries
    // every 5 ms up to 100 more times and then gives up without answering.
    QTimer::singleShot(triesLeft == 100 ? 0 : 5, [=] {
        auto *ask = qobject_cast<AskForm *>(QApplication::activeModalWidget());
        if (!ask) {
            if (triesLeft > 0)
                answerPrompt(text, confirm, triesLeft - 1);
            return;
        }
        if (!confirm) {
            ask->reject();
            return;
        }
        // The text goes into the password box, and Return sent to that box accepts the prompt with
        // that text.
        ask->PasswordText()->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ask->PasswordText(), &enter);
    });
}

// The fixture runs on a started console. Rossi is teacher row 1 with lesson Math and password pw
// and is the current teacher. Sample Teacher is row 2. The 64 seats get desk codes, and Rossi has
// classes 7B and 6A on disk.
class ClassFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rc.started());
        Console &c = console();
        // Every message-box text is recorded in order. Scripted replies in answers are consumed
        // front first, and each box is answered MsgOk once the list is empty.
        c.messageResponder = [this](const MessageRequest &m) {
            messages.append(m.text);
            return answers.isEmpty() ? int(MsgOk) : answers.takeFirst();
        };
        teacher(1, "Rossi", "Math", "pw");
        teacher(2, "Sample Teacher", "", "");
        c.core.CurrentTeacher = QStringLiteral("Rossi");
        c.core.CurrentTeacherRow = 1;
        // Desk codes "row-column" on eight desks a row.
        for (int seat = 1; seat <= 64; ++seat)
            c.seats.SeatLocate[seat] = {QString::number((seat - 1) / 8 + 1), QString::number((seat - 1) % 8 + 1)};
        // By the loop above, seat 10 gets desk code row (9 / 8 + 1 = 2), column (9 % 8 + 1 = 2),
        // that is "2-2". Seat 64 is "8-8".
        writeClass("Rossi", "7B", {"Ann", "Ben"});
        writeClass("Rossi", "6A", {"Cy"});
    }
    void TearDown() override
    {
        // Events queued by the unload are handled while the console still exists, so no window
        // outlives its test.
        UnloadClassForm(console());
        QApplication::processEvents();
    }

    Console &console() { return rc.console(); }
    void teacher(int row, const char *name, const char *lesson, const char *password)
    {
        // The cells used here are column 1 "*", column 2 the name, column 3 the lesson and column
        // 5 the password. The import test later reads column 14 as the remembered list folder.
        TeacherRow &cells = console().core.Teachers[size_t(row)];
        cells[1] = SettingsCell::text(QStringLiteral("*"));
        cells[2] = SettingsCell::text(QString::fromUtf8(name));
        cells[3] = SettingsCell::text(QString::fromUtf8(lesson));
        cells[5] = SettingsCell::text(QString::fromUtf8(password));
    }
    void writeClass(const char *teacher, const char *name, std::initializer_list<const char *> students)
    {
        // Students are numbered from 1. Slot 0 stays empty and each name fills the next slot.
        Roster roster{};
        int n = 0;
        for (const char *s : students)
            roster[++n].Name = QString::fromUtf8(s);
        ASSERT_TRUE(WriteClassFile(console(), QString::fromUtf8(teacher), QString::fromUtf8(name), roster));
    }
    Roster readClass(const char *teacher, const char *name)
    {
        Roster roster{};
        ReadClassFile(console(), QString::fromUtf8(teacher), QString::fromUtf8(name), roster);
        return roster;
    }
    QString classPath(const char *teacher, const char *name)
    {
        // Class files live at ClassFolder/teacher/name.Class. The tests use this path to check a
        // file's existence and contents directly.
        return console().folders.ClassFolder + u'/' + QString::fromUtf8(teacher) + u'/' + QString::fromUtf8(name)
            + QStringLiteral(".Class");
    }

    ClassForm &open()
    {
        // Pending events are processed before the window pointer is taken from ClassFormWindow, so
        // the window exists and is filled by then.
        ShowClassForm(console());
        QApplication::processEvents();
        form = console().classes.ClassFormWindow.get();
        return *form;
    }
    void choose(const char *className)
    {
        // Matching is exact and exactly one item must match, so "7b" and "7B" are distinct list
        // entries.
        const auto items = form->ClassList()->findItems(QString::fromUtf8(className), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << className;
        form->ClassList()->setCurrentItem(items.front());
    }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < form->ClassList()->count(); ++i)
            names.append(form->ClassList()->item(i)->text());
        return names;
    }
    // Keys go where the teacher's typing goes: the cursor box while it edits,
    // else the window's focus holder.
    QWidget *keyTarget() { return form->editor().grid.EditMark ? form->CursorText() : form->TempText(); }
    void type(const QString &text)
    {
        for (QChar ch : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(keyTarget(), &key);
        }
    }
    // A key with the text the keyboard gives it.
    void press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QString text;
        switch (qtKey) {
        case Qt::Key_Return: text = QStringLiteral("\r"); break;
        case Qt::Key_Tab: text = QStringLiteral("\t"); break;
        case Qt::Key_Escape: text = QStringLiteral("\x1b"); break;
        case Qt::Key_Backspace: text = QStringLiteral("\b"); break;
        case Qt::Key_Delete: text = QStringLiteral("\x7f"); break;
        default: break;
        }
        // Only unmodified keys carry text. For example, Ctrl+Return arrives with an empty text.
        QKeyEvent key(QEvent::KeyPress, qtKey, modifiers, modifiers == Qt::NoModifier ? text : QString());
        QApplication::sendEvent(keyTarget(), &key);
    }
    // The grid has three boxes per student: name, note and desk code. Student 2's name is cell(2,
    // 1) = EditText(4).
    QString cell(int row, int col) { return form->EditText((row - 1) * 3 + col)->text(); }
    // The name plate of the seat that holds a student.
    QString plateOfStudent(int student)
    {
        // The seats are searched from 1 up to SeatCount. The first seat holding that StudentNo
        // gives its name plate caption; "<no seat>" means no seat holds the student.
        for (int seat = 1; seat <= console().core.SeatCount; ++seat) {
            if (console().seats.SeatInfo[seat].StudentNo == student)
                return console().seats.controls.at(SeatElement::StdNameLabel, seat).Caption;
        }
        return QStringLiteral("<no seat>");
    }
    void closeForm()
    {
        // Set closes the window. The pointer is cleared because the window it names is about to
        // go.
        form->SetButton()->click();
        QApplication::processEvents();
        form = nullptr;
    }

    RunningConsole rc;
    ClassForm *form = nullptr;
    QStringList messages;
    QList<int> answers;
};

} // namespace

TEST_F(ClassFormTest, OpensOnItsOwnCopyOfTheRosterAndClosesBackToTheConsolesClass)
{
    Console &c = console();
    c.core.CurrentClass = QStringLiteral("7B");
    LoadClassList(c, QStringLiteral("Rossi"), QStringLiteral("7B"), false);

    open();
    EXPECT_EQ(form->TeacherCombo()->currentText(), QStringLiteral("Rossi"));
    EXPECT_FALSE(form->TeacherCombo()->isEnabled());
    EXPECT_EQ(form->LessonText()->text(), QStringLiteral("Math"));
    EXPECT_EQ(listed(), (QStringList{"6A", "7B"}));
    // Opening selects no class, so the grid is empty and only New and Import are enabled. Output,
    // Delete, Modify, Save and Cancel all wait for a chosen class.
    EXPECT_EQ(form->ClassList()->currentRow(), -1);
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(form->NoButton(1)->text(), QStringLiteral("  1 "));
    EXPECT_TRUE(form->NewButton()->isEnabled() && form->InputButton()->isEnabled());
    EXPECT_FALSE(form->OutputButton()->isEnabled() || form->DeleteButton()->isEnabled()
                 || form->ModifyButton()->isEnabled() || form->UpdateButton()->isEnabled()
                 || form->CancelButton()->isEnabled());
    EXPECT_FALSE(form->CursorText()->isVisible());
    EXPECT_EQ(c.classes.Students[1].Name, QStringLiteral("Ann")) << "the console keeps its class";

    choose("6A");
    EXPECT_EQ(cell(1, 1), QStringLiteral("Cy"));
    EXPECT_TRUE(form->OutputButton()->isEnabled() && form->DeleteButton()->isEnabled()
                && form->ModifyButton()->isEnabled() && form->UpdateButton()->isEnabled());

    // The main console chooses a class meanwhile: the window keeps its roster.
    LoadClassList(c, QStringLiteral("Rossi"), QStringLiteral("7B"), false);
    // The window edits its own roster, so loading 7B on the console leaves Cy in the window and
    // Ann in the console.
    EXPECT_EQ(form->editor().roster[1].Name, QStringLiteral("Cy"));
    EXPECT_EQ(c.classes.Students[1].Name, QStringLiteral("Ann"));

    closeForm();
    EXPECT_FALSE(c.classes.ClassFormWindow);
    // Closing without changes leaves the console's class, its students and the message log
    // untouched.
    EXPECT_EQ(c.core.CurrentClass, QStringLiteral("7B"));
    EXPECT_EQ(c.classes.Students[1].Name, QStringLiteral("Ann"));
    EXPECT_TRUE(messages.isEmpty());

    // Opened again right after closing, it starts afresh.
    open();
    // Clicking Set and opening again with no event processing in between must still give a live
    // window with the full list.
    form->SetButton()->click();
    open();
    EXPECT_FALSE(form->isUnloaded());
    EXPECT_EQ(listed(), (QStringList{"6A", "7B"}));
}

// Save in browse state prompts for a new name. A duplicate, a blank name, or one holding "../" is
// refused, with a message each. A cancelled prompt is silent. A name with spaces round it is
// trimmed and the class file is copied byte for byte.
TEST_F(ClassFormTest, SaveInBrowseCopiesTheClassUnderANewName)
{
    Console &c = console();
    c.core.CurrentClass = QStringLiteral("7B");
    open();
    choose("7B");

    answerPrompt(QStringLiteral("7B"));
    form->UpdateButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Duplicate class name.")});
    answerPrompt(QStringLiteral("   "));
    form->UpdateButton()->click();
    EXPECT_EQ(messages.last(), QStringLiteral("Please key in class name."));
    answerPrompt(QStringLiteral("../7C"));
    form->UpdateButton()->click();
    // The "../7C" attempt produced the third message. Its text is not checked here, only that no
    // file appeared.
    EXPECT_EQ(messages.size(), 3);
    EXPECT_FALSE(QFileInfo::exists(c.folders.ClassFolder + QStringLiteral("/7C.Class")));
    answerPrompt(QStringLiteral("x"), false);
    form->UpdateButton()->click();
    EXPECT_EQ(messages.size(), 3) << "a cancelled prompt says nothing";

    answerPrompt(QStringLiteral("  8C  "));
    form->UpdateButton()->click();
    EXPECT_EQ(messages.size(), 3);
    EXPECT_EQ(listed(), (QStringList{"6A", "7B", "8C"}));
    EXPECT_EQ(form->ClassList()->currentItem()->text(), QStringLiteral("8C"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Ben"));
    QFile original(classPath("Rossi", "7B"));
    QFile copy(classPath("Rossi", "8C"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());

    // A name that differs only in case is another class.
    answerPrompt(QStringLiteral("7b"));
    form->UpdateButton()->click();
    EXPECT_TRUE(listed().contains(QStringLiteral("7b")));

    closeForm();
    // After the list has changed, closing clears the console's class and students. The selector is
    // refilled in sorted order, with "7b" placed between "7B" and "8C".
    EXPECT_EQ(c.core.CurrentClass, QString()) << "the class list changed";
    EXPECT_EQ(c.mainwinState.selectors.ClassComboItems, (QStringList{"6A", "7B", "7b", "8C"}));
    EXPECT_EQ(c.classes.Students[1].Name, QString());
}

TEST_F(ClassFormTest, AClassListChangedLeavesTheConsolesSelectorEmptyWithTheSeats)
{
    // The teacher picks 7B in the main window's class selector.
    Console &c = console();
    FillClassCombos(c, c.core.CurrentTeacher, ClassCombosOfConsoles);
    c.mainwinState.selectors.MainFormLoading = false;
    MainForm &main = *c.mainwin.MainWindow;
    main.show();
    QComboBox *classes = main.TeacherClass()->ClassCombo();
    ASSERT_EQ(classes->findText(QStringLiteral("7B")), 1);
    classes->setFocus();
    // Down is pressed until the selector shows 7B or reaches its last item, so the console loads
    // 7B as a teacher's keys would.
    while (classes->currentText() != QStringLiteral("7B") && classes->currentIndex() < classes->count() - 1) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(classes, &down);
    }
    ASSERT_EQ(c.core.CurrentClass, QStringLiteral("7B"));
    ASSERT_EQ(plateOfStudent(1), QStringLiteral("Ann"));

    // In the roster window 6A is saved as "6B", which sorts before 7B.
    open();
    choose("6A");
    answerPrompt(QStringLiteral("6B"));
    form->UpdateButton()->click();
    ASSERT_EQ(listed(), (QStringList{"6A", "6B", "7B"}));
    closeForm();

    // The selector names no class, as the seats and the console hold none.
    QApplication::processEvents();
    // After the list grew, the console holds no class. The selector shows index -1 with all three
    // names, and no visible plate shows a student name.
    EXPECT_EQ(c.core.CurrentClass, QString());
    EXPECT_EQ(classes->currentIndex(), -1) << classes->currentText().toStdString();
    EXPECT_EQ(classes->count(), 3);
    for (int seat = 1; seat <= c.core.SeatCount; ++seat) {
        const SeatControl &plate = c.seats.controls.at(SeatElement::StdNameLabel, seat);
        EXPECT_FALSE(plate.Visible && !plate.Caption.isEmpty()) << seat << " " << plate.Caption.toStdString();
    }

    // Picking 6B then loads it, as the selector says.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // From index -1, the first Down selects 6A and the second selects 6B, which loads 6B and seats
    // Cy.
    QApplication::sendEvent(classes, &down);
    QApplication::sendEvent(classes, &down);
    EXPECT_EQ(classes->currentText(), QStringLiteral("6B"));
    EXPECT_EQ(c.core.CurrentClass, QStringLiteral("6B"));
    EXPECT_EQ(plateOfStudent(1), QStringLiteral("Cy"));
}

TEST_F(ClassFormTest, ANewClassIsTypedIntoTheGrid)
{
    open();
    // New puts the grid into editing: the cursor box shows, and New and the list are disabled
    // until Save or Cancel.
    form->NewButton()->click();
    EXPECT_TRUE(form->CursorText()->isVisible());
    EXPECT_FALSE(form->NewButton()->isEnabled() || form->ClassList()->isEnabled());
    EXPECT_TRUE(form->UpdateButton()->isEnabled() && form->CancelButton()->isEnabled());

    type(QStringLiteral("zoe"));
    press(Qt::Key_Return);
    // The note box takes digits only, and a leading 0 is refused. Typing "01234567890" gives
    // "12345678", because the final 0 does not fit. Home and Delete drop the 1, "x" is refused,
    // and 9 is inserted at the front, giving "92345678".
    type(QStringLiteral("01234567890")); // 0 starts nothing; eight digits fit
    press(Qt::Key_Home);
    press(Qt::Key_Delete); // edits in the box: the first digit goes
    type(QStringLiteral("x9"));
    press(Qt::Key_Tab);
    // "9-9" names no desk on this console, so Return reports it and the box keeps focus. "1-02" is
    // then accepted and stored as "1-2".
    type(QStringLiteral("9-9"));
    press(Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{QStringLiteral("( 9-9 ) locate non existed.")});
    type(QStringLiteral("1-02"));
    press(Qt::Key_Down);
    EXPECT_EQ(cell(1, 1), QStringLiteral("Zoe"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("92345678"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("1-2"));
    EXPECT_EQ(form->VScroll()->value(), 2);

    answerPrompt(QStringLiteral("9D"));
    form->UpdateButton()->click();
    // Saving a new class asks for its name, writes the file, leaves editing and selects the new
    // class.
    const Roster saved = readClass("Rossi", "9D");
    EXPECT_EQ(saved[1].Name, QStringLiteral("Zoe"));
    EXPECT_EQ(saved[1].Note, QStringLiteral("92345678"));
    EXPECT_EQ(saved[1].Locate, QStringLiteral("1-2"));
    EXPECT_FALSE(form->CursorText()->isVisible());
    EXPECT_EQ(form->ClassList()->currentItem()->text(), QStringLiteral("9D"));

    // Cancel in new goes back to the class chosen before.
    form->NewButton()->click();
    type(QStringLiteral("x"));
    form->CancelButton()->click();
    EXPECT_EQ(form->ClassList()->currentItem()->text(), QStringLiteral("9D"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("Zoe"));
}

// When no class was chosen before New, Cancel leaves an empty grid with no selection and returns
// the buttons to their opening state.
TEST_F(ClassFormTest, CancelInNewWithNoClassChosenLeavesAnEmptyGrid)
{
    open();
    form->NewButton()->click();
    type(QStringLiteral("Ivo"));
    press(Qt::Key_Return);
    form->CancelButton()->click();
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(form->ClassList()->currentRow(), -1);
    EXPECT_TRUE(form->NewButton()->isEnabled());
    EXPECT_FALSE(form->CancelButton()->isEnabled());
}

TEST_F(ClassFormTest, ModifyingTheConsolesClassRedrawsTheSeatMap)
{
    Console &c = console();
    c.core.CurrentClass = QStringLiteral("7B");
    LoadClassList(c, QStringLiteral("Rossi"), QStringLiteral("7B"), false);
    ResetSeatTable(c);
    RefreshSeatMap(c, 0, 0);
    ASSERT_EQ(plateOfStudent(1), QStringLiteral("Ann"));

    open();
    choose("6A");
    form->ModifyButton()->click();
    type(QStringLiteral("Cyd"));
    press(Qt::Key_Return);
    form->UpdateButton()->click();
    EXPECT_EQ(readClass("Rossi", "6A")[1].Name, QStringLiteral("Cyd"));
    // Saving a class the console does not hold leaves the seat plates alone.
    EXPECT_EQ(plateOfStudent(1), QStringLiteral("Ann")) << "another class leaves the seats alone";

    choose("7B");
    form->ModifyButton()->click();
    press(Qt::Key_Down);
    type(QStringLiteral("Bert"));
    press(Qt::Key_Return);
    form->CancelButton()->click();
    // Cancel during Modify reloads the class from its file, so the edit of Ben is lost.
    EXPECT_EQ(cell(2, 1), QStringLiteral("Ben")) << "Cancel reads the class again";

    form->ModifyButton()->click();
    type(QStringLiteral("Anna"));
    press(Qt::Key_Return);
    form->UpdateButton()->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(readClass("Rossi", "7B")[1].Name, QStringLiteral("Anna"));
    // Saving the console's own class updates its file, the console's Students and the name plates,
    // without any message.
    EXPECT_EQ(c.classes.Students[1].Name, QStringLiteral("Anna"));
    EXPECT_EQ(plateOfStudent(1), QStringLiteral("Anna"));
    EXPECT_EQ(plateOfStudent(2), QStringLiteral("Ben"));
}

TEST_F(ClassFormTest, DeleteAsksForThePasswordAndSparesTheSampleClasses)
{
    Console &c = console();
    open();
    choose("7B");
    answerPrompt(QStringLiteral("wrong"));
    form->DeleteButton()->click();
    // A wrong password is reported. A cancelled prompt then deletes nothing and says nothing.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Password error.")});
    answerPrompt(QStringLiteral("pw"), false);
    form->DeleteButton()->click();
    answerPrompt(QStringLiteral(" pw "));
    // A trimmed " pw " passes. The confirm box is scripted to answer MsgCancel, so 7B stays on
    // disk.
    answers = {MsgCancel};
    form->DeleteButton()->click();
    // The confirmation text shows the class name followed by a space before the closing quote.
    EXPECT_EQ(messages.last(), QStringLiteral("Delete class \"7B \" or not?"));
    EXPECT_TRUE(QFileInfo::exists(classPath("Rossi", "7B")));

    answerPrompt(QStringLiteral("MuseKin"));
    form->DeleteButton()->click();
    EXPECT_FALSE(QFileInfo::exists(classPath("Rossi", "7B")));
    // After a deletion the class leaves the list, nothing is selected, the grid is empty and
    // Delete is disabled.
    EXPECT_EQ(listed(), QStringList{"6A"});
    EXPECT_EQ(form->ClassList()->currentRow(), -1);
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_FALSE(form->DeleteButton()->isEnabled());

    // With OptIgnorePassword set, Delete goes straight to the confirmation, and the default MsgOk
    // reply deletes 6A.
    c.options.OptIgnorePassword = true;
    messages.clear();
    choose("6A");
    form->DeleteButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Delete class \"6A \" or not?")}) << "no password asked";
    EXPECT_FALSE(QFileInfo::exists(classPath("Rossi", "6A")));
    closeForm();

    // The sample teachers' classes stay, in both languages; the same names
    // of another teacher go.
    teacher(3, "範例老師", "", "");
    // Each sample teacher's class is refused with a message and stays on disk. A class of the same
    // name under Rossi is deleted without complaint.
    for (const auto &[sample, sampleClass] : {std::pair{"Sample Teacher", "2-4"}, std::pair{"範例老師", "五年二班"}}) {
        SCOPED_TRACE(sample);
        writeClass(sample, sampleClass, {"Dee"});
        writeClass("Rossi", sampleClass, {"Eli"});
        c.core.CurrentTeacher = QString::fromUtf8(sample);
        open();
        choose(sampleClass);
        messages.clear();
        form->DeleteButton()->click();
        EXPECT_EQ(messages, QStringList{QStringLiteral("Demo class -- Deletion prohibited.")});
        EXPECT_TRUE(QFileInfo::exists(classPath(sample, sampleClass)));
        closeForm();
        c.core.CurrentTeacher = QStringLiteral("Rossi");
        open();
        choose(sampleClass);
        form->DeleteButton()->click();
        EXPECT_FALSE(QFileInfo::exists(classPath("Rossi", sampleClass)));
        closeForm();
    }
}

TEST_F(ClassFormTest, FiftyClassesHoldBackNewAndImport)
{
    // 48 classes plus 6A and 7B make 50. At 50, New and Import stay disabled, also after a Modify
    // and Cancel round.
    for (int n = 1; n <= 48; ++n)
        writeClass("Rossi", QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')).toLatin1().constData(), {"A"});
    open();
    EXPECT_EQ(listed().size(), 50);
    EXPECT_FALSE(form->NewButton()->isEnabled() || form->InputButton()->isEnabled());
    choose("6A");
    form->ModifyButton()->click();
    form->CancelButton()->click();
    EXPECT_FALSE(form->NewButton()->isEnabled() || form->InputButton()->isEnabled());
    EXPECT_TRUE(form->ModifyButton()->isEnabled());

    // A copy is not held back by the limit.
    answerPrompt(QStringLiteral("Z1"));
    // Save in browse copies the class to Z1 regardless of the 50-class limit, giving 51.
    form->UpdateButton()->click();
    EXPECT_EQ(listed().size(), 51);
}

TEST_F(ClassFormTest, ImportShowsTheFaultyLineAndKeepsTheRowsRead)
{
    Console &c = console();
    c.options.OptRecLastPath = true;
    const QString folder = QFileInfo(classPath("Rossi", "x")).absolutePath() + QStringLiteral("/../lists");
    QDir().mkpath(folder);
    const QString faulty = QDir(folder).absoluteFilePath(QStringLiteral("faulty.csv"));
    QFile file(faulty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("No,Name\r\n1,Ann,1001\r\n7,\r\n2,Ben\r\n");
    file.close();
    QList<OpenFileRequest> asked;
    QString chosen;
    c.openFileResponder = [&](const OpenFileRequest &r) {
        asked.append(r);
        return chosen;
    };

    open();
    choose("6A");
    // The responder returns the empty `chosen`, which counts as a cancelled dialog, so no message
    // is shown.
    form->InputButton()->click(); // cancelled
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].filters.value(asked[0].filterIndex), QStringLiteral("CSV Files (*.csv)"));

    chosen = folder + QStringLiteral("/none.csv");
    form->InputButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("The file not exist.")});

    messages.clear();
    chosen = faulty;
    form->InputButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("The 3rd row, import not completely.")});
    // The rows read before the faulty line are kept in the ImportedRoster state, with no class
    // selected. Save and Cancel are enabled and the list is locked.
    EXPECT_EQ(form->editor().RosterEditState, ClassRosterEditor::ImportedRoster);
    EXPECT_EQ(cell(1, 1), QStringLiteral("Ann"));
    EXPECT_EQ(cell(2, 1), QString());
    EXPECT_EQ(form->ClassList()->currentRow(), -1);
    EXPECT_TRUE(form->UpdateButton()->isEnabled() && form->CancelButton()->isEnabled());
    EXPECT_FALSE(form->ClassList()->isEnabled());
    // With OptRecLastPath set, the file's folder is stored as ClassListFolder and in teacher
    // column 14. LoadTeacherInfo then reads the same folder back from disk.
    EXPECT_EQ(c.folders.ClassListFolder, QFileInfo(faulty).absolutePath());
    EXPECT_EQ(c.core.Teachers[1][14].toText(), QFileInfo(faulty).absolutePath());
    LoadTeacherInfo(c);
    EXPECT_EQ(c.core.Teachers[1][14].toText(), QFileInfo(faulty).absolutePath()) << "the teacher table was saved";

    // Cancel goes back to the class chosen before.
    form->CancelButton()->click();
    EXPECT_EQ(form->ClassList()->currentItem()->text(), QStringLiteral("6A"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("Cy"));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The rewritten file has no header and gives Ann a desk code. It imports completely and can be
    // saved as a new class.
    file.write("1,Ann,1001,1-2\r\n2,Ben\r\n");
    file.close();
    messages.clear();
    form->InputButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Import completely.")});
    EXPECT_EQ(cell(1, 3), QStringLiteral("1-2"));
    answerPrompt(QStringLiteral("Imported"));
    form->UpdateButton()->click();
    EXPECT_EQ(readClass("Rossi", "Imported")[2].Name, QStringLiteral("Ben"));
}

TEST_F(ClassFormTest, ExportWritesTheShownRosterAndEscStartsIt)
{
    Console &c = console();
    const QString out = QFileInfo(classPath("Rossi", "x")).absolutePath() + QStringLiteral("/out");
    QDir().mkpath(out);
    QStringList asked;
    QString chosen = out + QStringLiteral("/7B.txt");
    c.saveFileResponder = [&](const QString &start, const QString &filter, const QString &) {
        asked.append(start);
        EXPECT_EQ(filter, QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
        return chosen;
    };

    open();
    choose("7B");
    // In browse state Esc starts the export. The save dialog proposes a start path ending in the
    // class name, and the chosen file's folder becomes ClassListFolder.
    press(Qt::Key_Escape);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export completely.")});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral("/7B"))) << "the class's name is proposed";
    EXPECT_EQ(c.folders.ClassListFolder, QFileInfo(chosen).absolutePath());
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 9 + 64);
    EXPECT_EQ(lines[6], QByteArray("Class : 7B\r"));
    EXPECT_EQ(lines[8], QByteArray(" 1 , Ann          ,         \r"));
    EXPECT_EQ(lines[9], QByteArray(" 2 , Ben          ,         \r"));
    EXPECT_EQ(lines[10], QByteArray("' 3 ,              ,         \r"));

    // In an editing state Esc only acts on the grid.
    form->ModifyButton()->click();
    messages.clear();
    press(Qt::Key_Escape);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(asked.size(), 1);
    form->CancelButton()->click();

    // A file that cannot be written is reported.
    QFile::remove(chosen);
    // A plain file named "blocked" makes "blocked/7B.txt" impossible to create, so the export
    // reports "Open file failure.".
    QFile blocker(out + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    chosen = out + QStringLiteral("/blocked/7B.txt");
    form->OutputButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Open file failure.")});
}

// The window as the teacher sees it while changing a class. With
// VOQ_SCREENSHOT_DIR set the picture is written there; docs/class_form.png
// comes from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/classes_tests --gtest_filter='ClassFormTest.Screenshot'
TEST_F(ClassFormTest, Screenshot)
{
    // Ten students get names, notes built from the number padded to three digits, and desk codes
    // from the same row-column formula as the fixture, so student 9 sits at "2-1".
    const char *const names[] = {"Ann Bauer", "Ben Costa", "Carla Dini", "Dario Esposito", "Elena Fabbri",
                                 "Fabio Gallo", "Gina Hofer", "Hugo Ivanov", "Ida Jensen", "Jonas Keller"};
    Roster roster{};
    for (int s = 1; s <= 10; ++s) {
        roster[s].Name = QString::fromLatin1(names[s - 1]);
        roster[s].Note = QStringLiteral("2024%1").arg(s, 3, 10, QLatin1Char('0'));
        roster[s].Locate = QStringLiteral("%1-%2").arg((s - 1) / 8 + 1).arg((s - 1) % 8 + 1);
    }
    ASSERT_TRUE(WriteClassFile(console(), QStringLiteral("Rossi"), QStringLiteral("7B"), roster));
    writeClass("Rossi", "8C", {"Ivo"});
    open();
    choose("7B");
    form->ModifyButton()->click();
    // Down moves the cursor box to student 2 while in Modify, which is what the check on
    // CursorText expects.
    press(Qt::Key_Down);
    QApplication::processEvents();

    const QImage shot = form->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), form->size());
    EXPECT_EQ(cell(2, 1), QStringLiteral("Ben Costa"));
    EXPECT_EQ(form->CursorText()->text(), QStringLiteral("Ben Costa"));
    EXPECT_TRUE(form->CursorText()->isVisible());
    // The cursor box's pale yellow is on the picture where the cursor stands.
    const QRect box = form->CursorText()->geometry().translated(form->EditFrame()->pos());
    EXPECT_EQ(shot.pixelColor(box.center() + QPoint(box.width() / 2 - 4, 0)), QColor(0xFF, 0xFF, 0xC0));

    // The picture is written only when VOQ_SCREENSHOT_DIR is set and not empty. Otherwise the test
    // only checks the grab.
    if (const QByteArray dir = qgetenv("VOQ_SCREENSHOT_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("class_form.png"))));
    }
}

// Rosters saved by other programs: UTF-8 and UTF-16 with their byte-order
// marks are read as what they are, lines that were not read are counted,
// names the language's code page cannot hold are named, and a FIFO is no
// roster file (opening it would hold the console for ever).
TEST_F(ClassFormTest, ImportReadsUnicodeRostersAndRefusesWhatCannotBeStored)
{
    Console &c = console();
    const QString folder = QDir(QFileInfo(classPath("Rossi", "x")).absolutePath()).absoluteFilePath(QStringLiteral("../u"));
    QDir().mkpath(folder);
    QString chosen;
    c.openFileResponder = [&](const OpenFileRequest &) { return chosen; };
    const auto importBytes = [&](const char *name, const QByteArray &bytes) {
        chosen = QDir(folder).absoluteFilePath(QLatin1String(name));
        QFile file(chosen);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        messages.clear();
        form->InputButton()->click();
    };
    open();
    choose("6A");

    // The UTF-8 byte-order mark is dropped, so the first cell reads "Ann" rather than the mark
    // followed by Ann.
    importBytes("bom8.csv", "\xEF\xBB\xBF" "1,Ann\r\n2,Ben\r\n");
    EXPECT_EQ(messages, QStringList{QStringLiteral("Import completely.")});
    EXPECT_EQ(cell(1, 1), QStringLiteral("Ann")) << "the first student after the mark";
    form->CancelButton()->click();

    const QString text = QStringLiteral("No,Name\r\n1,Ann\r\nx,y\r\n2,Bé\r\n'3,Cy\r\n");
    // FF FE marks UTF-16 little-endian, and the QString's code units are appended after it as raw
    // bytes.
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    importBytes("bom16.csv", utf16);
    // Two of the five lines are not read, and the import still reports complete with that count.
    // "Bé" keeps its accent.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Import completely. Lines not read: 2")});
    EXPECT_EQ(cell(2, 1), QStringLiteral("Bé"));
    form->CancelButton()->click();

    importBytes("han.csv", "\xEF\xBB\xBF" "1,Ann\r\n2,\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\r\n");
    // Names the language's code page cannot hold are quoted in the message, and the row is left
    // empty rather than filled with replacement characters.
    EXPECT_EQ(messages, QStringList{QStringLiteral("The language in use cannot store these characters: 王小明")});
    EXPECT_EQ(cell(2, 1), QString()) << "no substitute name";
    form->CancelButton()->click();

    chosen = QDir(folder).absoluteFilePath(QStringLiteral("fifo.csv"));
    // A FIFO is created at the chosen path. The import must report it as a missing file instead of
    // opening it and waiting for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(chosen).constData(), 0600), 0);
    messages.clear();
    form->InputButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("The file not exist.")});
}
