#pragma once

#include "panel/panel_state.h"

#include <QtGlobal>

#include <span>

class Console;
struct AdvanceOptions;

// A frame of the active console at its design size (224 x 170 pixels); on
// the main window also at its place in the console column.
void PlaceConsoleFrame(Console &console, PanelFrame ConsoleWindowPanel::*frame, int mainTop);

// Every button panel of the console (function, public, item and source
// buttons) places its buttons on the same grid of 18 slots, 3 columns by 6
// rows, in twips inside the button's frame. A layout pass walks a family's
// buttons in their fixed order and gives each button whose condition holds
// the next slot; the others stay hidden where they were.

inline constexpr int GridSlotCount = 18;
// A standard frame shows the first three rows.
inline constexpr int StandardFrameSlots = 9;

// What the layouts decide on: the option record, the companion program, the
// teaching type, the access level of the system-settings login and whether
// any seat has a box code.
struct PanelInputs {
    const AdvanceOptions &opt;
    bool PellarPresent = false;
    int TeachType = 1;
    bool AdvancedRights = false;
    bool HasAnyBoxCode = false;
    // The option kept as the text of a Boolean.
    bool NullModeTeaching = false;
};
PanelInputs panelInputs(const Console &console);

using Condition = bool (*)(const PanelInputs &);

// How a button takes its slot, beside the plain "next slot".
enum PlaceVariant : quint8 {
    NextSlot = 0,
    // One slot stays empty before the button.
    SkipOne = 1,
    // The slot below the current one (counter + 3); the counter stays, and
    // the slot becomes the last summary slot.
    BelowCurrent = 2,
    // Only while the counter is below 9, so the button stays in view.
    GuardNine = 4,
    // The button gets its slot but stays hidden until an action shows it.
    PlacedHidden = 8,
    // The slot after the last summary slot (the next one without one); the
    // counter then stands there.
    AfterSummary = 16,
};

// One button of a family's walk: the button, when it takes a slot, how.
struct LayoutRow {
    int Button = 0;
    Condition When = nullptr; // null: always
    quint8 Variant = NextSlot;
};

// The slot counter of one layout pass.
class SlotCounter {
public:
    // The slot a button of this variant takes now, 0 when it takes none.
    int take(quint8 variant);
    int counter() const { return counter_; }

private:
    int counter_ = 0;
    int lastSummary_ = 0;
};

// Puts the button into grid slot `slot` (1 to 18): Left and Top of the
// slot, and shown unless `show` is false. A slot outside the grid places
// nothing: the layouts never ask for one, and a test holds them to it.
void PlaceInSlot(const Console &console, int slot, PanelButton &button, bool show = true);

// A whole pass over buttons 1 to n: each is given `width` x `height` twips
// and hidden, then the rows are walked in order. Returns the highest slot
// given (0 none).
int RunLayoutPass(const Console &console, const PanelInputs &in, std::span<const LayoutRow> rows,
                  std::span<PanelButton> buttons, int width, int height);
