/*
 * Drives a console panel with synthetic mouse presses. A drawn button is found by its index among
 * FrameButtons for a window, frame kind and family. Its twips rectangle is converted to pixels,
 * and a press and release are sent to the centre of the frame's scroll-area canvas.
 * pressMainPanelButton does the same on the main window's panel view.
 */
#include "support/panel_input.h"

#include "core/console.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "panel/console_panel_view.h"
#include "platform/twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>

DrawnButton drawnPanelButton(const Console &console, PanelWindow window, PanelFrameKind kind, int family, int index)
{
    // The first button with a matching Index is returned. Otherwise a default DrawnButton is
    // returned, which the header describes as Index 0.
    for (const DrawnButton &b : FrameButtons(console, window, kind, family))
        if (b.Index == index)
            return b;
    return {};
}

bool pressPanelButton(ConsolePanelView &view, Console &console, PanelWindow window, PanelFrameKind kind, int family,
                      int index, Qt::MouseButton button)
{
    // Synced first, so the frame widgets and their visibility match the console's current state
    // before they are checked.
    view.sync();
    auto *frame = qobject_cast<QScrollArea *>(view.frameWidget(kind, family));
    const DrawnButton b = drawnPanelButton(console, window, kind, family, index);
    // Fails when the frame is missing, is not a scroll area, is hidden, or has no such button.
    if (!frame || !frame->isVisible() || b.Index == 0)
        return false;
    QWidget *canvas = frame->widget();
    // The button's pixel centre, used as the position on the canvas that receives the event.
    const QPoint at = rectFromTwips(b.Twips.x(), b.Twips.y(), b.Twips.width(), b.Twips.height()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The press carries the button in the buttons state and the release carries none, as a
        // real mouse reports them.
        QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    return true;
}

bool pressMainPanelButton(Console &console, PanelFrameKind kind, int family, int index)
{
    // Uses the panel view held by the main form.
    return pressPanelButton(*console.mainwin.MainWindow->ConsolePanel(), console, PanelWindow::Main, kind, family,
                            index);
}
