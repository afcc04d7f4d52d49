#pragma once

#include <QImage>
#include <QStringList>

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
// The texts of a shown window that do not fit their control (a caption,
// label, button, list entry or frame title wider than the control): each
// as "object name: text (needs N pixels, has M)".
QStringList TextsCutOff(const QWidget &window);
// What of a shown window's lists and frames the teacher cannot read: a
// list line wider than its list's visible width (behind the scroll bar or
// past the edge), a control standing over a frame's caption. Each as
// "object name: text (...)".
QStringList LinesAndCaptionsHidden(const QWidget &window);

// A window of a gallery shown in one language: grabbed, checked that no
// text is cut off, and with VOQ_SCREENSHOT_DIR set kept there as
// "<name>_en.png", "<name>_zh.png" or "<name>_it.png" (the built-in
// languages only).
void CheckGalleryShot(QWidget &window, const char *name, int language);
