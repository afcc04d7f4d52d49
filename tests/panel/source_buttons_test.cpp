// The audio-source panel: the button table from the channel setup, the
// places on the grid, pictures and names, the source modes and the side
// buttons of each function.
#include "boxcmd/channel_info_file.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "panel/button_panel.h"
#include "panel/panel_fixture.h"
#include "panel/panel_state.h"

#include <gtest/gtest.h>

#include <utility>
#include <QRect>

namespace {

// Each test gets a fresh PanelConsole with the layout options cleared, so the only changes in
// effect are the ones the test makes.
class SourcePanel : public ::testing::Test {
protected:
    // After this call every test starts with OptDispControlPc on, box type 1 and host version 2
    // until it changes them.
    SourcePanel() { t.clearLayoutOptions(); }

    // Only these channels are set up: (channel, source type), enabled.
    void channels(std::initializer_list<std::pair<int, int>> entries)
    {
        // Every channel entry is reset first, so the listed channels are the whole setup. Each
        // listed channel gets the pair {1, type}.
        t->settings.ChannelSetup.fill({});
        for (const auto &[channel, type] : entries)
            t->settings.ChannelSetup[size_t(channel)] = {1, quint8(type)};
    }

    // The table, the layout and the tooltips, as the callers rebuild them.
    void rebuild()
    {
        BuildSourceButtonTable(t.console());
        // Layout is run with mode 0, so every button comes out hidden until SetSourceButtonMode is
        // called. That is why the strings read right after rebuild are all in parentheses.
        LayoutSourceButtons(t.console(), 0, 0);
        SetSourceButtonTips(t.console());
        BuildSourceChannelOrder(t.console());
    }

    // Reads MusicButton 1 to 9. These are up to eight source buttons plus the MP3 button, which is
    // the ninth when all eight sources are filled.
    QString buttons() const { return describeSlots(panel().MusicButton.data(), 9); }

    // "type/channel" of the laid-out buttons.
    QString table() const
    {
        QStringList rows;
        // SourceButtons is 1-based up to SourceButtonCount. Each entry prints as type/channel, so
        // the default setup gives "1/2 2/3 3/4".
        for (int i = 1; i <= panel().SourceButtonCount; ++i)
            rows << QStringLiteral("%1/%2").arg(panel().SourceButtons[size_t(i)].SourceType).arg(
                        panel().SourceButtons[size_t(i)].Channel);
        return rows.join(QLatin1Char(' '));
    }

    QString tip(int i) const { return panel().MusicButton[size_t(i)].ToolTip; }
    const PanelState &panel() const { return t.console().panel; }

    // It is mutable so the const helpers above can call t.console().
    mutable PanelConsole t;
};

} // namespace

TEST_F(SourcePanel, DefaultSetupOfTheOlderHosts)
{
    LoadChannelInfo(t.console()); // no file: teacher 2, control PC 3, content PC 4
    rebuild();
    EXPECT_EQ(table(), QStringLiteral("1/2 2/3 3/4"));
    // The fourth button is the MP3 button, placed in the slot after the three sources.
    EXPECT_EQ(buttons(), QStringLiteral("(1@1) (2@4) (3@5) (4@6)")) << "laid out hidden";
    SetSourceButtonMode(t.console(), 1);
    EXPECT_EQ(buttons(), QStringLiteral("1@1 2@4 3@5 (4@6)")) << "the MP3 button waits";
    EXPECT_EQ(panel().MusicButton[4].Picture, Mp3Picture);
    EXPECT_EQ(panel().MusicButton[2].Picture, 2);
    EXPECT_EQ(tip(1), QStringLiteral(" Teacher "));
    EXPECT_EQ(tip(4), QStringLiteral(" Digital recorder "));
    EXPECT_EQ(panel().SourceButtons[2].Name, QStringLiteral(" Control PC "));
    EXPECT_EQ(panel().MusicButton[2].Width, 660);
}

TEST_F(SourcePanel, NewerHostsReadChannelZero)
{
    channels({{0, 1}, {5, 2}, {6, 3}});
    rebuild();
    EXPECT_EQ(table(), QStringLiteral("0/0 2/5")) << "host version 2 never reads channel 0";
    // From host version 3, channel 0 is read as a source, so the teacher on channel 0 appears with
    // type 1 and the content PC on channel 6 joins the table.
    t->options.OptVoqHostVer = 3;
    rebuild();
    EXPECT_EQ(table(), QStringLiteral("1/0 2/5 3/6"));
    t->options.OptMBChTip = true;
    SetSourceButtonTips(t.console());
    EXPECT_EQ(tip(1), QStringLiteral(" Teacher [ CH:0 ] "));
}

