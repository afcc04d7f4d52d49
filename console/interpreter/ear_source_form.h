#pragma once

#include "interpreter/ear_source.h"

#include <QDialog>
#include <QTimer>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

// " Earphone adjustment ": the headphone source of the teacher's box (PC
// only, VOQ box only, both) and its level 1 to 6. A source click is sent
// at once, the slider is polled every half second; OK (Enter) sends again
// what differs from the opening, Close (Esc) keeps what was sent. Without
// student PCs but with student headphones only the level is shown.
class EarSourceForm : public QDialog {
    Q_OBJECT
public:
    explicit EarSourceForm(Console &console, QWidget *parent = nullptr);
    ~EarSourceForm() override;

    QRadioButton *TypeOption(int source) const { return typeOption_[size_t(source)]; }
    QSlider *VolSlider() const { return volSlider_; }
    QGroupBox *SourceFrame() const { return sourceFrame_; }
    QGroupBox *VolFrame() const { return volFrame_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    // The slider's poll, as its timer runs it.
    void ButtonTimer_Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int selectedSource() const;
    void pressOk();
    void toTempText();

    EarSourceSettings settings_;
    QGroupBox *sourceFrame_ = nullptr;
    QGroupBox *volFrame_ = nullptr;
    std::array<QRadioButton *, LastEarSource + 1> typeOption_{};
    QSlider *volSlider_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QTimer buttonTimer_;
};
