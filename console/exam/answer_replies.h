#pragma once

class Console;
struct HostReply;

// The boxes' answers as the host link reads them.
// Reply mode 5: a key in the type-1 answer collection; the teacher's box
// only marks that it answered.
void HandleTypeOneExamKeyReply(Console &console, const HostReply &reply);
// Reply mode 7: a seat's answer keys, shown in its answer box: a single key
// in a type-1 exam, else the options of a multiple answer (read from the
// frame while a type-2 exam runs in the exam function).
void HandleExamKeysReply(Console &console, const HostReply &reply);
// Reply mode 15: a box's stored answers in the unified collection, kept as
// the seated student's answers.
void HandleUnifiedAnswersReply(Console &console, const HostReply &reply);
