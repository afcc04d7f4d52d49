/*
 * Builds and drives the statistics chart dialog. The constructor lays out two tab pages and a
 * report strip, fills the question and band-width lists from the exam state, and draws each page
 * in use once. Each list choice writes the teacher's pick back into console.exam.graph and redraws
 * its page through drawQuestion or drawBands, both of which end in showPage and drawChart. The
 * loading_ flag, cleared by activate on the first activation, keeps the list handlers and focus
 * moves idle until then. Export reads the page shown through currentView and runs through
 * RunExportClick; closing is refused while ExportBusy is set, and the tab shown is stored in
 * GraphLastTab on close.
 */
#include "exam/graph_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "exam/exam_state.h"
#include "exam/export_button.h"
#include "exam/seat_answers.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// The chart of a page: one bar or slice per column, in the swatches'
// colours, the value axis of a bar chart as the page's scale says.
void drawChart(QChartView *view, const ChartPage &page, int kind)
{
    // Every draw first removes the series and axes of the previous draw, so a redraw never stacks
    // a second series or axis onto the chart. Removed axes are deleted because removeAxis hands
    // their ownership back.
    QChart *chart = view->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // A hidden page still has its old series cleared above, so it never shows stale bars when it
    // becomes visible again.
    view->setVisible(page.chartVisible);
    if (!page.chartVisible)
        return;
    if (kind == PieChart) {
        auto *pie = new QPieSeries;
        for (int i = 1; i <= page.columns; ++i) {
            // Slices are named 1 to columns. QList::value gives 0 for an index past the end, so a
            // short values list draws empty slices rather than failing.
            QPieSlice *slice = pie->append(QString::number(i), page.values.value(i - 1));
            slice->setColor(ChartColumnColor(i));
            slice->setBorderColor(ChartOutlineColor());
        }
        chart->addSeries(pie);
    } else {
        // One set per column, each holding its value in its own category
        // only, so that every column stands in its place along the axis in
        // its own colour.
        auto *bars = new QStackedBarSeries;
        QStringList columnNames;
        for (int i = 1; i <= page.columns; ++i) {
            auto *set = new QBarSet(QString::number(i));
            for (int k = 1; k <= page.columns; ++k)
                *set << (k == i ? page.values.value(i - 1) : 0.0);
            set->setColor(ChartColumnColor(i));
            set->setBorderColor(ChartOutlineColor());
            bars->append(set);
            columnNames << QString::number(i);
        }
        chart->addSeries(bars);
        auto *values = new QValueAxis;
        values->setRange(page.axis.minimum, page.axis.maximum);
        // No divisions leaves the two ends only.
        values->setTickCount(std::max(page.axis.majorDivisions, 1) + 1);
        values->setMinorTickCount(0);
        // %g prints whole numbers without a fraction, so the axis shows 20 rather than 20.000000.
        values->setLabelFormat(QStringLiteral("%g"));
        chart->addAxis(values, Qt::AlignLeft);
        bars->attachAxis(values);
        auto *categories = new QBarCategoryAxis;
        categories->append(columnNames);
        chart->addAxis(categories, Qt::AlignBottom);
        bars->attachAxis(categories);
    }
    chart->legend()->hide();
}

// Selects the item whose data is `data`, or none for 0.
void selectData(QComboBox *combo, int data, bool enabled)
{
    // A value of 0 clears the selection. findData returns -1 for a value not in the list, so an
    // unknown value also leaves nothing selected.
    combo->setCurrentIndex(data == 0 ? -1 : combo->findData(data));
    combo->setEnabled(enabled);
}

// A read-only, unfocusable, right-aligned figure box, 72 pixels wide, used for counts, shares, the
// average and the standard deviation.
QLineEdit *figureBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFixedWidth(72);
    return box;
}

QString questionEntry(int q)
{
    // Numbers below 10 get two trailing spaces and the others get one. For example, 7 becomes "7
    // " and 12 becomes "12 ". Readers of this text, such as exportPage, trim it first.
    return QString::number(q) + (q < 10 ? QStringLiteral("  ") : QStringLiteral(" "));
}

} // namespace

