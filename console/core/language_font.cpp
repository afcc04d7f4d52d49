/*
 * Builds the current language's window font. languageFontSize checks the stored size, and UiFont
 * falls back to 9 points when that check gives 0.
 */
#include "core/language_font.h"

#include "core/text_variables.h"
#include "platform/font_substitution.h"

namespace {
constexpr int DesignFontSize = 9;
}

QFont UiFont(const TextVariables &texts)
{
    QFont font(SubstituteFontFace(texts.SysFontName()));
    const int size = languageFontSize(texts);
    font.setPointSize(size > 0 ? size : DesignFontSize);
    return font;
}

int languageFontSize(const TextVariables &texts)
{
    bool ok = false;
    // A missing key yields its own name, which toInt rejects.
    const int size = texts.RefFontSize().trimmed().toInt(&ok);
    return ok && size >= 1 && size <= 255 ? size : 0;
}
