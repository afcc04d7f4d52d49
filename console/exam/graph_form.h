#pragma once

#include "exam/exam_statistics.h"
#include "exam/result_exports.h"
#include "exam/statistics_export.h"

#include <QDialog>

#include <array>

class Console;
class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The statistics chart window: the question page (per option of one
// collected question a count, a share and a bar or pie chart, the options
// of the standard answer marked) and, once the whole paper is collected,
// the all-scores page (the scores spread over bands, with the average and
// the standard deviation). The page shown exports as a text file or a
// workbook.
class GraphForm : public QDialog {
    Q_OBJECT
public:
    // The widgets of one page, rows 1 to 10.
    struct Page {
        QWidget *frame = nullptr;
        bool inUse = false;
        QComboBox *pictureCombo = nullptr;
        QComboBox *unitCombo = nullptr;
        QChartView *chart = nullptr;
        std::array<QLabel *, ChartRows + 1> labels{};
        std::array<QFrame *, ChartRows + 1> swatches{};
        std::array<QLineEdit *, ChartRows + 1> counts{};
        std::array<QLineEdit *, ChartRows + 1> percents{};
    };

    explicit GraphForm(Console &console, QWidget *parent = nullptr);

    QTabWidget *tabs() const { return tabs_; }
    const Page &questionPage() const { return one_; }
    const Page &scoresPage() const { return all_; }
    QComboBox *questionCombo() const { return noCombo_; }
    QComboBox *bandWidthCombo() const { return rateCombo_; }
    QRadioButton *textOption() const { return textOption_; }
    QRadioButton *excelOption() const { return excelOption_; }
    QPushButton *outButton() const { return outButton_; }
    QLineEdit *averageText() const { return averageText_; }
    QLineEdit *stdText() const { return stdText_; }

    // What the exports read of the page shown.
    StatisticsView currentView() const;

    // The first activation ends the load: the lists act from then on.
    void activate() { loading_ = false; }

    // Export offered for the page shown while it is in use and has a chart.
    void SetGraphObjectStatus();
    void exportPage();

    // What a teacher's choice in a list does.
    void chooseQuestion(int index);
    void chooseQuestionPicture(int index);
    void chooseQuestionUnit(int index);
    void chooseBandWidth(int index);
    void chooseScoresPicture(int index);
    void chooseScoresUnit(int index);

    void reject() override;
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildPage(Page &page, bool questions);
    QWidget *buildReportFrame();
    void drawQuestion();
    void drawBands();
    void showPage(Page &page, const ChartPage &figures, int chartKind);
    void focusTemp();

    Console &console_;
    bool loading_ = true;
    bool noQuestionPage_ = false;
    QTabWidget *tabs_ = nullptr;
    Page one_, all_;
    QComboBox *noCombo_ = nullptr;
    QComboBox *rateCombo_ = nullptr;
    QRadioButton *textOption_ = nullptr;
    QRadioButton *excelOption_ = nullptr;
    QLineEdit *averageText_ = nullptr;
    QLineEdit *stdText_ = nullptr;
    QPushButton *outButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;

    ChartPage questionFigures_;
    ScoreBands bands_;
};
