/*
 * Builds and drives the exam setup dialog on top of an ExamLayoutModel. The constructor creates
 * every widget, loads the model, places the widgets in the full or compact layout, and draws the
 * model once. Clicks and committed edits go to the model, then refresh() redraws every widget from
 * it, and most handlers end by parking the focus on a hidden focus sink. One event filter routes
 * the keys and focus changes of the answer boxes, range fields, count combo, full score and time
 * fields to their handlers, which commit a field on Enter or when it loses the focus. The
 * rendering_ flag stops focus-outs caused by refresh() itself from committing again.
 */
#include "exam/exam_layout_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/answer_grid_widgets.h"
#include "exam/exam_dialog_style.h"
#include "exam/exam_state.h"
#include "exam/exam_windows.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

// The count list offers the entries 1 to 50.
constexpr int SetupQuestions = 50;
// Range field sizes in twips; the fields are placed 24 twips taller than the labels beside them.
constexpr int FieldWidth = 504;
constexpr int FieldHeight = 264;

// The count list's entries: the number right-aligned in four characters.
QString countEntry(int n) { return QString::number(n).rightJustified(4, u' '); }

// Both the main Return key and the keypad Enter count as Enter.
bool isEnter(const QKeyEvent *key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// Digits and Backspace pass, other keys are dropped, and so is a digit
// once the field holds `maxLength` characters (unless it replaces a
// selection).
bool dropKey(const QLineEdit *field, const QKeyEvent *key, int maxLength)
{
    // Returning false lets the key reach the field, so editing and moving keys, Tab included,
    // always pass.
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Left
        || key->key() == Qt::Key_Right || key->key() == Qt::Key_Tab)
        return false;
    const QString text = key->text();
    // Keys without text, such as Home, Up or Shift, pass as well.
    if (text.isEmpty())
        return false;
    if (text.at(0) < u'0' || text.at(0) > u'9')
        return true;
    // Example with maxLength 2: the field shows "45" with nothing selected, so a third digit is
    // dropped; with "45" selected the digit replaces it and passes. The text is trimmed so the
    // count list's padding spaces don't count.
    return !field->hasSelectedText() && field->text().trimmed().size() >= maxLength;
}

// A key that edits a number field (a digit, Backspace, Delete).
bool editsNumber(const QKeyEvent *key)
{
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return true;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0) >= u'0' && text.at(0) <= u'9';
}

void setTip(QWidget *widget, const QString &tip)
{
    // refresh() runs after nearly every change, so a tip is written only when it differs.
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
}

} // namespace

// The widgets exist before the model loads; the layout is then chosen from model_.compactLayout as
// it stands after load(), and refresh() draws the loaded values.
ExamLayoutForm::ExamLayoutForm(Console &console, QWidget *parent) : QDialog(parent), model_(console)
{
    setObjectName(QStringLiteral("ExamLayoutForm"));
    PrepareExamDialog(console, this, console.texts.item("MStr_ExamItem", 2));
    buildControls();
    model_.load();
    if (model_.compactLayout)
        placeCompact();
    else
        placeFull();
    refresh();
    CenterOnMainForm(console, this);
}

ExamLayoutForm::~ExamLayoutForm() = default;

// These accessors hand out the grid's widgets by their 1-based numbers.
QLineEdit *ExamLayoutForm::answerText(int i) const { return grid_->box(i); }
QLabel *ExamLayoutForm::noLabel(int i) const { return grid_->label(i); }
QPushButton *ExamLayoutForm::pageButton(int p) const { return grid_->pageButton(p); }

