// Exams end to end: the console started as the program starts it, its host
// port on the fake host unit's pseudo-terminal; a question issued and
// collected on VOQ-KB boxes, and a unified collection on VOQ-KD boxes with
// the display module, frames byte for byte and answers stored per student.
#include "app/startup.h"
#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "exam/exam_engine.h"
#include "exam/exam_layout_form.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "exam/one_statistics_form.h"
#include "exam/report_grid_view.h"
#include "exam/results_state.h"
#include "exam/school_report_form.h"
#include "exam/score_sheet.h"
#include "exam/tog_prog_form.h"
#include "exam/tog_total_form.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/receive_poll.h"
#include "mainwin/main_form.h"
#include "panel/console_panel_view.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "platform/stored_color.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_settings_files.h"
#include "support/fake_host_unit.h"
#include "support/modal_answerer.h"
#include "support/panel_input.h"
#include "support/run_events.h"
#include "support/test_console_app.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>

namespace {

// The console built and started as the program does it (TestConsoleApp);
// the message box answers OK and keeps what it showed.
class ExamFakeHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.isReady());
        qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
    }
    void TearDown() override
    {
        CloseHostLink(c());
        qunsetenv("VOQ_COM1");
    }
    // A lab on disk: the options and box codes on seats 1 to `seats`, then
    // the program's start-up.
    void start(int boxType, int seats, bool lcd)
    {
        AdvanceOptions &o = c().options;
        o.OptBoxType = quint8(boxType);
        o.OptVoqHostVer = 2;
        o.OptCom = 1;
        o.OptNoDelay = true;
        o.OptBackupPending = false;
        o.OptSysFileBackup = false;
        o.OptStudentLcdDisp = lcd;
        o.OptStudentDigRecorder = false;
        o.OptForceExamOneGet = false;
        o.OptExamTime = false;
        o.OptMaxAnswer = false;
        // An amplifier on channel 70, its button off (unless the lab has none).
        o.OptSpeaker = amplifier;
        o.OptSpeakerChannel = 70;
        ASSERT_TRUE(SaveAdvanceOptions(c()));
        // Box codes and desk codes (one row of desks), which number the seats.
        for (int seat = 1; seat <= seats; ++seat) {
            c().seats.BoxCodes[seat].Voq1 = QString::number(seat);
            c().seats.SeatLocate[seat] = {QStringLiteral("1"), QString::number(seat)};
        }
        ASSERT_TRUE(SaveBoxCodes(c(), -1));
        ASSERT_TRUE(SaveSiteLocate(c(), 1));
        host.setHostVersion(2);
        ASSERT_EQ(t.start(), StartupResult::Running);
        ASSERT_TRUE(HostPortOpen(c()));
        host.waitForFrames(1000, 300);
        host.clearFrames();
        // The teacher presses the exam function's button.
        main().show();
        ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Function, 0,
                                     ExamFunction));
        ASSERT_EQ(c().core.CurrentFunction, ExamFunction);
        host.waitForFrames(1000, 300);
        host.clearFrames();
    }
    MainForm &main() { return *c().mainwin.MainWindow; }
    std::vector<QByteArray> received(size_t count)
    {
        EXPECT_TRUE(host.waitForFrames(count)) << "got " << host.frames().size();
        std::vector<QByteArray> out;
        for (const auto &f : host.frames())
            out.push_back(f.bytes);
        host.clearFrames();
        return out;
    }
    Console &c() { return t.console(); }
    QString text(const char *key) { return c().texts.value(key); }
    QString answer(int student, int slot) { return c().exam.StudentAnswers[size_t(student)][size_t(slot)]; }
    qint32 boxColor(int seat) { return c().seats.controls.at(SeatElement::ExamAnswerText, seat).BackColor; }

    // The frames of one teacher action, once the line is quiet.
    std::vector<QByteArray> frameBatch()
    {
        host.waitForFrames(1000, 400);
        std::vector<QByteArray> out;
        for (const auto &f : host.frames())
            out.push_back(f.bytes);
        host.clearFrames();
        return out;
    }

    bool amplifier = true;
    FakeHostUnit host;
    TestConsoleApp t;
    QStringList &messages = t.messages;
};

