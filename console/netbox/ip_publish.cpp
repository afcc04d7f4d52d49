/*
 * Publishes the classroom network's addresses to the boxes, one box at a time, through
 * PublishSeatIp. A student counts only when FindSeatOfStudent gives a seat whose fourth IpTable
 * entry holds more than blanks. RunIpPublish marks the shared state Busy and drives the window's
 * bar through the callback. Over all students it reads Cancel after each one. Every run ends the
 * same way: a wait, Busy cleared, the bar reset, the prefix sent, then the setup-mode command.
 */
#include "netbox/ip_publish.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "netbox/net_host_commands.h"

#include <QCoreApplication>

namespace {

// The teacher's box is published through seat 81's row, whatever the student seats are.
constexpr int TeacherBoxSeat = 81;
constexpr int BetweenBoxesMs = 1000;
constexpr int RunEndMs = 700;

// The seat of a student number when it has a host byte; 0 otherwise.
int publishedSeat(Console &console, int student)
{
    const int seat = FindSeatOfStudent(console, student);
    // A seat of 0 or below means the student has no seat; index 3 is the host byte after the three
    // prefix octets.
    if (seat <= 0 || console.settings.IpTable[size_t(seat)][3].trimmed().isEmpty())
        return 0;
    return seat;
}

} // namespace

QStringList PublishStudentList(Console &console)
{
    QStringList list;
    for (int student = 1; student <= console.core.SeatCount; ++student)
        if (publishedSeat(console, student) > 0)
            list << QString::number(student).rightJustified(3);
    return list;
}

void RunIpPublish(Console &console, PublishRunState &state, PublishTarget target, int student,
                  const std::function<void(int maximum, int value)> &progress)
{
    state.Busy = true;
    switch (target) {
    case PublishTarget::TeacherBox:
        progress(1, 1);
        PublishSeatIp(console, TeacherBoxSeat);
        break;
    case PublishTarget::OneStudent:
        progress(1, 1);
        if (const int seat = publishedSeat(console, student))
            PublishSeatIp(console, seat);
        break;
    case PublishTarget::AllStudents: {
        int done = 0;
        // The maximum counts the same seats the loop publishes, so the value reaches it at the
        // last one. Later calls pass -1 because the maximum is given only here.
        progress(int(PublishStudentList(console).size()), 0);
        // Cleared first, so that a cancel left over from an earlier run does not stop this one at
        // its first seat.
        state.Cancel = false;
        for (int number = 1; number <= console.core.SeatCount; ++number) {
            if (const int seat = publishedSeat(console, number)) {
                progress(-1, ++done);
                PublishSeatIp(console, seat);
                console.WaitMs(BetweenBoxesMs);
            }
            // Pumped for skipped seats too, so the window's cancel gets through between any two
            // numbers.
            QCoreApplication::processEvents();
            if (state.Cancel)
                break;
        }
        break;
    }
    }
    console.WaitMs(RunEndMs);
    state.Busy = false;
    progress(-1, 0);
    PublishNetPrefix(console);
    // The setup command follows the prefix. When the window closed mid-run, a second command with
    // false follows it.
    SendIpSetupMode(console, true);
    if (state.ClosedDuringRun)
        SendIpSetupMode(console, false);
}
