/*
 * Runs the material recording window as a thin layer over the StuffRec_ rules and the
 * StuffRecorder state. Each click or timer tick calls a rule, and then redraw copies that state
 * and the StuffRec_View result into the widgets. No widget keeps its own copy of the state.
 * ShowStuffMakeRecordForm loads the state before it builds the one window it owns, and the
 * window's close unloads the state and hands itself to deleteLater. The two tab builders must run
 * before the constructor connects their widgets.
 */
#include "recorders/stuff_make_record_form.h"

#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"
#include "rating/rating_state.h"
#include "rating/recorder_pictures.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "recorders/stuff_make_record.h"
#include "usbxfer/material_catalogue.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Layout in twips: the tab strip over most of the window, Delete and
// Close below it. Positions on a tab count from its page.
constexpr int FormWidth = 5880;
constexpr int FormHeight = 4935;
constexpr QRect TabsPlace{120, 120, 5640, 4200};
constexpr QRect SetFramePlace{120, 120, 5340, 1680};
constexpr QRect OperFramePlace{120, 1920, 5340, 1020};
constexpr QRect FullListPlace{120, 3060, 5340, 720};
constexpr QRect DelPlace{120, 4440, 1095, 375};
constexpr QRect ClosePlace{4665, 4440, 1095, 375};
constexpr int ButtonWidth = 950;
constexpr int ButtonHeight = 360;
constexpr std::array ButtonLefts{2100, 3050, 4000};
constexpr int ButtonTop = 360;

// Index 0, 1 and 2 are Pause, Stop and Record in every per-button table here, the same order as
// buttons_ and the rules array in the constructor.
constexpr const char *ButtonNames[3] = {"PauseButton", "StopButton", "RecordButton"};
constexpr const char *ButtonTips[3] = {"MStr_DigRecItem(1)", "MStr_DigRecItem(2)", "MStr_DigRecItem(7)"};
constexpr int ButtonPictures[3] = {PauseButtonIndex, StopButtonIndex, RecordButtonIndex};

// Converts a rectangle given in twips to pixels in one call.
QRect place(const QRect &twips)
{
    return rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height());
}

// The length and the title boxes are blank (the button face's colour)
// while they are not in use.
void setInUse(QLineEdit *box, bool inUse)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, inUse ? QColor(Qt::white) : palette.color(QPalette::Button));
    box->setPalette(palette);
}

} // namespace

