/*
 * Declares the dialog for choosing the broadcast pattern. TypeOption and BgFrame expose its five
 * radio options and their frame, and the private model dialog_ decides which option is checked and
 * shown.
 */
#pragma once

#include "classes/group_dialogs.h"
#include "classes/group_form_base.h"

#include <array>

class QGroupBox;
class QRadioButton;

// The choice of the broadcast pattern (group broadcast item 1).
class BroadcastGroupForm : public GroupFormBase {
    Q_OBJECT
public:
    explicit BroadcastGroupForm(Console &console);

    QRadioButton *TypeOption(int index) const { return typeOption_[std::size_t(index)]; }
    QGroupBox *BgFrame() const { return frame_; }

protected:
    void confirm() override;

private:
    void optionClicked(int index);
    void showModel();

    BroadcastGroupDialog dialog_;
    QGroupBox *frame_ = nullptr;
    std::array<QRadioButton *, 5> typeOption_{};
};
