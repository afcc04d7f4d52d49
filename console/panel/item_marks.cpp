/*
 * Reads and writes the on/off marks, visibility and enabled state of item buttons in the model
 * that both consoles share. Marks for functions 1 to 11 live in panel.ItemButtonOn, marks for no
 * function in modeBoxTables.NullButtonOn, and system marks in panel.SystemButtonOn. ItemButtonOn
 * reads back from whichever table applies. Setters ignore indices outside their ranges, and reads
 * of such indices give off.
 */
#include "panel/item_marks.h"

#include "boxcmd/mode_box_tables.h"
#include "core/console.h"
#include "core/core_state.h"
#include "panel/panel_state.h"

namespace {

// Function 0 is excluded, so its marks must go through MarkNullButton.
bool validItem(int function, int item)
{
    return function >= 1 && function <= 11 && item >= 1 && item <= 40;
}

// The buttons of a family, function 0's monitoring buttons included.
PanelButton *familyButton(Console &console, int function, int item)
{
    // Unlike validItem, this accepts function 0 and uses MaxItemButtons as the item limit.
    if (function < 0 || function > 11 || item < 1 || item > MaxItemButtons)
        return nullptr;
    return &console.panel.ItemFamilies[size_t(function)].Buttons[size_t(item)];
}

} // namespace

void MarkItemButton(Console &console, int function, int item, bool on)
{
    if (validItem(function, item))
        console.panel.ItemButtonOn[size_t(function)][size_t(item)] = on;
}

void HideItemButtons(Console &console, int function, int first, int last, bool hidden)
{
    for (int item = first; item <= last; ++item) {
        // A button with Slot 0 stays hidden even when hidden is false.
        if (PanelButton *button = familyButton(console, function, item))
            button->Visible = !hidden && button->Slot != 0;
    }
}

void EnableItemButtons(Console &console, int function, int first, int last, bool enabled)
{
    for (int item = first; item <= last; ++item) {
        if (PanelButton *button = familyButton(console, function, item))
            button->Enabled = enabled;
    }
}

void MarkNullButton(Console &console, int item, bool on)
{
    if (item >= 1 && item <= 5)
        console.modeBoxTables.NullButtonOn[size_t(item)] = on;
}

bool NullButtonOn(const Console &console, int item)
{
    return item >= 1 && item <= 5 && console.modeBoxTables.NullButtonOn[size_t(item)];
}

void MarkSystemButton(Console &console, int item, bool on)
{
    if (item >= 1 && item <= 20)
        console.panel.SystemButtonOn[size_t(item)] = on;
}

// Function 0 and the system function are checked first. Later bounds come from the container sizes
// rather than from fixed limits.
bool ItemButtonOn(const Console &console, int f, int item)
{
    if (item < 1)
        return false;
    if (f == 0)
        return item < int(console.modeBoxTables.NullButtonOn.size()) && console.modeBoxTables.NullButtonOn[size_t(item)];
    if (f == SystemSettingsFunction)
        return item < int(console.panel.SystemButtonOn.size()) && console.panel.SystemButtonOn[size_t(item)];
    const auto &buttons = console.panel.ItemButtonOn;
    return f >= 1 && f < int(buttons.size()) && item < int(buttons[size_t(f)].size())
           && buttons[size_t(f)][size_t(item)];
}
