/*
 * Builds the dialog for two transfers to the PC: the booth recorders' backup (VoiceToPc) and the
 * homework collection (RoomToPc). One class serves both, and TranRunKind picks the kind. The
 * constructor places each kind's controls from a ChoiceLayout table: one picture and tick per
 * channel, then the segment combos, then the bars, list and buttons of TranTransferForm. A tick is
 * enabled only where OfferedTranChannels offers its channel. Any change to a tick or a combo calls
 * chosen, which redraws unless the base is loading. start normalises the segment range, shows it
 * in the combos and passes the enabled, ticked channels to StartTranCopy.
 */
#include "interpreter/voice_to_pc_form.h"

#include "core/console.h"
#include "core/option_window.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "interpreter/audio_routing.h"
#include "interpreter/tran_transfer.h"
#include "interpreter/tran_transfer_rules.h"
#include "interpreter/voice_folders.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The backup shows booth channels 1 to 6, followed by the audio source and the teacher.
constexpr int RecorderBooths = 6;
// The homework collection shows booth channels 1 to 10 and no extra channels.
constexpr int RoomChannels = 10;

// Where a kind puts its controls (twips).
struct ChoiceLayout {
    // Outer window size, which is also handed to the base form.
    int width, height;
    // Width shared by the source frame, segment frame and bars, and the height of the source
    // frame.
    int frameWidth, sourceHeight;
    // Channel pictures per row, and the horizontal and vertical step between their cells.
    int columns, columnStep, rowStep;
    int segLabelWidth, comboWidth;
    int listLeft, listHeight;
};
// Eight columns with a row step of 0 put every backup channel on one row: the six booths, then the
// audio source in column 6 and the teacher in column 7.
constexpr ChoiceLayout VoiceLayout{8580, 4536, 4320, 1500, 8, 520, 0, 1500, 1080, 4560, 3300};
// Five columns with a 960-twip row step give two rows of five for the ten homework channels.
constexpr ChoiceLayout RoomLayout{8088, 5292, 3960, 2220, 5, 760, 960, 1400, 960, 4200, 4200};

// Any kind other than RoomToPc gets the voice layout.
const ChoiceLayout &layoutOf(TranRunKind kind)
{
    return kind == TranRunKind::RoomToPc ? RoomLayout : VoiceLayout;
}

QString segmentEntry(int segment)
{
    // Entry 0 is empty, so a combo's index equals its segment number; other numbers are padded to
    // three characters, for example 7 becomes "  7".
    return segment > 0 ? QString::number(segment).rightJustified(3, QLatin1Char(' ')) : QString();
}

} // namespace

VoiceToPcForm::VoiceToPcForm(Console &console) : VoiceToPcForm(console, TranRunKind::VoiceToPc) {}

RoomToPcForm::RoomToPcForm(Console &console) : VoiceToPcForm(console, TranRunKind::RoomToPc) {}

