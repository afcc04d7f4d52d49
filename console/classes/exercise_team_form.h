/*
 * Declares the modal window for group exercise item 2. It holds its ExerciseTeamDialog model and
 * the widgets that show it, with accessors for the six plan options, the size combo and the option
 * frame.
 */
#pragma once

#include "classes/group_dialogs.h"
#include "classes/group_form_base.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The choice of the team size and pattern (group exercise item 2).
class ExerciseTeamForm : public GroupFormBase {
    Q_OBJECT
public:
    explicit ExerciseTeamForm(Console &console);

    // index is a plan number, 0 to 5.
    QRadioButton *TypeOption(int index) const { return typeOption_[std::size_t(index)]; }
    QComboBox *NumberCombo() const { return numberCombo_; }
    QGroupBox *ModeFrame() const { return modeFrame_; }

protected:
    void confirm() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void optionClicked(int index);
    void sizeClicked();
    void showModel();

    ExerciseTeamDialog dialog_;
    QGroupBox *modeFrame_ = nullptr;
    QComboBox *numberCombo_ = nullptr;
    std::array<QRadioButton *, 6> typeOption_{};
};
