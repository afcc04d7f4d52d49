/*
 * Copies the chosen script tracks into the staging folders and records the staged paths in the
 * active job's TeacherFileList and StudentFileList. Staging walks the teacher tracks, then the
 * student tracks, segment by segment, and reports one progress step per script row. Student tracks
 * whose source is the teacher box are collected and fetched in one visit at the end. A WAV track
 * can be handed to a converter process kept in console.download.Converters under its VOA path, and
 * WaitForStagedFile later polls that process until it ends, runs too long or the run is stopped.
 */
#include "usbxfer/load_staging.h"

#include "core/console.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "platform/atomic_file.h"
#include "platform/process_launcher.h"
#include "platform/program_folder.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/download_view.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/teacher_box_fetch.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <map>

namespace {

// The pause between two checks of a running converter in WaitForStagedFile.
constexpr int ConverterPollMs = 100;

// QString equality is case-sensitive, so the match holds only when SplitFileNameAtDot yields
// exactly the given extension.
bool isExtension(const QString &fileName, QLatin1StringView extension)
{
    QString base;
    QString ext;
    SplitFileNameAtDot(fileName, base, ext);
    return ext == extension;
}

// The VOA the converter writes beside a staged WAV.
QString voaBeside(const QString &wav)
{
    // Keeps everything up to and including the last dot: "D:/stage/U1.WAV" becomes
    // "D:/stage/U1.VOA".
    const qsizetype dot = wav.lastIndexOf(QLatin1Char('.'));
    return wav.left(dot + 1) + QStringLiteral("VOA");
}

// Used once per staging: it holds the console, the active job and the rules, and its name maps
// remember which source path took each file name in each folder.
class Staging {
public:
    Staging(Console &console, const StagingRules &rules, StagingProgress *progress)
        : c_(console), d_(ActiveLoad(console)), rules_(rules), progress_(progress)
    {
    }

    StagingEnd run()
    {
        // Cleared first, so a track that is not chosen or whose copy fails keeps an empty Path,
        // which means nothing is staged for that segment.
        d_.TeacherFileList.fill({});
        d_.StudentFileList.fill({});
        int step = 0;
        for (ScriptTrack track : {ScriptTrack::Teacher, ScriptTrack::Students}) {
            for (int n = 1; n <= MaterialSegments; ++n) {
                // The loop runs over all 198 rows but reports at most step 197; the last step is
                // reported only after a fetch that ends Done, so the bar is full only then.
                if (progress_ && step + 1 < StagingSteps)
                    progress_->stagingStep(++step, StagingSteps);
                if (ScriptTrackChosen(c_, n, track))
                    stageTrack(n, track);
            }
        }
        // Called once after every row, with the segments collected from the "?" student rows.
        const StagingEnd end = fetchFromTeacherBox();
        if (progress_ && end == StagingEnd::Done)
            progress_->stagingStep(StagingSteps, StagingSteps);
        return end;
    }

private:
    void stageTrack(int n, ScriptTrack track)
    {
        const LoadScriptRow &row = d_.LoadScriptTable[size_t(ScriptRowOf(n, track))];
        const bool teacher = track == ScriptTrack::Teacher;
        // Segments of the teacher box come with its fetch, all in one visit.
        if (row.SourcePath == QLatin1String("?")) {
            if (!teacher && rules_.fetchTeacherBox)
                fromTeacherBox_ << n;
            return;
        }
        const QString folder = teacher ? c_.folders.TeacherLoadFolder : c_.folders.StudentLoadFolder;
        const QString staged = joinPath(folder, stagedName(teacher, n, row));
        // A staged file that already exists is reused without copying, so a repeated preparation
        // copies only what is missing; the source path goes through drives.toLocalPath first.
        if (!QFileInfo::exists(staged) && !copyFileAtomically(c_.folders.drives.toLocalPath(row.SourcePath), staged)) {
            copyFailed(row.SourcePath);
            return;
        }
        if (rules_.companionMat) {
            // The box reads the segments from the segment file: an audio
            // file without it is not staged.
            const QString mat = CompanionMatPath(staged);
            const QString source = CompanionMatPath(row.SourcePath);
            if (!QFileInfo::exists(mat) && !copyFileAtomically(c_.folders.drives.toLocalPath(source), mat)) {
                // The audio copy is removed so no staged file stands without its segment file, and
                // the entry keeps its empty Path.
                QFile::remove(staged);
                copyFailed(source);
                return;
            }
        }
        // Only student entries get a title; teacher entries keep the empty one from the fill in
        // run.
        StagedFile &entry = (teacher ? d_.TeacherFileList : d_.StudentFileList)[size_t(n)];
        entry.Path = staged;
        if (!teacher)
            entry.Title = row.Title;
        // The entry then names the VOA, which may not exist yet; the run has to go through
        // WaitForStagedFile before it uses that file.
        if (rules_.convertWav && isExtension(row.FileName, QLatin1StringView("WAV")))
            entry.Path = convert(staged);
    }