// True when every busy mark "l" of the batch is closed by its "L" before the
// next one and before the batch ends.
::testing::AssertionResult busyMarksClosed(const std::vector<QByteArray> &batch)
{
    bool busy = false;
    int marks = 0;
    for (const QByteArray &f : batch) {
        if (f.startsWith('l')) {
            if (busy)
                return ::testing::AssertionFailure() << "a second \"l\" before \"L\"";
            busy = true;
            ++marks;
        } else if (f.startsWith('L')) {
            busy = false;
        }
    }
    if (busy)
        return ::testing::AssertionFailure() << "the boxes stay busy after the action";
    if (marks == 0)
        return ::testing::AssertionFailure() << "no busy mark at all";
    return ::testing::AssertionSuccess();
}

// A frame as sent: four digits, then the nine bitmap bytes of host
// version 2 for the routing letters.
QByteArray frame(const char *letterAndDigits)
{
    return QByteArray(letterAndDigits) + '\r';
}
QByteArray routed(const char *letterAndDigits)
{
    return QByteArray(letterAndDigits) + QByteArray(9, '\0') + '\r';
}
QByteArray unified(char kind, int byte)
{
    return QByteArray("N") + kind + char(byte) + "00\r";
}

} // namespace

TEST_F(ExamFakeHost, OneQuestionIssuedAndCollectedOnVoqKb)
{
    start(2, 4, false);
    ExamState &e = c().exam;
    e.StdAnswers[1] = QStringLiteral("2");
    e.ExamStdAnswerConfirm = false;
    c().classes.Presence[4].State = 3; // absent, but no roll call taken

    // Issue, as the exam item handler does it.
    ClearStudentAnswers(c());
    e.ClearExamAnswerFlag = true;
    DrawSeatsExam(c(), 0, false);
    ASSERT_EQ(AskStdAnswer(c()), 1) << "the answer is set and not to be confirmed: no dialog";
    e.ExamRunState = 1;
    ConnectSub::IssueExamQuestion(c(), 1);
    // Busy, the question number, the monitored seats released and the
    // teacher's routing restored, the answer keys opened, the amplifier
    // routed again.
    EXPECT_EQ(received(13), (std::vector<QByteArray>{frame("l0000"), frame("C9901"), frame("z0000"), routed("F0000"),
                                                      routed("S0070"), routed("S8102"), routed("S0070"), frame("L0000"),
                                                      frame("y0000"), frame("G0000"), frame("l0000"), routed("S0070"),
                                                      frame("L0000")}));

    // The boxes' keys show at once in the seats' answer boxes.
    host.send(FakeHostUnit::replyFrame(1, "2"));
    host.send(FakeHostUnit::replyFrame(2, "3"));
    host.send(FakeHostUnit::replyFrame(4, "1"));
    ASSERT_TRUE(runEventsUntil([&] {
        PollHostPort(c());
        return c().seats.controls.at(SeatElement::ExamAnswerText, 4).Caption == "1";
    }));
    EXPECT_EQ(c().seats.controls.at(SeatElement::ExamAnswerText, 1).Caption, QStringLiteral("2"));
    EXPECT_EQ(boxColor(1), packRgb(192, 255, 192));
    EXPECT_EQ(boxColor(2), packRgb(255, 128, 128));
    EXPECT_EQ(e.ExamAnswerAlphabet, AlphabetDigits) << "fixed by the first key";

    // Collect: the boxes, then the answers shown at the seats per student.
    e.ExamQuestionsCollected = e.ExamIssueQuestion;
    ShowExamCountdown(c(), 1);
    ConnectSub::CollectExamAnswers(c(), 1);
    e.ExamIssueQuestion = 1;
    ConnectSub::ResetExamQuestion(c());
    StoreSeatAnswers(c());
    e.ExamRunState = 2;
    EXPECT_EQ(received(14), (std::vector<QByteArray>{frame("l0000"), frame("z0000"), routed("F0000"), routed("S0070"),
                                                      routed("S8102"), routed("S0070"), frame("L0000"), frame("y0000"),
                                                      frame("i0000"), frame("g0000"), frame("l0000"), routed("S0070"),
                                                      frame("L0000"), frame("C9900")}));
    EXPECT_EQ(host.frames().size(), 0u);
    EXPECT_EQ(answer(1, 1), QStringLiteral("2"));
    EXPECT_EQ(answer(2, 1), QStringLiteral("3"));
    EXPECT_EQ(answer(3, 1), QString());
    EXPECT_EQ(answer(4, 1), QStringLiteral("1"));

    // After a roll call the absent seat's answer is not stored.
    c().classes.RollCallTaken = true;
    for (int seat = 1; seat <= 3; ++seat)
        c().classes.Presence[seat].State = 1;
    ClearStudentAnswers(c());
    e.ExamQuestionsCollected = 1;
    StoreSeatAnswers(c());
    EXPECT_EQ(answer(1, 1), QStringLiteral("2"));
    EXPECT_EQ(answer(4, 1), QString());
}

