/*
 * Handles the setup page where each seat's VOQ and ZYL box codes are typed. Key presses are
 * filtered to digits, and Enter and Tab walk the focus from box to box and from seat to seat. Each
 * box's LostFocus checks its value. When the value is out of range, the box gets back either the
 * text it had when it got the focus (kept by SetupBoxGotFocus in EditStartText) or the stored
 * code. An accepted change paints the box in the edited colour and marks the page as changed.
 * CopyBoxCodesFromPage then moves the four boxes of every seat into the box-code table.
 */
#include "seatmap/box_code_page.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "seatmap/channel_override.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_pages.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"

namespace {

using E = SeatElement;

constexpr int LastChannel = 96;

QString &caption(Console &console, SeatElement element, int seat)
{
    return console.seats.controls.edit(element, seat).Caption;
}

bool shownAndEnabled(const Console &console, SeatElement element, int seat)
{
    const SeatControlModel &m = console.seats.controls;
    return m.isShown(element, seat) && m.at(element, seat).Enabled;
}

int nextSeat(const Console &console, int seat)
{
    return NextSeatOfWalk(seat, console.core.GridCols, console.core.SeatCount);
}

// Each target is focused through FocusSetupBox, so a hidden or disabled target leaves the focus on
// the key box. Example: with OptZylBox off, Enter in seat 3's second VOQ box moves to the first
// VOQ box of the seat that follows 3 in the walk.
void walkFrom(Console &console, SeatElement element, int seat)
{
    const bool zyl = console.options.OptZylBox;
    switch (element) {
    case E::A_CodeText1:
        if (shownAndEnabled(console, E::A_CodeText2, seat))
            FocusSetupBox(console, E::A_CodeText2, seat);
        else if (shownAndEnabled(console, E::M_CodeText1, seat))
            FocusSetupBox(console, E::M_CodeText1, seat);
        else
            FocusSetupBox(console, E::A_CodeText1, nextSeat(console, seat));
        break;
    case E::A_CodeText2:
        if (zyl)
            FocusSetupBox(console, E::M_CodeText1, seat);
        else
            FocusSetupBox(console, E::A_CodeText1, nextSeat(console, seat));
        break;
    case E::M_CodeText1:
        FocusSetupBox(console, E::M_CodeText2, seat);
        break;
    default:
        FocusSetupBox(console, E::A_CodeText1, nextSeat(console, seat));
        break;
    }
}

// Restores a refused value or accepts it; marks the page and the seat's
// membership of the active seats.
void acceptVoqCode(Console &console, int seat, const QString &reference)
{
    // The text is compared with the reference, not with EditStartText, so retyping the stored code
    // leaves the box unmarked. SiteLocateChanged is raised only when the box goes from empty to
    // filled or back.
    const QString text = console.seats.controls.at(E::A_CodeText1, seat).Caption;
    if (text != reference)
        MarkBoxEdited(console, E::A_CodeText1, seat, ChangedPageBoxCodes);
    if (filledOrEmptied(reference, text))
        console.seatmap.SiteLocateChanged = true;
}

void checkPart(Console &console, SeatElement element, int seat, int low, int high)
{
    QString &text = caption(console, element, seat);
    const int value = textValue(text);
    // Blank text is allowed. A non-blank value outside low..high, such as 9 in the first ZYL box
    // (1..8), is put back to the text the box had at focus; that text then compares equal, so the
    // box stays unmarked.
    if (!text.trimmed().isEmpty() && (value < low || value > high))
        text = console.seatmap.EditStartText;
    if (text != console.seatmap.EditStartText)
        MarkBoxEdited(console, element, seat, ChangedPageBoxCodes);
}

void checkBoxNumber(Console &console, int seat)
{
    QString &text = caption(console, E::A_CodeText2, seat);
    // A non-blank zero is refused in the same way as an out-of-range value.
    if (!text.trimmed().isEmpty() && textValue(text) == 0)
        text = console.seatmap.EditStartText;
    const int limit = console.options.OptBoxNumber;
    // This test runs on the text after any restore. A number above OptBoxNumber is refused with a
    // message and restored, without marking the page.
    if (textValue(text) > limit) {
        ShowMessage(console,
                    console.texts.value("MStr_OneChannelBoxLimit_1") + QString::number(limit) +
                        console.texts.value("MStr_OneChannelBoxLimit_2"),
                    64, console.texts.value("MStr_Message"));
        caption(console, E::A_CodeText2, seat) = console.seatmap.EditStartText;
        return;
    }
    if (text != console.seatmap.EditStartText)
        MarkBoxEdited(console, E::A_CodeText2, seat, ChangedPageBoxCodes);
}

} // namespace

int FilterDigitKey(int key, const QString &text)
{
    if (key == KeyBackspace || key == KeyEscape)
        return key;
    // Every non-digit except Backspace and Escape is swallowed here, Enter and Tab included;
    // BoxCodeKeyPress deals with those keys before calling this. A "0" typed into an empty box
    // returns 0, while into "1" it returns '0'.
    if (key < '0' || key > '9')
        return 0;
    if (key == '0' && text.isEmpty())
        return 0;
    return key;
}

void FocusSetupBox(Console &console, SeatElement element, int seat)
{
    SeatControlModel &m = console.seats.controls;
    // The key box takes the focus first, so the current box loses it even when the target cannot
    // take it.
    m.setFocusToKeyBox();
    if (shownAndEnabled(console, element, seat))
        m.setFocus(element, seat);
}

void SetupBoxGotFocus(Console &console, SeatElement element, int seat)
{
    // EditStartText is a single shared value, overwritten by each box that gains the focus. The
    // refusals in checkPart and checkBoxNumber rely on it having been set by the box being
    // checked.
    if (console.seats.controls.exists(element, seat))
        console.seatmap.EditStartText = console.seats.controls.at(element, seat).Caption;
}

