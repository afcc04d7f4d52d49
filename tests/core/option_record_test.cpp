#include "core/option_record.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

namespace {

QByteArray defaultOptionFile()
{
    // The defaults as they stand in the file, in field order.
    QByteArray expected;
    AdvanceOptions defaults;
    defaults.OptUsbDriver.clear();
    defaults.OptTuitionRec = true; // forced on by every load
    // Built independently of the saver: one line per field kind.
    for (const OptionField &field : OptionFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cv_t<std::remove_reference_t<decltype(defaults.*member)>>;
                if constexpr (std::is_same_v<T, bool>)
                    expected += (defaults.*member) ? "#TRUE#" : "#FALSE#";
                else if constexpr (std::is_same_v<T, QString>)
                    expected += '"' + (defaults.*member).toLatin1() + '"';
                else
                    expected += QByteArray::number(defaults.*member);
            },
            field.member);
        expected += "\r\n";
    }
    return expected;
}

} // namespace

TEST(OptionRecord, DefaultsSaveAs126Lines)
{
    TestConsole t;
    LoadAdvanceOptions(t.console());
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    const QByteArray bytes = t.readFile(QStringLiteral("ParFile/AdvanceOption.Par"));
    EXPECT_EQ(bytes.count("\r\n"), 126);
    EXPECT_EQ(bytes, defaultOptionFile());
    EXPECT_TRUE(bytes.startsWith("2\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n12\r\n3\r\n"));
}

TEST(OptionRecord, ShortFileKeepsDefaultsAfterIt)
{
    TestConsole t;
    t.writeFile(QStringLiteral("ParFile/AdvanceOption.Par"), "1\r\n3\r\n");
    LoadAdvanceOptions(t.console());
    EXPECT_EQ(t->options.OptTextLang, 1);
    EXPECT_EQ(t->options.OptBoxNumber, 3);
    EXPECT_EQ(t->options.OptCom, 1);
    // Boxes per channel above 1 clear the custom groups and teams.
    EXPECT_FALSE(t->options.OptEtSelf);
}

TEST(OptionRecord, SeatGeometryFollowsSiteNumber)
{
    for (auto [stored, cols] : {std::pair{64, 8}, {80, 10}, {72, 10}}) {
        TestConsole t;
        t->options.OptSiteNumber = qint16(stored);
        ASSERT_TRUE(SaveAdvanceOptions(t.console()));
        LoadAdvanceOptions(t.console());
        EXPECT_EQ(t->core.GridCols, cols);
        EXPECT_EQ(t->core.SeatCount, cols * 8);
    }
}

TEST(OptionRecord, GarbageGivesDefaults)
{
    TestConsole t;
    t.writeFile(QStringLiteral("ParFile/AdvanceOption.Par"), QByteArray("\xff\x00zz\r\n#TRUE#", 10));
    LoadAdvanceOptions(t.console());
    EXPECT_EQ(t->options.OptTextLang, 2);
    EXPECT_EQ(t->core.SeatCount, 64);
}
