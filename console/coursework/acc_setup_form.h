#pragma once

#include <QDialog>

#include "coursework/browsed_player.h"

#include <memory>

class AccSetupSession;
class AudioFilePlayerView;
class Console;
class QLabel;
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

    AccSourceBrowser *Browser() const { return view_.browser; }
    QListWidget *PointList() const;
    QSlider *PosSlider() const;
    QLabel *LenLabel() const;
    QLabel *PosLabel() const;
    QPushButton *PlayButton() const;
    QPushButton *StopButton() const;
    QPushButton *AButton() const;
    QPushButton *BButton() const;
    QPushButton *ClearButton() const { return clearButton_; }
    QPushButton *SetButton() const { return setButton_; }

    void done(int result) override;

private:
    void buildControls();
    void setPoint(bool pointA);
    void clearSegments();
    void showSegments(int segment);

    Console &console_;
    std::unique_ptr<AccSetupSession> session_;
    BrowsedPlayer view_;
    QPushButton *clearButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    bool closed_ = false;
};