// A topmost tool window whose frame shows only a title and a close button.
StuffMakeRecordForm::StuffMakeRecordForm(Console &console)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      console_(console)
{
    setObjectName(QStringLiteral("StuffMakeRecordForm"));
    setFont(LanguageFont(console));
    // The same family as the window font, at the reference size. It is used by the tabs, frame,
    // buttons and labels.
    refFont_ = font();
    refFont_.setPointSize(RefFontSize(console));
    setFixedSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight));
    const TextVariables &t = console.texts;

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    tabs_->setFont(refFont_);
    tabs_->setGeometry(place(TabsPlace));
    // makeRecordTab and makeSegmentTab create every widget the connections below refer to, so
    // these calls must come before them.
    tabs_->addTab(makeRecordTab(), t.value("MStr_DigRecItem(7)"));
    tabs_->addTab(makeSegmentTab(), t.value("MStr_SegTable"));

    delButton_ = new QPushButton(t.value("MStr_Delete"), this);
    delButton_->setObjectName(QStringLiteral("DelButton"));
    delButton_->setFont(refFont_);
    delButton_->setGeometry(place(DelPlace));
    cancelButton_ = new QPushButton(t.value("MStr_Close"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    cancelButton_->setFont(refFont_);
    cancelButton_->setGeometry(place(ClosePlace));

    // A 1×1 box in the corner that takes the focus whenever no real control should hold it.
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(0, 0, 1, 1);

    // The teacher click goes through act. The student and segment handlers call their rules
    // directly, because those rules return whether the title should get the focus next.
    connect(teacherCheck_, &QCheckBox::clicked, this, [this](bool on) {
        act([on](Console &c) { StuffRec_TeacherCheck(c, on); });
    });
    connect(studentCheck_, &QCheckBox::clicked, this, [this](bool on) {
        const bool titleWanted = StuffRec_StudentCheck(console_, on);
        redraw();
        focusAfterChoice(titleWanted);
    });
    connect(segNoCombo_, &QComboBox::activated, this, [this](int index) {
        const bool titleWanted = StuffRec_ChooseSegment(console_, index);
        redraw();
        focusAfterChoice(titleWanted);
    });
    connect(topicText_, &QLineEdit::textEdited, this,
            [this](const QString &title) { StuffRec_Title(console_, title); });
    // Same order as buttons_ (Pause, Stop, Record), so button b runs rules[b].
    const std::array<void (*)(Console &), 3> rules{StuffRec_Pause, StuffRec_Stop, StuffRec_Record};
    for (int b = 0; b < 3; ++b)
        connect(buttons_[size_t(b)], &QToolButton::clicked, this, [this, rule = rules[size_t(b)]] { act(rule); });
    connect(delButton_, &QPushButton::clicked, this, [this] {
        // The segment numbers of every selected catalogue line are passed to the rule in ascending
        // order. Delete is disabled first, and the redraw inside act sets its state again from the
        // view. The rule runs inside act before this lambda returns, so holding segments by
        // reference stays valid.
        QList<int> segments;
        for (const QListWidgetItem *item : tabList_->selectedItems())
            segments << SegmentOfListLine(item->text());
        std::sort(segments.begin(), segments.end());
        delButton_->setEnabled(false);
        act([&segments](Console &c) { StuffRec_Delete(c, segments); });
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        redraw();
        tempText_->setFocus();
    });
    connect(tabList_, &QListWidget::itemSelectionChanged, this, [this] { redraw(); });

    // Each tick runs its rule and then redraws. Only redraw starts or stops these timers,
    // following view.flashTimerOn and view.secondsTimerOn.
    flashTimer_.setInterval(StuffFlashMs);
    connect(&flashTimer_, &QTimer::timeout, this, [this] {
        StuffRec_FlashTimer(console_);
        redraw();
    });
    simTimer_.setInterval(StuffSecondsMs);
    connect(&simTimer_, &QTimer::timeout, this, [this] {
        StuffRec_SecondsTimer(console_);
        redraw();
    });

    // Routes this window's key presses to the console.
    console.requests.previewKeyDown(console, this);
    redraw();
    CenterOnMainForm(console, this);
    SetFormZOrder(this);
}

StuffMakeRecordForm::~StuffMakeRecordForm() = default;

// Builds the first tab and stores its widgets in the members the constructor and redraw use. It
// sets the per-control fonts: refFont_ on the frame and length label, the window font on the
// segment list and title.
QWidget *StuffMakeRecordForm::makeRecordTab()
{
    const TextVariables &t = console_.texts;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("RecordTab"));
    page->setFont(font());

    setFrame_ = new QGroupBox(t.value("MStr_Destination"), page);
    setFrame_->setObjectName(QStringLiteral("SetFrame"));
    setFrame_->setFont(refFont_);
    setFrame_->setGeometry(place(SetFramePlace));
    teacherCheck_ = new QCheckBox(t.value("MStr_Teacher"), setFrame_);
    teacherCheck_->setObjectName(QStringLiteral("TeacherCheck"));
    teacherCheck_->setGeometry(rectFromTwips(240, 360, 1800, 300));
    studentCheck_ = new QCheckBox(t.value("MStr_Student"), setFrame_);
    studentCheck_->setObjectName(QStringLiteral("StudentCheck"));
    studentCheck_->setGeometry(rectFromTwips(2160, 360, 1800, 300));
    auto *segNoLabel = new QLabel(t.value("MStr_SegNo"), setFrame_);
    segNoLabel->setObjectName(QStringLiteral("SegNoLabel"));
    segNoLabel->setGeometry(rectFromTwips(240, 810, 1800, 300));
    segNoCombo_ = new QComboBox(setFrame_);
    segNoCombo_->setObjectName(QStringLiteral("SegNoCombo"));
    segNoCombo_->setFont(font());
    segNoCombo_->addItems(console_.recorders.StuffRecorder.SegmentItems);
    // Nothing is chosen until redraw sets SegmentEntry; -1 means no entry.
    segNoCombo_->setCurrentIndex(-1);
    segNoCombo_->setGeometry(rectFromTwips(2160, 780, 960, 360));
    auto *topicLabel = new QLabel(t.value("MStr_Topic"), setFrame_);
    topicLabel->setObjectName(QStringLiteral("TopicLabel"));
    topicLabel->setGeometry(rectFromTwips(240, 1260, 1800, 300));
    topicText_ = new QLineEdit(setFrame_);
    topicText_->setObjectName(QStringLiteral("TopicText"));
    topicText_->setFont(font());
    // A longer title does not go in.
    topicText_->setMaxLength(StuffTitleLength);
    topicText_->setGeometry(rectFromTwips(2160, 1230, 3000, 360));

    // A frame with no title around the length and the three buttons.
    operFrame_ = new QGroupBox(page);
    operFrame_->setObjectName(QStringLiteral("OperFrame"));
    operFrame_->setGeometry(place(OperFramePlace));
    auto *lenLabel = new QLabel(t.value("MStr_WavLength"), operFrame_);
    lenLabel->setObjectName(QStringLiteral("LenLabel"));
    lenLabel->setFont(refFont_);
    lenLabel->setGeometry(rectFromTwips(120, 390, 720, 300));
    lenText_ = new QLineEdit(operFrame_);
    lenText_->setObjectName(QStringLiteral("LenText"));
    lenText_->setReadOnly(true);
    lenText_->setFocusPolicy(Qt::NoFocus);
    lenText_->setAlignment(Qt::AlignCenter);
    lenText_->setGeometry(rectFromTwips(840, 360, 1230, 360));
    for (int b = 0; b < 3; ++b) {
        auto *button = new QToolButton(operFrame_);
        button->setObjectName(QLatin1String(ButtonNames[b]));
        button->setIconSize(QSize(24, 24));
        button->setToolTip(t.value(ButtonTips[b]));
        button->setGeometry(rectFromTwips(ButtonLefts[size_t(b)], ButtonTop, ButtonWidth, ButtonHeight));
        buttons_[size_t(b)] = button;
    }
    // The patch in the button face's colour that makes Record blink.
    patch_ = new QWidget(operFrame_);
    patch_->setObjectName(QStringLiteral("SpacePic1"));
    patch_->setAutoFillBackground(true);
    QPalette face = patch_->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    patch_->setPalette(face);
    // Sits over the Record button, inset a few pixels so the button's edges stay visible. It stays
    // hidden until redraw follows view.buttons.patchShown.
    patch_->setGeometry(buttons_[StuffRecordButton]->geometry().adjusted(1, 2, -2, -4));
    patch_->hide();

    fullList_ = new QListWidget(page);
    fullList_->setObjectName(QStringLiteral("FullList"));
    fullList_->setGeometry(place(FullListPlace));
    return page;
}

