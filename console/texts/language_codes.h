#pragma once

#include "core/default_language.h"
#include "core/settings_file_names.h"
#include "texts/clock_format.h"

#include <QLocale>
#include <QString>
#include <QTime>

#include <array>

// The nine UI languages by code (OptTextLang): 1 to 3 are built in, 4 to 9
// come from language files in the Language folder. A face of nullptr keeps
// the face that was current before (the previous language's, or the main
// window's fallback at start-up) until the language file says otherwise.
struct LanguageCode {
    int code;
    const char *name;     // LangName1..9: always the English word
    const char *textFile; // "German1.Lng": the INI file of texts, nullptr when built in
    const char *helpFile; // "German2.Lng": the plain F1 help text
    const char *fontFace; // SysFontName preset
    const char *charSet;  // SysCharSet preset
    const char *fontSize; // RefFontSize preset
    // Dates and times on the screen are written as this language writes
    // them; AnyLanguage: as the system writes them.
    QLocale::Language locale;
    QLocale::Territory territory;
};

inline constexpr std::array<LanguageCode, 9> LanguageCodes = {{
    {1, "Chinese", nullptr, nullptr, "新細明體", "136", "11", QLocale::Chinese, QLocale::Taiwan},
    {2, "English", nullptr, nullptr, "MS Sans Serif", "0", "9", QLocale::AnyLanguage, QLocale::AnyTerritory},
    {3, "Italian", nullptr, nullptr, "Lucida Console", "0", "9", QLocale::Italian, QLocale::Italy},
    {4, "German", GermanTextFile, GermanHelpFile, nullptr, "0", "9", QLocale::German, QLocale::Germany},
    {5, "French", FrenchTextFile, FrenchHelpFile, "MS Sans Serif", "0", "9", QLocale::French, QLocale::France},
    {6, "Russian", RussianTextFile, RussianHelpFile, nullptr, "0", "9", QLocale::Russian, QLocale::Russia},
    {7, "Persian", PersianTextFile, PersianHelpFile, nullptr, "0", "9", QLocale::Persian, QLocale::Iran},
    {8, "Iran", IranTextFile, IranHelpFile, nullptr, "0", "9", QLocale::Persian, QLocale::Iran},
    {9, "Finnish", FinnishTextFile, FinnishHelpFile, "MS Sans Serif", "0", "9", QLocale::Finnish, QLocale::Finland},
}};

// The entry of a code, or nullptr outside 1 to 9.
constexpr const LanguageCode *languageCode(int code)
{
    return code >= 1 && code <= 9 ? &LanguageCodes[size_t(code - 1)] : nullptr;
}

// The locale that writes dates and times in the language of a code: the
// system's for English and outside 1 to 9.
inline QLocale languageLocale(int code)
{
    const LanguageCode *entry = languageCode(code);
    if (!entry || entry->locale == QLocale::AnyLanguage)
        return QLocale();
    return QLocale(entry->locale, entry->territory);
}

// The time of day as the language of a code writes it on the status bar:
// its short format in hours and minutes (clock_format.h).
inline QString languageTimeText(int code, QTime time)
{
    const QLocale locale = languageLocale(code);
    return locale.toString(time, clockTimeFormat(locale.timeFormat(QLocale::ShortFormat)));
}
