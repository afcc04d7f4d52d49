/*
 * Builds the MP3 recorder window on RecorderWindow with the MP3 rules. It adds a live wave
 * picture, a read-only path box with a browse button, and a hidden size label. Buttons, the slider
 * and browse go through act. The status and flash timers and the Mp3Recording signals (started,
 * sizeChanged, lengthChanged, failed) go through follow, each passing its value to the matching
 * Mp3Recorder handler. LoadMp3Recorder must run first, because the constructor connects to the
 * recording object held in console.rating.Mp3. Every close unloads the recorder and schedules the
 * window for deletion, with no query first.
 */
#include "rating/recorder_form_v2.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/mp3_recording.h"
#include "rating/mp3_recorder.h"
#include "rating/rating_state.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtEndian>

namespace {

const RecorderWindow::Rules Mp3RecorderRules{
    {Mp3Recorder_Pause, Mp3Recorder_Stop, Mp3Recorder_Play, Mp3Recorder_Record},
    Mp3Recorder_SliderChange,
    Mp3Recorder_SliderDown,
    Mp3Recorder_SliderUp,
};

// The black picture the recording draws its sound wave into: the last
// sound reported, one column a pixel.
class WavePicture : public QWidget {
public:
    // The fixed width of 150 gives 150 pixel columns, and each column draws one sampled frame.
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
        // The picture stays plain black unless a recording is running.
        if (!recording || !recording->isRecording())
            return;
        const QByteArray &sound = recording->lastSound();
        // A frame is InputFormat.blockAlign bytes long, and the integer division drops any
        // trailing partial frame.
        constexpr int frameBytes = Mp3Recording::InputFormat.blockAlign();
        const qsizetype frames = sound.size() / frameBytes;
        if (frames == 0)
            return;
        p.setPen(QColor(0x30, 0xe0, 0x30));
        const int middle = height() / 2;
        for (int x = 0; x < width(); ++x) {
            // Each column is mapped to a frame by scaling: 600 frames across 150 columns take
            // every fourth frame, and with fewer frames than columns, frames repeat.
            const qsizetype frame = frames * x / width();
            // Only the first two bytes of each frame are drawn, read as a signed little-endian
            // sample.
            const qint16 level = qFromLittleEndian<qint16>(sound.constData() + frame * frameBytes);
            // The sample is scaled to half the height: with a height of 44 the middle is 22, so a
            // level of 16384 gives y = 22 - 11 = 11, and -32768 gives y = 44.
            const int y = middle - level * middle / 32768;
            p.drawLine(x, middle, x, y);
        }
    }

private:
    Console &console_;
};

} // namespace

RecorderForm_V2::RecorderForm_V2(Console &console)
    : RecorderWindow(console, QStringLiteral("RecorderForm_V2"), Mp3RecorderRules)
{
    // The recorder object must exist before the signal connections below are made.
    LoadMp3Recorder(console);
    const TextVariables &t = console.texts;
    Mp3RecorderState &m = console.rating.Mp3;

    auto *buttonFrame = new QGroupBox(this);
    auto *buttonRow = new QHBoxLayout(buttonFrame);
    buttonRow->setContentsMargins(4, 4, 4, 4);
    buttonRow->setSpacing(2);
    makeButtons(buttonFrame);
    for (QToolButton *button : buttons_)
        buttonRow->addWidget(button);
    pictureWave_ = new WavePicture(console, this);

    browse_ = new QToolButton(this);
    browse_->setObjectName(QStringLiteral("CommandBrowseFile"));
    browse_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    browse_->setIconSize(QSize(20, 20));
    browse_->setToolTip(QLatin1Char(' ') + t.value("MStr_MenuSaveFileFile") + QLatin1Char(' '));
    connect(browse_, &QToolButton::clicked, this, [this] { act(Mp3Recorder_Browse); });
    pathText_ = new QLineEdit(this);
    pathText_->setObjectName(QStringLiteral("PathText"));
    pathText_->setReadOnly(true);
    // NoFocus keeps the path box from taking keyboard focus.
    pathText_->setFocusPolicy(Qt::NoFocus);
    pathText_->setMinimumWidth(160);
    labelSize_ = new QLabel(this);
    labelSize_->setObjectName(QStringLiteral("LabelSize"));
    // The label stays hidden, although redraw still keeps its text current.
    labelSize_->hide();

    auto *top = new QHBoxLayout;
    top->addWidget(buttonFrame);
    top->addWidget(pictureWave_, 0, Qt::AlignVCenter);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lenFrame_);
    bottom->addWidget(posFrame_);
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
    // Each size report also repaints the wave picture, so the wave is redrawn as often as sizes
    // arrive.
    connect(recording, &Mp3Recording::sizeChanged, this, [this](qint64 bytes) {
        // The byte count is captured by value, so the handler receives the value from this
        // particular signal.
        follow([bytes](Console &c) { Mp3Recorder_Size(c, bytes); });
        pictureWave_->update();
    });
    connect(recording, &Mp3Recording::lengthChanged, this,
            [this](qint64 ms) { follow([ms](Console &c) { Mp3Recorder_Length(c, ms); }); });
    connect(recording, &Mp3Recording::failed, this, [this](Mp3Recording::Failure failure) {
        follow([failure](Console &c) { Mp3Recorder_Failed(c, failure); });
    });

    redraw();
    // The window is fixed at its layout's size hint.
    setFixedSize(sizeHint());
    CenterOnMainForm(console, this);
    SetFormZOrder(this);
}

RecorderForm_V2::~RecorderForm_V2() = default;

void RecorderForm_V2::redraw()
{
    const Mp3RecorderState &m = console_.rating.Mp3;
    drawView(m.View);
    browse_->setEnabled(m.BrowseEnabled);
    pathText_->setText(m.PathText);
    labelSize_->setText(m.SizeText);
}

void RecorderForm_V2::closeEvent(QCloseEvent *event)
{
    // Unlike the console recorder window, this close asks nothing first and is always accepted.
    Mp3Recorder_Unload(console_);
    event->accept();
    if (console_.rating.Mp3RecorderWindow.get() == this)
        console_.rating.Mp3RecorderWindow.release()->deleteLater();
}

