#pragma once

#include <QDialog>
#include <QHash>

class Console;
class OptionRecordDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
struct OptionControlRow;

// The window of an options dialog over the option record: it mirrors the
// dialog's model after every change and forwards the teacher's clicks and
// picks to it; the first activation and each one after runs the model's
// activation, a right click on OK uncovers the last-update line, a double
// click on that line copies the options note, OK runs the OK sequence and
// every close unloads the model once.
class OptionRecordForm : public QDialog {
    Q_OBJECT
public:
    // A control by its name (a check box or a list); null for one that is
    // not shown.
    QWidget *control(const QString &name) const { return widgets_.value(name); }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    QLabel *LastLabel() const { return lastLabel_; }
    QLineEdit *TempText() const { return tempText_; }

    // Brings every control up to the model.
    void mirror();
    // The OK button's click.
    void confirm();

protected:
    OptionRecordForm(Console &console, const QString &name, int widthTwips, int heightTwips);

    virtual OptionRecordDialog &recordModel() = 0;
    virtual void runOk() = 0;
    // The tab page the dialog remembers.
    virtual int shownTab() const = 0;

    // The widget of a row at its place: a list with its label, or a check
    // box.
    void addControl(QWidget *parent, const OptionControlRow &row, const QRect &place, const QRect &labelPlace);
    // OK, Cancel and the last-update line at their places.
    void addButtons(const QRect &ok, const QRect &cancel, const QRect &lastLine);
    // Unloads the model the first time only.
    void unloadOnce();

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

    Console &console_;

private:
    void activate();
    // Each control's own font size as the window was built (0: the
    // window's); on a language picked later, every control takes the new
    // face at that size, and the texts are fitted again.
    void keepDesignFonts();
    void followLanguageFont();

    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLabel *lastLabel_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QHash<QString, QWidget *> widgets_;
    int textsShown_ = -1;
    QHash<QWidget *, qreal> designPoints_;
    bool unloaded_ = false;
};
