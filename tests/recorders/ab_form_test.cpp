// The A-B repeat points in the running console: material item 5 opens the
// window on a box-type-4 lab; the teacher opens a prepared MP3 and WAV,
// marks points on rows 2, 5 and 7 while they play, picks segment 12 and
// sends; the boxes get rows 2 and 5 as points 1 and 2, byte for byte, the
// half row is dropped, and the window keeps its points, folder and segment
// for the next opening. Files the player cannot take and points no frame
// carries end with a message.
#include "recorders/ab_form.h"

#include "core/text_variables.h"
#include "coursework/acc_source_browser.h"
#include "mainwin/mouse_events.h"
#include "platform/folder_list_box.h"
#include "platform/mp3_encoder.h"
#include "rating/audio_file_player_view.h"
#include "recorders/recorders_state.h"
#include "support/control_pc_lab.h"
#include "support/fake_audio_devices.h"
#include "support/key_input.h"
#include "support/modal_windows.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

// "N" "I" segment, "N" "H" point, "U" and "X" with A's and B's minutes
// and seconds: every number one byte.
std::vector<QByteArray> pointFrames(int segment, int point, int aSecond, int bSecond)
{
    const auto frame = [](char letter, int first, int second) {
        QByteArray bytes(1, letter);
        bytes += char(first);
        bytes += char(second);
        return bytes + "00\r";
    };
    return {frame('N', 'I', segment), frame('N', 'H', point), frame('U', aSecond / 60, aSecond % 60),
            frame('X', bSecond / 60, bSecond % 60)};
}

// Where the slider's handle stands at a value.
QPoint sliderPoint(QSlider *slider, int value)
{
    const int handle = slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider);
    const int x = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value,
                                                  slider->width() - handle);
    return {x + handle / 2, slider->height() / 2};
}

bool isPointFrame(const QByteArray &frame)
{
    return frame.startsWith("NI") || frame.startsWith("NH") || frame.startsWith('U') || frame.startsWith('X');
}

class AbWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.start());
        const QString lessons = lab.app().folder() + QStringLiteral("/C/Lessons/");
        ASSERT_TRUE(QDir().mkpath(lessons));
        ASSERT_TRUE(WriteToneWave(lessons + QStringLiteral("story.wav"), {8000, 8, 1}, 95 * 8000));
        if (Mp3EncoderAvailable()) {
            ASSERT_TRUE(WriteToneMp3(lessons + QStringLiteral("song.mp3"), {22050, 16, 1}, 30 * 22050));
        }
        ASSERT_TRUE(lab.clickFunction(9));
        lab.framesWithin(200);
    }
    // Opens the window with material item 5; the teacher works in it each
    // time it comes up (again after a send) and closes it in the end.
    bool inWindow(const std::function<void(ABForm &)> &teacher)
    {
        return workInModal<ABForm>([&] { lab.clickItem(9, 5); }, teacher);
    }
    QString line(ABForm &form, int row) { return form.PointList()->item(row)->text(); }
    QLabel *position(ABForm &form) { return form.Player()->PosLabel(); }
    // The playback runs on for so many seconds.
    void listen(ABForm &form, int seconds, const char *shows)
    {
        lab.app().clock().advance(seconds * 1000);
        EXPECT_TRUE(lab.runUntil([&] { return position(form)->text() == QLatin1String(shows); }))
            << position(form)->text().toStdString();
    }
    void open(ABForm &form, const char *file)
    {
        EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->FileList(), QLatin1String(file))) << file;
    }
    void pickRow(ABForm &form, int row)
    {
        EXPECT_TRUE(ControlPcLab::clickEntry(form.PointList(), line(form, row - 1).trimmed())) << row;
        EXPECT_EQ(form.PointList()->currentRow(), row - 1);
    }
    QStringList messages() { return lab.app().messages; }
    QString text(const char *key) { return lab.c().texts.value(key); }

    ControlPcLab lab;
};

} // namespace

