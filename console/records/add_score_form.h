#pragma once

#include "records/bonus_sheet.h"
#include "records/record_window.h"

class QPushButton;

// The bonus sheet of data-management item 2: the students of the class
// twelve at a time with a score and a memo each, exported as a bonus
// record or a workbook.
class AddScoreForm : public RecordWindow {
    Q_OBJECT
public:
    explicit AddScoreForm(Console &console);

    QPushButton *OutButton() const { return outButton_; }
    QPushButton *SetButton() const { return setButton_; }

    void done(int result) override;

private:
    void showExportControls();
    void exportClicked();

    BonusSheetTable table_;
    QPushButton *outButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
};
