#pragma once

#include <QDialog>

class Console;
class QLineEdit;
class QPushButton;
class QSlider;

// The volume of one audio-unit port, captioned with the button that opened
// it (a source button or the amplifier): every level the teacher chooses
// on the slider goes to the host at once; closing stores the level.
class VolForm : public QDialog {
    Q_OBJECT
public:
    explicit VolForm(Console &console, QWidget *parent = nullptr);
    ~VolForm() override;

    QSlider *Slider() const { return slider_; }
    QPushButton *CloseButton() const { return closeButton_; }

protected:
    void done(int result) override;

private:
    void sendPendingLevel();

    Console &console_;
    QSlider *slider_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    bool unloaded_ = false;
    // The level chosen and not yet sent; 0 when none waits.
    int pendingLevel_ = 0;
};
