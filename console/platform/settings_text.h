#pragma once

#include "platform/atomic_file.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class AnsiCodec;

// The largest settings file read: far above any the console writes (the
// largest holds a few thousand short lines), so that a huge file in its
// place is refused at once instead of being read whole.
inline constexpr qint64 MaxSettingsFileBytes = 4 * 1024 * 1024;

// A value of a settings file that may hold a number, a flag or a text and is
// read back as whatever its line holds. An empty line is an empty cell.
class SettingsCell {
public:
    enum class Kind { Empty, Number, Flag, Text };

    SettingsCell() = default;
    static SettingsCell number(qint64 value);
    static SettingsCell flag(bool value);
    static SettingsCell text(const QString &value);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    // A number as its decimal digits, a flag as "True"/"False", empty as "".
    QString toText() const;
    // A text counts by its leading decimal number (0 when it has none); a
    // flag is -1 or 0.
    qint64 toNumber() const;
    bool toFlag() const { return toNumber() != 0; }

    bool operator==(const SettingsCell &other) const = default;

private:
    Kind kind_ = Kind::Empty;
    qint64 number_ = 0;
    QString text_;
};

// The settings-file dialect: one value a line, CR LF, the ANSI code page;
// numbers as decimal digits, flags as "#TRUE#"/"#FALSE#", strings between
// double quotes. A reader stops at the first missing or malformed value
// (ok() turns false) so that the caller's remaining fields keep their
// defaults; every read after that fails too.
class SettingsTextReader {
public:
    SettingsTextReader(const QByteArray &content, const AnsiCodec &codec);

    // Opens a file; a missing, unreadable or too large file (above
    // MaxSettingsFileBytes), or one that is no regular file, gives a reader
    // that fails at once.
    static SettingsTextReader fromFile(const QString &path, const AnsiCodec &codec);

    bool ok() const { return ok_; }
    // True when a text held bytes the code page has no character for: they
    // were left out of the value and the reading went on, but a save of
    // what was read would not give the file back.
    bool lossy() const { return lossy_; }
    // Every value read so far came from the file whole: a save gives it back.
    bool intact() const { return ok_ && !lossy_; }
    bool atEnd() const;
    // True when nothing but blanks and line ends is left to read.
    bool restIsBlank() const;

    bool readByte(quint8 &value);
    bool readInteger(qint16 &value);
    bool readLong(qint32 &value);
    bool readFlag(bool &value);
    bool readString(QString &value);
    bool readCell(SettingsCell &value);
    // A line as it stands, without its CR LF.
    bool readLine(QByteArray &line);

private:
    bool nextLine(QByteArray &line);
    bool readNumber(qint64 &value, qint64 min, qint64 max);
    QString decode(const QByteArray &bytes);

    QByteArray content_;
    const AnsiCodec &codec_;
    qsizetype pos_ = 0;
    bool ok_ = true;
    bool lossy_ = false;
};

class SettingsTextWriter {
public:
    explicit SettingsTextWriter(const AnsiCodec &codec);

    void writeNumber(qint64 value);
    void writeFlag(bool value);
    void writeString(const QString &value);
    void writeCell(const SettingsCell &value);
    void writeLine(const QByteArray &line);

    const QByteArray &bytes() const { return bytes_; }

    // Writes the whole content atomically, clearing a read-only attribute
    // first when asked; on failure the previous file stays as it was and
    // errorText() says why. A text the code page cannot hold fails the
    // write: its substitute bytes would stand for nothing once read back.
    bool commit(const QString &path, bool clearReadOnly = true);
    QString errorText() const { return error_; }

private:
    QByteArray bytes_;
    QString unheld_;
    const AnsiCodec &codec_;
    QString error_;
};
