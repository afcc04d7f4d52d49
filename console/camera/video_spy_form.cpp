/*
 * Runs the camera view window of a stage area. CameraView view_ holds the targets and the chosen
 * one, and the combo mirrors it with an empty entry first. The move controls send presses,
 * releases and saves to the view. While the window is alive it is registered as camera.OpenWindow,
 * and its destructor removes it. Every way of closing passes through done, which can refuse.
 */
#include "camera/video_spy_form.h"

#include "camera/camera_move_controls.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "core/console.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

VideoSpyForm::VideoSpyForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console), view_(console)
{
    const TextVariables &texts = console.texts;
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("VideoSpyForm"), texts.value("MStr_MoveCcd"), 3360, 3840);
    CenterOnMainForm(console, this);
    const int fontSize = RefFontSize(console);

    frame_ = new QGroupBox(texts.value("MStr_ImageAdjust"), this);
    frame_->setObjectName(QStringLiteral("AdjustFrame"));
    frame_->setGeometry(8, 6, 264, 250);
    SetControlFontSize(frame_, fontSize);
    combo_ = new QComboBox(frame_);
    combo_->setObjectName(QStringLiteral("MoveCombo"));
    combo_->setGeometry(12, 26, 240, 26);
    // The empty first item lets combo index equal view_.chosen(), with targets from index 1.
    combo_->addItem(QString());
    for (const SpyTarget &target : view_.targets())
        combo_->addItem(target.text);
    combo_->setCurrentIndex(view_.chosen());
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        takeFocus();
        view_.choose(index);
        // The view may keep a different choice than the one clicked; the combo is put back to what
        // it holds.
        if (combo_->currentIndex() != view_.chosen())
            combo_->setCurrentIndex(view_.chosen());
    });

    controls_ = new CameraMoveControls(console, false, frame_);
    // Centres the controls across the 264-pixel frame.
    controls_->move((264 - controls_->width()) / 2, 66);
    connect(controls_, &CameraMoveControls::movePressed, this, [this] { view_.touch(); });
    connect(controls_, &CameraMoveControls::moveReleased, this, &VideoSpyForm::takeFocus);
    connect(controls_, &CameraMoveControls::saveClicked, this, [this] {
        takeFocus();
        view_.save();
    });

    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), texts.value("MStr_Close"),
                                  QRect(90, 268, 100, 32), fontSize);
    connect(setButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Registered before the controls sync.
    console.camera.OpenWindow = this;
    controls_->sync();
    takeFocus();
}

VideoSpyForm::~VideoSpyForm()
{
    // Cleared only while still registered, so a window registered later is kept.
    if (console_.camera.OpenWindow == this)
        console_.camera.OpenWindow = nullptr;
}

void VideoSpyForm::takeFocus()
{
    tempText_->setFocus();
}

void VideoSpyForm::syncMoveButtons()
{
    controls_->sync();
}

// While mayClose is false the dialog stays open and takes focus back. Otherwise the view unloads
// before the dialog closes.
void VideoSpyForm::done(int result)
{
    if (!view_.mayClose()) {
        takeFocus();
        return;
    }
    view_.unload();
    QDialog::done(result);
}

void ShowVideoSpyForm(Console &console)
{
    VideoSpyForm form(console);
    form.exec();
}
