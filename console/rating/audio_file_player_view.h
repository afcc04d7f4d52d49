#pragma once

#include <QWidget>

#include <functional>

class AudioFileSession;
class Console;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QTimer;

// The right-hand side of the windows that mark A-B points while listening
// to a file of the PC through an AudioFileSession: the list of points
// under its caption, the length and position frames, the position slider
// (grabbing it while playing pauses, letting it go plays on), the Play,
// Stop, A and B buttons and the 100 ms timer that follows the playback.
// The window fills the list, adds its own buttons to buttonRow() and takes
// the A and B clicks (pointClicked).
class AudioFilePlayerView : public QWidget {
    Q_OBJECT
public:
    AudioFilePlayerView(Console &console, AudioFileSession &session, QWidget *parent);

    QListWidget *PointList() const { return pointList_; }
    QPushButton *AButton() const { return aButton_; }
    QPushButton *BButton() const { return bButton_; }
    QSlider *PosSlider() const { return slider_; }
    QLabel *LenLabel() const { return lenLabel_; }
    QLabel *PosLabel() const { return posLabel_; }
    QPushButton *PlayButton() const { return playButton_; }
    QPushButton *StopButton() const { return stopButton_; }
    QHBoxLayout *buttonRow() const { return buttons_; }

    // A file clicked in the window's file list: chosen, and what went
    // wrong said.
    void chooseFile(const QString &path);
    void play();
    void stop();
    // The window goes: no more looks at the playback.
    void halt();
    // Buttons, slider, labels and the timer as the playback stands.
    void refresh();
    // Line `row` (from 1) of the point list anew, or all `count` lines
    // with the first selected (row -1).
    void showLines(int count, const std::function<QString(int)> &line, int row);

signals:
    void pointClicked(bool pointA);
    // A click or a message is done with: the keys go back to the window.
    void keysBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void failed(const char *text);

    Console &console_;
    AudioFileSession &session_;
    QGroupBox *lenFrame_ = nullptr;
    QGroupBox *posFrame_ = nullptr;
    QLabel *lenLabel_ = nullptr;
    QLabel *posLabel_ = nullptr;
    QSlider *slider_ = nullptr;
    QPushButton *playButton_ = nullptr;
    QPushButton *stopButton_ = nullptr;
    QPushButton *aButton_ = nullptr;
    QPushButton *bButton_ = nullptr;
    QListWidget *pointList_ = nullptr;
    QHBoxLayout *buttons_ = nullptr;
    QTimer *recTimer_ = nullptr;
    // Set while the view moves the slider itself.
    bool drawing_ = false;
};

// A button of these windows with its caption (and the object name its
// window gives it).
QPushButton *MakeCaptionButton(QWidget *parent, const char *name, const QString &caption);
