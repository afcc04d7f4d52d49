/*
 * Builds the collection window and keeps its lists, buttons and bars in step with the active
 * collection. The constructor makes the job the active one, lays out the controls in twips, fills
 * and selects the lists, resets the view and registers itself as the collection's window; the
 * destructor undoes the registration. A list change runs the student lambda, segmentRangeChosen or
 * singleSegmentChosen. These keep a segment range and single segments apart, then call redraw,
 * which enables Start by the collection's rule. loading_ and listUpdate_ keep these handlers quiet
 * while the window sets its own lists.
 */
#include "usbxfer/submit_work_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/hostlink_state.h"
#include "platform/frame_caption.h"
#include "platform/text_fit.h"
#include "platform/twips.h"
#include "usbxfer/submit_start.h"
#include "usbxfer/submit_stop.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/submit_view.h"
#include "usbxfer/transfer_bars.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

namespace {

// Every segment list offers segments 1 to 99.
constexpr int Segments = 99;
constexpr int MostRepeats = 5000;
// The single-segment lists shown (two columns of three); the others stay
// empty.
constexpr int ShownSegmentLists = 6;
// The list is wide enough for its longest line (a waiting box's, with a
// name of the whole name column and "The box is busy") beside the scroll
// bar a class fills; the window and the bars grow with it.
constexpr int ListWidthTwips = 4560;
// The list's width beyond 3840 twips. The window, the bar frame and the bar columns all add it, so
// changing ListWidthTwips is enough to widen them together.
constexpr int WiderTwips = ListWidthTwips - 3840;

// Each entry carries its number, whatever its text shows.
int listedNumber(const QComboBox *list)
{
    // The blank first entry carries 0, which reads as no choice.
    return list->currentData().toInt();
}

} // namespace

SubmitWorkForm::SubmitWorkForm(Console &console, QWidget *parent)
    : SubmitWorkForm(console, console.usbxfer.Collection, parent)
{
}

