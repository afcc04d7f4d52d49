// The console as the program starts it, on the fake host unit: a teacher
// and a class picked in the main window's selectors with the keyboard put
// the roster's names on the seats and return the boxes to idle; F9 asks for
// the login, opens the system settings and their options window, and a
// second F9 rebuilds the console.
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/teacher_class_frame.h"
#include "seatmap/seat_controls.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"

#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "mainwin_fixture.h"
#include "mouse_events.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>

#include <tuple>

using ::testing::ElementsAre;

namespace {

void key(QWidget *widget, int code)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// The teacher types an entry into the password prompt and presses Enter.
std::function<void(AskForm &)> typing(const QString &entry)
{
    return [entry](AskForm &ask) {
        QLineEdit *line = ask.PasswordText();
        for (const QChar ch : entry) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(line, &press);
        }
        key(line, Qt::Key_Return);
    };
}

class SelectorsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
        ASSERT_EQ(lab.start(), StartupResult::Running);
        main().show();
        lab.framesWithin(300);
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    TeacherClassFrame &selectors() { return *main().TeacherClass(); }

    FakeHostConsole lab;
};

TEST_F(SelectorsEndToEnd, ATeacherAndAClassPickedPutTheRosterOnTheSeats)
{
    // A teacher made in the teacher editor, with one class.
    TeacherRow &row = c().core.Teachers[1];
    row[1] = SettingsCell::text(QStringLiteral("*"));
    row[2] = SettingsCell::text(QStringLiteral("Mara"));
    row[5] = SettingsCell::text(QStringLiteral("pw1"));
    Roster roster{};
    roster[1].Name = QStringLiteral("Ada");
    roster[2].Name = QStringLiteral("Ben");
    ASSERT_TRUE(WriteClassFile(c(), QStringLiteral("Mara"), QStringLiteral("9B"), roster));
    // Seats 1 to 8 along the first desk row, numbered from the left.
    for (int seat = 1; seat <= 8; ++seat)
        c().seats.SeatLocate[size_t(seat)] = {QStringLiteral("1"), QString::number(seat)};
    c().options.OptSiteArrange = 1;
    FillTeacherCombos(c());
    c().mainwinState.selectors.MainFormLoading = false;
    lab.framesWithin(300);

    QComboBox *teachers = selectors().TeacherCombo();
    ASSERT_TRUE(teachers->isVisible());
    ASSERT_EQ(teachers->count(), 2);
    lab.app.login.answerWith(typing(QStringLiteral("pw1")));
    key(teachers, Qt::Key_Down);
    EXPECT_EQ(lab.app.login.shown(), 1);
    EXPECT_EQ(c().core.CurrentTeacher, QStringLiteral("Mara"));
    EXPECT_EQ(teachers->currentText(), QStringLiteral("Mara"));
    // The boxes' help calls on, the teacher's earphones on the boxes at the
    // default level.
    EXPECT_THAT(lab.framesWithin(300), ElementsAre("D 00 00", "B 81 00", "V 03 00"));

    QComboBox *classes = selectors().ClassCombo();
    ASSERT_GE(classes->count(), 1);
    const int index = classes->findText(QStringLiteral("9B"));
    ASSERT_GE(index, 0);
    classes->setFocus();
    for (int step = classes->currentIndex(); step < index; ++step)
        key(classes, Qt::Key_Down);
    EXPECT_EQ(c().core.CurrentClass, QStringLiteral("9B"));
    EXPECT_EQ(c().seats.controls.at(SeatElement::StdNameLabel, 1).Caption, QStringLiteral("Ada"));
    EXPECT_EQ(c().seats.controls.at(SeatElement::StdNameLabel, 2).Caption, QStringLiteral("Ben"));
    EXPECT_THAT(lab.framesWithin(300), ElementsAre("B 81 00", "V 03 00"));
}

