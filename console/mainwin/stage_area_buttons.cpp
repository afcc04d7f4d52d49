/*
 * Makes the two stage-area push buttons, "A" and "B", as children of the seat map and keeps them
 * in step with the main window's state. The constructor creates both buttons hidden and wires each
 * click to AreaButtonSub with the button's letter. sync() must be called whenever the state
 * changes: it copies each button's bounds, colour and visibility from MainWinState on every call.
 */
#include "mainwin/stage_area_buttons.h"

#include "core/color_scheme.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/public_button_clicks.h"
#include "platform/stored_color.h"
#include "platform/widget_stacking.h"

#include <QPushButton>

StageAreaButtons::StageAreaButtons(Console &console, QWidget *seatMap) : QObject(seatMap), console_(console)
{
    for (int area : {1, 2}) {
        // Area 1 becomes "A" and area 2 becomes "B"; the same number indexes buttons_ and the
        // AreaButton arrays of MainWinState.
        const QString name = area == 1 ? QStringLiteral("A") : QStringLiteral("B");
        auto *button = new QPushButton(name, seatMap);
        button->setObjectName(name + QStringLiteral("_AreaButton"));
        // The keys stay with the window's key box.
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        // The letter is captured by value, so each button always passes its own area, whatever the
        // loop variable was.
        connect(button, &QPushButton::clicked, this, [this, name] { AreaButtonSub(console_, name); });
        buttons_[size_t(area)] = button;
    }
}

void StageAreaButtons::sync()
{
    const MainWinState &w = console_.mainwinState;
    for (int area : {1, 2}) {
        QPushButton *button = buttons_[size_t(area)];
        // The bounds are applied on every sync, so a layout change takes effect at the next sync.
        button->setGeometry(w.AreaButtonBounds[size_t(area)]);
        // Off, the button keeps the window's button face.
        const QString sheet =
            w.AreaButtonOn[size_t(area)]
                ? QStringLiteral("background-color: %1").arg(storedToQColor(console_.colors.ActiveButtonColor).name())
                : QString();
        // The style sheet is set only when it differs, which avoids restyling the button on each
        // sync.
        if (button->styleSheet() != sheet)
            button->setStyleSheet(sheet);
        button->setVisible(w.AreaButtonVisible[size_t(area)]);
        // Above the seat map's own controls.
        RaiseIfCovered(button);
    }
}
