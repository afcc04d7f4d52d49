#pragma once

#include <QImage>

class Console;
class QWidget;

// Screenshots of the real windows for docs/, taken offscreen.

// One of the languages the pictures are kept in, with its file suffix.
struct ShotLanguage {
    int code; // 1 Chinese, 2 English
    const char *suffix;
};
inline constexpr ShotLanguage ShotLanguages[] = {{2, "en"}, {1, "zh"}};

// Makes a language the console's and the record's, texts and font.
void UseLanguage(Console &console, int code);
// Shows the window and grabs it once its events have run.
QImage ShootWindow(QWidget &window);
