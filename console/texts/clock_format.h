#pragma once

#include <QLatin1String>
#include <QString>

// The status bar's clock shows hours and minutes, whatever a locale's short
// time format holds. The C locale, the one a fresh machine starts in, writes
// "HH:mm:ss": a clock that turns each second lays the status bar out and
// paints it each second of an idle console. This takes a short time format
// (QLocale::timeFormat) and gives the one that writes the same time without
// the seconds and their fractions, each taking the separator before it
// along ("h:mm:ss AP" gives "h:mm AP"). Quoted text is kept as it is.
//
// The part-of-the-day sign ("B", as Chinese writes "Bh:mm") is one QLocale
// does not know: it would print a bare "B" before a 12-hour time that reads
// the same morning and evening. The morning and afternoon words ("AP")
// stand in for it.
//
// On QtCore alone, so that the idle benchmark's floor writes its clock with
// it as the console does.
inline QString clockTimeFormat(const QString &shortFormat)
{
    QString format;
    // Where the text after the last field kept begins: a dropped field cuts
    // the format back to it.
    qsizetype afterField = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < shortFormat.size();) {
        const QChar ch = shortFormat.at(i);
        if (ch == u'\'')
            quoted = !quoted;
        if (quoted || ch == u'\'' || !ch.isLetter()) {
            format += ch;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < shortFormat.size() && shortFormat.at(i + run) == ch)
            ++run;
        if (ch == u's' || ch == u'z') {
            if (afterField >= 0)
                format.truncate(afterField);
        } else {
            format += ch == u'B' ? QString(QLatin1String("AP")) : shortFormat.mid(i, run);
            afterField = format.size();
        }
        i += run;
    }
    return format;
}
