/*
 * Shows live per-option counts and shares in a small tool window laid out in twips, and forwards
 * its keys to the console's main key handlers. The free functions are how the console reaches the
 * window: ToggleOneStatisticsForm opens or closes it, RefreshLiveQuestionStats and
 * FlushLiveQuestionStats push counts (deferred while a host poll is active), and
 * MarkLiveStatsAnswer colours the standard answer. The window registers itself in console.results
 * when built. On close or destruction, keepPlace clears the open flag and saves the position, and
 * the window deletes itself on close.
 */
#include "exam/one_statistics_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/help_message_form.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "exam/exam_results.h"
#include "exam/results_state.h"
#include "exam/seat_answers.h"
#include "hostlink/hostlink_state.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Index 0 is empty so that each label's index equals its option number.
constexpr const char *OptionLabels[LiveOptionRows + 1] = {"", "1/A", "2/B ", "3/C", "4/D", "5/E", "6/F", "7/G", "8/H", "9/I"};
constexpr int RowPitch = 432; // twips between rows

// Shift gives bit 1, Control bit 2 and Alt bit 4. For example, Ctrl+Shift gives 3.
int shiftMask(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

QLineEdit *figureBox(QWidget *parent, int left, int top)
{
    auto *box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each figure box is 912 by 312 twips, placed at the given corner.
    box->setGeometry(rectFromTwips(left, top, 912, 312));
    return box;
}

} // namespace

OneStatisticsForm::OneStatisticsForm(Console &console, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      console_(console)
{
    setObjectName(QStringLiteral("OneStatisticsForm"));
    // Closing deletes the window. The open flag, cleared by keepPlace, is what the free functions
    // check before using it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(LanguageFont(console));
    SetFormZOrder(this);
    setWindowTitle(console.texts.value("MStr_OneStatisticsFormCaption"));
    const bool nine = console.options.OptMaxAnswer;
    // The window height and frame height below grow to fit nine rows when OptMaxAnswer is on.
    setFixedSize(twipsToPixels(2796), twipsToPixels(nine ? 4548 : 3144));
    answerFrame_ = new QFrame(this);
    answerFrame_->setObjectName(QStringLiteral("AnswerFrame"));
    answerFrame_->setFrameShape(QFrame::StyledPanel);
    answerFrame_->setGeometry(rectFromTwips(96, 96, 2604, nine ? 3924 : 2520));
    answerFrame_->installEventFilter(this);
    for (int i = 1; i <= LiveOptionRows; ++i) {
        // For example, row 3 sits at 144 + 2 × 432 = 1008 twips.
        const int top = 144 + (i - 1) * RowPitch;
        labels_[size_t(i)] = new QLabel(QString::fromLatin1(OptionLabels[i]), answerFrame_);
        labels_[size_t(i)]->setGeometry(rectFromTwips(96, top + 36, 540, 252));
        counts_[size_t(i)] = figureBox(answerFrame_, 660, top);
        counts_[size_t(i)]->setText(QStringLiteral("0"));
        shares_[size_t(i)] = figureBox(answerFrame_, 1620, top);
        for (QWidget *w : std::initializer_list<QWidget *>{labels_[size_t(i)], counts_[size_t(i)], shares_[size_t(i)]}) {
            // Without OptMaxAnswer, rows 6 to 9 are built but stay hidden.
            w->setVisible(nine || i <= 5);
            // The filter on each child makes a right-click anywhere in the window close it.
            w->installEventFilter(this);
        }
    }
    ExamResultsState &state = console.results;
    // If either coordinate is -1, as ResetOneStatisticsPosition leaves them, the window is centred
    // rather than moved.
    if (state.OneStatisticsTop == -1 || state.OneStatisticsLeft == -1)
        CenterOnMainForm(console, this);
    else
        move(twipsToPixels(state.OneStatisticsLeft), twipsToPixels(state.OneStatisticsTop));
    state.OneStatisticsOpen = true;
    state.OneStatisticsWindow = this;
}

OneStatisticsForm::~OneStatisticsForm()
{
    // The place is saved here only when no close event has already saved it.
    if (!closed_)
        keepPlace();
}

void OneStatisticsForm::keepPlace()
{
    // Setting closed_ prevents the destructor from saving the place a second time.
    closed_ = true;
    ExamResultsState &state = console_.results;
    state.OneStatisticsOpen = false;
    // The position is converted to twips and clamped to the 16-bit range it is stored in.
    state.OneStatisticsTop = LivePositionTwips(pixelsToTwips(y()));
    state.OneStatisticsLeft = LivePositionTwips(pixelsToTwips(x()));
}

void OneStatisticsForm::showCounts(const LiveQuestionStats &stats)
{
    // Most keys change one row: the others keep their boxes untouched.
    const auto show = [](QLineEdit *box, const QString &text) {
        // Only boxes whose text changed are written to.
        if (box->text() != text)
            box->setText(text);
    };
    // Only the first stats.options rows are updated; the hidden rows keep their text.
    for (int i = 1; i <= stats.options; ++i) {
        show(counts_[size_t(i)], QString::number(stats.counts[size_t(i)]));
        show(shares_[size_t(i)], stats.shares[size_t(i)]);
    }
}

void OneStatisticsForm::showMarks(const std::array<bool, LiveOptionRows + 1> &marks)
{
    // The number of rows is recomputed from OptMaxAnswer rather than passed in by the caller.
    const int shown = console_.options.OptMaxAnswer ? 9 : 5;
    const QColor window = palette().color(QPalette::Base);
    for (int i = 1; i <= shown; ++i) {
        SetBoxColor(counts_[size_t(i)], marks[size_t(i)] ? RightAnswerColor : window);
        SetBoxColor(shares_[size_t(i)], marks[size_t(i)] ? RightAnswerColor : window);
    }
}

void OneStatisticsForm::closeEvent(QCloseEvent *event)
{
    keepPlace();
    QWidget::closeEvent(event);
}

void OneStatisticsForm::keyPressEvent(QKeyEvent *event)
{
    // Every key reaches the main key-down handler first. Escape then closes the window and skips
    // the key-press handler.
    console_.requests.mainKeyDown(console_, ConsoleKeyCode(event->key()), shiftMask(event->modifiers()));
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (!event->text().isEmpty())
        console_.requests.mainKeyPress(console_, event->text().at(0).unicode());
}

void OneStatisticsForm::keyReleaseEvent(QKeyEvent *event)
{
    console_.requests.mainKeyUp(console_, ConsoleKeyCode(event->key()), shiftMask(event->modifiers()));
}

void OneStatisticsForm::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing the right button over the window itself closes it.
    if (event->button() == Qt::RightButton)
        close();
}

