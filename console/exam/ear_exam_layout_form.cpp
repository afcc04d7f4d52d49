/*
 * Builds the listening exam dialog on top of EarExamLayoutModel. Each control's handler calls one
 * model method and then refresh(), which copies the model's tab, type, seat pattern, count, full
 * score, lock state and grid back into the widgets. The rendering_ flag is set for the whole of
 * refresh(), so signals raised by those programmatic changes are ignored. Key presses in the
 * answer boxes and in the full-score box are caught by the event filter and handed to the model.
 * After most actions, focus moves to a hidden line edit so that the focused field's focus-out
 * handling runs.
 */
#include "exam/ear_exam_layout_form.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/answer_grid_widgets.h"
#include "exam/exam_dialog_style.h"
#include "exam/exam_state.h"
#include "exam/exam_windows.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

// Places in twips, converted by rectFromTwips: the grid's left edge, its top, and the left edge of
// the right-hand column of options.
constexpr int GridLeft = 120;
constexpr int GridTop = 480;
constexpr int RightColumn = 4400;

} // namespace

EarExamLayoutForm::EarExamLayoutForm(Console &console, QWidget *parent) : QDialog(parent), model_(console)
{
    setObjectName(QStringLiteral("EarExamLayoutForm"));
    PrepareExamDialog(console, this, console.texts.item("MStr_ExamItem", 2));
    // Controls must exist before refresh() reads them, and load() must fill the model before
    // refresh() renders it.
    buildControls();
    model_.load();
    refresh();
    CenterOnMainForm(console, this);
}

EarExamLayoutForm::~EarExamLayoutForm() = default;

// Boxes count from 1 up to the grid's box count.
QLineEdit *EarExamLayoutForm::answerText(int i) const { return grid_->box(i); }

