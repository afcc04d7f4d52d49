#pragma once

#include <QDialog>
#include <QStringList>

class Console;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// The box diagnosis window (BoxDoctorForm, material item 4): a range of
// seats, Detecting runs the check (box_doctor.h) and lists each box OFF /
// NG / OK, Recovered formats the NG boxes, Stop ends a run. It cannot be
// closed while a run goes on.
class BoxDoctorForm : public QDialog {
    Q_OBJECT
public:
    explicit BoxDoctorForm(Console &console, QWidget *parent = nullptr);
    ~BoxDoctorForm() override;

    QGroupBox *SiteNoFrame() const { return siteNoFrame_; }
    QComboBox *StartNoCombo() const { return startNoCombo_; }
    QComboBox *EndNoCombo() const { return endNoCombo_; }
    QListWidget *DriverList() const { return driverList_; }
    QProgressBar *Mp3Bar() const { return mp3Bar_; }
    QProgressBar *DelayBar() const { return delayBar_; }
    QLabel *Mp3Image() const { return mp3Image_; }
    QPushButton *AutoButton() const { return autoButton_; }
    QPushButton *FixButton() const { return fixButton_; }
    QPushButton *StopButton() const { return stopButton_; }
    QPushButton *SetButton() const { return setButton_; }

    // Draws the run's view.
    void redraw();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void detect();
    void repair();
    void stop();
    void setIdle(bool idle);

    Console &console_;
    bool loading_ = true;
    QLineEdit *tempText_ = nullptr;
    QGroupBox *siteNoFrame_ = nullptr;
    QComboBox *startNoCombo_ = nullptr;
    QComboBox *endNoCombo_ = nullptr;
    QListWidget *driverList_ = nullptr;
    QProgressBar *mp3Bar_ = nullptr;
    QProgressBar *delayBar_ = nullptr;
    QLabel *mp3Image_ = nullptr;
    QPushButton *autoButton_ = nullptr;
    QPushButton *fixButton_ = nullptr;
    QPushButton *stopButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *studentButton_ = nullptr;
    QStringList drawnLines_;
};
