/*
 * Finds the console's program folder and joins paths under it with one separator.
 */
#include "platform/program_folder.h"

#include <QDir>
#include <QStandardPaths>

QString defaultProgramFolder()
{
    // A set VOQ_HOME wins over the data folder, made absolute against the working folder when
    // relative.
    const QString home = qEnvironmentVariable("VOQ_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/voq");
}

// An empty folder gives the name unchanged; "a/" or "a" with "b" both give "a/b".
QString joinPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
