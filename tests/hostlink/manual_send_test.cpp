/*
 * Exercises the manual byte-send window and the helpers behind it. The helpers check keys and
 * entries for each manual mode, turn entries into bytes, lay received bytes out in columns and
 * move between lines. The form test then drives the window: it sends on its own port, stores its
 * lines in the settings and gives the port back to the host link when it closes.
 */
#include "hostlink_fixture.h"

#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "hostlink/handle_send_form.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/manual_send.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TEST(ManualSendEntries, KeysNormalisingAndBytes)
{
    // In hex mode a lower-case digit is accepted as its upper-case form, and a non-hex letter is
    // refused.
    EXPECT_EQ(AcceptManualKey(ManualHex, QString(), QLatin1Char('a')), QLatin1Char('A'));
    EXPECT_FALSE(AcceptManualKey(ManualHex, QString(), QLatin1Char('g')));
    // A field stops taking keys once it is full: two digits in hex, three in decimal.
    EXPECT_FALSE(AcceptManualKey(ManualHex, QStringLiteral("AB"), QLatin1Char('1')));
    EXPECT_FALSE(AcceptManualKey(ManualDecimal, QStringLiteral("123"), QLatin1Char('4')));
    EXPECT_FALSE(AcceptManualKey(ManualDecimal, QString(), QLatin1Char('A')));
    EXPECT_EQ(AcceptManualKey(ManualChar, QString(), QLatin1Char('#')), QLatin1Char('#'));

    // Hex pads a single digit to two. Decimal drops leading zeros, turns a blank field into an
    // empty string, and empties 300 because it does not fit in a byte.
    EXPECT_EQ(NormalizeManualEntry(ManualHex, QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(NormalizeManualEntry(ManualDecimal, QStringLiteral("012")), QStringLiteral("12"));
    EXPECT_EQ(NormalizeManualEntry(ManualDecimal, QStringLiteral("   ")), QString());
    EXPECT_EQ(NormalizeManualEntry(ManualDecimal, QStringLiteral("300")), QString());

    AnsiCodec codec;
    // The empty third entry ends the data, so the FF after it is not sent: AA and 65 (0x41) give
    // aa41.
    EXPECT_EQ(ManualSendBytes({{ManualHex, "AA"}, {ManualDecimal, "65"}, {ManualHex, ""}, {ManualHex, "FF"}}, codec),
              QByteArray::fromHex("aa41"));
    EXPECT_EQ(ManualSendBytes({{ManualChar, "A"}, {ManualDecimal, "255"}}, codec), QByteArray::fromHex("41ff"));
    // A decimal entry above 255 makes the whole send fail rather than being truncated.
    EXPECT_FALSE(ManualSendBytes({{ManualDecimal, "256"}}, codec));
}

TEST(ManualSendEntries, ReceiveColumnsStayAligned)
{
    ReceivedColumns columns;
    // Each byte takes four characters in every column, so the columns stay aligned: 0x41 shows as
    // " 65 ", "41H " and "  A ", and CR (13) shows as " 13 ", "0DH " and a blank in the character
    // column.
    AppendReceivedBytes(columns, QByteArray::fromHex("410d"));
    EXPECT_EQ(columns.decimal, QStringLiteral(" 65  13 "));
    EXPECT_EQ(columns.hex, QStringLiteral("41H 0DH "));
    EXPECT_EQ(columns.chars, QStringLiteral("  A     "));
}

TEST(ManualSendEntries, NavigationBetweenLinesAndColumns)
{
    EXPECT_EQ(NextManualLine(4, Qt::Key_Right), 14);
    EXPECT_EQ(NextManualLine(4, Qt::Key_Left), 14);
    EXPECT_EQ(NextManualLine(14, Qt::Key_Right), 4);
    EXPECT_EQ(NextManualLine(14, Qt::Key_Left), 4);
    EXPECT_EQ(NextManualLine(20, Qt::Key_Return), 1);
    EXPECT_EQ(NextManualLine(1, Qt::Key_Up), 20);
}

TEST_F(HostLinkTest, ManualSendWindowSendsOnItsOwnPortAndReopensTheHostLink)
{
    c().seats.BoxCodes[1].Voq1 = QStringLiteral("1");
    c().texts.set(QStringLiteral("MStr_ByteSendOk_2"), QStringLiteral(" byte send finish."));
    QStringList messages;
    c().messageResponder = [&](const MessageRequest &r) {
        messages << r.text;
        return int(MsgOk);
    };
    // The test keeps this record while the form's port writes into it, so it can check the bytes
    // written and whether the port is open after the form closes.
    auto own = std::make_shared<MemoryPortRecord>();
    c().hostlink.makePort = [own] { return std::make_unique<MemorySerialPort>(own); };
    {
        HandleSendForm form(c());
        // Opening the form closes the host link's port so the window can use its own port.
        EXPECT_FALSE(HostPortOpen(c()));
        EXPECT_FALSE(form.sendButton()->isEnabled());
        form.typeOption(2)->click();
        form.valText(1)->setText(QStringLiteral("AA"));
        form.typeCombo(2)->setCurrentIndex(ManualDecimal);
        form.valText(2)->setText(QStringLiteral("65"));
        form.valText(4)->setText(QStringLiteral("FF"));
        form.CheckSendData();
        EXPECT_TRUE(form.sendButton()->isEnabled());
        form.targetOption(2)->setChecked(true);
        // The return value of 2 is the byte count, which also fills in the "2 byte send finish."
        // message.
        EXPECT_EQ(form.pressSend(), 2);
        EXPECT_EQ(own->allWritten(), QByteArray::fromHex("aa41"));
        EXPECT_TRUE(own->dtr);
        EXPECT_FALSE(own->rts);
        EXPECT_EQ(messages.last(), QStringLiteral("2 byte send finish."));

        own->incoming = QByteArray::fromHex("410d");
        form.pollReceive();
        EXPECT_EQ(form.received().hex, QStringLiteral("41H 0DH "));
        form.accept();
    }
    EXPECT_FALSE(own->open);
    EXPECT_TRUE(HostPortOpen(c()));
    // The lines were stored and come back at the next load.
    c().settings.ManualSendLines[1].Text = SettingsCell::text(QString());
    LoadProtocol(c());
    EXPECT_EQ(c().settings.ManualSendLines[1].Text.toText(), QStringLiteral("AA"));
    EXPECT_EQ(c().settings.ManualSendTarget, 2);
}
