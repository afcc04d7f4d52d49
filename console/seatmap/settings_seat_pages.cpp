/*
 * Draws the seat-based system-settings pages on the seat map and settles a page's unsaved edits
 * when the teacher leaves it. DrawSettingsPage picks a page drawer by menu item. Each drawer
 * clears the seat faces, colours the seats, shows and fills the entry boxes or buttons that page
 * needs, and most of them put the focus in the first box in Enter's walk. While the teacher edits,
 * ChangedSettingsPage records the page. SettleSettingsPage then saves that page, asks a question,
 * or restores its tables from their files. It returns false when the teacher must stay on the
 * page.
 */
#include "seatmap/settings_seat_pages.h"

#include "boxcmd/boxcmd_state.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "seatmap/channel_override.h"
#include "seatmap/face_hiding.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_colors.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"

#include <initializer_list>

namespace {

// Background for a seat-locate part that is "?".
constexpr qint32 FaultyEntryColor = 0x8080FF;
// Background every box-code entry is reset to when the page is drawn.
constexpr qint32 EntryColor = 0xFFFFFF;
constexpr int StyleQuestion = 68;
// The divider page walks grid rows 1 to 8 only.
constexpr int LastGridRow = 8;

int seatCount(const Console &console)
{
    // Clamped to 0 to MaxSeats, so the page loops never index past the seat tables, even if
    // SeatCount is out of range.
    return qBound(0, console.core.SeatCount, MaxSeats);
}

SeatControlModel &model(Console &console)
{
    return console.seats.controls;
}

// Writes a control of a seat when it exists.
template <typename Change>
void change(Console &console, SeatElement element, int seat, Change apply)
{
    // A control that does not exist is skipped without notice, so drawers can name elements that
    // some seats lack.
    if (model(console).exists(element, seat))
        apply(model(console).edit(element, seat));
}

void setVisible(Console &console, SeatElement element, int seat, bool visible)
{
    change(console, element, seat, [&](SeatControl &c) { c.Visible = visible; });
}

void setVisible(Console &console, std::initializer_list<SeatElement> elements, int seat, bool visible)
{
    for (SeatElement element : elements)
        setVisible(console, element, seat, visible);
}

void setFill(Console &console, int seat, qint32 color)
{
    change(console, SeatElement::BackColorShap, seat, [&](SeatControl &c) { c.BackColor = color; });
}

void regionColourRule(Console &console, int seat)
{
    const qint32 normal = console.colors.SeatNormalColor;
    // With the region-colour option on, RegionColor picks the seat's colour with the normal colour
    // passed to it; with the option off, the fill is always the normal colour.
    setFill(console, seat, console.options.OptSiteLocateColorPartition ? RegionColor(console, seat, normal) : normal);
}

void locateLabelRule(Console &console, int seat)
{
    // Inactive seats get no locate label.
    if (!console.seats.SeatInfo[seat].Active)
        return;
    const QRect &pos = console.seats.SeatPos[seat];
    const QString caption = FormatSiteLocate(console, seat);
    change(console, SeatElement::SiteLocateLabel, seat, [&](SeatControl &label) {
        // The label sits 12 units in from the seat's top-left corner and is 65 wide; its height is
        // left as it was.
        label.Bounds = QRectF(pos.left() + 12, pos.top() + 12, 65, label.Bounds.height());
        label.FontBold = false;
        label.FontSize = 12;
        label.Caption = caption;
        label.Visible = true;
    });
}

bool hasBoxCode(const Console &console, int seat)
{
    // Only the first VOQ code counts, and a code of blanks alone counts as none.
    return !console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty();
}

bool takesEntry(Console &console, SeatElement element, int seat, bool needEnabled)
{
    // A box takes entry when it is shown and, if needEnabled is set, also enabled.
    return model(console).isShown(element, seat) && (!needEnabled || model(console).at(element, seat).Enabled);
}

// The first seat, in the order Enter walks the page from the first seat of
// the last grid row, that passes `fits`; 0 when none does.
template <typename Fits>
int firstSeatOfWalk(Console &console, Fits fits)
{
    // Start seat 57 with 64 seats, else 71; with eight columns 57 is 1 + 7 × 8, the first seat of
    // row 8.
    const int first = console.options.OptSiteNumber == 64 ? 57 : 71;
    int seat = first;
    // The walk takes at most seatCount steps and stops early if it comes back to the start, so a
    // walk that cycles cannot loop forever.
    for (int step = 0; step < seatCount(console); ++step) {
        if (fits(seat))
            return seat;
        seat = NextSeatOfWalk(seat, console.core.GridCols, console.core.SeatCount);
        if (seat == first)
            break;
    }
    return 0;
}

// The entry box of the first seat of the last grid row gets the focus; when
// that seat shows none, the first seat after it in the order Enter walks.
void focusFirstEntry(Console &console, SeatElement element, bool needEnabled = false)
{
    // If no seat in the walk shows the box, the focus is left where it was.
    if (const int seat = firstSeatOfWalk(console, [&](int s) { return takesEntry(console, element, s, needEnabled); }))
        model(console).setFocus(element, seat);
}

// After the page's check has said what is wrong, the teacher types on in
// its first faulty box in the order Enter walks (else in the page's first
// box).
void focusFaultyEntry(Console &console, std::initializer_list<SeatElement> boxes)
{
    // Defaults to the first box of the list, for the case where the walk finds nothing faulty.
    SeatElement faulty = *boxes.begin();
    const int seat = firstSeatOfWalk(console, [&](int s) {
        for (const SeatElement box : boxes) {
            // Within each seat the boxes are tried in list order. The first enabled, shown box
            // coloured FaultColor is remembered through faulty for the focus below.
            if (takesEntry(console, box, s, true) && model(console).at(box, s).BackColor == FaultColor) {
                faulty = box;
                return true;
            }
        }
        return false;
    });
    if (seat)
        model(console).setFocus(faulty, seat);
    else
        focusFirstEntry(console, *boxes.begin(), true);
}

bool isQuestionMark(const QString &part)
{
    // A part of blanks and one "?" counts too.
    return part.trimmed() == QLatin1String("?");
}

// Asks the page's question; OK (and a box already open: nothing was asked)
// keep the teacher on the page.
enum class PageAnswer { Stay, Leave };

PageAnswer askInvalidPage(Console &console, const char *key)
{
    const int answer =
        ShowMessage(console, console.texts.value(key), StyleQuestion, console.texts.value("MStr_Message"), true, false);
    // OK, or MsgBusy when another box is already open and nothing was asked, keeps the teacher on
    // the page. Any other answer leaves.
    return answer == MsgOk || answer == MsgBusy ? PageAnswer::Stay : PageAnswer::Leave;
}

// Leaving a seat-locate or box-code page unsaved: the check may have
// emptied codes in the tables, so both come back from their files.
void dropCodePage(Console &console)
{
    // Both files are reloaded whichever of the two pages was left.
    LoadSiteLocate(console);
    LoadBoxCodes(console);
}

enum class PageStep { Done, Stay, NothingChanged };

PageStep checkedPage(Console &console, int check, std::initializer_list<const char *> faultKeys,
                     std::initializer_list<SeatElement> boxes, const std::function<void()> &save)
{
    // Check result 1 means the page is valid and is saved.
    if (check == 1) {
        save();
        return PageStep::Done;
    }
    // Results from 2 on pick the fault text in order: for the box-code page, 3 gives
    // "MStr_BC_A1CodeDuplex". A result outside the list ends the page with neither a save nor a
    // reload.
    const int index = check - 2;
    if (index < 0 || index >= int(faultKeys.size()))
        return PageStep::Done;
    if (askInvalidPage(console, faultKeys.begin()[index]) == PageAnswer::Stay) {
        focusFaultyEntry(console, boxes);
        return PageStep::Stay;
    }
    // Leaving without saving drops the page's edits by reloading the tables.
    dropCodePage(console);
    return PageStep::Done;
}

PageStep hubPageStep(Console &console)
{
    const SettingsTables &settings = console.settings;
    // Every row up to MaxSeats is compared, not only those up to SeatCount.
    for (int row = 1; row <= MaxSeats; ++row) {
        if (settings.HubPosTable[row].Edit == settings.HubPosTable[row].Stored)
            continue;
        // One question covers all the rows: the first changed row triggers it, and break ends the
        // loop after the answer.
        const int answer = ShowMessage(console, console.texts.value("MStr_AskSaveHubPos"), StyleQuestion,
                                       console.texts.value("MStr_Message"), true, false);
        if (answer == MsgBusy)
            return PageStep::Stay;
        if (answer == MsgOk)
            SaveHubPos(console);
        else
            LoadHubPos(console);
        break;
    }
    return PageStep::Done;
}

PageStep pageStep(Console &console)
{
    switch (console.seatmap.ChangedSettingsPage) {
    case ChangedPageBoxCodes:
        return checkedPage(console, CheckBoxCodePage(console),
                           {"MStr_BC_Void", "MStr_BC_A1CodeDuplex", "MStr_BC_A2CodeDuplex", "MStr_BC_MCodeDuplex"},
                           {SeatElement::A_CodeText1, SeatElement::A_CodeText2, SeatElement::M_CodeText1,
                            SeatElement::M_CodeText2},
                           [&] { SaveBoxCodes(console, PageSaveFromPage); });
    case ChangedPagePcNo: SavePcNo(console, PageSaveFromPage); return PageStep::Done;
    case ChangedPageDividers:
        // When the divider colours cannot be saved, the stored colours are loaded back and applied
        // again to the seat map.
        if (!SaveSiteLineColor(console)) {
            LoadSiteLineColor(console);
            ApplyDividerColors(console, -1);
        }
        return PageStep::Done;
    case ChangedPageSiteLocate:
        return checkedPage(console, CheckSiteLocatePage(console),
                           {"MStr_SA_Void", "MStr_SA_Duplex", "MStr_SA_NoContinuous"},
                           {SeatElement::Desk_CodeText1, SeatElement::Desk_CodeText2},
                           [&] { SaveSiteLocate(console, PageSaveFromPage); });
    case ChangedPageVideoChannel: SaveVideoChannel(console, PageSaveFromPage); return PageStep::Done;
    case ChangedPageBooths: SaveTranRoom(console, PageSaveFromPage); return PageStep::Done;
    case ChangedPageStageAreas: SavePlayArea(console, PageSaveFromPage); return PageStep::Done;
    case ChangedPageHubs: return hubPageStep(console);
    // No page has edits: settling changes nothing.
    default: return PageStep::NothingChanged;
    }
}

} // namespace

