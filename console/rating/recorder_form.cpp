/*
 * Builds the console recorder window on the shared RecorderWindow. The File menu items and the
 * four buttons send console-recorder rules through act, and the timeouts of the recorder timers go
 * through follow. LoadConsoleRecorder runs before any widget is built, so the state that redraw
 * copies from console.rating.Wav already exists. A close first asks Recorder_QueryUnload, which
 * may refuse it. An accepted close unloads the recorder and hands the window, which the console
 * holds in an owning pointer, to deleteLater.
 */
#include "rating/recorder_form.h"

#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "rating/console_recorder.h"
#include "rating/rating_state.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The button rules are listed in the order pause, stop, play, record, matching the indices that
// makeButtons uses.
const RecorderWindow::Rules ConsoleRecorderRules{
    {Recorder_Pause, Recorder_Stop, Recorder_Play, Recorder_Record},
    Recorder_SliderChange,
    Recorder_SliderDown,
    Recorder_SliderUp,
};

} // namespace

RecorderForm::RecorderForm(Console &console)
    : RecorderWindow(console, QStringLiteral("RecorderForm"), ConsoleRecorderRules)
{
    LoadConsoleRecorder(console);
    const TextVariables &t = console.texts;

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

    makeButtons(this);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(2);
    for (QToolButton *button : buttons_)
        buttonRow->addWidget(button);
    buttonRow->addStretch();
    buttonRow->addWidget(lenFrame_);
    buttonRow->addWidget(posFrame_);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addLayout(buttonRow);
    layout->addWidget(slider_);
    layout->addWidget(tempText_);

    WavRecorderState &w = console.rating.Wav;
    // The timers belong to the console state; because this window is the connection's context, Qt
    // drops the connections when the window is destroyed.
    connect(w.RecTimer.get(), &QTimer::timeout, this, [this] { follow(Recorder_RecTimer); });
    connect(w.FlashTimer.get(), &QTimer::timeout, this, [this] { follow(Recorder_FlashTimer); });

    redraw();
    // The window is at least 380 pixels wide, whatever width its contents ask for.
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
    CenterOnMainForm(console, this);
    SetFormZOrder(this);
}

RecorderForm::~RecorderForm() = default;

void RecorderForm::redraw()
{
    const WavRecorderState &w = console_.rating.Wav;
    drawView(w.View);
    lenLabel_->setToolTip(w.LenTip);
    lenFrame_->setToolTip(w.LenTip);
    fileMenu_->setEnabled(w.FileMenuEnabled);
    save_->setEnabled(w.SaveMenuEnabled);
}

void RecorderForm::closeEvent(QCloseEvent *event)
{
    // The argument is true when the user closes the window and false when closeFromCode does. A
    // refused close keeps the window open and redraws it from the current state.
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

void RecorderForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each time the window is shown, RestoreKeyFocus decides where the keyboard focus goes.
    RestoreKeyFocus(console_);
}
