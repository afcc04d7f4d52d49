#pragma once

#include <QString>

// The program folder holds ParFile/, Language/ and the flag files. It is
// $VOQ_HOME when set, else the user's application data folder.
QString defaultProgramFolder();

// Joins a folder and a name with exactly one separator between them.
QString joinPath(const QString &folder, const QString &name);
