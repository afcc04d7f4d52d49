#pragma once

#include "interpreter/exam_list.h"

#include <QDialog>

#include <array>

class Console;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Examinee list": per segment 1 to 20, who sits in booths 1 to 6 (picked
// from the seated students or typed) and a free text for the audio source
// and the teacher. Save stores the shown segment, Clear empties every
// segment after asking; changing the segment or closing drops what was not
// saved. Only booths some seat sits in take entries.
class ExamListForm : public QDialog {
    Q_OBJECT
public:
    explicit ExamListForm(Console &console, QWidget *parent = nullptr);
    ~ExamListForm() override;

    QLabel *ClassLabel() const { return classLabel_; }
    QComboBox *SegCombo() const { return segCombo_; }
    QComboBox *NoCombo(int booth) const { return noCombo_[size_t(booth)]; }
    QLabel *NoImage(int booth) const { return noImage_[size_t(booth)]; }
    QLineEdit *ACombo() const { return aCombo_; }
    QLineEdit *TCombo() const { return tCombo_; }
    QPushButton *ClearButton() const { return clearButton_; }
    QPushButton *UpdateButton() const { return updateButton_; }
    QPushButton *SetButton() const { return setButton_; }

    // Shows the entries of segment 1 to 20.
    void ShowSegInfo(int segment);

private:
    int shownSegment() const;
    void segmentChosen(int position);
    void save();
    void clear();
    void toTempText();

    Console &console_;
    QLabel *classLabel_ = nullptr;
    QComboBox *segCombo_ = nullptr;
    std::array<QComboBox *, LastListedBooth + 1> noCombo_{};
    std::array<QLabel *, LastListedBooth + 1> noImage_{};
    QLineEdit *aCombo_ = nullptr;
    QLineEdit *tCombo_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *updateButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
};