TEST_F(ExamFakeHost, UnifiedCollectionOnVoqKdWithTheDisplayModule)
{
    start(4, 4, true);
    ExamState &e = c().exam;
    e.ExamQuestionCount = 3;
    for (int q = 1; q <= 3; ++q)
        e.StdAnswers[size_t(q)] = QStringLiteral("1");

    ToggleUnifiedExam(c());
    EXPECT_EQ(e.ExamRunState, 1);
    EXPECT_EQ(c().panel.ItemButtonTip[6][3], text("MStr_GetAnswer"));
    EXPECT_EQ(received(15), (std::vector<QByteArray>{frame("U0000"), frame("l0000"), frame("z0000"), routed("F0000"),
                                                      routed("S0070"), routed("S8102"), routed("S0070"), frame("L0000"),
                                                      frame("y0000"), frame("G0000"), frame("N0500"), frame("l0000"),
                                                      routed("S0070"), frame("L0000"), unified('B', 3)}));

    // The end: every seat is asked in turn. Seat 1 answers all three
    // questions, seat 2 stops after two, seat 3 stays silent, seat 4
    // leaves question 2 open.
    const std::map<int, QByteArray> replies{{1, QByteArray("\x01\x02\x03", 3)}, {2, QByteArray("\x04\x05", 2)},
                                            {4, QByteArray("\x02\x00\x03", 3)}};
    std::vector<int> asked;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (auto *total = qobject_cast<TogTotalForm *>(dialog)) {
            EXPECT_EQ(total->noCombo()->currentText(), QStringLiteral("      3"));
            total->okButton()->click();
            return;
        }
        auto *progress = qobject_cast<TogProgForm *>(dialog);
        if (!progress)
            return;
        PollHostPort(c());
        const int seat = progress->fetch().askedSeat();
        if (seat == 0)
            return;
        if (asked.empty() || asked.back() != seat) {
            asked.push_back(seat);
            if (replies.count(seat))
                host.send(FakeHostUnit::replyFrame(seat, replies.at(seat)));
            return;
        }
        // Whatever was to come has arrived: the silence runs out.
        if (e.AnswerBytesReceived == (replies.count(seat) ? replies.at(seat).size() : 0))
            t.clock().advance(UnifiedFetch::SilenceMs);
    });
    driver.start(5);
    ToggleUnifiedExam(c());
    driver.stop();

    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(e.ExamQuestionsCollected, 3);
    EXPECT_EQ(e.ExamRunState, 2);
    EXPECT_EQ(e.ExamIssueQuestion, 1);
    EXPECT_EQ(messages.last(), text("MStr_ExamFinish"));
    EXPECT_EQ(c().panel.ItemButtonTip[6][3], text("MStr_OutQuestion"));
    EXPECT_EQ((QStringList{answer(1, 1), answer(1, 2), answer(1, 3)}), (QStringList{"1", "2", "3"}));
    EXPECT_EQ((QStringList{answer(2, 1), answer(2, 2), answer(2, 3)}), (QStringList{"4", "5", ""}));
    EXPECT_EQ((QStringList{answer(3, 1), answer(3, 2), answer(3, 3)}), (QStringList{"", "", ""}));
    EXPECT_EQ((QStringList{answer(4, 1), answer(4, 2), answer(4, 3)}), (QStringList{"2", "", "3"}));
    EXPECT_EQ(boxColor(1), packRgb(192, 255, 192));
    EXPECT_EQ(boxColor(2), packRgb(255, 128, 128));
    EXPECT_EQ(boxColor(3), packRgb(255, 128, 128));
    EXPECT_EQ(boxColor(4), packRgb(192, 255, 192));
    // The end: answer keys closed, the fetch (questions, then seat by
    // seat), the boxes back from the unified mode, the keys open again.
    EXPECT_EQ(received(20), (std::vector<QByteArray>{frame("g0000"), unified('B', 3), unified('C', 1), unified('C', 2),
                                                      unified('C', 3), unified('C', 4), frame("l0000"), frame("z0000"),
                                                      routed("F0000"), routed("S0070"), routed("S8102"), routed("S0070"),
                                                      frame("L0000"), frame("y0000"), frame("G0000"), frame("N0600"),
                                                      frame("l0000"), routed("S0070"), frame("L0000"), frame("G0000")}));
}