void DrawSettingsPage(Console &console, int item)
{
    // Menu items without a seat page here draw nothing.
    switch (item) {
    case 3: DrawBoxCodePage(console); break;
    case 4: DrawBoxConnectPage(console); break;
    case 5: DrawLocateCodePage(console); break;
    case 6: DrawDividerPage(console); break;
    case 7: DrawPcNoPage(console); break;
    case 12: DrawVideoChannelPage(console); break;
    case 14: DrawBoothPage(console); break;
    case 15: DrawPlayAreaPage(console); break;
    case 17: DrawHubPage(console); break;
    case 19: DrawIpPage(console); break;
    default: break;
    }
}

void DrawLocateCodePage(Console &console)
{
    // Every drawer except the divider and IP pages starts with ClearSeatFaces.
    ClearSeatFaces(console, 0);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const SeatLocateRow &locate = console.seats.SeatLocate[seat];
        setFill(console, seat, console.colors.SeatNormalColor);
        change(console, SeatElement::Desk_CodeText1, seat, [&](SeatControl &box) { box.Caption = locate.Row; });
        change(console, SeatElement::Desk_CodeText2, seat, [&](SeatControl &box) { box.Caption = locate.Col; });
        // A "?" part makes leaving the page run the check even when nothing
        // was typed.
        if (isQuestionMark(locate.Row)) {
            change(console, SeatElement::Desk_CodeText1, seat, [](SeatControl &box) { box.BackColor = FaultyEntryColor; });
            // The page is marked as changed, so leaving it runs CheckSiteLocatePage even if the
            // teacher typed nothing.
            console.seatmap.ChangedSettingsPage = ChangedPageSiteLocate;
        }
        if (isQuestionMark(locate.Col)) {
            change(console, SeatElement::Desk_CodeText2, seat, [](SeatControl &box) { box.BackColor = FaultyEntryColor; });
            console.seatmap.ChangedSettingsPage = ChangedPageSiteLocate;
        }
        const QString first = locate.Row.trimmed();
        // Only the row part decides the region colour: a seat with an empty or "?" row stays in
        // the normal colour.
        if (first != QLatin1String("?") && !first.isEmpty())
            setFill(console, seat, RegionColor(console, seat, console.colors.SeatNormalColor));
        setVisible(console, {SeatElement::Desk_CodeText1, SeatElement::Desk_Label, SeatElement::Desk_CodeText2}, seat,
                   true);
    }
    focusFirstEntry(console, SeatElement::Desk_CodeText1);
}