// Builds the second tab: the teacher's name and the list of catalogued segments. The name set here
// is replaced on each redraw by view.ownerName.
QWidget *StuffMakeRecordForm::makeSegmentTab()
{
    const TextVariables &t = console_.texts;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("SegmentTab"));
    page->setFont(font());
    auto *title = new QLabel(t.value("MStr_Teacher") + QLatin1Char(':'), page);
    title->setObjectName(QStringLiteral("TeacherTitleLabel"));
    title->setFont(refFont_);
    title->setGeometry(rectFromTwips(120, 150, 1500, 300));
    teacherNameLabel_ = new QLabel(CatalogueOwnerName(console_), page);
    teacherNameLabel_->setObjectName(QStringLiteral("TeacherNameLabel"));
    teacherNameLabel_->setFont(refFont_);
    teacherNameLabel_->setGeometry(rectFromTwips(1680, 150, 3600, 300));
    tabList_ = new QListWidget(page);
    tabList_->setObjectName(QStringLiteral("TabList"));
    // A fixed-pitch font gives every character of the catalogue lines the same width.
    tabList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Lets several lines be selected so Delete can remove several segments at once.
    tabList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabList_->setGeometry(rectFromTwips(120, 540, 5340, 3180));
    return page;
}

template <typename Rule>
void StuffMakeRecordForm::act(Rule rule)
{
    tempText_->setFocus();
    QPointer<StuffMakeRecordForm> self(this);
    rule(console_);
    if (!self || closing_)
        return;
    redraw();
    tempText_->setFocus();
}

// Called right after redraw, so isEnabled already reflects the new view. The title box gets the
// focus only when the rule asked for it and the box is usable.
void StuffMakeRecordForm::focusAfterChoice(bool titleWanted)
{
    if (titleWanted && topicText_->isEnabled())
        topicText_->setFocus();
    else
        tempText_->setFocus();
}

// Rebuilds the list only when its lines differ from lines, so an unchanged list keeps its
// selection and scroll position. The blocker stops itemSelectionChanged, which calls redraw, from
// firing while the list is cleared and refilled.
void StuffMakeRecordForm::drawList(QListWidget *list, const QStringList &lines, bool keepSelection)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    if (shown == lines)
        return;
    const QSignalBlocker quiet(list);
    QStringList selected;
    for (const QListWidgetItem *item : list->selectedItems())
        selected << item->text();
    list->clear();
    list->addItems(lines);
    // Selection is matched by text. For example, shown "a","b" with "b" selected and new lines
    // "a","b","c" leave "b" selected, and two equal lines would both be selected.
    if (keepSelection) {
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSelected(selected.contains(list->item(row)->text()));
    } else if (!lines.isEmpty()) {
        // The newest report scrolls into view.
        list->setCurrentRow(int(lines.size()) - 1);
    }
}