void ExamLayoutForm::buildControls()
{
    const TextVariables &t = model_.console.texts;
    // One reference-sized font is computed once and shared by the options, labels and buttons.
    const QFont refFont = RefSizedFont(model_.console, font());
    const auto named = [](QWidget *w, const QString &name) {
        w->setObjectName(name);
        return w;
    };

    typeFrame_ = new QGroupBox(this);
    // The scoring rules frame is a child of the type frame, so its geometry is relative to the
    // type frame.
    selectFrame_ = new QGroupBox(typeFrame_);
    numberFrame_ = new QGroupBox(this);
    answerFrame_ = new QGroupBox(this);
    optionFrame_ = new QGroupBox(this);
    named(typeFrame_, QStringLiteral("TypeFrame"));
    named(selectFrame_, QStringLiteral("SelectFrame"));
    named(numberFrame_, QStringLiteral("NumberFrame"));
    named(answerFrame_, QStringLiteral("AnswerFrame"));
    named(optionFrame_, QStringLiteral("OptionFrame"));

    for (int i = 1; i <= 2; ++i) {
        // Options are stored from index 1, so index i matches the type number the click passes to
        // chooseType.
        typeOption_[size_t(i)] = new QRadioButton(t.value(i == 1 ? "MStr_SingleType" : "MStr_MultiType"), typeFrame_);
        named(typeOption_[size_t(i)], QStringLiteral("TypeOption%1").arg(i));
        typeOption_[size_t(i)]->setFont(refFont);
        // Each click hands the option's number to the model, redraws everything, then moves the
        // focus to the sink so no field keeps it.
        connect(typeOption_[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            model_.chooseType(i);
            refresh();
            toTempText();
        });
    }
    const char *scoreKeys[] = {"MStr_AdvScore", "MStr_SelfScore", "MStr_TotalRate"};
    for (int k = 1; k <= 3; ++k) {
        scoreOption_[size_t(k)] = new QRadioButton(t.value(scoreKeys[k - 1]), selectFrame_);
        named(scoreOption_[size_t(k)], QStringLiteral("ScoreOption%1").arg(k));
        scoreOption_[size_t(k)]->setFont(refFont);
        connect(scoreOption_[size_t(k)], &QRadioButton::clicked, this, [this, k] {
            // This handler parks the focus before the rule changes, so a field still being edited
            // is committed by its focus-out under the old rule. While the model is loading, the
            // focus is left alone.
            if (!model_.loading)
                toTempText();
            model_.chooseScoringRule(k);
            refresh();
        });
    }

    totalLabel_ = new QLabel(t.value("MStr_FM_ExamTotal").trimmed(), numberFrame_);
    totalLabel_->setFont(refFont);
    numberCombo_ = new QComboBox(numberFrame_);
    named(numberCombo_, QStringLiteral("NumberCombo"));
    numberCombo_->setEditable(true);
    // NoInsert keeps typed counts out of the list, which stays 1 to 50.
    numberCombo_->setInsertPolicy(QComboBox::NoInsert);
    // A typed count is the number typed: the list completes nothing inline.
    numberCombo_->setCompleter(nullptr);
    for (int n = 1; n <= SetupQuestions; ++n)
        numberCombo_->addItem(countEntry(n));
    // An editable combo keeps the focus itself and hands the keys to its
    // line edit directly, past any filter there: the combo is watched.
    numberCombo_->installEventFilter(this);
    // The list holds counts from 1, so index 0 means a count of 1.
    connect(numberCombo_, &QComboBox::activated, this, [this](int index) {
        model_.chooseCount(index + 1);
        refresh();
        toTempText();
    });
    fillLabel_ = new QLabel(t.value("MStr_ExamFullScore"), numberFrame_);
    fillLabel_->setFont(refFont);
    fullScoreText_ = new QLineEdit(numberFrame_);
    named(fullScoreText_, QStringLiteral("FullScoreText"));
    fullScoreText_->setAlignment(Qt::AlignRight);
    // The full score field's keys and focus changes go through eventFilter to numberFieldEvent.
    fullScoreText_->installEventFilter(this);

    // Each score range row has a start, an end and a value field, numbered 1 to 3 in that order.
    for (int r = 1; r <= ScoreRangeRows; ++r) {
        for (int f = 1; f <= 3; ++f) {
            auto *field = new QLineEdit(numberFrame_);
            const char *names[] = {"StartText", "EndText", "PerText"};
            named(field, QStringLiteral("%1%2").arg(QLatin1String(names[f - 1])).arg(r));
            field->setAlignment(Qt::AlignRight);
            // Start and end take two characters and the value takes three; dropKey applies the
            // same limits to digits.
            field->setMaxLength(f == 3 ? 3 : 2);
            field->installEventFilter(this);
            rangeField_[size_t(r)][size_t(f)] = field;
        }
        colonLabel_[size_t(r)] = new QLabel(QStringLiteral(":"), numberFrame_);
        perLabel_[size_t(r)] = new QLabel(QStringLiteral("%"), numberFrame_);
        named(perLabel_[size_t(r)], QStringLiteral("PerLabel%1").arg(r));
        dashLine_[size_t(r)] = new QFrame(numberFrame_);
        // The dash between start and end is a drawn horizontal line, not text.
        dashLine_[size_t(r)]->setFrameShape(QFrame::HLine);
    }

    AnswerGridPlaces places;
    places.rowTops = {276, 684, 1080, 1476, 1872};
    grid_ = std::make_unique<AnswerGridWidgets>(answerFrame_, this, model_.grid, places);
    // Every answer box is filtered here, so its keys reach answerBoxEvent rather than the
    // read-only line edit.
    for (int i = 1; i <= model_.grid.boxCount(); ++i) {
        grid_->box(i)->setToolTip(t.value("MStr_Answer"));
        grid_->box(i)->installEventFilter(this);
    }
    // Each of the five page buttons passes its page number to the model.
    for (int p = 1; p <= 5; ++p) {
        grid_->pageButton(p)->setFont(refFont);
        connect(grid_->pageButton(p), &QPushButton::clicked, this, [this, p] {
            model_.clickPage(p);
            refresh();
            toTempText();
        });
    }

    stdAnswerOkCheck_ = new QCheckBox(t.value("MStr_StdAnswerConfirm"), optionFrame_);
    getAnswerTipCheck_ = new QCheckBox(t.value("MStr_GetAnswerTip"), optionFrame_);
    autoNextCheck_ = new QCheckBox(t.value("MStr_AutoNext"), optionFrame_);
    named(stdAnswerOkCheck_, QStringLiteral("StdAnswerOkCheck"));
    named(getAnswerTipCheck_, QStringLiteral("GetAnswerTipCheck"));
    named(autoNextCheck_, QStringLiteral("AutoNextCheck"));
    for (QCheckBox *check : {stdAnswerOkCheck_, getAnswerTipCheck_, autoNextCheck_})
        check->setFont(refFont);
    // The first two checks only store their state in the model without a redraw. Auto next goes
    // through the model and refresh(), so it can change other controls.
    connect(stdAnswerOkCheck_, &QCheckBox::clicked, this, [this](bool on) {
        model_.stdAnswerConfirm.checked = on;
        if (!model_.loading)
            toTempText();
    });
    connect(getAnswerTipCheck_, &QCheckBox::clicked, this, [this](bool on) {
        model_.collectTip.checked = on;
        if (!model_.loading)
            toTempText();
    });
    connect(autoNextCheck_, &QCheckBox::clicked, this, [this](bool on) {
        model_.clickAutoNext(on);
        refresh();
        toTempText();
    });
    getTimeLabel_ = new QLabel(t.value("MStr_TimingGetTime"), optionFrame_);
    getTimeLabel_->setFont(refFont);
    dotLabel_ = new QLabel(QStringLiteral(":"), optionFrame_);
    dotLabel_->setAlignment(Qt::AlignCenter);
    for (int i = 1; i <= 2; ++i) {
        timeText_[size_t(i)] = new QLineEdit(optionFrame_);
        named(timeText_[size_t(i)], QStringLiteral("TimeText%1").arg(i));
        timeText_[size_t(i)]->setAlignment(Qt::AlignRight);
        timeText_[size_t(i)]->installEventFilter(this);
    }
    // The tips are padded with a space on each side.
    timeText_[1]->setToolTip(QLatin1Char(' ') + t.value("MStr_Minute") + QLatin1Char(' '));
    timeText_[2]->setToolTip(QLatin1Char(' ') + t.value("MStr_Sec") + QLatin1Char(' '));

    // autoDefault is off so no button becomes the dialog's default for Enter; the field filters
    // consume Enter themselves.
    const auto button = [&](const char *key, const QString &name) {
        auto *b = new QPushButton(t.value(key), this);
        named(b, name);
        b->setFont(refFont);
        b->setAutoDefault(false);
        return b;
    };
    finishButton_ = button("MStr_Finish", QStringLiteral("FinishButton"));
    intButton_ = button("MStr_End", QStringLiteral("IntButton"));
    inputButton_ = button("MStr_Import", QStringLiteral("InputButton"));
    clearButton_ = button("MStr_Clear", QStringLiteral("ClearButton"));
    setButton_ = button("MStr_Ok", QStringLiteral("SetButton"));
    cancelButton_ = button("MStr_Close", QStringLiteral("CancelButton"));
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        model_.clearPaper();
        refresh();
        toTempText();
    });
    // Import and OK need more than one model call, so they go to member slots.
    connect(inputButton_, &QPushButton::clicked, this, &ExamLayoutForm::importFile);
    connect(intButton_, &QPushButton::clicked, this, [this] {
        model_.abortExam();
        refresh();
        toTempText();
    });
    connect(finishButton_, &QPushButton::clicked, this, [this] {
        model_.finishExam();
        refresh();
        toTempText();
    });
    connect(setButton_, &QPushButton::clicked, this, &ExamLayoutForm::pressOk);
    // Close rejects the dialog without a model call.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // The focus sink: out of sight, it takes the focus whenever no field
    // should hold it.
    tempText_ = new QLineEdit(this);
    named(tempText_, QStringLiteral("TempText"));
    // Placed outside the dialog's edge, the sink is never seen but can still take the focus.
    tempText_->setGeometry(-100, -100, 16, 16);
}

