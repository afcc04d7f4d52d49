// The item frames and the layouts of the item-button families.
#include "panel/button_panel.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "panel/item_families.h"
#include "panel/panel_state.h"
#include "platform/twips.h"

namespace {

// Item frame sizes in pixels, set on every frame at a reset; the frame at SystemFamilyIndex gets
// the taller height.
constexpr int ItemFrameWidth = 224;
constexpr int ItemFrameHeight = 170;
constexpr int SystemFrameHeight = 350;
// Position applied only when the main window is active; the hand box frames keep whatever Left and
// Top they had.
constexpr int MainItemFrameLeft = 792;
constexpr int MainItemFrameTop = 362;
// Twips added below the last used button row when measuring content height.
constexpr int ContentMarginTwips = 96;

// A direct read with no range check; the callers below pass only fixed, in-range indices.
bool itemOn(const Console &console, int function, int item)
{
    return console.panel.ItemButtonOn[size_t(function)][size_t(item)];
}

// An unknown family or one marked not laid out returns without touching any button. The pass's
// return value is stored in HighestSlot, which ItemFrameContentHeight reads.
void layoutFamily(Console &console, int function)
{
    const ItemFamily *family = findItemFamily(function);
    if (!family || !family->LaidOut)
        return;
    PanelState &panel = console.panel;
    ItemFamilyButtons &buttons = panel.ItemFamilies[size_t(familyIndex(function))];
    const PanelInputs in = panelInputs(console);
    // ButtonCount + 1 entries, so index 0 is included and button n sits at index n.
    const std::span<PanelButton> array(buttons.Buttons.data(), size_t(family->ButtonCount) + 1);
    const PanelButton &size = panel.FunctionButton[1];
    // A family without a gate counts as open; a closed gate runs the pass with no rows.
    const bool gateOpen = !family->Gate || family->Gate(in);
    buttons.HighestSlot = RunLayoutPass(console, in, gateOpen ? family->Rows : std::span<const LayoutRow>(),
                                        array, size.Width, size.Height);
}

} // namespace

// With reset, every item frame of the active window is re-sized and hidden before the requested
// one is shown. Without reset, frames shown earlier stay visible. A family with no index leaves
// nothing visible.
void ShowItemFrame(Console &console, int family, bool reset)
{
    const PanelWindow active = ActivePanelWindow(console);
    ConsoleWindowPanel &window = console.panel.window(active);
    if (reset) {
        for (int f = 0; f < ItemFamilyCount; ++f) {
            PanelFrame &frame = window.ItemFrame[size_t(f)];
            frame.Caption.clear();
            frame.Width = ItemFrameWidth;
            frame.Height = f == SystemFamilyIndex ? SystemFrameHeight : ItemFrameHeight;
            frame.Visible = false;
            if (active == PanelWindow::Main) {
                frame.Left = MainItemFrameLeft;
                frame.Top = MainItemFrameTop;
            }
        }
    }
    const int index = familyIndex(family);
    if (index >= 0)
        window.ItemFrame[size_t(index)].Visible = true;
}

void LayoutItemButtons(Console &console, int family)
{
    layoutFamily(console, family);
}

void LayoutSystemButtons(Console &console) { layoutFamily(console, 99); }
void LayoutNullButtons(Console &console) { layoutFamily(console, 0); }
void LayoutDataAdButtons(Console &console) { layoutFamily(console, 1); }
void LayoutTuitionButtons(Console &console) { layoutFamily(console, 2); }
void LayoutExerciseButtons(Console &console) { layoutFamily(console, 3); }
void LayoutBroadcastButtons(Console &console) { layoutFamily(console, 4); }
void LayoutFreeMusicButtons(Console &console) { layoutFamily(console, 5); }
void LayoutExamButtons(Console &console) { layoutFamily(console, 6); }
void LayoutNetPhoneButtons(Console &console) { layoutFamily(console, 8); }
void LayoutStuffMakeButtons(Console &console) { layoutFamily(console, 9); }
void LayoutTranSysButtons(Console &console) { layoutFamily(console, 10); }

bool IsExerciseSpyOn(const Console &console) { return itemOn(console, 3, 3); }
bool IsExerciseJoinOn(const Console &console) { return itemOn(console, 3, 4); }
bool IsNetPhoneSpyOn(const Console &console) { return itemOn(console, 8, 1); }
bool IsNetPhoneJoinOn(const Console &console) { return itemOn(console, 8, 2); }

// Never returns less than the stored frame height. For example, a last row at top 1200 twips with
// buttons 540 high gives 1200 + 540 + 96 = 1836 twips, converted to pixels and compared with the
// frame height.
int ItemFrameContentHeight(const Console &console, PanelWindow window, int family)
{
    const int index = familyIndex(family);
    if (index < 0)
        return 0;
    const PanelState &panel = console.panel;
    const int frameHeight = panel.window(window).ItemFrame[size_t(index)].Height;
    const int highest = panel.ItemFamilies[size_t(index)].HighestSlot;
    // A HighestSlot outside the grid, such as 0 when nothing was placed, falls back to the frame
    // height.
    if (highest < 1 || highest > GridSlotCount)
        return frameHeight;
    // The last used row and a margin below it: three rows fit a standard
    // frame, six the system frame.
    const ButtonSlot &lastRow = console.runtime.ButtonGrid[size_t(highest)];
    const int bottom = lastRow.Top + panel.FunctionButton[1].Height + ContentMarginTwips;
    return std::max(frameHeight, twipsToPixels(bottom));
}
