/*
 * Builds the window font from SysFontName mapped through SubstituteFontFace, at languageFontSize,
 * or at 9 points when that size is not positive.
 */
#include "language_font.h"

#include "platform/font_substitution.h"
#include "text_variables.h"
#include "window_texts.h"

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