void DrawBoxCodePage(Console &console)
{
    ClearSeatFaces(console, 0);
    // With more than one box per seat, the seat shows its fixed team colour and a second VOQ box
    // appears.
    const bool severalBoxes = console.options.OptBoxNumber > 1;
    bool anyLocated = false;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const SeatLocateRow &locate = console.seats.SeatLocate[seat];
        const BoxCodeRow &codes = console.seats.BoxCodes[seat];
        const bool located = !locate.Row.trimmed().isEmpty() && !locate.Col.trimmed().isEmpty();
        anyLocated = anyLocated || located;
        // Seats without both locate parts have every code box and label hidden. Their captions are
        // still filled below.
        if (!located)
            setVisible(console,
                       {SeatElement::A_CodeText1, SeatElement::A_CodeText2, SeatElement::M_CodeText1,
                        SeatElement::M_CodeText2, SeatElement::A_Label1, SeatElement::A_Label2, SeatElement::M_Label1,
                        SeatElement::M_Label2},
                       seat, false);
        if (severalBoxes)
            setFill(console, seat, console.seatmap.SeatFixedColor[seat]);
        else
            regionColourRule(console, seat);
        // Any fault colour left from an earlier check is reset to white in all four boxes.
        for (SeatElement box : {SeatElement::A_CodeText1, SeatElement::A_CodeText2, SeatElement::M_CodeText1,
                                SeatElement::M_CodeText2})
            change(console, box, seat, [](SeatControl &c) { c.BackColor = EntryColor; });
        // The first VOQ code goes through VoqCodeShown, which uses the host version; the other
        // three codes appear as stored.
        const QString aCode = VoqCodeShown(codes.Voq1, console.options.OptVoqHostVer);
        change(console, SeatElement::A_CodeText1, seat, [&](SeatControl &c) { c.Caption = aCode; });
        change(console, SeatElement::A_CodeText2, seat, [&](SeatControl &c) { c.Caption = codes.Voq2; });
        change(console, SeatElement::M_CodeText1, seat, [&](SeatControl &c) { c.Caption = codes.Zyl1; });
        change(console, SeatElement::M_CodeText2, seat, [&](SeatControl &c) { c.Caption = codes.Zyl2; });
        if (!located)
            continue;
        setVisible(console, {SeatElement::A_Label1, SeatElement::A_CodeText1}, seat, true);
        if (severalBoxes)
            setVisible(console, {SeatElement::A_Label2, SeatElement::A_CodeText2}, seat, true);
        // The two M boxes appear only with the M box option on.
        if (console.options.OptZylBox)
            setVisible(console,
                       {SeatElement::M_Label1, SeatElement::M_CodeText1, SeatElement::M_Label2, SeatElement::M_CodeText2},
                       seat, true);
    }
    // Only an enabled A box can take the first focus.
    focusFirstEntry(console, SeatElement::A_CodeText1, true);
    // Box codes are typed on located seats only: before the seat allocation
    // the page shows no box at all, and the status bar says why.
    if (!anyLocated) {
        console.mainwin.StatusPanelText[1] = QStringLiteral("  ") + console.texts.value("MStr_NoSetSiteLocate");
        // The status bar text is set and a refresh is requested, so the text shows at once.
        console.requests.refresh(console);
    } else if (const QString held = SourceChannelsHeld(console);
               console.options.OptVoqHostVer <= 2 && !held.isEmpty()) {
        // Seat codes are channels here: the page says which ones the audio
        // sources hold before a code on one of them raises a question.
        console.mainwin.StatusPanelText[1] =
            QStringLiteral("  ") + console.texts.value("MStr_SourceChannelsHeld").arg(held);
        console.requests.refresh(console);
    }
}

