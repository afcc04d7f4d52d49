// The image-monitoring button, offered where cameras can show a student,
// and the buttons of the two stage areas of the stage camera.
#include "modes/function_modes.h"

#include "camera/camera_video.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/seat_tables_state.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "seatmap/seatmap_state.h"

namespace {

constexpr int AreaA = 1;
constexpr int AreaB = 2;

bool anyCamera(const AdvanceOptions &o)
{
    return o.OptPosMoveCcd || o.OptStudentMoveCcd || o.OptStudentFixCcd;
}

// The first seat on the grid whose stage area is the area, 0 when none.
int firstSeatOfArea(const Console &console, int area)
{
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (console.seatmap.SeatAreaTable[size_t(seat)] == area &&
            console.seats.controls.exists(SeatElement::BackColorShap, seat))
            return seat;
    }
    return 0;
}

void fillSeat(Console &console, int seat, qint32 color)
{
    console.seats.controls.edit(SeatElement::BackColorShap, seat).BackColor = color;
}

} // namespace

void ShowVideoSpyButton(Console &console, int function)
{
    const AdvanceOptions &o = console.options;
    bool shown = function == 2 || (function == 3 && o.OptKindMother);
    if (!anyCamera(o))
        shown = false;
    console.panel.window(ActivePanelWindow(console)).VideoSpyButton.Visible = shown;
    ShowAreaButtons(console, shown);
}

void ResetVideoSpyButton(Console &console)
{
    console.windowState.VideoSpyOn = false;
    // The click reads the mark of either console: both lose it.
    for (const PanelWindow window : BothWindows) {
        MarkedButton &spy = console.panel.window(window).VideoSpyButton;
        spy.Tag.clear();
        spy.BackColor = SysButtonFaceColor;
    }
    SelectDefaultVideoInput(console);
}

void ShowAreaButtons(Console &console, bool visible)
{
    // The buttons sit on the seat grid; without its controls there is
    // nothing to place them on.
    if (console.seats.controls.gridCount() == 0)
        return;
    ConsoleWindowState &window = console.windowState;
    window.AreaButtonVisible = {};
    const int seats[3] = {0, firstSeatOfArea(console, AreaA), firstSeatOfArea(console, AreaB)};
    for (int area : {AreaA, AreaB}) {
        if (seats[area] > 0)
            fillSeat(console, seats[area], console.colors.SeatNormalColor);
    }
    if (visible && console.options.OptPosMoveCcd) {
        for (int area : {AreaA, AreaB}) {
            const int seat = seats[area];
            if (seat == 0)
                continue;
            const QRect &place = console.seats.SeatPos[size_t(seat)];
            window.AreaButtonBounds[size_t(area)] = QRect(place.left() + 18, place.top() + 16, 48, 46);
            window.AreaButtonVisible[size_t(area)] = true;
            if (console.seatmap.PlayAreaColor != -1)
                fillSeat(console, seat, console.seatmap.PlayAreaColor);
        }
    }
    console.requests.refresh(console);
}
