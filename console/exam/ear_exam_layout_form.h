/*
 * Declares the listening exam dialog, whose widgets are built once and redrawn from the
 * EarExamLayoutModel it owns; the accessors expose each control and the model.
 */
#pragma once

#include "exam/ear_exam_layout_model.h"

#include <QDialog>

#include <array>
#include <memory>

class AnswerGridWidgets;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

// The listening exam dialog: papers A and B on two tabs over one answer
// grid of 100 boxes, answer type, seat pattern, question count, full
// score, and Import, Clear, Abort, OK and Close. The rules live in
// EarExamLayoutModel.
class EarExamLayoutForm : public QDialog {
    Q_OBJECT
public:
    explicit EarExamLayoutForm(Console &console, QWidget *parent = nullptr);
    ~EarExamLayoutForm() override;

    // The state the widgets are drawn from; a change made through it shows after the next
    // refresh().
    EarExamLayoutModel &model() { return model_; }

    QTabBar *tabs() const { return tabs_; }
    // Box i of the grid, counting from 1.
    QLineEdit *answerText(int i) const;
    QRadioButton *typeOption(int i) const { return typeOption_[size_t(i)]; }
    QRadioButton *teamOption(int i) const { return teamOption_[size_t(i)]; }
    QComboBox *numberCombo() const { return numberCombo_; }
    QLineEdit *fullScoreText() const { return fullScoreText_; }
    QPushButton *inputButton() const { return inputButton_; }
    QPushButton *clearButton() const { return clearButton_; }
    QPushButton *intButton() const { return intButton_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void refresh();
    void toTempText();
    bool answerBoxEvent(int box, QEvent *event);
    void importFile();

    EarExamLayoutModel model_;
    std::unique_ptr<AnswerGridWidgets> grid_;
    QTabBar *tabs_ = nullptr;
    QGroupBox *answerFrame_ = nullptr;
    // Indexed 1 and 2; slot 0 stays null.
    std::array<QRadioButton *, 3> typeOption_{};
    // Indexed by seat pattern, 0 to 2.
    std::array<QRadioButton *, 3> teamOption_{};
    QComboBox *numberCombo_ = nullptr;
    QLineEdit *fullScoreText_ = nullptr;
    QPushButton *inputButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *intButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    // Off-screen field that takes focus so other fields get their focus-out.
    QLineEdit *tempText_ = nullptr;
    // True while refresh() sets the widgets, so their signals and focus-outs are not taken as user
    // input.
    bool rendering_ = false;
};
