/*
 * Installs the default behaviour of every settings service: each member except the two window
 * members appends its call, with its arguments, to the console's `calls` list and then returns a
 * fixed value or one worked out from the console's tables. The two window members open the backup
 * and copy forms directly and record nothing.
 */
#include "settings_services.h"

#include "console.h"
#include "core/file_copy_form.h"
#include "core/save_sys_file_form.h"

namespace {

// Writes to the console's own services object, not to the one being built, so the lambdas need no
// capture and `calls` fills on whichever console they are given.
void record(Console &console, const QString &call)
{
    console.settingsServices.calls.append(call);
}

} // namespace

SettingsServices::SettingsServices()
{
    BuildSourceButtonTable = [](Console &c) { record(c, QStringLiteral("BuildSourceButtonTable")); };
    LayoutSourceButtons = [](Console &c, int a, int b) {
        record(c, QStringLiteral("LayoutSourceButtons(%1,%2)").arg(a).arg(b));
    };
    SetSourceButtonTips = [](Console &c) { record(c, QStringLiteral("SetSourceButtonTips")); };
    BuildSourceChannelOrder = [](Console &c) { record(c, QStringLiteral("BuildSourceChannelOrder")); };
    // Scans seats 1 to SeatCount and returns 2 at the first seat whose trimmed row or column code
    // is exactly "?" (a row of " ? " counts), otherwise 1.
    CheckSiteLocateCodes = [](Console &c) {
        record(c, QStringLiteral("CheckSiteLocateCodes"));
        for (int seat = 1; seat <= c.core.SeatCount; ++seat) {
            const SeatLocateRow &row = c.seats.SeatLocate[size_t(seat)];
            if (row.Row.trimmed() == QLatin1String("?") || row.Col.trimmed() == QLatin1String("?"))
                return 2;
        }
        return 1;
    };
    ApplyCameraSpeed = [](Console &c) { record(c, QStringLiteral("ApplyCameraSpeed")); };
    SetTuitionButtonTip = [](Console &c, int index, const QString &tip) {
        record(c, QStringLiteral("SetTuitionButtonTip(%1,%2)").arg(index).arg(tip));
    };
    GetPcNoLimit = [](Console &c) {
        record(c, QStringLiteral("GetPcNoLimit"));
        return c.options.OptPcNoLimit;
    };
    // True as soon as any seat from 1 to SeatCount has a non-blank Voq1 or Voq2 code; a code of
    // spaces only counts as none.
    HasAnyBoxCode = [](Console &c) {
        record(c, QStringLiteral("HasAnyBoxCode"));
        for (int seat = 1; seat <= c.core.SeatCount; ++seat) {
            const BoxCodeRow &codes = c.seats.BoxCodes[size_t(seat)];
            if (!codes.Voq1.trimmed().isEmpty() || !codes.Voq2.trimmed().isEmpty())
                return true;
        }
        return false;
    };
    // Empty text, -1 and (0, false) read as an empty control, no combo selection and an unused
    // entry with no colour.
    PageControlText = [](Console &c, const QString &control, int seat) {
        record(c, QStringLiteral("PageControlText(%1,%2)").arg(control).arg(seat));
        return QString();
    };
    PageControlIndex = [](Console &c, const QString &control, int seat) {
        record(c, QStringLiteral("PageControlIndex(%1,%2)").arg(control).arg(seat));
        return -1;
    };
    ColorDialogEntry = [](Console &c, int entry) {
        record(c, QStringLiteral("ColorDialogEntry(%1)").arg(entry));
        return std::pair<qint32, bool>(0, false);
    };
    RestoreKeyFocus = [](Console &c) { record(c, QStringLiteral("RestoreKeyFocus")); };
    MainWindowTitle = [](Console &c) {
        record(c, QStringLiteral("MainWindowTitle"));
        return QStringLiteral("VOQ");
    };
    ShowBackupWindow = [](Console &c) { return SaveSysFileForm::ask(c); };
    ShowCopyWindow = [](Console &c, CopyRequest &request) { return FileCopyForm::run(c, request); };
}