TEST_F(SourcePanel, TwoScreensMakeTheControlPcTwoButtons)
{
    channels({{2, 1}, {3, 2}, {4, 3}, {7, 6}});
    t->options.OptTwoScreen = true;
    rebuild();
    EXPECT_EQ(table(), QStringLiteral("1/2 2/3 3/3 6/7")) << "the content-PC channel gives no button";
    // The second control-PC button carries the content PC's picture 3 and the content PC's
    // tooltip.
    EXPECT_EQ(panel().MusicButton[3].Picture, 3);
    EXPECT_EQ(tip(3), QStringLiteral(" Content PC "));
}

TEST_F(SourcePanel, ContentPcTakesTheControlPcsPlaceWhenThereIsNone)
{
    channels({{2, 1}, {4, 3}, {9, 4}});
    rebuild();
    // With no type-2 channel, the content PC still gets slot 4. The slots therefore match the
    // default layout.
    EXPECT_EQ(table(), QStringLiteral("1/2 3/4 4/9"));
    EXPECT_EQ(buttons(), QStringLiteral("(1@1) (2@4) (3@5) (4@6)"));
}

TEST_F(SourcePanel, CascadedContentShowsOnTheControlPcButton)
{
    LoadChannelInfo(t.console());
    t->options.OptStuffCascade = true;
    // With cascading and this row set, button 2 shows picture 3 while its SourceType stays 2. Both
    // PC buttons take video input 7 from the row.
    t->settings.VideoCombTable[2] = {SettingsCell::number(3), SettingsCell::number(7)};
    rebuild();
    EXPECT_EQ(panel().SourceButtons[2].SourceType, 2) << "the source type stays";
    EXPECT_EQ(panel().MusicButton[2].Picture, 3);
    EXPECT_EQ(tip(2), QStringLiteral(" Content PC 1 "));
    EXPECT_EQ(tip(3), QStringLiteral(" Content PC 2 "));
    // The video input follows the picture's source type.
    EXPECT_EQ(panel().SourceButtons[2].VideoInput, 7);
    EXPECT_EQ(panel().SourceButtons[3].VideoInput, 7);
}

TEST_F(SourcePanel, AHiddenControlPcGivesItsPlaceAway)
{
    LoadChannelInfo(t.console());
    t->options.OptDispControlPc = false;
    rebuild();
    // Without the control PC, buttons 2 and 3 share slot 4 and the MP3 button moves up from slot 6
    // to slot 5.
    EXPECT_EQ(buttons(), QStringLiteral("(1@1) (2@4) (3@4) (4@5)"));
    // Modes 1, 4 and 5 all keep button 2 hidden while the option is off.
    for (int mode : {1, 4, 5}) {
        SetSourceButtonMode(t.console(), mode);
        EXPECT_FALSE(panel().MusicButton[2].Visible) << mode;
    }
    // The control PC as the last source: the MP3 button still follows it.
    channels({{2, 1}, {3, 2}});
    rebuild();
    EXPECT_EQ(panel().MusicButton[3].Picture, Mp3Picture);
    EXPECT_EQ(panel().MusicButton[3].Slot, 5);
}

TEST_F(SourcePanel, EqualNamesAreNumberedAndChannelsShown)
{
    // Types 4 and 6 occur more than once, so their names are numbered in channel order. Tapes are
    // on channels 9, 10 and 15 and CDs on 12 and 14. Because the table follows channel order, tape
    // 3 lands on button 7, after both CDs.
    channels({{2, 1}, {3, 2}, {9, 4}, {10, 4}, {12, 6}, {14, 6}, {15, 4}});
    rebuild();
    EXPECT_EQ(tip(3), QStringLiteral(" Recording tape 1 "));
    EXPECT_EQ(tip(4), QStringLiteral(" Recording tape 2 "));
    EXPECT_EQ(tip(5), QStringLiteral(" Music CD 1 "));
    EXPECT_EQ(tip(6), QStringLiteral(" Music CD 2 "));
    EXPECT_EQ(tip(7), QStringLiteral(" Recording tape 3 "));
    t->options.OptMBChTip = true;
    // A speaker channel of -1 prints as "?", and that tooltip has no trailing space.
    t->options.OptSpeakerChannel = -1;
    SetSourceButtonTips(t.console());
    EXPECT_EQ(tip(3), QStringLiteral(" Recording tape 1 [ CH:9 ] "));
    EXPECT_EQ(tip(4), QStringLiteral(" Recording tape 2 [ CH:10 ] "));
    // With channel tips on, a button's Name carries the same text as its tooltip.
    EXPECT_EQ(panel().SourceButtons[4].Name, tip(4));
    EXPECT_EQ(panel().SpeakerButton.ToolTip, QStringLiteral(" Amplifier [ CH:? ]"));
    t->options.OptSpeakerChannel = 40;
    SetSourceButtonTips(t.console());
    EXPECT_EQ(panel().SpeakerButton.ToolTip, QStringLiteral(" Amplifier [ CH:40 ] "));
    EXPECT_EQ(panel().MOutButton.ToolTip, QStringLiteral(" Earphone "));
    EXPECT_EQ(panel().RecButton.ToolTip, QStringLiteral(" Recording program "));
}

