#pragma once

#include "core/class_roster.h"
#include "core/settings_file_names.h"

#include <QString>

class Console;


// "TeacherInfo.Par" in the class folder: 100 rows of 30 cells. The load
// counts the complete rows in use in TeacherCount.
void LoadTeacherInfo(Console &console);
bool SaveTeacherInfo(Console &console);

// A class roster "<class>.Class" in the teacher's class folder (or "Public"
// without a teacher): seats 1..SeatCount, four strings each. Names that
// would leave the class folder are refused: the load then only clears, the
// write writes nothing and returns false. The load fills the console's
// roster; the roster window reads and writes its own copy.
void LoadClassList(Console &console, const QString &teacher, const QString &className,
                   bool clearOnly);
void ReadClassFile(Console &console, const QString &teacher, const QString &className, Roster &roster);
bool WriteClassFile(Console &console, const QString &teacher, const QString &className, const Roster &roster);
// Removes a class file for good; a missing file is passed over.
void DeleteClassFile(Console &console, const QString &teacher, const QString &className);
// A roster name without its leading and trailing tabs, as the import left
// them.
QString CleanRosterName(QString name);

// "TeamInfo(<class>).DAT" of the current teacher and class: teams and the
// selection per seat, then the exercise plan.
bool LoadTeamInfo(Console &console);
bool SaveTeamInfo(Console &console);
void DeleteTeamInfo(Console &console);
// Where the files lie; empty when a name is refused.
QString ClassListPath(const Console &console, const QString &teacher, const QString &className);
QString TeamInfoPath(const Console &console);
