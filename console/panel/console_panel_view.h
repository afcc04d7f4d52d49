#pragma once

#include "panel/panel_frames.h"
#include "panel/panel_window.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <vector>

class Console;
class QFrame;
class QWidget;
class PanelFrameWidget;

// One console window's button frames (the public buttons, the function
// buttons with Undo and Enter, the item frames and the source panel) drawn
// from the panel model. The frames are children of the window's area,
// placed in its pixels as the model says; they follow the model as it
// changes and report the clicks on their buttons. An item frame whose
// family uses rows below its height scrolls.
class ConsolePanelView : public QObject {
    Q_OBJECT
public:
    ConsolePanelView(Console &console, PanelWindow window, QWidget *host);
    ~ConsolePanelView() override;

    // Places, shows and repaints the frames from the model.
    void sync();
    // A frame's widget, to grab it; family names the item frame.
    QWidget *frameWidget(PanelFrameKind kind, int family = 0) const;

    // A press on a shown, enabled button: handed to the window's handler.
    void press(PanelFrameKind kind, int family, int index, int mouseButton);

signals:
    // A press on a shown button, before its handler runs: its frame, the
    // item family (item frames) and its index (PanelButtonIndex for the
    // unnumbered ones).
    void buttonPressed(PanelFrameKind kind, int family, int index);

private:
    Console &console_;
    PanelWindow window_;
    std::vector<PanelFrameWidget *> frames_;
    QFrame *noMusicFrame_ = nullptr;
    QTimer refresh_;
};

// The two pictures of the Enter button: at rest and highlighted (the
// flash of a waiting selection).
QImage EnterPicture(bool highlighted);
