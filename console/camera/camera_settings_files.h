#pragma once

#include <QString>

class Console;

// The camera presets per seat and stage area ("MoveCcdPos.Par"): the
// common file of the settings folder or a teacher's own.
// A teacher's own presets, or the common file when the name is empty or the
// teacher has none.
void LoadMoveCcdPos(Console &console, const QString &teacher);
// common: the file of the settings folder; otherwise the teacher's (nothing
// for an empty name).
bool SaveMoveCcdPos(Console &console, bool common, const QString &teacher);
// Where a teacher's own presets lie; empty for a name that is empty or no
// folder name.
QString TeacherCameraFile(const Console &console, const QString &teacher);
