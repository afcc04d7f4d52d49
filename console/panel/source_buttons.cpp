// The audio-source panel: one button per wired source (teacher, control
// PC, content PC, then the other sources in channel order), the MP3
// recorder button after them, and the earphone, amplifier and Rec buttons
// of the current function in the first grid row.
#include "panel/button_panel.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "panel/panel_state.h"
#include "panel/slot_layout.h"

#include <algorithm>

namespace {

// The source buttons 1 to 9 whose visibility and routing info each layout resets.
constexpr int MusicButtonCount = 9;

// Clamping keeps every source loop inside the tables whatever SourceButtonCount holds.
int sourceCount(const PanelState &panel)
{
    return std::clamp(panel.SourceButtonCount, 0, MaxSourceButtons);
}

// The source modes: which of the buttons 1 to n (the sources) are shown;
// n + 1, the MP3 button, never is.
struct SourceMode {
    int Mode;
    bool TeacherShown;
    int First; // 0: none
    int Last;  // -1: the last source
};
// Read by SetSourceButtonMode. For example, mode 4 shows buttons 2 to n, mode 5 shows buttons 1
// and 2, and mode 2 shows none. TeacherShown moves the side buttons one slot to the right.
constexpr SourceMode SourceModes[] = {
    {1, true, 1, -1},
    {2, false, 0, 0},
    {3, true, 1, 1},
    {4, false, 2, -1},
    {5, true, 1, 2},
};

// The side buttons each function has: earphone, amplifier, Rec.
struct SideButtons {
    bool Earphone = false;
    bool Amplifier = false;
    bool Rec = false;
};

// Function 2 has earphone and amplifier, plus Rec unless OptTuitionRec is set. Functions 6 and 10
// have earphone and amplifier only. Every other function has no side buttons.
SideButtons sideButtonsOf(const Console &console)
{
    switch (console.core.CurrentFunction) {
    case 2: return {true, true, !console.options.OptTuitionRec};
    case 6:
    case 10: return {true, true, false};
    default: return {};
    }
}

} // namespace

// The table must be built first, because the layout and the tips read its slots; the channel order
// is built last.
void RebuildSourceButtons(Console &console)
{
    BuildSourceButtonTable(console);
    LayoutSourceButtons(console, 0, 0);
    SetSourceButtonTips(console);
    BuildSourceChannelOrder(console);
}

// The mode argument is ignored. A nonzero visible shows each placed source; zero leaves them
// hidden, since they are all hidden before placing.
void LayoutSourceButtons(Console &console, int visible, int /*mode*/)
{
    PanelState &panel = console.panel;
    const AdvanceOptions &opt = console.options;
    // Every source and side button copies function button 1's size, so that button must already be
    // sized; the design gives it 660 x 540 twips.
    const PanelButton &size = panel.FunctionButton[1];
    for (int i = 1; i <= MusicButtonCount; ++i) {
        panel.MusicButton[size_t(i)].Visible = false;
        // Clearing the info keeps no old type, channel or video input on buttons beyond n.
        panel.SourceButtons[size_t(i)] = {};
    }
    const auto sized = [&](PanelButton &b) {
        b.Width = size.Width;
        b.Height = size.Height;
    };

    const int n = sourceCount(panel);
    int slot = 0;
    bool takeBack = false;
    for (int i = 1; i <= n; ++i) {
        // Button 1 takes slot 1 and button 2 starts the second row: the
        // first row's other sources are the side buttons'.
        slot = i == 2 ? 4 : slot + 1;
        // The button after a hidden control PC reuses its slot. If button 2 is the hidden control
        // PC, buttons 2, 3 and 4 take slots 4, 4 and 5.
        if (takeBack) {
            --slot;
            takeBack = false;
        }
        const SourceButtonSlot &source = panel.SourceButtonSlots[size_t(i)];
        PanelButton &button = panel.MusicButton[size_t(i)];
        PlaceInSlot(console, slot, button, visible != 0);
        sized(button);
        // With OptStuffCascade, type 2 shows icon 3, and the video lookup below matches this icon
        // rather than the raw type.
        const int icon = source.SourceType == 2 && opt.OptStuffCascade ? 3 : source.SourceType;
        button.Picture = icon;

        SourceButtonInfo &info = panel.SourceButtons[size_t(i)];
        info.SourceType = source.SourceType;
        info.Channel = source.Channel;
        // The first VideoCombTable row whose source equals the icon gives the video input; with no
        // match it stays 0.
        for (int row = 1; row <= VideoCombSize; ++row) {
            const VideoCombEntry &comb = console.settings.VideoCombTable[size_t(row)];
            if (comb.Source.toNumber() == icon) {
                info.VideoInput = int(comb.Target.toNumber());
                break;
            }
        }
        // A hidden control-PC button gives its place to the next source.
        if (!opt.OptDispControlPc && source.SourceType == 2)
            takeBack = true;
    }

    // The MP3 button goes to the slot after the last source, so with n = 0 it is button 1 in slot
    // 1. It is placed without being shown, and its Visible value is kept as it stood.
    PanelButton &mp3 = panel.MusicButton[size_t(n + 1)];
    mp3.Picture = Mp3Picture;
    sized(mp3);
    const bool mp3Shown = mp3.Visible;
    PlaceInSlot(console, slot + 1, mp3, false);
    mp3.Visible = mp3Shown;

    // The side buttons get the first row's Top here; their Left and Slot come from
    // LayoutSourceSideButtons.
    const int firstRowTop = console.runtime.ButtonGrid[1].Top;
    for (PanelButton *side : {&panel.MOutButton, &panel.SpeakerButton, &panel.RecButton}) {
        side->Top = firstRowTop;
        sized(*side);
        side->Visible = false;
    }
}

