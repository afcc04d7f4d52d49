#pragma once

// State of the main window that the logic reads.
struct MainWinState {
    // Item panel 99 (the system-settings items) is shown.
    bool ItemFrame99Visible = false;
};
