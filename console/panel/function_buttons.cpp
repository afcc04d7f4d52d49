// The function panel: the function buttons with Enter and Undo, their
// tooltips, and the hover frame of the teacher and class pictures.
#include "panel/button_panel.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/text_variables.h"
#include "panel/panel_state.h"
#include "panel/slot_layout.h"

namespace {

using In = const PanelInputs &;

constexpr int FunctionButtonWidth = 660;
constexpr int FunctionButtonHeight = 540;

// Global-purpose teaching (TeachType 1, the start-up question's first
// choice); the functions below that ask for it stay hidden in
// general-purpose teaching (2).
constexpr bool globalPurposeTeaching(In i)
{
    return i.TeachType == 1;
}

constexpr bool oneBoxPerChannel(In i)
{
    return i.opt.OptBoxNumber == 1 && i.opt.OptStEar && globalPurposeTeaching(i);
}

// Function n is button n; the digital recorder (7) is never shown.
constexpr LayoutRow FunctionRows[] = {
    {1, [](In i) { return !i.PellarPresent && globalPurposeTeaching(i); }},
    {11, [](In i) { return i.PellarPresent; }},
    {2, [](In i) { return i.opt.OptStEar; }},
    {3, [](In i) { return i.opt.OptStEar; }},
    {4, [](In i) { return i.opt.OptStEar && globalPurposeTeaching(i) && !i.opt.OptPellar; }},
    {5, oneBoxPerChannel},
    {8, [](In i) { return oneBoxPerChannel(i) && (i.opt.OptNetPhone || i.opt.OptCallCenter); }},
    {6, [](In i) { return i.opt.OptAnonExam || (i.opt.OptEarExam && globalPurposeTeaching(i)); }},
    {9, [](In i) {
         return !i.PellarPresent && (i.opt.OptStudentDigRecorder || i.opt.OptTeacherDigRecorder)
                && globalPurposeTeaching(i);
     }},
    {10, [](In i) { return !i.PellarPresent && i.opt.OptTranSys && globalPurposeTeaching(i); }},
};

QString spaced(const QString &text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

} // namespace

PanelWindow ActivePanelWindow(const Console &console)
{
    return console.options.OptSiteNumber == 64 ? PanelWindow::Main : PanelWindow::HandBox;
}

void PlaceConsoleFrame(Console &console, PanelFrame ConsoleWindowPanel::*frame, int mainTop)
{
    const PanelWindow active = ActivePanelWindow(console);
    PanelFrame &placed = console.panel.window(active).*frame;
    placed.Caption.clear();
    placed.Width = 224;
    placed.Height = 170;
    if (active == PanelWindow::Main) {
        placed.Left = 792;
        placed.Top = mainTop;
    }
}

void PlaceFunctionFrame(Console &console) { PlaceConsoleFrame(console, &ConsoleWindowPanel::FunctionFrame, 184); }

void LayoutFunctionButtons(Console &console)
{
    PanelState &panel = console.panel;
    const PanelInputs in = panelInputs(console);
    RunLayoutPass(console, in, FunctionRows, panel.FunctionButton, FunctionButtonWidth, FunctionButtonHeight);

    // Undo and Enter keep slots 8 and 9 whatever the function buttons take,
    // hidden until the seat map has a selection to confirm.
    const PanelButton &size = panel.FunctionButton[1];
    PlaceInSlot(console, 8, panel.UndoButton, false);
    panel.UndoButton.Width = size.Width;
    panel.UndoButton.Height = size.Height;
    panel.UndoButton.Visible = false;
    PlaceInSlot(console, 9, panel.EnterButton, false);
    panel.EnterButton.Top = panel.UndoButton.Top;
    panel.EnterButton.Width = panel.UndoButton.Width;
    panel.EnterButton.Height = panel.UndoButton.Height;
    panel.EnterButton.Visible = false;

    // A first run: no box answers yet, so no teacher or class to choose.
    if (!in.HasAnyBoxCode) {
        for (PanelWindow w : BothWindows) {
            panel.window(w).TeacherComboEnabled = false;
            panel.window(w).ClassComboEnabled = false;
        }
    }
}

void SetFunctionButtonTips(Console &console)
{
    const TextVariables &t = console.texts;
    const AdvanceOptions &opt = console.options;
    auto &b = console.panel.FunctionButton;
    b[1].ToolTip = t.value("MStr_DataAd");
    b[2].ToolTip = t.value("MStr_Tuition");
    b[3].ToolTip = t.value("MStr_Exercise");
    b[4].ToolTip = t.value("MStr_Broadcast");
    b[5].ToolTip = t.value("MStr_FreeMusic");
    b[6].ToolTip = t.value("MStr_Exam");
    if (opt.OptAnonExam)
        b[6].ToolTip = spaced(t.value("MStr_AnonExam"));
    if (opt.OptEarExam)
        b[6].ToolTip = spaced(t.value("MStr_EarExam"));
    b[8].ToolTip = opt.OptCallCenter ? spaced(t.value("MStr_CallCenter").trimmed()) : t.value("MStr_NetPhone");
    b[9].ToolTip = t.value("MStr_StuffMake");
    b[10].ToolTip = opt.OptTranVoice ? t.value("MStr_TranScore") : t.value("MStr_TranSys");
    b[11].ToolTip = spaced(t.value("MStr_Console"));
    console.panel.UndoButton.ToolTip = t.value("MStr_Undo");
    console.panel.EnterButton.ToolTip = t.value("MStr_Enter");
}

void DrawImageHoverFrame(Console &console, int action, int picture)
{
    PanelState &panel = console.panel;
    ConsoleWindowPanel &w = panel.window(ActivePanelWindow(console));
    int x = 0, y = 0;
    if (picture == 2) {
        x = w.TeacherImageLeft;
        y = w.TeacherImageTop;
    } else if (picture == 3) {
        x = w.ClassImageLeft;
        y = w.ClassImageTop;
    }
    const auto placeShape = [&] {
        panel.HoverFramePicture = picture;
        w.FlatShapeLeft = x - 70;
        w.FlatShapeTop = y - 70;
        w.FlatShapeVisible = true;
    };
    const int &l = w.FlatShapeLeft, &t = w.FlatShapeTop, &wd = w.FlatShapeWidth, &h = w.FlatShapeHeight;
    switch (action) {
    case 1:
        panel.HoverFramePicture = 0;
        w.FlatShapeWidth = 528;
        w.FlatShapeHeight = 528;
        w.FlatShapeVisible = false;
        break;
    case 2:
        // Raised: the light lines along the top and the left edge; drawn
        // once while the mouse moves over the same picture.
        if (picture == panel.HoverFramePicture)
            return;
        placeShape();
        w.FlatLine1 = {l, t, l + wd - 1, t};
        w.FlatLine2 = {l, t, l, t + h - 1};
        break;
    case 3:
        // Pressed: the lines along the bottom and the right edge.
        placeShape();
        w.FlatLine1 = {l, t + h - 10, l + wd - 1, t + h - 10};
        w.FlatLine2 = {l + wd - 10, t, l + wd - 10, t + h - 1};
        break;
    default:
        return;
    }
    // The teacher and class frame draws the hover frame.
    console.requests.refresh(console);
}
