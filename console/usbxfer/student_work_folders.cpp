#include "usbxfer/student_work_folders.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/program_folders.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "platform/atomic_file.h"
#include "platform/program_folder.h"
#include "usbxfer/submit_view.h"
#include "usbxfer/usbxfer_state.h"
#include "usbxfer/voa_conversion.h"

#include <QDir>
#include <QHash>

namespace {

constexpr int Segments = 99;

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, QLatin1Char('0'));
}

// A segment's name on the box: two digits for box types 1 to 3, three
// from type 4.
QString boxSegmentName(const Console &console, int segment)
{
    return QString::number(segment).rightJustified(console.options.OptBoxType < 4 ? 2 : 3, QLatin1Char('0'));
}

// The student's name as the folder and the name file carry it: trimmed,
// and none when it could not be one file name (a separator, "..").
QString folderName(const Console &console, int student)
{
    const QString name = console.classes.Students[size_t(student)].Name.trimmed();
    return IsSafeFileNamePart(name) ? name : QString();
}

// The files in the root of a box's drive by their upper-cased names: the
// box's storage does not care for case, so neither do the look-ups.
class BoxDrive {
public:
    BoxDrive(const Console &console, const QString &letter)
    {
        if (letter.size() != 1)
            return;
        const QString root = console.folders.drives.root(letter.at(0));
        if (root.isEmpty())
            return;
        const QDir dir(root);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            files_.insert(name.toUpper(), dir.filePath(name));
    }
    // The path of the file, empty when the root holds none of that name.
    QString find(const QString &name) const { return files_.value(name.toUpper()); }

private:
    QHash<QString, QString> files_;
};

// The student's folder, emptied: deleted with what an earlier collection
// left and made again, with the empty file named as the student.
bool makeStudentFolder(Console &console, int student)
{
    const QString folder = StudentWorkFolder(console, student);
    if (!DeleteFolderTree(folder) || !EnsureFolderPath(console, folder))
        return false;
    const QString name = folderName(console, student);
    return name.isEmpty() || TruncateFile(console, joinPath(folder, name));
}

// A box whose work could not be collected is tried again in a later pass.
void markForRetry(Console &console, int student, bool failed)
{
    UsbXferState &x = console.usbxfer;
    SubmitSeatRow &row = ActiveCollection(x).SubmitSeatTable[size_t(student)];
    if (failed)
        row.DriveStatus = QStringLiteral("?");
    row.RetryNeeded = true;
    ++x.TurninSeatStatus[size_t(student)];
}

enum class SegmentCopy { Copied, NotThere, Failed, Stopped };

void showFile(Console &console, const QString &name)
{
    ActiveCollection(console.usbxfer).SubmitView.FileTip =
        QLatin1Char(' ') + console.texts.value("MStr_FileName") + QStringLiteral(" : ") + name + QLatin1Char(' ');
    SubmitTransfer(console).pump();
}

// The student's practice recording of segment k (1SS.MP3) into the
// student's folder under its name on the box.
SegmentCopy copyRecording(Console &console, int student, const BoxDrive &drive, int segment)
{
    const QString name = QLatin1Char('1') + twoDigits(segment) + QStringLiteral(".MP3");
    const QString recording = drive.find(name);
    if (recording.isEmpty())
        return SegmentCopy::NotThere;
    showFile(console, name);
    return copyFileAtomically(recording, joinPath(StudentWorkFolder(console, student), name)) ? SegmentCopy::Copied
                                                                                              : SegmentCopy::Failed;
}

// Segment k of the box into the student's folder: SS.VOA kept or decoded
// to SS.WAV, and the MP3 under its name on the box.
SegmentCopy copySegment(Console &console, int student, const BoxDrive &drive, int segment)
{
    if (ActiveSubmitKind(console.usbxfer).PracticeRecordings)
        return copyRecording(console, student, drive, segment);
    const QString folder = StudentWorkFolder(console, student);
    const QString ss = twoDigits(segment);
    bool found = false;
    // Boxes of type 4 and up name their files with three digits; the VOA is
    // read under the name the presence test found, so that counted work is
    // copied. On the PC it is SS.
    QString voa = drive.find(boxSegmentName(console, segment) + QStringLiteral(".VOA"));
    if (voa.isEmpty())
        voa = drive.find(ss + QStringLiteral(".VOA"));
    if (!voa.isEmpty()) {
        found = true;
        if (console.options.OptDecodeVoa) {
            showFile(console, ss + QStringLiteral(".WAV"));
            switch (DecodeVoaSegment(console, student, voa, ss, joinPath(folder, ss + QStringLiteral(".WAV")))) {
            case VoaConversion::Done: break;
            case VoaConversion::Failed: return SegmentCopy::Failed;
            case VoaConversion::Stopped: return SegmentCopy::Stopped;
            }
        } else {
            showFile(console, ss + QStringLiteral(".VOA"));
            if (!copyFileAtomically(voa, joinPath(folder, ss + QStringLiteral(".VOA"))))
                return SegmentCopy::Failed;
        }
    }
    const QString mp3Name = boxSegmentName(console, segment) + QStringLiteral(".MP3");
    const QString mp3 = drive.find(mp3Name);
    if (!mp3.isEmpty()) {
        found = true;
        showFile(console, mp3Name);
        if (!copyFileAtomically(mp3, joinPath(folder, mp3Name)))
            return SegmentCopy::Failed;
    }
    return found ? SegmentCopy::Copied : SegmentCopy::NotThere;
}

} // namespace

