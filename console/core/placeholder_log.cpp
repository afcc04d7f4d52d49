/*
 * Holds the recorded placeholder calls and the name sets that tests query. logOf gives the
 * header's RecordPlaceholder template the console's log, so that header needs no full Console
 * type.
 */
#include "core/placeholder_log.h"

#include "core/console.h"

void PlaceholderLog::record(int subsystem, const QString &name, const QStringList &arguments)
{
    // Once 2000 calls are held the oldest is dropped; the two name sets only shrink on clear.
    if (calls_.size() >= MaxRecordedCalls)
        calls_.removeFirst();
    calls_.append(arguments.isEmpty() ? name : name + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')'));
    names_.insert(name);
    names_with_subsystem_.insert(QString::number(subsystem) + QLatin1Char(':') + name);
}

QStringList PlaceholderLog::callsOf(const QString &name) const
{
    QStringList result;
    for (const QString &call : calls_)
        if (call == name || call.startsWith(name + QLatin1Char('(')))
            result.append(call);
    return result;
}

void PlaceholderLog::clear()
{
    calls_.clear();
    names_.clear();
    names_with_subsystem_.clear();
}

PlaceholderLog &placeholder_detail::logOf(Console &console)
{
    return console.placeholders;
}
