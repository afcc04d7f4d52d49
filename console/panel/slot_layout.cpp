/*
 * Builds the inputs the panel layouts decide on, and runs layout passes over a family's buttons. A
 * pass sizes and hides every button, then walks the family's rows in order. Each row whose
 * condition holds draws a slot from a SlotCounter, and PlaceInSlot copies that slot's Left and Top
 * from the runtime ButtonGrid. The counter lives for one pass only, so the order of the rows alone
 * decides where each button lands.
 */
#include "panel/slot_layout.h"

#include "core/advance_options.h"
#include "core/box_codes.h"
#include "core/console.h"
#include "core/console_window_state.h"
#include "core/runtime_state.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"

namespace {

// Case and surrounding spaces are ignored: " TRUE " reads true, while empty or any other text
// reads false.
bool readsTrue(const QString &text)
{
    return text.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

PanelInputs panelInputs(const Console &console)
{
    PanelInputs in{console.options};
    in.PellarPresent = console.runtime.PellarPresent;
    in.TeachType = console.runtime.TeachType;
    in.AdvancedRights = console.windowState.AdvancedRights;
    in.HasAnyBoxCode = HasAnyBoxCode(console);
    in.NullModeTeaching = readsTrue(console.options.OptNullModeTeaching);
    return in;
}

// Worked run from counter 0: NextSlot gives 1; SkipOne gives 3; BelowCurrent gives 6 and leaves
// the counter at 3; AfterSummary then gives 7. Once the counter reaches 9, GuardNine returns 0 and
// leaves the counter unchanged.
int SlotCounter::take(quint8 variant)
{
    if ((variant & GuardNine) && counter_ >= StandardFrameSlots)
        return 0;
    if (variant & BelowCurrent) {
        lastSummary_ = counter_ + 3;
        return lastSummary_;
    }
    if (variant & AfterSummary)
        counter_ = lastSummary_ != 0 ? lastSummary_ + 1 : counter_ + 1;
    else
        counter_ += (variant & SkipOne) ? 2 : 1;
    return counter_;
}

void PlaceInSlot(const Console &console, int slot, PanelButton &button, bool show)
{
    // A debug build stops on a slot outside the grid; otherwise the button is left untouched.
    Q_ASSERT(slot >= 1 && slot <= GridSlotCount);
    if (slot < 1 || slot > GridSlotCount)
        return;
    const ButtonSlot &at = console.runtime.ButtonGrid[size_t(slot)];
    button.Left = at.Left;
    button.Top = at.Top;
    button.Slot = slot;
    // With show false, Visible keeps whatever it held; it is not cleared.
    if (show)
        button.Visible = true;
}

int RunLayoutPass(const Console &console, const PanelInputs &in, std::span<const LayoutRow> rows,
                  std::span<PanelButton> buttons, int width, int height)
{
    // Index 0 of a family is unused, so the pass starts at 1.
    for (size_t i = 1; i < buttons.size(); ++i) {
        buttons[i].Width = width;
        buttons[i].Height = height;
        buttons[i].Visible = false;
    }
    SlotCounter counter;
    int highest = 0;
    for (const LayoutRow &row : rows) {
        if (row.When && !row.When(in))
            continue;
        const int slot = counter.take(row.Variant);
        // A guarded row (slot 0) draws nothing, but a row whose button is out of range has already
        // advanced the counter.
        if (slot == 0 || row.Button < 1 || size_t(row.Button) >= buttons.size())
            continue;
        PlaceInSlot(console, slot, buttons[size_t(row.Button)], !(row.Variant & PlacedHidden));
        // Slots given to PlacedHidden buttons also count toward the highest slot.
        highest = std::max(highest, slot);
    }
    return highest;
}
