#pragma once

#include "options/rule_engine.h"

#include <QString>

class Console;

// AdvanceOptionForm, the options dialog with all pages, as logic: its
// controls loaded from the option record with the load rules applied, the
// activation, the rules of its controls, the hidden last-update line and
// the unload. The window mirrors this model.
class AdvanceOptionDialog : public OptionDialogModel {
public:
    // Loads the dialog: every stored value in its control, the load rules
    // applied, the tab to show and the load-time copies taken. No control
    // rule runs until the dialog is activated.
    explicit AdvanceOptionDialog(Console &console);

    // The dialog became the active window: the loading flag is cleared and
    // the host-version rule runs, which brings a stored pair of host
    // version and box type within bounds.
    void activate();
    // The dialog unloads however it closes: the stored language becomes
    // current again and the tab shown is remembered.
    void unload(int shownTab);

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

    // The line under the pages that names who last changed the options:
    // hidden at first; a right click on OK in Chinese uncovers it once.
    bool lastLabelVisible = false;
    QString lastLabelCaption = QStringLiteral("[ \u6700\u5f8c\u66f4\u65b0 ]   ");
    void rightClickOk();
    // A double click on that line saves a copy of the options note file
    // where the teacher chooses; false when nothing was written.
    bool exportOptionNote();
};

// The OK button: stores every control into the option record and applies
// it to the running console (the dialog is hidden by its window first and
// unloaded after).
void AdvanceOptionOk(AdvanceOptionDialog &dialog);
