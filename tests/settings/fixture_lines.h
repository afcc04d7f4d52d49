#pragma once

#include <algorithm>
#include <initializer_list>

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

// One teacher row as the file holds it: the in-use mark, names, the
// console position, four unused numbers, folders, label mode and the two
// "?" texts (or empty cells).
inline void teacherRow(FixtureLines &f, int row, bool inUse)
{
    if (!inUse) {
        f.str("").str("").str("").str("").str("");
        for (int col = 6; col <= 12; ++col)
            f.num(0);
        for (int col = 13; col <= 22; ++col)
            f.str("");
        f.num(0).num(0);
        for (int col = 25; col <= 28; ++col)
            f.str("");
        f.blank().blank();
        return;
    }
    f.str("*").str(row == 7 ? Big5Wang + Big5Xu : "T" + QByteArray::number(row)).str("English").str("memo").str("pw" + QByteArray::number(row));
    f.num(2).num(120).num(-40).num(1).num(1).num(1).num(1);
    for (int col = 13; col <= 22; ++col)
        f.str("D:\\Voq\\ExIm\\T\\Col" + QByteArray::number(col) + "\\");
    f.num(1).flag(true);
    for (int col = 25; col <= 28; ++col)
        f.str(col == 25 ? QByteArray("?(0)") : "D:/Voq/" + QByteArray::number(col));
    f.str("?(1)").str("?(2)");
}

inline QByteArray teacherFile(std::initializer_list<int> inUse)
{
    FixtureLines f;
    for (int row = 1; row <= 100; ++row)
        teacherRow(f, row, std::find(inUse.begin(), inUse.end(), row) != inUse.end());
    return f.bytes();
}
