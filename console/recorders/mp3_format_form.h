/*
 * Declares the format dialog. Its accessors hand out the widgets to callers that drive or check
 * it, and model() exposes the state the widgets are drawn from.
 */
#pragma once

#include "recorders/mp3_format_model.h"

#include <QDialog>

class Console;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The box storage formatting window of the system settings, modal. The
// choices and the run are Mp3FormatModel's; the window shows them, runs
// the bar on the console's clock and will not close while it runs.
class Mp3FormatForm : public QDialog {
    Q_OBJECT
public:
    explicit Mp3FormatForm(Console &console, QWidget *parent = nullptr);
    ~Mp3FormatForm() override;

    const Mp3FormatModel &model() const { return model_; }

    // A k of 1 gives the first option of the pair; any other k gives the second.
    QRadioButton *TypeOption(int k) const { return k == 1 ? teacherOption_ : studentOption_; }
    QRadioButton *AreaOption(int k) const { return k == 1 ? allOption_ : oneOption_; }
    QGroupBox *TypeFrame() const { return typeFrame_; }
    QGroupBox *AreaFrame() const { return areaFrame_; }
    QGroupBox *SiteFrame() const { return siteFrame_; }
    QLabel *NoLabel() const { return noLabel_; }
    QComboBox *SegmentNoCombo() const { return list_; }
    QProgressBar *ProgressBar() const { return bar_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void start();
    void render();
    void toTempText();

    Console &console_;
    Mp3FormatModel model_;
    // Set during render() so the option handlers ignore the toggles it causes.
    bool rendering_ = false;
    // Set by the first done() that passes, so model_.close() runs once.
    bool closed_ = false;

    QGroupBox *typeFrame_ = nullptr;
    QGroupBox *areaFrame_ = nullptr;
    QGroupBox *siteFrame_ = nullptr;
    QRadioButton *teacherOption_ = nullptr;
    QRadioButton *studentOption_ = nullptr;
    QRadioButton *allOption_ = nullptr;
    QRadioButton *oneOption_ = nullptr;
    QLabel *noLabel_ = nullptr;
    QComboBox *list_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    // Off-screen field that takes the focus after each choice.
    QLineEdit *tempText_ = nullptr;
};
