#include "seatfaces/seat_face_dispatcher.h"

#include "boxcmd/boxcmd_state.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatfaces/seat_faces.h"
#include "seatmap/mode_flags.h"
#include "seatmap/seatmap_state.h"

#include <algorithm>
#include <array>

namespace {

using E = SeatElement;

// System-settings pages on which the seats show their region colours.
constexpr std::array<int, 6> RegionColourSettingsItems{0, 1, 2, 5, 6, 8};

enum class Colouring { Leave, Done, Next };

// Team or group colour of an active seat that is not showing the
// selection colour; -1 is "no colour" and leaves the seat as it is.
void colourByGroup(Console &console, int seat, qint32 colour)
{
    const SeatControl &shape = console.seats.controls.at(E::BackColorShap, seat);
    if (console.seats.SeatInfo[seat].Active && shape.BackColor != console.colors.SelectColor && colour != -1)
        console.seats.controls.edit(E::BackColorShap, seat).BackColor = colour;
}

Colouring colourForGroups(Console &console, int seat)
{
    const ModeFlags &modes = console.modeFlags;
    const int function = console.core.CurrentFunction;
    if (function == 8)
        return Colouring::Leave;
    if (function == 3) {
        if (modes.ExerciseAssigning)
            return Colouring::Leave;
        if (modes.ExercisePlan != 0) {
            colourByGroup(console, seat, console.seats.SeatInfo[seat].TeamColor);
            return Colouring::Done;
        }
    }
    if (function == 4 || (function == 6 && console.options.OptExamFix)) {
        if (modes.BroadcastAssigning)
            return Colouring::Leave;
        if (modes.BroadcastPlan != 0) {
            colourByGroup(console, seat, console.seats.SeatInfo[seat].GroupColor);
            return Colouring::Done;
        }
    }
    if (function == 6 && console.options.OptEarExam)
        return Colouring::Leave;
    return Colouring::Next;
}

// Region colours follow the first part of the seat-locate code; a marked
// seat keeps its selection colour. A first part outside the 20 regions
// (or not a number) has no colour and leaves the seat as it is.
void colourByRegion(Console &console, int seat)
{
    if (console.core.CurrentFunction == SystemSettingsFunction &&
        std::ranges::find(RegionColourSettingsItems, console.core.CurrentFunctionItem) == RegionColourSettingsItems.end())
        return;
    if (!console.seats.controls.at(E::BackColorShap, seat).Tag.isEmpty())
        return;
    const QString region = console.seats.SeatLocate[seat].Row.trimmed();
    if (region.isEmpty() || region == u"?")
        return;
    const int index = region.toInt();
    if (index < 1 || index > MaxLocateRow)
        return;
    console.seats.controls.edit(E::BackColorShap, seat).BackColor = console.seatmap.LocateColorTable[index];
}

void colourAsNormal(Console &console, int seat)
{
    const SeatInfoRow &row = console.seats.SeatInfo[seat];
    const SeatControl &shape = console.seats.controls.at(E::BackColorShap, seat);
    if (!row.Active || shape.BackColor == console.colors.SelectColor)
        return;
    // In teaching a seat outside the operation keeps the colour its view gave it.
    if (console.core.CurrentFunction == 2 && !row.Selected)
        return;
    console.seats.controls.edit(E::BackColorShap, seat).BackColor = console.colors.SeatNormalColor;
}

void colourSeatBackground(Console &console, int seat)
{
    if (colourForGroups(console, seat) != Colouring::Next)
        return;
    if (console.options.OptSiteLocateColorPartition)
        colourByRegion(console, seat);
    else
        colourAsNormal(console, seat);
}

} // namespace

void ShowSeatOperLayout(Console &console, int seat, int state)
{
    if (console.core.AppClosingFlag || !isSeatNumber(seat))
        return;
    colourSeatBackground(console, seat);
    ShowSeatFace(console, seat, state);
    console.boxcmd.peerLink.showSeatLinkState(console, seat);
}