// Each source's tip is the source-type name, using the same type 2 to 3 swap as the icons.
void SetSourceButtonTips(Console &console)
{
    PanelState &panel = console.panel;
    const AdvanceOptions &opt = console.options;
    const TextVariables &t = console.texts;
    const int n = sourceCount(panel);
    std::array<QString, MusicButtonCount + 1> tips;
    for (int i = 1; i <= n; ++i) {
        int type = panel.SourceButtonSlots[size_t(i)].SourceType;
        if (type == 2 && opt.OptStuffCascade)
            type = 3;
        tips[size_t(i)] = t.item("MStr_MusicSource", type);
    }
    // Equal names are numbered in button order, each group from its first
    // member; a numbered name no longer matches its group.
    for (int i = 1; i <= n; ++i) {
        // Worked run with tips A, B, A, A: at i = 1 they become "A1 ", B, "A2 ", "A3 ". Each
        // numbered tip then matches no other, so later passes change nothing.
        const QString name = tips[size_t(i)];
        int number = 0;
        for (int j = 1; j <= n; ++j) {
            if (j == i || tips[size_t(j)] != name)
                continue;
            if (number == 0) {
                number = 1;
                tips[size_t(i)] = name + QStringLiteral("1 ");
            }
            ++number;
            tips[size_t(j)] = name + QString::number(number) + QLatin1Char(' ');
        }
    }
    // Channels are appended after numbering, so they never split or join a group of equal names.
    if (opt.OptMBChTip) {
        for (int i = 1; i <= n; ++i)
            tips[size_t(i)] += QStringLiteral("[ CH:%1 ] ").arg(panel.SourceButtonSlots[size_t(i)].Channel);
    }
    for (int i = 1; i <= n; ++i) {
        panel.MusicButton[size_t(i)].ToolTip = tips[size_t(i)];
        // Name receives the final numbered tip, so the routing reads the same text the button
        // shows.
        panel.SourceButtons[size_t(i)].Name = tips[size_t(i)];
    }

    // The MP3 button sits at index n + 1, right after the sources.
    panel.MusicButton[size_t(n + 1)].ToolTip = t.value("MStr_DigRecMusic");
    panel.MOutButton.ToolTip = t.value("MStr_MusicOut");
    panel.RecButton.ToolTip = t.item("MStr_TuitionItem", 4);
    QString amplifier = t.value("MStr_SpeakerButton");
    if (opt.OptMBChTip) {
        // A negative speaker channel shows "[ CH:? ]", without the trailing space of the numbered
        // form.
        amplifier += opt.OptSpeakerChannel < 0 ? QStringLiteral("[ CH:? ]")
                                               : QStringLiteral("[ CH:%1 ] ").arg(opt.OptSpeakerChannel);
    }
    panel.SpeakerButton.ToolTip = amplifier;
}

