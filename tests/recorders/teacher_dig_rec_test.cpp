// The teacher box's recorder window in the running console: the right press
// on the teacher's source opens it, the teacher works it with the mouse,
// the frames arrive at the fake host byte for byte, and the fake host's
// time reports move its length, position and slider.
#include "boxcmd/channel_info_file.h"
#include "core/advance_options.h"
#include "core/main_windows_state.h"
#include "core/settings_tables.h"
#include "mainwin/main_form.h"
#include "mainwin/mouse_events.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "rating/rating_state.h"
#include "recorders/recorders_state.h"
#include "recorders/teacher_dig_rec_form.h"
#include "support/fake_host_console.h"
#include "support/panel_input.h"
#include "support/run_events.h"
#include "support/window_shots.h"

#include "hostlink/host_port.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<std::string>;

// A time report of the teacher's box: minutes and seconds as four digit
// bytes (10: no digit).
QByteArray report(int tensMin, int min, int tensSec, int sec)
{
    return FakeHostUnit::replyFrame(81, QByteArray("T") + char(tensMin) + char(min) + char(tensSec) + char(sec));
}

QByteArray reportSeconds(int seconds)
{
    const int minutes = seconds / 60;
    return report(minutes / 10, minutes % 10, seconds % 60 / 10, seconds % 10);
}

// Four VOQ-KD seats on host version 2 with a recorder in the teacher's box;
// the source panel holds the teacher (channel 2) and the control PC
// (channel 3).
class TeacherBoxLab {
public:
    bool start(bool teacherRecorder = true, int language = 2)
    {
        if (!lab.host.isReady())
            return false;
        lab.writeLab(4, 2, {1, 2, 3, 4}, [&](AdvanceOptions &o) {
            o.OptTeacherDigRecorder = teacherRecorder;
            o.OptTextLang = quint8(language);
        });
        auto &setup = c().settings.ChannelSetup;
        setup.fill({});
        setup[2] = {1, 1};
        setup[3] = {1, 2};
        SaveChannelInfo(c());
        if (lab.start() != StartupResult::Running)
            return false;
        lab.framesWithin(200);
        return true;
    }

    Console &c() { return lab.console(); }
    TeacherDigRecForm *form() { return c().recorders.TeacherDigRec.Window.get(); }

    bool clickFunction(int function)
    {
        const bool pressed = pressMainPanelButton(c(), PanelFrameKind::Function, 0, function);
        lab.framesWithin(200);
        return pressed;
    }
    // The teacher's source button pressed with the right mouse button.
    bool rightPressTeacherSource()
    {
        for (int i = 1; i <= 9; ++i) {
            if (c().panel.SourceButtons[size_t(i)].SourceType == 1)
                return pressPanelButton(*c().mainwin.MainWindow->ConsolePanel(), c(), PanelWindow::Main,
                                        PanelFrameKind::Music, 0, i, Qt::RightButton);
        }
        return false;
    }
    // Teaching, the window opened, and the length of segment 1 answered.
    bool open(int lengthSeconds)
    {
        if (!clickFunction(2) || !rightPressTeacherSource() || !form())
            return false;
        if (lab.frames(2) != Frames{"t 81 00", "X 01 00"})
            return false;
        lab.host.send(reportSeconds(lengthSeconds));
        return runEventsUntil([&] { return len() == hms(lengthSeconds); });
    }

