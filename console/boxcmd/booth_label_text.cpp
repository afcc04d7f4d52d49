/*
 * Takes the name part of an examinee entry by splitting the trimmed text at its first dot.
 */
#include "boxcmd/booths.h"

QString GetBoothLabelText(const QString &text)
{
    const QString entry = text.trimmed();
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        return entry;
    if (dot == entry.size() - 1)
        return entry.left(dot).trimmed();
    return entry.mid(dot + 1).trimmed();
}