TEST_F(ExamFakeHost, AnswersFromTheBoxesReachTheLiveWindowTheScoreSheetAndItsRecord)
{
    start(2, 4, false);
    ExamState &e = c().exam;
    e.ExamQuestionCount = 2;
    e.StdAnswers[1] = QStringLiteral("2");
    e.StdAnswers[2] = QStringLiteral("3");
    e.ExamStdAnswerConfirm = false;
    ToggleOneStatisticsForm(c());
    OneStatisticsForm *live = c().results.OneStatisticsWindow;
    ASSERT_NE(live, nullptr);

    // Two questions, each issued, keyed on the boxes and collected as the
    // exam item handler does it.
    const std::vector<std::vector<const char *>> keys{{"2", "2", "1"}, {"3", "1", ""}};
    ClearStudentAnswers(c());
    for (int q = 1; q <= 2; ++q) {
        e.ExamIssueQuestion = q;
        e.ClearExamAnswerFlag = true;
        DrawSeatsExam(c(), 0, false);
        e.ExamRunState = 1;
        ConnectSub::IssueExamQuestion(c(), q);
        RefreshLiveQuestionStats(c());
        for (int seat = 1; seat <= 3; ++seat)
            if (*keys[size_t(q - 1)][size_t(seat - 1)])
                host.send(FakeHostUnit::replyFrame(seat, keys[size_t(q - 1)][size_t(seat - 1)]));
        // Each question has one key of option 1, the last of its keys.
        ASSERT_TRUE(runEventsUntil([&] { return live->countBox(1)->text() == QStringLiteral("1"); }));
        if (q == 1) {
            // The live window counted each key as it came.
            EXPECT_EQ(live->countBox(2)->text(), QStringLiteral("2"));
            EXPECT_EQ(live->shareBox(2)->text(), QStringLiteral("66.7 %"));
            EXPECT_EQ(live->shareBox(1)->text(), QStringLiteral("33.3 %"));
        }
        e.ExamQuestionsCollected = q;
        ConnectSub::CollectExamAnswers(c(), q);
        StoreSeatAnswers(c());
        e.ExamRunState = 2;
        host.clearFrames();
    }
    e.ExamIssueQuestion = 1;
    UnloadOneStatisticsForm(c());
    EXPECT_FALSE(c().results.OneStatisticsOpen);

    // The score sheet opened as its exam item opens it, exported as text.
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath(QStringLiteral("scores.txt"));
    c().saveFileResponder = [&](const QString &, const QString &, const QString &) { return path; };
    QStringList scores;
    QTimer::singleShot(0, [&] {
        auto *sheet = qobject_cast<SchoolReportForm *>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        for (int r = 1; r <= 4; ++r)
            scores << sheet->reportGrid()->grid().text(r, SheetScoreColumn);
        sheet->outButton()->click();
        sheet->setButton()->click();
    });
    ShowSchoolReportForm(c());
    EXPECT_EQ(scores, (QStringList{"100", " 50", "  0", ""}));
    QFile record(path);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray bytes = record.readAll();
    EXPECT_TRUE(bytes.contains("* Questions : 2\r\n"));
    EXPECT_TRUE(bytes.contains(QByteArray(50, ' ') + "2 3 \r\n"));
    EXPECT_EQ(messages.last(), QStringLiteral("Export completely."));
}

