#pragma once

#include "usbxfer/submit_selection.h"

#include <QDialog>
#include <QStringList>

#include <array>

class Console;
struct SubmitJob;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// The work collection window (SubmitWorkForm): students, segments and a
// repeat count are chosen, Start hands over to the collection run, and
// while it runs the window shows its progress from the collection's view
// and offers Stop.
class SubmitWorkForm : public QDialog {
    Q_OBJECT
public:
    explicit SubmitWorkForm(Console &console, QWidget *parent = nullptr);
    ~SubmitWorkForm() override;

    QGroupBox *SiteNoFrame() const { return siteNoFrame_; }
    QGroupBox *SegNoFrame() const { return segNoFrame_; }
    QComboBox *StartNoCombo() const { return startNoCombo_; }
    QComboBox *EndNoCombo() const { return endNoCombo_; }
    QComboBox *StartSegCombo() const { return startSegCombo_; }
    QComboBox *EndSegCombo() const { return endSegCombo_; }
    QComboBox *SegNoCombo(int index) const { return segNoCombo_[size_t(index)]; }
    QComboBox *RepeatCombo() const { return repeatCombo_; }
    QPushButton *StartButton() const { return startButton_; }
    QPushButton *StopButton() const { return stopButton_; }
    QPushButton *SetButton() const { return setButton_; }
    QProgressBar *Mp3Bar() const { return mp3Bar_; }
    QProgressBar *FileBar() const { return fileBar_; }
    QProgressBar *DelayBar() const { return delayBar_; }
    QLabel *Mp3Image() const { return mp3Image_; }
    QLabel *FileImage() const { return fileImage_; }
    QListWidget *DriverList() const { return driverList_; }

    // What the lists show.
    SubmitLists lists() const;
    // Draws the collection's view: caption, bars, tooltips, status list and
    // which controls work.
    virtual void redraw();

protected:
    // A window of another kind of collection over its own job, which stands
    // as the active collection while the window lives.
    SubmitWorkForm(Console &console, SubmitJob &job, QWidget *parent);
    // Start may be pressed with these lists (the collection's rule).
    virtual bool startAllowed(const SubmitLists &lists) const;
    void showEvent(QShowEvent *event) override;
    void reject() override;
    // Start and Stop pressed (a collection over another transport has its
    // own).
    virtual void start();
    virtual void stop();
    void normaliseAndStore();
    QLineEdit *focusSink() const { return tempText_; }
    Console &console() const { return console_; }

private:
    QComboBox *makeList(QWidget *parent, const QString &name, const QRect &place);
    // A frame with a from and a to list and a dash between them
    // ("Start<list>Combo", "End<list>Combo").
    QGroupBox *makeRangeFrame(const QString &title, const char *frameName, const char *listName, const QRect &place,
                              QComboBox *&start, QComboBox *&end);
    // The entries: a blank one, then the numbers, right-aligned or, with
    // lettered, as "D01".
    void fillList(QComboBox *list, const QList<int> &numbers, bool lettered = false);
    void select(QComboBox *list, int number);
    void showLists(const SubmitLists &lists);
    void applyStartRule();
    void segmentRangeChosen();
    void singleSegmentChosen();
    void closeWindow();

    Console &console_;
    // From the window's making until it is first shown: list changes are the
    // window's own.
    bool loading_ = true;
    // The window changes list selections itself.
    bool listUpdate_ = false;
    QLineEdit *tempText_ = nullptr;
    QGroupBox *siteNoFrame_ = nullptr;
    QGroupBox *segNoFrame_ = nullptr;
    QComboBox *startNoCombo_ = nullptr;
    QComboBox *endNoCombo_ = nullptr;
    QComboBox *startSegCombo_ = nullptr;
    QComboBox *endSegCombo_ = nullptr;
    std::array<QComboBox *, 11> segNoCombo_{};
    QComboBox *repeatCombo_ = nullptr;
    QPushButton *startButton_ = nullptr;
    QPushButton *stopButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QProgressBar *mp3Bar_ = nullptr;
    QProgressBar *fileBar_ = nullptr;
    QProgressBar *delayBar_ = nullptr;
    QLabel *mp3Image_ = nullptr;
    QLabel *fileImage_ = nullptr;
    QLabel *delayImage_ = nullptr;
    QListWidget *driverList_ = nullptr;
    // The status lines the list shows.
    QStringList drawnLines_;
};
