#include "rating/recorder_form_v2.h"

#include "core/console.h"
#include "core/utilities.h"
#include "mainwin/key_handling.h"
#include "platform/mp3_recording.h"
#include "rating/mp3_recorder.h"
#include "rating/rating_state.h"
#include "rating/recorder_pictures.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtEndian>

namespace {

constexpr const char *ButtonTips[] = {"MStr_DigRecItem(1)", "MStr_DigRecItem(2)", "MStr_DigRecItem(3)",
                                      "MStr_DigRecItem(7)"};
constexpr const char *ButtonNames[] = {"PauseButton", "StopButton", "PlayButton", "RecordButton"};

// The black picture the recording draws its sound wave into: the last
// sound reported, one column a pixel.
class WavePicture : public QWidget {
public:
    WavePicture(Console &console, QWidget *parent) : QWidget(parent), console_(console)
    {
        setObjectName(QStringLiteral("PictureWave"));
        setFixedSize(150, 44);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        const Mp3Recording *recording = console_.rating.Mp3.Recorder.get();
        if (!recording || !recording->isRecording())
            return;
        const QByteArray &sound = recording->lastSound();
        constexpr int frameBytes = Mp3Recording::InputFormat.blockAlign();
        const qsizetype frames = sound.size() / frameBytes;
        if (frames == 0)
            return;
        p.setPen(QColor(0x30, 0xe0, 0x30));
        const int middle = height() / 2;
        for (int x = 0; x < width(); ++x) {
            const qsizetype frame = frames * x / width();
            const qint16 level = qFromLittleEndian<qint16>(sound.constData() + frame * frameBytes);
            const int y = middle - level * middle / 32768;
            p.drawLine(x, middle, x, y);
        }
    }

private:
    Console &console_;
};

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

RecorderForm_V2::RecorderForm_V2(Console &console)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      console_(console)
{
    setObjectName(QStringLiteral("RecorderForm_V2"));
    setFont(LanguageFont(console));
    const TextVariables &t = console.texts;
    const int fontSize = RefFontSize(console);
    LoadMp3Recorder(console);
    Mp3RecorderState &m = console.rating.Mp3;

    auto *buttonFrame = new QGroupBox(this);
    auto *buttonRow = new QHBoxLayout(buttonFrame);
    buttonRow->setContentsMargins(4, 4, 4, 4);
    buttonRow->setSpacing(2);
    void (*const rules[])(Console &) = {Mp3Recorder_Pause, Mp3Recorder_Stop, Mp3Recorder_Play, Mp3Recorder_Record};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QToolButton(buttonFrame);
        button->setObjectName(QLatin1String(ButtonNames[i]));
        button->setToolTip(t.value(ButtonTips[i]));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(40, 36);
        connect(button, &QToolButton::clicked, this, [this, rule = rules[i]] { act(rule); });
        buttons_[size_t(i)] = button;
        buttonRow->addWidget(button);
    }
    pictureWave_ = new WavePicture(console, this);

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("PosSlider"));
    slider_->setPageStep(1);
    slider_->installEventFilter(this);
    connect(slider_, &QSlider::valueChanged, this,
            [this](int value) { act([value](Console &c) { Mp3Recorder_SliderChange(c, value); }); });

    QGroupBox *lenFrame = timeFrame(this, t.value("MStr_WavLength"), fontSize, lenLabel_);
    QGroupBox *posFrame = timeFrame(this, t.value("MStr_WavPos"), fontSize, posLabel_);

    browse_ = new QToolButton(this);
    browse_->setObjectName(QStringLiteral("CommandBrowseFile"));
    browse_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    browse_->setIconSize(QSize(20, 20));
    browse_->setToolTip(QLatin1Char(' ') + t.value("MStr_MenuSaveFileFile") + QLatin1Char(' '));
    connect(browse_, &QToolButton::clicked, this, [this] { act(Mp3Recorder_Browse); });
    pathText_ = new QLineEdit(this);
    pathText_->setObjectName(QStringLiteral("PathText"));
    pathText_->setReadOnly(true);
    pathText_->setFocusPolicy(Qt::NoFocus);
    pathText_->setMinimumWidth(160);
    labelSize_ = new QLabel(this);
    labelSize_->setObjectName(QStringLiteral("LabelSize"));
    labelSize_->hide();
    tempText_ = new QLineEdit(this);
    tempText_->setFixedSize(1, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(buttonFrame);
    top->addWidget(pictureWave_, 0, Qt::AlignVCenter);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lenFrame);
    bottom->addWidget(posFrame);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(pathText_, 1);
    pathRow->addWidget(browse_);
    bottom->addLayout(pathRow, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addLayout(top);
    layout->addWidget(slider_);
    layout->addLayout(bottom);
    layout->addWidget(tempText_);

    connect(m.StatusTimer.get(), &QTimer::timeout, this, [this] { follow(Mp3Recorder_StatusTimer); });
    connect(m.FlashTimer.get(), &QTimer::timeout, this, [this] { follow(Mp3Recorder_FlashTimer); });
    Mp3Recording *recording = m.Recorder.get();
    connect(recording, &Mp3Recording::started, this, [this] { follow(Mp3Recorder_Started); });
    connect(recording, &Mp3Recording::sizeChanged, this, [this](qint64 bytes) {
        follow([bytes](Console &c) { Mp3Recorder_Size(c, bytes); });
        pictureWave_->update();
    });
    connect(recording, &Mp3Recording::lengthChanged, this,
            [this](qint64 ms) { follow([ms](Console &c) { Mp3Recorder_Length(c, ms); }); });
    connect(recording, &Mp3Recording::ended, this, [this] { follow(Mp3Recorder_Ended); });

    PreviewConsoleKeys(console, this);
    redraw();
    setFixedSize(sizeHint());
    CenterForm(this);
    SetFormZOrder(this);
}

RecorderForm_V2::~RecorderForm_V2() = default;

template <typename Rule>
void RecorderForm_V2::act(Rule rule)
{
    rule(console_);
    redraw();
    tempText_->setFocus();
}

template <typename Rule>
void RecorderForm_V2::follow(Rule rule)
{
    rule(console_);
    redraw();
}

void RecorderForm_V2::redraw()
{
    const Mp3RecorderState &m = console_.rating.Mp3;
    const RecorderView &v = m.View;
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
    browse_->setEnabled(m.BrowseEnabled);
    pathText_->setText(m.PathText);
    labelSize_->setText(m.SizeText);
}

void RecorderForm_V2::closeFromCode()
{
    close();
}

void RecorderForm_V2::closeEvent(QCloseEvent *event)
{
    Mp3Recorder_Unload(console_);
    event->accept();
    if (console_.rating.Mp3RecorderWindow.get() == this)
        console_.rating.Mp3RecorderWindow.release()->deleteLater();
}

bool RecorderForm_V2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == slider_ && event->type() == QEvent::MouseButtonPress)
        act(Mp3Recorder_SliderDown);
    else if (watched == slider_ && event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [this] { act(Mp3Recorder_SliderUp); });
    return QWidget::eventFilter(watched, event);
}

void RecorderForm_V2::mousePressEvent(QMouseEvent *event)
{
    tempText_->setFocus();
    QWidget::mousePressEvent(event);
}