std::vector<int> ChosenSegments(const SubmitChoice &choice)
{
    std::vector<int> segments;
    if (choice.SegFirst == 0 && choice.SegLast == 0) {
        for (size_t i = 1; i < choice.SegList.size(); ++i)
            if (choice.SegList[i] > 0)
                segments.push_back(choice.SegList[i]);
    } else {
        for (int k = choice.SegFirst; k <= choice.SegLast; ++k)
            segments.push_back(k);
    }
    return segments;
}

QString ClassWorkFolder(const Console &console)
{
    return joinPath(console.folders.WorkFolder, ActiveCollection(console.usbxfer).Submit.FolderName);
}

QString StudentWorkFolder(const Console &console, int student)
{
    const QString name = folderName(console, student);
    QString folder = twoDigits(student);
    if (!name.isEmpty())
        folder += QLatin1Char('(') + name + QLatin1Char(')');
    return joinPath(ClassWorkFolder(console), folder);
}

void FlagSeatSegments(Console &console, int student, const QString &drive)
{
    if (student < 1 || student > MaxSeats)
        return;
    UsbXferState &x = console.usbxfer;
    const bool demo = console.options.OptSkipHardwareCopy;
    const BoxDrive box(console, drive.toUpper());
    int count = 0;
    for (int segment : ChosenSegments(ActiveCollection(x).Submit)) {
        if (segment < 1 || segment > Segments)
            continue;
        const QString name = boxSegmentName(console, segment);
        if (demo || !box.find(name + QStringLiteral(".VOA")).isEmpty()
            || !box.find(name + QStringLiteral(".MP3")).isEmpty()) {
            ++count;
            ActiveCollection(x).SubmitItemFlags[size_t(student)][size_t(segment)] = true;
        }
    }
    if (demo)
        ActiveCollection(x).SubmitSeatTable[size_t(student)].FilesCollected = count;
}

bool CollectSeatWork(Console &console, int student)
{
    if (student < 1 || student > MaxSeats)
        return false;
    UsbXferState &x = console.usbxfer;
    SubmitSeatRow &row = ActiveCollection(x).SubmitSeatTable[size_t(student)];
    row.RetryNeeded = false;
    row.FilesCollected = 0;
    const BoxDrive drive(console, row.DriveStatus);
    bool stopped = false;
    bool failed = !makeStudentFolder(console, student);
    for (int segment = 1; segment <= Segments && !failed; ++segment) {
        SubmitTransfer(console).pump();
        if (x.StopRequested) {
            stopped = true;
            break;
        }
        if (!ActiveCollection(x).SubmitItemFlags[size_t(student)][size_t(segment)])
            continue;
        ++ActiveCollection(x).SubmitView.FilesDone;
        const SegmentCopy copy = copySegment(console, student, drive, segment);
        if (copy == SegmentCopy::Stopped) {
            stopped = true;
            break;
        }
        failed = copy == SegmentCopy::Failed;
        if (copy == SegmentCopy::Copied)
            ++row.FilesCollected;
    }
    if (failed) {
        markForRetry(console, student, true);
    } else if (row.FilesCollected == 0 && !stopped) {
        console.WaitMs(console.hostlink.Delays.UsbCollectDelay);
        markForRetry(console, student, false);
    }
    ActiveCollection(x).SubmitView.FileTip.clear();
    RedrawSubmitWork(console);
    return stopped || (failed && x.StopRequested);
}

void MakeDemoSeatWork(Console &console, int student)
{
    if (student < 1 || student > MaxSeats || !makeStudentFolder(console, student))
        return;
    const QString folder = StudentWorkFolder(console, student);
    const bool recordings = ActiveSubmitKind(console.usbxfer).PracticeRecordings;
    const QString extension = recordings ? QStringLiteral(".MP3")
                              : console.options.OptDecodeVoa ? QStringLiteral(".WAV")
                                                             : QStringLiteral(".VOA");
    for (int segment = 1; segment <= Segments; ++segment) {
        SubmitTransfer(console).pump();
        if (ActiveCollection(console.usbxfer).SubmitItemFlags[size_t(student)][size_t(segment)])
            TruncateFile(console, joinPath(folder, (recordings ? boxSegmentName(console, segment) : twoDigits(segment))
                                                       + extension));
    }
}
