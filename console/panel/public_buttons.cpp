// The public buttons above the function panel: ask help, earphone source,
// image monitoring and roll call, side by side in the first grid row of
// the active console.
#include "panel/button_panel.h"

#include "core/advance_options.h"
#include "core/box_codes.h"
#include "core/class_roster.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "panel/panel_state.h"
#include "panel/slot_layout.h"

namespace {

// The help button's size and Top, which the other public buttons copy.
void copySizeOf(const PanelButton &from, PanelButton &to)
{
    // Top is copied too, so every public button shares the help button's row. A hidden help button
    // still passes on whatever size and Top it last held.
    to.Width = from.Width;
    to.Height = from.Height;
    to.Top = from.Top;
}

// Only the slot's Left is taken from the grid. Top comes from copySizeOf, and Slot records which
// slot was used.
void placeAtLeftOf(const Console &console, int slot, PanelButton &button)
{
    button.Left = console.runtime.ButtonGrid[size_t(slot)].Left;
    button.Slot = slot;
}

// Tag "1" together with the active button colour is how a public button shows that it is on.
void switchOn(const Console &console, MarkedButton &button)
{
    button.Tag = QStringLiteral("1");
    button.BackColor = console.colors.ActiveButtonColor;
}

} // namespace

// Works only on the active window. Shown buttons take slots from 1 in the order help, then call or
// earphone, then spy. For example, with help and call shown, help gets slot 1, call gets slot 2
// and spy gets slot 3.
void LayoutPublicButtons(Console &console)
{
    const AdvanceOptions &opt = console.options;
    const PanelWindow active = ActivePanelWindow(console);
    ConsoleWindowPanel &w = console.panel.window(active);

    PanelFrame &frame = w.PublicFunctionFrame;
    frame.Caption.clear();
    frame.Width = 224;
    frame.Height = 72;
    // Only the main window's frame is moved to the console column; the floating console keeps its
    // own place.
    if (active == PanelWindow::Main) {
        frame.Left = 792;
        frame.Top = 115;
    }

    int slot = 1; // the next free slot
    MarkedButton &help = w.BoxHelpButton;
    if (opt.OptBoxHelp) {
        help.Height = 540;
        help.Width = 660;
        placeAtLeftOf(console, slot++, help);
        // Help's Top is set after placement and becomes 200, and the later copySizeOf calls pass
        // it on to the other buttons.
        help.Top = 200;
        help.Visible = true;
        if (console.roster.BoxHelpMode)
            switchOn(console, help);
    } else {
        help.Visible = false;
    }

    // Earphone source or roll call: the floating console does not look at
    // the voice-talk option.
    MarkedButton &ear = w.EarMSourceButton;
    MarkedButton &call = w.CallButton;
    // Neither earphone nor call shows for box type 1, without the student earphone option, or on
    // the main window when OptPellar is set.
    const bool noPair = opt.OptBoxType == 1 || !opt.OptStEar || (active == PanelWindow::Main && opt.OptPellar);
    if (noPair) {
        ear.Visible = false;
        call.Visible = false;
        call.Tag.clear();
    } else if (opt.OptInstantCall && !opt.OptStPc) {
        copySizeOf(help, call);
        placeAtLeftOf(console, slot++, call);
        call.Visible = true;
        call.Tag = QStringLiteral("1");
        if (console.roster.CallButtonOn)
            call.BackColor = console.colors.ActiveButtonColor;
        ear.Visible = false;
    } else {
        call.Visible = false;
        call.Tag.clear();
        // Otherwise the earphone source button shows only when the earphone port option is set.
        if (opt.OptEarphonePort) {
            copySizeOf(help, ear);
            placeAtLeftOf(console, slot++, ear);
            ear.Visible = true;
        } else {
            ear.Visible = false;
        }
    }

    // Image monitoring gets its place; the functions that monitor seats
    // show it.
    MarkedButton &spy = w.VideoSpyButton;
    // Spy is last in the row, so slot is not advanced. Its Visible flag is left untouched in this
    // branch.
    if (opt.OptBoxType != 1 && (opt.OptPosMoveCcd || opt.OptStudentMoveCcd || opt.OptStudentFixCcd)) {
        copySizeOf(help, spy);
        placeAtLeftOf(console, slot, spy);
    } else {
        spy.Visible = false;
    }

    // Without any box code, all four public buttons end hidden, whatever the placement above set.
    if (!HasAnyBoxCode(console))
        HidePublicButtons(console);
}

void HidePublicButtons(Console &console)
{
    ConsoleWindowPanel &w = console.panel.window(ActivePanelWindow(console));
    w.BoxHelpButton.Visible = false;
    w.EarMSourceButton.Visible = false;
    w.VideoSpyButton.Visible = false;
    w.CallButton.Visible = false;
    // The call tag is cleared with the hiding, as in the layout's cases where the call button is
    // hidden.
    w.CallButton.Tag.clear();
}

void SetPublicButtonTips(Console &console)
{
    const TextVariables &t = console.texts;
    // When instant call and OptStPc are both on, the call button is not laid out, and the help tip
    // names help and call together. Unlike the layout, tips are set on both windows.
    const bool helpAndCall = console.options.OptInstantCall && console.options.OptStPc;
    for (PanelWindow window : BothWindows) {
        ConsoleWindowPanel &w = console.panel.window(window);
        w.BoxHelpButton.ToolTip = t.value(helpAndCall ? "MStr_Help_Call" : "MStr_StudBoxHelp");
        w.EarMSourceButton.ToolTip = t.value("MStr_EarMusicSource");
        w.VideoSpyButton.ToolTip = t.value("MStr_VideoSpy");
        w.CallButton.ToolTip = t.item("MStr_DataAdItem", 1);
    }
}
