#pragma once

#include "rating/recorder_window.h"

class QAction;
class QMenu;

// The console recorder window: the four picture buttons, the position
// slider, the length and position frames and the File menu. Modeless and
// topmost beside the console; its rules are in console_recorder.h, its
// keys go to the main window's handlers.
class RecorderForm : public RecorderWindow {
    Q_OBJECT
public:
    explicit RecorderForm(Console &console);
    ~RecorderForm() override;

    QMenu *FileMenu() const { return fileMenu_; }
    QAction *OpenAction() const { return open_; }
    QAction *SaveAction() const { return save_; }
    QAction *QualityAction() const { return quality_; }
    QAction *ExitAction() const { return exit_; }

    void redraw() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QMenu *fileMenu_ = nullptr;
    QAction *open_ = nullptr;
    QAction *save_ = nullptr;
    QAction *quality_ = nullptr;
    QAction *exit_ = nullptr;
};
