/*
 * Keeps the transmission history as text with colour runs, trimming whole lines from the front
 * once it passes Capacity. It writes each frame into the history as a prefix, one bracketed entry
 * per byte and a CR LF. revision_ moves on every change, while cuts_ moves only when text leaves
 * the front.
 */
#include "hostlink/transmission_log.h"

#include "core/console.h"
#include "hostlink/hostlink_state.h"

void TransmissionLog::append(const QString &text)
{
    text_ += text;
    ++revision_;
    trim();
}

void TransmissionLog::appendColored(const QString &text, QRgb color)
{
    // The run starts at the current end of the text, so it covers exactly what append adds; if
    // that append trims, the run is shifted along with the rest.
    runs_.push_back({text_.size(), text.size(), color});
    append(text);
}

void TransmissionLog::clear()
{
    text_.clear();
    runs_.clear();
    ++revision_;
    ++cuts_;
}

void TransmissionLog::trim()
{
    if (text_.size() <= Capacity)
        return;
    // Drop a quarter more than needed so trimming stays rare, and cut after
    // a line end so the first line kept is whole.
    qsizetype cut = text_.size() - Capacity + Capacity / 4;
    // With 524300 characters, cut is 12 + 131072 = 131084. Searching from cut - 1 lets a line end
    // just before the cut stand as the cut point.
    const qsizetype lineEnd = text_.indexOf(QLatin1Char('\n'), cut - 1);
    // If there is no later line end, all of the text goes.
    cut = lineEnd < 0 ? text_.size() : lineEnd + 1;
    text_.remove(0, cut);
    ++cuts_;
    std::vector<LogColorRun> kept;
    kept.reserve(runs_.size());
    for (const LogColorRun &run : runs_) {
        // A run at 100 of length 50, with cut 120, becomes start 0 and length 30.
        if (run.start + run.length <= cut)
            continue;
        LogColorRun moved = run;
        if (moved.start < cut) {
            moved.length -= cut - moved.start;
            moved.start = cut;
        }
        moved.start -= cut;
        kept.push_back(moved);
    }
    runs_ = std::move(kept);
}

QString LogByteText(quint8 value)
{
    const QChar shown = (value >= 32 && value <= 126) ? QChar(value) : QLatin1Char(' ');
    // toUpper runs before the character is inserted, so only the hex digits are uppercased: 0x61
    // gives "61[a] ".
    return QStringLiteral("%1[%2] ").arg(value, 2, 16, QLatin1Char('0')).toUpper().arg(shown);
}

void LogLinePrefix(Console &console, const QString &prefix)
{
    if (!console.hostlink.HistoryWindowOpen)
        return;
    TransmissionLog &log = console.hostlink.History;
    // Shorter prefixes go in uncoloured. Otherwise only the fourth character takes LogPrefixColor:
    // "ZYL> " gives "ZYL", a coloured ">" and " ".
    if (prefix.size() < 4) {
        log.append(prefix);
        return;
    }
    log.append(prefix.left(3));
    log.appendColored(prefix.mid(3, 1), LogPrefixColor);
    log.append(prefix.mid(4));
}

void LogFrameByte(Console &console, quint8 value)
{
    if (!console.hostlink.HistoryWindowOpen)
        return;
    TransmissionLog &log = console.hostlink.History;
    const QString text = LogByteText(value);
    log.append(text.left(3));
    log.appendColored(text.mid(3, 1), LogByteColor);
    log.append(text.mid(4));
}

void EndLogLine(Console &console)
{
    if (!console.hostlink.HistoryWindowOpen)
        return;
    TransmissionLog &log = console.hostlink.History;
    const QString &text = log.text();
    const qsizetype n = text.size();
    // Line ends at n - 1 and n - 3 mean the text already ends in an empty CR LF line.
    if (n > 3 && text.at(n - 1) == QLatin1Char('\n') && text.at(n - 3) == QLatin1Char('\n'))
        return;
    log.append(QStringLiteral("\r\n"));
}

void LogFrame(Console &console, const QString &prefix, const QByteArray &frame)
{
    if (!console.hostlink.HistoryWindowOpen)
        return;
    LogLinePrefix(console, prefix);
    for (const char byte : frame)
        LogFrameByte(console, static_cast<quint8>(byte));
    EndLogLine(console);
}
