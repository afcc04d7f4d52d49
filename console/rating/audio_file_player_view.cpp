/*
 * Builds the player panel (point list, length and position frames, slider, and Play, Stop, A and B
 * buttons) and drives an AudioFileSession from it. Each user action calls the session and then
 * refresh(), which redraws every control from the session's state, so the view holds no playback
 * state of its own. While the session plays, a 100 ms timer ticks the session and refreshes the
 * panel, and refresh() itself starts and stops that timer. Slider grabs reach the session through
 * an event filter, and drawing_ keeps the view's own slider updates away from it.
 */
#include "rating/audio_file_player_view.h"

#include "core/console.h"
#include "core/message_box.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "rating/audio_file_session.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Time between session ticks while a file plays.
constexpr int RecTimerMs = 100;
constexpr int PointListFontSize = 9;
// Characters of the widest point line.
constexpr int PointLineLength = 36;

// Icon-only button; autoDefault is off so it never becomes the default button that Enter presses.
QPushButton *makeButton(QWidget *parent, const char *name, QStyle::StandardPixmap icon, const QString &tip)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setIcon(QApplication::style()->standardIcon(icon));
    button->setToolTip(tip);
    return button;
}

} // namespace

QPushButton *MakeCaptionButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

AudioFilePlayerView::AudioFilePlayerView(Console &console, AudioFileSession &session, QWidget *parent)
    : QWidget(parent), console_(console), session_(session)
{
    const TextVariables &t = console.texts;
    const int fontSize = RefFontSize(console);
    auto *planeLabel = new QLabel(t.value("MStr_WR_PlayPlane"), this);
    planeLabel->setObjectName(QStringLiteral("PlayPlaneLabel"));
    SetControlFontSize(planeLabel, fontSize);
    pointList_ = new QListWidget(this);
    pointList_->setObjectName(QStringLiteral("PointList"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(PointListFontSize);
    pointList_->setFont(fixed);
    // The list is at least as wide as 36 zeros in the 9-point fixed font, the widest point line.
    pointList_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(PointLineLength, u'0')));

    lenFrame_ = new QGroupBox(u' ' + t.value("MStr_WavLength") + u' ', this);
    lenFrame_->setObjectName(QStringLiteral("LenFrame"));
    posFrame_ = new QGroupBox(u' ' + t.value("MStr_WavPos") + u' ', this);
    posFrame_->setObjectName(QStringLiteral("PosFrame"));
    lenLabel_ = new QLabel(lenFrame_);
    lenLabel_->setObjectName(QStringLiteral("LenLabel"));
    posLabel_ = new QLabel(posFrame_);
    posLabel_->setObjectName(QStringLiteral("PosLabel"));
    for (auto [frame, label] : {std::pair{lenFrame_, lenLabel_}, std::pair{posFrame_, posLabel_}}) {
        label->setAlignment(Qt::AlignCenter);
        (new QVBoxLayout(frame))->addWidget(label);
        SetControlFontSize(frame, fontSize);
    }

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("PosSlider"));
    slider_->installEventFilter(this);
    // Moves made by the user seek; the ones refresh() makes while drawing_ is set are dropped
    // here.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        if (drawing_)
            return;
        session_.sliderMoved(value);
        refresh();
    });

    playButton_ = makeButton(this, "PlayButton", QStyle::SP_MediaPlay, t.item("MStr_DigRecItem", 3).trimmed());
    stopButton_ = makeButton(this, "StopButton", QStyle::SP_MediaStop, t.item("MStr_DigRecItem", 2).trimmed());
    connect(playButton_, &QPushButton::clicked, this, &AudioFilePlayerView::play);
    connect(stopButton_, &QPushButton::clicked, this, &AudioFilePlayerView::stop);
    aButton_ = MakeCaptionButton(this, "AButton", QStringLiteral("A"));
    bButton_ = MakeCaptionButton(this, "BButton", QStringLiteral("B"));
    // A and B only signal the window, which keeps the points.
    connect(aButton_, &QPushButton::clicked, this, [this] { emit pointClicked(true); });
    connect(bButton_, &QPushButton::clicked, this, [this] { emit pointClicked(false); });

    recTimer_ = new QTimer(this);
    recTimer_->setObjectName(QStringLiteral("RecTimer"));
    recTimer_->setInterval(RecTimerMs);
    connect(recTimer_, &QTimer::timeout, this, [this] {
        session_.tick();
        refresh();
    });

    auto *times = new QHBoxLayout;
    times->addWidget(lenFrame_);
    times->addWidget(posFrame_);
    buttons_ = new QHBoxLayout;
    buttons_->addWidget(playButton_);
    buttons_->addWidget(stopButton_);
    buttons_->addWidget(aButton_);
    buttons_->addWidget(bButton_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(planeLabel);
    layout->addWidget(pointList_, 1);
    layout->addLayout(times);
    layout->addWidget(slider_);
    layout->addLayout(buttons_);
}

