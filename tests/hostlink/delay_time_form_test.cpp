/*
 * Tests the check on a typed delay and the delay dialog that edits the values loaded from
 * ParFile/DelayTime.Par.
 */
#include "core/console.h"
#include "hostlink/delay_time_form.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/link_delays.h"
#include "support/test_console.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

TEST(DelayEntry, NumbersInRangeLoseLeadingZerosOthersRestoreThePreviousText)
{
    struct Case {
        const char *typed;
        const char *previous;
        int minimum, maximum, floor;
        const char *shown;
    };
    // "0045" shows as 45. 3001, empty text, 40 (below 50) and 999 (below 1000) bring back the
    // previous text. 120 lies between 50 and 30000 but under the floor of 1000, so 1000 is shown.
    for (const Case &k : {Case{"0045", "50", 0, 3000, 0, "45"}, Case{"3001", "50", 0, 3000, 0, "50"},
                          Case{"", "50", 0, 3000, 0, "50"}, Case{"120", "4000", 50, 30000, 1000, "1000"},
                          Case{"40", "300", 50, 30000, 0, "300"}, Case{"999", "500", 1000, 30000, 0, "500"}})
        EXPECT_EQ(AcceptDelayEntry(QLatin1String(k.typed), QLatin1String(k.previous), k.minimum, k.maximum, k.floor),
                  QLatin1String(k.shown))
            << k.typed;
}

TEST(DelayTimeFormWindow, OkSavesWithTheOpenDelayAlsoAsTheCloseDelay)
{
    TestConsole t;
    // The file holds only two values. OK writes the open delay 5 as the close delay too, and the
    // third value falls back to the default 50.
    t.writeFile(QStringLiteral("ParFile/DelayTime.Par"), QByteArray("5\r\n20\r\n"));
    LoadLinkDelays(t.console());
    ASSERT_EQ(t->hostlink.Delays.CloseComDelay, 20);
    DelayTimeForm form(t.console());
    form.usbText(6)->setText(QStringLiteral("7000"));
    form.retryCombo()->setCurrentIndex(2);
    form.pressOk();
    EXPECT_EQ(t->hostlink.Delays.CloseComDelay, 5);
    EXPECT_EQ(t->hostlink.Delays.UsbCopyDelay, 7000);
    EXPECT_EQ(t->hostlink.Delays.UsbRetryPasses, 2);
    EXPECT_TRUE(t.readFile(QStringLiteral("ParFile/DelayTime.Par")).startsWith("5\r\n5\r\n50\r\n"));
}

TEST(DelayTimeFormWindow, DefaultThenCloseKeepsTheStoredValues)
{
    TestConsole t;
    t.writeFile(QStringLiteral("ParFile/DelayTime.Par"), QByteArray("9\r\n9\r\n77\r\n"));
    LoadLinkDelays(t.console());
    DelayTimeForm form(t.console());
    EXPECT_EQ(form.parText(2)->text(), QStringLiteral("77"));
    // Default only refills the fields; reject keeps the stored 77 and 9.
    form.pressDefault();
    EXPECT_EQ(form.parText(2)->text(), QStringLiteral("50"));
    form.reject();
    EXPECT_EQ(t->hostlink.Delays.VoqModeDelay, 77);
    EXPECT_EQ(t->hostlink.Delays.OpenComDelay, 9);
}
