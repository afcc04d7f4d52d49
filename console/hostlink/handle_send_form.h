#pragma once

#include "hostlink/manual_send.h"

#include <QDialog>

#include <array>
#include <memory>

class Console;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class SerialPort;

// The manual send window (F6): up to 20 typed bytes sent on a port of its
// own, the bytes coming back shown in decimal, hexadecimal and characters.
// While it is open the host link is closed; closing it stores its values
// in "Protocol.Par" and opens the host link again.
class HandleSendForm : public QDialog {
    Q_OBJECT
public:
    explicit HandleSendForm(Console &console, QWidget *parent = nullptr);
    ~HandleSendForm() override;

    QLineEdit *valText(int line) const { return valText_[size_t(line)]; }
    QComboBox *typeCombo(int line) const { return typeCombo_[size_t(line)]; }
    QRadioButton *typeOption(int format) const { return typeOption_[size_t(format)]; }
    QRadioButton *targetOption(int target) const { return targetOption_[size_t(target)]; }
    QPushButton *sendButton() const { return sendButton_; }
    const ReceivedColumns &received() const { return received_; }

    bool OpenHandleSendComPort();
    void CloseHandleSendComPort();
    void ClearTransmitBuffer();
    void ClearReceiveBuffer();
    void CheckSendData();
    // Sends the lines; the count of bytes sent (0 when nothing went out).
    int pressSend();
    // One tick of the receive timer.
    void pollReceive();
    // Leaving a value box: the entry is normalised and coloured.
    void leaveLine(int line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setLineType(int line, int type);
    void setEditFormat(int format);
    void colourLine(int line);
    int lineOf(QObject *object) const;
    void storeValues();

    Console &console_;
    std::unique_ptr<SerialPort> port_;
    QTimer *receiveTimer_ = nullptr;
    std::array<QLineEdit *, 21> valText_{};
    std::array<QComboBox *, 21> typeCombo_{};
    std::array<QRadioButton *, 4> typeOption_{};
    std::array<QRadioButton *, 3> targetOption_{};
    QComboBox *portCombo_ = nullptr;
    QLineEdit *settingText_ = nullptr;
    QLineEdit *decText_ = nullptr;
    QLineEdit *hexText_ = nullptr;
    QLineEdit *charText_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QPushButton *sendButton_ = nullptr;
    ReceivedColumns received_;
    bool loading_ = true;
    bool portTried_ = false;
};
