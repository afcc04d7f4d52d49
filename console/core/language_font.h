#pragma once

#include <QFont>

struct TextVariables;

// The window font of the current language: the stored face mapped to an
// installed one, at RefFontSize points; when RefFontSize holds no usable
// size (a language file without the key gives its name) the design size of
// 9 points stands.
QFont UiFont(const TextVariables &texts);

// The reference font size of the language as a whole number from 1 to
// 255, or 0 when RefFontSize holds no such number (a language file that
// lacks the key gives the key's name): windows then keep their design size.
int languageFontSize(const TextVariables &texts);

// The built-in window font when the language has not set one.
inline constexpr const char *FallbackFontName = "Lucida Console";
