/*
 * The widget every box-recorder window is built on. A form's constructor places parts with the
 * make calls and then calls finish, which connects the lists, tabs and blink timer and draws the
 * first time. Clicks go to the engine (BoxRec_Press, BoxRec_TabClick, BoxRec_Choose*), and redraw
 * copies BoxRec_View onto the widgets. Both the teacher's Close and the console's unload go
 * through closeEvent, which unloads the engine once and hands the window to deleteLater. A 1x1
 * line edit takes the focus after each click, show and mouse press.
 */
#include "recorders/box_recorder_window.h"

#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"
#include "rating/rating_state.h"
#include "rating/recorder_pictures.h"
#include "recorders/recorders_state.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Sizes in twips, the same unit as every place passed to rectFromTwips.
constexpr int ButtonWidth = 950;
constexpr int ButtonHeight = 360;
constexpr int ListWidth = 792;
constexpr int WideListWidth = 1840;
constexpr int LabelHeight = 300;
constexpr int ComboHeight = 360;

// The object names of each side's buttons, indexed by side and BoxRecButton; makeButtons strips
// the trailing 2 when the window has only the play side.
constexpr const char *ButtonNames[2][3] = {{"PauseButton", "StopButton", "RecButton"},
                                           {"PauseButton2", "StopButton2", "PlayButton2"}};
constexpr const char *PatchNames[2] = {"SpacePic1", "SpacePic2"};

// The picture of a button: the record side starts with Record, the play
// side with Play.
QIcon picture(RecorderSide side, int button, ButtonPicture shown)
{
    // Blank gives a null icon, so the button shows no picture.
    if (shown == ButtonPicture::Blank)
        return {};
    // For example, button 2 gives PlayButtonIndex on the play side and RecordButtonIndex on the
    // record side.
    int index = button == BoxRecPause  ? PauseButtonIndex
                : button == BoxRecStop ? StopButtonIndex
                : side == RecorderSide::Record ? RecordButtonIndex
                                               : PlayButtonIndex;
    return RecorderButtonPicture(index, shown == ButtonPicture::Lit);
}

} // namespace

BoxRecorderWindow::BoxRecorderWindow(Console &console, int widthTwips, int heightTwips)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      console_(console)
{
    // BoxRec_Kind must already be non-null here, because show calls BoxRec_Load before it
    // constructs the form.
    setObjectName(QLatin1String(BoxRec_Kind(console)->windowName));
    setFont(LanguageFont(console));
    // The language font at the reference point size, used for the labels, the tab strip and Close.
    refFont_ = font();
    refFont_.setPointSize(RefFontSize(console));
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));

    // Focus is parked in this 1x1 edit, so no button or list keeps the keyboard after a click.
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(0, 0, 1, 1);
}

BoxRecorderWindow::~BoxRecorderWindow() = default;

QGroupBox *BoxRecorderWindow::makeFrame(QWidget *parent, const char *name, const QRect &twips)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height()));
    return frame;
}

void BoxRecorderWindow::makeSegmentChoice(QWidget *frame, const QPoint &labelAt, const QPoint &comboAt)
{
    // This frame is the one redraw enables and disables by segmentEnabled.
    segFrame_ = qobject_cast<QGroupBox *>(frame);
    noLabel_ = new QLabel(console_.texts.value("MStr_SegNo"), frame);
    noLabel_->setObjectName(QStringLiteral("NoLabel"));
    noLabel_->setFont(refFont_);
    // The label runs to 24 twips short of the list: a label at 264 and a list at 1308 give a width
    // of 1020.
    noLabel_->setGeometry(rectFromTwips(labelAt.x(), labelAt.y(), comboAt.x() - labelAt.x() - 24, LabelHeight));
    noCombo_ = new QComboBox(frame);
    noCombo_->setObjectName(QStringLiteral("NoCombo"));
    noCombo_->addItems(BoxRec_SegmentItems());
    // Segment 1 is item 0; segment 0 (none) gives index -1, so no item is selected. The handler is
    // not connected yet, so nothing fires while the window is built.
    noCombo_->setCurrentIndex(BoxRec_Segment(console_) - 1);
    noCombo_->setGeometry(rectFromTwips(comboAt.x(), comboAt.y(), ListWidth, ComboHeight));
}

void BoxRecorderWindow::makeSeatChoice(QWidget *frame, const QPoint &labelAt, const QPoint &comboAt)
{
    infoFrame_ = qobject_cast<QGroupBox *>(frame);
    const BoxRecorderKind &kind = *BoxRec_Kind(console_);
    const bool booths = kind.seats == SeatSource::Booths;
    // Names are shown only for students and only when a class is set; the list is then drawn wide.
    const bool names = !booths && !console_.core.CurrentClass.trimmed().isEmpty();
    const char *label = booths ? "MStr_SimpleIK" : names ? "MStr_Student" : "MStr_SiteNo";
    studentLabel_ = new QLabel(console_.texts.value(label), frame);
    studentLabel_->setObjectName(QStringLiteral("StudentLabel"));
    studentLabel_->setFont(refFont_);
    studentLabel_->setGeometry(
        rectFromTwips(labelAt.x(), labelAt.y(), comboAt.x() - labelAt.x() - 24, LabelHeight));
    studentCombo_ = new QComboBox(frame);
    studentCombo_->setObjectName(QStringLiteral("StudentCombo"));
    studentCombo_->addItems(BoxRec_SeatItems(console_));
    // The window always opens with no entry selected.
    studentCombo_->setCurrentIndex(-1);
    studentCombo_->setGeometry(
        rectFromTwips(comboAt.x(), comboAt.y(), names ? WideListWidth : ListWidth, ComboHeight));
}

