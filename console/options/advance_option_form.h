#pragma once

#include "options/advance_option_dialog.h"

#include <QDialog>
#include <QHash>

class Console;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The options dialog with all pages: five tabbed pages of check boxes and
// lists over the option record. The window lays the controls out, mirrors
// the dialog's model after every change and forwards the teacher's clicks
// and picks to it; OK runs the OK sequence, every close restores the
// stored language.
class AdvanceOptionForm : public QDialog {
    Q_OBJECT
public:
    explicit AdvanceOptionForm(Console &console);
    ~AdvanceOptionForm() override;

    AdvanceOptionDialog &model() { return model_; }
    // A control of the pages by its name (a check box or a list).
    QWidget *control(const QString &name) const { return widgets_.value(name); }
    QTabWidget *SSTab() const { return tabs_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    QLabel *LastLabel() const { return lastLabel_; }
    QLineEdit *TempText() const { return tempText_; }

    // Brings every control up to the model.
    void mirror();
    // The OK button's click.
    void confirm();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void buildPage(int tab, QWidget *frame);
    void activate();

    Console &console_;
    AdvanceOptionDialog model_;
    QTabWidget *tabs_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLabel *lastLabel_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QHash<QString, QWidget *> widgets_;
    int textsShown_ = -1;
    bool unloaded_ = false;
};