// A class's answers in one burst: the poll that takes them counts the live
// window once, and the window shows the whole burst.
TEST_F(ExamFakeHost, ABurstOfAnswersIsCountedOnceInTheLiveWindow)
{
    constexpr int Seats = 40;
    start(2, Seats, false);
    ExamState &e = c().exam;
    e.ExamQuestionCount = 1;
    e.StdAnswers[1] = QStringLiteral("2");
    e.ExamStdAnswerConfirm = false;
    ToggleOneStatisticsForm(c());
    OneStatisticsForm *live = c().results.OneStatisticsWindow;
    ASSERT_NE(live, nullptr);
    ClearStudentAnswers(c());
    e.ExamIssueQuestion = 1;
    e.ClearExamAnswerFlag = true;
    DrawSeatsExam(c(), 0, false);
    e.ExamRunState = 1;
    ConnectSub::IssueExamQuestion(c(), 1);
    RefreshLiveQuestionStats(c());
    ASSERT_TRUE(runEventsUntil([&] { return live->countBox(2)->text() == QStringLiteral("0"); }));
    int shareChanges = 0;
    QObject::connect(live->shareBox(2), &QLineEdit::textChanged, [&] { ++shareChanges; });

    // A quarter of the class keys 1, half 2, a quarter 3, all at once.
    const char *keys[] = {"1", "2", "2", "3"};
    QByteArray burst;
    for (int seat = 1; seat <= Seats; ++seat)
        burst += FakeHostUnit::replyFrame(seat, keys[(seat - 1) % 4]);
    host.send(burst);
    ASSERT_TRUE(runEventsUntil([&] {
        return live->countBox(1)->text() == QStringLiteral("10") && live->countBox(2)->text() == QStringLiteral("20")
            && live->countBox(3)->text() == QStringLiteral("10");
    }));
    EXPECT_EQ(live->shareBox(1)->text(), QStringLiteral("25.0 %"));
    EXPECT_EQ(live->shareBox(2)->text(), QStringLiteral("50.0 %"));
    EXPECT_EQ(live->shareBox(3)->text(), QStringLiteral("25.0 %"));
    EXPECT_EQ(live->countBox(4)->text(), QStringLiteral("0"));
    EXPECT_EQ(live->shareBox(4)->text(), QStringLiteral("0.0 %"));
    // Counted key by key the share of 2 would have changed with nearly
    // every key; the burst comes in one or two reads of the port.
    EXPECT_GE(shareChanges, 1);
    EXPECT_LE(shareChanges, 2);
    EXPECT_EQ(c().seats.controls.at(SeatElement::ExamAnswerText, Seats).Caption, QStringLiteral("3"));
    EXPECT_EQ(boxColor(Seats - 2), packRgb(192, 255, 192));
    UnloadOneStatisticsForm(c());
}

