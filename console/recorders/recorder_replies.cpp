/*
 * Handles recorder replies from the host link: the time reports of the teacher and material
 * recorders, the storage-full report and a tape deck's answer letter. Each handler updates
 * recorder state or passes text to the recorder window functions.
 */
#include "recorders/recorder_replies.h"

#include "classes/class_state.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/student_seats.h"
#include "core/utilities.h"
#include "hostlink/host_port.h"
#include "hostlink/host_reply.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"

void HandleTeacherRecorderTimeReply(Console &c, const HostReply &r)
{
    RecordersState &rec = c.recorders;
    // Ignored while the teacher recorder window is not open, or when the frame carries no seconds
    // (a negative value).
    if (!rec.RecorderWindowOpen)
        return;
    const int t = r.frame.recorderSeconds();
    if (t < 0)
        return;
    if (rec.TeacherRecState == 4 || rec.TeacherRecState == 8) {
        if (rec.TeacherRecPaused)
            return;
        // While PlayFrom and Position are both set, reports are dropped until one fits Position.
        // When Position is below PlayFrom, a report above Position+1 is dropped and the control PC
        // input flushed; otherwise a report below Position is dropped. Example: with Position 10
        // and PlayFrom 30, a report of 12 is dropped and 11 clears both marks.
        if (rec.TeacherRecPlayFrom != -1 && rec.TeacherRecPosition != -1) {
            if (rec.TeacherRecPosition < rec.TeacherRecPlayFrom) {
                if (t > rec.TeacherRecPosition + 1) {
                    FlushControlPcInput(c);
                    return;
                }
            } else if (t < rec.TeacherRecPosition) {
                return;
            }
        }
        rec.TeacherRecPlayFrom = -1;
        rec.TeacherRecPosition = -1;
        // The window draws the slider as it shows the position.
        const bool atEnd = t >= rec.TeacherRecSliderMax;
        rec.TeacherRecSliderValue = atEnd ? rec.TeacherRecSliderMax : t;
        TeacherRecShowPosition(c, FormatSecondsHms(t));
        if (atEnd)
            TeacherRec_StopButton_Click(c);
    } else if (rec.TeacherRecState == 5 || rec.TeacherRecState == 7) {
        // Shown as h:m:s, with the raw seconds after a space as the tag.
        TeacherRecShowLength(c, FormatSecondsHms(t), QStringLiteral(" %1").arg(t));
    } else if (rec.TeacherRecSegmentPending) {
        rec.TeacherRecSegmentPending = false;
        // A report of 0 keeps the previous slider end.
        if (t > 0)
            rec.TeacherRecSliderMax = t;
        rec.TeacherRecSliderValue = 0;
        TeacherRecSegmentReady(c, t);
    }
}

void HandleMaterialRecorderTimeReply(Console &c, const HostReply &r)
{
    const int t = r.frame.recorderSeconds();
    if (t >= 0)
        StuffMakeRecordShowLength(c, FormatSecondsHms(t));
}

void HandleStorageFullReply(Console &c, const HostReply &r)
{
    // The teacher's box (81) is no student's: it is not listed.
    if (!isSeatNumber(r.seat))
        return;
    const int student = GetSeatStudentNo(c, r.seat);
    // The student number is right-aligned in three characters. The name is added only when a class
    // is loaded and the number is in seat range, since it indexes Students.
    QString entry = QStringLiteral("DISK FULL  >  %1.  ").arg(student, 3);
    if (!c.core.CurrentClass.trimmed().isEmpty() && isSeatNumber(student))
        entry += c.classes.Students[student].Name.trimmed();
    // When both windows are recording, both get the line.
    if (c.recorders.AssignRecording)
        AssignRecPlayAddFull(c, entry);
    if (c.recorders.StuffRecording)
        StuffMakeRecordAddFull(c, entry);
}

void HandleDeckAnswer(Console &c, int seat, int letter)
{
    // 'n' ends the seat's pending state; any other letter ends its busy state.
    if (letter == 'n')
        c.recorders.TapeSeatPending[seat] = false;
    else
        c.recorders.TapeSeatBusy[seat] = false;
}
