#pragma once

#include "core/settings_tables.h"

#include <QtGlobal>

#include <array>
#include <optional>

// The interpreter's rating of the booth recordings and of the booths'
// homework: one state for both rating windows, kept in memory from one
// opening to the next until a new scan, a change of teacher or class, or
// the system settings.

inline constexpr int VoiceRatingSegments = 20;
// Booth channels 1..12 hold scores; 13 (the audio source) and 14 (the
// teacher) are only heard.
inline constexpr int VoiceScoredChannels = 12;
inline constexpr int VoiceSourceChannel = 13;
inline constexpr int VoiceTeacherChannel = 14;

// Score codes besides 0..100.
inline constexpr qint16 VoiceNotRated = -1;
inline constexpr qint16 VoiceRecordingMissing = -2;

struct VoiceRatingData {
    // The examinee list of the last scanned folder (RecList.Par).
    ExamineeTable Table{};
    // Its transfer list (Target.Par): first and last segment, 0 and 0 for
    // none, and the channels chosen.
    VoiceTransferList List;
    // The position of the segment last chosen in the segment list.
    qint16 Segment = 0;
    // Per booth channel 1..12 and segment 1..20.
    using ScoreTable = std::array<std::array<qint16, VoiceRatingSegments + 1>, VoiceScoredChannels + 1>;
    ScoreTable Scores{};
    // Some cell holds a score 0..100.
    bool Unsaved = false;
    // The scores belong to the booths' homework (the room grading), not to
    // the booth recordings: the name the leaving question gives them.
    bool Room = false;
    // The scores as the last successful export wrote them: while they stand
    // so, leaving the console does not ask for them.
    std::optional<ScoreTable> Exported;
};