// The setup window opened with its item button: a question count typed
// into "Questions" and Enter, five answers typed into the boxes, OK.
TEST_F(ExamFakeHost, AQuestionCountTypedIntoTheSetupWindowIsTaken)
{
    start(2, 4, false);
    auto key = [](QWidget *widget, int code, const QString &text = QString()) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
    };
    int boxesOpen = 0;
    ModalAnswerer<ExamLayoutForm> setup([&](ExamLayoutForm &form) {
        QComboBox *count = form.numberCombo();
        QApplication::setActiveWindow(&form);
        count->setFocus(Qt::TabFocusReason); // the shown count is selected
        key(count, Qt::Key_X, QStringLiteral("x")); // not a digit: dropped
        key(count, Qt::Key_5, QStringLiteral("5"));
        key(count, Qt::Key_Return, QStringLiteral("\r"));
        for (int box = 1; box <= 6; ++box)
            boxesOpen += form.answerText(box)->isEnabled() ? 1 : 0;
        // Each key steps on to the next box.
        int box = 0;
        for (const char answer : {'2', '1', '3', '2', '1'})
            key(form.answerText(++box), Qt::Key_0 + (answer - '0'), QString(QLatin1Char(answer)));
        form.setButton()->click();
        if (form.isVisible())
            form.reject(); // refused: the failures below tell why
    });
    ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Item, ExamFunction,
                                 2));
    ASSERT_EQ(setup.shown(), 1);
    EXPECT_EQ(boxesOpen, 5) << "Enter takes the count at once";
    EXPECT_EQ(c().exam.ExamQuestionCount, 5);
    QApplication::processEvents();
    EXPECT_EQ(main().StatusPanel(2)->text().trimmed(), QStringLiteral("5"));
    EXPECT_EQ(main().StatusPanel(4)->text().trimmed(), QStringLiteral("( 2 )   1  3  2  1"));
}

// The count field clicked with the mouse, as on a desktop: the click puts
// the cursor into the field's padding, and what the teacher then types
// (to the focused control, as the window system hands keys) still
// replaces the count shown.
namespace {

// A left click handed to the window, as the window system hands it: the
// window gives the focus to the control under the pointer, then the press.
void clickThroughWindow(QWidget *widget, const QPoint &at)
{
    QWindow *window = widget->window()->windowHandle();
    ASSERT_TRUE(window);
    const QPointF inWindow = widget->mapTo(widget->window(), QPointF(at));
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, inWindow, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inWindow, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
}

// A key to whatever has the focus, as the window system hands keys.
void keyToFocus(int key, const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &release);
}

// The answers typed from the first box on (each key steps on), then OK; a
// refused paper is closed (the checks after it tell why).
void answerAllAndPressOk(ExamLayoutForm &form, int count)
{
    clickThroughWindow(form.answerText(1), QPoint(3, 3));
    QApplication::processEvents();
    for (int n = 0; n < count; ++n)
        keyToFocus(Qt::Key_1 + n % 5, QString(QLatin1Char(char('1' + n % 5))));
    form.setButton()->click();
    if (form.isVisible())
        form.reject();
}

} // namespace

TEST_F(ExamFakeHost, ACountTypedAfterAClickOnTheFieldReplacesTheOneShown)
{
    start(2, 4, false);
    struct Typed {
        const char *keys;
        int count;
    };
    for (const Typed typed : {Typed{"5", 5}, Typed{"10", 10}}) {
        int boxesOpen = 0;
        ModalAnswerer<ExamLayoutForm> setup([&](ExamLayoutForm &form) {
            QLineEdit *field = form.numberCombo()->lineEdit();
            QApplication::setActiveWindow(&form);
            clickThroughWindow(field, QPoint(3, field->height() / 2));
            QApplication::processEvents();
            for (const char *k = typed.keys; *k; ++k)
                keyToFocus(Qt::Key_0 + (*k - '0'), QString(QLatin1Char(*k)));
            keyToFocus(Qt::Key_Return, QStringLiteral("\r"));
            for (int box = 1; box <= 12; ++box)
                boxesOpen += form.answerText(box)->isEnabled() ? 1 : 0;
            answerAllAndPressOk(form, typed.count);
        });
        ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Item,
                                     ExamFunction, 2));
        ASSERT_EQ(setup.shown(), 1);
        EXPECT_EQ(boxesOpen, typed.count) << typed.keys;
        QApplication::processEvents();
        EXPECT_EQ(main().StatusPanel(2)->text().trimmed(), QString::number(typed.count)) << typed.keys;
        EXPECT_EQ(c().exam.ExamQuestionCount, typed.count) << typed.keys;
    }
}

