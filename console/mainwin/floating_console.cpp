// The floating console of the 80-seat layout: its arrangements and pages,
// its place on the screen and where a teacher's place is kept, the docked
// settings page and the right-click actions of the seat map.
#include "mainwin/main_window.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "mainwin/console_arrangements.h"
#include "mainwin/hand_box_form.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/seat_mouse.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "platform/twips.h"

namespace {

// ToggleConsoleOnRightClick acts only when OptSiteNumber equals this value.
constexpr int SeatsOfFloatingConsole = 80;

void place(PanelFrame &frame, const FramePlacement &rule, bool earSource)
{
    // Keep leaves the frame as it is. Hidden hides it. At moves and shows it. PerEar shows it only
    // when the ear-source option is off. Only At changes the position.
    switch (rule.Rule) {
    case FrameRule::Keep: break;
    case FrameRule::Hidden: frame.Visible = false; break;
    case FrameRule::At:
        frame.Left = rule.Left;
        frame.Top = rule.Top;
        frame.Visible = true;
        break;
    case FrameRule::PerEar: frame.Visible = !earSource; break;
    }
}

void placeTabStrip(ConsoleTabStrip &strip, const TabStripPlacement &p)
{
    strip.Visible = p.Visible;
    // A hidden strip keeps its last geometry. Position and size are set only when it is shown.
    if (!p.Visible)
        return;
    strip.Left = p.Left;
    strip.Top = p.Top;
    strip.Width = p.Width;
    strip.Height = p.Height;
}

void arrange(Console &console, const ConsoleArrangement &a)
{
    MainWinState &window = console.mainwinState;
    ConsoleWindowPanel &panel = console.panel.window(PanelWindow::HandBox);
    const bool ear = console.options.OptStEar;
    window.HandBoxWidth = a.WidthTwips;
    window.HandBoxHeight = a.HeightTwips;
    placeTabStrip(window.SSTab2, a.Tab2);
    placeTabStrip(window.SSTab4, a.Tab4);
    place(panel.TeacherClassFrame, a.TeacherClass, ear);
    place(panel.PublicFunctionFrame, a.Public, ear);
    place(panel.FunctionFrame, a.Function, ear);
    place(panel.MusicFrame, a.Music, ear);
    place(panel.NoMusicFrame, a.NoMusic, ear);
    // With Keep the item frames are left untouched. Otherwise all twelve are hidden, moved only
    // under At, and only under At is the current function's frame (0 to 11) shown again.
    if (a.Items.Rule == FrameRule::Keep)
        return;
    for (int f = 0; f <= 11; ++f) {
        PanelFrame &frame = panel.ItemFrame[size_t(f)];
        if (a.Items.Rule == FrameRule::At) {
            frame.Left = a.Items.Left;
            frame.Top = a.Items.Top;
        }
        frame.Visible = false;
    }
    if (a.Items.Rule != FrameRule::At)
        return;
    const int current = console.core.CurrentFunction;
    if (current >= 0 && current <= 11)
        panel.ItemFrame[size_t(current)].Visible = true;
}

void coverSourcePanels(Console &console)
{
    for (PanelWindow w : BothWindows) {
        ConsoleWindowPanel &panel = console.panel.window(w);
        // NoMusicFrame is moved onto MusicFrame in both windows, so whichever of the two is
        // visible sits in the same place.
        panel.NoMusicFrame.Left = panel.MusicFrame.Left;
        panel.NoMusicFrame.Top = panel.MusicFrame.Top;
    }
}

void setHandBoxPlace(Console &console, int left, int top)
{
    console.mainwinState.HandBoxLeft = left;
    console.mainwinState.HandBoxTop = top;
}

} // namespace

