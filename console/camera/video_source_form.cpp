/*
 * Builds the list of material sources and the modal form in which the teacher picks one.
 * VideoSourceEntries makes the list, and the form adds the entry texts to its combo in the same
 * order. Because of this, a combo index is also an index into entries_, and confirm turns it into
 * a connector. The constructor presets DialogResult to 2 and VideoSourceChoice to 0, so cancel,
 * the close box or the empty entry leave exactly those values for the caller of
 * ShowVideoSourceForm.
 */
#include "camera/video_source_form.h"

#include "camera/camera_state.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/option_window.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int InterpreterFunction = 10;
// A booth's connector is its code plus 99, e.g. booth code 3 gives connector 102.
constexpr int BoothConnectorOffset = 99;

} // namespace

std::vector<VideoSourceEntry> VideoSourceEntries(const Console &console)
{
    const SettingsTables &s = console.settings;
    const TextVariables &texts = console.texts;
    // The empty first entry sits at combo index 0, so index 0 always means no source.
    std::vector<VideoSourceEntry> entries{{QString(), -1}};
    for (int row = 1; row <= VideoCombSize; ++row) {
        const int source = int(s.VideoCombTable[size_t(row)].Source.toNumber());
        const int connector = int(s.VideoCombTable[size_t(row)].Target.toNumber());
        // Rows whose source or target is 0 or less are left out. The text is the MStr_MusicSource
        // item numbered by the source.
        if (source > 0 && connector > 0)
            entries.push_back({texts.item("MStr_MusicSource", source), connector});
    }
    if (s.VideoCombChoice > 0) {
        // The document camera's connector is VideoCombChoice itself.
        entries.push_back({QLatin1Char(' ') + texts.value("MStr_TipMachine") + QLatin1Char(' '), s.VideoCombChoice});
    }
    if (console.core.CurrentFunction != InterpreterFunction)
        return entries;
    // The booths in the order of their numbers as texts ("10" before "2").
    std::vector<int> booths;
    // Each seat with a booth code of 1 or more adds one entry, so two seats sharing a code give
    // two entries.
    for (int seat = 1; seat <= console.core.SeatCount2 && seat <= MaxSeats; ++seat) {
        if (s.SeatBoothTable[size_t(seat)] >= 1)
            booths.push_back(s.SeatBoothTable[size_t(seat)]);
    }
    // The comparison uses the shown numbers (code - 1) as text, e.g. codes 3 and 11 compare "2"
    // with "10", and 11 comes first. Equal codes keep seat order.
    std::stable_sort(booths.begin(), booths.end(),
                     [](int a, int b) { return QString::number(a - 1) < QString::number(b - 1); });
    for (int booth : booths) {
        entries.push_back({QLatin1Char(' ') + texts.value("MStr_TranRoomNo_1") + QString::number(booth - 1)
                               + texts.value("MStr_TranRoomNo_2"),
                           booth + BoothConnectorOffset});
    }
    return entries;
}

VideoSourceForm::VideoSourceForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console)
{
    // The returned line edit is where focus is parked. The sizes are in twips.
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("VideoSourceForm"),
                                  console.texts.value("MStr_VideoSource"), 4035, 1980);
    CenterOnMainForm(console, this);
    const int fontSize = RefFontSize(console);
    console.runtime.dialogs.DialogResult = 2;
    console.camera.VideoSourceChoice = 0;

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("MoveFrame"));
    frame->setGeometry(rectFromTwips(120, 60, 3795, 915));
    combo_ = new QComboBox(frame);
    combo_->setObjectName(QStringLiteral("VideoCombo"));
    combo_->setGeometry(rectFromTwips(240, 300, 3315, 330));
    entries_ = VideoSourceEntries(console);
    for (const VideoSourceEntry &entry : entries_)
        combo_->addItem(entry.text);
    // No entry starts selected, so OK without a pick finds index -1.
    combo_->setCurrentIndex(-1);
    // After a pick, focus returns to the parking box.
    connect(combo_, &QComboBox::activated, this, [this] { tempText_->setFocus(); });

    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), console.texts.value("MStr_Ok"),
                                  rectFromTwips(600, 1200, 1215, 435), fontSize);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), console.texts.value("MStr_Cancel"),
                                     rectFromTwips(2220, 1200, 1215, 435), fontSize);
    connect(setButton_, &QPushButton::clicked, this, &VideoSourceForm::confirm);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    tempText_->setFocus();
}

void VideoSourceForm::confirm()
{
    const int index = combo_->currentIndex();
    // Index 0 (empty) and -1 (no pick) leave the preset results. Index 2, for instance, gives
    // entries_[2].connector.
    if (index > 0 && index < int(entries_.size())) {
        console_.runtime.dialogs.DialogResult = 1;
        console_.camera.VideoSourceChoice = entries_[size_t(index)].connector;
    }
    // Accepts in every case; the results alone tell what happened.
    accept();
}

// Blocks until the form closes; the form lives only for this call.
void ShowVideoSourceForm(Console &console)
{
    VideoSourceForm form(console);
    form.exec();
}
