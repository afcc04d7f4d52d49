#pragma once

#include <QDialog>

class Console;
class QListWidget;
class QPushButton;

// The recording quality of the console recorder: the offered entries of
// the quality table, each carrying its number; OK takes the selected one.
// The current quality is selected when it is offered; when it is not,
// nothing is and only Cancel works.
class RecQualityForm : public QDialog {
    Q_OBJECT
public:
    explicit RecQualityForm(Console &console);

    QListWidget *QualityList() const { return list_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }

private:
    void take();

    Console &console_;
    QListWidget *list_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

void ShowRecQualityForm(Console &console);
// The quality chosen: the option (written to the option file every time),
// and the format of the next recording.
void TakeRecQuality(Console &console, int quality);