void EarExamLayoutForm::buildControls()
{
    const TextVariables &t = model_.console.texts;
    const QFont refFont = RefSizedFont(model_.console, font());
    // 7200 by 5520 twips; the dialog cannot be resized.
    setFixedSize(twipsToPixels(7200), twipsToPixels(5520));

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    tabs_->setFont(refFont);
    tabs_->addTab(QStringLiteral("  ") + t.value("MStr_AQuestions") + QStringLiteral("  "));
    tabs_->addTab(QStringLiteral("  ") + t.value("MStr_BQuestions") + QStringLiteral("  "));
    tabs_->setGeometry(rectFromTwips(GridLeft, 120, 3960, 360));
    // refresh() moves the tab itself, and rendering_ keeps that move from saving and reloading a
    // page. Tab index 0 is paper 1 (A) and index 1 is paper 2 (B).
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (rendering_ || index < 0)
            return;
        model_.chooseTab(index + 1);
        refresh();
        toTempText();
    });

    answerFrame_ = new QGroupBox(this);
    answerFrame_->setObjectName(QStringLiteral("AnswerFrame"));
    answerFrame_->setGeometry(rectFromTwips(GridLeft, GridTop, 3960, 4140));
    AnswerGridPlaces places;
    // Ten rows, 396 twips apart, from 156 to 3720 twips inside the frame.
    for (int row = 0; row < 10; ++row)
        places.rowTops.push_back(156 + 396 * row);
    grid_ = std::make_unique<AnswerGridWidgets>(answerFrame_, this, model_.grid, places);
    for (int i = 1; i <= model_.grid.boxCount(); ++i)
        grid_->box(i)->installEventFilter(this);
    for (int p = 1; p <= 5; ++p) {
        // Five page buttons stand to the right of the frame, 480 twips apart; a click saves the
        // shown page before another page is shown.
        grid_->placePageButton(p, GridLeft + 3960 + 60, GridTop + 120 + 480 * (p - 1));
        grid_->pageButton(p)->setFont(refFont);
        connect(grid_->pageButton(p), &QPushButton::clicked, this, [this, p] {
            model_.clickPage(p);
            refresh();
            toTempText();
        });
    }

    auto *typeFrame = new QGroupBox(this);
    typeFrame->setGeometry(rectFromTwips(RightColumn + 240, 120, 2460, 900));
    auto *typeGroup = new QButtonGroup(this);
    // Type options use indexes 1 and 2, so slot 0 of typeOption_ stays null.
    for (int i = 1; i <= 2; ++i) {
        auto *option = new QRadioButton(t.value(i == 1 ? "MStr_SingleType" : "MStr_MultiType"), typeFrame);
        option->setObjectName(QStringLiteral("TypeOption%1").arg(i));
        option->setFont(refFont);
        option->setGeometry(rectFromTwips(120, 180 + 330 * (i - 1), 2200, 300));
        typeGroup->addButton(option);
        typeOption_[size_t(i)] = option;
        connect(option, &QRadioButton::clicked, this, [this, i] {
            model_.chooseType(i);
            refresh();
            toTempText();
        });
    }
    auto *teamFrame = new QGroupBox(this);
    teamFrame->setGeometry(rectFromTwips(RightColumn + 240, 1140, 2460, 1200));
    auto *teamGroup = new QButtonGroup(this);
    const char *teamKeys[] = {"MStr_NullOption", "MStr_VOption", "MStr_FlowerOption"};
    for (int i = 0; i <= 2; ++i) {
        auto *option = new QRadioButton(t.value(teamKeys[i]), teamFrame);
        option->setObjectName(QStringLiteral("TeamOption%1").arg(i));
        option->setFont(refFont);
        option->setGeometry(rectFromTwips(120, 180 + 330 * i, 2200, 300));
        teamGroup->addButton(option);
        teamOption_[size_t(i)] = option;
        // A seat-pattern click only changes the model; the checked button already shows the
        // choice, and ok() applies it.
        connect(option, &QRadioButton::clicked, this, [this, i] { model_.chooseSeatPattern(i); });
    }

    auto *totalLabel = new QLabel(t.value("MStr_FM_ExamTotal").trimmed(), this);
    totalLabel->setFont(refFont);
    totalLabel->setGeometry(rectFromTwips(RightColumn + 240, 2520, 1400, 300));
    numberCombo_ = new QComboBox(this);
    numberCombo_->setObjectName(QStringLiteral("NumberCombo"));
    for (int n = 1; n <= MaxExamQuestions; ++n)
        numberCombo_->addItem(QString::number(n).rightJustified(3, u' '));
    numberCombo_->setGeometry(rectFromTwips(RightColumn + 1700, 2496, 960, 336));
    connect(numberCombo_, &QComboBox::activated, this, [this](int index) {
        model_.chooseCount(index + 1);
        refresh();
        toTempText();
    });
    auto *fillLabel = new QLabel(t.value("MStr_ExamFullScore"), this);
    fillLabel->setFont(refFont);
    fillLabel->setGeometry(rectFromTwips(RightColumn + 240, 3000, 1400, 300));
    fullScoreText_ = new QLineEdit(this);
    fullScoreText_->setObjectName(QStringLiteral("FullScoreText"));
    fullScoreText_->setAlignment(Qt::AlignRight);
    fullScoreText_->setGeometry(rectFromTwips(RightColumn + 1700, 2976, 960, 336));
    fullScoreText_->installEventFilter(this);

    const auto button = [&](const char *key, const QString &name, int left, int top) {
        auto *b = new QPushButton(t.value(key), this);
        b->setObjectName(name);
        b->setFont(refFont);
        // No button becomes the default when it gets focus, so Return in a field does not press
        // one.
        b->setAutoDefault(false);
        b->setGeometry(rectFromTwips(left, top, 1095, 375));
        return b;
    };
    inputButton_ = button("MStr_Import", QStringLiteral("InputButton"), GridLeft, 4860);
    clearButton_ = button("MStr_Clear", QStringLiteral("ClearButton"), GridLeft + 1200, 4860);
    intButton_ = button("MStr_End", QStringLiteral("IntButton"), GridLeft + 2400, 4860);
    setButton_ = button("MStr_Ok", QStringLiteral("SetButton"), RightColumn + 360, 4860);
    cancelButton_ = button("MStr_Close", QStringLiteral("CancelButton"), RightColumn + 1560, 4860);
    connect(inputButton_, &QPushButton::clicked, this, &EarExamLayoutForm::importFile);
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        model_.clearPaper();
        refresh();
        toTempText();
    });
    connect(intButton_, &QPushButton::clicked, this, [this] {
        model_.abortExam();
        refresh();
        toTempText();
    });
    connect(setButton_, &QPushButton::clicked, this, [this] {
        // Moving focus first lets the full-score box commit its text on focus-out before ok()
        // reads it.
        toTempText();
        if (model_.ok()) {
            accept();
            return;
        }
        // On refusal, ok() has already saved the page and shown page 1, so the widgets are redrawn
        // from the model.
        refresh();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    // Placed off-screen so that it serves only as a focus target.
    tempText_->setGeometry(-100, -100, 16, 16);
}

void EarExamLayoutForm::refresh()
{
    rendering_ = true;
    const EarExamLayoutModel &m = model_;
    tabs_->setCurrentIndex(m.tab - 1);
    for (int i = 1; i <= 2; ++i) {
        typeOption_[size_t(i)]->setChecked(m.type == i);
        // While the run is locked, only the option in force stays enabled.
        typeOption_[size_t(i)]->setEnabled(!m.runLocked || m.type == i);
    }
    for (int i = 0; i <= 2; ++i) {
        teamOption_[size_t(i)]->setChecked(m.seatPattern == i);
        teamOption_[size_t(i)]->setEnabled(!m.runLocked || m.seatPattern == i);
    }
    numberCombo_->setCurrentIndex(m.count - 1);
    numberCombo_->setEnabled(!m.runLocked);
    // The text is not overwritten while the user is typing in the box.
    if (!fullScoreText_->hasFocus())
        fullScoreText_->setText(m.fullScoreText);
    inputButton_->setEnabled(!m.runLocked);
    clearButton_->setEnabled(!m.runLocked);
    answerFrame_->setEnabled(!m.runLocked);
    // Abort is enabled only while the run is locked, the reverse of Import, Clear and the answer
    // grid.
    intButton_->setEnabled(m.runLocked);
    grid_->render(m.grid);
    rendering_ = false;
}

void EarExamLayoutForm::toTempText()
{
    tempText_->setFocus();
}

void EarExamLayoutForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    model_.activate();
}

