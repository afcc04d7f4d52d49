#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

class Console;
class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// The tape deck window: the teacher's remote control of the boxes'
// cassette decks. Tab 0 drives every deck at once (rewind, stop, record),
// tab 1 one student's deck (rewind, stop, play), both on the side chosen
// above. Modeless and topmost, centred on the main window; its keys act
// on the console. Its rules are in tape_rec_rules.h.
class TapeRecForm : public QWidget {
    Q_OBJECT
public:
    explicit TapeRecForm(Console &console);
    ~TapeRecForm() override;

    QTabWidget *Tabs() const { return tabs_; }
    // A tab's Rewind, Stop, and Record or Play button (TapeButton).
    QToolButton *Button(int tab, int button) const { return buttons_[size_t(tab)][size_t(button)]; }
    // The blinking patch over a tab's running button.
    QWidget *Patch(int tab) const { return patches_[size_t(tab)]; }
    QRadioButton *SideOption(int side) const { return sides_[size_t(side - 1)]; }
    QGroupBox *SideFrame() const { return dirFrame_; }
    QGroupBox *StudentFrame() const { return infoFrame_; }
    QLabel *StudentLabel() const { return studentLabel_; }
    QComboBox *StudentCombo() const { return studentCombo_; }
    QPushButton *CloseButton() const { return cancelButton_; }
    QTimer &FlashTimer() { return flashTimer_; }
    QTimer &GoBackTimer() { return goBackTimer_; }

    // Closed by the console (the item again, the exam left, the shutdown).
    bool closing() const { return closing_; }
    void redraw();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *makeTab(int tab);
    // A press: the tab's buttons wait while the rule sends and settles.
    template <typename Rule>
    void press(int tab, Rule rule);
    int chosenStudent() const;
    void flash();
    void goBack();

    Console &console_;
    QTabWidget *tabs_ = nullptr;
    QGroupBox *dirFrame_ = nullptr;
    std::array<QRadioButton *, 2> sides_{};
    std::array<std::array<QToolButton *, 3>, 2> buttons_{};
    std::array<QWidget *, 2> patches_{};
    QGroupBox *infoFrame_ = nullptr;
    QLabel *studentLabel_ = nullptr;
    QComboBox *studentCombo_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QTimer flashTimer_;
    QTimer goBackTimer_;
    bool closing_ = false;
};
