/*
 * Lists the classes a teacher can choose from by scanning that teacher's class folder for ".Class"
 * files. ClassNamesOfTeacher does the scan. FillClassCombos either hands back a sorted copy for
 * the roster window, or rebuilds the console's shared selector state. In the second case it points
 * both selectors at the console's current class, sets whether both combos are enabled and then
 * asks for a refresh.
 */
#include "classes/class_lists.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/program_folders.h"
#include "core/runtime_state.h"
#include "panel/panel_state.h"
#include "platform/program_folder.h"

#include <QDir>

namespace {

// Matched in any case, and the name ends at the first match: "Math.Class.CLASS" gives "Math".
constexpr QLatin1StringView ClassExtension(".Class");

QString teacherClassFolder(const Console &console, const QString &teacher)
{
    const QString name = teacher.trimmed();
    // A blank or whitespace-only teacher maps to the "Public" subfolder of ClassFolder.
    return joinPath(console.folders.ClassFolder, name.isEmpty() ? QStringLiteral("Public") : name);
}

} // namespace

QStringList ClassNamesOfTeacher(const Console &console, const QString &teacher)
{
    const QString name = teacher.trimmed();
    // A non-blank name that fails IsSafeFileNamePart yields an empty list before any folder is
    // read or created.
    if (!name.isEmpty() && !IsSafeFileNamePart(name))
        return {};
    const QString folder = teacherClassFolder(console, teacher);
    if (!QDir(folder).exists() && !EnsureFolderPath(console, folder))
        return {};
    QStringList names;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.endsWith(ClassExtension, Qt::CaseInsensitive))
            names.append(file.left(file.indexOf(ClassExtension, 0, Qt::CaseInsensitive)));
    }
    return names;
}

QStringList FillClassCombos(Console &console, const QString &teacher, int target)
{
    QStringList names = ClassNamesOfTeacher(console, teacher);
    // Any target other than -1 touches no console state and returns only a re-sorted copy.
    if (target != ClassCombosOfConsoles) {
        names.sort();
        return names;
    }
    SelectorState &sel = console.windowState.selectors;
    sel.ClassComboItems.clear();
    // With the blank first entry, every class index shifts by one: names {"A","B"} become items
    // {"", "A", "B"}.
    if (teacher.trimmed().isEmpty())
        sel.ClassComboItems.append(QString());
    sel.ClassComboItems.append(names);
    // A refilled list shows the console's class, or nothing when none is
    // chosen, so that the selectors never name a class that is not loaded.
    const QString current = console.core.CurrentClass.trimmed();
    // Continuing the example, CurrentClass "B" gives 2. An unlisted class gives -1 from indexOf,
    // just as no class does.
    const int shown = current.isEmpty() ? -1 : int(sel.ClassComboItems.indexOf(current));
    sel.ClassComboIndex = {shown, shown};
    console.runtime.ClassIndex = shown;
    // Each window's flag changes only when the list is empty (off) or no function is active (on);
    // otherwise it keeps its old value.
    for (PanelWindow window : BothWindows) {
        bool &enabled = console.panel.window(window).ClassComboEnabled;
        if (sel.ClassComboItems.isEmpty())
            enabled = false;
        else if (console.core.CurrentFunction == 0)
            enabled = true;
    }
    // The refresh request comes after all selector and panel fields are set, so one refresh sees
    // them together.
    console.requests.refresh(console);
    return sel.ClassComboItems;
}
