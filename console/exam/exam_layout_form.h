#pragma once

#include "exam/exam_layout_model.h"

#include <QDialog>

#include <array>
#include <memory>

class AnswerGridWidgets;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The exam setup dialog: answer type, question count, full score, run
// options and timed collection, the answer grid, the scoring rules with
// their ten range rows, and Finish, Abort, Import, Clear, OK and Close. The
// rules live in ExamLayoutModel; the window lays the controls out as
// designed (in twips), forwards the events and shows the model.
class ExamLayoutForm : public QDialog {
    Q_OBJECT
public:
    explicit ExamLayoutForm(Console &console, QWidget *parent = nullptr);
    ~ExamLayoutForm() override;

    ExamLayoutModel &model() { return model_; }

    QRadioButton *typeOption(int i) const { return typeOption_[size_t(i)]; }
    QRadioButton *scoreOption(int i) const { return scoreOption_[size_t(i)]; }
    QComboBox *numberCombo() const { return numberCombo_; }
    QLineEdit *fullScoreText() const { return fullScoreText_; }
    QLineEdit *answerText(int i) const;
    QLabel *noLabel(int i) const;
    QPushButton *pageButton(int p) const;
    QCheckBox *stdAnswerOkCheck() const { return stdAnswerOkCheck_; }
    QCheckBox *autoNextCheck() const { return autoNextCheck_; }
    QLineEdit *timeText(int i) const { return timeText_[size_t(i)]; }
    QLineEdit *startText(int r) const { return rangeField_[size_t(r)][1]; }
    QLineEdit *perText(int r) const { return rangeField_[size_t(r)][3]; }
    QPushButton *clearButton() const { return clearButton_; }
    QPushButton *inputButton() const { return inputButton_; }
    QPushButton *intButton() const { return intButton_; }
    QPushButton *finishButton() const { return finishButton_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QLineEdit *tempText() const { return tempText_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void placeFull();
    void placeCompact();
    void refresh();
    void toTempText();
    void focusBox(int box);
    bool answerBoxEvent(int box, QEvent *event);
    bool rangeFieldEvent(int row, int field, QEvent *event);
    bool numberFieldEvent(QLineEdit *field, QEvent *event);
    // The first key that edits a count, score, time or range field after
    // the clear-on-key flag went on empties the field.
    void emptyOnFirstKey(QLineEdit *field, const QKeyEvent *key);
    void commitNumberField(QLineEdit *field);
    void importFile();
    void pressOk();

    ExamLayoutModel model_;
    std::unique_ptr<AnswerGridWidgets> grid_;

    QGroupBox *typeFrame_ = nullptr;
    QGroupBox *selectFrame_ = nullptr;
    QGroupBox *numberFrame_ = nullptr;
    QGroupBox *answerFrame_ = nullptr;
    QGroupBox *optionFrame_ = nullptr;
    std::array<QRadioButton *, 3> typeOption_{};
    std::array<QRadioButton *, 4> scoreOption_{};
    QLabel *totalLabel_ = nullptr;
    QComboBox *numberCombo_ = nullptr;
    QLabel *fillLabel_ = nullptr;
    QLineEdit *fullScoreText_ = nullptr;
    QCheckBox *stdAnswerOkCheck_ = nullptr;
    QCheckBox *getAnswerTipCheck_ = nullptr;
    QCheckBox *autoNextCheck_ = nullptr;
    QLabel *getTimeLabel_ = nullptr;
    QLabel *dotLabel_ = nullptr;
    std::array<QLineEdit *, 3> timeText_{};
    std::array<std::array<QLineEdit *, 4>, ScoreRangeRows + 1> rangeField_{};
    std::array<QLabel *, ScoreRangeRows + 1> colonLabel_{};
    std::array<QLabel *, ScoreRangeRows + 1> perLabel_{};
    std::array<QFrame *, ScoreRangeRows + 1> dashLine_{};
    QPushButton *clearButton_ = nullptr;
    QPushButton *inputButton_ = nullptr;
    QPushButton *intButton_ = nullptr;
    QPushButton *finishButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    bool rendering_ = false;
};
