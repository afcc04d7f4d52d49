#pragma once

#include <QDialog>

#include <span>

class Console;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Checks the option of one index and clears the others; -1 clears all.
void CheckOneOption(std::span<QRadioButton *const> options, int selected);

// What the five group and team dialogs share as windows: a fixed tool
// window, topmost and centred, in the language's font; a hidden key box
// (TempText) that takes the focus once the dialog is shown and after each
// click; the loading flag that keeps the dialog's own selections at load
// from running click logic.
class GroupFormBase : public QDialog {
    Q_OBJECT
public:
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    QLineEdit *TempText() const { return tempText_; }

protected:
    GroupFormBase(Console &console, const char *captionKey, int widthTwips, int heightTwips);

    // OK and Cancel at their places (left, top in twips).
    void placeButtons(int okLeft, int cancelLeft, int top);
    QPushButton *makeButton(const char *captionKey, const char *name, int left, int top);
    // Centres the window once its size is known.
    void finishLayout(int widthTwips, int heightTwips);
    bool loading() const { return loading_; }
    void parkFocus();

    virtual void confirm() = 0;

    void showEvent(QShowEvent *event) override;

    Console &console_;

private:
    QLineEdit *tempText_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    bool loading_ = true;
};
