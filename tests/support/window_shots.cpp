#include "support/window_shots.h"

#include "core/console.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"

#include <QApplication>
#include <QWidget>

void UseLanguage(Console &console, int code)
{
    console.options.OptTextLang = quint8(code);
    LoadLanguage(console, code);
    ApplyOptionTexts(console, code);
    ApplyMessageTexts(console, code);
}

QImage ShootWindow(QWidget &window)
{
    window.show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return window.grab().toImage();
}