TEST_F(SelectorsEndToEnd, F9AsksForTheLoginOpensTheSettingsAndLeavesThemRebuilt)
{
    QLineEdit *keys = main().TempText();
    lab.app.login.answerWith(typing(QStringLiteral(" Quintel ")));
    key(keys, Qt::Key_F9);
    EXPECT_EQ(lab.app.login.shown(), 1);
    EXPECT_EQ(c().core.CurrentFunction, SystemSettingsFunction);
    EXPECT_EQ(c().mainwinState.SettingsLoginLevel, 1);
    EXPECT_EQ(main().StatusPanel(1)->text(), QStringLiteral("  ") + c().texts.value("MStr_DesignType")
                                                  + c().texts.value("MStr_System"));
    EXPECT_FALSE(selectors().TeacherCombo()->isVisible());

    // The options button of the settings page opens the full options window.
    QString opened;
    closeNextModal(&opened);
    ItemButton_Click(c(), ConsoleWindow::Main, SystemSettingsFunction, 1);
    EXPECT_EQ(opened, QStringLiteral("AdvanceOptionForm"));

    // F9 again leaves: the selectors are back; the next F9 asks nothing.
    key(keys, Qt::Key_F9);
    EXPECT_EQ(c().core.CurrentFunction, 0);
    EXPECT_TRUE(selectors().TeacherCombo()->isVisible());
    key(keys, Qt::Key_F9);
    EXPECT_EQ(lab.app.login.shown(), 1) << "a level-1 login is remembered";
    EXPECT_EQ(c().core.CurrentFunction, SystemSettingsFunction);
}

// A choice the console refuses leaves the selector showing the teacher in
// force as soon as the refusing window has gone, with nothing further done
// (no key, no move over the window that would redraw it).
TEST_F(SelectorsEndToEnd, ARefusedTeacherChoiceShowsTheTeacherInForceAtOnce)
{
    for (const auto &[row, name, password] : {std::tuple{1, "Anna", "a1"}, std::tuple{2, "Bert", "b2"}}) {
        TeacherRow &teacher = c().core.Teachers[size_t(row)];
        teacher[1] = SettingsCell::text(QStringLiteral("*"));
        teacher[2] = SettingsCell::text(QString::fromLatin1(name));
        teacher[5] = SettingsCell::text(QString::fromLatin1(password));
    }
    FillTeacherCombos(c());
    c().mainwinState.selectors.MainFormLoading = false;
    QComboBox *teachers = selectors().TeacherCombo();
    teachers->setFocus();
    lab.app.login.answerWith(typing(QStringLiteral("a1")));
    key(teachers, Qt::Key_Down);
    ASSERT_EQ(c().core.CurrentTeacher, QStringLiteral("Anna"));

    // The teacher clicks Cancel in the prompt, or types a wrong password
    // and clicks OK on the message.
    const QString cancel = c().texts.value("MStr_Cancel");
    const auto cancelWithTheMouse = [cancel](AskForm &ask) {
        for (QPushButton *button : ask.findChildren<QPushButton *>())
            if (button->text() == cancel)
                mouseClick(button);
    };
    struct Case {
        const char *what;
        std::function<void(AskForm &)> answer;
        int messages;
    };
    const Case cases[] = {{"Cancel in the prompt", cancelWithTheMouse, 0},
                          {"a wrong password", typing(QStringLiteral("b1")), 1}};
    for (const Case &k : cases) {
        lab.app.messages.clear();
        lab.app.login.answerWith(k.answer);
        const int prompts = lab.app.login.shown();
        key(teachers, Qt::Key_Down);
        EXPECT_EQ(lab.app.login.shown(), prompts + 1) << k.what;
        EXPECT_EQ(lab.app.messages.size(), k.messages) << k.what;
        EXPECT_EQ(c().core.CurrentTeacher, QStringLiteral("Anna")) << k.what;
        EXPECT_EQ(teachers->currentText(), QStringLiteral("Anna")) << k.what << ": the selector shows who is in force";
    }
}

} // namespace
