#pragma once

#include "core/settings_backup.h"

#include <QDialog>

class Console;
class QComboBox;
class QLineEdit;
class QPushButton;

// The settings backup window: school, classroom and installer names and
// the drive to back up to.
class SaveSysFileForm : public QDialog {
    Q_OBJECT
public:
    explicit SaveSysFileForm(Console &console, QWidget *parent = nullptr);

    // Shows the window modally; the choice is confirmed only by OK.
    static BackupChoice ask(Console &console);
    BackupChoice choice() const { return choice_; }
    // School, classroom and installer.
    QLineEdit *field(int i) const { return fields_[i]; }
    QComboBox *diskList() const { return diskCombo_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *closeButton() const { return closeButton_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onSet();

    Console &console_;
    QLineEdit *fields_[3] = {};
    QComboBox *diskCombo_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    BackupChoice choice_;
};
