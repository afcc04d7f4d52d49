#pragma once

class Console;

// Operations of teachers, classes, groups and roll call that other
// subsystems call.

// The listening exam's seat patterns: papers A and B (groups 1 and 2 with
// the first two group colours) by seat-locate column, or in a checker
// pattern.
void GroupExamByColumn(Console &console);
void GroupBroadcastQuincunx(Console &console);

// The highest student number of the class: seated ones when no class is
// loaded, named ones when one is; 0 when none.
int LastStudentNoInClass(Console &console);