TEST_F(SourcePanel, TooManyChannelsFillEightButtonsAndTheMp3Button)
{
    // The teacher, control PC and content PC types each appear twice, and types 4 to 12 once each,
    // with channel 16 set to type 0.
    channels({{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 7}, {11, 8}, {12, 9},
              {13, 10}, {14, 11}, {15, 12}, {16, 0}});
    rebuild();
    EXPECT_EQ(table(), QStringLiteral("1/1 2/3 3/5 4/7 5/8 6/9 7/10 8/11")) << "the first of each, then in channel order";
    // The eight source buttons fill MusicButton 1 to 8, so the MP3 button is the ninth, at slot
    // 11.
    EXPECT_EQ(panel().MusicButton[9].Picture, Mp3Picture);
    EXPECT_EQ(panel().MusicButton[9].Slot, 11);
    // The free-source keys: PCs first, at most seven, never channel 0.
    QStringList cascade;
    // Channels 3 to 9 hold types 2 to 6 in channel order. The seven keys therefore start with both
    // control PCs (3, 4) and both content PCs (5, 6), and the type-1 channels 1 and 2 are absent.
    for (int k = 1; k <= 7; ++k)
        cascade << QStringLiteral("%1/%2").arg(panel().CascadeChannels[size_t(k)].Type).arg(
                       panel().CascadeChannels[size_t(k)].Channel);
    EXPECT_EQ(cascade.join(QLatin1Char(' ')), QStringLiteral("2/3 2/4 3/5 3/6 4/7 5/8 6/9"));
}

TEST_F(SourcePanel, SideButtonsFollowTheTeacherInTheFirstRow)
{
    LoadChannelInfo(t.console());
    rebuild();
    t->core.CurrentFunction = 2;
    t->options.OptSpeaker = true;
    // Mode 3 in function 2 shows only the teacher, so MOut and the speaker take the next two
    // places in the first row.
    SetSourceButtonMode(t.console(), 3);
    EXPECT_EQ(buttons(), QStringLiteral("1@1 (2@4) (3@5) (4@6)"));
    EXPECT_EQ(panel().MOutButton.Left, 1014);
    EXPECT_EQ(panel().SpeakerButton.Left, 1872);
    EXPECT_TRUE(panel().SpeakerButton.Visible);
    EXPECT_FALSE(panel().RecButton.Visible) << "no place left in the first row";
    EXPECT_EQ(panel().MOutButton.Top, 132);

    // With the speaker off, its place goes to the Rec button at the same Left.
    t->options.OptSpeaker = false;
    SetSourceButtonMode(t.console(), 3);
    EXPECT_FALSE(panel().SpeakerButton.Visible);
    EXPECT_TRUE(panel().RecButton.Visible);
    EXPECT_EQ(panel().RecButton.Left, 1872);

    // No source shown: the side buttons start at slot 1.
    SetSourceButtonMode(t.console(), 2);
    EXPECT_EQ(buttons(), QStringLiteral("(1@1) (2@4) (3@5) (4@6)"));
    EXPECT_FALSE(panel().TeacherSourceShown);
    // With the teacher hidden, each side button moves back one place. MOut goes from 1014 to 156
    // and Rec from 1872 to 1014.
    EXPECT_EQ(panel().MOutButton.Left, 156);
    EXPECT_EQ(panel().RecButton.Left, 1014);

    // Teaching with its recording item in place of the Rec button; other
    // functions have no side buttons at all, and each mode clears the marks.
    t->options.OptTuitionRec = true;
    // The mark is set beforehand so the test can see mode 5 clear it.
    t->panel.MOutButtonOn = true;
    SetSourceButtonMode(t.console(), 5);
    EXPECT_EQ(buttons(), QStringLiteral("1@1 2@4 (3@5) (4@6)"));
    EXPECT_FALSE(panel().RecButton.Visible);
    EXPECT_FALSE(panel().MOutButtonOn);
    // Functions 4 and 6 get no side buttons. In function 6, mode 4 shows the two PCs without the
    // teacher.
    t->core.CurrentFunction = 4;
    SetSourceButtonMode(t.console(), 1);
    EXPECT_FALSE(panel().MOutButton.Visible);
    t->core.CurrentFunction = 6;
    SetSourceButtonMode(t.console(), 4);
    EXPECT_EQ(buttons(), QStringLiteral("(1@1) 2@4 3@5 (4@6)"));
    EXPECT_EQ(panel().MOutButton.Left, 156);
}

