/*
 * Turns one collected VOA recording into a WAV for the collection run. DecodeVoaSegment copies the
 * box's file into the console's temporary folder, starts the decoder as a child process, polls it
 * under the collection window's delay bar and moves its output into place. Each wait can end early
 * through the window's stop handling. After the copy has succeeded, every failure goes through
 * keepRecording, which puts the copied VOA beside the intended WAV so the recording is not lost.
 */
#include "usbxfer/voa_conversion.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "core/program_folders.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "platform/atomic_file.h"
#include "platform/process_launcher.h"
#include "platform/program_folder.h"
#include "usbxfer/submit_view.h"
#include "usbxfer/usbxfer_state.h"

#include <QFile>
#include <QFileInfo>

namespace {

// How often the console looks whether the converter has ended.
constexpr int PollMs = 100;

// A failed conversion leaves the box's recording as it came, beside where
// the WAV would have gone.
VoaConversion keepRecording(const QString &tempVoa, const QString &finalWav, const QString &segmentName)
{
    // The fallback takes the WAV's folder and the segment name. Its copy result is not checked, so
    // the outcome is Failed either way.
    const QString folder = QFileInfo(finalWav).path();
    copyFileAtomically(tempVoa, joinPath(folder, segmentName + QStringLiteral(".VOA")));
    return VoaConversion::Failed;
}

bool moveOver(const QString &from, const QString &to)
{
    // QFile::rename does not replace an existing file, so the target is removed first.
    QFile::remove(to);
    return QFile::rename(from, to);
}

} // namespace

VoaConversion DecodeVoaSegment(Console &console, int student, const QString &boxVoa, const QString &segmentName,
                               const QString &finalWav)
{
    const TextVariables &t = console.texts;
    const LinkDelays &delays = console.hostlink.Delays;
    const QString temp = console.folders.ExImTempFolder;
    const QString tempVoa = joinPath(temp, segmentName + QStringLiteral(".VOA"));
    const QString tempWav = joinPath(temp, segmentName + QStringLiteral(".WAV"));

    EnsureFolderPath(console, temp);
    // Nothing is in the temporary folder yet, so this failure returns Failed without the
    // keepRecording fallback.
    if (!copyFileAtomically(boxVoa, tempVoa))
        return VoaConversion::Failed;
    SubmitTransfer(console).showFileStep(student, t.value("MStr_OneFileCopyOk"));
    // A true return means a stop ended the wait.
    if (SubmitTransfer(console).waitWithDelayBar(delays.UsbFileDelay, true))
        return VoaConversion::Stopped;

    // The output of an earlier box's segment must not pass for this one.
    QFile::remove(tempWav);
    const std::shared_ptr<LaunchedProgram> converter = console.runtime.launcher->startChild(
        console.folders.DecoderExe, {tempVoa, tempWav, QStringLiteral("1")});
    if (!converter)
        return keepRecording(tempVoa, finalWav, segmentName);
    SubmitTransfer(console).showFileStep(student, t.value("MStr_OneFileConvertDuring") + QStringLiteral(" ( VOA -> WAV )"));
    const qint64 start = console.clock().tickCount();
    while (converter->isRunning()) {
        // Stopping drops the converter with its handle.
        if (SubmitTransfer(console).waitWithDelayBar(PollMs, true))
            return VoaConversion::Stopped;
        // isRunning is checked again because the converter may have ended during the 100 ms wait.
        // The limit counts from the converter's start, so about 600 polls pass before it is
        // closed.
        if (converter->isRunning() && console.clock().tickCount() - start >= VoaConversionLimitMs) {
            converter->requestClose();
            return keepRecording(tempVoa, finalWav, segmentName);
        }
    }
    // Exit code 0, a written WAV and a successful move onto finalWav must all hold.
    if (converter->exitStatus() != 0 || !QFileInfo(tempWav).isFile() || !moveOver(tempWav, finalWav))
        return keepRecording(tempVoa, finalWav, segmentName);

    SubmitTransfer(console).showFileStep(student, t.value("MStr_OneFileConvertOk"));
    // A stop during this delay returns Stopped although the WAV is already in place.
    if (SubmitTransfer(console).waitWithDelayBar(delays.UsbConvertDelay, true))
        return VoaConversion::Stopped;
    return VoaConversion::Done;
}
