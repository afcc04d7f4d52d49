// Which window carries the console, and the layout of every console panel
// for one seat layout.
#include "mainwin/main_window.h"

#include "classes/classes.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "mainwin/mainwin_state.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"

namespace {

// Sets the four fixed frames of the main console to the same visibility, but hides all twelve item
// frames (families 0 to 11) in both cases, so a caller that shows the console must turn the
// current function's item frame back on itself.
void showMainConsoleFrames(Console &console, bool shown)
{
    ConsoleWindowPanel &main = console.panel.window(PanelWindow::Main);
    main.TeacherClassFrame.Visible = shown;
    main.PublicFunctionFrame.Visible = shown;
    main.FunctionFrame.Visible = shown;
    main.MusicFrame.Visible = shown;
    for (int f = 0; f <= 11; ++f)
        main.ItemFrame[size_t(f)].Visible = false;
}

} // namespace

// Lays out every panel for the seat layout currently in OptSiteNumber, starting again from console
// page 1.
void LayoutConsolePanels(Console &console)
{
    console.mainwinState.ConsolePage = 1;
    LayoutTeacherClassFrame(console);
    DrawImageHoverFrame(console, 1, 0);
    FillTeacherCombos(console);
    FillClassCombos(console, console.core.CurrentTeacher, -1);
    LayoutPublicButtons(console);
    PlaceFunctionFrame(console);
    LayoutFunctionButtons(console);
    ShowItemFrame(console, console.core.CurrentFunction, true);
    for (int family = 0; family <= 11; ++family)
        LayoutItemButtons(console, family);
    // Family 99 is laid out after the twelve regular families 0 to 11.
    LayoutItemButtons(console, 99);
    PlaceSourceFrame(console);
    LayoutSourceButtons(console, 0, 0);
}

void ShowConsoleWindow(Console &console, int layout, bool relayout, bool show, bool home)
{
    if (relayout) {
        // The layouts place their controls on the console the seat layout
        // names: for the time of the pass, the one asked for.
        const qint16 seats = console.options.OptSiteNumber;
        console.options.OptSiteNumber = qint16(layout);
        LayoutConsolePanels(console);
        console.options.OptSiteNumber = seats;
    }
    QString &tag = console.mainwinState.HandBoxTag;
    // Layout 64 puts the console on the main window. The floating console's tag is cleared, which
    // hides it, and the main frames plus the current function's item frame are shown.
    if (layout == 64) {
        tag.clear();
        showMainConsoleFrames(console, true);
        const int current = familyIndex(console.core.CurrentFunction);
        // A negative family index leaves every item frame hidden.
        if (current >= 0)
            console.panel.window(PanelWindow::Main).ItemFrame[size_t(current)].Visible = true;
        RefreshConsoleWindows(console);
        return;
    }
    // Any other layout moves the panels to the floating console. The floating window is arranged
    // without advancing the layout, and home moves it to the layout's home place.
    showMainConsoleFrames(console, false);
    LayoutConsoleWindow(console, false, home);
    // The tag "*" marks the floating console as shown. Showing sets it only when it is empty, so
    // any other non-empty tag is kept. Hiding clears only the "*" tag.
    if (show) {
        if (tag.isEmpty())
            tag = QStringLiteral("*");
    } else if (tag == QLatin1String("*")) {
        tag.clear();
    }
    RefreshConsoleWindows(console);
}