GraphForm::GraphForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    setObjectName(QStringLiteral("GraphForm"));
    LoadDemoExam(console, console.exam.ExamType);
    const TextVariables &t = console.texts;
    PrepareExamDialog(console, this, t.item("MStr_ExamItem", 5));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    tabs_->setFont(RefSizedFont(console, tabs_->font()));
    // buildPage also stores the first list of each page in noCombo_ or rateCombo_. The code below
    // relies on those members, so both pages must be built first.
    tabs_->addTab(buildPage(one_, true), t.value("MStr_ExamSingle"));
    tabs_->addTab(buildPage(all_, false), t.value("MStr_ExamAll"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buildReportFrame());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const ExamState &exam = console.exam;
    GraphChoices &graph = console.exam.graph;
    // Only a stored value of 1 reopens the scores tab; any other value opens the question tab.
    tabs_->setCurrentIndex(graph.GraphLastTab == 1 ? 1 : 0);
    // The question page needs at least one collected question. The scores page also needs
    // ExamIssueQuestion to be 1.
    one_.inUse = exam.ExamQuestionsCollected != 0;
    all_.inUse = exam.ExamIssueQuestion == 1 && exam.ExamQuestionsCollected != 0;
    one_.frame->setVisible(one_.inUse);
    all_.frame->setVisible(all_.inUse);
    // When there is no question page, done and closeEvent store tab 0 rather than the tab index.
    noQuestionPage_ = !one_.inUse;

    if (one_.inUse) {
        // The list is capped at MaxExamQuestions, even if more questions were collected.
        const int collected = std::min(exam.ExamQuestionsCollected, MaxExamQuestions);
        for (int q = 1; q <= collected; ++q)
            noCombo_->addItem(questionEntry(q));
        // The marked answer follows the question shown.
        if (graph.GraphOneQuestion < 1 || graph.GraphOneQuestion > collected)
            graph.GraphOneQuestion = 1;
        noCombo_->setCurrentIndex(graph.GraphOneQuestion - 1);
        drawQuestion();
    }
    if (all_.inUse) {
        // Each item carries its width as data. The stored GraphScoreRate is selected when it is
        // offered; otherwise the first width is used.
        for (const int width : OfferedBandWidths(exam.ExamFullScore))
            rateCombo_->addItem(BandWidthText(width), width);
        const int stored = rateCombo_->findData(graph.GraphScoreRate);
        rateCombo_->setCurrentIndex(stored >= 0 ? stored : 0);
        drawBands();
        // The statistics use bands_.scores, which drawBands has just filled. Calling drawBands
        // first is therefore required.
        const ScoreStats stats = ComputeScoreStats(console, bands_.scores);
        averageText_->setText(stats.averageText);
        stdText_->setText(stats.stdDevText);
    } else {
        // Without a scores page, the dialog forces the question tab and empties the average and
        // deviation boxes in the window colour.
        tabs_->setCurrentIndex(0);
        const QColor background = palette().color(QPalette::Window);
        for (QLineEdit *box : {averageText_, stdText_}) {
            box->clear();
            SetBoxColor(box, background);
        }
    }
    SetGraphObjectStatus();
    // After SetGraphObjectStatus has enabled the options, the text option is checked whenever the
    // spreadsheet option is unchecked or disabled. An offered export therefore always has a
    // format.
    if (!excelOption_->isChecked() || !excelOption_->isEnabled())
        textOption_->setChecked(true);

    connect(noCombo_, &QComboBox::activated, this, &GraphForm::chooseQuestion);
    connect(one_.pictureCombo, &QComboBox::activated, this, &GraphForm::chooseQuestionPicture);
    connect(one_.unitCombo, &QComboBox::activated, this, &GraphForm::chooseQuestionUnit);
    connect(rateCombo_, &QComboBox::activated, this, &GraphForm::chooseBandWidth);
    connect(all_.pictureCombo, &QComboBox::activated, this, &GraphForm::chooseScoresPicture);
    connect(all_.unitCombo, &QComboBox::activated, this, &GraphForm::chooseScoresUnit);
    // A tab click also refreshes the export controls and moves focus back to the hidden box.
    // currentChanged below covers tab changes made in code as well.
    connect(tabs_, &QTabWidget::tabBarClicked, this, [this](int) {
        if (loading_)
            return;
        SetGraphObjectStatus();
        focusTemp();
    });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int) {
        if (!loading_)
            SetGraphObjectStatus();
    });
    // The layout is SetFixedSize, so adjustSize settles the final size before the window is
    // centred on the main form.
    adjustSize();
    CenterOnMainForm(console, this);
}

