#pragma once

#include <QStringList>

class Console;

// Looks for the companion program's command tool at its install places;
// PellarPresent and PellarProgram tell what was found.
void DetectPellar(Console &console);
// Starts the command tool found by DetectPellar with its switches as an
// argument list ("/stop"), without waiting. A tool that cannot be started
// is reported with its path unless quiet; false then, and when none was
// found.
bool StartCompanionCommand(Console &console, const QStringList &switches, bool quiet = false);
// Tells the companion program to stop ("/stop") when it is present.
void StopPellar(Console &console);
