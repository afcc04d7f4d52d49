#pragma once

// StartCompanionCommand (the companion program's command tool) is the
// core's, where start-up finds the tool.
#include "core/companion_program.h"

#include <QString>

class Console;

// Hands a web address to the browser as its one argument.
void OpenWebAddress(Console &console, const QString &address);