SubmitWorkForm::SubmitWorkForm(Console &console, SubmitJob &job, QWidget *parent) : QDialog(parent), console_(console)
{
    const TextVariables &t = console.texts;
    UsbXferState &x = console.usbxfer;
    // ActiveSubmit stays null for the ordinary collection and points at any other job. It is set
    // before ActiveSubmitKind and ActiveCollection are read below.
    x.ActiveSubmit = &job == &x.Collection ? nullptr : &job;
    const char *caption = ActiveSubmitKind(x).CaptionKey;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("SubmitWorkForm"), t.value(caption), 8040 + WiderTwips, 6720);
    // The window opens with no run flagged: ScanFlag, UsbRunActive and UsbBoxLinked are all
    // cleared.
    ActiveCollection(x).ScanFlag = x.UsbRunActive = x.UsbBoxLinked = false;
    const int fontSize = RefFontSize(console);

    siteNoFrame_ = makeRangeFrame(t.value("MStr_SiteNo"), "SiteNo", "No", rectFromTwips(180, 120, 3660, 780),
                                  startNoCombo_, endNoCombo_);
    segNoFrame_ = makeRangeFrame(t.value("MStr_SegNo"), "SegNo", "Seg", rectFromTwips(180, 1020, 3660, 2220),
                                 startSegCombo_, endSegCombo_);
    // Ten single-segment lists go in columns of three: list i sits at column (i-1)/3 and row
    // (i-1)%3, so list 4 starts the second column. Lists 7 to 10 are hidden.
    for (int i = 1; i <= 10; ++i) {
        const int column = (i - 1) / 3;
        const int row = (i - 1) % 3;
        segNoCombo_[size_t(i)] = makeList(segNoFrame_, QStringLiteral("SegNoCombo%1").arg(i),
                                          rectFromTwips(180 + column * 1860, 930 + row * 420, 1440, 315));
        segNoCombo_[size_t(i)]->setVisible(i <= ShownSegmentLists);
    }

    repeatCombo_ = new QComboBox(this);
    repeatCombo_->setObjectName(QStringLiteral("RepeatCombo"));
    repeatCombo_->setGeometry(rectFromTwips(360, 3360, 1440, 315));
    if (console.options.OptUsbRepeat) {
        QStringList counts;
        for (int n = 1; n <= MostRepeats; ++n)
            counts << QString::number(n);
        repeatCombo_->addItems(counts);
        // The saved count is clamped to 1..5000 and turned into an index from zero: 0 selects "1"
        // and 7000 selects "5000".
        repeatCombo_->setCurrentIndex(qBound(1, x.SubmitRepeatCount, MostRepeats) - 1);
    } else {
        // Without the repeat option the list stays hidden and start uses one repeat.
        repeatCombo_->hide();
    }

    startButton_ = MakeOptionButton(this, QStringLiteral("StartButton"), t.value("MStr_StartSubmit"),
                                    rectFromTwips(180, 3840, 1140, 420), fontSize);
    stopButton_ = MakeOptionButton(this, QStringLiteral("StopButton"), t.value("MStr_StopSubmit"),
                                   rectFromTwips(1440, 3840, 1140, 420), fontSize);
    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), t.value("MStr_Close"),
                                  rectFromTwips(2700, 3840, 1140, 420), fontSize);

    driverList_ = MakeTransferList(this, rectFromTwips(4020, 180, ListWidthTwips, 4080));

    auto *barFrame = new QGroupBox(this);
    barFrame->setObjectName(QStringLiteral("BarFrame"));
    barFrame->setGeometry(rectFromTwips(180, 4440, 7680 + WiderTwips, 2100));
    const TransferBarPlace place{240, 600, 180, 660, 600, 1260, 5460 + WiderTwips, 6780 + WiderTwips};
    const auto makeBar = [&](int row, const QString &name, const QString &imageName, QStyle::StandardPixmap icon,
                             QLabel *&image) {
        return MakeTransferBar(barFrame, place, row, name, imageName, icon, image);
    };
    mp3Bar_ = makeBar(0, QStringLiteral("Mp3Bar"), QStringLiteral("Mp3Image"), QStyle::SP_DriveHDIcon, mp3Image_);
    fileBar_ = makeBar(1, QStringLiteral("FileBar"), QStringLiteral("FileImage"), QStyle::SP_FileIcon, fileImage_);
    delayBar_ = makeBar(2, QStringLiteral("DelayBar"), QStringLiteral("DelayImage"), QStyle::SP_BrowserReload,
                        delayImage_);

    const QList<int> students = SubmitStudentNumbers(console);
    fillList(startNoCombo_, students);
    fillList(endNoCombo_, students);
    QList<int> segments;
    for (int k = 1; k <= Segments; ++k)
        segments << k;
    const bool lettered = ActiveSubmitKind(x).LetteredSegments;
    fillList(startSegCombo_, segments, lettered);
    fillList(endSegCombo_, segments, lettered);
    // Hidden lists 7 to 10 get only the blank entry, so they always read 0.
    for (int i = 1; i <= 10; ++i)
        fillList(segNoCombo_[size_t(i)], i <= ShownSegmentLists ? segments : QList<int>{}, lettered);
    // The opening choice is shown before any handler is connected, so it sets off none of them.
    showLists(OpeningSubmitLists(console, students));

    // The window opens idle on the last run's result.
    SubmitWorkView &view = ActiveCollection(x).SubmitView;
    // The whole view is replaced, which drops the last run's bars and lines. The seat table stays
    // and is listed again just below.
    view = SubmitWorkView{};
    view.Caption = t.value(caption);
    // A pass one past UsbRetryPasses makes an unanswered row read " ?" instead of busy, since no
    // run is going.
    ShowSubmitStatusList(console, 0, console.hostlink.Delays.UsbRetryPasses + 1, false);

    // A student list change only redraws; unlike the segment handlers, it clears no other list.
    const auto studentChosen = [this] {
        if (!loading_)
            applyStartRule();
    };
    connect(startNoCombo_, &QComboBox::currentIndexChanged, this, studentChosen);
    connect(endNoCombo_, &QComboBox::currentIndexChanged, this, studentChosen);
    connect(startSegCombo_, &QComboBox::currentIndexChanged, this, &SubmitWorkForm::segmentRangeChosen);
    connect(endSegCombo_, &QComboBox::currentIndexChanged, this, &SubmitWorkForm::segmentRangeChosen);
    for (int i = 1; i <= 10; ++i)
        connect(segNoCombo_[size_t(i)], &QComboBox::currentIndexChanged, this, &SubmitWorkForm::singleSegmentChosen);
    connect(startButton_, &QPushButton::clicked, this, &SubmitWorkForm::start);
    connect(stopButton_, &QPushButton::clicked, this, &SubmitWorkForm::stop);
    connect(setButton_, &QPushButton::clicked, this, &SubmitWorkForm::closeWindow);

    // Registered last, once every control exists, because RedrawSubmitWork calls redraw through
    // this pointer.
    ActiveCollection(x).SubmitWindow = this;
    redraw();
    CenterOnMainForm(console, this);
}