VoiceToPcForm::VoiceToPcForm(Console &console, TranRunKind kind)
    : TranTransferForm(console, kind, kind == TranRunKind::RoomToPc ? QStringLiteral("RoomToPcForm")
                                                                   : QStringLiteral("VoiceToPcForm"),
                       kind == TranRunKind::RoomToPc ? "MStr_TranSysItem(9)" : "MStr_TranSysItem(5)",
                       layoutOf(kind).width, layoutOf(kind).height, TranResultLines(console, kind)),
      kind_(kind)
{
    // The constructor's base call already used this layout for the window size, caption and result
    // lines; here it places the channel, segment, bar, list and button areas.
    const ChoiceLayout &l = layoutOf(kind);
    const TextVariables &t = console.texts;
    sourceFrame_ = new QGroupBox(this);
    sourceFrame_->setObjectName(QStringLiteral("SourceFrame"));
    sourceFrame_->setGeometry(rectFromTwips(120, 60, l.frameWidth, l.sourceHeight));
    const QString boothTip = QLatin1Char(' ') + t.value("MStr_SimpleIK") + QLatin1Char(' ');
    const int booths = kind == TranRunKind::RoomToPc ? RoomChannels : RecorderBooths;
    for (int channel = 1; channel <= booths; ++channel) {
        // Channel 7 in the room layout: column (7-1)%5 = 1 gives left 180+760 = 940, and row
        // (7-1)/5 = 1 gives top 240+960 = 1200.
        const int column = (channel - 1) % l.columns;
        const int row = (channel - 1) / l.columns;
        // The tick shows the homework folder name (channel 10 shows "0") for the room kind and the
        // plain channel number for the backup.
        makeChannel(channel, 180 + column * l.columnStep, 240 + row * l.rowStep, QStyle::SP_ComputerIcon, boothTip,
                    kind == TranRunKind::RoomToPc ? RoomChannelFolderName(channel) : QString::number(channel));
    }
    if (kind == TranRunKind::VoiceToPc) {
        // The audio source and the teacher are placed by fixed column numbers 6 and 7 rather than
        // by their channel numbers, so they follow the six booths on the first row.
        makeChannel(AudioSourceChannel, 180 + 6 * l.columnStep, 240, QStyle::SP_MediaVolume,
                    QLatin1Char(' ') + t.value("MStr_MSource") + QLatin1Char(' '), QString());
        makeChannel(TeacherChannel, 180 + 7 * l.columnStep, 240, QStyle::SP_DirHomeIcon,
                    QLatin1Char(' ') + t.value("MStr_Teacher") + QLatin1Char(' '), QString());
    }
    // The channels where seats sit, ticked as the transfer list says.
    const TranChannelChoice offered = OfferedTranChannels(console, kind);
    // Channels the kind never built have a null tick and are skipped. A channel that is not
    // offered stays disabled and unticked, whatever its stored flag says.
    for (int channel = 1; channel <= TranChannelCount; ++channel) {
        if (QCheckBox *check = checks_[size_t(channel)]) {
            check->setEnabled(offered[size_t(channel)]);
            check->setChecked(offered[size_t(channel)] && console.settings.TranListFlags[size_t(channel)]);
        }
    }

    // The segment frame sits 60 twips below the source frame; it is 720 twips high, matching
    // makeSegments, so the bars start 60 twips below it.
    makeSegments(60 + l.sourceHeight + 60);
    makeBars(120, 60 + l.sourceHeight + 60 + 720 + 60, l.frameWidth, 1500);
    // The list starts at listLeft, right of the frames, and its width leaves a 120-twip right
    // margin.
    makeList(rectFromTwips(l.listLeft, 120, l.width - l.listLeft - 120, l.listHeight));
    makeButtons(l.listLeft, 120 + l.listHeight + 240);
    // redraw runs only once every control exists.
    redraw();
    CenterOnMainForm(console, this);
}

void VoiceToPcForm::makeChannel(int channel, int left, int top, QStyle::StandardPixmap picture, const QString &tip,
                                const QString &text)
{
    auto *image = new QLabel(sourceFrame_);
    image->setObjectName(QStringLiteral("NoImage%1").arg(channel));
    // A 420-twip icon inside the 480-twip cell.
    image->setPixmap(QApplication::style()->standardIcon(picture).pixmap(twipsToPixels(420)));
    image->setGeometry(rectFromTwips(left, top, 480, 480));
    image->setToolTip(tip);
    // The filter lets a click on the picture toggle this channel's tick.
    image->installEventFilter(this);
    auto *check = new QCheckBox(text, sourceFrame_);
    check->setObjectName(QStringLiteral("NoCheck%1").arg(channel));
    check->setGeometry(rectFromTwips(left, top + 540, 480, 300));
    // Ticks start disabled; the constructor enables only the offered channels afterwards.
    check->setEnabled(false);
    connect(check, &QCheckBox::toggled, this, &VoiceToPcForm::chosen);
    // Both arrays are indexed by channel number, so slot 0 and channels with no controls stay
    // null.
    images_[size_t(channel)] = image;
    checks_[size_t(channel)] = check;
}

