#pragma once

#include "core/message_box.h"

#include <QDialog>

class Console;
class QLabel;
class QLineEdit;
class QPushButton;

// Places of the message box's parts in twips, from the size of its text.
struct MsgBoxLayout {
    int width = 0;  // client width
    int height = 0; // client height
    int labelLeft = 804, labelTop = 312;
    int buttonTop = 0, buttonWidth = 1116, buttonHeight = 372;
    int okLeft = 780, cancelLeft = 2460, ignoreLeft = 1584;
};
MsgBoxLayout ComputeMsgBoxLayout(int labelWidth, int labelHeight, bool showCancel, bool showIgnore);

// The console's own message box: the information picture, the text, and
// OK with Cancel and Ignore as asked. Enter answers OK; Escape answers
// Cancel when it is shown, else OK; closing the box answers Cancel.
class MsgBoxForm : public QDialog {
    Q_OBJECT
public:
    MsgBoxForm(Console &console, const MessageRequest &request);

    // MsgBoxResult: 1 OK, 2 Cancel or closed, 5 Ignore.
    int answer() const;
    const MsgBoxLayout &layoutTwips() const { return layout_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void answerWith(int result);

    Console &console_;
    MsgBoxLayout layout_;
    QLineEdit *tempText_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *ignoreButton_ = nullptr;
};

// Makes MsgBoxForm the box that answers ShowMessage.
void InstallMessageBoxWindow(Console &console);