// Unregisters only while it is still the collection's window, and clears ActiveSubmit whichever
// job the window was over.
SubmitWorkForm::~SubmitWorkForm()
{
    UsbXferState &x = console_.usbxfer;
    if (ActiveCollection(x).SubmitWindow == this)
        ActiveCollection(x).SubmitWindow = nullptr;
    x.ActiveSubmit = nullptr;
}

QGroupBox *SubmitWorkForm::makeRangeFrame(const QString &title, const char *frameName, const char *listName,
                                          const QRect &place, QComboBox *&start, QComboBox *&end)
{
    auto *frame = new QGroupBox(title, this);
    frame->setObjectName(QLatin1String(frameName) + QStringLiteral("Frame"));
    frame->setGeometry(place);
    SetControlFontSize(frame, RefFontSize(console_));
    const QString list = QLatin1String(listName);
    // The row stands below the caption, however tall its letters are.
    const int top = TopBelowCaption(*frame, twipsToPixels(330));
    const auto inRow = [top](QRect place) {
        place.moveTop(top);
        return place;
    };
    start = makeList(frame, QStringLiteral("Start%1Combo").arg(list), inRow(rectFromTwips(180, 330, 1440, 315)));
    end = makeList(frame, QStringLiteral("End%1Combo").arg(list), inRow(rectFromTwips(2040, 330, 1440, 315)));
    auto *dash = new QLabel(QStringLiteral("-"), frame);
    dash->setAlignment(Qt::AlignCenter);
    dash->setGeometry(inRow(rectFromTwips(1620, 330, 420, 315)));
    return frame;
}

QComboBox *SubmitWorkForm::makeList(QWidget *parent, const QString &name, const QRect &place)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setMaxVisibleItems(12);
    return list;
}

void SubmitWorkForm::fillList(QComboBox *list, const QList<int> &numbers, bool lettered)
{
    list->clear();
    list->addItem(QString(), 0);
    for (int n : numbers)
        list->addItem(lettered ? QStringLiteral("D%1").arg(n, 2, 10, QLatin1Char('0')) : SubmitListEntry(n), n);
}

void SubmitWorkForm::select(QComboBox *list, int number)
{
    // A number of 0 or less, or one the list does not hold, selects the blank entry instead of
    // leaving the old selection.
    const int index = number > 0 ? list->findData(number) : 0;
    list->setCurrentIndex(index < 0 ? 0 : index);
}

SubmitLists SubmitWorkForm::lists() const
{
    SubmitLists lists;
    lists.StartNo = listedNumber(startNoCombo_);
    lists.EndNo = listedNumber(endNoCombo_);
    lists.StartSeg = listedNumber(startSegCombo_);
    lists.EndSeg = listedNumber(endSegCombo_);
    for (int i = 1; i <= 10; ++i)
        lists.SegNo[size_t(i)] = listedNumber(segNoCombo_[size_t(i)]);
    return lists;
}

