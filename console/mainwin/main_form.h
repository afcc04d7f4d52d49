#pragma once

#include <QMainWindow>

#include <array>

class Console;
class ConsolePanelView;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTimer;
class SeatAreaDrag;
class SeatMapWidget;
class StageAreaButtons;
class TeacherClassFrame;

// The console's main window: the seat map, the console's buttons (with 64
// seats), the status bar with its six panels, the window timers and the
// hidden key-catching text box. It draws itself from the console model and
// hands clicks, keys and mouse events to the logic; closing it runs the
// close test and, once accepted, reports its unload, on which the console
// that built it runs the ordered shutdown.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(Console &console);
    ~MainForm() override;

    // The timers by name ("BoxHelpTimer", ...); null for an unknown name.
    QTimer *timer(const QString &name) const;

    QLineEdit *TempText() const { return tempText_; }
    QStatusBar *StatusBar() const { return statusBar(); }
    // Panels 1 to 6 of the status bar.
    QLabel *StatusPanel(int panel) const;
    SeatMapWidget *SeatMap() const { return seatMap_; }
    // The console column: public, function, item and source buttons.
    ConsolePanelView *ConsolePanel() const { return consolePanel_; }
    // The teacher and class selectors with their pictures.
    TeacherClassFrame *TeacherClass() const { return teacherClass_; }

    // The controls, the pointer and the status bar follow the model: what
    // changed since the last call is set, the rest left alone.
    void syncWithModel();

signals:
    // The close was accepted: the window unloads.
    void unloading();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStatusBar();
    void connectTimers();
    void showClock();

    Console &console_;
    QLineEdit *tempText_ = nullptr;
    SeatMapWidget *seatMap_ = nullptr;
    SeatAreaDrag *seatDrag_ = nullptr;
    StageAreaButtons *stageAreas_ = nullptr;
    ConsolePanelView *consolePanel_ = nullptr;
    TeacherClassFrame *teacherClass_ = nullptr;
    std::array<QLabel *, 7> statusPanels_{};
    QTimer *clockTimer_ = nullptr;
    // The pointer last set (MainPointer); -1 before the first.
    int shownPointer_ = -1;
    bool unloaded_ = false;
    bool syncing_ = false;
};
