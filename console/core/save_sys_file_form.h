#pragma once

#include "core/settings_backup.h"

#include <QDialog>

class Console;
class QComboBox;
class QLineEdit;

// The settings backup window: school, classroom and installer names and
// the drive to back up to.
class SaveSysFileForm : public QDialog {
    Q_OBJECT
public:
    explicit SaveSysFileForm(Console &console, QWidget *parent = nullptr);

    // Shows the window modally; the choice is confirmed only by OK.
    static BackupChoice ask(Console &console);
    BackupChoice choice() const { return choice_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onSet();

    Console &console_;
    QLineEdit *fields_[3] = {};
    QComboBox *diskCombo_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    BackupChoice choice_;
};
