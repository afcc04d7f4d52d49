/*
 * Base dialog shared by the three transfer windows of the interpreter. The constructor sets the
 * run kind, replaces TranView with a fresh view, and clears the USB link flags. It also registers
 * the dialog as console.interpreter.TranWindow, and the destructor unregisters it. Subclasses
 * build the controls through makeList, makeBars and makeButtons and supply drawChoice,
 * startAllowed and start. redraw takes everything from TranView, so a run changes the view and
 * calls RedrawTranWindow instead of touching widgets. Close is refused while the view says
 * Running.
 */
#include "interpreter/tran_transfer_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "interpreter/tran_transfer.h"
#include "interpreter/tran_transfer_view.h"
#include "platform/twips.h"
#include "usbxfer/transfer_bars.h"
#include "usbxfer/transfer_view.h"
#include "usbxfer/usbxfer_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int ButtonWidth = 1200;
constexpr int ButtonHeight = 420;
// Buttons are 1200 twips wide and placed 1320 apart, leaving a 120-twip gap between them.
constexpr int ButtonStep = 1320;

} // namespace

TranTransferForm::TranTransferForm(Console &console, TranRunKind kind, const QString &name, const char *titleKey,
                                   int widthTwips, int heightTwips, const QStringList &lines)
    : QDialog(console.core.MainWindowWidget.data()), console_(console)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QString title = console.texts.value(titleKey);
    tempText_ = SetUpOptionWindow(this, console, name, title, widthTwips, heightTwips);
    InterpreterState &tran = console.interpreter;
    tran.TranKind = kind;
    // A fresh view drops the counters and lines of any earlier run; the caption and the window's
    // lines are set afterwards.
    tran.TranView = TranTransferView{};
    tran.TranView.Caption = title;
    tran.TranView.Lines = lines;
    console.usbxfer.UsbRunActive = console.usbxfer.UsbBoxLinked = false;
    // The window built last is the one RedrawTranWindow and TranTransfer reach.
    tran.TranWindow = this;
}

TranTransferForm::~TranTransferForm()
{
    // The pointer is cleared only if it still names this window, so a window registered later
    // stays reachable.
    if (console_.interpreter.TranWindow == this)
        console_.interpreter.TranWindow = nullptr;
}

void TranTransferForm::makeList(const QRect &place)
{
    driverList_ = MakeTransferList(this, place);
    // One line per channel in the order the run took them.
    driverList_->setSortingEnabled(false);
}

void TranTransferForm::makeBars(int left, int top, int width, int height)
{
    auto *barFrame = new QGroupBox(this);
    barFrame->setObjectName(QStringLiteral("BarFrame"));
    barFrame->setGeometry(rectFromTwips(left, top, width, height));
    // All three bars share one place record and differ only by their index 0, 1 or 2. The last two
    // values follow the frame's width.
    const TransferBarPlace place{240, 420, 120, 600, 540, 1140, width - 2100, width - 900};
    mp3Bar_ = MakeTransferBar(barFrame, place, 0, QStringLiteral("Mp3Bar"), QStringLiteral("Mp3Image"),
                              QStyle::SP_DriveHDIcon, mp3Image_);
    fileBar_ = MakeTransferBar(barFrame, place, 1, QStringLiteral("FileBar"), QStringLiteral("FileImage"),
                               QStyle::SP_FileIcon, fileImage_);
    delayBar_ = MakeTransferBar(barFrame, place, 2, QStringLiteral("DelayBar"), QStringLiteral("DelayImage"),
                                QStyle::SP_BrowserReload, delayImage_);
}

void TranTransferForm::makeButtons(int left, int top)
{
    const TextVariables &t = console_.texts;
    const int fontSize = RefFontSize(console_);
    // Button i sits at left + i * 1320 twips. Close, at index 2, is at left + 2640.
    const auto button = [&](int i, const char *name, const char *key) {
        return MakeOptionButton(this, QLatin1String(name), t.value(key),
                                rectFromTwips(left + i * ButtonStep, top, ButtonWidth, ButtonHeight), fontSize);
    };
    startButton_ = button(0, "StartButton", "MStr_StartSubmit");
    stopButton_ = button(1, "StopButton", "MStr_StopSubmit");
    closeButton_ = button(2, "CloseButton", "MStr_Close");
    // Focus goes to the focus sink before the subclass's start. The redraw afterwards shows the
    // buttons for whatever start left, including a Cancel at the folder window.
    connect(startButton_, &QPushButton::clicked, this, [this] {
        tempText_->setFocus();
        start();
        redraw();
    });
    connect(stopButton_, &QPushButton::clicked, this, &TranTransferForm::stop);
    // Close goes through the reject override, so it is refused during a run like the title bar's
    // close.
    connect(closeButton_, &QPushButton::clicked, this, &TranTransferForm::reject);
}

void TranTransferForm::stop()
{
    TranStopClick(console_);
    tempText_->setFocus();
}

void TranTransferForm::reject()
{
    // The window stays while a run goes.
    if (console_.interpreter.TranView.Running)
        return;
    QDialog::reject();
}

void TranTransferForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Cleared only after the first show. Until then, changes the window makes to its controls
    // while building are reported as its own through loading().
    loading_ = false;
    tempText_->setFocus();
}

void TranTransferForm::redraw()
{
    const TranTransferView &view = console_.interpreter.TranView;
    // drawnLines_ lives in the window and is handed over on each redraw together with the widgets.
    DrawTransferProgress(this, view, {mp3Bar_, mp3Image_, fileBar_, fileImage_, delayBar_, driverList_}, drawnLines_);
    drawChoice(!view.Running);
    // Start works only when idle and when the subclass's rule allows it; Stop and Close follow the
    // view's flags.
    startButton_->setEnabled(!view.Running && startAllowed());
    stopButton_->setEnabled(view.StopEnabled);
    closeButton_->setEnabled(view.CloseEnabled);
}

void RedrawTranWindow(Console &console)
{
    // Does nothing when no transfer window is registered.
    if (TranTransferForm *window = console.interpreter.TranWindow)
        window->redraw();
}

TransferWindow TranTransfer(Console &console)
{
    // Bundles the view, RedrawTranWindow as its drawing, and StopRequested as the stop flag of its
    // waits.
    return TransferWindow(console, console.interpreter.TranView, RedrawTranWindow, console.usbxfer.StopRequested);
}
