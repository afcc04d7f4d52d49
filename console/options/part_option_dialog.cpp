#include "options/part_option_dialog.h"

#include "options/option_ok.h"
#include "options/part_option_rules.h"
#include "options/part_option_table.h"

PartOptionDialog::PartOptionDialog(Console &console)
    : OptionRecordDialog(console, {PartOptionRows, PartOptionRules(), PartOptionValueRules(), PartOptionLoadRules(),
                                   "Text Files (*.txt);;All Files (*.*)"})
{
}

void PartOptionOk(PartOptionDialog &dialog)
{
    // The block-team option is its own here; a new seat count keeps the
    // colours in use; the history window comes back only with its option.
    RunOptionOk(dialog, {"IgnorePasswordCheck", true, false, false});
}
