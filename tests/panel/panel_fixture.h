#pragma once

#include "panel/panel_state.h"
#include "support/test_console.h"

#include <QString>

// A console with the slot grid filled and the English texts, as the
// layouts find it after start-up.
class PanelConsole : public TestConsole {
public:
    PanelConsole();

    // Every option the layouts read switched off (box type 1, one box per
    // channel, host version 2).
    void clearLayoutOptions();
    // Gives seat 1 a box code.
    void giveBoxCode();
};

// The buttons of one array that have a slot, in slot order: "5@1 1@2",
// with a hidden button in parentheses: "(3@4)".
QString describeSlots(const PanelButton *buttons, int count);
// The same for a family of the model.
QString describeFamily(const Console &console, int family);
