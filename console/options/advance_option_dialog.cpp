/*
 * Assembles the full options dialog's model from the row table, its click, value and load rules
 * and a file filter, and runs its OK sequence.
 */
#include "options/advance_option_dialog.h"

#include "options/advance_option_rules.h"
#include "options/advance_option_table.h"
#include "options/option_ok.h"

AdvanceOptionDialog::AdvanceOptionDialog(Console &console)
    : OptionRecordDialog(console, {AdvanceOptionRows, AdvanceOptionRules(), AdvanceOptionValueRules(),
                                   AdvanceOptionLoadRules(), "All Files (*.*);;Text Files (*.txt)"})
{
}

void AdvanceOptionOk(AdvanceOptionDialog &dialog)
{
    RunOptionOk(dialog, {"FailureAllPasswordCheck", false, true, true});
}