void DrawBoxConnectPage(Console &console)
{
    ClearSeatFaces(console, 0);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const BoxCodeRow &codes = console.seats.BoxCodes[seat];
        regionColourRule(console, seat);
        // This test is not trimmed, so a code of blanks still shows the A image and connect
        // button.
        if (!codes.Voq1.isEmpty())
            setVisible(console, {SeatElement::A_Image, SeatElement::A_ConnectButton}, seat, true);
        const bool zyl = console.options.OptZylBox && !codes.Zyl1.isEmpty() && !codes.Zyl2.isEmpty();
        // With the M-box option on, a seat with both M codes shows its M controls; a seat missing
        // one is left as ClearSeatFaces set it. With the option off, both are hidden on every
        // seat.
        if (zyl || !console.options.OptZylBox)
            setVisible(console, {SeatElement::M_Image, SeatElement::M_ConnectButton}, seat, zyl);
    }
}

void DrawPcNoPage(Console &console)
{
    ClearSeatFaces(console, 0);
    bool cleared = false;
    // All seats are coloured first, in a pass of their own, before any PC number box is drawn.
    for (int seat = 1; seat <= seatCount(console); ++seat)
        regionColourRule(console, seat);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        QString &pcNo = console.seatmap.PcNo[seat];
        if (!hasBoxCode(console, seat)) {
            change(console, SeatElement::PcNoText, seat, [](SeatControl &box) {
                box.BackColor = SysButtonFaceColor;
                box.Visible = false;
            });
            // A PC number on a seat without a box code is cleared in the table; a save is then
            // needed.
            if (!pcNo.trimmed().isEmpty()) {
                pcNo.clear();
                cleared = true;
            }
        } else {
            change(console, SeatElement::PcNoText, seat, [&](SeatControl &box) {
                box.Caption = pcNo;
                box.Visible = true;
            });
        }
        locateLabelRule(console, seat);
    }
    focusFirstEntry(console, SeatElement::PcNoText);
    // A place without a box keeps no PC number.
    if (cleared)
        SavePcNo(console, PageSaveForced);
}

