#pragma once

#include "options/advance_option_dialog.h"
#include "options/option_record_form.h"

class Console;
class QTabWidget;

// The options dialog with all pages: five tabbed pages of check boxes and
// lists over the option record. The window lays the controls out and
// mirrors the dialog's model; OK runs the OK sequence, every close
// restores the stored language.
class AdvanceOptionForm : public OptionRecordForm {
    Q_OBJECT
public:
    explicit AdvanceOptionForm(Console &console);
    ~AdvanceOptionForm() override;

    AdvanceOptionDialog &model() { return model_; }
    QTabWidget *SSTab() const { return tabs_; }

protected:
    OptionRecordDialog &recordModel() override { return model_; }
    void runOk() override;
    int shownTab() const override;

private:
    void buildPage(int tab, QWidget *frame);

    AdvanceOptionDialog model_;
    QTabWidget *tabs_ = nullptr;
};
