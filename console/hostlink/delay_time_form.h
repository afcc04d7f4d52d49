#pragma once

#include <QDialog>
#include <QString>

#include <array>

class Console;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

// The text a delay box shows after it is left: the number typed, without
// leading zeros, when the text is not blank and lies in [minimum, maximum];
// otherwise the text it had before. A floor above 0 then lifts any smaller
// number to the floor.
QString AcceptDelayEntry(const QString &typed, const QString &previous, int minimum, int maximum, int floor = 0);

// Names of the information frame: operating system, host version, box model.
QString SystemName(int system);
QString HostVersionName(int version);
QString BoxModelName(int boxType);

// The delay dialog of the system settings: the VOQ, USB and HUB tabs of
// the 18 link delays, Default, OK (saves "DelayTime.Par") and Close; on
// closing the stored values are read back, so unsaved edits are dropped.
class DelayTimeForm : public QDialog {
    Q_OBJECT
public:
    explicit DelayTimeForm(Console &console, QWidget *parent = nullptr);
    ~DelayTimeForm() override;

    // The dialog's fields, 1-based as the system names them.
    QLineEdit *parText(int i) const { return parText_[size_t(i)]; }
    QLineEdit *usbText(int i) const { return usbText_[size_t(i)]; }
    QComboBox *retryCombo() const { return retryCombo_; }

    void pressDefault();
    void pressOk();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    struct FieldRule {
        int minimum;
        int maximum;
        int floor;
    };
    void showValues();
    QLineEdit *makeField(int maxLength);
    FieldRule ruleOf(QLineEdit *field) const;
    void moveWithin(QLineEdit *field, int step);

    Console &console_;
    QTabWidget *tabs_ = nullptr;
    std::array<QLineEdit *, 7> parText_{};
    std::array<QLineEdit *, 8> usbText_{};
    std::array<QLineEdit *, 3> hubText_{};
    QComboBox *retryCombo_ = nullptr;
    QCheckBox *tipCheck_ = nullptr;
    QString remembered_;
    bool loading_ = true;
};

// Opens the dialog modally, on the tab shown last.
void ShowDelayTimeForm(Console &console);