void ExamLayoutForm::placeFull()
{
    // OptTextLang 1 selects the Chinese layout, where a shorter label moves the time fields left.
    const bool chinese = model_.console.options.OptTextLang == 1;
    const int width = model_.narrowWindow ? 7596 : 8184;
    // Every size and position is given in twips and converted to pixels.
    setFixedSize(twipsToPixels(width), twipsToPixels(7440));
    typeFrame_->setGeometry(rectFromTwips(192, 108, 4800, 2064));
    typeOption_[1]->setGeometry(rectFromTwips(228, 288, 4200, 300));
    typeOption_[2]->setGeometry(rectFromTwips(228, 600, 4200, 300));
    selectFrame_->setGeometry(rectFromTwips(240, 840, 4332, 1140));
    for (int k = 1; k <= 3; ++k)
        scoreOption_[size_t(k)]->setGeometry(rectFromTwips(180, 240 + 300 * (k - 1), 4000, 300));
    answerFrame_->setGeometry(rectFromTwips(192, 2280, 4800, 2340));
    for (int p = 1; p <= 5; ++p)
        grid_->placePageButton(p, 4656, 2400 + 444 * (p - 1));
    optionFrame_->setGeometry(rectFromTwips(192, 4680, 4800, 1884));
    stdAnswerOkCheck_->setGeometry(rectFromTwips(252, 300, 4400, 300));
    getAnswerTipCheck_->setGeometry(rectFromTwips(252, 648, 4400, 300));
    autoNextCheck_->setGeometry(rectFromTwips(252, 1032, 4400, 300));
    getTimeLabel_->setGeometry(rectFromTwips(240, 1428, chinese ? 1800 : 3300, 300));
    // Example: in the western layout the minutes field starts at 3600 and is 456 wide, so it ends
    // at 4056. The colon starts there and is 96 wide, and the seconds field starts at 4152.
    timeText_[1]->setGeometry(rectFromTwips(chinese ? 2100 : 3600, 1428, 456, FieldHeight + 24));
    // The colon between minutes and seconds: in the western layout it fills
    // the narrow gap between the two fields, as a monospaced colon is wider
    // than the gap's middle.
    dotLabel_->setGeometry(chinese ? rectFromTwips(2760, 1428, 72, FieldHeight) : rectFromTwips(4056, 1428, 96, FieldHeight));
    timeText_[2]->setGeometry(rectFromTwips(chinese ? 3000 : 4152, 1428, 456, FieldHeight + 24));
    numberFrame_->setGeometry(rectFromTwips(5184, 108, 2808, 6432));
    totalLabel_->setGeometry(rectFromTwips(120, 252, 1700, 300));
    numberCombo_->setGeometry(rectFromTwips(1848, 252, 840, 312));
    fillLabel_->setGeometry(rectFromTwips(120, 648, 1700, 300));
    fullScoreText_->setGeometry(rectFromTwips(1848, 648, 840, 312));
    for (int r = 1; r <= ScoreRangeRows; ++r) {
        // Rows are 412 twips apart: row 1 starts at 1752 and row 2 at 2164.
        const int top = 1752 + 412 * (r - 1);
        rangeField_[size_t(r)][1]->setGeometry(rectFromTwips(228, top, FieldWidth, FieldHeight + 24));
        // The dash sits 132 down and is 24 tall, so its middle is at 144, half of the 288-tall
        // field.
        dashLine_[size_t(r)]->setGeometry(rectFromTwips(828, top + 132, 144, 24));
        rangeField_[size_t(r)][2]->setGeometry(rectFromTwips(1068, top, FieldWidth, FieldHeight + 24));
        colonLabel_[size_t(r)]->setGeometry(rectFromTwips(1680, top, 120, FieldHeight));
        rangeField_[size_t(r)][3]->setGeometry(rectFromTwips(1848, top, FieldWidth, FieldHeight + 24));
        perLabel_[size_t(r)]->setGeometry(rectFromTwips(2472, top, 240, FieldHeight));
    }
    // Six buttons form one row along the bottom, each 1095 wide.
    const int buttonLefts[] = {192, 1428, 2664, 3900, 5448, 6696};
    QPushButton *buttons[] = {finishButton_, intButton_, inputButton_, clearButton_, setButton_, cancelButton_};
    for (int i = 0; i < 6; ++i)
        buttons[i]->setGeometry(rectFromTwips(buttonLefts[i], 6840, 1095, 375));
}