// Without a file (pointsEnabled false) the slider range is 0 to 0 and both labels show zero; with
// a 185-second file the slider runs from 0 to 185.
void AudioFilePlayerView::refresh()
{
    const bool file = session_.pointsEnabled();
    const int length = file ? session_.lengthSecond() : 0;
    // setMaximum and setValue can emit valueChanged, and drawing_ makes the slider handler ignore
    // that; otherwise it would seek and call refresh again.
    drawing_ = true;
    slider_->setMaximum(length);
    slider_->setValue(file ? session_.sliderSecond() : 0);
    drawing_ = false;
    slider_->setEnabled(file);
    lenLabel_->setText(FormatSecondsHms(length));
    posLabel_->setText(FormatSecondsHms(file ? session_.positionSecond() : 0));
    playButton_->setEnabled(session_.playEnabled());
    stopButton_->setEnabled(session_.stopEnabled());
    aButton_->setEnabled(file);
    bButton_->setEnabled(file);
    const bool playing = session_.playState() == AudioFileSession::Playing;
    // The timer is started only when idle, because start() on a running timer restarts its
    // interval; any state other than Playing stops it.
    if (playing && !recTimer_->isActive())
        recTimer_->start();
    else if (!playing)
        recTimer_->stop();
}

void AudioFilePlayerView::failed(const char *text)
{
    const TextVariables &t = console_.texts;
    ShowMessage(console_, t.value(text), 64, t.value("MStr_Message"));
}

void AudioFilePlayerView::chooseFile(const QString &path)
{
    // The panel is refreshed before the message so it shows the new state while the box is up.
    // Only Playing counts as success: NotPlayable gets the open-file message, and Unreadable and
    // OutputRefused get the play-procedure message.
    const AudioFileSession::FileChoice choice = session_.chooseFile(path);
    refresh();
    if (choice == AudioFileSession::FileChoice::NotPlayable)
        failed("MStr_OpenFileFail");
    else if (choice != AudioFileSession::FileChoice::Playing)
        failed("MStr_OpenPlayProcedureFail");
    emit keysBack();
}

void AudioFilePlayerView::play()
{
    emit keysBack();
    const bool playing = session_.play();
    refresh();
    if (!playing)
        failed("MStr_OpenPlayProcedureFail");
}

void AudioFilePlayerView::stop()
{
    session_.stop();
    refresh();
}

void AudioFilePlayerView::halt() { recTimer_->stop(); }

bool AudioFilePlayerView::eventFilter(QObject *watched, QEvent *event)
{
    // Acts only while a file is loaded, since refresh() disables the slider otherwise. On a press,
    // the session halts playback if it was playing and notes that it should resume.
    if (watched == slider_ && slider_->isEnabled()) {
        if (event->type() == QEvent::MouseButtonPress) {
            session_.sliderPressed();
            refresh();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The slider takes the release first, so it stands where it
            // was let go when the playback goes on.
            QMetaObject::invokeMethod(this, [this] {
                if (!session_.sliderReleased())
                    failed("MStr_OpenPlayProcedureFail");
                refresh();
                emit keysBack();
            }, Qt::QueuedConnection);
        }
    }
    // The event is never consumed, so the slider still handles the press and the drag itself.
    return QWidget::eventFilter(watched, event);
}

// A negative row rebuilds the list from line(1) to line(count) and selects the first line;
// otherwise row counts from 1, so row 3 rewrites list item 2.
void AudioFilePlayerView::showLines(int count, const std::function<QString(int)> &line, int row)
{
    if (row < 0) {
        pointList_->clear();
        for (int n = 1; n <= count; ++n)
            pointList_->addItem(line(n));
        pointList_->setCurrentRow(0);
        return;
    }
    pointList_->item(row - 1)->setText(line(row));
}
