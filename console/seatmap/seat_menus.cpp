/*
 * Decides which seat menu the system settings pages offer for a seat, and carries out the menus'
 * colour actions and the divider buttons. SeatMenuFor checks the function, page and seat, and
 * records the seat in MenuSeat; the click handlers read that seat back later. The handlers write
 * colours both into the seat control model (background and divider shapes) and into the seat map's
 * own tables. Every handler except the line colour pick marks ChangedSettingsPage with the page it
 * changed. A picker that returns -1 leaves everything as it was.
 */
#include "seatmap/seat_menus.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "platform/color_dialog.h"
#include "seatmap/box_code_page.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_pages.h"
#include "seatmap/seatmap_state.h"
#include "seatmap/select_color_form.h"

namespace {

using E = SeatElement;

// A missing element and a blank box both give an empty string, so callers test either case with
// isEmpty.
QString boxText(const Console &console, SeatElement element, int seat)
{
    const SeatControlModel &m = console.seats.controls;
    return m.exists(element, seat) ? m.at(element, seat).Caption.trimmed() : QString();
}

// Seats without a background shape are skipped without notice.
void fillSeat(Console &console, int seat, qint32 color)
{
    if (console.seats.controls.exists(E::BackColorShap, seat))
        console.seats.controls.edit(E::BackColorShap, seat).BackColor = color;
}

// The console's colour picker with custom colours; -1 when nothing is picked.
qint32 pickColor(Console &console)
{
    const qint32 picked = SelectColorForm::pick(console, 1);
    // Focus goes back to the key box whether or not a colour was picked.
    console.seats.controls.setFocusToKeyBox();
    return picked;
}

void showDivider(Console &console, SeatElement shape, int seat, qint32 color, bool shown)
{
    // When the shape is missing, only the bar is skipped; the divider table entry the caller wrote
    // stays as written.
    if (!console.seats.controls.exists(shape, seat))
        return;
    SeatControl &bar = console.seats.controls.edit(shape, seat);
    bar.BackColor = color;
    bar.Visible = shown;
}

} // namespace

SeatMenu SeatMenuFor(Console &console, int seat)
{
    // For example, seat 12 with SeatCount 10 gets None, as does any seat off the system settings
    // function.
    if (console.core.CurrentFunction != SystemSettingsFunction || !isSeatNumber(seat) ||
        seat > console.core.SeatCount)
        return SeatMenu::None;
    SeatMenu menu = SeatMenu::None;
    switch (console.core.CurrentFunctionItem) {
    case BoxCodesPage:
        menu = console.options.OptBoxNumber == 1 ? SeatMenu::LocateMapNow : SeatMenu::BoxCall;
        break;
    case SeatAllocationPage:
        menu = SeatMenu::SiteLocate;
        break;
    case SeparationLinePage:
        menu = SeatMenu::SiteLine;
        break;
    default:
        break;
    }
    // LocateMapNow leaves MenuSeat untouched, so it keeps the seat of the last menu.
    if (menu != SeatMenu::None && menu != SeatMenu::LocateMapNow)
        console.seatmap.MenuSeat = seat;
    return menu;
}

void MenuDefGroupTeamColor_Click(Console &console)
{
    const int seat = console.seatmap.MenuSeat;
    // Both code boxes must be filled before a channel colour can be set.
    if (boxText(console, E::A_CodeText1, seat).isEmpty() || boxText(console, E::A_CodeText2, seat).isEmpty()) {
        ShowSetupMessage(console, "MStr_ThisSiteBoxCodeSetNoFinish");
        return;
    }
    const qint32 picked = pickColor(console);
    if (picked == -1)
        return;
    console.seatmap.ChangedSettingsPage = ChangedPageBoxCodes;
    // The colour belongs to the channel: every seat with the same first code.
    const int channel = textValue(boxText(console, E::A_CodeText1, seat));
    // Example: if the menu seat's first code reads 5, every seat whose first code reads 5 is
    // filled, the menu seat included, and its fixed colour is recorded.
    for (int other = 1; other <= console.core.SeatCount; ++other) {
        if (!console.seats.controls.exists(E::A_CodeText1, other) ||
            textValue(console.seats.controls.at(E::A_CodeText1, other).Caption) != channel)
            continue;
        fillSeat(console, other, picked);
        console.seatmap.SeatFixedColor[other] = picked;
    }
}

