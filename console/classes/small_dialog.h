#pragma once

#include <QDialog>

class Console;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the roll-call, switch, teacher and seat dialogs share as windows: a
// fixed dialog in the language's font, topmost and centred; a hidden key
// box (TempText) that takes the focus after most clicks; a loading flag
// that keeps the dialog's own selections at load from running click logic
// and is cleared by the first activation; controls placed in twips with
// their captions from the text variables.
class SmallDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit *TempText() const { return tempText_; }
    bool loading() const { return loading_; }

protected:
    SmallDialog(Console &console, const QString &caption, int widthTwips, int heightTwips,
                Qt::WindowFlags kind = Qt::Dialog);

    // A push button, option button or label on a parent (the window when
    // null) at left, top, width, height in twips, captioned by a text key.
    QPushButton *makeButton(const char *captionKey, const char *name, int left, int top, int width = 1095,
                            int height = 375, QWidget *parent = nullptr);
    QRadioButton *makeOption(const QString &caption, const QString &name, int left, int top, int width,
                             QWidget *parent);
    QLabel *makeLabel(const QString &caption, const char *name, int left, int top, int width, int height,
                      QWidget *parent = nullptr);
    // A frame on the window at left, top, width, height in twips.
    QGroupBox *makeFrame(const char *name, int left, int top, int width, int height);
    void parkFocus();
    // The first activation: loading ends and the key box takes the focus.
    virtual void activated() {}
    void showEvent(QShowEvent *event) override;

    Console &console_;
    // Set by a dialog that reloads itself in place.
    bool loading_ = true;

private:
    QLineEdit *tempText_ = nullptr;
    bool shown_ = false;
};