void DrawDividerPage(Console &console)
{
    // The lines are drawn over the idle view (the page is drawn from the
    // seat map's refresh, which has let the redraw through).
    console.boxcmd.followUps.drawSeatsIdle(console, 0, false);
    // Seat = column + columns × (row - 1); with 8 columns, row 2 column 1 is seat 9.
    const int cols = console.core.GridCols;
    for (int row = 1; row <= LastGridRow; ++row) {
        for (int col = 1; col <= cols; ++col) {
            const int seat = col + cols * (row - 1);
            if (!isSeatNumber(seat))
                continue;
            regionColourRule(console, seat);
            // No vertical divider button in the last column and no horizontal one in row 8: each
            // line lies between two seats.
            setVisible(console, SeatElement::V_DivideButton, seat, col != cols);
            setVisible(console, SeatElement::H_DivideButton, seat, row != LastGridRow);
        }
    }
}

void DrawVideoChannelPage(Console &console)
{
    ClearSeatFaces(console, 0);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        regionColourRule(console, seat);
        const bool box = hasBoxCode(console, seat);
        change(console, SeatElement::VideoChannelText, seat, [&](SeatControl &text) {
            text.Visible = box;
            // A boxless seat's text is hidden but keeps its old caption.
            if (box)
                text.Caption = console.settings.SeatVideoChannel[seat];
        });
        locateLabelRule(console, seat);
    }
    focusFirstEntry(console, SeatElement::VideoChannelText);
}