void LoadHandBoxForm(Console &console)
{
    MainWinState &window = console.mainwinState;
    // The window is created once and reused by later loads.
    if (!console.mainwin.HandBoxWindow)
        console.mainwin.HandBoxWindow = std::make_shared<HandBoxForm>(console);
    window.HandBoxCaption = console.texts.value("MStr_ControlDesk");
    // Centred on the main window until the layouts give it its place.
    if (const MainForm *main = console.mainwin.MainWindow.get()) {
        const QRect outer = main->frameGeometry();
        // Centring uses HandBoxWidth and HandBoxHeight, so those must already be set. For example,
        // an outer left of 1000 twips, an outer width of 9000 and a HandBoxWidth of 5000 give 1000
        // + (9000 − 5000) / 2 = 3000.
        window.HandBoxLeft = pixelsToTwips(outer.left()) + (pixelsToTwips(outer.width()) - window.HandBoxWidth) / 2;
        window.HandBoxTop = pixelsToTwips(outer.top()) + (pixelsToTwips(outer.height()) - window.HandBoxHeight) / 2;
    }
    console.mainwin.HandBoxWindow->syncWithModel();
}

void UnloadHandBoxForm(Console &console)
{
    // The tag is cleared before the window object is released, so the model no longer reports it
    // as shown.
    console.mainwinState.HandBoxTag.clear();
    console.mainwin.HandBoxWindow.reset();
}

void LayoutConsoleWindow(Console &console, bool next, bool home)
{
    int &layout = console.runtime.ConsoleLayout;
    if (next)
        layout = NextConsoleLayout(layout);
    // When no arrangement exists for the layout and page, the panels are left as they are. For a
    // layout with several pages, the page is taken from the arrangement, which may differ from the
    // page asked for.
    if (const auto arrangement = ConsoleArrangementFor(layout, console.mainwinState.ConsolePage)) {
        if (ConsolePageCount(layout) > 1)
            console.mainwinState.ConsolePage = arrangement->Page;
        arrange(console, *arrangement);
    }
    coverSourcePanels(console);
    if (home) {
        int left = console.mainwinState.HandBoxLeft;
        int top = console.mainwinState.HandBoxTop;
        // The current place is passed in as the starting values of the home lookup.
        GetConsoleWindowHome(layout, left, top);
        setHandBoxPlace(console, left, top);
    }
    RefreshConsoleWindows(console);
}

void MoveHandBoxForm(Console &console, int left, int top)
{
    // Hidden, moved and shown again, as the teacher change does it; the
    // place a teacher row gives stays on the screen.
    const QString tag = console.mainwinState.HandBoxTag;
    // Clearing the tag, refreshing and pumping messages hides the window before it moves. The
    // saved tag then shows it again in the new place.
    console.mainwinState.HandBoxTag.clear();
    RefreshConsoleWindows(console);
    PumpMessages();
    setHandBoxPlace(console, left, top);
    console.mainwinState.HandBoxTag = tag;
    RefreshConsoleWindows(console);
}

void SelectConsoleTab(Console &console, int strip, int tab)
{
    // Strip 4 selects SSTab4 and any other value selects SSTab2. The tab must be between 1 and the
    // strip number, and becomes the console page before relayout.
    ConsoleTabStrip &tabs = strip == 4 ? console.mainwinState.SSTab4 : console.mainwinState.SSTab2;
    if (tab < 1 || tab > strip)
        return;
    tabs.SelectedTab = tab;
    console.mainwinState.ConsolePage = tab;
    LayoutConsoleWindow(console, false, false);
    FocusHandBoxKeys(console);
}

void ShowConsoleWindowDocked(Console &console)
{
    MainWinState &window = console.mainwinState;
    // The docked size and place come from DockedConsolePlace. All fixed frames and both tab strips
    // are hidden, every item frame is moved to one spot and only the system family is shown. The
    // "*" tag shows the window.
    const DockedConsole &docked = DockedConsolePlace;
    window.HandBoxWidth = docked.Width;
    window.HandBoxHeight = docked.Height;
    setHandBoxPlace(console, docked.Left, docked.Top);
    window.HandBoxTag = QStringLiteral("*");
    window.SSTab2.Visible = false;
    window.SSTab4.Visible = false;
    ConsoleWindowPanel &panel = console.panel.window(PanelWindow::HandBox);
    for (PanelFrame *frame : {&panel.TeacherClassFrame, &panel.PublicFunctionFrame, &panel.FunctionFrame,
                              &panel.MusicFrame, &panel.NoMusicFrame})
        frame->Visible = false;
    for (int f = 0; f < ItemFamilyCount; ++f) {
        PanelFrame &frame = panel.ItemFrame[size_t(f)];
        frame.Left = docked.FrameLeft;
        frame.Top = docked.FrameTop;
        frame.Visible = f == SystemFamilyIndex;
    }
    RefreshConsoleWindows(console);
}

