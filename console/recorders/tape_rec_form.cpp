/*
 * Runs the tape recorder window: a Record tab with the A/B side choice and a Play tab with a
 * student choice, each with Rewind, Stop and an action button. Clicks go through press, which
 * disables that tab's buttons, calls the TapeRec_ rule and then redraws from TapeRec_View. A flash
 * timer toggles the blink patch on the running tab, and a go-back timer runs its rule once per
 * start. The recorders state owns the single window, which unloads itself on close and is deleted
 * later.
 */
#include "recorders/tape_rec_form.h"

#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"
#include "rating/rating_state.h"
#include "rating/recorder_pictures.h"
#include "recorders/box_recorders.h"
#include "recorders/recorder_student_list.h"
#include "recorders/recorders_state.h"
#include "recorders/tape_rec_rules.h"
#include "seatmap/mode_flags.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Layout in twips: the tab strip, and on each tab the three buttons in a
// row (the record tab has the side frame above them, the play tab the
// student frame below).
constexpr int FormWidth = 3720;
constexpr int FormHeight = 2700;
constexpr int ButtonWidth = 950;
constexpr int ButtonHeight = 360;
constexpr std::array ButtonLefts{240, 1240, 2240};
// Indexed by tab: the record tab's buttons sit lower, below the side frame, and the play tab's sit
// at the top above the student frame.
constexpr std::array ButtonTops{780, 180};
// The student list is wide when a class is loaded and narrow otherwise.
constexpr int NarrowStudentList = 792;
constexpr int WideStudentList = 1840;

constexpr const char *ButtonNames[2][3] = {{"RewButton", "StopButton", "RecButton"},
                                           {"RewButton2", "StopButton2", "PlayButton2"}};

// The rewind picture: two triangles pointing back, in the colours of the
// other recorder pictures.
QIcon rewindPicture(bool enabled)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? QColor(0x1e, 0x7d, 0x32) : QColor(0x9a, 0x9a, 0x9a));
    for (int tip : {2, 11}) {
        const QPointF triangle[] = {{qreal(tip), 12}, {qreal(tip + 10), 5}, {qreal(tip + 10), 19}};
        p.drawPolygon(triangle, 3);
    }
    p.end();
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

// Rewind is drawn locally and Stop comes from the shared pictures. The action button shows Record
// on the record tab and Play on the play tab. redraw passes whether the picture is lit as enabled.
QIcon buttonPicture(int tab, int button, bool enabled)
{
    switch (button) {
    case TapeRewindButton: return rewindPicture(enabled);
    case TapeStopButton: return RecorderButtonPicture(StopButtonIndex, enabled);
    default: return RecorderButtonPicture(tab == TapeRecordTab ? RecordButtonIndex : PlayButtonIndex, enabled);
    }
}

// Takes the font by value, so the caller's font is unchanged.
QFont sized(QFont font, int pointSize)
{
    font.setPointSize(pointSize);
    return font;
}

} // namespace

TapeRecForm::TapeRecForm(Console &console)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      console_(console)
{
    setObjectName(QStringLiteral("TapeRecForm"));
    setFont(LanguageFont(console));
    const TextVariables &t = console.texts;
    const QFont refFont = sized(font(), RefFontSize(console));
    setFixedSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    tabs_->setFont(refFont);
    // Width FormWidth − 240 leaves a 120-twip margin on each side.
    tabs_->setGeometry(rectFromTwips(120, 120, FormWidth - 240, 2040));
    tabs_->addTab(makeTab(TapeRecordTab), t.value("MStr_DigRecItem(7)"));
    tabs_->addTab(makeTab(TapePlayTab), t.value("MStr_DigRecItem(3)"));

    cancelButton_ = new QPushButton(t.value("MStr_Close"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    cancelButton_->setFont(refFont);
    cancelButton_->setGeometry(rectFromTwips(FormWidth - 1260, 2250, 1140, 360));
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);

    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(0, 0, 1, 1);

    // The side options exist only after makeTab for the record tab has run. TapeDirection 1 ticks
    // side A, and any other value ticks B.
    const int side = console.recorders.TapeDirection == 1 ? 1 : 2;
    sides_[size_t(side - 1)]->setChecked(true);
    for (int s = 1; s <= 2; ++s) {
        connect(sides_[size_t(s - 1)], &QRadioButton::clicked, this, [this, s] {
            TapeRec_DirOption_Click(console_, s);
            tempText_->setFocus();
        });
    }
    // The tab rule may close and destroy the window, so nothing is touched afterwards unless self
    // survived.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        QPointer<TapeRecForm> self(this);
        TapeRec_SSTab_Click(console_, tab);
        if (!self)
            return;
        redraw();
        tempText_->setFocus();
    });
    // The view depends on whether a student is chosen, so every change redraws.
    connect(studentCombo_, &QComboBox::currentIndexChanged, this, [this] {
        redraw();
        tempText_->setFocus();
    });

    flashTimer_.setInterval(TapeFlashMs);
    connect(&flashTimer_, &QTimer::timeout, this, &TapeRecForm::flash);
    goBackTimer_.setInterval(GoBackTimerMs);
    connect(&goBackTimer_, &QTimer::timeout, this, &TapeRecForm::goBack);

    console.requests.previewKeys(console, this);
    redraw();
    CenterOnMainForm(console, this);
    SetFormZOrder(this);
}