bool OneStatisticsForm::eventFilter(QObject *watched, QEvent *event)
{
    // The same right-button release over any child closes the window and is consumed.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        close();
        return true;
    }
    // Context-menu events are swallowed, so the read-only boxes show no menu.
    if (event->type() == QEvent::ContextMenu)
        return true;
    return QWidget::eventFilter(watched, event);
}

void RefreshLiveQuestionStats(Console &console)
{
    ExamResultsState &results = console.results;
    // With no window open, the stale flag is cleared because nothing is waiting to be redrawn.
    if (!results.OneStatisticsOpen || !results.OneStatisticsWindow) {
        results.LiveStatsStale = false;
        return;
    }
    // While a host poll is active, the counts are only marked stale. FlushLiveQuestionStats
    // redraws them later.
    if (console.hostlink.PollActive) {
        results.LiveStatsStale = true;
        return;
    }
    results.LiveStatsStale = false;
    results.OneStatisticsWindow->showCounts(CountLiveAnswers(console));
}

void FlushLiveQuestionStats(Console &console)
{
    if (console.results.LiveStatsStale)
        RefreshLiveQuestionStats(console);
}

void MarkLiveStatsAnswer(Console &console)
{
    if (console.results.OneStatisticsOpen && console.results.OneStatisticsWindow)
        console.results.OneStatisticsWindow->showMarks(LiveStandardMarks(console));
}

void UnloadOneStatisticsForm(Console &console)
{
    // close runs closeEvent, which saves the place, and the window then deletes itself.
    if (OneStatisticsForm *window = console.results.OneStatisticsWindow)
        window->close();
}

void ResetOneStatisticsPosition(Console &console)
{
    // A value of -1 makes the next opening centre the window.
    console.results.OneStatisticsTop = -1;
    console.results.OneStatisticsLeft = -1;
}

void ToggleOneStatisticsForm(Console &console)
{
    // A second toggle while the window is open closes it.
    if (console.results.OneStatisticsOpen && console.results.OneStatisticsWindow) {
        UnloadOneStatisticsForm(console);
        return;
    }
    auto *window = new OneStatisticsForm(console, console.core.MainWindowWidget.data());
    window->show();
    // The new window is filled with counts and marks right after it is shown.
    RefreshLiveQuestionStats(console);
    MarkLiveStatsAnswer(console);
}
