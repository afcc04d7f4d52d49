#pragma once

#include "interpreter/music_connect_model.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The audio/video source linkage window of the system settings: eight
// source rows of channel ("VOQ-PA"), source type, video input ("VOQ-VC")
// and port ("VOQ-PB", "VOQ-VB" on host versions 3 and 4), the amplifier's
// row, the document camera's input, the teacher box's link test, OK and
// Cancel. It shows its MusicConnectModel and hands it every choice.
class MusicConnectForm : public QDialog {
    Q_OBJECT
public:
    explicit MusicConnectForm(Console &console, QWidget *parent = nullptr);
    ~MusicConnectForm() override;

    MusicConnectModel &model() { return model_; }

    // 1-based as the system names them: rows 1 to 8, and 9 for the
    // amplifier's port and the document camera's input.
    QComboBox *ChNoCombo(int row) const { return chNoCombo_[size_t(row)]; }
    QComboBox *MusicTypesCombo(int row) const { return typesCombo_[size_t(row)]; }
    QComboBox *ConCombo(int list) const { return conCombo_[size_t(list)]; }
    QComboBox *VolCombo(int list) const { return volCombo_[size_t(list)]; }
    QComboBox *SpeakerCombo() const { return speakerCombo_; }
    QGroupBox *MusicFrame() const { return musicFrame_; }
    QGroupBox *TeacherFrame() const { return teacherFrame_; }
    QPushButton *VoqButton() const { return voqButton_; }
    QLabel *TeacherImage() const { return teacherImage_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }

    // Redraws every control from the model.
    void refresh();

protected:
    void done(int result) override;

private:
    void buildControls();
    QComboBox *makeCombo(const QString &name, const QStringList &entries, const QString &tip, int left, int top,
                         int width);
    QLineEdit *makeNameBox(const QString &name, const QString &text, int left, int top, int width);
    template <typename Choose>
    void onChoice(QComboBox *combo, Choose choose);
    void pressOk();
    void toTempText();

    MusicConnectModel model_;
    QGroupBox *musicFrame_ = nullptr;
    QGroupBox *teacherFrame_ = nullptr;
    QLabel *voqPaLabel_ = nullptr;
    QLabel *voqPbLabel_ = nullptr;
    std::array<QComboBox *, 9> chNoCombo_{};
    std::array<QComboBox *, 9> typesCombo_{};
    std::array<QComboBox *, 10> conCombo_{};
    std::array<QComboBox *, 10> volCombo_{};
    QComboBox *speakerCombo_ = nullptr;
    QLineEdit *speakerText_ = nullptr;
    QPushButton *voqButton_ = nullptr;
    QLabel *teacherImage_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    bool unloaded_ = false;
};