QWidget *GraphForm::buildPage(Page &page, bool questions)
{
    const TextVariables &t = console_.texts;
    // The holder stays as the tab widget. Only page.frame is hidden when the page is not in use,
    // which leaves that tab blank.
    auto *holder = new QWidget;
    auto *holderLayout = new QVBoxLayout(holder);
    page.frame = new QWidget(holder);
    page.frame->setObjectName(questions ? QStringLiteral("OneFrame") : QStringLiteral("AllFrame"));
    holderLayout->addWidget(page.frame);

    auto *top = new QHBoxLayout;
    QComboBox *first = new QComboBox(page.frame);
    first->setObjectName(questions ? QStringLiteral("OneNoCombo") : QStringLiteral("ScoreRateCombo"));
    (questions ? noCombo_ : rateCombo_) = first;
    page.pictureCombo = new QComboBox(page.frame);
    page.pictureCombo->setObjectName(questions ? QStringLiteral("OnePicCombo") : QStringLiteral("AllPicCombo"));
    page.unitCombo = new QComboBox(page.frame);
    page.unitCombo->setObjectName(questions ? QStringLiteral("OneYUnitCombo") : QStringLiteral("AllYUnitCombo"));
    const GraphChoices &graph = console_.exam.graph;
    for (const int kind : {BarChart, PieChart})
        page.pictureCombo->addItem(PictureText(console_, kind), kind);
    for (const int unit : {UnitStudents, UnitPercent})
        page.unitCombo->addItem(UnitText(console_, unit), unit);
    // A stored choice that is missing from the list makes findData return -1, and std::max turns
    // that into the first item.
    page.pictureCombo->setCurrentIndex(
        std::max(0, page.pictureCombo->findData(questions ? graph.GraphOnePicture : graph.GraphAllPicture)));
    page.unitCombo->setCurrentIndex(
        std::max(0, page.unitCombo->findData(questions ? graph.GraphOneYUnit : graph.GraphAllYUnit)));
    // Label keys paired with their lists, laid out left to right in this order.
    const std::pair<const char *, QComboBox *> lists[] = {
        {questions ? "MStr_GraphExamNo" : "MStr_ScoreRate", first},
        {"MStr_Picture", page.pictureCombo},
        {"MStr_YAxisUnit", page.unitCombo},
    };
    for (const auto &[key, combo] : lists) {
        auto *label = new QLabel(t.value(key), page.frame);
        label->setFont(RefSizedFont(console_, label->font()));
        combo->setFocusPolicy(Qt::NoFocus);
        top->addWidget(label);
        top->addWidget(combo);
        top->addSpacing(12);
    }
    top->addStretch();

    page.chart = new QChartView(page.frame);
    page.chart->setObjectName(questions ? QStringLiteral("OneChart") : QStringLiteral("AllChart"));
    page.chart->setMinimumSize(420, 300);
    page.chart->setRenderHint(QPainter::Antialiasing);
    auto *rows = new QGridLayout;
    rows->setVerticalSpacing(2);
    // Rows run from 1 to ChartRows, and index 0 of each array stays unused. Swatch i uses
    // ChartColumnColor(i), the colour drawChart gives column i.
    for (int i = 1; i <= ChartRows; ++i) {
        page.labels[size_t(i)] = new QLabel(page.frame);
        page.labels[size_t(i)]->setFont(RefSizedFont(console_, page.labels[size_t(i)]->font()));
        auto *swatch = new QFrame(page.frame);
        swatch->setFixedSize(18, 14);
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        QPalette swatchPalette = swatch->palette();
        swatchPalette.setColor(QPalette::Window, ChartColumnColor(i));
        swatch->setPalette(swatchPalette);
        page.swatches[size_t(i)] = swatch;
        page.counts[size_t(i)] = figureBox(page.frame);
        // Count boxes start at "0"; share boxes start empty until showPage fills them.
        page.counts[size_t(i)]->setText(QStringLiteral("0"));
        page.percents[size_t(i)] = figureBox(page.frame);
        rows->addWidget(page.labels[size_t(i)], i, 0);
        rows->addWidget(swatch, i, 1);
        rows->addWidget(page.counts[size_t(i)], i, 2);
        rows->addWidget(page.percents[size_t(i)], i, 3);
    }
    auto *middle = new QHBoxLayout;
    middle->addWidget(page.chart, 1);
    middle->addLayout(rows);
    auto *frameLayout = new QVBoxLayout(page.frame);
    frameLayout->addLayout(top);
    frameLayout->addLayout(middle);
    holderLayout->addStretch();
    return holder;
}

