#include "coursework/acc_setup_form.h"

#include "core/console.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "coursework/acc_segments.h"
#include "coursework/acc_setup_session.h"
#include "coursework/acc_source_browser.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"
#include "options/option_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int RecTimerMs = 100;
constexpr int PointListFontSize = 9;

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

AccSetupForm::AccSetupForm(Console &console)
    : QDialog(nullptr), console_(console), session_(std::make_unique<AccSetupSession>(console))
{
    setObjectName(QStringLiteral("AccSetupForm"));
    setFont(LanguageFont(console));
    setWindowTitle(console.texts.item("MStr_StuffMakeItem", 6).trimmed());
    buildControls();
    SetFormZOrder(this);

    CourseworkState &cw = console.coursework;
    if (cw.AccSetupDrive.isEmpty() || !browser_->open(cw.AccSetupDrive, cw.AccSetupFolder, cw.AccSetupFileFolder))
        browser_->openDefault();
    showSegments(-1);
    refresh();
    session_->open();
    CenterOnMainForm(console, this);
}

AccSetupForm::~AccSetupForm() = default;

void AccSetupForm::buildControls()
{
    const TextVariables &t = console_.texts;
    const int fontSize = RefFontSize(console_);
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setFixedSize(0, 0);

    browser_ = new AccSourceBrowser(console_, true, this);
    connect(browser_, &AccSourceBrowser::fileClicked, this, &AccSetupForm::fileClicked);
    connect(browser_, &AccSourceBrowser::folderChanged, this, &AccSetupForm::toTempText);

    auto *planeLabel = new QLabel(t.value("MStr_WR_PlayPlane"), this);
    planeLabel->setObjectName(QStringLiteral("PlayPlaneLabel"));
    pointList_ = new QListWidget(this);
    pointList_->setObjectName(QStringLiteral("PointList"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(PointListFontSize);
    pointList_->setFont(fixed);
    pointList_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(34, u'0')));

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
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        if (drawing_)
            return;
        session_->sliderMoved(value);
        refresh();
    });

    const QStyle *style = QApplication::style();
    playButton_ = makeButton(this, "PlayButton", QString());
    playButton_->setIcon(style->standardIcon(QStyle::SP_MediaPlay));
    playButton_->setToolTip(t.item("MStr_DigRecItem", 3).trimmed());
    stopButton_ = makeButton(this, "StopButton", QString());
    stopButton_->setIcon(style->standardIcon(QStyle::SP_MediaStop));
    stopButton_->setToolTip(t.item("MStr_DigRecItem", 2).trimmed());
    aButton_ = makeButton(this, "AButton", QStringLiteral("A"));
    bButton_ = makeButton(this, "BButton", QStringLiteral("B"));
    clearButton_ = makeButton(this, "ClearButton", t.value("MStr_Clear"));
    setButton_ = makeButton(this, "SetButton", t.value("MStr_Close"));
    for (QWidget *w : std::initializer_list<QWidget *>{clearButton_, setButton_, planeLabel})
        SetControlFontSize(w, fontSize);
    connect(playButton_, &QPushButton::clicked, this, &AccSetupForm::play);
    connect(stopButton_, &QPushButton::clicked, this, &AccSetupForm::stop);
    connect(aButton_, &QPushButton::clicked, this, [this] { setPoint(true); });
    connect(bButton_, &QPushButton::clicked, this, [this] { setPoint(false); });
    connect(clearButton_, &QPushButton::clicked, this, &AccSetupForm::clearSegments);
    connect(setButton_, &QPushButton::clicked, this, &QDialog::close);

    recTimer_ = new QTimer(this);
    recTimer_->setObjectName(QStringLiteral("RecTimer"));
    recTimer_->setInterval(RecTimerMs);
    connect(recTimer_, &QTimer::timeout, this, [this] {
        session_->tick();
        refresh();
    });

    auto *times = new QHBoxLayout;
    times->addWidget(lenFrame_);
    times->addWidget(posFrame_);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {playButton_, stopButton_, aButton_, bButton_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(clearButton_);
    buttons->addWidget(setButton_);
    auto *right = new QVBoxLayout;
    right->addWidget(planeLabel);
    right->addWidget(pointList_, 1);
    right->addLayout(times);
    right->addWidget(slider_);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(right, 1);
    layout->addWidget(tempText_);
    resize(760, 480);
}

