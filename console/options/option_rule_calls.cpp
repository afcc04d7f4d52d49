/*
 * Holds the rule helpers the options dialogs call. They read the seat-locate check and the box
 * codes, mark the count lists that differ from the stored counts, store the picked arrangement and
 * preview a picked language.
 */
#include "options/option_rule_calls.h"

#include "core/advance_options.h"
#include "core/box_codes.h"
#include "core/console.h"
#include "options/option_texts.h"
#include "options/options_state.h"
#include "options/rule_engine.h"
#include "panel/button_panel.h"
#include "seatmap/seat_checks.h"

bool LocateCodesAre(const OptionDialogModel &model, int result)
{
    return CheckSiteLocateCodes(model.console()) == result;
}

bool SeatLocateUnusable(const OptionDialogModel &model, int)
{
    const Console &console = model.console();
    // True when the codes are incomplete (result 2 or 3) or no box code is set.
    return CheckSiteLocateCodes(console) != 1 || !HasAnyBoxCode(console);
}

namespace {

void markChanged(OptionDialogModel &model, const char *list, bool changed)
{
    model.controls.at(QString::fromLatin1(list)).backColor = changed ? ChangedMarkColor : SysWindowColor;
}

} // namespace

void MarkBoxNumber(OptionDialogModel &model)
{
    markChanged(model, "BoxNumberCombo",
                model.listNumber(QStringLiteral("BoxNumberCombo")) != model.console().options.OptBoxNumber);
}

int ChosenSeatCount(const OptionDialogModel &model)
{
    // Any text other than "8x8" counts as 80 seats.
    return model.controls.text(QStringLiteral("SiteNumberCombo")).trimmed() == QLatin1String("8x8") ? 64 : 80;
}

void MarkSiteNumber(OptionDialogModel &model)
{
    markChanged(model, "SiteNumberCombo", ChosenSeatCount(model) != model.console().options.OptSiteNumber);
}

void StoreSiteArrange(OptionDialogModel &model)
{
    // The list index starts at 0 and the stored arrangement at 1. With nothing selected (-1), the
    // stored value becomes 0.
    model.console().optionDialogs.OptionSiteArrange = model.controls.selected(QStringLiteral("SiteArrangeCombo")) + 1;
}

namespace {

// The language code the picked item carries; 0 for any other.
int pickedLanguage(const OptionDialogModel &model)
{
    const OptionControl &list = model.controls.at(QStringLiteral("LangCombo"));
    // An index outside the items, or data outside 1 to 9, gives 0.
    const int code = list.value >= 0 && list.value < list.itemData.size() ? list.itemData.at(list.value) : 0;
    return code >= 1 && code <= 9 ? code : 0;
}

} // namespace

void PickLanguage(OptionDialogModel &model)
{
    const int code = pickedLanguage(model);
    const QString form = QStringLiteral("LangFormCheck");
    // The language window at start-up is offered only with Chinese.
    if (code == 1) {
        model.setEnabled(form, true);
    } else if (code >= 2) {
        model.setEnabled(form, false);
        model.setValue(form, 0);
    }
    PreviewLanguage(model, code);
    // Code 0 also counts as a foreign pick.
    model.foreignLangPicked = code != 1;
}

