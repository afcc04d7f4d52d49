#pragma once

#include <QString>
#include <QStringList>

class Console;

// The companion program's command tool, started with its switches as an
// argument list ("Dravel /stop"); nothing is awaited.
void StartCompanionCommand(Console &console, const QStringList &switches);
// Hands a web address to the browser as its one argument.
void OpenWebAddress(Console &console, const QString &address);