// An unknown mode returns before anything changes, including ActiveSourceButton.
void SetSourceButtonMode(Console &console, int mode)
{
    const auto it = std::find_if(std::begin(SourceModes), std::end(SourceModes),
                                 [mode](const SourceMode &m) { return m.Mode == mode; });
    if (it == std::end(SourceModes))
        return;
    PanelState &panel = console.panel;
    const AdvanceOptions &opt = console.options;
    panel.ActiveSourceButton = 0;
    const int n = sourceCount(panel);
    // Last -1 means n, and a fixed Last is capped at n, so mode 5 with n = 1 shows only button 1.
    // The MP3 button at n + 1 always falls outside the range and is hidden.
    const int last = it->Last < 0 ? n : std::min(it->Last, n);
    for (int i = 1; i <= n + 1; ++i)
        panel.MusicButton[size_t(i)].Visible = it->First != 0 && i >= it->First && i <= last;
    // Mode 1 also takes the mark off a marked MP3 button.
    if (mode == 1 && panel.MusicButtonOn[size_t(n + 1)])
        MarkSourceButton(console, n + 1, false);
    panel.TeacherSourceShown = it->TeacherShown;

    // The control PC is found by source type 2; a result of 0 means there is none.
    if (!opt.OptDispControlPc) {
        if (const int controlPc = FindSourceButtonByType(console, 2))
            panel.MusicButton[size_t(controlPc)].Visible = false;
    }
    // This runs after TeacherSourceShown is set, because the side buttons' first slot depends on
    // it.
    LayoutSourceSideButtons(console);

    // Network boxes with the voice-talk control: the teacher's button
    // switches the talk; nothing else of the panel routes.
    if (opt.OptBoxType == 5 && opt.OptPellar) {
        // For box type 5 with OptPellar, only button 1 keeps the mode's visibility. MOut and the
        // speaker are hidden, and Rec stays as the side layout left it.
        for (int i = 2; i <= n; ++i)
            panel.MusicButton[size_t(i)].Visible = false;
        panel.SpeakerButton.Visible = false;
        panel.MOutButton.Visible = false;
    }
}

// All side marks are cleared and the side buttons hidden, then the ones the function has take the
// first row's slots after the teacher's. For function 2 with OptSpeaker and no OptTuitionRec, a
// shown teacher gives MOut slot 2 and speaker slot 3, and Rec is skipped. Without the teacher they
// take slots 1, 2 and 3.
void LayoutSourceSideButtons(Console &console)
{
    PanelState &panel = console.panel;
    const SideButtons has = sideButtonsOf(console);
    panel.MOutButtonOn = false;
    panel.SpeakerButtonOn = false;
    panel.RecButtonOn = false;
    panel.MOutButton.Visible = false;
    panel.SpeakerButton.Visible = false;
    panel.RecButton.Visible = false;

    int slot = panel.TeacherSourceShown ? 1 : 0;
    const auto placeNext = [&](PanelButton &button) {
        ++slot;
        // Only Left is set here; Top was set by LayoutSourceButtons.
        button.Left = console.runtime.ButtonGrid[size_t(slot)].Left;
        button.Slot = slot;
        button.Visible = true;
    };
    if (has.Earphone)
        placeNext(panel.MOutButton);
    if (has.Amplifier && console.options.OptSpeaker)
        placeNext(panel.SpeakerButton);
    // Rec only where the first row has a place left.
    if (has.Rec && slot < 3)
        placeNext(panel.RecButton);
}

// MusicFrame is placed on the active console. Each window's NoMusicFrame then copies its place,
// size and caption but keeps its own visibility, so the two frames cover the same area.
void PlaceSourceFrame(Console &console)
{
    PlaceConsoleFrame(console, &ConsoleWindowPanel::MusicFrame, 540);
    for (PanelWindow w : BothWindows) {
        ConsoleWindowPanel &window = console.panel.window(w);
        const bool shown = window.NoMusicFrame.Visible;
        window.NoMusicFrame = window.MusicFrame;
        window.NoMusicFrame.Visible = shown;
    }
}

void ClearSourceButtons(Console &console)
{
    // The marks are cleared before ConnectSub resets all routing.
    ClearSourceMarks(console);
    ConnectSub::ResetAllRouting(console);
}

// Only MOut, the speaker and source buttons 1 to 9 lose their marks; RecButtonOn is left as it is.
void ClearSourceMarks(Console &console)
{
    PanelState &panel = console.panel;
    panel.MOutButtonOn = false;
    panel.SpeakerButtonOn = false;
    for (int i = 1; i <= MusicButtonCount; ++i)
        MarkSourceButton(console, i, false);
}

int GetVideoSourceButton(const Console &console)
{
    const PanelState &panel = console.panel;
    // Button 1 is never the video source. The first marked button from 2 onward decides the
    // answer: if it has no video input, the result is 0 even when a later marked button has one.
    for (int i = 2; i <= sourceCount(panel); ++i) {
        if (panel.MusicButtonOn[size_t(i)])
            return panel.SourceButtons[size_t(i)].VideoInput > 0 ? i : 0;
    }
    return 0;
}