void BoxRecorderWindow::makeButtons(QWidget *frame, RecorderSide side, const std::array<QPoint, 3> &places)
{
    const TextVariables &t = console_.texts;
    const int s = int(side);
    const char *tips[3] = {"MStr_DigRecItem(1)", "MStr_DigRecItem(2)",
                           side == RecorderSide::Record ? "MStr_DigRecItem(7)" : "MStr_DigRecItem(3)"};
    // A window that has only the play side.
    const bool single = BoxRec_Kind(console_)->sides == RecorderSides::Play;
    for (int b = 0; b < 3; ++b) {
        auto *button = new QToolButton(frame);
        // The booth window's buttons carry no side number.
        QString name = QLatin1String(ButtonNames[s][b]);
        // For example, "PlayButton2" becomes "PlayButton".
        if (single)
            name.remove(QLatin1Char('2'));
        button->setObjectName(name);
        button->setIconSize(QSize(24, 24));
        button->setToolTip(t.value(tips[b]));
        button->setGeometry(
            rectFromTwips(places[size_t(b)].x(), places[size_t(b)].y(), ButtonWidth, ButtonHeight));
        // The lambda keeps the side and the BoxRecButton index that press needs.
        connect(button, &QToolButton::clicked, this, [this, side, b] { press(side, b); });
        buttons_[size_t(s)][size_t(b)] = button;
    }
    // The patch in the button face's colour that, shown and hidden in
    // turn over the running button, makes it blink.
    auto *patch = new QWidget(frame);
    patch->setObjectName(QLatin1String(PatchNames[s]));
    patch->setAutoFillBackground(true);
    QPalette face = patch->palette();
    // The patch is filled with the palette's button colour.
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    patch->setPalette(face);
    // The patch stays hidden until a view asks for it.
    patch->hide();
    patches_[size_t(s)] = patch;
}

QWidget *BoxRecorderWindow::makeTabs(const QRect &twips)
{
    // A non-null tabs_ marks a window with tabs, and finish and press test it.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    tabs_->setFont(refFont_);
    tabs_->setGeometry(rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height()));
    return tabs_;
}

QWidget *BoxRecorderWindow::addTab(const char *name, const char *captionKey)
{
    // The page has no parent until addTab places it under the tab widget.
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    page->setFont(font());
    tabs_->addTab(page, console_.texts.value(captionKey));
    return page;
}

void BoxRecorderWindow::makeFullList(QWidget *parent, const QRect &twips)
{
    fullList_ = new QListWidget(parent);
    fullList_->setObjectName(QStringLiteral("FullList"));
    fullList_->setGeometry(rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height()));
}

void BoxRecorderWindow::makeCloseButton(const QRect &twips)
{
    cancelButton_ = new QPushButton(console_.texts.value("MStr_Close"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    cancelButton_->setFont(refFont_);
    cancelButton_->setGeometry(rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height()));
    // Close takes the same closeEvent path as an unload from the console.
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
}

void BoxRecorderWindow::finish()
{
    const BoxRecorderKind &kind = *BoxRec_Kind(console_);
    // index+1 turns the item back into a segment; a cleared list (-1) gives 0, none.
    connect(noCombo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        BoxRec_ChooseSegment(console_, index + 1);
        redraw();
        tempText_->setFocus();
    });
    if (studentCombo_) {
        // The entry is passed as its text. The focus moves only in the window with lightsState;
        // elsewhere it stays on the list.
        connect(studentCombo_, &QComboBox::currentIndexChanged, this, [this] {
            BoxRec_ChooseEntry(console_, studentCombo_->currentText());
            redraw();
            if (BoxRec_Kind(console_)->lightsState)
                tempText_->setFocus();
        });
    }
    if (tabs_) {
        const auto tabClick = [this](int tab) {
            // The engine call can close this window; the pointer and closing_ keep the handler off
            // a window that is gone or closing.
            QPointer<BoxRecorderWindow> self(this);
            BoxRec_TabClick(console_, tab);
            if (!self || closing_)
                return;
            redraw();
            tempText_->setFocus();
        };
        // One tab: a click on it (the tab stays); two: a change of tab.
        if (kind.sides == RecorderSides::Both)
            connect(tabs_, &QTabWidget::currentChanged, this, tabClick);
        else
            connect(tabs_, &QTabWidget::tabBarClicked, this, tabClick);
    }
    // The timer runs only while the view asks for the blink; redraw starts and stops it.
    flashTimer_.setInterval(BoxRecFlashMs);
    connect(&flashTimer_, &QTimer::timeout, this, [this] {
        BoxRec_FlashTimer(console_);
        redraw();
    });

    console_.requests.previewKeys(console_, this);
    redraw();
    const RecordersState &r = console_.recorders;
    // -1 means no place is stored yet, so the window is centred on the main form; otherwise it
    // opens at the stored place, which is in twips.
    if (r.AssignWindowTop == -1)
        CenterOnMainForm(console_, this);
    else
        move(twipsToPixels(r.AssignWindowLeft), twipsToPixels(r.AssignWindowTop));
    SetFormZOrder(this);
}

