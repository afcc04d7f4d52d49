/*
 * Sets the options dialog's texts for a language. It names the language list and the arrangement
 * list from the loaded texts and bumps the text revision the window watches. It can load a
 * language just for preview or bring back the stored one.
 */
#include "options/option_texts.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "options/options_state.h"
#include "options/rule_engine.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"
#include "texts/window_texts.h"

void ApplyOptionFormTexts(OptionDialogModel &model)
{
    Console &console = model.console();
    const QString languages = QStringLiteral("LangCombo");
    if (OptionControl *list = model.controls.find(languages)) {
        // Only items already in the list are named; item i gets the name of code i+1.
        for (int code = 1; code <= int(list->items.size()); ++code)
            list->items[code - 1] = console.texts.LangName(code);
    }
    const QString arrange = QStringLiteral("SiteArrangeCombo");
    if (model.controls.find(arrange)) {
        QStringList names;
        for (const char *key : SiteArrangeKeys)
            names << console.texts.value(key);
        model.controls.setItems(arrange, names);
        const int picked = console.optionDialogs.OptionSiteArrange;
        // A stored arrangement outside the names selects nothing (-1).
        model.setValue(arrange, picked >= 1 && picked <= int(names.size()) ? picked - 1 : -1);
    }
    ++model.textsRevision;
}

void PreviewLanguage(OptionDialogModel &model, int code)
{
    Console &console = model.console();
    LoadLanguage(console, code);
    ApplyMessageTexts(console, code);
    ApplyOptionTexts(console, code);
    ApplyOptionFormTexts(model);
}

void RestoreStoredLanguage(Console &console)
{
    // The form's lists are not renamed here.
    const int code = console.options.OptTextLang;
    LoadLanguage(console, code);
    ApplyMessageTexts(console, code);
    ApplyOptionTexts(console, code);
}