// What the teacher types into the count and the full score after a click
// on the field is the number typed: the first key that edits the field
// empties it (the cursor moved to the end first or not), and the count list
// completes nothing ("5" after the padding once became "50").
TEST_F(ExamFakeHost, ANumberTypedIntoTheCountOrTheFullScoreIsTheNumberTyped)
{
    start(2, 4, false);
    using Keys = std::vector<std::pair<int, const char *>>;
    const Keys end{{Qt::Key_End, ""}};
    const Keys backspaces{{Qt::Key_Backspace, "\b"}, {Qt::Key_Backspace, "\b"}};
    struct Typed {
        const char *what;
        bool fullScore;
        Keys keys;
        int count;
        int score;
    };
    const Typed cases[] = {
        {"End, two Backspaces, 5", false, {end[0], backspaces[0], backspaces[1], {Qt::Key_5, "5"}}, 5, 100},
        {"End, 7", false, {end[0], {Qt::Key_7, "7"}}, 7, 100},
        {"End, 1, 2", false, {end[0], {Qt::Key_1, "1"}, {Qt::Key_2, "2"}}, 12, 100},
        {"the full score: End, 8, 0", true, {end[0], {Qt::Key_8, "8"}, {Qt::Key_0, "0"}}, 12, 80},
    };
    for (const Typed &typed : cases) {
        QString shown;
        ModalAnswerer<ExamLayoutForm> setup([&](ExamLayoutForm &form) {
            QLineEdit *field = typed.fullScore ? form.fullScoreText() : form.numberCombo()->lineEdit();
            QApplication::setActiveWindow(&form);
            clickThroughWindow(field, QPoint(3, field->height() / 2));
            QApplication::processEvents();
            for (const auto &[code, text] : typed.keys)
                keyToFocus(code, QString::fromLatin1(text));
            shown = field->text().trimmed();
            keyToFocus(Qt::Key_Return, QStringLiteral("\r"));
            answerAllAndPressOk(form, typed.count);
        });
        ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Item,
                                     ExamFunction, 2));
        ASSERT_EQ(setup.shown(), 1);
        EXPECT_EQ(shown, QString::number(typed.fullScore ? typed.score : typed.count)) << typed.what;
        EXPECT_EQ(c().exam.ExamQuestionCount, typed.count) << typed.what;
        EXPECT_EQ(c().exam.ExamFullScore, typed.score) << typed.what;
    }
}

// A lab without an amplifier: the question issued and collected with the
// item button; each batch of frames ends with the boxes no longer busy.
TEST_F(ExamFakeHost, WithoutAnAmplifierEveryBusyMarkIsClosed)
{
    amplifier = false;
    start(2, 4, false);
    ModalAnswerer<ExamLayoutForm> setup([](ExamLayoutForm &form) {
        form.answerText(1)->setFocus();
        QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
        QApplication::sendEvent(form.answerText(1), &two);
        form.setButton()->click();
    });
    ConsolePanelView &panel = *main().ConsolePanel();
    ASSERT_TRUE(pressPanelButton(panel, c(), PanelWindow::Main, PanelFrameKind::Item, ExamFunction, 2));
    ASSERT_EQ(c().exam.StdAnswers[1], QStringLiteral("2"));
    frameBatch();

    ASSERT_TRUE(pressPanelButton(panel, c(), PanelWindow::Main, PanelFrameKind::Item, ExamFunction, 3));
    const std::vector<QByteArray> issued = frameBatch();
    EXPECT_EQ(c().exam.ExamRunState, 1) << "the question is out";
    EXPECT_TRUE(busyMarksClosed(issued));

    ASSERT_TRUE(pressPanelButton(panel, c(), PanelWindow::Main, PanelFrameKind::Item, ExamFunction, 3));
    const std::vector<QByteArray> collected = frameBatch();
    EXPECT_TRUE(busyMarksClosed(collected));
}
