#include "rating/recorder_window.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "rating/rating_state.h"
#include "rating/recorder_pictures.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tip keys follow the button order pause, stop, play, record, and they are looked up in
// console.texts.
constexpr const char *ButtonTips[] = {"MStr_DigRecItem(1)", "MStr_DigRecItem(2)", "MStr_DigRecItem(3)",
                                      "MStr_DigRecItem(7)"};
constexpr const char *ButtonNames[] = {"PauseButton", "StopButton", "PlayButton", "RecordButton"};

// A frame holding one time label, its caption set apart by blanks.
QGroupBox *timeFrame(QWidget *parent, const QString &caption, int fontSize, QLabel *&label)
{
    auto *frame = new QGroupBox(QLatin1Char(' ') + caption + QLatin1Char(' '), parent);
    QFont font = frame->font();
    font.setPointSize(fontSize);
    frame->setFont(font);
    label = new QLabel(frame);
    label->setAlignment(Qt::AlignCenter);
    // The label is wide enough for "00 : 00 : 00" in its own font plus 12 pixels, so a changing
    // time does not resize the frame.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00 : 00 : 00")) + 12);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->addWidget(label);
    return frame;
}

} // namespace

RecorderWindow::RecorderWindow(Console &console, const QString &name, const Rules &rules)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      console_(console), rules_(rules)
{
    setObjectName(name);
    setFont(LanguageFont(console));
    const TextVariables &t = console.texts;
    const int fontSize = RefFontSize(console);

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("PosSlider"));
    // With a page step of 1, a click on the groove moves the slider by a single unit.
    slider_->setPageStep(1);
    // The filter catches mouse presses and releases on the slider for the down and up rules.
    slider_->installEventFilter(this);
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // Every value change, including each move during a drag, becomes a sliderChange action;
        // drawView blocks these signals while it sets the value itself.
        act([this, value](Console &c) { rules_.sliderChange(c, value); });
    });
    lenFrame_ = timeFrame(this, t.value("MStr_WavLength"), fontSize, lenLabel_);
    posFrame_ = timeFrame(this, t.value("MStr_WavPos"), fontSize, posLabel_);
    tempText_ = new QLineEdit(this);
    // This 1-by-1 line edit exists only to take keyboard focus, through focusTempText and
    // mousePressEvent.
    tempText_->setFixedSize(1, 1);
    console.requests.previewKeys(console, this);
}

void RecorderWindow::makeButtons(QWidget *parent)
{
    const TextVariables &t = console_.texts;
    for (int i = 0; i < 4; ++i) {
        auto *button = new QToolButton(parent);
        button->setObjectName(QLatin1String(ButtonNames[i]));
        button->setToolTip(t.value(ButtonTips[i]));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(40, 36);
        // The rule is captured by value when the button is made, so each button keeps the rule for
        // its own index.
        connect(button, &QToolButton::clicked, this, [this, rule = rules_.buttons[size_t(i)]] { act(rule); });
        buttons_[size_t(i)] = button;
    }
}

void RecorderWindow::drawView(const RecorderView &v)
{
    setWindowTitle(v.Caption);
    for (int i = 0; i < 4; ++i) {
        QToolButton *button = buttons_[size_t(i)];
        const bool enabled = v.ButtonEnabled[size_t(i)];
        button->setEnabled(enabled);
        // While PauseImageShown is false, the pause button shows no picture at all.
        button->setIcon(i == PauseButtonIndex && !v.PauseImageShown ? QIcon()
                                                                   : RecorderButtonPicture(i, enabled));
    }
    {
        // The slider follows the state; only the teacher's moves are events.
        const QSignalBlocker quiet(slider_);
        slider_->setRange(v.Slider.Min, v.Slider.Max);
        slider_->setValue(v.Slider.Value);
    }
    slider_->setEnabled(v.Slider.Enabled);
    lenLabel_->setText(v.LenText);
    posLabel_->setText(v.PosText);
}

void RecorderWindow::focusTempText()
{
    tempText_->setFocus();
}

void RecorderWindow::closeFromCode()
{
    // The flag is reset right after close() because close runs closeEvent synchronously, so the
    // flag is seen only during that one close.
    closingFromCode_ = true;
    close();
    closingFromCode_ = false;
}

bool RecorderWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == slider_ && event->type() == QEvent::MouseButtonPress) {
        // An event filter runs before the slider itself, so sliderDown is acted on before the
        // press moves the slider.
        act(rules_.sliderDown);
    } else if (watched == slider_ && event->type() == QEvent::MouseButtonRelease) {
        // After the slider has taken the release and its last move.
        QTimer::singleShot(0, this, [this] { act(rules_.sliderUp); });
    }
    // The base result is passed on, so the slider still handles the press and release itself.
    return QWidget::eventFilter(watched, event);
}

void RecorderWindow::mousePressEvent(QMouseEvent *event)
{
    // A click on the window background moves keyboard focus to the hidden line edit.
    focusTempText();
    QWidget::mousePressEvent(event);
}
