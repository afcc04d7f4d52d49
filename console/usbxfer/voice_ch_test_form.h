#pragma once

#include <QDialog>
#include <QTimer>

#include <vector>

class Console;
class QPushButton;

// The audio channel test of the system settings: one button per host
// channel. Pressing a button sends "F" with that channel alone and makes
// the button flash; pressing it again, or closing the window, sends "F"
// with no channel.
class VoiceChTestForm : public QDialog {
    Q_OBJECT
public:
    explicit VoiceChTestForm(Console &console, QWidget *parent = nullptr);
    ~VoiceChTestForm() override;

    int buttonCount() const { return int(buttons_.size()) - 1; }
    // Button k, 1-based.
    QPushButton *channelButton(int k) const { return buttons_[size_t(k)]; }

protected:
    void done(int result) override;

private:
    void press(int k);
    void light(int k, bool on);
    void flash();

    Console &console_;
    std::vector<QPushButton *> buttons_; // element 0 unused
    std::vector<bool> lit_; // the button shows the active colour
    QTimer flashTimer_;
    int active_ = -1; // the button under test
    bool closed_ = false;
};
