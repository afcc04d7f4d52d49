/*
 * Runs the seat allocation page's row and column boxes. A key press clears fault marks and walks
 * the focus. Losing the focus range-checks and accepts the text and recolours the seat by its row.
 * The locate-map menu copies each seat's stored code into the box-code page's M code boxes.
 */
#include "seatmap/seat_locate_page.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "seatmap/box_code_page.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seatmap_state.h"

namespace {

using E = SeatElement;

constexpr int MaxZylRow = 8;
constexpr int MaxZylColumn = 12;

// A row or column outside 1 to 20 goes back to the text at focus.
QString &checkedText(Console &console, SeatElement element, int seat)
{
    // An empty box is kept, so clearing a field is accepted; a rejected value is written back
    // through the returned reference.
    QString &text = console.seats.controls.edit(element, seat).Caption;
    const int value = textValue(text);
    if (!text.trimmed().isEmpty() && (value > MaxLocateRow || value == 0))
        text = console.seatmap.EditStartText;
    return text;
}

qint32 rowColor(const Console &console, const QString &rowText)
{
    const int row = textValue(rowText);
    // Row 3 takes LocateColorTable entry 3; a blank or out-of-range row takes the normal seat
    // colour.
    if (rowText.trimmed().isEmpty() || row < 1 || row > MaxLocateRow)
        return console.colors.SeatNormalColor;
    return console.seatmap.LocateColorTable[std::size_t(row)];
}

void message(Console &console, const QString &text)
{
    ShowMessage(console, text, 64, console.texts.value("MStr_Message"));
}

} // namespace

int SeatLocateKeyPress(Console &console, SeatElement element, int seat, int key)
{
    SeatControl &box = console.seats.controls.edit(element, seat);
    // A fault colour and a caption holding '?' are cleared before the key applies.
    if (box.BackColor == FaultColor)
        box.BackColor = SetupBoxColor;
    if (box.Caption.contains(u'?'))
        box.Caption.clear();
    // Walk keys go from the row box to the same seat's column box, then to the row box of the next
    // seat of the walk.
    if (isWalkKey(key)) {
        if (element == E::Desk_CodeText1)
            FocusSetupBox(console, E::Desk_CodeText2, seat);
        else
            FocusSetupBox(console, E::Desk_CodeText1,
                          NextSeatOfWalk(seat, console.core.GridCols, console.core.SeatCount));
        return 0;
    }
    return FilterDigitKey(key, box.Caption);
}

void SeatLocateLostFocus(Console &console, SeatElement element, int seat)
{
    if (!console.seats.controls.exists(element, seat))
        return;
    const QString &text = checkedText(console, element, seat);
    const QString &start = console.seatmap.EditStartText;
    // Unchanged text marks nothing, including a value that checkedText has just restored.
    if (text == start)
        return;
    MarkBoxEdited(console, element, seat, ChangedPageSiteLocate);
    if (element != E::Desk_CodeText1)
        return;
    if (console.seats.controls.exists(E::BackColorShap, seat))
        console.seats.controls.edit(E::BackColorShap, seat).BackColor = rowColor(console, text);
    // SiteLocateChanged is set only when filledOrEmptied holds for the start text and the new
    // text.
    if (filledOrEmptied(start, text))
        console.seatmap.SiteLocateChanged = true;
}

void MenuLocateMap_Click(Console &console)
{
    if (!console.options.OptZylBox)
        return;
    if (!AskSetupQuestion(console, console.texts.value("MStr_AskSiteLocateMapToMCode"), 68))
        return;
    switch (CheckSiteLocateCodes(console)) {
    case 2:
        ShowSetupMessage(console, "MStr_SiteLocateSetNoFinish");
        return;
    case 3:
        ShowSetupMessage(console, "MStr_NoSetSiteLocate");
        return;
    default:
        break;
    }
    // All seats are checked before any box is written: a code of row 9, column 3 shows '9 - 3'
    // with the failure text and copies nothing.
    const int count = console.core.SeatCount;
    for (int seat = 1; seat <= count; ++seat) {
        const SeatLocateRow &code = console.seats.SeatLocate[seat];
        if (textValue(code.Row) > MaxZylRow || textValue(code.Col) > MaxZylColumn) {
            message(console, code.Row.trimmed() + QStringLiteral(" - ") + code.Col.trimmed() + u' ' +
                                 console.texts.value("MStr_SiteMapToMCodeFail"));
            return;
        }
    }
    SeatControlModel &m = console.seats.controls;
    // Without the box-code panel loaded, the method ends here without a message.
    if (!m.isLoaded(SeatControlSet::BoxCodePanel))
        return;
    for (int seat = 1; seat <= count; ++seat) {
        const SeatLocateRow &code = console.seats.SeatLocate[seat];
        m.edit(E::M_CodeText1, seat).Caption = code.Row;
        m.edit(E::M_CodeText2, seat).Caption = code.Col;
        for (SeatElement box : {E::M_CodeText1, E::M_CodeText2}) {
            // Empty copied values keep their box colour.
            if (!m.at(box, seat).Caption.trimmed().isEmpty())
                m.edit(box, seat).BackColor = EditedColor;
        }
    }
    console.seatmap.ChangedSettingsPage = ChangedPageBoxCodes;
}
