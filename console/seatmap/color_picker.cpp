/*
 * Backs the group-colour picker. The constructor resets the answer to -1 and copies the group
 * palette, select and confirm choose among the offered rows, and chooseOwnColor goes through the
 * colour dialog. Both confirm and chooseOwnColor write their result to
 * console.colorPick.PickedColor.
 */
#include "seatmap/color_picker.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/settings_tables.h"
#include "platform/color_dialog.h"
#include "seatmap/color_pick.h"

ColorPicker::ColorPicker(Console &console) : console_(console)
{
    ColorPick &state = console.colorPick;
    state.PickedColor = -1;
    selfEnabled_ = state.ColorPickKind == 1 || console.options.OptUserDefineColor;
    for (int row = 1; row <= PaletteSize; ++row) {
        const PaletteEntry &entry = console.colors.GroupPalette[std::size_t(row)];
        // A palette row is offered only when its colour is non-zero and it is marked in use; any
        // other row shows the button-face colour, and select refuses it.
        const bool offered = entry.Color != 0 && entry.InUse;
        enabled_[std::size_t(row)] = offered;
        colors_[std::size_t(row)] = offered ? entry.Color : SysButtonFaceColor;
    }
}

void ColorPicker::select(int row)
{
    if (row < 1 || row > PaletteSize || !enabled_[std::size_t(row)])
        return;
    selected_ = row;
    okEnabled_ = true;
}

void ColorPicker::confirm()
{
    if (selected_ >= 1 && selected_ <= PaletteSize)
        console_.colorPick.PickedColor = colors_[std::size_t(selected_)];
}

bool ColorPicker::chooseOwnColor()
{
    if (!selfEnabled_)
        return false;
    const qint32 picked = ChooseColor(console_.colorDialogResponder, -1);
    // A dialog answer of -1 means nothing was chosen, and PickedColor is then left unchanged.
    if (picked == -1)
        return false;
    console_.colorPick.PickedColor = picked;
    return true;
}
