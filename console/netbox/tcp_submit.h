#pragma once

#include <QString>

class Console;
struct SubmitSeatRow;

// The work collection over the network (box type 6, exam item 7): the
// chosen students' items come from their boxes over the file link into a
// folder per student, as a job of the TCP transfer engine (tcp_transfer.h).
// It shares the USB collection's choice, table and window (SubmitWorkForm,
// shown as SubmitWorkTcpIpForm).

// ResetTcpTransferTable (network_boxes.h): the table of the last run
// emptied; unless keep, no students, no segments and today's folder name.

// Start, once the window has normalised and stored its lists: the teacher
// names the class folder, the window goes running, the temporary exchange
// folder is emptied, and the run goes. Returns when it has ended, or at
// once when the teacher cancelled.
void StartSubmitWorkTcp(Console &console);

// Student n's folder in the class folder: "NN(name)", the name's
// characters that no folder name may hold and its leading dots as "_";
// "NN" alone without a name.
QString TcpStudentWorkFolder(const Console &console, int student);

// One status line: number and (with a class) name, then the items
// collected and " OK", or " ?" when the student failed.
QString TcpSubmitStatusLine(const Console &console, const SubmitSeatRow &row);
// Adds row n's line to the window's list; n 0 lists every row again.
void ShowTcpSubmitList(Console &console, int student);
