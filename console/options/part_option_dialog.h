#pragma once

#include "options/option_record_dialog.h"

class Console;

// PartOptionForm, the options dialog of a teacher without advanced rights,
// as logic: the option record's dialog over its own tables, the room's
// hardware and main modules in one frame and every other option carried
// along unseen.
class PartOptionDialog : public OptionRecordDialog {
public:
    explicit PartOptionDialog(Console &console);
};

// The OK button: stores every control into the option record and applies
// it to the running console (the dialog is hidden by its window first and
// unloaded after).
void PartOptionOk(PartOptionDialog &dialog);
