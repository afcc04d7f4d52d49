#pragma once

#include <QByteArray>
#include <QList>

// Builds a settings file line by line, as the layouts describe it, without
// going through the console's own writer.
class FixtureLines {
public:
    FixtureLines &num(qint64 v) { return line(QByteArray::number(v)); }
    FixtureLines &flag(bool v) { return line(v ? "#TRUE#" : "#FALSE#"); }
    // raw is already in the file's code page (Big5 bytes for Chinese).
    FixtureLines &str(const QByteArray &raw) { return line('"' + raw + '"'); }
    FixtureLines &blank() { return line(QByteArray()); }
    FixtureLines &line(const QByteArray &text)
    {
        bytes_ += text + "\r\n";
        ++count_;
        return *this;
    }

    const QByteArray &bytes() const { return bytes_; }
    int count() const { return count_; }

private:
    QByteArray bytes_;
    int count_ = 0;
};

// Lines of a file without their CR LF.
inline QList<QByteArray> fileLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        l.chop(l.endsWith('\r') ? 1 : 0);
    return lines;
}

// Big5 names used across the fixtures.
inline const QByteArray Big5Wang = QByteArray("\xA4\xFD");   // 王
inline const QByteArray Big5Xiao = QByteArray("\xA4\x70");   // 小
inline const QByteArray Big5Ming = QByteArray("\xA9\xFA");   // 明
inline const QByteArray Big5Xu = QByteArray("\xB3\x5C");     // 許: trail byte is a backslash