void ExamLayoutForm::placeCompact()
{
    // The compact layout starts from the full one and overrides only what differs. Widgets it
    // doesn't touch keep their full-layout places.
    placeFull();
    const bool chinese = model_.console.options.OptTextLang == 1;
    setFixedSize(twipsToPixels(model_.narrowWindow ? 7596 : 7920), twipsToPixels(6360));
    typeFrame_->setGeometry(rectFromTwips(228, 144, 2808, 1128));
    typeOption_[1]->setGeometry(rectFromTwips(228, 288, 2500, 300));
    typeOption_[2]->setGeometry(rectFromTwips(228, 600, 2500, 300));
    // The scoring rules frame is hidden here; refresh() also hides its options in this layout.
    selectFrame_->hide();
    numberFrame_->setGeometry(rectFromTwips(228, 1392, 2808, 1872));
    answerFrame_->setGeometry(rectFromTwips(3288, 156, 4008, 3096));
    optionFrame_->setGeometry(rectFromTwips(228, 3372, 7068, 2232));
    getTimeLabel_->setGeometry(rectFromTwips(240, 1428, chinese ? 1800 : 3300, 300));
    const int tops[] = {252, 696, 1140, 1584, 2028};
    for (int p = 1; p <= 5; ++p)
        grid_->placePageButton(p, 7284, tops[p - 1]);
    // The smaller count frame holds no range rows.
    for (int r = 1; r <= ScoreRangeRows; ++r) {
        for (int f = 1; f <= 3; ++f)
            rangeField_[size_t(r)][size_t(f)]->hide();
        colonLabel_[size_t(r)]->hide();
        perLabel_[size_t(r)]->hide();
        dashLine_[size_t(r)]->hide();
    }
    // The four left buttons keep their horizontal positions from placeFull and only drop to the
    // new bottom.
    for (QPushButton *b : {finishButton_, intButton_, inputButton_, clearButton_})
        b->move(b->x(), twipsToPixels(5832));
    // OK and Close move left to fit the smaller window.
    setButton_->move(twipsToPixels(5004), twipsToPixels(5832));
    cancelButton_->move(twipsToPixels(6192), twipsToPixels(5832));
}