void ShowSettingsConsole(Console &console, int seats)
{
    // With 80 seats, the settings page is docked on the floating console and the main window's
    // frames are hidden. Otherwise the main window is shown with layout 64, without relayout, and
    // its public and function buttons are hidden.
    if (seats == 80) {
        ShowConsoleWindowDocked(console);
        HideConsoleFrames(console);
    } else {
        ShowConsoleWindow(console, 64, false, true, true);
        HidePublicButtons(console);
        HideFunctionButtons(console);
    }
}

void HideConsoleFrames(Console &console)
{
    ConsoleWindowPanel &main = console.panel.window(PanelWindow::Main);
    for (PanelFrame *frame : {&main.TeacherClassFrame, &main.PublicFunctionFrame, &main.FunctionFrame,
                              &main.MusicFrame, &main.NoMusicFrame})
        frame->Visible = false;
    for (PanelFrame &frame : main.ItemFrame)
        frame.Visible = false;
    RefreshConsoleWindows(console);
}

void HideFunctionButtons(Console &console)
{
    // One set of buttons serves both consoles.
    PanelState &panel = console.panel;
    for (int n = 1; n <= 11; ++n)
        panel.FunctionButton[size_t(n)].Visible = false;
    panel.UndoButton.Visible = false;
    panel.EnterButton.Visible = false;
    RefreshConsoleWindows(console);
}

void KeepConsoleWindowOnScreen(Console &console)
{
    if (HandBoxForm *form = console.mainwin.HandBoxWindow.get()) {
        form->keepOnScreen();
        RefreshConsoleWindows(console);
    }
}

void ShowHandBox(Console &console, bool shown)
{
    console.mainwinState.HandBoxTag = shown ? QStringLiteral("*") : QString();
    RefreshConsoleWindows(console);
}

bool EnterOnRightClick(Console &console, int button, int seat)
{
    // Right-click commits the pending selection only when RightClickEnter is 1 and the clicked
    // seat is painted in the selection colour. It returns true only when Enter ran.
    if (button != RightButton || console.mainwinState.RightClickEnter != 1)
        return false;
    const SeatControlModel &controls = console.seats.controls;
    if (!controls.exists(SeatElement::BackColorShap, seat)
        || controls.at(SeatElement::BackColorShap, seat).BackColor != console.colors.SelectColor)
        return false;
    EnterButton_Click(console);
    return true;
}

void ToggleConsoleOnRightClick(Console &console, int button)
{
    const int function = console.core.CurrentFunction;
    // Toggling needs the 80-seat layout, the right button and the toggle option, and is refused on
    // a system-settings item other than 0. An empty tag means hidden, so the window is shown.
    if (console.options.OptSiteNumber != SeatsOfFloatingConsole || button != RightButton
        || !console.mainwinState.ConsoleRightClickToggle
        || (function == SystemSettingsFunction && console.core.CurrentFunctionItem != 0))
        return;
    ShowHandBox(console, console.mainwinState.HandBoxTag.isEmpty());
    PumpMessages();
}

void LeftTopTimer_Timer(Console &console)
{
    const MainWinState &window = console.mainwinState;
    const int row = console.core.CurrentTeacherRow;
    // While the floating console is shown and the teacher row is in 1..TeacherRows, cells 6 to 8
    // of that row receive the layout, left and top, keeping the place per teacher.
    if (window.HandBoxTag.isEmpty() || row < 1 || row > TeacherRows)
        return;
    TeacherRow &cells = console.core.Teachers[size_t(row)];
    cells[6] = SettingsCell::number(console.runtime.ConsoleLayout);
    cells[7] = SettingsCell::number(window.HandBoxLeft);
    cells[8] = SettingsCell::number(window.HandBoxTop);
}

void FocusHandBoxKeys(Console &console)
{
    HandBoxForm *form = console.mainwin.HandBoxWindow.get();
    // Focus is given only when the window exists and is shown.
    if (form && !console.mainwinState.HandBoxTag.isEmpty())
        form->focusKeyBox();
}
