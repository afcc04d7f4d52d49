#pragma once

#include "classes/roll_call_dialog.h"
#include "classes/small_dialog.h"

#include <array>

class AttendanceTabs;
class QListWidget;
class QPushButton;
class QRadioButton;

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
