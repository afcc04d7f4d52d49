#pragma once

#include "panel/slot_layout.h"

#include <span>

// The item-button families: per function (0 to 11, 99 the system
// settings) its button count, the text array its tooltips come from (text
// n for button n), and the walk of its layout pass. Family 7 (digital
// recorder) is never laid out.
struct ItemFamily {
    int Function = 0;
    int ButtonCount = 0;
    const char *TipArray = "";
    std::span<const LayoutRow> Rows;
    // Without it the family stays empty (the buttons are only hidden).
    Condition Gate = nullptr;
    bool LaidOut = true;
};

// The family of a function, null for a value that is none.
const ItemFamily *findItemFamily(int function);
// Every family, in the order the tooltips are set (0, 99, 1 to 11).
std::span<const ItemFamily> itemFamilies();
