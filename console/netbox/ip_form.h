#pragma once

#include "netbox/ip_dialog.h"

#include <array>

class QGroupBox;

// The IP settings of the classroom network, modal: the three prefix
// octets, the host byte of the teacher's box and that of the control PC.
// OK stores them when all five hold values (DialogResult 1); Cancel and
// Esc store nothing (DialogResult stays 2). A field out of 0 to 255 or
// left empty at OK is marked light red and the teacher is told.
class IpForm : public IpDialog {
    Q_OBJECT
public:
    explicit IpForm(Console &console);

    QLineEdit *StartText(int i) const { return startText_[size_t(i - 1)]; }
    QLineEdit *TeacherText(int i) const { return teacherText_[size_t(i - 1)]; }
    QLineEdit *ControlText(int i) const { return controlText_[size_t(i - 1)]; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    static bool markedInError(const QLineEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Row = std::array<QLineEdit *, 4>;
    Row makeRow(QGroupBox *frame, const char *name, std::array<bool, 4> editable);
    bool prefixKey(int box, QKeyEvent *key);
    void leave(QLineEdit *field);
    void confirm();
    void overRange();
    static void markError(QLineEdit *field, bool error);

    Row startText_{};
    Row teacherText_{};
    Row controlText_{};
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    // The fields a teacher types in: the prefix octets, then the two host
    // bytes.
    std::array<QLineEdit *, 5> editable_{};
};
