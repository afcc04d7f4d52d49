#pragma once

#include <QDialog>

class Console;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The start-up choice between Chinese and English. Whatever way it closes
// (its button or the title bar), the selected language becomes OptTextLang
// for this run; nothing is written to the option record here.
class LangSelectForm : public QDialog {
    Q_OBJECT
public:
    explicit LangSelectForm(Console &console, QWidget *mainForm = nullptr);

    QRadioButton *LangOption(int index) const;
    QPushButton *SetButton() const { return setButton_; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void optionClicked();

    Console &console_;
    QRadioButton *langOption_[2] = {};
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    bool loading_ = true;
};

// Shows LangSelectForm modally over the main window.
void ShowLangSelectForm(Console &console, QWidget *mainForm);
