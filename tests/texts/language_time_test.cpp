// The time of day as the status bar's clock writes it in each language.
#include "texts/clock_format.h"
#include "texts/language_codes.h"

#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

TEST(LanguageTime, EachLanguageWritesTheTimeOfDayWithoutAStraySign)
{
    struct Case {
        int code;
        QTime time;
        const char *shown;
    };
    const Case cases[] = {
        {1, QTime(6, 36, 30), "上午6:36"},
        {1, QTime(18, 36, 30), "下午6:36"},
        {3, QTime(18, 36, 30), "18:36"},
        {4, QTime(6, 5), "06:05"},
        {7, QTime(18, 36), "۱۸:۳۶"},
        {9, QTime(18, 36), "18.36"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.code);
        EXPECT_EQ(languageTimeText(test.code, test.time), QString::fromUtf8(test.shown));
    }
}

// Whatever short format the system's locale has, the clock writes hours and
// minutes: the seconds and their fractions go with the separator before
// them, and nothing else is touched.
TEST(LanguageTime, TheClockDropsTheSecondsOfAnyShortFormat)
{
    struct Case {
        const char *shortFormat;
        const char *shown;
    };
    const Case cases[] = {
        {"HH:mm:ss", "18:36"}, // the C locale's
        {"HH:mm", "18:36"},
        {"h:mm:ss AP", "6:36 PM"},
        {"AP h.mm.ss", "PM 6.36"},
        {"HH:mm:ss.zzz", "18:36"},
        {"'Kl'. H.mm.ss", "Kl. 18.36"},
        {"HH 'h' mm 'ss'", "18 h 36 ss"},
        {"h:mm:ss 'o''clock'", "18:36 o'clock"},
        {"Bh:mm:ss", "PM6:36"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.shortFormat);
        EXPECT_EQ(QLocale::c().toString(QTime(18, 36, 30, 250), clockTimeFormat(QLatin1String(test.shortFormat))),
                  QLatin1String(test.shown));
    }
}
