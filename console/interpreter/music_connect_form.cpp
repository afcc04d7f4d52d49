/*
 * Builds the audio/video source link dialog and keeps it in step with its MusicConnectModel. The
 * constructor lays out every control from the model's lists, and refresh then copies the model's
 * positions and flags into them. Each list choice goes through onChoice, which hands the index to
 * a model method, redraws everything and parks focus on the temp text box. The model's changed
 * callback also redraws, so a timer blink or a host reply shows up without user input. OK asks
 * CommitMusicConnect and closes only on success, and every close passes through done, which
 * unloads the model once.
 */
#include "interpreter/music_connect_form.h"

#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "interpreter/audio_routing.h"
#include "interpreter/audio_window_style.h"
#include "interpreter/music_connect_commit.h"
#include "platform/stored_color.h"
#include "platform/twips.h"
#include "seatfaces/face_pictures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

// The source table's columns as designed (twips inside MusicFrame): left
// and width; a column widens when its longest entry needs more room.
struct Column {
    int left;
    int width;
};
constexpr Column ChannelColumn{238, 612};
constexpr Column TypeColumn{960, 1860};
constexpr Column VideoColumn{3012, 1464};
constexpr Column PortColumn{4668, 1464};
constexpr int FrameRightMargin = 288;

// Tops in twips, read 1-based: rows 1 to 8 are the source rows, 9 the speaker and amplifier row,
// and 10 the document camera's row; position 0 is not read here.
constexpr std::array<int, 11> RowTops{0, 600, 1080, 1560, 2052, 2532, 3012, 3492, 3984, 4440, 4920};
constexpr int HeadingTop = 260;
constexpr int ComboHeight = 330;

constexpr int FrameLeft = 192;
constexpr int FrameTop = 120;
constexpr int FrameHeight = 5472;
constexpr int ClientWidth = 6828;
constexpr int ClientHeight = 6996;
constexpr int ButtonTop = 6156;
// Buttons are placed by their distance from the right edge, so they follow a widened dialog: Set
// sits 6828 - 4008 = 2820 twips from the right and Cancel 1320, which puts their left edges at
// 4008 and 5508 at the designed width.
constexpr int SetButtonRight = ClientWidth - 4008;
constexpr int CancelButtonRight = ClientWidth - 5508;
constexpr int ButtonWidth = 1200;
constexpr int ButtonHeight = 480;
constexpr int LampSize = 32;

// Pads a text with one space on each side, so "Teacher" becomes " Teacher "; the tooltips, the
// frame title and the tip-machine box use it.
QString between(const QString &text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

} // namespace

// changed is set only after buildControls, so refresh never reaches a control that does not exist
// yet. The explicit refresh shows the stored state once before the first choice. Centering comes
// last, after buildControls has fixed the size.
MusicConnectForm::MusicConnectForm(Console &console, QWidget *parent) : QDialog(parent), model_(console)
{
    setObjectName(QStringLiteral("MusicConnectForm"));
    PrepareAudioWindow(console, this, console.texts.value("MStr_SystemItem(2)").trimmed());
    buildControls();
    model_.changed = [this] { refresh(); };
    refresh();
    CenterOnMainForm(console, this);
}

MusicConnectForm::~MusicConnectForm()
{
    // Cleared so that a notify arriving while the dialog is being torn down, such as a link-timer
    // blink, calls nothing on it.
    model_.changed = nullptr;
}

QComboBox *MusicConnectForm::makeCombo(const QString &name, const QStringList &entries, const QString &tip, int left,
                                       int top, int width)
{
    // The combo's left and width arrive already in pixels from the measured columns, while its top
    // is in twips. The frame owns it.
    auto *combo = new QComboBox(musicFrame_);
    combo->setObjectName(name);
    combo->addItems(entries);
    combo->setToolTip(between(tip));
    // Sized by the columns; never resized by its entries.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Only top and height are converted here, because left and width were computed in pixels by
    // buildControls.
    combo->setGeometry(left, twipsToPixels(top), width, twipsToPixels(ComboHeight));
    return combo;
}

