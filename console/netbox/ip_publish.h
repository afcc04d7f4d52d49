#pragma once

#include <QStringList>

#include <functional>

class Console;

// Publishing the classroom network's addresses to the boxes over the host
// link, one box after the other.

// The student numbers whose seat has a host byte, each right-aligned in
// three characters so that the sorted list reads in numeric order.
QStringList PublishStudentList(Console &console);

enum class PublishTarget { TeacherBox, AllStudents, OneStudent };

// The state of a run that the window and the run share: the run reads
// Cancel after each student of a run over all of them.
struct PublishRunState {
    bool Busy = false;
    bool Cancel = false;
    // The window was closed while the run went on: the close command then
    // follows the run's end too, so that no box stays in address setup.
    bool ClosedDuringRun = false;
};

// One run: the teacher's box, every student with a host byte (1000 ms
// after each), or one student; then 700 ms, and the end of the run (the
// prefix, then the boxes back into address setup). `progress` is told the
// bar's maximum and value as they change.
void RunIpPublish(Console &console, PublishRunState &state, PublishTarget target, int student,
                  const std::function<void(int maximum, int value)> &progress);
