#pragma once

#include <QMainWindow>

class Console;
class ConsolePanelView;
class QLineEdit;
class QStatusBar;
class QTimer;
class SeatAreaDrag;
class SeatMapWidget;

// The console's main window. It carries the window timers, the hidden
// key-catching text box, the status bar and the busy pointer; closing it
// runs the close test and, once accepted, the ordered shutdown.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(Console &console);
    ~MainForm() override;

    // The timers by name ("BoxHelpTimer", ...); null for an unknown name.
    QTimer *timer(const QString &name) const;

    QLineEdit *TempText() const { return tempText_; }
    QStatusBar *StatusBar() const { return statusBar(); }
    SeatMapWidget *SeatMap() const { return seatMap_; }
    // The console column: public, function, item and source buttons.
    ConsolePanelView *ConsolePanel() const { return consolePanel_; }

    void setBusyPointer(bool busy);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Console &console_;
    QLineEdit *tempText_ = nullptr;
    SeatMapWidget *seatMap_ = nullptr;
    SeatAreaDrag *seatDrag_ = nullptr;
    ConsolePanelView *consolePanel_ = nullptr;
    bool unloaded_ = false;
};