QLineEdit *MusicConnectForm::makeNameBox(const QString &name, const QString &text, int left, int top, int width)
{
    // A read-only box that takes no focus and has the button-face colour as its base, so it reads
    // as a label. refresh copies this palette onto the speaker combo when that combo is disabled.
    auto *box = new QLineEdit(text, musicFrame_);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette grey = box->palette();
    grey.setColor(QPalette::Base, storedToQColor(SysButtonFaceColor));
    box->setPalette(grey);
    box->setGeometry(left, twipsToPixels(top), width, twipsToPixels(ComboHeight));
    return box;
}

template <typename Choose>
void MusicConnectForm::onChoice(QComboBox *combo, Choose choose)
{
    // activated fires only on a user choice, so the setCurrentIndex calls in refresh do not feed
    // back into the model. The redraw after choose shows whatever the model kept, which may be the
    // previous value, a blanked row or -1 after a clash.
    connect(combo, &QComboBox::activated, this, [this, choose](int index) {
        choose(index);
        refresh();
        toTempText();
    });
}

// Widths come first, because every heading, combo and the dialog's own width depend on them.
// Controls are created afterwards, and the focus sink is created last.
void MusicConnectForm::buildControls()
{
    Console &c = model_.console;
    const TextVariables &t = c.texts;
    const MusicConnectLists &lists = model_.lists;

    musicFrame_ = new QGroupBox(this);
    musicFrame_->setObjectName(QStringLiteral("MusicFrame"));

    // The columns' pixel places: as designed, wider where the language's
    // longest entry needs it.
    const QString paHeading = model_.vbHost ? QString() : QStringLiteral("VOQ-PA");
    const QString pbHeading = model_.vbHost ? QStringLiteral("VOQ-VB") : QStringLiteral("VOQ-PB");
    // Measures with a throwaway combo and label in the dialog's font, then returns the largest of
    // three widths: the designed width in pixels, the combo's width for its longest entry, and the
    // heading's width. For example, a designed 124 pixels against a 150-pixel longest entry gives
    // 150.
    const auto widest = [&](const QStringList &entries, const QString &heading, int design) {
        QComboBox probe;
        probe.setFont(font());
        probe.addItems(entries);
        probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        QLabel title(heading);
        title.setFont(font());
        return std::max({twipsToPixels(design), probe.sizeHint().width(), title.sizeHint().width()});
    };
    const int channelWidth = widest(lists.speakerChannels, paHeading, ChannelColumn.width);
    // The type column also holds the speaker and tip-machine name boxes, so their texts take part
    // in its width.
    const int typeWidth = widest(lists.types + QStringList{t.value("MStr_SpeakerButton"),
                                                           between(t.value("MStr_TipMachine").trimmed())},
                                 QStringLiteral("Unit Device"), TypeColumn.width);
    const int videoWidth = widest(lists.videoInputs, QStringLiteral("VOQ-VC"), VideoColumn.width);
    const int portWidth = widest(lists.ports, pbHeading, PortColumn.width);
    const int channelLeft = twipsToPixels(ChannelColumn.left);
    // Each column starts after the previous column's measured right edge plus the designed gap
    // between them, so a widened column pushes every column to its right. The gaps are 960 - 238 -
    // 612 = 110 twips before the type column, and 192 twips before the video and port columns.
    const int typeLeft = channelLeft + channelWidth + twipsToPixels(TypeColumn.left - ChannelColumn.left - ChannelColumn.width);
    const int videoLeft = typeLeft + typeWidth + twipsToPixels(VideoColumn.left - TypeColumn.left - TypeColumn.width);
    const int portLeft = videoLeft + videoWidth + twipsToPixels(PortColumn.left - VideoColumn.left - VideoColumn.width);
    const int frameWidth = portLeft + portWidth + twipsToPixels(FrameRightMargin);
    // The frame grows by exactly as much as the columns did, and the margin after the frame stays
    // a fixed number of twips.
    const int dialogWidth = twipsToPixels(FrameLeft) + frameWidth + twipsToPixels(ClientWidth - FrameLeft - 6420);
    musicFrame_->setGeometry(twipsToPixels(FrameLeft), twipsToPixels(FrameTop), frameWidth, twipsToPixels(FrameHeight));
    // Only the width depends on the language; the height is always the designed client height.
    setFixedSize(dialogWidth, twipsToPixels(ClientHeight));

    const auto heading = [&](const QString &name, const QString &text, int left, int width) {
        auto *label = new QLabel(text, musicFrame_);
        label->setObjectName(name);
        label->setGeometry(left, twipsToPixels(HeadingTop), width, twipsToPixels(300));
        return label;
    };
    // Only the two headings whose text depends on the host version are kept as members.
    voqPaLabel_ = heading(QStringLiteral("VOQPALabel"), paHeading, channelLeft, channelWidth);
    heading(QStringLiteral("Label2"), QStringLiteral("Unit Device"), typeLeft, typeWidth);
    heading(QStringLiteral("Label3"), QStringLiteral("VOQ-VC"), videoLeft, videoWidth);
    voqPbLabel_ = heading(QStringLiteral("VOQPBLabel"), pbHeading, portLeft, portWidth);

    const QString channelTip = t.value("MStr_MusicChannel");
    // The combo arrays are indexed 1-based like the model's rows, so slot 0 stays null.
    for (int row = 1; row <= MusicRowCount; ++row) {
        const int top = RowTops[size_t(row)];
        QComboBox *channel = makeCombo(QStringLiteral("ChNoCombo%1").arg(row), lists.channels, channelTip,
                                       channelLeft, top, channelWidth);
        chNoCombo_[size_t(row)] = channel;
        // row is captured by value, so each combo reports its own row to the model.
        onChoice(channel, [this, row](int i) { model_.chooseChannel(row, i); });
        QComboBox *type = makeCombo(QStringLiteral("MusicTypesCombo%1").arg(row), lists.types,
                                    t.value("MStr_AvDevice"), typeLeft, top, typeWidth);
        typesCombo_[size_t(row)] = type;
        onChoice(type, [this, row](int i) { model_.chooseType(row, i); });
    }
    // Lists 1 to 8 sit on their own rows. The last list, the document camera's, goes to the row
    // below the speaker row.
    for (int list = 1; list <= DocumentCameraList; ++list) {
        const int top = RowTops[size_t(list == DocumentCameraList ? 10 : list)];
        QComboBox *video = makeCombo(QStringLiteral("ConCombo%1").arg(list), lists.videoInputs,
                                     t.value("MStr_VideoConnect"), videoLeft, top, videoWidth);
        conCombo_[size_t(list)] = video;
        onChoice(video, [this, list](int i) { model_.chooseVideo(list, i); });
    }
    // The last port list is the amplifier's, and it sits on row 9 beside the speaker combo.
    for (int list = 1; list <= AmplifierPortList; ++list) {
        QComboBox *port = makeCombo(QStringLiteral("VolCombo%1").arg(list), lists.ports, t.value("MStr_VoiceConnect"),
                                    portLeft, RowTops[size_t(list)], portWidth);
        volCombo_[size_t(list)] = port;
        onChoice(port, [this, list](int i) { model_.choosePort(list, i); });
    }
    // The speaker list always offers " 0", so its positions run one ahead of the channel number.
    speakerCombo_ = makeCombo(QStringLiteral("SpeakerCombo"), lists.speakerChannels, channelTip, channelLeft,
                              RowTops[9], channelWidth);
    onChoice(speakerCombo_, [this](int i) { model_.chooseSpeaker(i); });
    speakerText_ = makeNameBox(QStringLiteral("SpeakerText"), t.value("MStr_SpeakerButton"), typeLeft, RowTops[9],
                               typeWidth);
    makeNameBox(QStringLiteral("TipMachineText"), between(t.value("MStr_TipMachine").trimmed()), typeLeft, RowTops[10],
                typeWidth);
    // On host versions 3 and up the speaker row takes no part: its name box, combo and amplifier
    // port combo are hidden, and the model keeps speakerEnabled false.
    if (model_.vbHost) {
        for (QWidget *w : {static_cast<QWidget *>(speakerText_), static_cast<QWidget *>(speakerCombo_),
                           static_cast<QWidget *>(volCombo_[AmplifierPortList])})
            w->hide();
    }

    teacherFrame_ = new QGroupBox(between(t.value("MStr_Teacher")), this);
    teacherFrame_->setObjectName(QStringLiteral("TeacherFrame"));
    teacherFrame_->setGeometry(rectFromTwips(FrameLeft, 5820, 2790, 972));
    teacherImage_ = new QLabel(teacherFrame_);
    teacherImage_->setObjectName(QStringLiteral("TeacherImage"));
    teacherImage_->setGeometry(rectFromTwips(480, 360, 480, 480));
    voqButton_ = new QPushButton(QStringLiteral("VOQ"), teacherFrame_);
    voqButton_->setObjectName(QStringLiteral("VoqButton"));
    voqButton_->setGeometry(rectFromTwips(1440, 420, 960, 420));
    voqButton_->setAutoDefault(false);
    // Focus moves first, and then the model starts or stops the link test. Its notify reaches
    // refresh through changed.
    connect(voqButton_, &QPushButton::clicked, this, [this] {
        toTempText();
        model_.pressVoqButton();
    });

    // Placed by subtracting the right offset from the measured dialog width. With auto-default
    // off, neither button becomes the default button when it takes focus.
    const auto button = [&](const QString &name, const char *key, int right) {
        auto *b = new QPushButton(t.value(key), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setGeometry(dialogWidth - twipsToPixels(right), twipsToPixels(ButtonTop), twipsToPixels(ButtonWidth),
                       twipsToPixels(ButtonHeight));
        return b;
    };
    setButton_ = button(QStringLiteral("SetButton"), "MStr_Ok", SetButtonRight);
    cancelButton_ = button(QStringLiteral("CancelButton"), "MStr_Cancel", CancelButtonRight);
    // OK goes through pressOk's commit check. Cancel rejects directly, and both paths end in done.
    connect(setButton_, &QPushButton::clicked, this, &MusicConnectForm::pressOk);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // The focus sink: every handler ends here, so no list keeps the keys.
    tempText_ = MakeTempText(this);
}

void MusicConnectForm::refresh()
{
    const MusicConnectModel &m = model_;
    for (int row = 1; row <= MusicRowCount; ++row) {
        const MusicConnectRow &r = m.rows[size_t(row)];
        // A position of -1 clears the combo's shown text, which is how a rejected duplicate shows
        // as empty.
        chNoCombo_[size_t(row)]->setCurrentIndex(r.channel);
        // On host versions 3 and up the channel follows the chosen port, so its combo stays
        // read-only.
        chNoCombo_[size_t(row)]->setEnabled(!m.vbHost);
        typesCombo_[size_t(row)]->setCurrentIndex(r.type);
    }
    for (int list = 1; list <= DocumentCameraList; ++list)
        conCombo_[size_t(list)]->setCurrentIndex(m.video(list));
    for (int list = 1; list <= AmplifierPortList; ++list)
        volCombo_[size_t(list)]->setCurrentIndex(m.port(list));
    speakerCombo_->setCurrentIndex(m.speaker);
    speakerCombo_->setEnabled(m.speakerEnabled);
    // A disabled speaker combo takes the name box's grey palette, so the row looks uniform.
    if (!m.speakerEnabled) {
        speakerCombo_->setAutoFillBackground(true);
        speakerCombo_->setPalette(speakerText_->palette());
    }
    musicFrame_->setEnabled(m.musicFrameEnabled);
    teacherFrame_->setEnabled(m.teacherFrameEnabled);
    const QColor lit = storedToQColor(m.console.colors.ActiveButtonColor);
    // The VOQ button is lit with the configured active colour, while its style is cleared when
    // unlit. The link timer flips voqButtonLit, which produces the blink.
    voqButton_->setStyleSheet(m.voqButtonLit ? QStringLiteral("background-color: %1").arg(lit.name()) : QString());
    teacherImage_->setPixmap(QPixmap::fromImage(facePictureImage(m.teacherPicture, LampSize)));
    teacherImage_->setToolTip(m.teacherTip);
}

void MusicConnectForm::toTempText()
{
    tempText_->setFocus();
}

// Focus leaves the lists before the commit reads the model. A failed commit leaves the dialog open
// and redraws it from the model.
void MusicConnectForm::pressOk()
{
    toTempText();
    if (CommitMusicConnect(model_)) {
        accept();
        return;
    }
    refresh();
}

// Accept, reject and closing the window all pass through here. unloaded_ makes the model's unload
// run only once, even if done is reached twice.
void MusicConnectForm::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        model_.unload();
    }
    QDialog::done(result);
}

// Runs modally. The form lives on the stack, so its model unregisters itself when exec returns.
void ShowMusicConnectForm(Console &console)
{
    MusicConnectForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