QWidget *GraphForm::buildReportFrame()
{
    const TextVariables &t = console_.texts;
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("ReportFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    textOption_ = new QRadioButton(t.value("MStr_TextFile"), frame);
    textOption_->setObjectName(QStringLiteral("TextOption"));
    excelOption_ = new QRadioButton(t.value("MStr_ExcelFile"), frame);
    excelOption_->setObjectName(QStringLiteral("ExcelOption"));
    averageText_ = figureBox(frame);
    averageText_->setObjectName(QStringLiteral("AverageText"));
    stdText_ = figureBox(frame);
    stdText_->setObjectName(QStringLiteral("StdText"));
    outButton_ = new QPushButton(t.value("MStr_Export"), frame);
    outButton_->setObjectName(QStringLiteral("OutButton"));
    setButton_ = new QPushButton(t.value("MStr_Close"), frame);
    setButton_->setObjectName(QStringLiteral("SetButton"));
    // A 1-by-1 box that acts as the focus sink. Every other control here is NoFocus, and focusTemp
    // parks the focus in this box.
    tempText_ = new QLineEdit(frame);
    tempText_->setFixedSize(1, 1);
    auto *layout = new QHBoxLayout(frame);
    layout->addWidget(textOption_);
    layout->addWidget(excelOption_);
    layout->addSpacing(16);
    for (const auto &[key, box] : {std::pair{"MStr_AverageScore", averageText_}, std::pair{"MStr_StdOffset", stdText_}}) {
        auto *label = new QLabel(t.value(key), frame);
        label->setFont(RefSizedFont(console_, label->font()));
        layout->addWidget(label);
        layout->addWidget(box);
    }
    layout->addStretch();
    layout->addWidget(tempText_);
    layout->addWidget(outButton_);
    layout->addWidget(setButton_);
    for (QWidget *w : std::initializer_list<QWidget *>{textOption_, excelOption_, outButton_, setButton_}) {
        w->setFont(RefSizedFont(console_, w->font()));
        w->setFocusPolicy(Qt::NoFocus);
    }
    // With auto-default off, no button becomes the default for Return. Return reaches
    // keyPressEvent, which treats it like Escape.
    for (QPushButton *b : {outButton_, setButton_})
        b->setAutoDefault(false);
    connect(textOption_, &QRadioButton::clicked, this, &GraphForm::focusTemp);
    connect(excelOption_, &QRadioButton::clicked, this, &GraphForm::focusTemp);
    connect(outButton_, &QPushButton::clicked, this, &GraphForm::exportPage);
    connect(setButton_, &QPushButton::clicked, this, &GraphForm::reject);
    return frame;
}

void GraphForm::showPage(Page &page, const ChartPage &figures, int chartKind)
{
    const QColor window = palette().color(QPalette::Base);
    for (int i = 1; i <= ChartRows; ++i) {
        const ChartRow &row = figures.rows[size_t(i)];
        // Row visibility, texts and marking all come from the figures, one row at a time.
        for (QWidget *w : std::initializer_list<QWidget *>{page.labels[size_t(i)], page.swatches[size_t(i)],
                                                           page.counts[size_t(i)], page.percents[size_t(i)]})
            w->setVisible(row.visible);
        page.labels[size_t(i)]->setText(row.label);
        page.counts[size_t(i)]->setText(row.count);
        page.percents[size_t(i)]->setText(row.percent);
        // Rows marked as standard-answer options get RightAnswerColor in both boxes. All other
        // rows go back to the base colour.
        SetBoxColor(page.counts[size_t(i)], row.marked ? RightAnswerColor : window);
        SetBoxColor(page.percents[size_t(i)], row.marked ? RightAnswerColor : window);
    }
    // A picture or unit value of 0 clears that list's selection. A cleared picture list in turn
    // makes SetGraphObjectStatus withhold export.
    selectData(page.pictureCombo, figures.picture, figures.pictureEnabled);
    selectData(page.unitCombo, figures.unit, figures.unitEnabled);
    drawChart(page.chart, figures, chartKind);
}

void GraphForm::drawQuestion()
{
    const GraphChoices &graph = console_.exam.graph;
    // The figures are kept in questionFigures_ so that currentView exports exactly what is drawn.
    questionFigures_ = DrawQuestionChart(console_, BuildOptionHistogram(console_, graph.GraphOneQuestion));
    showPage(one_, questionFigures_, graph.GraphOnePicture);
}

void GraphForm::drawBands()
{
    // The width comes from the current item's text. toInt gives 0 for text that is not a number.
    // bands_ is kept for the statistics and for export.
    bands_ = DrawScoreBandChart(console_, rateCombo_->currentText().trimmed().toInt());
    showPage(all_, bands_.page, console_.exam.graph.GraphAllPicture);
}

void GraphForm::chooseQuestion(int index)
{
    // Ignored while loading, and for index -1, which has no item.
    if (loading_ || index < 0)
        return;
    noCombo_->setCurrentIndex(index);
    // The stored question number is the index plus one.
    console_.exam.graph.GraphOneQuestion = index + 1;
    drawQuestion();
    // Export controls are refreshed because the newly drawn page may have lost its chart.
    SetGraphObjectStatus();
    focusTemp();
}

void GraphForm::chooseQuestionPicture(int index)
{
    if (loading_ || index < 0)
        return;
    console_.exam.graph.GraphOnePicture = one_.pictureCombo->itemData(index).toInt();
    drawQuestion();
    focusTemp();
}

void GraphForm::chooseQuestionUnit(int index)
{
    if (loading_ || index < 0)
        return;
    console_.exam.graph.GraphOneYUnit = one_.unitCombo->itemData(index).toInt();
    drawQuestion();
    focusTemp();
}

void GraphForm::chooseBandWidth(int index)
{
    if (loading_ || index < 0)
        return;
    rateCombo_->setCurrentIndex(index);
    // The stored width is the number parsed from the item text. For example, " 10 " becomes 10.
    console_.exam.graph.GraphScoreRate = rateCombo_->itemText(index).trimmed().toInt();
    drawBands();
    focusTemp();
}

void GraphForm::chooseScoresPicture(int index)
{
    if (loading_ || index < 0)
        return;
    console_.exam.graph.GraphAllPicture = all_.pictureCombo->itemData(index).toInt();
    drawBands();
    focusTemp();
}

void GraphForm::chooseScoresUnit(int index)
{
    if (loading_ || index < 0)
        return;
    console_.exam.graph.GraphAllYUnit = all_.unitCombo->itemData(index).toInt();
    drawBands();
    focusTemp();
}

void GraphForm::SetGraphObjectStatus()
{
    const int tab = tabs_->currentIndex();
    // Any index other than 0 or 1 leaves the export controls as they are.
    if (tab != 0 && tab != 1)
        return;
    const Page &page = tab == 0 ? one_ : all_;
    // Export is offered only while the page is in use and its picture list shows a choice. The
    // spreadsheet option also needs ExcelAvailable.
    const bool offered = page.inUse && !page.pictureCombo->currentText().trimmed().isEmpty();
    excelOption_->setEnabled(offered && console_.runtime.ExcelAvailable);
    textOption_->setEnabled(offered);
    outButton_->setEnabled(offered);
}

StatisticsView GraphForm::currentView() const
{
    StatisticsView view;
    // Every tab other than the first counts as the scores page.
    view.allScoresPage = tabs_->currentIndex() != 0;
    view.page = view.allScoresPage ? bands_.page : questionFigures_;
    view.questionText = noCombo_->currentText();
    view.questionUnitText = one_.unitCombo->currentText();
    view.averageText = averageText_->text();
    view.stdDevText = stdText_->text();
    return view;
}

void GraphForm::exportPage()
{
    focusTemp();
    // One timestamp serves both the file name and the export content, so the two match.
    const QDateTime now = QDateTime::currentDateTime();
    // With neither option checked the format is None, which RunExportClick's format check
    // receives.
    const ExportFormat format = textOption_->isChecked()    ? ExportFormat::Text
                                : excelOption_->isChecked() ? ExportFormat::Spreadsheet
                                                            : ExportFormat::None;
    const StatisticsView view = currentView();
    // The scores page passes an empty text. The question page passes the trimmed question number,
    // such as "7".
    const QString name =
        MakeReportFileName(console_, 6, now, view.allScoresPage ? QString() : view.questionText.trimmed());
    ExportFeedback feedback;
    // When the export ends, the dialog's normal pointer is restored.
    feedback.restorePointer = [this] { unsetCursor(); };
    RunExportClick(console_, this, format, name, [&](const ExportTarget &target) {
        if (format == ExportFormat::Text) {
            ExportStatisticsText(console_, view, target.path, target.fileName, now, feedback);
        } else if (!ExportStatisticsExcel(console_, view, target.path, target.fileName, now,
                                          console_.options.OptExeclDraw, feedback)) {
            excelOption_->setEnabled(false);
            textOption_->setChecked(true);
        }
    });
}

void GraphForm::focusTemp()
{
    if (!loading_)
        tempText_->setFocus();
}

void GraphForm::reject()
{
    // While an export is busy, Close and Escape only move focus and keep the dialog open.
    if (console_.runtime.ExportBusy) {
        focusTemp();
        return;
    }
    QDialog::reject();
}

void GraphForm::done(int result)
{
    // The tab shown is remembered for the next opening. It is 0 when there was no question page.
    console_.exam.graph.GraphLastTab = noQuestionPage_ ? 0 : tabs_->currentIndex();
    QDialog::done(result);
}

void GraphForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    // Escape, Return and Enter all go through reject, so the busy check applies to each of them.
    case Qt::Key_Enter: reject(); return;
    default: QDialog::keyPressEvent(event);
    }
}

void GraphForm::closeEvent(QCloseEvent *event)
{
    // The window is refused closing while an export runs.
    if (console_.runtime.ExportBusy) {
        event->ignore();
        return;
    }
    console_.exam.graph.GraphLastTab = noQuestionPage_ ? 0 : tabs_->currentIndex();
    QDialog::closeEvent(event);
}

void GraphForm::changeEvent(QEvent *event)
{
    // The first activation clears loading_, after which the lists and focus moves take effect.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
    QDialog::changeEvent(event);
}
