#pragma once

#include <QDialog>

class Console;
class QLabel;
class QLineEdit;
class QPushButton;

// Stores the web-link button's address and tooltip text, trimmed: refused
// with a message (false, nothing changed) when either holds a character
// that the settings file cannot keep; otherwise kept for the run and
// written to Network.Par, which also sets the button's tooltip.
bool StoreWebLink(Console &console, const QString &address, const QString &title);

// The web-link editor: the address and the tooltip text of the web-link
// teaching button. OK stores them, Cancel, Esc and the close box nothing; a
// click on the address caption starts the address afresh.
class NetworkLinkForm : public QDialog {
    Q_OBJECT
public:
    explicit NetworkLinkForm(Console &console);

    QLineEdit *UrlText() const { return urlText_; }
    QLineEdit *TipText() const { return tipText_; }
    QLabel *UrlLabel() const { return urlLabel_; }
    QLabel *TipLabel() const { return tipLabel_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void confirm();

    Console &console_;
    QLineEdit *urlText_ = nullptr;
    QLineEdit *tipText_ = nullptr;
    QLabel *urlLabel_ = nullptr;
    QLabel *tipLabel_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};
