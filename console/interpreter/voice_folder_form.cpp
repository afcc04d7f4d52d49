/*
 * Chooses where a backup or collection is written. The constructor gives UsbFolderForm a title
 * picked by the current function item, plus the current VoiceFolder and TranDateFolder. On OK,
 * AcceptVoiceFolder keeps the trimmed run name and the cleaned base path, and may store the path
 * in the teacher's row. ShowVoiceFolderForm runs the window modally and returns DialogResult,
 * which the OK path here sets to 1.
 */
#include "interpreter/voice_folder_form.h"

#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "interpreter/interpreter_state.h"

#include <QDir>

namespace {

// The teacher table's column of the last voice folder.
constexpr int VoiceFolderColumn = 28;
// The collection of homework names its folder window otherwise.
constexpr int InterpreterFunction = 10;
constexpr int RoomToPcItem = 9;

QString folderWindowTitle(const Console &console)
{
    // The homework title is used only while function 10, item 9 is current; every other case gets
    // the backup title.
    const bool room = console.core.CurrentFunction == InterpreterFunction
                      && console.core.CurrentFunctionItem == RoomToPcItem;
    return console.texts.value(room ? "MStr_UsbHandInPath" : "MStr_BackupPath");
}

} // namespace

VoiceFolderForm::VoiceFolderForm(Console &console, QWidget *parent)
    : UsbFolderForm(console, QStringLiteral("VoiceFolderForm"), folderWindowTitle(console), console.folders.VoiceFolder,
                    console.interpreter.TranDateFolder, parent)
{
}

void VoiceFolderForm::acceptFolder(const QString &baseFolder, const QString &name)
{
    AcceptVoiceFolder(console(), baseFolder, name);
}

void AcceptVoiceFolder(Console &console, const QString &baseFolder, const QString &name)
{
    console.interpreter.TranDateFolder = name.trimmed();
    console.folders.VoiceFolder = QDir::cleanPath(baseFolder);
    const int row = console.core.CurrentTeacherRow;
    // The teacher's row keeps the folder only with OptRecLastPath on and a row from 1 to
    // TeacherRows, and only then is the teacher file saved.
    if (console.options.OptRecLastPath && row > 0 && row <= TeacherRows) {
        console.core.Teachers[size_t(row)][VoiceFolderColumn] = SettingsCell::text(console.folders.VoiceFolder);
        SaveTeacherInfo(console);
    }
    console.runtime.dialogs.DialogResult = 1;
}

int ShowVoiceFolderForm(Console &console)
{
    VoiceFolderForm form(console, console.core.MainWindowWidget.data());
    form.exec();
    // The result is whatever DialogResult holds after the dialog closes; only the OK path shown
    // here writes it.
    return console.runtime.dialogs.DialogResult;
}