void ExamLayoutForm::refresh()
{
    // rendering_ stays set for the whole redraw. Disabling or refilling a focused field can make
    // it lose the focus, and that focus-out must not commit the value being drawn.
    rendering_ = true;
    const ExamLayoutModel &m = model_;
    const TextVariables &t = m.console.texts;
    // m.type and m.scoringRule index the 1-based option arrays directly, so they must stay within
    // 1–2 and 1–3.
    typeOption_[size_t(m.type)]->setChecked(true);
    typeOption_[2]->setEnabled(m.typeOption2Enabled);
    typeFrame_->setEnabled(m.typeFrameEnabled);
    scoreOption_[size_t(m.scoringRule)]->setChecked(true);
    numberCombo_->setEnabled(m.countEnabled);
    // The edit text is set after the index, because setCurrentIndex writes the item's text into
    // the editable line.
    numberCombo_->setCurrentIndex(m.count - 1);
    numberCombo_->setEditText(countEntry(m.count));
    // A field that has the focus keeps what is being typed; it is redrawn after it is committed.
    if (!fullScoreText_->hasFocus())
        fullScoreText_->setText(QString::number(m.fullScore));

    // Rule 1 uses no ranges, so every range field is disabled and painted in the button colour.
    const bool ranges = m.scoringRule != 1;
    for (int r = 1; r <= ScoreRangeRows; ++r) {
        for (int f = 1; f <= 3; ++f) {
            QLineEdit *field = rangeField_[size_t(r)][size_t(f)];
            if (!field->hasFocus())
                field->setText(m.rangeText[size_t(r)][size_t(f)]);
            field->setEnabled(ranges);
            // Value fields have their own colour and start and end fields are white; a field the
            // model marks red gets MarkedFieldColor instead.
            QColor color = f == 3 ? RangeValueColor : QColor(Qt::white);
            if (!ranges)
                color = palette().color(QPalette::Button);
            else if (m.rangeRed[size_t(r)][size_t(f)])
                color = MarkedFieldColor;
            SetFieldColor(field, color);
        }
        // The percent sign shows only for rule 3 in the full layout.
        perLabel_[size_t(r)]->setVisible(m.scoringRule == 3 && !m.compactLayout);
        const QString blank = QStringLiteral(" ");
        setTip(rangeField_[size_t(r)][1], ranges ? blank + t.value("MStr_ExamStartNo") + blank : QString());
        setTip(rangeField_[size_t(r)][2], ranges ? blank + t.value("MStr_ExamEndNo") + blank : QString());
        // Rule 2 labels the value field as a score, rule 3 as a percentage.
        setTip(rangeField_[size_t(r)][3],
               ranges ? blank + t.value(m.scoringRule == 2 ? "MStr_Score" : "MStr_Percent") + blank : QString());
    }
    // Without the scoring rules the first row goes too (the count frame is small).
    for (int k = 1; k <= 3; ++k)
        scoreOption_[size_t(k)]->setVisible(!m.compactLayout);

    stdAnswerOkCheck_->setChecked(m.stdAnswerConfirm.checked);
    stdAnswerOkCheck_->setEnabled(m.stdAnswerConfirm.enabled);
    getAnswerTipCheck_->setChecked(m.collectTip.checked);
    getAnswerTipCheck_->setEnabled(m.collectTip.enabled);
    autoNextCheck_->setChecked(m.autoNext.checked);
    autoNextCheck_->setEnabled(m.autoNext.enabled);
    optionFrame_->setEnabled(m.optionFrameEnabled);
    getTimeLabel_->setEnabled(m.timeLabelEnabled);
    for (int i = 1; i <= 2; ++i) {
        QLineEdit *box = timeText_[size_t(i)];
        if (!box->hasFocus())
            box->setText(m.timeText[size_t(i)]);
        box->setEnabled(m.timeBoxesEnabled);
        // The time boxes' colour follows OptExamTime, separately from whether they are enabled.
        SetFieldColor(box, m.console.options.OptExamTime ? QColor(Qt::white) : palette().color(QPalette::Button));
    }

    answerFrame_->setEnabled(m.answerFrameEnabled);
    grid_->render(m.grid);
    clearButton_->setEnabled(m.clearEnabled);
    inputButton_->setEnabled(m.importEnabled);
    intButton_->setEnabled(m.abortEnabled);
    finishButton_->setEnabled(m.finishEnabled);
    rendering_ = false;
}

