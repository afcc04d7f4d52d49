/*
 * Builds the options dialog's model from its tables and loads it from the stored option record,
 * keeping copies of the load-time options for OK to compare with. Construction fills the controls,
 * sets the language list and the texts, loads every row and applies the value rules and then the
 * load rules. Activation, a right click on OK, the double click that exports the note and the
 * unload each act on that model later. The window reads the model's state after each of these.
 */
#include "options/option_record_dialog.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/settings_file_names.h"
#include "options/advance_option_rules.h"
#include "options/advance_option_table.h"
#include "options/option_texts.h"
#include "options/options_state.h"
#include "platform/atomic_file.h"
#include "platform/file_dialog.h"
#include "platform/import_file.h"
#include "platform/program_folder.h"
#include "texts/text_sets.h"
#include "texts/window_texts.h"

#include <QFile>

namespace {

// The caption key is looked up by control name in the form labels. The language label is the one
// fallback, and any other unknown control gets an empty key.
QString captionKeyOf(const char *control)
{
    for (const ControlText &label : OptionFormLabels) {
        if (qstrcmp(label.control, control) == 0)
            return QString::fromLatin1(label.key);
    }
    return qstrcmp(control, "LangLabel") == 0 ? QStringLiteral("MStr_Language") : QString();
}

void buildControls(OptionControls &controls, std::span<const OptionControlRow> rows)
{
    for (const OptionControlRow &row : rows) {
        // A row with a label becomes a list and a row without one becomes a check box. The caption
        // key comes from the label for a list and from the control itself for a check box.
        const bool list = row.label != nullptr;
        OptionControl &control =
            controls.add(QString::fromLatin1(row.control), list ? ControlKind::List : ControlKind::Check);
        control.captionKey = captionKeyOf(list ? row.label : row.control);
        control.enabled = (row.design & DesignDisabled) == 0;
        control.visible = (row.design & DesignHidden) == 0;
        if (list)
            control.items = FixedListItems(row.control);
    }
}

} // namespace

OptionRecordDialog::OptionRecordDialog(Console &console, const OptionDialogTables &tables)
    : OptionDialogModel(console, tables.rules), tables_(tables)
{
    buildControls(controls, tables.rows);
    // The flag stays set until activate() clears it, and the window's showEvent runs the first
    // activation only while it is set.
    loading = true;
    OptionsState &state = console.optionDialogs;
    // The stored arrangement is copied first because ApplyOptionFormTexts reads it to pick the
    // arrangement list's item.
    state.OptionSiteArrange = console.options.OptSiteArrange;
    tab = state.OptionLastTab;

    // Nine empty items that carry the language codes; the texts name them.
    QStringList empty;
    QList<int> codes;
    for (int code = 1; code <= 9; ++code) {
        empty << QString();
        codes << code;
    }
    // The nine items must exist before the texts are applied: ApplyOptionFormTexts names only as
    // many items as the list already holds.
    controls.setItems(QStringLiteral("LangCombo"), empty, codes);
    LoadOptionControl(console, controls, *row("LangCombo"));
    ApplyOptionTexts(console, console.options.OptTextLang);
    ApplyOptionFormTexts(*this);
    // The flag is cleared after the language list is loaded and named, so only a pick made later
    // sets it.
    foreignLangPicked = false;

    for (const OptionControlRow &shown : tables.rows)
        LoadOptionControl(console, controls, shown);
    // The value rules go first and the load rules after them, both once every row is loaded.
    apply(tables.valueRules);
    apply(tables.loadRules);

    const AdvanceOptions &o = console.options;
    OldSiteNumber = o.OptSiteNumber;
    OldBoxType = o.OptBoxType;
    OldZylVer = o.OptZylVer;
    OldSystem = o.OptSystem;
    OldStuffCascade = o.OptStuffCascade;
    OldTeacherDigRecorder = o.OptTeacherDigRecorder;
    OldStudentDigRecorder = o.OptStudentDigRecorder;
    OldVoqHostVer = o.OptVoqHostVer;
    BoxTypeTip(*this);
}

const OptionControlRow *OptionRecordDialog::row(const char *control) const
{
    return OptionRowIn(tables_.rows, control);
}

void OptionRecordDialog::activate()
{
    loading = false;
    runRule(QStringLiteral("VoqHostVerCombo"));
}

void OptionRecordDialog::unload(int shownTab)
{
    RestoreStoredLanguage(console());
    console().optionDialogs.OptionLastTab = shownTab;
}

void OptionRecordDialog::rightClickOk()
{
    const Console &c = console();
    // The caption is uncovered only in text language 1 and only once: when the line is already
    // visible, a further right click adds nothing.
    if (lastLabelVisible || c.options.OptTextLang != 1)
        return;
    // An account outside the built-in ones reads as none.
    const int user = c.options.OptLastUpdateUser;
    // Index 0, or any index at or past the table's end, appends "?" in place of an account name.
    if (user >= 1 && user < int(c.runtime.StaffAccountTable.size()))
        lastLabelCaption += c.runtime.StaffAccountTable[std::size_t(user)] + c.options.OptLastUpdateText;
    else
        lastLabelCaption += QStringLiteral("?");
    lastLabelVisible = true;
}

bool OptionRecordDialog::exportOptionNote()
{
    Console &c = console();
    const QString target = ChooseSaveFile(c.saveFileResponder, c.folders.ClassListFolder, QString::fromLatin1(tables_.noteFilter));
    bool written = false;
    // The note is a short text kept beside the options: a FIFO or a huge
    // file in its place is left alone, as a missing note is.
    const ImportFile source =
        target.isEmpty() ? ImportFile{} : ReadImportFile(joinPath(c.folders.AviFolder, QLatin1String(AdvanceOperFile)));
    if (source.result == ImportFileRead::Done) {
        // Line by line as the file holds them (both sides ANSI), each line
        // ended by CR LF; the copy is written whole or not at all.
        QByteArray copy;
        // For example, "a\r\nb\r\n" splits into "a\r", "b\r" and "", the empty tail is dropped,
        // and the copy becomes "a\r\nb\r\n". An empty note splits into one empty piece, which is
        // dropped, so an empty copy is written.
        QList<QByteArray> lines = source.bytes.split('\n');
        if (lines.last().isEmpty())
            lines.removeLast(); // the end of the last line, or an empty note
        for (QByteArray &line : lines) {
            while (line.endsWith('\r'))
                line.chop(1);
            copy += line + "\r\n";
        }
        written = writeFileAtomically(target, copy);
    }
    // The wait runs whether or not anything was written.
    c.WaitMs(500);
    return written;
}