TEST_F(SourcePanel, ModeOneClearsTheMp3ButtonAndTheActiveSource)
{
    LoadChannelInfo(t.console());
    rebuild();
    // Button 4 is the MP3 button in the default layout. It is marked and made the active source.
    MarkSourceButton(t.console(), 4, true);
    t->panel.ActiveSourceButton = 4;
    SetSourceButtonMode(t.console(), 5);
    EXPECT_TRUE(panel().MusicButtonOn[4]) << "other modes keep the mark";
    EXPECT_EQ(panel().ActiveSourceButton, 0);
    // Only mode 1 clears the MP3 mark, and it clears it on both consoles.
    SetSourceButtonMode(t.console(), 1);
    EXPECT_FALSE(panel().MusicButtonOn[4]);
    EXPECT_FALSE(panel().HandBoxMusicButtonOn[4]);
}

TEST_F(SourcePanel, VoiceTalkLeavesTheTeacherButtonAlone)
{
    LoadChannelInfo(t.console());
    rebuild();
    // Box type 5 with OptPellar set: in mode 1 the teacher button shows, but MOut and the speaker
    // stay hidden even with OptSpeaker on.
    t->options.OptBoxType = 5;
    t->options.OptPellar = true;
    t->options.OptSpeaker = true;
    t->core.CurrentFunction = 2;
    SetSourceButtonMode(t.console(), 1);
    EXPECT_EQ(buttons(), QStringLiteral("1@1 (2@4) (3@5) (4@6)"));
    EXPECT_FALSE(panel().MOutButton.Visible);
    EXPECT_FALSE(panel().SpeakerButton.Visible);
    SetSourceButtonMode(t.console(), 2);
    EXPECT_EQ(buttons(), QStringLiteral("(1@1) (2@4) (3@5) (4@6)"));
}

TEST_F(SourcePanel, MarksReachBothConsolesAndTheVideoSource)
{
    LoadChannelInfo(t.console());
    t->settings.VideoCombTable[1] = {SettingsCell::number(2), SettingsCell::number(5)};
    rebuild();
    // GetVideoSourceButton returns 0 while no marked button gives a video source. With this row
    // set, only marking the control PC (button 2) yields one.
    EXPECT_EQ(GetVideoSourceButton(t.console()), 0);
    MarkSourceButton(t.console(), 1, true);
    EXPECT_EQ(GetVideoSourceButton(t.console()), 0) << "never the teacher";
    MarkSourceButton(t.console(), 3, true);
    EXPECT_EQ(GetVideoSourceButton(t.console()), 0) << "the content PC has no video input";
    MarkSourceButton(t.console(), 2, true);
    EXPECT_EQ(GetVideoSourceButton(t.console()), 2);
    // Marking reaches the floating console as well as the main one.
    EXPECT_TRUE(panel().HandBoxMusicButtonOn[2]);

    // All three side marks are set so the test can show which ones ClearSourceButtons leaves
    // alone.
    t->panel.MOutButtonOn = t->panel.SpeakerButtonOn = t->panel.RecButtonOn = true;
    ClearSourceButtons(t.console());
    // Buttons 1 to 9 cover the eight sources and the MP3 button.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_FALSE(panel().MusicButtonOn[size_t(i)]);
        EXPECT_FALSE(panel().HandBoxMusicButtonOn[size_t(i)]);
    }
    EXPECT_FALSE(panel().MOutButtonOn || panel().SpeakerButtonOn);
    EXPECT_TRUE(panel().RecButtonOn) << "the Rec button keeps its mark";
}

TEST_F(SourcePanel, FrameOnTheActiveConsoleAndItsEmptyTwin)
{
    // On the main console, MusicFrame and NoMusicFrame get the same rectangle.
    PlaceSourceFrame(t.console());
    const ConsoleWindowPanel &main = t->panel.window(PanelWindow::Main);
    EXPECT_EQ(QRect(main.MusicFrame.Left, main.MusicFrame.Top, main.MusicFrame.Width, main.MusicFrame.Height),
              QRect(792, 540, 224, 170));
    EXPECT_EQ(QRect(main.NoMusicFrame.Left, main.NoMusicFrame.Top, main.NoMusicFrame.Width, main.NoMusicFrame.Height),
              QRect(792, 540, 224, 170));
    // Site number 80 makes the floating console the active one. A Left set by hand is kept there,
    // and NoMusicFrame follows it.
    t->options.OptSiteNumber = 80;
    t->panel.window(PanelWindow::HandBox).MusicFrame.Left = 33;
    PlaceSourceFrame(t.console());
    EXPECT_EQ(t->panel.window(PanelWindow::HandBox).MusicFrame.Left, 33);
    EXPECT_EQ(t->panel.window(PanelWindow::HandBox).NoMusicFrame.Left, 33);
}