void DrawBoothPage(Console &console)
{
    ClearSeatFaces(console, 0);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const bool box = hasBoxCode(console, seat);
        change(console, SeatElement::TranRoomCombo, seat, [&](SeatControl &combo) {
            combo.Visible = box;
            // A seat without a box shows no booth combo, with ListIndex -1 for no selection.
            combo.ListIndex = box ? console.settings.SeatBoothTable[seat] : -1;
        });
        locateLabelRule(console, seat);
    }
    // Booth colouring runs after every combo is set.
    ColorSeatsByBooth(console);
}

void DrawPlayAreaPage(Console &console)
{
    ClearSeatFaces(console, 0);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        setFill(console, seat, console.colors.SeatNormalColor);
        // On the stage-area page it runs the other way: seats with a box code get no combo, and
        // only boxless places take an area.
        if (hasBoxCode(console, seat)) {
            change(console, SeatElement::TranRoomCombo, seat, [](SeatControl &combo) {
                combo.Visible = false;
                combo.ListIndex = -1;
            });
            continue;
        }
        const int area = console.seatmap.SeatAreaTable[seat];
        change(console, SeatElement::TranRoomCombo, seat, [&](SeatControl &combo) {
            combo.Visible = true;
            combo.ListIndex = area;
        });
        // The area colour is used only for a seat with an area above 0, and only when
        // PlayAreaColor is not -1.
        if (area > 0 && console.seatmap.PlayAreaColor != -1)
            setFill(console, seat, console.seatmap.PlayAreaColor);
        setVisible(console, SeatElement::A_Label1, seat, true);
        // On this page the A text box shows the place's area label.
        change(console, SeatElement::A_CodeText1, seat, [&](SeatControl &text) {
            text.Caption = console.seatmap.SeatAreaLabel[seat];
            text.Visible = true;
        });
    }
}

void DrawHubPage(Console &console)
{
    ClearSeatFaces(console, 0);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        // Inactive seats get neither a label nor a hub button.
        if (!console.seats.SeatInfo[seat].Active)
            continue;
        locateLabelRule(console, seat);
        const bool stored = !console.settings.HubPosTable[seat].Stored.trimmed().isEmpty();
        change(console, SeatElement::HubButton, seat, [&](SeatControl &button) {
            // A seat with a stored hub position shows its button in the active colour; the others
            // keep the colour the clear left.
            if (stored)
                button.BackColor = console.colors.ActiveButtonColor;
            button.Visible = true;
        });
    }
}

void DrawIpPage(Console &console)
{
    // Without the IP panel loaded the page returns at once, even before the faces are cleared.
    if (!model(console).isLoaded(SeatControlSet::IpPanel))
        return;
    ClearSeatFaces(console, 0);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const SeatLocateRow &locate = console.seats.SeatLocate[seat];
        setFill(console, seat, console.colors.SeatNormalColor);
        // The IP box shows only on seats with both locate parts and a box code.
        const bool shown =
            !locate.Row.trimmed().isEmpty() && !locate.Col.trimmed().isEmpty() && hasBoxCode(console, seat);
        change(console, SeatElement::IpText, seat, [&](SeatControl &text) {
            // The caption is read from column 3 of the seat's IP row, trimmed.
            text.Caption = console.settings.IpTable[seat][3].trimmed();
            text.Visible = shown;
        });
    }
    focusFirstEntry(console, SeatElement::IpText);
}

bool SettleSettingsPage(Console &console)
{
    // Key focus is restored before any question can open.
    RestoreKeyFocus(console);
    switch (pageStep(console)) {
    // After a save, a reload or a decision to leave, the page no longer counts as changed.
    case PageStep::Done: console.seatmap.ChangedSettingsPage = ChangedPageNone; break;
    // Stay keeps ChangedSettingsPage, so the next settle asks again; false tells the caller to
    // keep the page.
    case PageStep::Stay: return false;
    case PageStep::NothingChanged: break;
    }
    return true;
}
