// The time of day as the status bar's clock writes it in each language.
#include "texts/language_codes.h"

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