// Does nothing until the state is loaded. After that, every widget is set from the state and from
// StuffRec_View for the current tab and whether any catalogue line is selected.
void StuffMakeRecordForm::redraw()
{
    const StuffMakeRecordState &s = console_.recorders.StuffRecorder;
    if (!s.Loaded)
        return;
    // The catalogue list keeps the user's selection. The full list instead scrolls to its last
    // line.
    drawList(tabList_, s.TabList, true);
    drawList(fullList_, s.FullList, false);
    const StuffRecView view = StuffRec_View(console_, tabs_->currentIndex(), !tabList_->selectedItems().isEmpty());
    setWindowTitle(view.caption);
    setEnabled(view.windowEnabled);
    setFrame_->setEnabled(view.setFrameEnabled);
    teacherCheck_->setChecked(s.TeacherTicked);
    teacherCheck_->setEnabled(view.teacherEnabled);
    studentCheck_->setChecked(s.StudentTicked);
    studentCheck_->setVisible(view.studentShown);
    {
        // Setting the index from the state emits no signals while the blocker is in place.
        const QSignalBlocker quiet(segNoCombo_);
        segNoCombo_->setCurrentIndex(s.SegmentEntry);
    }
    segNoCombo_->setEnabled(view.segmentEnabled);
    // Replaces the text only when it differs, so an unchanged title keeps its cursor position.
    if (topicText_->text() != s.Title)
        topicText_->setText(s.Title);
    topicText_->setEnabled(view.titleEnabled);
    setInUse(topicText_, view.titleEnabled);
    lenText_->setText(view.lenText);
    setInUse(lenText_, view.lenShown);
    for (int b = 0; b < 3; ++b) {
        QToolButton *button = buttons_[size_t(b)];
        button->setEnabled(view.buttons.enabled[size_t(b)]);
        const ButtonPicture picture = view.buttons.pictures[size_t(b)];
        // Blank shows no icon; otherwise the recorder picture is shown lit or unlit.
        button->setIcon(picture == ButtonPicture::Blank
                            ? QIcon()
                            : RecorderButtonPicture(ButtonPictures[b], picture == ButtonPicture::Lit));
    }
    buttons_[StuffStopButton]->setToolTip(view.buttons.stopTip);
    // Kept above the buttons so that, when shown, it covers Record.
    patch_->raise();
    patch_->setVisible(view.buttons.patchShown);
    teacherNameLabel_->setText(view.ownerName);
    delButton_->setVisible(view.deleteShown);
    delButton_->setEnabled(view.deleteEnabled);
    // An inactive timer is started when its flag is on. One that is already running is left alone,
    // because start would reset its interval.
    for (auto [timer, on] : {std::pair{&flashTimer_, view.flashTimerOn}, std::pair{&simTimer_, view.secondsTimerOn}}) {
        if (!on)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    }
}

// closing_ lets a second close be accepted at once. s.Closing makes UnloadStuffMakeRecordForm skip
// while StuffRec_Unload runs. The window is hidden before the unload.
void StuffMakeRecordForm::closeEvent(QCloseEvent *event)
{
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    StuffMakeRecordState &s = console_.recorders.StuffRecorder;
    s.Closing = true;
    flashTimer_.stop();
    simTimer_.stop();
    hide();
    StuffRec_Unload(console_);
    event->accept();
    RestoreKeyFocus(console_);
    // The window cannot be deleted inside its own event handler. It is released from the
    // unique_ptr and deleted by the event loop once this returns; the check ensures only the owned
    // window is released.
    if (s.Window.get() == this)
        s.Window.release()->deleteLater();
    s.Closing = false;
}

void StuffMakeRecordForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tempText_->setFocus();
}

// Any click on the window's background parks the focus first.
void StuffMakeRecordForm::mousePressEvent(QMouseEvent *event)
{
    tempText_->setFocus();
    QWidget::mousePressEvent(event);
}

// The constructor fills the segment list from the state, so the load runs before it. Later calls
// only show and raise the existing window.
void ShowStuffMakeRecordForm(Console &console)
{
    StuffMakeRecordState &s = console.recorders.StuffRecorder;
    if (!s.Window) {
        StuffRec_Load(console);
        s.Window = std::make_unique<StuffMakeRecordForm>(console);
    }
    s.Window->show();
    s.Window->raise();
}

// Skipped while a close is already unloading, which keeps close from being entered again.
void UnloadStuffMakeRecordForm(Console &console)
{
    StuffMakeRecordState &s = console.recorders.StuffRecorder;
    if (s.Window && !s.Closing)
        s.Window->close();
}
