#include "exam/export_button.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/answer_summary.h"
#include "platform/file_dialog.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>

namespace {

// Status hint 22: "The scoring list is releasing".
constexpr int ExportingHint = 22;

void say(Console &console, const char *key)
{
    ShowMessage(console, console.texts.value(key), 64, console.texts.value("MStr_Message"));
}

} // namespace

void RunExportClick(Console &console, QWidget *window, ExportFormat format, const QString &defaultName,
                    const std::function<void(const ExportTarget &target)> &runExport)
{
    const ExportPlace scores{&FolderState::ScoreOutFolder, 19, ExportingHint, ShowAnswerSummary};
    RunExportClick(console, window, format, defaultName, scores, runExport);
}

void RunExportClick(Console &console, QWidget *window, ExportFormat format, const QString &defaultName,
                    const ExportPlace &place, const std::function<void(const ExportTarget &target)> &runExport)
{
    if (console.runtime.ExportBusy)
        return;
    if (format == ExportFormat::None) {
        say(console, "MStr_SelectExportFormat");
        return;
    }
    // The offered name carries the extension of the filter, so that the
    // dialog lists the earlier exports beside it.
    const QString path = ChooseSaveFile(console.saveFileResponder, console.folders.*place.folder,
                                         ExportFilters(format).join(QStringLiteral(";;")),
                                         defaultName + ExportExtension(format));
    console.WaitMs(500);
    if (path.trimmed().isEmpty())
        return;
    const ExportTarget target = SplitExportPath(path);
    // A folder typed wrong is refused, never made.
    if (!QFileInfo(target.folder).isDir()) {
        say(console, "MStr_OpenFileFail");
        return;
    }
    // The file is replaced only once the new one is complete; a file that
    // may not be replaced is left alone.
    if (TargetRefusesReplace(target.path)) {
        say(console, "MStr_FileNowOpening");
        return;
    }
    if (window)
        window->setCursor(Qt::WaitCursor);
    CenterMouseCursor(console);
    LockMouseCursor(console);
    console.requests.statusHint(console, place.hint, 0);
    console.runtime.ExportBusy = true;
    runExport(target);
    console.runtime.ExportBusy = false;
    place.afterExport(console);
    RememberExportFolder(console, target, place.folder, place.teacherColumn);
}

ExportFeedback WindowFeedback(QWidget *window, QProgressBar *progress)
{
    ExportFeedback f;
    f.progress = [progress](int value, int maximum) {
        progress->setRange(0, std::max(maximum, 1));
        progress->setValue(value);
    };
    f.restorePointer = [window] { window->unsetCursor(); };
    return f;
}
