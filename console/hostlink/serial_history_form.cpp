/*
 * Shows console.hostlink.History in a tool window and lets the user clear it or save it. A 200 ms
 * timer, started on show and stopped on hide, calls refresh. refresh compares the model's
 * revision, cut count and text size with what is on screen, then either appends the new tail with
 * its colour runs or rebuilds the view. A 1x1 line edit keeps the focus, so Delete, Space or
 * Backspace released there clears the log. A close request only hides the window until
 * HistoryWindowMayClose is set. The free functions load, unload, toggle and hide the single
 * instance held in HostLinkState.
 */
#include "hostlink/serial_history_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/folder_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "platform/file_dialog.h"
#include "platform/settings_text.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Sizes below are written in twips and divided by this value: 11100 twips gives 925 pixels.
constexpr int TwipsPerPixel = 12;

// Renders the log text from position from onward. Runs that end at or before from are skipped, and
// a run that starts earlier is cut at from. The text between runs is in the default format, each
// run is in its colour, and the text after the last run follows. For example, with from 10 and a
// run covering 8 to 13, only 10 to 13 is inserted, coloured.
void appendRendered(QTextEdit *view, const TransmissionLog &log, qsizetype from)
{
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    // The view shows lines; the model keeps CR LF for saving.
    const auto plain = [](QString text) { return text.remove(QLatin1Char('\r')); };
    QTextCharFormat normal;
    qsizetype at = from;
    for (const LogColorRun &run : log.colorRuns()) {
        if (run.start + run.length <= from)
            continue;
        const qsizetype start = std::max(run.start, from);
        cursor.insertText(plain(log.text().mid(at, start - at)), normal);
        QTextCharFormat colored;
        colored.setForeground(QColor::fromRgb(run.color));
        cursor.insertText(plain(log.text().mid(start, run.start + run.length - start)), colored);
        at = run.start + run.length;
    }
    cursor.insertText(plain(log.text().mid(at)), normal);
}

} // namespace

