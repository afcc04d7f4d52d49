#include "rating/recorder_form.h"

#include "core/console.h"
#include "core/utilities.h"
#include "mainwin/busy_and_focus.h"
#include "mainwin/key_handling.h"
#include "rating/console_recorder.h"
#include "rating/rating_state.h"
#include "rating/recorder_pictures.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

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
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00 : 00 : 00")) + 12);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->addWidget(label);
    return frame;
}

} // namespace

RecorderForm::RecorderForm(Console &console)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      console_(console)
{
    setObjectName(QStringLiteral("RecorderForm"));
    setFont(LanguageFont(console));
    const TextVariables &t = console.texts;
    const int fontSize = RefFontSize(console);
    LoadConsoleRecorder(console);

    auto *menuBar = new QMenuBar(this);
    fileMenu_ = menuBar->addMenu(t.value("MStr_MenuFile"));
    open_ = fileMenu_->addAction(t.value("MStr_MenuOpenOldFile"));
    save_ = fileMenu_->addAction(t.value("MStr_MenuSaveFileFile"));
    quality_ = fileMenu_->addAction(t.value("MStr_RecQuality"));
    fileMenu_->addSeparator();
    exit_ = fileMenu_->addAction(t.value("MStr_MenuExit"));
    connect(open_, &QAction::triggered, this, [this] { act(Recorder_OpenFile); });
    connect(save_, &QAction::triggered, this, [this] { act(Recorder_SaveFile); });
    connect(quality_, &QAction::triggered, this, [this] { act(Recorder_Quality); });
    connect(exit_, &QAction::triggered, this, &QWidget::close);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(2);
    void (*const rules[])(Console &) = {Recorder_Pause, Recorder_Stop, Recorder_Play, Recorder_Record};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(ButtonNames[i]));
        button->setToolTip(t.value(ButtonTips[i]));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(40, 36);
        connect(button, &QToolButton::clicked, this, [this, rule = rules[i]] { act(rule); });
        buttons_[size_t(i)] = button;
        buttonRow->addWidget(button);
    }
    buttonRow->addStretch();
    lenFrame_ = timeFrame(this, t.value("MStr_WavLength"), fontSize, lenLabel_);
    posFrame_ = timeFrame(this, t.value("MStr_WavPos"), fontSize, posLabel_);
    buttonRow->addWidget(lenFrame_);
    buttonRow->addWidget(posFrame_);

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("PosSlider"));
    slider_->setPageStep(1);
    slider_->installEventFilter(this);
    connect(slider_, &QSlider::valueChanged, this,
            [this](int value) { act([value](Console &c) { Recorder_SliderChange(c, value); }); });

    tempText_ = new QLineEdit(this);
    tempText_->setFixedSize(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addLayout(buttonRow);
    layout->addWidget(slider_);
    layout->addWidget(tempText_);

    WavRecorderState &w = console.rating.Wav;
    connect(w.RecTimer.get(), &QTimer::timeout, this, [this] { follow(Recorder_RecTimer); });
    connect(w.FlashTimer.get(), &QTimer::timeout, this, [this] { follow(Recorder_FlashTimer); });

    PreviewConsoleKeys(console, this);
    redraw();
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
    CenterOnMainForm(console, this);
    SetFormZOrder(this);
}

RecorderForm::~RecorderForm() = default;

template <typename Rule>
void RecorderForm::act(Rule rule)
{
    rule(console_);
    redraw();
    tempText_->setFocus();
}

template <typename Rule>
void RecorderForm::follow(Rule rule)
{
    rule(console_);
    redraw();
}

void RecorderForm::redraw()
{
    const WavRecorderState &w = console_.rating.Wav;
    const RecorderView &v = w.View;
    setWindowTitle(v.Caption);
    for (int i = 0; i < 4; ++i) {
        QToolButton *button = buttons_[size_t(i)];
        const bool enabled = v.ButtonEnabled[size_t(i)];
        button->setEnabled(enabled);
        button->setIcon(i == PauseButtonIndex && !v.PauseImageShown ? QIcon()
                                                                   : RecorderButtonPicture(i, enabled));
    }
    {
        const QSignalBlocker quiet(slider_);
        slider_->setRange(v.Slider.Min, v.Slider.Max);
        slider_->setValue(v.Slider.Value);
    }
    slider_->setEnabled(v.Slider.Enabled);
    lenLabel_->setText(v.LenText);
    posLabel_->setText(v.PosText);
    lenLabel_->setToolTip(w.LenTip);
    lenFrame_->setToolTip(w.LenTip);
    fileMenu_->setEnabled(w.FileMenuEnabled);
    save_->setEnabled(w.SaveMenuEnabled);
}

void RecorderForm::closeFromCode()
{
    closingFromCode_ = true;
    close();
    closingFromCode_ = false;
}

void RecorderForm::closeEvent(QCloseEvent *event)
{
    if (!Recorder_QueryUnload(console_, !closingFromCode_)) {
        event->ignore();
        redraw();
        return;
    }
    Recorder_Unload(console_);
    event->accept();
    // The window goes once its close has run.
    if (console_.rating.RecorderWindow.get() == this)
        console_.rating.RecorderWindow.release()->deleteLater();
}

bool RecorderForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == slider_ && event->type() == QEvent::MouseButtonPress)
        act(Recorder_SliderDown);
    else if (watched == slider_ && event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [this] { act(Recorder_SliderUp); });
    return QWidget::eventFilter(watched, event);
}

void RecorderForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    RestoreKeyFocus(console_);
}

void RecorderForm::mousePressEvent(QMouseEvent *event)
{
    tempText_->setFocus();
    QWidget::mousePressEvent(event);
}