void BoxRecorderWindow::press(RecorderSide side, int button)
{
    tempText_->setFocus();
    // The side takes no second press while this one sends and settles.
    if (BoxRec_Kind(console_)->settles) {
        // The whole row is disabled before the send; the redraw that follows enables buttons again
        // only as the view says.
        for (QToolButton *each : buttons_[size_t(side)])
            each->setEnabled(false);
    }
    QPointer<BoxRecorderWindow> self(this);
    BoxRec_Press(console_, button);
    // BoxRec_Press can close the window, so nothing more is done once it is gone or closing.
    if (!self || closing_)
        return;
    redraw();
    // After Stop on the play tab, the focus goes to the student list so the next student can be
    // picked.
    const bool backToStudents = side == RecorderSide::Play && button == BoxRecStop && tabs_;
    if (backToStudents)
        studentCombo_->setFocus();
    else
        tempText_->setFocus();
}

void BoxRecorderWindow::redraw()
{
    // After an unload no kind is loaded, and a late call from the timer or from
    // AssignRecPlayAddFull draws nothing.
    if (!BoxRec_Kind(console_))
        return;
    const BoxRecorderView view = BoxRec_View(console_);
    setWindowTitle(view.caption);
    for (RecorderSide side : {RecorderSide::Record, RecorderSide::Play}) {
        const std::array<QToolButton *, 3> &row = buttons_[size_t(side)];
        // A null first button means the window has no such side; AssignRecForm, for example, has
        // no play row.
        if (!row[0])
            continue;
        const RecorderSideView &shown = view.sides[size_t(side)];
        for (int b = 0; b < 3; ++b) {
            row[size_t(b)]->setEnabled(shown.enabled[size_t(b)]);
            row[size_t(b)]->setIcon(picture(side, b, shown.pictures[size_t(b)]));
        }
        row[BoxRecStop]->setToolTip(shown.stopTip);
        QWidget *patch = patches_[size_t(side)];
        // patchOver -1 leaves the patch where it was; only its visibility follows the view.
        if (shown.patchOver >= 0) {
            const QRect over = row[size_t(shown.patchOver)]->geometry();
            // The inset keeps the button's edge visible: a button at (10,10) sized 80x30 gets a
            // patch at (11,12) sized 77x24.
            patch->setGeometry(over.adjusted(1, 2, -2, -4));
            patch->raise();
        }
        patch->setVisible(shown.patchShown);
    }
    if (!view.flashTimerOn)
        flashTimer_.stop();
    else if (!flashTimer_.isActive())
        flashTimer_.start();
    segFrame_->setEnabled(view.segmentEnabled);
    if (infoFrame_)
        infoFrame_->setEnabled(view.seatEnabled && view.segmentEnabled);
    drawFullList();
}

void BoxRecorderWindow::drawFullList()
{
    if (!fullList_)
        return;
    const QStringList &lines = BoxRec_FullList(console_);
    QStringList shown;
    for (int row = 0; row < fullList_->count(); ++row)
        shown << fullList_->item(row)->text();
    // Each blink redraws; an unchanged list is left alone so it is not cleared and scrolled every
    // 300 ms.
    if (shown == lines)
        return;
    fullList_->clear();
    fullList_->addItems(lines);
    // The newest report scrolls into view.
    if (!lines.isEmpty())
        fullList_->setCurrentRow(int(lines.size()) - 1);
}

void BoxRecorderWindow::closeEvent(QCloseEvent *event)
{
    // A second close while closing is accepted without unloading again.
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    BoxRecorderState &s = console_.recorders.BoxRecorder;
    // Closing makes show and unload skip close() while BoxRec_Unload runs.
    s.Closing = true;
    flashTimer_.stop();
    // The position is stored in twips for the next window.
    BoxRec_Unload(console_, QPoint(pixelsToTwips(pos().x()), pixelsToTwips(pos().y())));
    event->accept();
    RestoreKeyFocus(console_);
    // The window goes once its close has run.
    if (s.Window.get() == this)
        s.Window.release()->deleteLater();
    // Closing is cleared so the next window can be shown and closed.
    s.Closing = false;
}

void BoxRecorderWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once the window is shown, the focus goes to the parking edit.
    tempText_->setFocus();
}

void BoxRecorderWindow::mousePressEvent(QMouseEvent *event)
{
    // A click on the window's background parks the focus too.
    tempText_->setFocus();
    QWidget::mousePressEvent(event);
}
