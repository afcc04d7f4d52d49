/*
 * Keeps a working copy of the console's reference colours. load copies the five swatches and the
 * group-palette rows, and the pick, click and demo methods change only that copy. confirm writes
 * the copy into console_.colors, saves it with SaveRefColor and reapplies the scheme. preset
 * instead loads the built-in colours into the console at once and then reloads the copy from it.
 */
#include "options/ref_color_editor.h"

#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_look.h"
#include "core/message_box.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "platform/color_dialog.h"
#include "seatfaces/seat_views.h"

namespace {

// A stored 0 or the button-face colour marks an unused palette row.
bool emptyPaletteColor(qint32 color)
{
    return color == 0 || color == SysButtonFaceColor;
}

bool validRow(int row)
{
    return row >= 1 && row <= PaletteSize;
}

} // namespace

RefColorEditor::RefColorEditor(Console &console) : console_(console)
{
    load();
}

void RefColorEditor::load()
{
    const ColorScheme &scheme = console_.colors;
    swatches_ = {scheme.SelectColor, scheme.SeatNormalColor, scheme.LightLineColor, scheme.DarkLineColor,
                 scheme.ActiveButtonColor};
    for (int row = 1; row <= PaletteSize; ++row) {
        const PaletteEntry &entry = scheme.GroupPalette[std::size_t(row)];
        const bool empty = emptyPaletteColor(entry.Color);
        // Example: a row with Color 0 and InUse true loads unticked, locked and painted with the
        // button face.
        enable_[std::size_t(row)] = entry.InUse && !empty ? 1 : 0;
        enableEnabled_[std::size_t(row)] = !empty;
        palette_[std::size_t(row)] = empty ? SysButtonFaceColor : entry.Color;
    }
}

void RefColorEditor::pickColor(Swatch swatch)
{
    // A -1 from the dialog is treated as cancelled, and nothing changes.
    const qint32 picked = ChooseColor(console_.colorDialogResponder, -1);
    if (picked == -1)
        return;
    swatches_[std::size_t(swatch)] = picked;
    // Lights the first demo button so the new run colour shows at once.
    if (swatch == Swatch::ButtonRun)
        demo(1);
}

void RefColorEditor::pickPaletteColor(int row)
{
    if (!validRow(row))
        return;
    const qint32 picked = ChooseColor(console_.colorDialogResponder, -1);
    if (picked == -1)
        return;
    palette_[std::size_t(row)] = picked;
    // A freshly coloured row becomes usable, but its tick is left for the user to set.
    enableEnabled_[std::size_t(row)] = true;
}

void RefColorEditor::clickEnable(int row)
{
    if (validRow(row) && enableEnabled_[std::size_t(row)])
        enable_[std::size_t(row)] = enable_[std::size_t(row)] == 1 ? 0 : 1;
}

void RefColorEditor::demo(int button)
{
    if (button >= 1 && button <= 4)
        litDemo_ = button;
}

void RefColorEditor::preset()
{
    // The built-in colours are in force at once: the console's frames,
    // buttons and seats show them while the window stays open.
    LoadRefColor(console_, true);
    ApplyColorScheme(console_);
    RefreshSeatMap(console_, 0, 0);
    demo(1);
    // Reloads last, so the editor shows what preset just put into the console; edits not yet
    // confirmed are dropped.
    load();
}

bool RefColorEditor::confirm()
{
    int enabled = 0;
    for (int row = 1; row <= PaletteSize; ++row) {
        if (enable_[std::size_t(row)] == 1)
            ++enabled;
    }
    // With fewer than two rows ticked, nothing is written and the editor keeps its state.
    if (enabled < 2) {
        ShowMessage(console_, console_.texts.value("MStr_NeedEnable2RefColor"), 64,
                    console_.texts.value("MStr_Message"));
        return false;
    }
    ColorScheme &scheme = console_.colors;
    scheme.SelectColor = color(Swatch::SiteCursor);
    scheme.SeatNormalColor = color(Swatch::SiteNormal);
    scheme.LightLineColor = color(Swatch::Light);
    scheme.DarkLineColor = color(Swatch::Dark);
    scheme.ActiveButtonColor = color(Swatch::ButtonRun);
    // Slot 0 stays default, matching the editor's unused index 0.
    std::array<PaletteEntry, 21> rows{};
    for (int row = 1; row <= PaletteSize; ++row)
        rows[std::size_t(row)] = {palette_[std::size_t(row)], enable_[std::size_t(row)] == 1};
    SaveRefColor(console_, 0, &rows);
    ApplyColorScheme(console_);
    return true;
}

void RefColorEditor::unload()
{
    RefreshSeatMap(console_, 0, 0);
}
