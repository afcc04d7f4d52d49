#pragma once

#include "usbxfer/submit_work_form.h"

class QComboBox;
class QGroupBox;
class QPushButton;

// The course-work turn-in window (AccTurnInForm): the work collection's
// window over the course-work turn-in's choice and tables, which fetches
// the students' practice recordings of the chosen segments. A mode must be
// chosen before the turn-in starts; Practice starts practice on every box
// and Stop ends it.
class AccTurnInForm : public SubmitWorkForm {
    Q_OBJECT
public:
    explicit AccTurnInForm(Console &console, QWidget *parent = nullptr);

    QGroupBox *ModeFrame() const { return modeFrame_; }
    QComboBox *ModeCombo() const { return modeCombo_; }
    QPushButton *PracticeButton() const { return practiceButton_; }

    void redraw() override;

protected:
    bool startAllowed(const SubmitLists &lists) const override;
    void stop() override;
    void reject() override;

private:
    void practice();

    QGroupBox *modeFrame_ = nullptr;
    QComboBox *modeCombo_ = nullptr;
    QPushButton *practiceButton_ = nullptr;
    bool practising_ = false;
};