TEST_F(AbWindow, PointsMarkedWhileListeningGoToTheBoxesAndStayForTheNextOpening)
{
    if (!Mp3EncoderAvailable())
        GTEST_SKIP() << "no MP3 encoder to prepare the files";
    int shown = 0;
    std::vector<QByteArray> sent;
    const bool opened = inWindow([&](ABForm &form) {
        if (++shown == 2) {
            // Back after the send, the points packed into rows 1 and 2.
            sent = lab.frames(8);
            EXPECT_EQ(line(form, 0), QStringLiteral("  1.  [A] 00:05    [B] 00:12"));
            EXPECT_EQ(line(form, 1), QStringLiteral("  2.  [A] 00:03    [B] 00:08"));
            for (int row = 2; row < 20; ++row)
                EXPECT_TRUE(line(form, row).endsWith(QStringLiteral("[A] 00:00    [B] 00:00"))) << row;
            EXPECT_TRUE(form.SendButton()->isEnabled());
            ControlPcLab::click(form.SetButton());
            return;
        }
        EXPECT_EQ(form.windowTitle(), lab.c().texts.item("MStr_StuffMakeItem", 5).trimmed());
        EXPECT_TRUE(lab.controlPcOn()) << "the boxes hear the PC while it is open";
        EXPECT_EQ(form.PointList()->count(), 20);
        EXPECT_EQ(line(form, 2), QStringLiteral("  3.  [A] 00:00    [B] 00:00"));
        EXPECT_FALSE(form.SendButton()->isEnabled());
        EXPECT_FALSE(form.AButton()->isEnabled());
        EXPECT_EQ(form.NoCombo()->count(), 99);
        EXPECT_EQ(form.NoCombo()->currentText(), QStringLiteral("  1"));
        EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->PathList(), QStringLiteral("Lessons")));

        // Row 2 on the MP3: A at 5 s, B at 12 s of its playback.
        open(form, "song.mp3");
        EXPECT_EQ(form.Player()->LenLabel()->text(), QStringLiteral("00 : 00 : 30"));
        EXPECT_TRUE(form.Player()->StopButton()->isEnabled());
        pickRow(form, 2);
        listen(form, 5, "00 : 00 : 05");
        EXPECT_TRUE(ControlPcLab::click(form.AButton()));
        EXPECT_TRUE(form.SendButton()->isEnabled());
        listen(form, 7, "00 : 00 : 12");
        EXPECT_TRUE(ControlPcLab::click(form.BButton()));
        EXPECT_EQ(line(form, 1), QStringLiteral("  2.  [A] 00:05    [B] 00:12"));
        EXPECT_EQ(form.PointList()->currentRow(), 1) << "B keeps the row";

        // Row 5 on the WAV, B marked before A: swapped at the send. Row 7
        // gets an A only: dropped.
        open(form, "story.wav");
        EXPECT_EQ(form.Player()->LenLabel()->text(), QStringLiteral("00 : 01 : 35"));
        pickRow(form, 5);
        listen(form, 3, "00 : 00 : 03");
        EXPECT_TRUE(ControlPcLab::click(form.BButton()));
        listen(form, 5, "00 : 00 : 08");
        EXPECT_TRUE(ControlPcLab::click(form.AButton()));
        EXPECT_EQ(line(form, 4), QStringLiteral("  5.  [A] 00:08    [B] 00:03"));
        // Row 7 at 40 s, the slider dragged there while playing: playback
        // pauses while it is held and goes on from where it is let go.
        pickRow(form, 7);
        QSlider *slider = form.Player()->PosSlider();
        mousePress(slider, sliderPoint(slider, 8));
        EXPECT_FALSE(form.Player()->StopButton()->isEnabled()) << "grabbed: paused";
        mouseMove(slider, sliderPoint(slider, 40), Qt::LeftButton);
        mouseRelease(slider, sliderPoint(slider, 40));
        EXPECT_TRUE(lab.runUntil([&] { return form.Player()->StopButton()->isEnabled(); }));
        EXPECT_EQ(position(form)->text(), QStringLiteral("00 : 00 : 40"));
        listen(form, 1, "00 : 00 : 41");
        EXPECT_TRUE(ControlPcLab::click(form.AButton()));
        EXPECT_EQ(line(form, 6), QStringLiteral("  7.  [A] 00:41    [B] 00:00"));

        // Segment 12, then Send.
        form.NoCombo()->setFocus();
        for (int i = 0; i < 11; ++i)
            pressKey(form.NoCombo(), Qt::Key_Down);
        EXPECT_EQ(form.NoCombo()->currentText(), QStringLiteral(" 12"));
        lab.frames(0);
        EXPECT_TRUE(ControlPcLab::click(form.SendButton()));
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(shown, 2);
    std::vector<QByteArray> expected = pointFrames(12, 1, 5, 12);
    for (const QByteArray &frame : pointFrames(12, 2, 3, 8))
        expected.push_back(frame);
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(std::vector<QByteArray>(sent.begin(), sent.begin() + 8), expected);
    for (const QByteArray &frame : lab.framesWithin(200))
        EXPECT_FALSE(isPointFrame(frame)) << frame.toHex().toStdString();
    EXPECT_FALSE(lab.controlPcOn());
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();

    // Opened again: the points, the folder and the segment as it closed.
    // Clear empties the points; closing keeps folder and segment again.
    for (int opening = 0; opening < 2; ++opening) {
        inWindow([&](ABForm &form) {
            EXPECT_EQ(QDir(form.Browser()->fileFolder()), QDir(lab.app().folder() + QStringLiteral("/C/Lessons")));
            EXPECT_EQ(form.NoCombo()->currentText(), QStringLiteral(" 12"));
            EXPECT_EQ(form.SendButton()->isEnabled(), opening == 0);
            EXPECT_EQ(line(form, 1), opening == 0 ? QStringLiteral("  2.  [A] 00:03    [B] 00:08")
                                                  : QStringLiteral("  2.  [A] 00:00    [B] 00:00"));
            if (opening == 0) {
                EXPECT_TRUE(ControlPcLab::click(form.ClearButton()));
                EXPECT_EQ(line(form, 0), QStringLiteral("  1.  [A] 00:00    [B] 00:00"));
                EXPECT_FALSE(form.SendButton()->isEnabled());
            }
            ControlPcLab::closeBox(&form);
        });
    }
}

