#pragma once

#include "options/option_record_dialog.h"

class Console;

// AdvanceOptionForm, the options dialog with all pages, as logic: the
// option record's dialog over the tables of all five pages.
class AdvanceOptionDialog : public OptionRecordDialog {
public:
    explicit AdvanceOptionDialog(Console &console);
};

// The OK button: stores every control into the option record and applies
// it to the running console (the dialog is hidden by its window first and
// unloaded after).
void AdvanceOptionOk(AdvanceOptionDialog &dialog);