void ExamLayoutForm::toTempText()
{
    // Moving the focus here makes any field that holds it commit through its own focus-out
    // handler.
    tempText_->setFocus();
}

void ExamLayoutForm::focusBox(int box)
{
    // A negative number leaves the focus where it is.
    if (box > 0)
        grid_->box(box)->setFocus();
    else if (box == 0)
        toTempText();
}

void ExamLayoutForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Handlers see the model as loading until the dialog is first shown.
    model_.activate();
}

bool ExamLayoutForm::answerBoxEvent(int box, QEvent *event)
{
    // Focus changes of an answer box go to the shared focus handler; only key presses are handled
    // here.
    if (event->type() != QEvent::KeyPress)
        return AnswerBoxFocusEvent(model_, *grid_, box, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // target starts at -1, which focusBox ignores, for keys that are neither navigation nor text.
    GridKey gridKey = GridKey::Enter;
    int target = -1;
    if (GridKeyOf(key->key(), gridKey))
        target = model_.answerNavigate(box, gridKey);
    else if (key->key() == Qt::Key_Backspace)
        target = model_.answerKey(box, QChar(8));
    else if (!key->text().isEmpty())
        target = model_.answerKey(box, key->text().at(0).toUpper());
    // The grid is redrawn from the model after each key, then the focus moves.
    grid_->render(model_.grid);
    focusBox(target);
    // Every key press is consumed, so the read-only box never handles a key itself.
    return true;
}

bool ExamLayoutForm::rangeFieldEvent(int row, int field, QEvent *event)
{
    QLineEdit *edit = rangeField_[size_t(row)][size_t(field)];
    switch (event->type()) {
    case QEvent::FocusIn:
        // The rows are frozen while an exam is in progress.
        if (!model_.countEnabled) {
            toTempText();
            return true;
        }
        // Selecting the whole text lets the first digit replace the value.
        edit->selectAll();
        return false;
    case QEvent::FocusOut:
        // A focus-out during refresh() is ignored; otherwise drawing the value would commit it.
        if (!rendering_) {
            model_.commitRangeField(row, field, edit->text());
            refresh();
        }
        return false;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Any key tells the model the field is being edited and repaints the field in its normal
        // colour, so a red mark goes as soon as typing starts.
        model_.editRangeField(row, field);
        SetFieldColor(edit, field == 3 ? RangeValueColor : QColor(Qt::white));
        // On Enter the focus moves to the sink before refresh(), so the field no longer has the
        // focus and gets redrawn with the committed value.
        if (isEnter(key)) {
            model_.commitRangeField(row, field, edit->text());
            toTempText();
            refresh();
            return true;
        }
        emptyOnFirstKey(edit, key);
        // Start and end accept at most two digits and the value field three.
        return dropKey(edit, key, field == 3 ? 3 : 2);
    }
    default: return false;
    }
}