void MarkBoxEdited(Console &console, SeatElement element, int seat, int page)
{
    // ChangedSettingsPage holds only the last page marked.
    console.seats.controls.edit(element, seat).BackColor = EditedColor;
    console.seatmap.ChangedSettingsPage = page;
}

void ShowSetupMessage(Console &console, const char *key)
{
    ShowMessage(console, console.texts.value(key), 64, console.texts.value("MStr_Message"));
}

bool AskSetupQuestion(Console &console, const QString &question, int style)
{
    return ShowMessage(console, question, style, console.texts.value("MStr_Message"), true) == MsgOk;
}

bool filledOrEmptied(const QString &before, const QString &after)
{
    return before.trimmed().isEmpty() != after.trimmed().isEmpty();
}

int BoxCodeKeyPress(Console &console, SeatElement element, int seat, int key)
{
    // On the stage-area page, the first code box follows the stage-code rules instead, with no
    // fault-colour reset and no walk.
    if (element == E::A_CodeText1 && console.core.CurrentFunctionItem == StageAreaPage)
        return FilterStageCodeKey(console, seat, key);
    SeatControl &box = console.seats.controls.edit(element, seat);
    // Any key clears a fault colour left by an earlier check.
    if (box.BackColor == FaultColor)
        box.BackColor = SetupBoxColor;
    if (isWalkKey(key)) {
        walkFrom(console, element, seat);
        return 0;
    }
    return FilterDigitKey(key, box.Caption);
}

void BoxCodeLostFocus(Console &console, SeatElement element, int seat)
{
    if (!console.seats.controls.exists(element, seat))
        return;
    switch (element) {
    case E::A_CodeText1:
        // Host versions 2 and below, including 0 and negative values, take the channel check;
        // higher versions take the box check.
        if (console.core.CurrentFunctionItem == StageAreaPage)
            CheckStageCode(console, seat);
        else if (console.options.OptVoqHostVer <= 2)
            CheckVoqChannelCode(console, seat);
        else
            CheckVoqBoxCode(console, seat);
        break;
    case E::A_CodeText2:
        checkBoxNumber(console, seat);
        break;
    case E::M_CodeText1:
        checkPart(console, element, seat, 1, 8);
        break;
    case E::M_CodeText2:
        checkPart(console, element, seat, 1, 12);
        break;
    default:
        break;
    }
}

void BoxCallResultGotFocus(Console &console)
{
    console.seats.controls.setFocusToKeyBox();
}

int VoqCodeLimit(int hostVersion)
{
    switch (hostVersion) {
    case 1:
    case 2: return 71;
    case 3: return 48;
    case 4: return 72;
    case 5: return LastChannel - VoqChannelOffset;
    // An unknown version gives 0, so CheckVoqBoxCode then refuses every non-blank value.
    default: return 0;
    }
}

void CopyBoxCodesFromPage(Console &console)
{
    const SeatControlModel &m = console.seats.controls;
    // Nothing is copied while the code panel is not loaded, so the table stays as it was.
    if (!m.isLoaded(SeatControlSet::BoxCodePanel))
        return;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        BoxCodeRow &row = console.seats.BoxCodes[seat];
        // Only the first VOQ code is converted with VoqCodeHeld for the host version; the other
        // three codes are stored trimmed.
        row.Voq1 = VoqCodeHeld(m.at(E::A_CodeText1, seat).Caption, console.options.OptVoqHostVer);
        row.Voq2 = m.at(E::A_CodeText2, seat).Caption.trimmed();
        row.Zyl1 = m.at(E::M_CodeText1, seat).Caption.trimmed();
        row.Zyl2 = m.at(E::M_CodeText2, seat).Caption.trimmed();
    }
}

void CheckVoqChannelCode(Console &console, int seat)
{
    // The reference is the stored code, not the text at focus.
    const QString reference = console.seats.BoxCodes[seat].Voq1;
    QString &text = caption(console, E::A_CodeText1, seat);
    const int value = textValue(text);
    // Outside 1..71 the stored code is restored, and the flow still reaches acceptVoqCode, which
    // then finds no change.
    if (!text.trimmed().isEmpty() && (value < 1 || value > 71)) {
        text = reference;
    } else {
        // Empty text also goes to the override question, with the filled flag false.
        const ChannelOverride answer = AskChannelOverride(console, value, !text.trimmed().isEmpty());
        // A refusal restores the stored code and returns before acceptVoqCode, so nothing is
        // marked.
        if (answer == ChannelOverride::Refused) {
            caption(console, E::A_CodeText1, seat) = reference;
            return;
        }
        if (answer == ChannelOverride::Confirmed) {
            console.seatmap.ChannelSetupChanged = true;
            // ChannelCodeEdited is indexed by the typed code's value.
            console.seatmap.ChannelCodeEdited[std::size_t(value)] = true;
            console.seatmap.ChangedSettingsPage = ChangedPageBoxCodes;
        }
    }
    acceptVoqCode(console, seat, reference);
}

void CheckVoqBoxCode(Console &console, int seat)
{
    const int hostVersion = console.options.OptVoqHostVer;
    // The stored code is converted back to its shown form for the host version, so the comparison
    // is made against what the page showed.
    const QString reference = VoqCodeShown(console.seats.BoxCodes[seat].Voq1, hostVersion);
    QString &text = caption(console, E::A_CodeText1, seat);
    const int value = textValue(text);
    // Unlike the channel check, a refused value returns before acceptVoqCode, so nothing is
    // marked.
    if (!text.trimmed().isEmpty() && (value > VoqCodeLimit(hostVersion) || value <= 0)) {
        text = reference;
        return;
    }
    acceptVoqCode(console, seat, reference);
}
