/*
 * Turns the panel model into the list of buttons a frame widget draws, per window and frame kind,
 * and finds the model frame a widget shows. FrameButtons gathers the buttons of one kind and drops
 * invisible ones. It colours each button by its mark, using the active colour when on and the
 * button face when off, and copies the twip geometry, tooltip and picture. Item buttons take a
 * run-time tooltip when one has been set. FrameOf picks the stored frame, with item frames chosen
 * by family.
 */
#include "panel/panel_frames.h"

#include "boxcmd/source_table.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "panel/item_families.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"

namespace {

// An on mark draws in the scheme's active button colour, an off mark in the system button face.
qint32 markColor(const Console &console, bool on)
{
    return on ? console.colors.ActiveButtonColor : SysButtonFaceColor;
}

// Skipped buttons leave gaps in Index, so a widget must match buttons by Index rather than by
// position in the list.
void add(std::vector<DrawnButton> &out, int index, const PanelButton &b, qint32 backColor, bool enabled = true)
{
    if (!b.Visible)
        return;
    DrawnButton d;
    d.Index = index;
    d.Twips = QRect(b.Left, b.Top, b.Width, b.Height);
    d.ToolTip = b.ToolTip;
    // The caption is the trimmed tooltip, so padded tips draw without blanks at their edges.
    d.Caption = b.ToolTip.trimmed();
    d.BackColor = backColor;
    d.Picture = b.Picture;
    d.Enabled = enabled;
    out.push_back(d);
}

} // namespace

std::vector<DrawnButton> FrameButtons(const Console &console, PanelWindow window, PanelFrameKind kind, int family)
{
    const PanelState &panel = console.panel;
    std::vector<DrawnButton> out;
    switch (kind) {
    case PanelFrameKind::Public: {
        const ConsoleWindowPanel &w = panel.window(window);
        add(out, PublicHelp, w.BoxHelpButton, w.BoxHelpButton.BackColor);
        add(out, PublicEarSource, w.EarMSourceButton, w.EarMSourceButton.BackColor);
        add(out, PublicVideoSpy, w.VideoSpyButton, w.VideoSpyButton.BackColor);
        add(out, PublicCall, w.CallButton, w.CallButton.BackColor);
        break;
    }
    case PanelFrameKind::Function: {
        // Each window marks its own function buttons.
        const auto &on = panel.window(window).FunctionButtonOn;
        for (int n = 1; n <= 11; ++n)
            add(out, n, panel.FunctionButton[size_t(n)], markColor(console, on[size_t(n)]));
        // Undo and Enter always use the face colour, and their enabled state comes from the main
        // window state rather than from the button's own Enabled.
        add(out, FunctionUndo, panel.UndoButton, SysButtonFaceColor, console.mainwin.UndoButtonEnabled);
        add(out, FunctionEnter, panel.EnterButton, SysButtonFaceColor, console.mainwin.EnterButtonEnabled);
        // A waiting selection flashes the Enter picture.
        if (!out.empty() && out.back().Index == FunctionEnter)
            out.back().Picture = console.mainwin.EnterPictureAtRest ? EnterPictureAtRest : EnterPictureFlashing;
        break;
    }
    case PanelFrameKind::Item: {
        const ItemFamily *items = findItemFamily(family);
        if (!items)
            break;
        // Only buttons 1 to ButtonCount are drawn, whatever else the array holds.
        const auto &buttons = panel.ItemFamilies[size_t(familyIndex(family))].Buttons;
        for (int n = 1; n <= items->ButtonCount; ++n) {
            if (!buttons[size_t(n)].Visible)
                continue;
            add(out, n, buttons[size_t(n)], markColor(console, ItemButtonOn(console, family, n)), buttons[size_t(n)].Enabled);
            // A tooltip the run has changed (exam item 3: issue or collect).
            const QString tip = family >= 1 && family <= 11 ? panel.ItemButtonTip[size_t(family)][size_t(n)] : QString();
            if (!tip.isEmpty()) {
                out.back().ToolTip = tip;
                out.back().Caption = tip.trimmed();
            }
        }
        break;
    }
    case PanelFrameKind::Music: {
        // Source buttons 1 to 9 keep separate marks for the main window and the hand box, while
        // the output, speaker and record marks are shared by both.
        const auto &marks = window == PanelWindow::Main ? panel.MusicButtonOn : panel.HandBoxMusicButtonOn;
        for (int i = 1; i <= 9; ++i)
            add(out, i, panel.MusicButton[size_t(i)], markColor(console, marks[size_t(i)]));
        add(out, SourceMOut, panel.MOutButton, markColor(console, panel.MOutButtonOn));
        add(out, SourceSpeaker, panel.SpeakerButton, markColor(console, panel.SpeakerButtonOn));
        add(out, SourceRec, panel.RecButton, markColor(console, panel.RecButtonOn));
        break;
    }
    }
    return out;
}

const PanelFrame &FrameOf(const Console &console, PanelWindow window, PanelFrameKind kind, int family)
{
    const ConsoleWindowPanel &w = console.panel.window(window);
    switch (kind) {
    case PanelFrameKind::Public: return w.PublicFunctionFrame;
    case PanelFrameKind::Function: return w.FunctionFrame;
    case PanelFrameKind::Music: return w.MusicFrame;
    case PanelFrameKind::Item: break;
    }
    const int index = familyIndex(family);
    // A family with no index falls back to item frame 0 rather than failing.
    return w.ItemFrame[size_t(index < 0 ? 0 : index)];
}
