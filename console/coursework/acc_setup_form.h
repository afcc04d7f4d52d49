#pragma once

#include <QDialog>

#include <memory>

class AccSetupSession;
class AccSourceBrowser;
class Console;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTimer;

// The course-work setup: the teacher browses to a WAV or MP3 file, listens
// with a position slider and marks up to 20 A-B segments with the A and B
// buttons on the selected line. Closing writes the segments beside the
// audio file (AccSetupSession).
class AccSetupForm : public QDialog {
    Q_OBJECT
public:
    explicit AccSetupForm(Console &console);
    ~AccSetupForm() override;

    AccSourceBrowser *Browser() const { return browser_; }
    QListWidget *PointList() const { return pointList_; }
    QSlider *PosSlider() const { return slider_; }
    QLabel *LenLabel() const { return lenLabel_; }
    QLabel *PosLabel() const { return posLabel_; }
    QPushButton *PlayButton() const { return playButton_; }
    QPushButton *StopButton() const { return stopButton_; }
    QPushButton *AButton() const { return aButton_; }
    QPushButton *BButton() const { return bButton_; }
    QPushButton *ClearButton() const { return clearButton_; }
    QPushButton *SetButton() const { return setButton_; }
    QTimer *RecTimer() const { return recTimer_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void fileClicked(const QString &path);
    void play();
    void stop();
    void setPoint(bool pointA);
    void clearSegments();
    void showSegments(int segment);
    // Buttons, slider, labels and the timer as the playback stands.
    void refresh();
    void toTempText();

    Console &console_;
    std::unique_ptr<AccSetupSession> session_;
    AccSourceBrowser *browser_ = nullptr;
    QListWidget *pointList_ = nullptr;
    QSlider *slider_ = nullptr;
    QGroupBox *lenFrame_ = nullptr;
    QGroupBox *posFrame_ = nullptr;
    QLabel *lenLabel_ = nullptr;
    QLabel *posLabel_ = nullptr;
    QPushButton *playButton_ = nullptr;
    QPushButton *stopButton_ = nullptr;
    QPushButton *aButton_ = nullptr;
    QPushButton *bButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QTimer *recTimer_ = nullptr;
    // Set while the window moves the slider itself.
    bool drawing_ = false;
    bool closed_ = false;
};
