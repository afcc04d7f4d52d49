/*
 * Converts between the collection window's numeric lists and the stored SubmitChoice.
 * OpeningSubmitLists reads the choice into lists as the window opens, and NormaliseSubmitLists
 * tidies the lists before StoreSubmitLists writes them back. FillSubmitScanOrder turns the stored
 * students into the zero-terminated SubmitScanOrder, which SubmitScanList reads during a run.
 * Index 0 of SegNo and of the scan order is never used; their slots run from 1.
 */
#include "usbxfer/submit_selection.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "usbxfer/student_work_folders.h"
#include "usbxfer/usbxfer_state.h"

#include <algorithm>
#include <set>

QString SubmitListEntry(int number)
{
    // Pads to width three, so 7 becomes two spaces and 7. Longer numbers are not cut, because
    // rightJustified truncates only when asked.
    return QString::number(number).rightJustified(3, QLatin1Char(' '));
}

QList<int> SubmitStudentNumbers(Console &console)
{
    QList<int> numbers;
    // Tries every number up to SeatCount as a student number and keeps those that
    // FindSeatOfStudent places on a seat, so the list rises.
    for (int n = 1; n <= console.core.SeatCount; ++n)
        if (FindSeatOfStudent(console, n) > 0)
            numbers << n;
    return numbers;
}

bool SubmitStartAllowed(const SubmitLists &lists)
{
    // Either end of a list counts. A segment may come from either range end or from any single
    // list from 1 to 10.
    const bool student = lists.StartNo > 0 || lists.EndNo > 0;
    const bool segment = lists.StartSeg > 0 || lists.EndSeg > 0
        || std::any_of(lists.SegNo.begin() + 1, lists.SegNo.end(), [](int k) { return k > 0; });
    return student && segment;
}

SubmitLists NormaliseSubmitLists(SubmitLists lists)
{
    // An end student alone becomes the start, so 0 and 5 give 5 and 0. A reversed range such as
    // 9..4 becomes 4..9, and 6..6 becomes 6 alone.
    if (lists.StartNo == 0 && lists.EndNo > 0) {
        lists.StartNo = lists.EndNo;
        lists.EndNo = 0;
    } else if (lists.StartNo > 0 && lists.EndNo > 0) {
        if (lists.EndNo < lists.StartNo)
            std::swap(lists.StartNo, lists.EndNo);
        else if (lists.EndNo == lists.StartNo)
            lists.EndNo = 0;
    }

    const int d = lists.StartSeg;
    const int e = lists.EndSeg;
    // With no segment range, the singles pass through a set, which drops repeats and sorts them,
    // and then refill from slot 1. For example, 7,0,3,7 gives 3,7 followed by zeros.
    if (d == 0 && e == 0) {
        std::set<int> chosen;
        for (size_t i = 1; i < lists.SegNo.size(); ++i)
            if (lists.SegNo[i] > 0)
                chosen.insert(lists.SegNo[i]);
        lists.SegNo.fill(0);
        size_t slot = 1;
        for (int k : chosen)
            lists.SegNo[slot++] = k;
    } else if (d == 0 || e == 0 || d == e) {
        lists.StartSeg = lists.EndSeg = 0;
        lists.SegNo.fill(0);
        lists.SegNo[1] = d > 0 ? d : e;
    } else if (e < d) {
        std::swap(lists.StartSeg, lists.EndSeg);
    }
    return lists;
}

void StoreSubmitLists(Console &console, const SubmitLists &lists)
{
    // An EndNo of 0 is stored as SeatLast 0, which SubmitScanStudents reads as a single student.
    SubmitChoice &choice = ActiveCollection(console.usbxfer).Submit;
    choice.SeatFirst = lists.StartNo;
    choice.SeatLast = lists.EndNo;
    choice.SegFirst = lists.StartSeg;
    choice.SegLast = lists.EndSeg;
    choice.SegList = lists.SegNo;
}

SubmitLists OpeningSubmitLists(Console &console, const QList<int> &students)
{
    SubmitChoice &choice = ActiveCollection(console.usbxfer).Submit;
    // Only with a class loaded, the stored last student is lowered to the highest student number
    // whose name label is shown with a caption. With no such seat that number is 0, which blanks
    // the end list.
    if (!console.core.CurrentClass.trimmed().isEmpty()) {
        // The highest student number named on the seat map.
        int named = 0;
        const SeatControlModel &controls = console.seats.controls;
        for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
            if (controls.isShown(SeatElement::StdNameLabel, seat)
                && !controls.at(SeatElement::StdNameLabel, seat).Caption.isEmpty())
                named = std::max(named, int(console.seats.SeatInfo[size_t(seat)].StudentNo));
        }
        if (named < choice.SeatLast)
            choice.SeatLast = named;
    }
    // Stored students the lists do not offer show as blank (0), and so do segments outside 1..99.
    const auto listed = [&](int n) { return students.contains(n) ? n : 0; };
    SubmitLists lists;
    lists.StartNo = listed(choice.SeatFirst);
    lists.EndNo = listed(choice.SeatLast);
    const auto segment = [](int k) { return k >= 1 && k <= 99 ? k : 0; };
    lists.StartSeg = segment(choice.SegFirst);
    lists.EndSeg = segment(choice.SegLast);
    for (size_t i = 1; i < lists.SegNo.size(); ++i)
        lists.SegNo[i] = segment(choice.SegList[i]);
    return lists;
}

QList<int> SubmitScanStudents(Console &console)
{
    const SubmitChoice &choice = ActiveCollection(console.usbxfer).Submit;
    QList<int> order;
    // A SeatLast of 0 means SeatFirst alone. Otherwise every number from first to last is taken.
    if (choice.SeatLast == 0) {
        order << choice.SeatFirst;
        return order;
    }
    for (int n = choice.SeatFirst; n <= choice.SeatLast; ++n)
        order << n;
    return order;
}

void FillSubmitScanOrder(Console &console)
{
    UsbXferState &x = console.usbxfer;
    const QList<int> order = SubmitScanStudents(console);
    ActiveCollection(x).SubmitScanOrder.fill(0);
    // Copies into slot 1 onward and never past the array's last slot. The slots left at 0 end the
    // list for SubmitScanList.
    for (int i = 0; i < order.size() && i + 1 < int(ActiveCollection(x).SubmitScanOrder.size()); ++i)
        ActiveCollection(x).SubmitScanOrder[size_t(i + 1)] = order[i];
    ActiveCollection(x).SubmitView.BoxesMax = int(order.size());
    ActiveCollection(x).SubmitView.BoxesDone = 0;
}

QList<int> SubmitScanList(const Console &console)
{
    const UsbXferState &x = console.usbxfer;
    QList<int> order;
    // Stops at the first 0 or at the array's end.
    for (size_t i = 1; i < ActiveCollection(x).SubmitScanOrder.size() && ActiveCollection(x).SubmitScanOrder[i] != 0; ++i)
        order << ActiveCollection(x).SubmitScanOrder[i];
    return order;
}

int ChosenSegmentCount(Console &console)
{
    // Counts from the stored choice, so StoreSubmitLists must run first for the count to match the
    // lists.
    return int(ChosenSegments(ActiveCollection(console.usbxfer).Submit).size());
}
