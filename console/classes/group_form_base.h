#pragma once

#include "classes/small_dialog.h"

#include <span>

class Console;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Checks the option of one index and clears the others; -1 clears all.
void CheckOneOption(std::span<QRadioButton *const> options, int selected);

// What the five group and team dialogs share beyond the small dialogs': a
// tool window with OK and Cancel, OK confirming the dialog's answer.
class GroupFormBase : public SmallDialog {
    Q_OBJECT
public:
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }

protected:
    GroupFormBase(Console &console, const char *captionKey, int widthTwips, int heightTwips);

    // OK and Cancel at their places (left, top in twips).
    void placeButtons(int okLeft, int cancelLeft, int top);
    // Centres the window once its size is known.
    void finishLayout(int widthTwips, int heightTwips);

    virtual void confirm() = 0;

private:
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};