    void copyFailed(const QString &source)
    {
        ShowMessage(c_, c_.texts.value("MStr_StagingCopyFailed").arg(source), 64, c_.texts.value("MStr_Message"));
    }

    StagingEnd fetchFromTeacherBox()
    {
        const TeacherBoxFetch fetch = FetchTeacherBoxSegments(c_, fromTeacherBox_, c_.folders.StudentLoadFolder);
        // On a timeout nothing fetched is recorded and no copy failure is reported.
        if (fetch.timedOut)
            return StagingEnd::TeacherBoxTimedOut;
        for (const QString &source : fetch.failed)
            copyFailed(source);
        for (const auto &[n, staged] : fetch.staged) {
            StagedFile &entry = d_.StudentFileList[size_t(n)];
            entry.Path = staged;
            // Fetched segments take the student row's title, just as locally staged student tracks
            // do.
            entry.Title = d_.LoadScriptTable[size_t(ScriptRowOf(n, ScriptTrack::Students))].Title;
        }
        return StagingEnd::Done;
    }

    // The file's own name, unless a file of another folder took it first
    // in this staging: then the segment number goes before it.
    QString stagedName(bool teacher, int n, const LoadScriptRow &row)
    {
        auto &taken = teacher ? teacherNames_ : studentNames_;
        const QString key = row.FileName.toUpper();
        // The key is the upper-cased name, so "u1.mp3" and "U1.MP3" collide: a second source for
        // that name in segment 7 is staged as "07_U1.MP3", while the same source path seen again
        // keeps the plain name.
        const auto [it, fresh] = taken.emplace(key, row.SourcePath);
        if (fresh || it->second == row.SourcePath)
            return row.FileName;
        return QStringLiteral("%1_").arg(n, 2, 10, QLatin1Char('0')) + row.FileName;
    }

    QString convert(const QString &wav)
    {
        const QString voa = voaBeside(wav);
        // A VOA already on disk is reused only when no converter is recorded for it; otherwise a
        // converter is started.
        if (QFileInfo::exists(voa) && !c_.download.Converters.count(voa))
            return voa;
        // Stored under the VOA path, the key WaitForStagedFile looks up with the entry's Path; a
        // start that fails is kept as the null entry.
        c_.download.Converters[voa] = c_.runtime.launcher->startChild(c_.folders.EncoderExe, {wav, voa, QStringLiteral("1")});
        return voa;
    }

    Console &c_;
    LoadJob &d_;
    const StagingRules &rules_;
    StagingProgress *progress_;
    std::map<QString, QString> teacherNames_;
    std::map<QString, QString> studentNames_;
    QList<int> fromTeacherBox_;
};

} // namespace

StagingRules ActiveStagingRules(const Console &console)
{
    // A kind that stages segment files neither converts nor fetches; every other kind takes the
    // defaults, which convert and fetch.
    if (ActiveLoadKind(console).CompanionMat)
        return StagingRules{false, false, true};
    return StagingRules{};
}

QString CompanionMatPath(const QString &audioPath)
{
    const qsizetype dot = audioPath.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = std::max(audioPath.lastIndexOf(QLatin1Char('/')), audioPath.lastIndexOf(QLatin1Char('\\')));
    // "C:/m/U1.MP3" gives "C:/m/U1.MAT"; a dot that only stands in a folder name, as in
    // "C:/a.b/U1", is no extension, so ".MAT" is appended: "C:/a.b/U1.MAT".
    return (dot > slash ? audioPath.left(dot) : audioPath) + QStringLiteral(".MAT");
}

StagingEnd StageLoadScript(Console &console, const StagingRules &rules, StagingProgress *progress)
{
    // A fresh Staging per call, so its name maps start empty each time.
    return Staging(console, rules, progress).run();
}

ConvertedFile WaitForStagedFile(Console &console, const QString &path)
{
    auto &converters = console.download.Converters;
    const auto it = converters.find(path);
    if (it == converters.end())
        return QFileInfo(path).isFile() ? ConvertedFile::Ready : ConvertedFile::Failed;
    const std::shared_ptr<LaunchedProgram> converter = it->second;
    if (!converter)
        return ConvertedFile::Failed;
    // The limit counts from the first check here, not from the converter's start.
    const qint64 start = console.clock().tickCount();
    while (converter->isRunning()) {
        if (console.clock().tickCount() - start >= VoaEncodeLimitMs) {
            // Asked to close and reported Failed at once, without waiting for it to exit.
            converter->requestClose();
            return ConvertedFile::Failed;
        }
        // A true return means LoadStopRequested was set during the wait.
        if (DownloadTransfer(console).waitWithDelayBar(ConverterPollMs, false))
            return ConvertedFile::Stopped;
    }
    // Success needs both exit status 0 and the file on disk.
    return converter->exitStatus() == 0 && QFileInfo(path).isFile() ? ConvertedFile::Ready : ConvertedFile::Failed;
}
