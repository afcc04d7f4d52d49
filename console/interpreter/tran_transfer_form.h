#pragma once

#include "interpreter/interpreter_state.h"

#include <QDialog>
#include <QStringList>
#include <QStyle>

class Console;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRect;

// What the three transfer windows of the interpreter's recorders share:
// the result list (DriverList), the bars of the channels, the files and
// the wait with their pictures, Start, Stop and Close, the refusal to
// close while a run goes, and the drawing of the run's view. A window of
// a kind adds its choice and its Start.
class TranTransferForm : public QDialog {
    Q_OBJECT
public:
    ~TranTransferForm() override;

    QListWidget *DriverList() const { return driverList_; }
    QProgressBar *Mp3Bar() const { return mp3Bar_; }
    QProgressBar *FileBar() const { return fileBar_; }
    QProgressBar *DelayBar() const { return delayBar_; }
    QLabel *Mp3Image() const { return mp3Image_; }
    QLabel *FileImage() const { return fileImage_; }
    QPushButton *StartButton() const { return startButton_; }
    QPushButton *StopButton() const { return stopButton_; }
    QPushButton *CloseButton() const { return closeButton_; }

    // Draws the view: caption, bars, tooltips, result lines and which
    // controls work.
    void redraw();

protected:
    // The window opens idle, showing lines.
    TranTransferForm(Console &console, TranRunKind kind, const QString &name, const char *titleKey, int widthTwips,
                     int heightTwips, const QStringList &lines);
    void makeList(const QRect &place);
    // The frame of the three bars (twips).
    void makeBars(int left, int top, int width, int height);
    // Start, Stop and Close in a row from left, top (twips).
    void makeButtons(int left, int top);
    // The window's choice works (idle) or rests (a run goes); Start's rule.
    virtual void drawChoice(bool idle) = 0;
    virtual bool startAllowed() const = 0;
    virtual void start() = 0;
    void reject() override;
    void showEvent(QShowEvent *event) override;
    Console &console() const { return console_; }
    QLineEdit *focusSink() const { return tempText_; }
    // Until the window is first shown, the changes of its controls are
    // the window's own.
    bool loading() const { return loading_; }

private:
    void stop();

    Console &console_;
    bool loading_ = true;
    QLineEdit *tempText_ = nullptr;
    QListWidget *driverList_ = nullptr;
    QProgressBar *mp3Bar_ = nullptr;
    QProgressBar *fileBar_ = nullptr;
    QProgressBar *delayBar_ = nullptr;
    QLabel *mp3Image_ = nullptr;
    QLabel *fileImage_ = nullptr;
    QLabel *delayImage_ = nullptr;
    QPushButton *startButton_ = nullptr;
    QPushButton *stopButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    QStringList drawnLines_;
};