void VoiceToPcForm::makeSegments(int top)
{
    const ChoiceLayout &l = layoutOf(kind_);
    segNoFrame_ = new QGroupBox(this);
    segNoFrame_->setObjectName(QStringLiteral("SegNoFrame"));
    segNoFrame_->setGeometry(rectFromTwips(120, top, l.frameWidth, 720));
    auto *label = new QLabel(console().texts.value("MStr_SegNo"), segNoFrame_);
    label->setObjectName(QStringLiteral("SegLabel"));
    label->setGeometry(rectFromTwips(180, 240, l.segLabelWidth, 330));
    SetControlFontSize(label, RefFontSize(console()));
    // The combos begin 60 twips to the right of the label.
    const int comboLeft = 180 + l.segLabelWidth + 60;
    const auto combo = [&](const char *name, int left, int segment) {
        auto *list = new QComboBox(segNoFrame_);
        list->setObjectName(QLatin1String(name));
        list->setGeometry(rectFromTwips(left, 240, l.comboWidth, 330));
        list->setMaxVisibleItems(12);
        for (int s = 0; s <= TranSegmentCount; ++s)
            list->addItem(segmentEntry(s));
        // A stored value outside 0..TranSegmentCount is clamped, so a negative setting selects the
        // empty entry 0.
        list->setCurrentIndex(qBound(0, segment, TranSegmentCount));
        // The signal is connected after the stored selection is set, so building the combo does
        // not call chosen.
        connect(list, &QComboBox::currentIndexChanged, this, &VoiceToPcForm::chosen);
        return list;
    };
    startSegCombo_ = combo("StartSegCombo", comboLeft, console().settings.TranListFirst);
    auto *dash = new QLabel(QStringLiteral("-"), segNoFrame_);
    dash->setAlignment(Qt::AlignCenter);
    dash->setGeometry(rectFromTwips(comboLeft + l.comboWidth, 240, 300, 330));
    // The end combo sits right of the 300-twip dash that follows the start combo.
    endSegCombo_ = combo("EndSegCombo", comboLeft + l.comboWidth + 300, console().settings.TranListLast);
}

bool VoiceToPcForm::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a channel's picture ticks or unticks it.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int channel = 1; channel <= TranChannelCount; ++channel) {
            QCheckBox *check = checks_[size_t(channel)];
            // The press counts only while both the tick and the source frame are enabled.
            // drawChoice disables the frame during a run, so picture clicks do nothing then.
            // Returning true consumes the press.
            if (watched == images_[size_t(channel)] && check && check->isEnabled() && sourceFrame_->isEnabled()) {
                check->toggle();
                return true;
            }
        }
    }
    // Every other event and object goes to the base filter.
    return TranTransferForm::eventFilter(watched, event);
}

void VoiceToPcForm::chosen()
{
    // Changes made while the base form is loading do not trigger a redraw.
    if (loading())
        return;
    redraw();
    // Focus moves to the base form's sink after the click, off the tick or combo that was clicked.
    focusSink()->setFocus();
}

void VoiceToPcForm::drawChoice(bool idle)
{
    // When not idle, both choice frames are disabled, so channels and segments cannot change
    // mid-run.
    sourceFrame_->setEnabled(idle);
    segNoFrame_->setEnabled(idle);
}

bool VoiceToPcForm::startAllowed() const
{
    bool anyChannel = false;
    // Slot 0 and unbuilt channels are null, and a disabled tick does not count.
    for (const QCheckBox *check : checks_)
        anyChannel = anyChannel || (check && check->isEnabled() && check->isChecked());
    // The raw combo indices go in; the base rule decides what ranges are allowed.
    return TranStartAllowed(anyChannel, {startSegCombo_->currentIndex(), endSegCombo_->currentIndex()});
}

void VoiceToPcForm::start()
{
    // The combos show the normalised range before the copy starts, so they match what runs.
    const TranSegRange range =
        NormalizeSegRange({startSegCombo_->currentIndex(), endSegCombo_->currentIndex()});
    startSegCombo_->setCurrentIndex(range.first);
    endSegCombo_->setCurrentIndex(range.last);
    // Zero-initialised, so slot 0 and channels with no tick pass as false.
    std::array<bool, TranChannelCount + 1> ticked{};
    for (int channel = 1; channel <= TranChannelCount; ++channel) {
        const QCheckBox *check = checks_[size_t(channel)];
        ticked[size_t(channel)] = check && check->isEnabled() && check->isChecked();
    }
    StartTranCopy(console(), kind_, ticked, range.first, range.last);
}

void ShowVoiceToPcForm(Console &console)
{
    // The dialog is modal and lives on the stack, so it is destroyed when exec returns.
    VoiceToPcForm form(console);
    form.exec();
}

void ShowRoomToPcForm(Console &console)
{
    RoomToPcForm form(console);
    form.exec();
}
