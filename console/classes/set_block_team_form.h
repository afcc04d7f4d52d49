#pragma once

#include "classes/group_dialogs.h"
#include "classes/group_form_base.h"

class QComboBox;

// The size of the teams of a block-team setup (group exercise item 1), and
// Clear for the stored block plan of that size.
class SetBlockTeamForm : public GroupFormBase {
    Q_OBJECT
public:
    explicit SetBlockTeamForm(Console &console);

    QComboBox *NumberCombo() const { return numberCombo_; }
    QPushButton *ClearButton() const { return clearButton_; }

protected:
    void confirm() override;

private:
    void sizeClicked(int index);
    void clearClicked();

    SetBlockTeamDialog dialog_;
    QComboBox *numberCombo_ = nullptr;
    QPushButton *clearButton_ = nullptr;
};
