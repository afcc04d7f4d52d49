#pragma once

// Feeds arbitrary bytes as the texts that outside files and boxes put into
// the material download's lists: file names and titles of the script's
// tracks, students' names and the drives the boxes gave. The first byte
// picks the code page and whether a class is chosen; the rest, in the code
// page, is split at byte 0x01 into the fields of the rows in turn. Whatever
// the texts, every script line is found again by its segment and track
// (the window finds the line to change that way), and every seat line
// starts with its student's number or "T" as the list shows it. Shared by
// the libFuzzer target and the corpus replay of the tests.

#include "core/console.h"
#include "core/core_state.h"
#include "fuzz_console.h"
#include "platform/clock.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/material_load_state.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace download_lines_fuzz {

inline std::unique_ptr<Console> makeConsole(const QString &folder)
{
    return MakeFuzzConsole(folder);
}

// Returns false when an invariant broke.
inline bool run(Console &c, const uint8_t *data, size_t size)
{
    if (size < 1)
        return true;
    c.codec.setName((data[0] & 0x20) ? QByteArrayLiteral("Big5") : QByteArrayLiteral("windows-1252"));
    c.core.CurrentClass = (data[0] & 0x40) ? QStringLiteral("5A") : QString();
    c.download.Active = nullptr;
    LoadJob &job = c.download.Material;
    job = LoadJob{};
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QList<QByteArray> fields = rest.split('\x01');
    qsizetype next = 0;
    const auto field = [&]() { return next < fields.size() ? c.codec.toUnicode(fields[next++]) : QString(); };

    // Tracks of segments 1, 2, 10 and 99, the teacher's and the students'.
    const int segments[] = {1, 2, 10, 99};
    for (const int segment : segments) {
        for (ScriptTrack track : {ScriptTrack::Teacher, ScriptTrack::Students}) {
            LoadScriptRow &row = job.LoadScriptTable[size_t(ScriptRowOf(segment, track))];
            row.Selected = true;
            (track == ScriptTrack::Teacher ? row.ForTeacher : row.ForStudents) = true;
            row.FileName = field();
            row.Title = field();
        }
    }
    const QStringList lines = ScriptLines(c);
    if (lines.size() != 8)
        return false;
    for (const int segment : segments) {
        for (ScriptTrack track : {ScriptTrack::Teacher, ScriptTrack::Students}) {
            const QString line = FormatScriptLine(c, segment, track);
            if (!lines.contains(line) || ScriptLineSegment(line) != segment || ScriptLineTrack(line) != track)
                return false;
        }
    }

    // The teacher's box and students 1, 9 and 80.
    for (const int student : {0, 1, 9, 80}) {
        LoadSeatRow &row = job.LoadSeatTable[size_t(student)];
        row.StudentNo = qint16(student);
        row.BoxNo = qint16(student == 0 ? 81 : student);
        row.StudentName = field();
        row.DriveStatus = field();
        row.FilesCopied = qint16(student);
        row.NoMarker = student == 9;
        row.CopyError = student == 80;
    }
    for (const bool skipUnanswered : {false, true}) {
        for (const int student : {0, 1, 9, 80}) {
            const std::optional<QString> line = LoadSeatLine(c, student, 1, skipUnanswered);
            const LoadSeatRow &row = job.LoadSeatTable[size_t(student)];
            if (!line)
                continue;
            const QString label = student == 0 ? QStringLiteral("T") : QString::number(student);
            if (!line->startsWith(QStringLiteral("  ") + label.rightJustified(2) + QLatin1Char('.'))
                || !line->startsWith(LoadSeatLineStart(c, row)))
                return false;
        }
    }
    return true;
}

} // namespace download_lines_fuzz
