#pragma once

#include "interpreter/tran_transfer_form.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

// The backup of the channel recorders (VoiceToPcForm, interpreter item 5):
// booths 1 to 6 where seats sit, the audio source and the teacher are
// ticked, a segment or a range chosen, and Start names the folder and runs
// the backup, showing its progress and one result line per channel.
class VoiceToPcForm : public TranTransferForm {
    Q_OBJECT
public:
    explicit VoiceToPcForm(Console &console);

    QGroupBox *SourceFrame() const { return sourceFrame_; }
    QGroupBox *SegNoFrame() const { return segNoFrame_; }
    // The tick of a channel (1 to 14) and its picture, null where the
    // window has none.
    QCheckBox *NoCheck(int channel) const { return checks_[size_t(channel)]; }
    QLabel *NoImage(int channel) const { return images_[size_t(channel)]; }
    QComboBox *StartSegCombo() const { return startSegCombo_; }
    QComboBox *EndSegCombo() const { return endSegCombo_; }

protected:
    // The collection of the booths' homework is this window over booth
    // channels 1 to 10.
    VoiceToPcForm(Console &console, TranRunKind kind);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void drawChoice(bool idle) override;
    bool startAllowed() const override;
    void start() override;

private:
    void makeChannel(int channel, int left, int top, QStyle::StandardPixmap picture, const QString &tip,
                     const QString &text);
    void makeSegments(int top);
    void chosen();

    TranRunKind kind_;
    QGroupBox *sourceFrame_ = nullptr;
    QGroupBox *segNoFrame_ = nullptr;
    std::array<QCheckBox *, TranChannelCount + 1> checks_{};
    std::array<QLabel *, TranChannelCount + 1> images_{};
    QComboBox *startSegCombo_ = nullptr;
    QComboBox *endSegCombo_ = nullptr;
};

// The collection of the booths' homework (RoomToPcForm, interpreter item
// 9): booth channels 1 to 10, channel 10 the booth label "0".
class RoomToPcForm : public VoiceToPcForm {
    Q_OBJECT
public:
    explicit RoomToPcForm(Console &console);
};
