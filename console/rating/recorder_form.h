#pragma once

#include <QWidget>

#include <array>

class Console;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QToolButton;

// The console recorder window: four picture buttons (pause, stop, play,
// record), the position slider, the length and position frames and the
// File menu. Modeless and topmost beside the console; its rules are in
// console_recorder.h, its keys go to the main window's handlers.
class RecorderForm : public QWidget {
    Q_OBJECT
public:
    explicit RecorderForm(Console &console);
    ~RecorderForm() override;

    QToolButton *Button(int index) const { return buttons_.at(size_t(index)); }
    QSlider *PosSlider() const { return slider_; }
    QLabel *LenLabel() const { return lenLabel_; }
    QLabel *PosLabel() const { return posLabel_; }
    QMenu *FileMenu() const { return fileMenu_; }
    QAction *OpenAction() const { return open_; }
    QAction *SaveAction() const { return save_; }
    QAction *QualityAction() const { return quality_; }
    QAction *ExitAction() const { return exit_; }

    // Closed by the console (the item, the shutdown, a failed recording):
    // only the unsaved question is asked.
    void closeFromCode();
    // Draws the state.
    void redraw();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Runs a rule, then shows what it did and takes the keys back.
    template <typename Rule>
    void act(Rule rule);
    // The same for what the window follows by itself (timers, the
    // recording's events): the keys stay where they are.
    template <typename Rule>
    void follow(Rule rule);

    Console &console_;
    std::array<QToolButton *, 4> buttons_{};
    QSlider *slider_ = nullptr;
    QGroupBox *lenFrame_ = nullptr;
    QGroupBox *posFrame_ = nullptr;
    QLabel *lenLabel_ = nullptr;
    QLabel *posLabel_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QMenu *fileMenu_ = nullptr;
    QAction *open_ = nullptr;
    QAction *save_ = nullptr;
    QAction *quality_ = nullptr;
    QAction *exit_ = nullptr;
    bool closingFromCode_ = false;
};