TapeRecForm::~TapeRecForm() = default;

// Builds one tab's page. Only the record tab creates dirFrame_ and sides_, and only the play tab
// creates infoFrame_ and studentCombo_, so both tabs must be built before the constructor and
// redraw use them. Button b of tab t is stored at buttons_[t][b].
QWidget *TapeRecForm::makeTab(int tab)
{
    const TextVariables &t = console_.texts;
    const QFont refFont = sized(font(), RefFontSize(console_));
    auto *page = new QWidget;
    page->setObjectName(tab == TapeRecordTab ? QStringLiteral("RecordTab") : QStringLiteral("PlayTab"));

    if (tab == TapeRecordTab) {
        dirFrame_ = new QGroupBox(page);
        dirFrame_->setObjectName(QStringLiteral("DirFrame"));
        dirFrame_->setGeometry(rectFromTwips(120, 60, 3180, 600));
        const char *sideTexts[] = {"MStr_ASide", "MStr_BSide"};
        for (int s = 0; s < 2; ++s) {
            auto *option = new QRadioButton(t.value(sideTexts[s]), dirFrame_);
            option->setObjectName(QStringLiteral("DirOption%1").arg(s + 1));
            option->setFont(refFont);
            option->setGeometry(rectFromTwips(360 + s * 1560, 180, 1320, 300));
            sides_[size_t(s)] = option;
        }
    } else {
        infoFrame_ = new QGroupBox(page);
        infoFrame_->setObjectName(QStringLiteral("InfoFrame"));
        infoFrame_->setGeometry(rectFromTwips(120, 720, 3180, 720));
        // A class counts as loaded when its name is not blank. It decides the label text and the
        // list's width.
        const bool classLoaded = !console_.core.CurrentClass.trimmed().isEmpty();
        studentLabel_ = new QLabel(t.value(classLoaded ? "MStr_Student" : "MStr_SiteNo"), infoFrame_);
        studentLabel_->setObjectName(QStringLiteral("StudentLabel"));
        studentLabel_->setFont(refFont);
        studentLabel_->setGeometry(rectFromTwips(120, 240, 1080, 300));
        studentCombo_ = new QComboBox(infoFrame_);
        studentCombo_->setObjectName(QStringLiteral("StudentCombo"));
        studentCombo_->addItems(RecorderStudentItems(console_));
        studentCombo_->setCurrentIndex(-1);
        studentCombo_->setGeometry(
            rectFromTwips(1260, 210, classLoaded ? WideStudentList : NarrowStudentList, 360));
    }

    const QString rewindTip = QLatin1Char(' ') + t.value("MStr_GoBack") + QLatin1Char(' ');
    const QString actionTip = t.value(tab == TapeRecordTab ? "MStr_DigRecItem(7)" : "MStr_DigRecItem(3)");
    for (int b = 0; b < 3; ++b) {
        auto *button = new QToolButton(page);
        button->setObjectName(QLatin1String(ButtonNames[tab][b]));
        button->setIconSize(QSize(24, 24));
        button->setGeometry(rectFromTwips(ButtonLefts[size_t(b)], ButtonTops[size_t(tab)], ButtonWidth, ButtonHeight));
        buttons_[size_t(tab)][size_t(b)] = button;
    }
    buttons_[size_t(tab)][TapeRewindButton]->setToolTip(rewindTip);
    buttons_[size_t(tab)][TapeActionButton]->setToolTip(actionTip);

    // The patch in the button face's colour that, shown and hidden in
    // turn over the running button, makes it blink.
    auto *patch = new QWidget(page);
    patch->setObjectName(tab == TapeRecordTab ? QStringLiteral("SpacePic1") : QStringLiteral("SpacePic2"));
    patch->setAutoFillBackground(true);
    QPalette face = patch->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    patch->setPalette(face);
    patch->hide();
    patches_[size_t(tab)] = patch;

    using Click = void (*)(Console &);
    // Record tab buttons map straight to their rules. Play tab Rewind and Play also pass the
    // chosen student's number.
    if (tab == TapeRecordTab) {
        const std::array<Click, 3> rules{TapeRec_RewButton_Click, TapeRec_StopButton_Click, TapeRec_RecButton_Click};
        for (int b = 0; b < 3; ++b)
            connect(buttons_[0][size_t(b)], &QToolButton::clicked, this,
                    [this, rule = rules[size_t(b)]] { press(TapeRecordTab, [&] { rule(console_); }); });
    } else {
        connect(buttons_[1][TapeRewindButton], &QToolButton::clicked, this, [this] {
            press(TapePlayTab, [&] { TapeRec_RewButton2_Click(console_, chosenStudent()); });
        });
        // After Stop on the play tab, the focus goes to the student list if the window is still
        // open.
        connect(buttons_[1][TapeStopButton], &QToolButton::clicked, this, [this] {
            press(TapePlayTab, [&] { TapeRec_StopButton2_Click(console_); });
            if (isVisible() && !closing_)
                studentCombo_->setFocus();
        });
        connect(buttons_[1][TapeActionButton], &QToolButton::clicked, this, [this] {
            press(TapePlayTab, [&] { TapeRec_PlayButton2_Click(console_, chosenStudent()); });
        });
    }
    return page;
}

