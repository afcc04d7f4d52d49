/*
 * Builds the two rating windows' views from one shared VoiceRatingData. ReadVoiceRatingFolder
 * fills the examinee table and transfer list from a scanned folder. RefreshBoothRating redraws a
 * whole window, and ShowBoothRatingSegment fills the rows of one segment. Scores pass through
 * VoiceScore and SetVoiceScore, which ignore cells outside channels 1..12 and segments 1..20.
 * ShowBoothRatingScore derives the unsaved flag from the scores, and MarkBoothScoresExported keeps
 * a copy so that BoothScoresPending can tell whether they changed since the last report.
 */
#include "rating/voice_rating.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/settings_files.h"
#include "interpreter/voice_folders.h"
#include "rating/console_recording.h"
#include "rating/rating_state.h"
#include "rating/work_rating.h"

#include <QDir>

#include <algorithm>

namespace {

// The voice window lays out six booths followed by the audio-source and teacher channels; the room
// window lays out positions 1 to 10.
constexpr int VoiceItems[] = {1, 2, 3, 4, 5, 6, VoiceSourceChannel, VoiceTeacherChannel};
constexpr int RoomItems[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int VoiceScoredBooths = 6;

VoiceRatingData &voice(Console &c)
{
    return c.rating.Voice;
}

const VoiceRatingData &voice(const Console &c)
{
    return c.rating.Voice;
}

bool validSegment(int segment)
{
    return segment >= 1 && segment <= VoiceRatingSegments;
}

// A row shows only when the transfer list flags its channel; a scored voice booth also needs
// column 0 of its examinee table row set.
bool listed(const Console &c, BoothKind kind, int item)
{
    const VoiceRatingData &v = voice(c);
    if (!v.List.Flags[size_t(item)])
        return false;
    // The voice window leaves out a booth the examinee list does not use;
    // the audio-source and teacher channels need only the list's flag, as
    // the examinee list never marks their rows.
    if (kind == BoothKind::Room || !BoothItemScored(kind, item))
        return true;
    return v.Table[size_t(item)][0].toFlag();
}

// A missing recording gives an empty box with only the third flag set. Any other negative code
// gives an empty box with the second and fourth flags set. A score of 0..100 gives the same box
// with its text from ScoreBoxText.
RatingScoreBox boxOfScore(qint16 score)
{
    if (score == VoiceRecordingMissing)
        return {QString(), false, true, false};
    if (score < 0)
        return {QString(), true, false, true};
    return {ScoreBoxText(score), true, false, true};
}

// Every flag off: the box used to blank a row.
const RatingScoreBox ClosedBox{QString(), false, false, false};

} // namespace

void ResetRatingState(Console &c)
{
    VoiceRatingData &v = voice(c);
    c.folders.VoiceRatingFolder = c.folders.VoiceFolder;
    v.Unsaved = false;
    v.Exported.reset();
    v.List = VoiceTransferList{};
    v.Segment = 0;
    // The entries stay until a scan reads others.
    for (auto &channel : v.Table)
        channel[0] = SettingsCell::flag(false);
    for (auto &channel : v.Scores)
        channel.fill(VoiceNotRated);
}

std::span<const int> BoothItems(BoothKind kind)
{
    if (kind == BoothKind::Voice)
        return VoiceItems;
    return RoomItems;
}

bool BoothItemScored(BoothKind kind, int item)
{
    // In the voice window only booths 1 to 6 are scored, so channels 13 and 14 are heard only; in
    // the room window all ten positions are scored.
    const int last = kind == BoothKind::Voice ? VoiceScoredBooths : int(std::size(RoomItems));
    return item >= 1 && item <= last;
}

SegmentRange VoiceRatingSegmentRange(const Console &c)
{
    const VoiceTransferList &list = voice(c).List;
    const int first = list.First;
    // A last of 0 is the first segment alone.
    const int last = list.Last < 1 ? first : list.Last;
    if (!validSegment(first) || !validSegment(last) || first > last)
        return {};
    return {first, last};
}

int SegmentOfEntry(const QString &entry)
{
    bool ok = false;
    const int segment = entry.trimmed().toInt(&ok);
    return ok ? segment : 0;
}

void RefreshBoothRating(Console &c, BoothKind kind, BoothRatingView &view)
{
    ClearRatingPlayer(view.Player);
    view.Player.Slider.Max = 0;
    for (int item : BoothItems(kind)) {
        // Rows are cleared before a segment is drawn, so a channel no longer listed does not keep
        // an old name or box.
        BoothRow &row = view.Rows[size_t(item)];
        row.Button = {QString(), true, false};
        row.Box = ClosedBox;
        row.Name.clear();
    }
    view.Segments.clear();
    const SegmentRange range = VoiceRatingSegmentRange(c);
    if (range.count() == 0) {
        view.SegmentIndex = -1;
        view.SegmentsEnabled = false;
    } else {
        for (int segment = range.first; segment <= range.last; ++segment)
            view.Segments << QString::number(segment).rightJustified(4, u' ');
        // Segment holds a position in the list, not a segment number. It is clamped so that a
        // shorter list still selects an entry: position 5 in a three-entry list becomes 2.
        view.SegmentIndex = std::clamp(int(voice(c).Segment), 0, range.count() - 1);
        view.SegmentsEnabled = true;
        // The segment number is read back from the entry text (for example "   7" gives 7),
        // because the list position is not the segment number.
        ShowBoothRatingSegment(c, kind, SegmentOfEntry(view.Segments.at(view.SegmentIndex)), view);
    }
    ShowBoothRatingScore(c, view);
}

void ShowBoothRatingSegment(const Console &c, BoothKind kind, int segment, BoothRatingView &view)
{
    if (!validSegment(segment)) {
        view.Segments.clear();
        view.SegmentIndex = -1;
        view.SegmentsEnabled = false;
        for (int item : BoothItems(kind)) {
            BoothRow &row = view.Rows[size_t(item)];
            // The room rows and the audio-source and teacher rows keep their buttons; only the
            // scored booths' buttons are reset.
            if (BoothItemScored(kind, item))
                row.Button = {QString(), true, false};
            row.Box = ClosedBox;
            row.Name.clear();
        }
        return;
    }
    const VoiceRatingData &v = voice(c);
    for (int item : BoothItems(kind)) {
        if (!listed(c, kind, item))
            continue;
        BoothRow &row = view.Rows[size_t(item)];
        // Room rows carry no examinee, so their name is empty.
        const QString name = kind == BoothKind::Voice ? v.Table[size_t(item)][size_t(segment)].toText() : QString();
        if (BoothItemScored(kind, item)) {
            row.Button = {QString(), true, false};
            row.Box = boxOfScore(v.Scores[size_t(item)][size_t(segment)]);
        } else {
            // Heard only: the hidden box says the channel is listed.
            row.Box = {QString(), true, false, true};
        }
        row.Name = name;
    }
}

void ShowBoothRatingScore(Console &c, BoothRatingView &view)
{
    const VoiceRatingData &v = voice(c);
    // Row 0 and column 0 are skipped because channels and segments count from 1. Only 0..100
    // counts as a score, because the missing code -2 is below VoiceNotRated.
    const bool any = std::any_of(v.Scores.begin() + 1, v.Scores.end(), [](const auto &channel) {
        return std::any_of(channel.begin() + 1, channel.end(), [](qint16 score) { return score > VoiceNotRated; });
    });
    voice(c).Unsaved = any;
    view.Export = RatingExportState(any, c.runtime.ExcelAvailable);
}

void MarkBoothScoresExported(Console &c)
{
    voice(c).Exported = voice(c).Scores;
}

bool BoothScoresPending(const Console &c)
{
    const VoiceRatingData &v = voice(c);
    // Pending when some score exists and either nothing was exported yet or some cell differs from
    // the exported copy.
    return v.Unsaved && (!v.Exported || *v.Exported != v.Scores);
}

// Out-of-range cells read as not rated instead of indexing past the table.
qint16 VoiceScore(const Console &c, int channel, int segment)
{
    if (channel < 1 || channel > VoiceScoredChannels || !validSegment(segment))
        return VoiceNotRated;
    return voice(c).Scores[size_t(channel)][size_t(segment)];
}

void SetVoiceScore(Console &c, int channel, int segment, qint16 score)
{
    if (channel < 1 || channel > VoiceScoredChannels || !validSegment(segment))
        return;
    voice(c).Scores[size_t(channel)][size_t(segment)] = score;
}

bool ReadVoiceRatingFolder(Console &c, const QString &folder)
{
    VoiceRatingData &v = voice(c);
    const QDir dir(folder);
    // The transfer list is read only when the examinee table was read, because && stops at the
    // first failure.
    const bool read = ReadVoiceTransferTable(c, dir.filePath(QLatin1String(ExamineeListFileName)), v.Table)
        && ReadVoiceTransferList(c, dir.filePath(QLatin1String(TransferListFileName)), v.List);
    // This check runs whether or not the reads succeeded. A list naming, say, segment 25 is stored
    // as 0 and 0, so no segments are offered.
    if (VoiceRatingSegmentRange(c).count() == 0) {
        // A list the console did not write is no list.
        v.List.First = 0;
        v.List.Last = 0;
    }
    return read;
}

QStringList BoothRecordingCandidates(const Console &c, BoothKind kind, int item, int segment)
{
    const QString channel = kind == BoothKind::Voice ? VoiceChannelFolderName(item) : RoomChannelFolderName(item);
    // An item without a channel folder name, or an invalid segment, yields no candidates.
    if (channel.isEmpty() || !validSegment(segment))
        return {};
    const QString folder = QDir(c.folders.VoiceRatingFolder).filePath(channel);
    // The segment becomes a two-digit caption, for example 4 gives "04". WorkFileCandidates then
    // tries "04" and "004" in the order the box type sets.
    const QString caption = QString::number(segment).rightJustified(2, u'0');
    // The booths' recordings are MP3 files; the room's homework may also
    // be a wave file, which comes first.
    if (kind == BoothKind::Voice)
        return WorkFileCandidates(c, folder, caption, {QStringLiteral(".MP3")});
    return WorkFileCandidates(c, folder, caption);
}
