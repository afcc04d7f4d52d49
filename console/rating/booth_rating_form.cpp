/*
 * Builds the two booth rating windows out of the shared rating window's controls, lays them out in
 * twips and keeps them in step with a BoothRatingDialog that holds the rules. Clicks on the folder
 * list, Scan and the segment list are passed to the rules inside act(). redraw() copies the rules'
 * view back into the widgets, and the rules move the keyboard focus through moveFocus. Each
 * derived constructor creates its rows with makeBoothItem, places the player, the progress bar and
 * the buttons, and calls start() as its last step. Export goes through exportScores with a
 * callback that writes either a text or an Excel report.
 */
#include "rating/booth_rating_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "exam/export_button.h"
#include "platform/folder_list_box.h"
#include "platform/twips.h"
#include "rating/booth_rating_dialog.h"
#include "rating/console_recording.h"
#include "rating/score_box.h"
#include "rating/voice_rating_report.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include <utility>

namespace {

// Report kind of the default export name: the scanned folder's name.
constexpr int BoothReportKind = 8;

// The picture of a booth's button: a round badge with its number.
QIcon boothBadge(int number)
{
    // Draws on a 32×32 transparent pixmap. The circle is inset by 2 pixels so that the 2-pixel pen
    // stays inside the picture, and the number is centred over the whole square.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 2));
    p.setBrush(QColor(0xd8, 0xe6, 0xf6));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    QFont font = p.font();
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x1f, 0x4e, 0x8c));
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::number(number));
    return QIcon(picture);
}

// The source and teacher channels get standard style icons. Any other item is taken as a booth
// number and gets a badge showing that number.
QIcon itemPicture(int item)
{
    if (item == VoiceSourceChannel)
        return QApplication::style()->standardIcon(QStyle::SP_MediaVolume);
    if (item == VoiceTeacherChannel)
        return QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    return boothBadge(item);
}

// Returns the console text for key, trimmed and padded with one space on each side, to be used as
// a tooltip.
QString tip(const Console &c, const char *key)
{
    return QLatin1Char(' ') + c.texts.value(key).trimmed() + QLatin1Char(' ');
}

} // namespace

// The rules are built in the initializer list with a focus callback that captures this. The signal
// connections come after that, so every forwarded event finds rules_ already made.
BoothRatingForm::BoothRatingForm(Console &console, BoothKind kind, const QString &name, const QString &caption)
    : RatingWindow(console, name, caption, console.core.MainWindowWidget.data()),
      rules_(std::make_unique<BoothRatingDialog>(console, kind, [this](int item) { moveFocus(item); }))
{
    connect(pathDir_, &FolderListBox::folderClicked, this,
            [this](const QString &path) { act([&] { rules_->folderClicked(path); }); });
    connect(scanButton_, &QPushButton::clicked, this, [this] { act([&] { rules_->scan(); }); });
    connect(outButton_, &QPushButton::clicked, this, &BoothRatingForm::exportClicked);
}

BoothRatingForm::~BoothRatingForm() = default;

// Returns null for any item that has no name label. RoomRatingForm never calls makeNameLabel, so
// in that window every lookup returns null and redraw leaves those rows without names.
QLabel *BoothRatingForm::nameLabel(int item) const
{
    const auto found = nameLabels_.find(item);
    return found == nameLabels_.end() ? nullptr : found->second;
}

// A label child of the window, with its text looked up under key and its font sized by
// RefSizedFont; the caller places it.
QLabel *BoothRatingForm::heading(const char *key, const QString &name)
{
    auto *label = new QLabel(console_.texts.value(key), this);
    label->setObjectName(name);
    label->setFont(RefSizedFont(console_, label->font()));
    return label;
}