void MenuClearGroupTeamColor_Click(Console &console)
{
    console.seatmap.ChangedSettingsPage = ChangedPageBoxCodes;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        fillSeat(console, seat, console.colors.SeatNormalColor);
        console.seatmap.SeatFixedColor[seat] = console.colors.SeatNormalColor;
    }
}

void MenuDefSiteLocateColor_Click(Console &console)
{
    const int seat = console.seatmap.MenuSeat;
    const QString row = boxText(console, E::Desk_CodeText1, seat);
    const int value = textValue(row);
    // The row must read as a number from 1 to MaxLocateRow; an empty box or "?" fails. The message
    // depends on whether the seat is active.
    if (row.isEmpty() || row == u"?" || value < 1 || value > MaxLocateRow) {
        const bool active = isSeatNumber(seat) && console.seats.SeatInfo[seat].Active;
        ShowSetupMessage(console, active ? "MStr_ThisSiteLocateSetNoFinish" : "MStr_ThisSiteBoxCodeNoSet");
        return;
    }
    const qint32 picked = pickColor(console);
    if (picked == -1)
        return;
    // The colour is stored per row, and then every seat in that row is filled.
    console.seatmap.LocateColorTable[std::size_t(value)] = picked;
    console.seatmap.ChangedSettingsPage = ChangedPageSiteLocate;
    for (int other = 1; other <= console.core.SeatCount; ++other) {
        if (console.seats.controls.exists(E::Desk_CodeText1, other) &&
            textValue(console.seats.controls.at(E::Desk_CodeText1, other).Caption) == value)
            fillSeat(console, other, picked);
    }
}

void MenuClearSiteLocateColor_Click(Console &console)
{
    console.seatmap.ChangedSettingsPage = ChangedPageSiteLocate;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat)
        fillSeat(console, seat, console.colors.SeatNormalColor);
    // Only rows 1 to MaxLocateRow are reset; index 0 keeps its value.
    for (int row = 1; row <= MaxLocateRow; ++row)
        console.seatmap.LocateColorTable[std::size_t(row)] = console.colors.SeatNormalColor;
}

void MenuSelectSiteLineColor_Click(Console &console)
{
    // The picker opens on the current line colour. Only the setting changes: no bar is repainted
    // and ChangedSettingsPage stays as it was.
    const qint32 picked = ChooseColor(console.colorDialogResponder, console.seatmap.SiteLineColor);
    if (picked != -1)
        console.seatmap.SiteLineColor = picked;
}

void MenuClearSiteLine_Click(Console &console)
{
    console.seatmap.ChangedSettingsPage = ChangedPageDividers;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        // Both colours go back to the default, and both set flags go to 0, which matches the two
        // bars being hidden.
        console.seatmap.Dividers[seat] = DividerRow{DefaultDividerColor, DefaultDividerColor, 0, 0};
        showDivider(console, E::V_DivideShape, seat, DefaultDividerColor, false);
        showDivider(console, E::H_DivideShape, seat, DefaultDividerColor, false);
    }
}

void DivideButton_Click(Console &console, bool vertical, int seat)
{
    if (!isSeatNumber(seat))
        return;
    DividerRow &divider = console.seatmap.Dividers[seat];
    qint32 &color = vertical ? divider.VColor : divider.HColor;
    qint32 &set = vertical ? divider.VSet : divider.HSet;
    color = console.seatmap.SiteLineColor;
    // Toggles between 0 and -1: a set of 0 becomes -1 and shows the bar, and any nonzero set
    // becomes 0 and hides it. The colour is taken from SiteLineColor on every click, even when the
    // bar is hidden.
    set = set != 0 ? 0 : -1;
    showDivider(console, vertical ? E::V_DivideShape : E::H_DivideShape, seat, color, set != 0);
    console.seatmap.ChangedSettingsPage = ChangedPageDividers;
}
