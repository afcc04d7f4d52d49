#pragma once

#include "classes/roll_call_dialog.h"
#include "classes/small_dialog.h"
#include "exam/result_exports.h"

#include <array>

class AttendanceTabs;
class QProgressBar;
class QPushButton;
class QRadioButton;

// Export: the format check, the save dialog in RollCallOutFolder, the
// in-use check, the export of the chosen format and the folder memory.
// A click while an export runs does nothing. Afterwards the spreadsheet
// format is withdrawn when the spreadsheet export failed. The export draws
// its progress and puts the pointer back through feedback.
void ExportRollCallClick(Console &console, QWidget *window, RollCallDialog &dialog,
                         const ExportFeedback &feedback = {});

// The roll-call window of student-data item 1: the counts, the choice of a
// new roll call, a spot check or a view, the attendance clear and
// correction, the export.
class CallingEnterForm : public SmallDialog {
    Q_OBJECT
public:
    explicit CallingEnterForm(Console &console);

    QRadioButton *TypeOption(int index) const { return typeOption_[size_t(index)]; }
    QRadioButton *ItemOption(int index) const { return itemOption_[size_t(index)]; }
    QRadioButton *TextOption() const { return textOption_; }
    QRadioButton *ExcelOption() const { return excelOption_; }
    QPushButton *ModifyButton() const { return modifyButton_; }
    QPushButton *OutButton() const { return outButton_; }
    QPushButton *ClearButton() const { return clearButton_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    AttendanceTabs *SSTab() const { return tabs_; }
    QProgressBar *Progress() const { return progress_; }

private:
    void load();
    void showModel();
    void typeClicked(int type);
    void call();
    void clearClicked();
    void modifyClicked();
    void outClicked();

    RollCallDialog dialog_;
    std::array<QRadioButton *, 3> typeOption_{};
    std::array<QRadioButton *, 4> itemOption_{};
    QRadioButton *textOption_ = nullptr;
    QRadioButton *excelOption_ = nullptr;
    QPushButton *modifyButton_ = nullptr;
    QPushButton *outButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    AttendanceTabs *tabs_ = nullptr;
    QProgressBar *progress_ = nullptr;
};

// The roll-call window of student-data item 1 (DialogConfirmed,
// RollCallType, RollCallKind and RollCallTaken after Call).
void ShowCallingEnterForm(Console &console);
