// The rules of the download window's Script and Run tabs.
#include "usbxfer/download_script_rules.h"

#include <gtest/gtest.h>

// Each case pairs the range as typed with the range as stored. A reversed range is swapped (12-3
// becomes 3-12). A blank start takes the end's place (0-12 becomes 12-0). Equal ends keep only the
// start (7-7 becomes 7-0). A range that is already ordered, or blank at the end, stays as it is.
TEST(DownloadSeatRange, BlankEndsReversedAndEqualRangesAreNormalised)
{
    struct Case {
        SeatRange shown;
        SeatRange stored;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},   {{0, 12}, {12, 0}}, {{12, 3}, {3, 12}},
        {{7, 7}, {7, 0}},   {{3, 0}, {3, 0}},   {{20, 10}, {10, 20}},
        {{1, 3}, {1, 3}},
    };
    for (const Case &k : cases)
        EXPECT_EQ(NormalizeSeatRange(k.shown), k.stored) << k.shown.start << "-" << k.shown.end;
}

// The checks come in order. Having no destination box refuses first, before any segment check.
// Segment 0 then counts as no segment. Only after both pass does the file's kind matter: a second
// dot or an unknown extension is refused, while a .bin or .VOA name passes. An empty refusal means
// the addition is accepted.
TEST(DownloadScriptAdd, RefusesWithoutDestinationSegmentOrAKnownKind)
{
    struct Case {
        bool teacher, students;
        int segment;
        const char *file;
        const char *refusal;
    };
    const Case cases[] = {
        {false, false, 5, "a.wav", "MStr_DestinationNoSelect"},
        {true, false, 0, "a.wav", "MStr_SegmentNoSelect"},
        {true, true, 5, "talk.old.wav", "MStr_AcceptVoaWavMp3Kind"},
        {true, true, 5, "notes.txt", "MStr_AcceptVoaWavMp3Kind"},
        {true, true, 5, "a.wav", ""},
        {false, true, 5, "lesson.bin", ""},
        {false, true, 9, "09.VOA", ""},
    };
    for (const Case &k : cases) {
        ScriptAddition addition;
        addition.teacher = k.teacher;
        addition.students = k.students;
        addition.segment = k.segment;
        addition.fileName = QLatin1String(k.file);
        EXPECT_EQ(ScriptAdditionRefusal(addition), QLatin1String(k.refusal)) << k.file;
    }
    // The part after the first dot is upper-cased and any further dots are dropped, so
    // talk.old.wav becomes talk.OLDWAV.
    EXPECT_EQ(ScriptFileName(QStringLiteral("lesson.bin")), QStringLiteral("lesson.BIN"));
    EXPECT_EQ(ScriptFileName(QStringLiteral("talk.old.wav")), QStringLiteral("talk.OLDWAV"));
}