SerialHistoryForm::SerialHistoryForm(Console &console, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      console_(console)
{
    // The language's font face at load; the texts follow the language each
    // time the window comes up.
    setFont(LanguageFont(console));
    // Host version 3 and above gets the wider window: 13100 twips gives 1091 pixels, against 925.
    const bool wide = console.options.OptVoqHostVer >= 3;
    setFixedSize((wide ? 13100 : 11100) / TwipsPerPixel, 6108 / TwipsPerPixel);

    log_ = new QTextEdit(this);
    log_->setFont(QFont(QStringLiteral("Monospace")));
    log_->setLineWrapMode(QTextEdit::NoWrap);
    log_->setFixedSize((wide ? 12692 : 10692) / TwipsPerPixel, 4860 / TwipsPerPixel);
    tempText_ = new QLineEdit(this);
    // A 1x1 box: it is not for typing; it holds the focus so the clearing keys reach the event
    // filter.
    tempText_->setFixedSize(1, 1);
    tempText_->installEventFilter(this);

    saveButton_ = new QPushButton(this);
    clearButton_ = new QPushButton(this);
    closeButton_ = new QPushButton(this);
    connect(saveButton_, &QPushButton::clicked, this, &SerialHistoryForm::pressSave);
    connect(clearButton_, &QPushButton::clicked, this, &SerialHistoryForm::pressClear);
    connect(closeButton_, &QPushButton::clicked, this, &SerialHistoryForm::hideToConsole);
    applyLanguageTexts();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(tempText_);
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(clearButton_);
    buttons->addWidget(closeButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(log_);
    layout->addLayout(buttons);

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setInterval(200);
    connect(refreshTimer_, &QTimer::timeout, this, &SerialHistoryForm::refresh);
}

SerialHistoryForm::~SerialHistoryForm() = default;

void SerialHistoryForm::applyLanguageTexts()
{
    const TextVariables &t = console_.texts;
    setWindowTitle(t.value("MStr_SerialHistoryFormCaption"));
    const std::pair<QPushButton *, const char *> buttons[] = {
        {saveButton_, "MStr_Save"}, {clearButton_, "MStr_Clear"}, {closeButton_, "MStr_Close"}};
    for (const auto &[button, key] : buttons) {
        button->setText(t.value(key));
        QFont font = button->font();
        font.setPointSize(RefFontSize(console_));
        button->setFont(font);
    }
}

void SerialHistoryForm::refresh()
{
    const TransmissionLog &log = console_.hostlink.History;
    // An unchanged revision means nothing new, so the view is left alone.
    if (log.revision() == shownRevision_)
        return;
    // After a cut or a shrink the shown text is no longer a prefix of the model, so the view is
    // rebuilt from empty. Since the shown cut count starts as all ones, the first refresh always
    // renders everything.
    if (log.cuts() != shownCuts_ || log.text().size() < shownSize_) {
        log_->clear();
        shownSize_ = 0;
    }
    appendRendered(log_, log, shownSize_);
    shownSize_ = log.text().size();
    shownRevision_ = log.revision();
    shownCuts_ = log.cuts();
    // Moves the caret and the scroll bar to the end, so the newest frame is visible.
    log_->moveCursor(QTextCursor::End);
    log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
}

void SerialHistoryForm::pressClear()
{
    // Empties the model; refresh then sees the new revision or the smaller size and empties the
    // view.
    console_.hostlink.History.clear();
    refresh();
    tempText_->setFocus();
}

void SerialHistoryForm::pressSave()
{
    const QString path = ChooseSaveFile(console_.saveFileResponder, console_.folders.DefaultExportFolder,
                                         QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
    console_.WaitMs(500);
    // A cancelled dialog gives a blank path, and nothing is saved.
    if (!path.trimmed().isEmpty())
        SaveHistoryLog(console_, path);
    tempText_->setFocus();
}

void SerialHistoryForm::hideToConsole()
{
    hide();
    refreshTimer_->stop();
}

void SerialHistoryForm::closeEvent(QCloseEvent *event)
{
    // This is set only while the window is being unloaded; otherwise closing hides it and stops
    // the timer.
    if (console_.hostlink.HistoryWindowMayClose) {
        event->accept();
        return;
    }
    event->ignore();
    hideToConsole();
}

void SerialHistoryForm::keyPressEvent(QKeyEvent *event)
{
    // F7 hides the window here, just as F7 in the main window toggles it.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F7) {
        hideToConsole();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SerialHistoryForm::eventFilter(QObject *watched, QEvent *event)
{
    // The key release is consumed, so the 1x1 box never receives these keys.
    if (watched == tempText_ && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Space || key == Qt::Key_Backspace) {
            pressClear();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SerialHistoryForm::showEvent(QShowEvent *event)
{
    // Captions are reapplied on each show, so a language change takes effect. refresh runs before
    // the timer starts, so the view is current at once.
    applyLanguageTexts();
    refresh();
    refreshTimer_->start();
    QWidget::showEvent(event);
}

void SerialHistoryForm::mousePressEvent(QMouseEvent *event)
{
    // A click anywhere returns the focus to the hidden box, so the clearing keys work again.
    tempText_->setFocus();
    QWidget::mousePressEvent(event);
}

void LoadHistoryWindow(Console &console)
{
    HostLinkState &h = console.hostlink;
    // A second load does nothing and keeps the log.
    if (h.HistoryForm)
        return;
    h.HistoryWindowMayClose = false;
    h.History.clear();
    h.HistoryForm = std::make_unique<SerialHistoryForm>(console);
    h.HistoryWindowOpen = true;
}

void UnloadHistoryWindow(Console &console)
{
    HostLinkState &h = console.hostlink;
    if (!h.HistoryForm)
        return;
    // Set before close so closeEvent accepts instead of hiding.
    h.HistoryWindowMayClose = true;
    h.HistoryForm->close();
    h.HistoryForm.reset();
    h.HistoryWindowOpen = false;
}

void ToggleHistoryWindow(Console &console)
{
    HostLinkState &h = console.hostlink;
    // Does nothing while the option is off, the window is not loaded, or HistoryWindowTag holds
    // text.
    if (!console.options.OptHistory || !h.HistoryForm || !h.HistoryWindowTag.isEmpty())
        return;
    // Close only hides the window here, because closing is not allowed while it is loaded.
    if (h.HistoryForm->isVisible())
        h.HistoryForm->close();
    else
        h.HistoryForm->show();
}

void HideHistoryWindow(Console &console)
{
    if (console.hostlink.HistoryForm && console.hostlink.HistoryForm->isVisible())
        console.hostlink.HistoryForm->close();
}

bool SaveHistoryLog(Console &console, const QString &path)
{
    // Writes the model text, CR LF line ends included, encoded with the console's codec; returns
    // what writeFileAtomically reports.
    return writeFileAtomically(path, console.codec.fromUnicode(console.hostlink.History.text()), nullptr, false);
}
