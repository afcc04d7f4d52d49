/*
 * Reads the source buttons of the console panel. One lookup finds the channel of the first lit
 * button, and the other finds the first slot holding a given source type.
 */
#include "modes/function_modes.h"

#include "core/console.h"
#include "panel/panel_state.h"

#include <algorithm>

int GetActiveSourceChannel(const Console &console, bool skipTeacher)
{
    const PanelState &panel = console.panel;
    const int count = std::clamp(panel.SourceButtonCount, 0, 9);
    // Skipping the teacher starts the search at button 2. The count is clamped to 0–9, and -1
    // means no button is lit.
    for (int button = skipTeacher ? 2 : 1; button <= count; ++button) {
        if (panel.MusicButtonOn[size_t(button)])
            return panel.SourceButtonSlots[size_t(button)].Channel;
    }
    return -1;
}

int FindSourceButtonByType(const Console &console, int sourceType)
{
    // All nine slots are searched whatever SourceButtonCount says; 0 means no slot has the type.
    for (int button = 1; button <= 9; ++button) {
        if (console.panel.SourceButtonSlots[size_t(button)].SourceType == sourceType)
            return button;
    }
    return 0;
}
