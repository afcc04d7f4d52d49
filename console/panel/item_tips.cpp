// The tooltips of the item buttons: text n of the family's array for button
// n, on both consoles, hidden buttons included.
#include "panel/button_panel.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "panel/item_families.h"
#include "panel/panel_state.h"

void SetItemButtonTips(Console &console)
{
    const TextVariables &t = console.texts;
    for (const ItemFamily &family : itemFamilies()) {
        auto &buttons = console.panel.ItemFamilies[size_t(familyIndex(family.Function))].Buttons;
        for (int n = 1; n <= family.ButtonCount; ++n)
            buttons[size_t(n)].ToolTip = t.item(family.TipArray, n);
    }
    // The digital recorder's button 4 names the MP3 operation area unless
    // the option asks for its group-definition text.
    if (!console.options.OptDigRecGroupTip) {
        console.panel.ItemFamilies[7].Buttons[4].ToolTip =
            QLatin1Char(' ') + t.value("MStr_MP3OperateAreaFormCaption") + QLatin1Char(' ');
    }
}

void SetTuitionButtonTip(Console &console, int button, const QString &tip)
{
    if (button >= 1 && button <= 18)
        console.panel.ItemFamilies[2].Buttons[size_t(button)].ToolTip = tip;
}