// The tab's three buttons are disabled before the rule, so no second click lands while it runs,
// and redraw sets their real states afterwards. The rule is not followed by any widget access if
// it destroyed the window or started its close.
template <typename Rule>
void TapeRecForm::press(int tab, Rule rule)
{
    tempText_->setFocus();
    for (QToolButton *button : buttons_[size_t(tab)])
        button->setEnabled(false);
    QPointer<TapeRecForm> self(this);
    rule();
    if (!self || closing_)
        return;
    redraw();
    tempText_->setFocus();
}

// The student number is taken from the text of the chosen line; the mapping is done by
// RecorderStudentNumber.
int TapeRecForm::chosenStudent() const
{
    return RecorderStudentNumber(studentCombo_->currentText());
}

void TapeRecForm::redraw()
{
    // A student counts as chosen when the list's text is not blank after trimming.
    const TapeRecView view = TapeRec_View(console_, !studentCombo_->currentText().trimmed().isEmpty());
    setWindowTitle(view.caption);
    for (int tab = 0; tab < 2; ++tab) {
        const RecorderSideView &shown = view.tabs[size_t(tab)];
        for (int b = 0; b < 3; ++b) {
            QToolButton *button = buttons_[size_t(tab)][size_t(b)];
            button->setEnabled(shown.enabled[size_t(b)]);
            button->setIcon(buttonPicture(tab, b, shown.pictures[size_t(b)] == ButtonPicture::Lit));
        }
        buttons_[size_t(tab)][TapeStopButton]->setToolTip(shown.stopTip);
        QWidget *patch = patches_[size_t(tab)];
        // The patch is always hidden here, then placed and raised over the patchOver button when
        // that index is 0 or more; only flash makes it visible. A negative index leaves it hidden
        // where it was.
        patch->hide();
        if (shown.patchOver >= 0) {
            const QRect over = buttons_[size_t(tab)][size_t(shown.patchOver)]->geometry();
            patch->setGeometry(over.adjusted(2, 3, -2, -3));
            patch->raise();
        }
    }
    if (!view.flashTimerOn)
        flashTimer_.stop();
    else if (!flashTimer_.isActive())
        flashTimer_.start();
    // This timer follows the console's GoBackTimerOn rather than the view.
    if (!console_.recorders.GoBackTimerOn)
        goBackTimer_.stop();
    else if (!goBackTimer_.isActive())
        goBackTimer_.start();
    dirFrame_->setEnabled(view.sideEnabled);
    infoFrame_->setEnabled(view.studentEnabled);
}

// Toggles the patch on the tab that RecWindowTab names. Any value other than the play tab selects
// the record tab's patch.
void TapeRecForm::flash()
{
    QWidget *patch = patches_[size_t(console_.modeFlags.RecWindowTab == TapePlayTab ? TapePlayTab : TapeRecordTab)];
    patch->setHidden(!patch->isHidden());
}

void TapeRecForm::goBack()
{
    // Stopped first, so each start produces at most one run. If the rule leaves GoBackTimerOn set,
    // redraw starts the timer again.
    goBackTimer_.stop();
    QPointer<TapeRecForm> self(this);
    TapeRec_GoBackTimer_Timer(console_);
    if (self && !closing_)
        redraw();
}

// closing_ makes a repeated close accept at once and makes UnloadTapeRecForm skip. The timers stop
// before the unload so no tick reaches a window being torn down.
void TapeRecForm::closeEvent(QCloseEvent *event)
{
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    flashTimer_.stop();
    goBackTimer_.stop();
    TapeRec_Unload(console_);
    event->accept();
    RestoreKeyFocus(console_);
    // The window goes once its close has run.
    if (console_.recorders.TapeRecWindow.get() == this)
        console_.recorders.TapeRecWindow.release()->deleteLater();
}

void TapeRecForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tempText_->setFocus();
}

void TapeRecForm::mousePressEvent(QMouseEvent *event)
{
    tempText_->setFocus();
    QWidget::mousePressEvent(event);
}

// Loads the recorder state before building the window, and only the first call builds it. Every
// call shows and raises the window.
void ShowTapeRecForm(Console &console)
{
    RecordersState &r = console.recorders;
    if (!r.TapeRecWindow) {
        TapeRec_Load(console);
        r.TapeRecWindow = std::make_unique<TapeRecForm>(console);
    }
    r.TapeRecWindow->show();
    r.TapeRecWindow->raise();
}

void UnloadTapeRecForm(Console &console)
{
    RecordersState &r = console.recorders;
    if (r.TapeRecWindow && !r.TapeRecWindow->closing())
        r.TapeRecWindow->close();
}
