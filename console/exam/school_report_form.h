#pragma once

#include "exam/result_exports.h"

#include <QDialog>

class Console;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class ReportGridView;

// The score sheet window: the sheet of the exam (the demonstration exam
// with the answer-simulation option), exported as a text record or a
// workbook once the whole paper is collected.
class SchoolReportForm : public QDialog {
    Q_OBJECT
public:
    explicit SchoolReportForm(Console &console, QWidget *parent = nullptr);

    ReportGridView *reportGrid() const { return grid_; }
    QRadioButton *textOption() const { return textOption_; }
    QRadioButton *excelOption() const { return excelOption_; }
    QPushButton *outButton() const { return outButton_; }
    QPushButton *setButton() const { return setButton_; }
    QProgressBar *progress() const { return progress_; }

    // The first activation ends the load.
    void activate();

    ExportFormat chosenFormat() const;
    void exportSheet();

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ExportFeedback feedback();
    void focusTemp();

    Console &console_;
    bool loading_ = true;
    ReportGridView *grid_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QRadioButton *textOption_ = nullptr;
    QRadioButton *excelOption_ = nullptr;
    QPushButton *outButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
};