void ExamLayoutForm::commitNumberField(QLineEdit *field)
{
    // The field is matched to its model setter; any other field is one of the two time fields.
    if (field == numberCombo_->lineEdit())
        model_.commitCountText(field->text());
    else if (field == fullScoreText_)
        model_.commitFullScore(field->text());
    else
        model_.commitTime(field == timeText_[1] ? 1 : 2, field->text());
    // The field is rewritten with the value the model kept, so the count shows padded, for example
    // "   7", and a refused entry shows the stored value.
    field->setText(field == numberCombo_->lineEdit() ? countEntry(model_.count)
                   : field == fullScoreText_          ? QString::number(model_.fullScore)
                                                      : model_.timeText[field == timeText_[1] ? 1 : 2]);
}

void ExamLayoutForm::emptyOnFirstKey(QLineEdit *field, const QKeyEvent *key)
{
    // While the model's clearOnKey is set, the first digit, Backspace or Delete empties the field
    // and resets the flag. A new number then starts fresh instead of joining the old one, and
    // other keys leave the flag alone.
    if (!model_.clearOnKey || !editsNumber(key))
        return;
    model_.clearOnKey = false;
    field->clear();
}

bool ExamLayoutForm::numberFieldEvent(QLineEdit *field, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Only the time fields tell the model they were entered.
        if (field == timeText_[1] || field == timeText_[2])
            model_.touchTime();
        field->selectAll();
        // A click puts the cursor where it lands once the field has the
        // focus: the field is selected again after it, so what the teacher
        // types replaces the number shown instead of joining its padding.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, field, &QLineEdit::selectAll);
        return false;
    case QEvent::FocusOut:
        if (!rendering_) {
            commitNumberField(field);
            refresh();
        }
        return false;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the minutes field moves on to the seconds field; every other field hands the
        // focus to the sink.
        if (isEnter(key)) {
            commitNumberField(field);
            model_.clearOnKey = true;
            refresh();
            if (field == timeText_[1])
                timeText_[2]->setFocus();
            else
                toTempText();
            return true;
        }
        emptyOnFirstKey(field, key);
        // The full score takes three digits; the count and the times take two, with the count's
        // padding trimmed before counting.
        return dropKey(field, key, field == fullScoreText_ ? 3 : 2);
    }
    default: return false;
    }
}