TEST_F(AbWindow, WhatThePlayerCannotTakeAndWhatNoFrameCarriesEndWithAMessage)
{
    lab.app().writeFile(QStringLiteral("C/Lessons/notes.txt"), "text");
    lab.app().writeFile(QStringLiteral("C/Lessons/broken.wav"), "not a wave at all");
    QFile::copy(lab.app().folder() + QStringLiteral("/C/Lessons/story.wav"),
                lab.app().folder() + QStringLiteral("/C/Lessons/a.b.wav"));
    int shown = 0;
    std::vector<QByteArray> sent;
    inWindow([&](ABForm &form) {
        if (++shown == 2) {
            sent = lab.frames(8);
            ControlPcLab::closeBox(&form);
            return;
        }
        EXPECT_TRUE(ControlPcLab::clickEntry(form.Browser()->PathList(), QStringLiteral("Lessons")));
        struct Case {
            const char *file;
            const char *message;
        };
        const Case cases[] = {
            {"notes.txt", "MStr_OpenFileFail"},
            // The extension is all after the first dot: BWAV.
            {"a.b.wav", "MStr_OpenFileFail"},
            {"broken.wav", "MStr_OpenPlayProcedureFail"},
        };
        for (const Case &k : cases) {
            lab.app().messages.clear();
            open(form, k.file);
            EXPECT_EQ(messages(), QStringList{text(k.message)}) << k.file;
            EXPECT_FALSE(form.AButton()->isEnabled()) << k.file;
            EXPECT_FALSE(form.Player()->PlayButton()->isEnabled()) << k.file;
        }
        // No sound output: the file loads, but every play says so.
        lab.app().messages.clear();
        lab.app().sound.devices->outputPresent = false;
        open(form, "story.wav");
        EXPECT_TRUE(ControlPcLab::click(form.Player()->PlayButton()));
        EXPECT_EQ(messages(), QStringList(2, text("MStr_OpenPlayProcedureFail")));
        EXPECT_TRUE(form.AButton()->isEnabled());
        lab.app().sound.devices->outputPresent = true;

        // Only half rows: nothing goes out and Send goes grey.
        lab.app().messages.clear();
        EXPECT_TRUE(ControlPcLab::click(form.Player()->PlayButton()));
        listen(form, 13, "00 : 00 : 13");
        EXPECT_TRUE(ControlPcLab::click(form.AButton()));
        pickRow(form, 2);
        EXPECT_TRUE(ControlPcLab::click(form.BButton()));
        lab.frames(0);
        EXPECT_TRUE(ControlPcLab::click(form.SendButton()));
        EXPECT_FALSE(form.SendButton()->isEnabled());
        EXPECT_TRUE(lab.framesWithin(100).empty());
        EXPECT_EQ(shown, 1) << "nothing to send: the window stays";

        // 00:13 to 00:20 on row 1 goes like any point (the host reads a
        // frame by its length, 13 is an ordinary byte there), then row 2.
        pickRow(form, 1);
        EXPECT_TRUE(ControlPcLab::click(form.AButton()));
        listen(form, 7, "00 : 00 : 20");
        EXPECT_TRUE(ControlPcLab::click(form.BButton()));
        pickRow(form, 2);
        EXPECT_TRUE(ControlPcLab::click(form.AButton()));
        listen(form, 1, "00 : 00 : 21");
        EXPECT_TRUE(ControlPcLab::click(form.BButton()));
        EXPECT_TRUE(ControlPcLab::click(form.SendButton()));
    });
    EXPECT_EQ(shown, 2);
    std::vector<QByteArray> expected = pointFrames(1, 1, 13, 20);
    for (const QByteArray &f : pointFrames(1, 2, 20, 21))
        expected.push_back(f);
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
}