void AccSetupForm::toTempText() { tempText_->setFocus(); }

void AccSetupForm::showSegments(int segment)
{
    const AccSegmentTable &table = console_.coursework.AccSegments;
    if (segment < 0) {
        pointList_->clear();
        for (int n = 1; n <= AccSegmentCount; ++n)
            pointList_->addItem(FormatAccSegmentLine(table, n));
        pointList_->setCurrentRow(0);
        return;
    }
    pointList_->item(segment - 1)->setText(FormatAccSegmentLine(table, segment));
}

void AccSetupForm::refresh()
{
    const bool file = session_->pointsEnabled();
    const int length = file ? session_->lengthSecond() : 0;
    drawing_ = true;
    slider_->setMaximum(length);
    slider_->setValue(file ? session_->sliderSecond() : 0);
    drawing_ = false;
    slider_->setEnabled(file);
    lenLabel_->setText(FormatSecondsHms(length));
    posLabel_->setText(FormatSecondsHms(file ? session_->positionSecond() : 0));
    playButton_->setEnabled(session_->playEnabled());
    stopButton_->setEnabled(session_->stopEnabled());
    aButton_->setEnabled(file);
    bButton_->setEnabled(file);
    const bool playing = session_->playState() == AccSetupSession::Playing;
    if (playing && !recTimer_->isActive())
        recTimer_->start();
    else if (!playing)
        recTimer_->stop();
}

void AccSetupForm::fileClicked(const QString &path)
{
    const AccSetupSession::FileChoice choice = session_->chooseFile(path);
    refresh();
    const TextVariables &t = console_.texts;
    if (choice == AccSetupSession::FileChoice::NotPlayable)
        ShowMessage(console_, t.value("MStr_OpenFileFail"), 64, t.value("MStr_Message"));
    else if (choice == AccSetupSession::FileChoice::OutputRefused)
        ShowMessage(console_, t.value("MStr_NoCreatBlockPeoples_1"), 64, t.value("MStr_Message"));
    toTempText();
}

void AccSetupForm::play()
{
    toTempText();
    const bool playing = session_->play();
    refresh();
    if (!playing) {
        const TextVariables &t = console_.texts;
        ShowMessage(console_, t.value("MStr_NoCreatBlockPeoples_1"), 64, t.value("MStr_Message"));
    }
}

void AccSetupForm::stop()
{
    session_->stop();
    refresh();
}

void AccSetupForm::setPoint(bool pointA)
{
    const int segment = pointList_->currentRow() + 1;
    if (session_->setPoint(segment, pointA)) {
        showSegments(segment);
        pointList_->setCurrentRow(AccSetupSession::selectionAfterPoint(segment, pointA) - 1);
    } else {
        const TextVariables &t = console_.texts;
        ShowMessage(console_, t.value("MStr_SetOverRange"), 64, t.value("MStr_Message"));
    }
    toTempText();
}

void AccSetupForm::clearSegments()
{
    session_->clearSegments();
    showSegments(-1);
    toTempText();
}

bool AccSetupForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == slider_ && slider_->isEnabled()) {
        if (event->type() == QEvent::MouseButtonPress) {
            session_->sliderPressed();
            refresh();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The slider takes the release first, so it stands where it
            // was let go when the playback goes on.
            QMetaObject::invokeMethod(this, [this] {
                if (!session_->sliderReleased()) {
                    const TextVariables &t = console_.texts;
                    ShowMessage(console_, t.value("MStr_NoCreatBlockPeoples_1"), 64, t.value("MStr_Message"));
                }
                refresh();
                toTempText();
            }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AccSetupForm::done(int result)
{
    if (!closed_) {
        closed_ = true;
        recTimer_->stop();
        session_->close(browser_->drive(), browser_->folder(), browser_->fileFolder());
    }
    QDialog::done(result);
}

void ShowAccSetupForm(Console &console)
{
    AccSetupForm form(console);
    form.exec();
}
