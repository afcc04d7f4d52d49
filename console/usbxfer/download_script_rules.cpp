/*
 * Holds the Script tab's rules apart from the window. It normalizes the student range and names
 * the text-variable key that refuses an Add. It writes an accepted addition into the active job's
 * script table. That table has one Teacher row and one Students row per segment, reached through
 * ScriptRowOf. AddScriptTracks checks neither the segment nor the extension, so the segment must
 * already lie in 1..MaterialSegments when it is called.
 */
#include "usbxfer/download_script_rules.h"

#include "core/console.h"
#include "core/file_helpers.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/material_load_state.h"

#include <array>

namespace {

// Compared against the upper-cased extension, so "a.wav" and "a.WAV" are both accepted.
constexpr std::array<QLatin1StringView, 4> AcceptedExtensions{
    QLatin1StringView("WAV"), QLatin1StringView("VOA"), QLatin1StringView("MP3"), QLatin1StringView("BIN")};

// Only the extension part from SplitFileNameAtDot is kept, upper-cased; the base is discarded.
QString extensionOf(const QString &fileName)
{
    QString base;
    QString extension;
    SplitFileNameAtDot(fileName, base, extension);
    return extension.toUpper();
}

} // namespace

SeatRange NormalizeSeatRange(SeatRange range)
{
    // Example: {0, 7} becomes {7, 0}, so a lone end moves into the start.
    if (range.start == 0 && range.end > 0)
        return {range.end, 0};
    if (range.start > 0 && range.end > 0) {
        // Example: {9, 4} becomes {4, 9}, and {5, 5} becomes {5, 0}.
        if (range.end < range.start)
            std::swap(range.start, range.end);
        if (range.end == range.start)
            range.end = 0;
    }
    return range;
}

QString ScriptFileName(const QString &fileName)
{
    QString base;
    QString extension;
    SplitFileNameAtDot(fileName, base, extension);
    // Only the extension's case changes; for example, "intro.wav" is stored as "intro.WAV".
    return base + QLatin1Char('.') + extension.toUpper();
}

QString ScriptAdditionRefusal(const ScriptAddition &addition)
{
    // The checks run in this order, so an addition with no destination reports that even when its
    // segment and extension are also wrong.
    if (!addition.teacher && !addition.students)
        return QStringLiteral("MStr_DestinationNoSelect");
    if (addition.segment < 1 || addition.segment > MaterialSegments)
        return QStringLiteral("MStr_SegmentNoSelect");
    const QString extension = extensionOf(addition.fileName);
    for (QLatin1StringView accepted : AcceptedExtensions) {
        if (extension == accepted)
            return {};
    }
    return QStringLiteral("MStr_AcceptVoaWavMp3Kind");
}

void AddScriptTracks(Console &console, const ScriptAddition &addition)
{
    const QString name = ScriptFileName(addition.fileName);
    auto &script = ActiveLoad(console).LoadScriptTable;
    // A VOA file is a segment taken from the teacher's box, so it skips the Teacher row but still
    // fills the Students row. Each write replaces the whole row, so a second Add for the same
    // segment and track overwrites the first. Only the Students row carries the title.
    if (addition.teacher && extensionOf(name) != QLatin1String("VOA")) {
        LoadScriptRow &row = script[size_t(ScriptRowOf(addition.segment, ScriptTrack::Teacher))];
        row = {true, true, false, addition.sourcePath, name, QString()};
    }
    if (addition.students) {
        LoadScriptRow &row = script[size_t(ScriptRowOf(addition.segment, ScriptTrack::Students))];
        row = {true, false, true, addition.sourcePath, name, addition.title};
    }
}
