#include "interpreter/vol_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "interpreter/audio_routing.h"
#include "interpreter/audio_window_style.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/vol_level.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <utility>

VolForm::VolForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    setObjectName(QStringLiteral("VolForm"));
    PrepareAudioWindow(console, this, console.interpreter.VolumeCaption);
    setFixedSize(twipsToPixels(3588), twipsToPixels(2232));

    // The pointer goes to the middle of the screen, where the dialog opens.
    console.runtime.CursorControlOn = true;
    CenterMouseCursor(console);
    console.runtime.CursorControlOn = false;

    auto *frame = new QGroupBox(this);
    frame->setGeometry(rectFromTwips(216, 156, 3156, 1176));
    slider_ = new QSlider(Qt::Horizontal, frame);
    slider_->setObjectName(QStringLiteral("Slider"));
    slider_->setRange(LowestPortLevel, HighestPortLevel);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    // A drag sends the level where it ends, a click or a key at once.
    slider_->setTracking(false);
    slider_->setValue(StoredPortLevel(console));
    slider_->setGeometry(rectFromTwips(252, 396, 2676, 672));

    closeButton_ = new QPushButton(console.texts.value("MStr_Close"), this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    closeButton_->setAutoDefault(false);
    closeButton_->setGeometry(rectFromTwips(1296, 1572, 1000, 420));
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    tempText_ = MakeTempText(this);

    // The level goes out once the slider has handled its press: the send
    // waits for the host line, and a button let go during that wait must
    // find the slider's press over, or the slider would go on stepping to
    // the pointer.
    connect(slider_, &QSlider::valueChanged, this, [this](int level) {
        tempText_->setFocus();
        const bool queued = pendingLevel_ != 0;
        pendingLevel_ = level;
        if (!queued)
            QTimer::singleShot(0, this, &VolForm::sendPendingLevel);
    });
    CenterOnMainForm(console, this);
}

VolForm::~VolForm() = default;

void VolForm::sendPendingLevel()
{
    const int level = std::exchange(pendingLevel_, 0);
    if (level)
        SendPortLevel(console_, level);
}

void VolForm::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        sendPendingLevel();
        StorePortLevel(console_, slider_->value());
    }
    QDialog::done(result);
}

void ShowVolForm(Console &console)
{
    VolForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
