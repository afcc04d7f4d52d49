#pragma once

#include "panel/panel_frames.h"
#include "panel/panel_window.h"

#include <QFont>
#include <QImage>
#include <QTextOption>
#include <QObject>
#include <QStringList>

#include <optional>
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

    // Places, shows and repaints the frames from the model. The model's
    // writers ask for it (ConsoleRequests::refresh, and the application's
    // turn once an event's handling is over); the view never looks by itself.
    void sync();
    // What the frames last drew of the model, a line per frame: their
    // buttons (place, caption, tooltip, colour, picture, enabled) and
    // borders. Compared before and after a forced sync, it tells a frame
    // left stale.
    QStringList shown() const;
    // How often the model changed what a frame draws: unchanged by a sync
    // that finds the frames as the model has them.
    quint64 redraws() const;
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
};

// The two pictures of the Enter button: at rest and highlighted (the
// flash of a waiting selection).
QImage EnterPicture(bool highlighted);

// Whether a button shows its caption (the Enter button shows its picture).
bool PanelCaptionShown(const DrawnButton &button);
// Whether a button shows a picture of its own where its caption fits at no
// legible size (PanelCaptionLayoutOf gives none).
bool PanelPictureInPlaceOfCaption(PanelFrameKind kind, int family, const DrawnButton &button);
// That picture: the box's keys struck through.
QImage ProhibitPicture();
// How a button's caption is painted: the frame's font, made smaller step by
// step until the caption fits the button whole, wrapped at its spaces, then
// the same with narrower letters; a caption with a word too long for the
// button at any legible size and width breaks that word too. None when even
// that does not fit.
struct PanelCaptionLayout {
    QFont font;
    QTextOption::WrapMode wrap = QTextOption::WordWrap;
};
std::optional<PanelCaptionLayout> PanelCaptionLayoutOf(const QFont &frameFont, const DrawnButton &button);