void SubmitWorkForm::showLists(const SubmitLists &lists)
{
    // The old flag is put back rather than cleared, so nested calls keep the handlers quiet until
    // the outermost call returns.
    const bool wasUpdating = listUpdate_;
    listUpdate_ = true;
    select(startNoCombo_, lists.StartNo);
    select(endNoCombo_, lists.EndNo);
    select(startSegCombo_, lists.StartSeg);
    select(endSegCombo_, lists.EndSeg);
    for (int i = 1; i <= 10; ++i)
        select(segNoCombo_[size_t(i)], lists.SegNo[size_t(i)]);
    listUpdate_ = wasUpdating;
}

// The redraw checks Start again through startAllowed; focus then goes to the focus sink.
void SubmitWorkForm::applyStartRule()
{
    redraw();
    tempText_->setFocus();
}

// Choosing a range end clears every single-segment list. listUpdate_, set by showLists, makes the
// change signals this causes return at once.
void SubmitWorkForm::segmentRangeChosen()
{
    if (loading_ || listUpdate_)
        return;
    // A range and single segments exclude each other.
    SubmitLists shown = lists();
    shown.SegNo.fill(0);
    showLists(shown);
    applyStartRule();
}

// Choosing a single segment clears both ends of the range.
void SubmitWorkForm::singleSegmentChosen()
{
    if (loading_ || listUpdate_)
        return;
    SubmitLists shown = lists();
    shown.StartSeg = shown.EndSeg = 0;
    showLists(shown);
    applyStartRule();
}

// The normalised lists are shown again, so the window shows what is stored.
void SubmitWorkForm::normaliseAndStore()
{
    const SubmitLists normal = NormaliseSubmitLists(lists());
    showLists(normal);
    StoreSubmitLists(console_, normal);
}

void SubmitWorkForm::start()
{
    // The repeat is read before storing. qMax turns the 0 that toInt gives for unreadable text
    // into 1.
    const int repeats = console_.options.OptUsbRepeat ? repeatCombo_->currentText().toInt() : 1;
    normaliseAndStore();
    tempText_->setFocus();
    StartSubmitWork(console_, qMax(1, repeats));
    redraw();
}

void SubmitWorkForm::stop()
{
    SubmitStopClick(console_);
    tempText_->setFocus();
}

// Stores the lists, then calls StopScanSub, which does nothing while no collection runs, then
// accepts.
void SubmitWorkForm::closeWindow()
{
    normaliseAndStore();
    StopScanSub(console_);
    accept();
}

// Escape and the title bar's close both end up here, so neither one closes the window during a
// run.
void SubmitWorkForm::reject()
{
    // The window stays while a collection runs.
    if (ActiveCollection(console_.usbxfer).ScanFlag)
        return;
    QDialog::reject();
}

// The handlers come alive only once the window is shown. Until then, list changes made while
// building count as the window's own.
void SubmitWorkForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loading_ = false;
    listUpdate_ = false;
    tempText_->setFocus();
}

bool SubmitWorkForm::startAllowed(const SubmitLists &lists) const
{
    return SubmitStartAllowed(lists);
}

// DrawTransferProgress refills the list only when its lines differ from drawnLines_. The choice
// frames follow ChoiceEnabled, and Start also needs startAllowed on the lists as they are now.
void SubmitWorkForm::redraw()
{
    const SubmitWorkView &view = ActiveCollection(console_.usbxfer).SubmitView;
    DrawTransferProgress(this, view, {mp3Bar_, mp3Image_, fileBar_, fileImage_, delayBar_, driverList_}, drawnLines_);

    siteNoFrame_->setEnabled(view.ChoiceEnabled);
    segNoFrame_->setEnabled(view.ChoiceEnabled);
    startButton_->setEnabled(view.ChoiceEnabled && startAllowed(lists()));
    stopButton_->setEnabled(view.StopEnabled);
    setButton_->setEnabled(view.CloseEnabled);
}

// Modal: returns when the window is accepted or rejected. The form lives on the stack, so its
// destructor clears the registration right after.
void ShowSubmitWorkForm(Console &console)
{
    SubmitWorkForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
