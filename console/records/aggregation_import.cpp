/*
 * Imports a batch of chosen record files into one aggregation, one file at a time, and reports the
 * outcome. The first file's folder is remembered under the family's in-folder and teacher column.
 * The mouse is centred and locked while the progress and status hint run, and each result is
 * either counted or reported in a message. After the loop, score statistics are recomputed if
 * anything came in, and the caller's listed callback runs before the completion message. Finally
 * the progress, hint, pointer and mouse lock are reset.
 */
#include "records/aggregation_import.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "records/aggregation_totals.h"
#include "records/record_import.h"
#include "records/records_state.h"

#include <QFileInfo>

namespace {

constexpr int StyleNotice = 64;

} // namespace

int RunImportBatch(Console &console, RecordFamily family, const QStringList &paths, const ExportFeedback &feedback,
                   const std::function<void(const QString &lastImported)> &listed)
{
    // An empty list returns before any folder is remembered or the mouse is locked.
    if (paths.isEmpty())
        return 0;
    const AggregationFamily &f = FamilyOf(family);
    const TextVariables &t = console.texts;
    const QFileInfo first(paths.first());
    RememberExportFolder(console, {first.filePath(), first.absolutePath(), first.fileName()}, f.inFolder,
                         f.inTeacherColumn);

    const int total = int(paths.size());
    if (feedback.progress)
        feedback.progress(0, total);
    CenterMouseCursor(console);
    LockMouseCursor(console);
    console.requests.statusHint(console, f.importHint, 0);
    int imported = 0;
    QString lastImported;
    bool quiet = false;
    for (int i = 0; i < total; ++i) {
        if (feedback.progress)
            feedback.progress(i + 1, total);
        console.WaitMs(100);
        const QFileInfo file(paths[i]);
        // The first free slot is read before the import; after a success, the listed name is taken
        // from that slot.
        const int slot = FirstFreeSlot(TablesOf(console, family));
        const ImportResult result = ImportRecord(console, family, file.absolutePath(), file.fileName());
        if (result == Imported) {
            ++imported;
            lastImported = TablesOf(console, family).Files[size_t(slot)].fileName();
            continue;
        }
        // After Ignore, later failures are skipped silently while the loop carries on.
        if (quiet)
            continue;
        const QString text = t.value(ImportResultMessageKey(result)) + QStringLiteral("\r\n")
                             + LabelledValue(console, "MStr_FileName", file.fileName());
        const int answer = ShowMessage(console, text, StyleNotice, t.value("MStr_Message"), true, true);
        if (answer == MsgCancel)
            break;
        // OK keeps the messages coming; only Ignore silences them.
        quiet = answer == MsgIgnore;
    }
    // Statistics are computed once for the whole batch rather than after each file.
    if (family == RecordFamily::Score && imported > 0)
        ComputeScoreStatistics(console);
    if (listed)
        listed(lastImported);
    console.WaitMs(100);
    if (imported > 0)
        ShowMessage(console, t.value("MStr_FilesImportOk_1") + QString::number(imported) + t.value("MStr_FilesImportOk_2"),
                    StyleNotice, t.value("MStr_Message"));
    if (feedback.progress)
        feedback.progress(0, total);
    console.requests.statusHint(console, 1, 0);
    if (feedback.restorePointer)
        feedback.restorePointer();
    // The mouse is unlocked last, after the pointer has been restored.
    UnlockMouseCursor(console);
    return imported;
}
