#pragma once

#include "core/console.h"
#include "core/damaged_files.h"
#include "core/file_helpers.h"
#include "platform/settings_text.h"

// One layout per settings file serves both directions: a layout calls
// io(value) for each value in file order, and the Io either reads into the
// value (keeping it when the file has ended) or writes it.

class ParLoad {
public:
    ParLoad(const Console &console, const QString &path)
        : reader_(SettingsTextReader::fromFile(path, console.codec))
    {
    }
    bool ok() const { return reader_.ok(); }
    bool intact() const { return reader_.intact(); }
    bool restIsBlank() const { return reader_.restIsBlank(); }
    bool atEnd() const { return reader_.atEnd(); }

    void operator()(quint8 &v) { reader_.readByte(v); }
    void operator()(qint16 &v) { reader_.readInteger(v); }
    void operator()(qint32 &v) { reader_.readLong(v); }
    void operator()(bool &v) { reader_.readFlag(v); }
    void operator()(QString &v) { reader_.readString(v); }
    void operator()(SettingsCell &v) { reader_.readCell(v); }

private:
    SettingsTextReader reader_;
};

class ParSave {
public:
    explicit ParSave(const Console &console) : writer_(console.codec) {}

    void operator()(const quint8 &v) { writer_.writeNumber(v); }
    void operator()(const qint16 &v) { writer_.writeNumber(v); }
    void operator()(const qint32 &v) { writer_.writeNumber(v); }
    void operator()(const bool &v) { writer_.writeFlag(v); }
    void operator()(const QString &v) { writer_.writeString(v); }
    void operator()(const SettingsCell &v) { writer_.writeCell(v); }

    // Clears read-only and writes the whole file at once; false when the
    // write failed (the previous file then stays as it was).
    bool commit(const QString &path)
    {
        MakeFileWritable(path);
        return writer_.commit(path);
    }
    SettingsTextWriter &writer() { return writer_; }

private:
    SettingsTextWriter writer_;
};

// What a load makes of bytes after the layout's last value.
enum class ParTail {
    Ignored, // not the console's: left alone
    Owned,   // the console writes the whole file: the next save would lose them
};

// Loads a file through its layout; true when every value was read. A file
// that was there but not read to its last value, whose texts held bytes the
// code page cannot read, or (for an owned tail) with more after its last
// value, keeps its original.
template <typename Layout>
bool loadPar(Console &console, const QString &path, Layout layout, ParTail tail = ParTail::Ignored)
{
    ParLoad io(console, path);
    layout(io);
    const bool whole = io.intact() && (tail == ParTail::Ignored || io.restIsBlank());
    if (!whole)
        NoteIncompleteRead(console, path);
    return whole;
}

// Writes a file through its layout; true when the file was written. A
// damaged original that could not be kept is never written over; a file
// that cannot be written is named to the teacher.
template <typename Layout>
bool savePar(Console &console, const QString &path, Layout layout)
{
    ParSave io(console);
    layout(io);
    return CommitSettingsFile(console, path, io.writer());
}
