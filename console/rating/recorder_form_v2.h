#pragma once

#include <QWidget>

#include <array>

class Console;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

// The MP3 recorder window: four picture buttons in a frame, the sound's
// wave while it records, the position slider, length and position, and the
// button that names the MP3 file the recording is copied to. Modeless,
// topmost; its rules are in mp3_recorder.h.
class RecorderForm_V2 : public QWidget {
    Q_OBJECT
public:
    explicit RecorderForm_V2(Console &console);
    ~RecorderForm_V2() override;

    QToolButton *Button(int index) const { return buttons_.at(size_t(index)); }
    QToolButton *BrowseButton() const { return browse_; }
    QSlider *PosSlider() const { return slider_; }
    QLabel *LenLabel() const { return lenLabel_; }
    QLabel *PosLabel() const { return posLabel_; }
    QLineEdit *PathText() const { return pathText_; }
    QLabel *LabelSize() const { return labelSize_; }

    void closeFromCode();
    void redraw();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    template <typename Rule>
    void act(Rule rule);
    // The same for what the window follows by itself (timers, the
    // recording's events): the keys stay where they are.
    template <typename Rule>
    void follow(Rule rule);

    Console &console_;
    std::array<QToolButton *, 4> buttons_{};
    QToolButton *browse_ = nullptr;
    QSlider *slider_ = nullptr;
    QLabel *lenLabel_ = nullptr;
    QLabel *posLabel_ = nullptr;
    QLineEdit *pathText_ = nullptr;
    QLabel *labelSize_ = nullptr;
    QWidget *pictureWave_ = nullptr;
    QLineEdit *tempText_ = nullptr;
};
