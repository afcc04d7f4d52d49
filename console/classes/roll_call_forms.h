#pragma once

#include "classes/roll_call_dialog.h"
#include "classes/small_dialog.h"

#include <array>

class AttendanceTabs;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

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

// The report of a roll call that was taken: the counts; the seats show the
// final roll-call pictures. Esc, Enter and Close close it.
class CallingExitForm : public SmallDialog {
    Q_OBJECT
public:
    explicit CallingExitForm(Console &console);

    AttendanceTabs *SSTab() const { return tabs_; }
    QPushButton *SetButton() const { return setButton_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    AttendanceTabs *tabs_ = nullptr;
    QPushButton *setButton_ = nullptr;
};

// The attendance correction: the seated students, the attendance of the
// one selected; a pick is stored at once and its seat redrawn.
class CallModifyForm : public SmallDialog {
    Q_OBJECT
public:
    explicit CallModifyForm(Console &console);

    QListWidget *NameList() const { return nameList_; }
    QRadioButton *ItemOption(int index) const { return itemOption_[size_t(index)]; }
    QPushButton *SetButton() const { return setButton_; }

private:
    void listClicked();
    void optionClicked(int state);
    int selectedStudent() const;

    QList<CorrectionEntry> entries_;
    QListWidget *nameList_ = nullptr;
    std::array<QRadioButton *, 5> itemOption_{};
    QPushButton *updateButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
};
