/*
 * Backs the service windows of the boxes' USB link. It builds the link list, works out which
 * buttons are enabled, sends the link frames for a chosen entry, remembers the lock choice, and
 * cleans and stores the hub texts. What it remembers goes to console.usbxfer and
 * console.settings.HubPosTable.
 */
#include "usbxfer/usb_link_service.h"

#include "boxcmd/box_recorder_frames.h"
#include "classes/seat_lookups.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/settings_tables.h"
#include "usbxfer/submit_selection.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QRegularExpression>

UsbConnectList UsbConnectEntries(Console &console)
{
    UsbConnectList list;
    list.entries << QString() << QStringLiteral("  T");
    const AdvanceOptions &o = console.options;
    // When only the teacher box records, the list stops after the blank entry and "  T".
    if (!o.OptStudentDigRecorder && o.OptTeacherDigRecorder)
        return list;
    const QList<int> students = SubmitStudentNumbers(console);
    // With no students, even the blank and "T" entries are dropped, and the list comes back
    // disabled.
    if (students.isEmpty())
        return {{}, false};
    for (int n : students)
        list.entries << SubmitListEntry(n);
    return list;
}

UsbConnectButtons UsbConnectButtonsAfter(UsbConnectStep step, bool entryChosen, UsbConnectButtons before)
{
    switch (step) {
    // Off is enabled only by SwitchedOn. SwitchedOff turns On back on and leaves Off as it was.
    case UsbConnectStep::Opened: return {entryChosen, entryChosen};
    case UsbConnectStep::Chosen: return {entryChosen, false};
    case UsbConnectStep::SwitchedOn: return {before.on, true};
    case UsbConnectStep::SwitchedOff: return {true, before.off};
    }
    return before;
}

void SwitchUsbConnect(Console &console, const QString &entry, int position, bool on)
{
    const QString chosen = entry.trimmed();
    if (chosen.isEmpty())
        return;
    const int mode = on ? 1 : 2;
    // An entry such as " 12" is trimmed to "12" and addresses student 12 as 12, 0; "T" addresses
    // the teacher box as -1, -1.
    if (chosen == QLatin1String("T"))
        SendBoxUsbLink(console, mode, -1, -1);
    else
        SendBoxUsbLink(console, mode, chosen.toInt(), 0);
    UsbXferState &x = console.usbxfer;
    x.UsbConnectFrom = position;
    x.UsbLinkOn = on;
}

void ChooseUsbStickControl(Console &console, bool open)
{
    console.usbxfer.UsbStickControlOn = open;
    SendUsbLinkMode(console, open);
}

QString HubPosStoredText(const QString &typed)
{
    // CRLF is matched as one break, so it becomes one blank, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    return QString(typed).replace(lineBreak, QStringLiteral(" ")).trimmed();
}

void AcceptHubPos(Console &console, int seat, const QString &typed)
{
    // HubPosTable is indexed by the seat number itself, so seats outside 1 to MaxSeats are
    // ignored.
    if (seat < 1 || seat > MaxSeats)
        return;
    console.settings.HubPosTable[size_t(seat)].Edit = HubPosStoredText(typed);
}

void SendUsbLinkMode(Console &console, bool on)
{
    // Only the boxes of types 4 and 6 have the switch.
    const int type = console.options.OptBoxType;
    // Box type 4 and every type from 6 up get the frame; all other types get nothing.
    if (type == 4 || type >= 6)
        SendBoxUsbLinkMode(console, on);
}

bool UsbLinkOn(Console &console)
{
    return console.usbxfer.UsbLinkOn;
}

void SetUsbLinkOn(Console &console, bool on)
{
    console.usbxfer.UsbLinkOn = on;
}

void SetUsbConnectFrom(Console &console, int index)
{
    console.usbxfer.UsbConnectFrom = index;
}
