#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <vector>

class Console;

// A span of the history text drawn in a colour other than the default.
struct LogColorRun {
    qsizetype start = 0;
    qsizetype length = 0;
    QRgb color = 0;
};

// The transmission history as a model: plain text with CR LF line ends and
// colour runs, which the history window renders. It keeps at most Capacity
// characters, dropping whole lines from the front, so a long class does not
// grow memory without bound.
class TransmissionLog {
public:
    static constexpr qsizetype Capacity = 512 * 1024;

    void append(const QString &text);
    void appendColored(const QString &text, QRgb color);
    void clear();

    const QString &text() const { return text_; }
    const std::vector<LogColorRun> &colorRuns() const { return runs_; }
    // Grows with every change, so a window redraws only when it moved.
    quint64 revision() const { return revision_; }
    // Grows whenever text leaves the front (a trim or a clear), so a view
    // that only appended since knows it may go on appending.
    quint64 cuts() const { return cuts_; }

private:
    void trim();

    QString text_;
    std::vector<LogColorRun> runs_;
    quint64 revision_ = 0;
    quint64 cuts_ = 0;
};

inline constexpr QRgb LogPrefixColor = 0xffff0000; // the ">" of the prefix
inline constexpr QRgb LogByteColor = 0xff0000ff;   // the character in brackets

// The three writers of a log line; each does nothing while the history
// window is not loaded.
void LogLinePrefix(Console &console, const QString &prefix);
void LogFrameByte(Console &console, quint8 value);
// Ends the line, unless the text already ends in an empty line.
void EndLogLine(Console &console);

// One whole line: prefix, every byte, line end.
void LogFrame(Console &console, const QString &prefix, const QByteArray &frame);

// The log form of one byte: "50[P] ", a blank in the brackets outside 32 to 126.
QString LogByteText(quint8 value);
