#pragma once

#include <QString>

class Console;

// The preparation of a material download: the chosen tracks of the script
// are copied into the staging folders (TeacherLoadFolder for the teacher
// box, StudentLoadFolder for the students' boxes), WAV files are handed to
// the converter (EncoderExe "<wav> <voa> 1", started as the console's
// child, never through a shell), and TeacherFileList / StudentFileList name
// what the run copies onto the boxes.

// What a staging does beyond copying.
struct StagingRules {
    // WAV tracks become the boxes' VOA through the converter.
    bool convertWav = true;
    // The students' segments of the teacher box are fetched from it over
    // USB; without, they are not staged.
    bool fetchTeacherBox = true;
    // Each file goes with its A-B segment file (CompanionMatPath), staged
    // beside it.
    bool companionMat = false;
};

// The staging of the download whose window is open: the material
// download converts and fetches; a course-work download stages each audio
// file with its segment file.
StagingRules ActiveStagingRules(const Console &console);
// The A-B segment file of an audio file: its path with ".MAT" for its
// extension.
QString CompanionMatPath(const QString &audioPath);

// How a staging ended.
enum class StagingEnd {
    Done,
    // The teacher box's drive did not come for the fetch of its segments.
    TeacherBoxTimedOut,
};

// Something the staging reports as it goes (the preparation window).
class StagingProgress {
public:
    virtual ~StagingProgress() = default;
    // One step of steps done.
    virtual void stagingStep(int done, int steps) = 0;
};

// Stages every chosen track. A track whose copy fails is left out and
// reported once; the staging goes on. Same-named files of different
// folders are staged under different names.
StagingEnd StageLoadScript(Console &console, const StagingRules &rules, StagingProgress *progress = nullptr);

// The steps a staging reports: one per script row.
inline constexpr int StagingSteps = 198;

// What became of the converter that makes a staged VOA.
enum class ConvertedFile {
    Ready,   // no converter was involved, or it ended well and left the file
    Failed,  // it did not start, failed, left nothing or ran too long
    Stopped, // LoadStopRequested ended the wait
};
// The longest a run waits for one conversion.
inline constexpr int VoaEncodeLimitMs = 60000;
// Waits (keeping the window alive) until the converter of that staged
// file has ended; a file no converter makes is ready as it stands.
ConvertedFile WaitForStagedFile(Console &console, const QString &path);
