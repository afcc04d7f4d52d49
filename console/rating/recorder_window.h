#pragma once

#include <QWidget>

#include <array>

class Console;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
struct RecorderView;

// What the two recorder windows share: four picture buttons (pause, stop,
// play, record), the position slider with its press and release, the
// length and position frames, the small text box that takes the keys, and
// the drawing of their view. Each window forwards its events to its rules
// and draws after every rule.
class RecorderWindow : public QWidget {
    Q_OBJECT
public:
    using Rule = void (*)(Console &);
    // The rules behind the controls.
    struct Rules {
        std::array<Rule, 4> buttons;
        void (*sliderChange)(Console &, int);
        Rule sliderDown;
        Rule sliderUp;
    };

    QToolButton *Button(int index) const { return buttons_.at(size_t(index)); }
    QSlider *PosSlider() const { return slider_; }
    QLabel *LenLabel() const { return lenLabel_; }
    QLabel *PosLabel() const { return posLabel_; }

    // Closed by the console (an item, the shutdown): only what a close from
    // code asks is asked.
    void closeFromCode();
    // Draws the state.
    virtual void redraw() = 0;

protected:
    RecorderWindow(Console &console, const QString &name, const Rules &rules);

    // The buttons made with the given parent (a frame or the window).
    void makeButtons(QWidget *parent);
    // Draws the shared controls from the view.
    void drawView(const RecorderView &view);
    // Runs a rule, draws, and takes the keys back; follow() leaves the
    // keys where they are (timers, the recording's events).
    template <typename R>
    void act(R rule)
    {
        rule(console_);
        redraw();
        focusTempText();
    }
    template <typename R>
    void follow(R rule)
    {
        rule(console_);
        redraw();
    }
    void focusTempText();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    Console &console_;
    Rules rules_;
    std::array<QToolButton *, 4> buttons_{};
    QSlider *slider_ = nullptr;
    QGroupBox *lenFrame_ = nullptr;
    QGroupBox *posFrame_ = nullptr;
    QLabel *lenLabel_ = nullptr;
    QLabel *posLabel_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    bool closingFromCode_ = false;
};