bool ExamLayoutForm::eventFilter(QObject *watched, QEvent *event)
{
    // boxOf gives 0 for widgets that are not answer boxes. The null check covers events that reach
    // the filter before the grid exists.
    if (const int box = grid_ ? grid_->boxOf(watched) : 0)
        return answerBoxEvent(box, event);
    for (int r = 1; r <= ScoreRangeRows; ++r)
        for (int f = 1; f <= 3; ++f)
            if (watched == rangeField_[size_t(r)][size_t(f)])
                return rangeFieldEvent(r, f, event);
    // Events of the combo are handled as events of its line edit, which the commit and refresh
    // code compare against.
    if (watched == numberCombo_)
        return numberFieldEvent(numberCombo_->lineEdit(), event);
    if (watched == fullScoreText_ || watched == timeText_[1] || watched == timeText_[2])
        return numberFieldEvent(static_cast<QLineEdit *>(watched), event);
    // Anything else goes to the base filter.
    return QDialog::eventFilter(watched, event);
}

void ExamLayoutForm::importFile()
{
    // The path goes to the model as it was returned, and the wait cursor shows while the model
    // imports.
    const QString chosen = ChooseStdAnswerFile(model_.console, this);
    setCursor(Qt::WaitCursor);
    model_.importChosen(chosen);
    unsetCursor();
    refresh();
    toTempText();
}

void ExamLayoutForm::pressOk()
{
    // A field that still has the focus is committed first.
    toTempText();
    // On success the dialog closes; otherwise it redraws what the model now holds and parks the
    // focus again.
    if (model_.ok()) {
        accept();
        return;
    }
    refresh();
    toTempText();
}

void ShowExamLayoutForm(Console &console)
{
    // The dialog runs modally and is destroyed on return.
    ExamLayoutForm form(console);
    form.exec();
}
