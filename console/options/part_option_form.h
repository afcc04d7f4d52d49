#pragma once

#include "options/option_record_form.h"
#include "options/part_option_dialog.h"

class Console;

// The options dialog of a teacher without advanced rights: one frame with
// the room's hardware and main modules over the option record; the other
// options are carried by the model unseen. OK runs its OK sequence, every
// close restores the stored language.
class PartOptionForm : public OptionRecordForm {
    Q_OBJECT
public:
    explicit PartOptionForm(Console &console);
    ~PartOptionForm() override;

    PartOptionDialog &model() { return model_; }

protected:
    OptionRecordDialog &recordModel() override { return model_; }
    void runOk() override;
    int shownTab() const override;

private:
    PartOptionDialog model_;
};
