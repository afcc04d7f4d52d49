#pragma once

#include <QFont>

class TextVariables;

// The window font of the current language: the stored face mapped to an
// installed one, at RefFontSize points; when RefFontSize holds no usable
// size (a language file without the key gives its name) the design size of
// 9 points stands.
QFont UiFont(const TextVariables &texts);