bool EarExamLayoutForm::answerBoxEvent(int box, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return AnswerBoxFocusEvent(model_, *grid_, box, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    GridKey gridKey = GridKey::Enter;
    // Navigation keys move focus; a target of 0 or less leaves the grid for the hidden field.
    if (GridKeyOf(key->key(), gridKey)) {
        const int target = model_.answerNavigate(box, gridKey);
        if (target > 0)
            grid_->box(target)->setFocus();
        else
            toTempText();
        return true;
    }
    // Backspace becomes character 8, which answerKey reads as clearing the box; other keys pass
    // their first character in capitals.
    const QChar typed = key->key() == Qt::Key_Backspace ? QChar(8)
                        : key->text().isEmpty()          ? QChar()
                                                         : key->text().at(0).toUpper();
    if (!typed.isNull() && model_.answerKey(box, typed))
        grid_->box(box)->setText(model_.grid.box(box).text);
    return true;
}

bool EarExamLayoutForm::eventFilter(QObject *watched, QEvent *event)
{
    // boxOf gives 0 for anything that is not an answer box.
    if (const int box = grid_ ? grid_->boxOf(watched) : 0)
        return answerBoxEvent(box, event);
    if (watched == fullScoreText_) {
        // A focus-out caused by refresh() is not a user edit and is skipped.
        if (event->type() == QEvent::FocusOut && !rendering_) {
            model_.commitFullScore(fullScoreText_->text());
            fullScoreText_->setText(model_.fullScoreText);
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                model_.commitFullScore(fullScoreText_->text());
                fullScoreText_->setText(model_.fullScoreText);
                toTempText();
                return true;
            }
            const QString text = key->text();
            // Characters other than digits are dropped, and so is a fourth digit: with "100" in
            // the box, a further "5" does nothing. Backspace and keys without text pass through.
            if (!text.isEmpty() && key->key() != Qt::Key_Backspace
                && (text.at(0) < u'0' || text.at(0) > u'9' || fullScoreText_->text().size() >= 3))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EarExamLayoutForm::importFile()
{
    const QString chosen = ChooseStdAnswerFile(model_.console, this);
    // The wait cursor is shown for the length of the import.
    setCursor(Qt::WaitCursor);
    model_.importChosen(chosen);
    unsetCursor();
    refresh();
    toTempText();
}

void ShowEarExamLayoutForm(Console &console)
{
    // Modal and without a parent; the dialog lives only for this call.
    EarExamLayoutForm form(console);
    form.exec();
}
