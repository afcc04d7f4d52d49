// A text drawn in a fixed width (a seat's name plate) gets a smaller font
// until it fits, never below the readable size, and keeps its font when it
// fits already.
#include "platform/text_fit.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

TEST(FontFittingWidth, ShrinksALongTextUntilItFitsAndNoFurther)
{
    QFont bold(QStringLiteral("Sans"), 9);
    bold.setBold(true);
    const QString name = QStringLiteral("Anna Rossi");
    const qreal natural = QFontMetricsF(bold).horizontalAdvance(name);

    // Fits already: the font as it is.
    EXPECT_EQ(FontFittingWidth(bold, name, int(natural) + 1), bold);

    // A plate a fifth narrower: smaller, whole, and still bold.
    const int plate = int(natural * 0.8);
    const QFont fitted = FontFittingWidth(bold, name, plate);
    EXPECT_LT(fitted.pointSizeF(), 9.0);
    EXPECT_TRUE(fitted.bold());
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(name), plate);

    // No size fits: the smallest readable one, not less.
    EXPECT_EQ(FontFittingWidth(bold, name, 5).pointSizeF(), 6.0);

    // A font set in pixels is left as it is.
    QFont pixels = bold;
    pixels.setPixelSize(14);
    EXPECT_EQ(FontFittingWidth(pixels, name, 5), pixels);
}
