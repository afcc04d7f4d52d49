#pragma once

#include "classes/exercise_seat_change.h"
#include "classes/small_dialog.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The size of hand-made broadcast groups: "  0" or 2 to 20 students.
class AskSelfPeopleForm : public SmallDialog {
    Q_OBJECT
public:
    explicit AskSelfPeopleForm(Console &console);

    QComboBox *NumberCombo() const { return numberCombo_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }

private:
    QComboBox *numberCombo_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

// The entries of its list: "  0", then "  2" to " 20".
QStringList GroupSizeEntries();

// One seat's attendance and exercise team during group exercise.
class GroupModifyForm : public SmallDialog {
    Q_OBJECT
public:
    // The dialog of a seat that has a student.
    GroupModifyForm(Console &console, const GroupModifyDialog &dialog);

    QLabel *NameLabel() const { return nameLabel_; }
    QRadioButton *ItemOption(int index) const { return itemOption_[size_t(index)]; }
    QComboBox *NoCombo() const { return noCombo_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CloseButton() const { return closeButton_; }

private:
    void showModel();

    GroupModifyDialog dialog_;
    QLabel *nameLabel_ = nullptr;
    std::array<QRadioButton *, 5> itemOption_{};
    QComboBox *noCombo_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
};
