#pragma once

#include "classes/group_dialogs.h"
#include "classes/group_form_base.h"

class QComboBox;

// The number that the marked seats join at Enter, while groups
// (BgAssignForm) or teams (EtAssignForm) are made by hand: "New No." or one
// made before. Enter answers as OK, Esc as Cancel.
class AssignNumberForm : public GroupFormBase {
    Q_OBJECT
public:
    QComboBox *NoCombo() const { return noCombo_; }

protected:
    AssignNumberForm(Console &console, AssignKind kind);
    void confirm() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool answerKey(int key);

    AssignDialog dialog_;
    QComboBox *noCombo_ = nullptr;
};

class BgAssignForm : public AssignNumberForm {
    Q_OBJECT
public:
    explicit BgAssignForm(Console &console);
};

class EtAssignForm : public AssignNumberForm {
    Q_OBJECT
public:
    explicit EtAssignForm(Console &console);
};
