#pragma once

#include "options/rule_engine.h"

#include <QString>

#include <span>

class Console;
struct OptionControlRow;

// What an options dialog over the option record is made of: its controls
// with the option each shows, the rules of its controls, the rules its
// load applies while the stored values go in and once they are all in,
// and the filter list of the save dialog that copies the options note.
struct OptionDialogTables {
    std::span<const OptionControlRow> rows;
    std::span<const ControlRule> rules;
    std::span<const Effect> valueRules;
    std::span<const Effect> loadRules;
    const char *noteFilter;
};

// An options dialog over the option record as logic: its controls loaded
// from the record with the load rules applied, the activation, the rules
// of its controls, the hidden last-update line and the unload. Both options
// dialogs are this model over their own tables; their windows mirror it.
class OptionRecordDialog : public OptionDialogModel {
public:
    // Loads the dialog: every stored value in its control, the load rules
    // applied, the tab to show and the load-time copies taken. No control
    // rule runs until the dialog is activated.
    OptionRecordDialog(Console &console, const OptionDialogTables &tables);

    // The dialog became the active window: the loading flag is cleared and
    // the host-version rule runs, which brings a stored pair of host
    // version and box type within bounds.
    void activate();
    // The dialog unloads however it closes: the stored language becomes
    // current again and the tab shown is remembered.
    void unload(int shownTab);

    // The controls' rows; the row of a control, null for one without.
    std::span<const OptionControlRow> rows() const { return tables_.rows; }
    const OptionControlRow *row(const char *control) const;

    // The tab the dialog opens on.
    int tab = 0;

    // The options as loaded, for OK to compare with.
    int OldSiteNumber = 0;
    int OldBoxType = 0;
    int OldZylVer = 0;
    int OldSystem = 0;
    bool OldStuffCascade = false;
    bool OldTeacherDigRecorder = false;
    bool OldStudentDigRecorder = false;
    int OldVoqHostVer = 0;

    // The line that names who last changed the options: hidden at first;
    // a right click on OK in Chinese uncovers it once.
    bool lastLabelVisible = false;
    QString lastLabelCaption = QStringLiteral("[ \u6700\u5f8c\u66f4\u65b0 ]   ");
    void rightClickOk();
    // A double click on that line saves a copy of the options note file
    // where the teacher chooses; false when nothing was written.
    bool exportOptionNote();

private:
    OptionDialogTables tables_;
};