    QToolButton *button(int index) { return form()->Button(index); }
    bool click(int index)
    {
        QToolButton *b = button(index);
        if (!b->isVisible() || !b->isEnabled())
            return false;
        mousePress(b, b->rect().center());
        mouseRelease(b, b->rect().center());
        return true;
    }
    QString len() { return form()->LenLabel()->text(); }
    QString pos() { return form()->PosLabel()->text(); }
    QSlider *slider() { return form()->PosSlider(); }
    static QString hms(int seconds)
    {
        return QStringLiteral("00 : %1 : %2")
            .arg(seconds / 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    // The host polls a few times: what it read is handled.
    void settle() { runEventsUntil([] { return false; }, 3 * ReceivePollInterval); }

    // The slider's handle pressed at its value, dragged to another and let
    // go, as the teacher's mouse does.
    void drag(int to)
    {
        QSlider *s = slider();
        const QRect from = handleAt(s, s->value());
        const QRect target = handleAt(s, to);
        const QPoint start = from.center();
        const QPoint end = start + QPoint(target.left() - from.left(), 0);
        mousePress(s, start);
        mouseMove(s, end, Qt::LeftButton);
        mouseRelease(s, end);
    }

    FakeHostConsole lab;

private:
    static QRect handleAt(QSlider *s, int value)
    {
        QStyleOptionSlider option;
        option.initFrom(s);
        option.orientation = s->orientation();
        option.minimum = s->minimum();
        option.maximum = s->maximum();
        option.sliderPosition = value;
        option.sliderValue = value;
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        return s->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, s);
    }
};

} // namespace