// QComboBox::activated fires only on a user's choice, so the index changes that redraw makes never
// come back to the rules as segment choices. The row frame gets this window as its event filter.
QFrame *BoothRatingForm::makeScoreFrame(int listHeight, int frameHeight)
{
    heading("MStr_WR_Folder", QStringLiteral("FolderLabel"))->setGeometry(rectFromTwips(180, 120, 3240, 252));
    pathDir_->setGeometry(rectFromTwips(180, 400, 3240, listHeight));
    heading("MStr_VoiceList", QStringLiteral("WorkListLabel"))->setGeometry(rectFromTwips(3600, 120, 2400, 252));
    heading("MStr_SegNo", QStringLiteral("NoLabel"))->setGeometry(rectFromTwips(6060, 120, 1100, 252));
    segCombo_ = new QComboBox(this);
    segCombo_->setObjectName(QStringLiteral("SegCombo"));
    segCombo_->setGeometry(rectFromTwips(7200, 60, 1140, 330));
    connect(segCombo_, &QComboBox::activated, this, [this](int index) { act([&] { rules_->segmentChosen(index); }); });
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("ScoreFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->installEventFilter(this);
    frame->setGeometry(rectFromTwips(3600, 440, 4740, frameHeight));
    return frame;
}

// The player frame sits 280 twips under its heading. Its buttons, length and position frames and
// slider take small offsets inside their parent.
QLabel *BoothRatingForm::placePlayer(int top)
{
    QLabel *playPlane = heading("MStr_WR_PlayPlane", QStringLiteral("PlayPlaneLabel"));
    playPlane->setGeometry(rectFromTwips(3600, top, 4740, 252));
    QFrame *recFrame = makePlayerFrame();
    recFrame->setGeometry(rectFromTwips(3600, top + 280, 4740, 1700));
    playButton_->move(twipsToPixels(150), twipsToPixels(150));
    stopButton_->move(twipsToPixels(700), twipsToPixels(150));
    lenFrame_->setGeometry(rectFromTwips(1400, 60, 1560, 640));
    posFrame_->setGeometry(rectFromTwips(3060, 60, 1560, 640));
    slider_->setGeometry(rectFromTwips(150, 900, 4440, 400));
    return playPlane;
}

// ZeroLabel and FullLabel are found by object name in the frame that makeProgressFrame made. They
// sit 10 twips below barTop so that their text lines up with the 264-twip bar.
QFrame *BoothRatingForm::placeProgress(int top, int height, int barTop)
{
    QFrame *barFrame = makeProgressFrame();
    barFrame->setGeometry(rectFromTwips(3600, top, 4740, height));
    barFrame->findChild<QLabel *>(QStringLiteral("ZeroLabel"))->setGeometry(rectFromTwips(100, barTop + 10, 400, 252));
    progress_->setGeometry(rectFromTwips(520, barTop, 3600, 264));
    barFrame->findChild<QLabel *>(QStringLiteral("FullLabel"))->setGeometry(rectFromTwips(4180, barTop + 10, 500, 252));
    return barFrame;
}

// Three buttons of 1160×420 twips, 1310 twips apart, with their left edges at 4560, 5870 and 7180.
void BoothRatingForm::placeButtons(int top)
{
    outButton_->setGeometry(rectFromTwips(4560, top, 1160, 420));
    scanButton_->setGeometry(rectFromTwips(5870, top, 1160, 420));
    setButton_->setGeometry(rectFromTwips(7180, top, 1160, 420));
}

// Score boxes take at most three characters, right-aligned. Rows that BoothItemScored rejects for
// this kind keep their button but have no visible box.
void BoothRatingForm::makeBoothItem(int item, QFrame *frame, const QString &tipText)
{
    makeItem(item, frame);
    QPushButton *button = noButton(item);
    button->setIcon(itemPicture(item));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(tipText);
    scoreText(item)->setMaxLength(3);
    scoreText(item)->setAlignment(Qt::AlignRight);
    if (!BoothItemScored(rules_->kind(), item))
        scoreText(item)->hide();
}

// Starts out as "?". Registering it in nameLabels_ is what lets redraw put the row's name into it.
QLabel *BoothRatingForm::makeNameLabel(int item, QFrame *frame)
{
    auto *label = new QLabel(QStringLiteral("?"), frame);
    label->setObjectName(QStringLiteral("NameLabel%1").arg(item));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    nameLabels_[item] = label;
    return label;
}

// The redraw callback is set before load so that changes made while loading can ask for a draw.
// One explicit redraw then shows the loaded state before the text choice and the centring.
void BoothRatingForm::start()
{
    rules_->setRedraw([this] { redraw(); });
    rules_->load();
    redraw();
    chooseTextWhenNeeded();
    CenterOnMainForm(console_, this);
}

// Copies the rules' view into the widgets. The folder list path is reset only when it differs, so
// an unchanged folder is not reloaded on every draw.
void BoothRatingForm::redraw()
{
    const BoothRatingWindowView &v = rules_->view();
    if (pathDir_->path() != v.Folder)
        pathDir_->setPath(v.Folder);
    scanButton_->setEnabled(v.ScanEnabled);
    {
        // The blocker keeps clear, addItems and setCurrentIndex from emitting index-change
        // signals. The entries are rebuilt only when their texts differ from the view's, so a draw
        // with the same three segments just reselects the index.
        const QSignalBlocker quiet(segCombo_);
        QStringList shown;
        for (int i = 0; i < segCombo_->count(); ++i)
            shown << segCombo_->itemText(i);
        if (shown != v.Segments) {
            segCombo_->clear();
            segCombo_->addItems(v.Segments);
        }
        segCombo_->setCurrentIndex(v.SegmentIndex);
    }
    segCombo_->setEnabled(v.SegmentsEnabled);
    // std::exchange returns the flag and clears it, so a SegmentList focus request puts the focus
    // on the list on exactly one draw.
    if (std::exchange(focusListAfterDraw_, false))
        segCombo_->setFocus();
    // v.Rows is indexed by item number, so each item of this kind needs an entry at its own
    // position in that array.
    for (int item : BoothItems(rules_->kind())) {
        const BoothRow &row = v.Rows[size_t(item)];
        drawItem(item, row.Button, row.Box);
        if (QLabel *label = nameLabel(item))
            label->setText(row.Name);
    }
    drawPlayer(v.Player);
    drawExport(v.Export);
}

// TempText goes to the key box and SegmentList is put off until the next draw. Any other item
// focuses its score box, or nothing when no box exists for it.
void BoothRatingForm::moveFocus(int item)
{
    if (item == BoothRatingDialog::TempText)
        focusTempText();
    else if (item == BoothRatingDialog::SegmentList)
        // Once the list is drawn: it is still closed while a scan fills it.
        focusListAfterDraw_ = true;
    else if (ScoreBox *s = scoreText(item))
        s->setFocus();
}

RatingRules &BoothRatingForm::ratingRules()
{
    return *rules_;
}

// BoothReportKind picks the default file name. The callback writes text or Excel according to the
// chosen format, with Excel also taking OptExeclDraw. The scores are marked exported only when the
// write succeeds, and that result is returned to exportScores.
void BoothRatingForm::exportClicked()
{
    const BoothKind kind = rules_->kind();
    exportScores(BoothReportKind, [&](ExportFormat format, const ExportTarget &target, const QDateTime &now) {
        const bool written =
            format == ExportFormat::Text
                ? ExportBoothRatingText(console_, kind, target.path, target.fileName, now, feedback())
                : ExportBoothRatingExcel(console_, kind, target.path, target.fileName, now,
                                         console_.options.OptExeclDraw, feedback());
        if (written)
            MarkBoothScoresExported(console_);
        return written;
    });
}

VoiceRatingForm::VoiceRatingForm(Console &console)
    : BoothRatingForm(console, BoothKind::Voice, QStringLiteral("VoiceRatingForm"),
                      console.texts.value("MStr_TranSysItem(6)"))
{
    // With the panel on, 2040 twips are added to the window, the folder list and every control
    // below the rows. Traced: with the panel, the window is 7940 tall and the buttons sit at 7280;
    // without it, 5900 and 5240. The player is still built at 4460 and only hidden.
    const bool hearPanel = console.options.OptTranHearPanel;
    // Without the listening platform the player is left out and the rest
    // moves up.
    const int playerHeight = hearPanel ? 2040 : 0;
    setFixedSize(twipsToPixels(8520), twipsToPixels(5900 + playerHeight));

    QFrame *scoreFrame = makeScoreFrame(3500 + playerHeight, 3940);
    // Rows are 480 twips apart starting at 120, so six rows reach 2520. Each item's tooltip
    // depends on whether it is the source, the teacher or a booth.
    constexpr int RowHeight = 480;
    int top = 120;
    for (int item : BoothItems(BoothKind::Voice)) {
        const char *tipKey = item == VoiceSourceChannel    ? "MStr_MSource"
                             : item == VoiceTeacherChannel ? "MStr_Teacher"
                                                           : "MStr_SimpleIK";
        makeBoothItem(item, scoreFrame, tip(console, tipKey));
        noButton(item)->setGeometry(rectFromTwips(120, top, 600, 440));
        makeNameLabel(item, scoreFrame)->setGeometry(rectFromTwips(800, top + 50, 3000, 340));
        scoreText(item)->setGeometry(rectFromTwips(3900, top + 40, 660, 360));
        top += RowHeight;
    }
    QLabel *playPlane = placePlayer(4460);
    playPlane->setVisible(hearPanel);
    playButton_->parentWidget()->setVisible(hearPanel);

    // Given no parent frame, makeOptionFrame makes its own frame, placed under the folder list.
    QFrame *outFrame = makeOptionFrame(nullptr);
    outFrame->setGeometry(rectFromTwips(180, 4040 + playerHeight, 3240, 560));
    textOption_->setGeometry(rectFromTwips(120, 150, 1440, 270));
    excelOption_->setGeometry(rectFromTwips(1640, 150, 1560, 270));
    placeProgress(4520 + playerHeight, 560, 150);
    placeButtons(5240 + playerHeight);
    start();
}

RoomRatingForm::RoomRatingForm(Console &console)
    : BoothRatingForm(console, BoothKind::Room, QStringLiteral("RoomRatingForm"),
                      console.texts.value("MStr_TranSysItem(10)"))
{
    // Items up to 5 take the left column at 240 twips and the rest take the column at 2520. The
    // rows cycle every five items: item 7 gives a top of 140 + (6 % 5) × 500 = 640, level with
    // item 2.
    setFixedSize(twipsToPixels(8520), twipsToPixels(7320));
    QFrame *scoreFrame = makeScoreFrame(6680, 2740);
    for (int item : BoothItems(BoothKind::Room)) {
        makeBoothItem(item, scoreFrame, tip(console, "MStr_SimpleIK"));
        const int left = item <= 5 ? 240 : 2520;
        const int top = 140 + ((item - 1) % 5) * 500;
        noButton(item)->setGeometry(rectFromTwips(left, top, 600, 440));
        scoreText(item)->setGeometry(rectFromTwips(left + 860, top + 40, 900, 360));
    }
    placePlayer(3300);
    // The export choice sits beside the progress bar.
    QFrame *barFrame = placeProgress(5420, 1100, 670);
    makeOptionFrame(barFrame);
    textOption_->setGeometry(rectFromTwips(120, 120, 1440, 300));
    excelOption_->setGeometry(rectFromTwips(1700, 120, 1560, 300));
    placeButtons(6660);
    start();
}

// The window lives on the stack, and exec() blocks until it closes.
void ShowVoiceRatingForm(Console &console)
{
    VoiceRatingForm form(console);
    form.exec();
}

void ShowRoomRatingForm(Console &console)
{
    RoomRatingForm form(console);
    form.exec();
}
