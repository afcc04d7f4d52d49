#pragma once

#include <QDialog>

#include <optional>

class Console;
class QLineEdit;

// The prompt for a password (AskKind 1, masked) or one line of text
// (AskKind 2). OK or Enter leave the entry as typed in DialogText with
// DialogResult 1; Cancel, Escape and closing leave DialogResult 2 and an
// empty DialogText.
class AskForm : public QDialog {
    Q_OBJECT
public:
    explicit AskForm(Console &console);

    // Shows the prompt for a password modally: the entry on OK, nothing on
    // Cancel or close.
    // `whose` (a teacher's name) is named in the empty entry after the
    // word for password.
    static std::optional<QString> askPassword(Console &console, const QString &whose = {});

    QLineEdit *PasswordText() const { return entry_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void acceptEntry();

    Console &console_;
    QLineEdit *entry_ = nullptr;
};