TEST(TeacherBoxRecorder, TheTeachersSourceOpensItWhereTheBoxsTimeIsRead)
{
    struct Case {
        const char *name;
        bool teacherRecorder;
        int function;
        bool opens;
    };
    const Case cases[] = {
        {"teaching", true, 2, true},
        {"no recorder in the teacher's box", false, 2, false},
        // The exam reads the host's replies as answers.
        {"exam", true, 6, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        TeacherBoxLab lab;
        ASSERT_TRUE(lab.start(k.teacherRecorder));
        ASSERT_TRUE(lab.clickFunction(k.function));
        ASSERT_TRUE(lab.rightPressTeacherSource());
        EXPECT_EQ(lab.form() != nullptr, k.opens);
        if (!k.opens) {
            EXPECT_TRUE(lab.lab.framesWithin(100).empty());
            continue;
        }
        TeacherDigRecForm *form = lab.form();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Recording program"));
        EXPECT_EQ(form->SegmentNoCombo()->count(), 99);
        EXPECT_EQ(form->SegmentNoCombo()->currentText(), QStringLiteral("   1"));
        EXPECT_EQ(lab.lab.frames(2), (Frames{"t 81 00", "X 01 00"}));
        // Until the box answers nothing plays.
        EXPECT_FALSE(lab.button(PlayButtonIndex)->isEnabled());
        EXPECT_FALSE(lab.slider()->isEnabled());
        EXPECT_TRUE(lab.button(RecordButtonIndex)->isEnabled());
    }
}

TEST(TeacherBoxRecorder, TheLengthReplyEnablesPlayOnlyForALengthAndABlankDigitIsNoReply)
{
    struct Case {
        int seconds;
        bool plays;
    };
    for (const Case &k : {Case{125, true}, Case{0, false}}) {
        SCOPED_TRACE(k.seconds);
        TeacherBoxLab lab;
        ASSERT_TRUE(lab.start());
        ASSERT_TRUE(lab.clickFunction(2));
        ASSERT_TRUE(lab.rightPressTeacherSource());
        ASSERT_EQ(lab.lab.frames(2), (Frames{"t 81 00", "X 01 00"}));
        // Read as a time, the blank would take the place of the answer.
        lab.lab.host.send(report(0, 10, 3, 0) + reportSeconds(k.seconds) + reportSeconds(7));
        ASSERT_TRUE(runEventsUntil([&] { return lab.button(PlayButtonIndex)->isEnabled() == k.plays
                                                && lab.len() == TeacherBoxLab::hms(k.seconds); }));
        lab.settle();
        EXPECT_EQ(lab.len(), TeacherBoxLab::hms(k.seconds)) << "only the first reply answers the query";
        EXPECT_EQ(lab.button(PlayButtonIndex)->isEnabled(), k.plays);
        EXPECT_EQ(lab.slider()->isEnabled(), k.plays);
        if (k.plays) {
            EXPECT_EQ(lab.slider()->maximum(), k.seconds);
        }

        // The next segment of the list, one turn of the wheel on it: its
        // length is asked for.
        QComboBox *list = lab.form()->SegmentNoCombo();
        const QPointF middle = QRectF(list->rect()).center();
        QWheelEvent wheel(middle, list->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        EXPECT_EQ(lab.lab.frames(2), (Frames{"t 81 00", "X 02 00"}));
        EXPECT_EQ(list->currentText(), QStringLiteral("   2"));
        EXPECT_EQ(lab.len(), TeacherBoxLab::hms(0));
        EXPECT_FALSE(lab.button(PlayButtonIndex)->isEnabled());
    }
}

TEST(TeacherBoxRecorder, RecordingShowsTheReportedLengthWhichStopMakesPlayable)
{
    struct Case {
        int reported; // -1: the box reports nothing
        bool plays;
    };
    for (const Case &k : {Case{45, true}, Case{-1, false}}) {
        SCOPED_TRACE(k.reported);
        TeacherBoxLab lab;
        ASSERT_TRUE(lab.start());
        ASSERT_TRUE(lab.open(12));

        ASSERT_TRUE(lab.click(RecordButtonIndex));
        EXPECT_EQ(lab.lab.frames(4), (Frames{"P 03 00", "t 81 00", "Q 01 00", "t 99 00"}));
        EXPECT_EQ(lab.form()->windowTitle(), QStringLiteral("Recording program [Recording program]"));
        EXPECT_FALSE(lab.form()->SegmentNoCombo()->isEnabled());
        EXPECT_FALSE(lab.button(PlayButtonIndex)->isEnabled());
        EXPECT_FALSE(lab.button(RecordButtonIndex)->isEnabled());

        // The pause button blinks while paused; the second press records on.
        ASSERT_TRUE(lab.click(PauseButtonIndex));
        EXPECT_EQ(lab.lab.frames(1), (Frames{"f 81 00"}));
        EXPECT_TRUE(runEventsUntil([&] { return lab.button(PauseButtonIndex)->icon().isNull(); }));
        EXPECT_TRUE(runEventsUntil([&] { return !lab.button(PauseButtonIndex)->icon().isNull(); }));
        ASSERT_TRUE(lab.click(PauseButtonIndex));
        EXPECT_EQ(lab.lab.frames(1), (Frames{"f 81 00"}));

        if (k.reported >= 0) {
            // The box's reports while it records are its length so far.
            lab.lab.host.send(reportSeconds(k.reported));
            ASSERT_TRUE(runEventsUntil([&] { return lab.len() == TeacherBoxLab::hms(k.reported); }));
        }
        ASSERT_TRUE(lab.click(StopButtonIndex));
        EXPECT_EQ(lab.lab.frames(1), (Frames{"s 81 00"}));
        EXPECT_EQ(lab.form()->windowTitle(), QStringLiteral("Recording program"));
        EXPECT_EQ(lab.button(PlayButtonIndex)->isEnabled(), k.plays);
        EXPECT_EQ(lab.slider()->isEnabled(), k.plays);
        EXPECT_EQ(lab.len(), TeacherBoxLab::hms(std::max(k.reported, 0)));
        if (k.plays) {
            EXPECT_EQ(lab.slider()->maximum(), k.reported);
        }
        EXPECT_TRUE(lab.button(RecordButtonIndex)->isEnabled());
        EXPECT_TRUE(lab.form()->SegmentNoCombo()->isEnabled());
    }
}

TEST(TeacherBoxRecorder, PlaybackFollowsTheBoxSeeksWithoutJumpingBackAndStopsAtTheEnd)
{
    TeacherBoxLab lab;
    ASSERT_TRUE(lab.start());
    ASSERT_TRUE(lab.open(180));
    FakeHostUnit &host = lab.lab.host;

    ASSERT_TRUE(lab.click(PlayButtonIndex));
    EXPECT_EQ(lab.lab.frames(4), (Frames{"P 02 00", "t 81 00", "I 00 00", "o 00 00"}));
    EXPECT_EQ(lab.form()->windowTitle(), QStringLiteral("Recording program [Play]"));
    host.send(reportSeconds(120));
    ASSERT_TRUE(runEventsUntil([&] { return lab.pos() == TeacherBoxLab::hms(120); }));
    EXPECT_EQ(lab.slider()->value(), 120);

    // Back from 120 s to 30 s: the box plays on from 30.
    lab.drag(30);
    ASSERT_TRUE(runEventsUntil([&] { return lab.pos() == TeacherBoxLab::hms(30); }));
    EXPECT_EQ(lab.lab.frames(3), (Frames{"t 81 00", "I 00 00", "o 30 00"}));
    // Reports from before the seek are dropped, and what waits on the port
    // with them: here the start of a report of 29 s.
    const QByteArray late = reportSeconds(29);
    host.send(reportSeconds(119) + reportSeconds(118) + late.left(5));
    lab.settle();
    EXPECT_EQ(lab.pos(), TeacherBoxLab::hms(30));
    EXPECT_EQ(lab.slider()->value(), 30);
    // Its end completes no report; 119 is still from before the seek.
    host.send(late.mid(5) + reportSeconds(119));
    lab.settle();
    EXPECT_EQ(lab.pos(), TeacherBoxLab::hms(30));
    host.send(reportSeconds(31));
    ASSERT_TRUE(runEventsUntil([&] { return lab.pos() == TeacherBoxLab::hms(31); }));
    EXPECT_EQ(lab.slider()->value(), 31);
    // The filter has done its work: later reports show as they come.
    host.send(reportSeconds(40));
    ASSERT_TRUE(runEventsUntil([&] { return lab.pos() == TeacherBoxLab::hms(40); }));

    // The end of the segment stops the box.
    host.send(reportSeconds(180));
    ASSERT_TRUE(runEventsUntil([&] { return lab.button(PlayButtonIndex)->isEnabled(); }));
    EXPECT_EQ(lab.lab.frames(1), (Frames{"s 81 00"}));
    EXPECT_EQ(lab.slider()->value(), 180);
    EXPECT_FALSE(lab.button(StopButtonIndex)->isEnabled());
    EXPECT_EQ(lab.form()->windowTitle(), QStringLiteral("Recording program"));
    // Played again from the end, it starts from the beginning.
    ASSERT_TRUE(lab.click(PlayButtonIndex));
    EXPECT_EQ(lab.lab.frames(4), (Frames{"P 02 00", "t 81 00", "I 00 00", "o 00 00"}));
    EXPECT_EQ(lab.pos(), TeacherBoxLab::hms(0));
}

TEST(TeacherBoxRecorder, APauseEndedByStopLeavesTheNextPlaybackFollowingTheBox)
{
    TeacherBoxLab lab;
    ASSERT_TRUE(lab.start());
    ASSERT_TRUE(lab.open(90));
    ASSERT_TRUE(lab.click(PlayButtonIndex));
    lab.lab.frames(4);
    ASSERT_TRUE(lab.click(PauseButtonIndex));
    EXPECT_EQ(lab.lab.frames(1), (Frames{"f 81 00"}));
    // Paused, the slider chooses where to play on; its label follows.
    lab.drag(20);
    EXPECT_EQ(lab.pos(), TeacherBoxLab::hms(20));
    ASSERT_TRUE(lab.click(StopButtonIndex));
    EXPECT_EQ(lab.lab.frames(1), (Frames{"s 81 00"}));

    ASSERT_TRUE(lab.click(PlayButtonIndex));
    EXPECT_EQ(lab.lab.frames(4), (Frames{"P 02 00", "t 81 00", "I 00 00", "o 20 00"}));
    lab.lab.host.send(reportSeconds(25));
    ASSERT_TRUE(runEventsUntil([&] { return lab.pos() == TeacherBoxLab::hms(25); }));
    EXPECT_EQ(lab.slider()->value(), 25);
}

TEST(TeacherBoxRecorder, TheCloseBoxAsksWhileRecordingAndTheCloseStopsTheBox)
{
    TeacherBoxLab lab;
    ASSERT_TRUE(lab.start());
    ASSERT_TRUE(lab.open(12));
    ASSERT_TRUE(lab.click(RecordButtonIndex));
    lab.lab.frames(4);

    TeacherDigRecForm *form = lab.form();
    lab.lab.app.answer = 2;
    form->windowHandle()->close();
    EXPECT_EQ(lab.lab.app.messages, QStringList{QStringLiteral("Recording now! Interrupt it or not?")});
    EXPECT_EQ(lab.form(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(lab.lab.framesWithin(100).empty()) << "it records on";
    lab.lab.host.send(reportSeconds(5));
    ASSERT_TRUE(runEventsUntil([&] { return lab.len() == TeacherBoxLab::hms(5); }));

    lab.lab.app.answer = 1;
    form->windowHandle()->close();
    EXPECT_EQ(lab.lab.frames(1), (Frames{"s 81 00"}));
    EXPECT_EQ(lab.form(), nullptr);
    // Closed, the box's reports go nowhere; opened again it asks anew.
    lab.lab.host.send(reportSeconds(6));
    lab.settle();
    ASSERT_TRUE(lab.rightPressTeacherSource());
    ASSERT_NE(lab.form(), nullptr);
    EXPECT_EQ(lab.lab.frames(2), (Frames{"t 81 00", "X 01 00"}));
    EXPECT_EQ(lab.len(), TeacherBoxLab::hms(0));
}

TEST(TeacherBoxRecorder, TheShutdownClosesItWithoutAQuestion)
{
    TeacherBoxLab lab;
    ASSERT_TRUE(lab.start());
    ASSERT_TRUE(lab.open(30));
    ASSERT_TRUE(lab.click(PlayButtonIndex));
    lab.lab.frames(4);
    // Teaching is left first: the console refuses to close in a function.
    ASSERT_TRUE(lab.clickFunction(2));
    QPointer<TeacherDigRecForm> form = lab.form();
    ASSERT_TRUE(lab.c().mainwin.MainWindow->close());
    EXPECT_TRUE(lab.lab.app.messages.isEmpty());
    EXPECT_TRUE(runEventsUntil([&] { return form.isNull(); }));
    EXPECT_EQ(lab.form(), nullptr);
}

// The window as the teacher sees it while a segment plays, in each language
// of the console; every text fits. With VOQ_SCREENSHOT_DIR set the pictures
// are written there; docs/teacher_box_recorder_*.png come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/recorders_tests --gtest_filter='TeacherBoxRecorder.ShownInEveryLanguage'
TEST(TeacherBoxRecorder, ShownInEveryLanguage)
{
    struct Language {
        int code;
        const char *suffix;
        const char *title;
    };
    const Language languages[] = {
        {2, "en", "Recording program [Play]"},
        {1, "zh", "錄音程式 [ 撥放 ]"},
        {3, "it", "Registrazione programma"},
    };
    for (const Language &language : languages) {
        SCOPED_TRACE(language.suffix);
        TeacherBoxLab lab;
        ASSERT_TRUE(lab.start(true, language.code));
        ASSERT_TRUE(lab.open(185));
        ASSERT_TRUE(lab.click(PlayButtonIndex));
        lab.lab.host.send(reportSeconds(75));
        ASSERT_TRUE(runEventsUntil([&] { return lab.pos() == TeacherBoxLab::hms(75); }));
        TeacherDigRecForm &form = *lab.form();
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(language.title));
        const QImage shot = ShootWindow(form);
        EXPECT_EQ(TextsCutOff(form), QStringList());
        ASSERT_FALSE(shot.isNull());
        const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            EXPECT_TRUE(
                shot.save(QDir(dir).filePath(QStringLiteral("teacher_box_recorder_%1.png").arg(language.suffix))));
        }
    }
}
