/*
 * Exercises the box-code page: first the digit filter alone, then edits made through the
 * SeatPageTest helpers type, replace and press on a seat's code boxes. Each edit is checked by the
 * box's text and color, the focus, the messages list the fixture records, and the console flags
 * the page sets. Before every fixture test the page is made current, the host version is set to 2
 * and the box-code panel is loaded; tests that need another version or option change it on the
 * console first.
 */
#include "seat_page_fixture.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "panel/panel_state.h"
#include "seatmap/box_code_page.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"

namespace {

using E = SeatElement;

class BoxCodePage : public SeatPageTest {
protected:
    void SetUp() override
    {
        SeatPageTest::SetUp();
        // Each test starts on the box-code page at host version 2; tests that need another version
        // set OptVoqHostVer before editing.
        t->core.CurrentFunctionItem = BoxCodesPage;
        t->options.OptVoqHostVer = 2;
        LoadBoxCodePanel(t.console());
    }
};

} // namespace

TEST(DigitFilter, DigitsBackspaceAndEscapeOnlyAndNoLeadingZero)
{
    // A rejected key comes back as 0. A zero is refused only as the first character: on "1" it is
    // kept.
    EXPECT_EQ(FilterDigitKey('0', QString()), 0);
    EXPECT_EQ(FilterDigitKey('0', QStringLiteral("1")), '0');
    EXPECT_EQ(FilterDigitKey('7', QString()), '7');
    EXPECT_EQ(FilterDigitKey('a', QString()), 0);
    EXPECT_EQ(FilterDigitKey('-', QStringLiteral("1")), 0);
    EXPECT_EQ(FilterDigitKey(KeyBackspace, QStringLiteral("1")), KeyBackspace);
    EXPECT_EQ(FilterDigitKey(KeyEscape, QString()), KeyEscape);
}

TEST_F(BoxCodePage, TypedDigitsBuildTheCodeAndAFaultyBoxTurnsWhite)
{
    model().edit(E::A_CodeText1, 4).BackColor = FaultColor;
    // Example: on an empty box, '0' and 'x' are dropped and '1', '0' are kept, giving "10". The
    // edit also turns the faulty box back to SetupBoxColor.
    type(E::A_CodeText1, 4, QStringLiteral("0x10"));
    EXPECT_EQ(text(E::A_CodeText1, 4), QStringLiteral("10"));
    EXPECT_EQ(color(E::A_CodeText1, 4), SetupBoxColor);
}

TEST_F(BoxCodePage, ChannelCodesAgainstTheHostVersionLimits)
{
    struct Case {
        int hostVersion;
        const char *stored;
        const char *typed;
        const char *result;
    };
    // Each row gives the highest channel a host version accepts, and one above it that is refused.
    // On refusal the box shows the stored code again, through VoqCodeShown. Example: host 3 stores
    // "12", and "49" is refused, so the box returns to "5".
    const Case cases[] = {
        {2, "5", "72", "5"},  {2, "5", "71", "71"}, {1, "", "0", ""},    {3, "12", "49", "5"},
        {3, "12", "48", "48"}, {4, "", "73", ""},   {4, "", "72", "72"}, {5, "", "90", ""},
        {5, "", "89", "89"},
    };
    for (const Case &c : cases) {
        t->options.OptVoqHostVer = quint8(c.hostVersion);
        t->seats.BoxCodes[2].Voq1 = QString::fromLatin1(c.stored);
        setText(E::A_CodeText1, 2, VoqCodeShown(t->seats.BoxCodes[2].Voq1, c.hostVersion));
        replace(E::A_CodeText1, 2, QString::fromLatin1(c.typed));
        EXPECT_EQ(text(E::A_CodeText1, 2), QString::fromLatin1(c.result))
            << "host " << c.hostVersion << " typed " << c.typed;
    }
    // None of these refusals raises a message.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BoxCodePage, HostVersion3KeepsTheChannelSevenAboveTheCode)
{
    t->options.OptVoqHostVer = 3;
    replace(E::A_CodeText1, 9, QStringLiteral("48"));
    EXPECT_EQ(color(E::A_CodeText1, 9), EditedColor);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageBoxCodes);
    CopyBoxCodesFromPage(t.console());
    // At host version 3, the 48 shown on the page is stored as 55; VoqCodeShown maps it back. Seat
    // 10, never edited, keeps an empty code.
    EXPECT_EQ(t->seats.BoxCodes[9].Voq1, QStringLiteral("55"));
    EXPECT_EQ(VoqCodeShown(QStringLiteral("55"), 3), QStringLiteral("48"));
    EXPECT_TRUE(t->seats.BoxCodes[10].Voq1.isEmpty());
}

TEST_F(BoxCodePage, ASourceChannelIsTakenOverOnlyAfterTheQuestion)
{
    auto &sources = t->panel.SourceButtonSlots;
    // The third value is the channel compared with typed codes; slot 3's first value is false,
    // which marks it hidden.
    sources[1] = {true, 1, 12}; // the teacher
    sources[2] = {true, 3, 14}; // a content PC
    sources[3] = {false, 3, 15};

    // The teacher's channel is refused without a question. The message text is the first key, then
    // the channel number, then the second key, and the box stays empty.
    replace(E::A_CodeText1, 1, QStringLiteral("12"));
    EXPECT_EQ(messages, (QStringList{QStringLiteral("MStr_CnannelLocatedMusicUse_112MStr_CnannelLocatedMusicUse_2"),
                                     QStringLiteral("MStr_TeacherCtlPcChNoOverWrite")}));
    EXPECT_EQ(text(E::A_CodeText1, 1), QString());

    messages.clear();
    // Cancel on the question leaves the box empty and ChannelSetupChanged unset.
    answers = {MsgCancel};
    replace(E::A_CodeText1, 1, QStringLiteral("14"));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(text(E::A_CodeText1, 1), QString());
    EXPECT_FALSE(t->seatmap.ChannelSetupChanged);

    // Typing the same code again with no Cancel queued takes it over. The flags mark the edit,
    // with ChannelCodeEdited indexed by channel 14.
    replace(E::A_CodeText1, 1, QStringLiteral("14"));
    EXPECT_EQ(text(E::A_CodeText1, 1), QStringLiteral("14"));
    EXPECT_TRUE(t->seatmap.ChannelSetupChanged);
    EXPECT_TRUE(t->seatmap.ChannelCodeEdited[14]);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageBoxCodes);

    messages.clear();
    replace(E::A_CodeText1, 2, QStringLiteral("15")); // a hidden source button does not count
    EXPECT_TRUE(messages.isEmpty());

    t->options.OptSpeakerChannel = 20;
    answers = {MsgCancel};
    replace(E::A_CodeText1, 3, QStringLiteral("20"));
    // The speaker channel is checked the same way, with its own message keys around the number 20.
    EXPECT_EQ(messages.last(),
              QStringLiteral("MStr_CnannelLocatedSpeakerUse_120MStr_CnannelLocatedSpeakerUse_2"));
    EXPECT_EQ(text(E::A_CodeText1, 3), QString());
}

TEST_F(BoxCodePage, FillingOrEmptyingACodeChangesTheActiveSeats)
{
    t->seats.BoxCodes[5].Voq1 = QStringLiteral("12");
    setText(E::A_CodeText1, 5, QStringLiteral("12"));
    replace(E::A_CodeText1, 5, QStringLiteral("13"));
    EXPECT_FALSE(t->seatmap.SiteLocateChanged);
    EXPECT_EQ(color(E::A_CodeText1, 5), EditedColor);
    // Changing one non-empty code to another leaves SiteLocateChanged unset; emptying the box sets
    // it.
    replace(E::A_CodeText1, 5, QString());
    EXPECT_TRUE(t->seatmap.SiteLocateChanged);
}

TEST_F(BoxCodePage, SecondPartAndZylPartsStayInRange)
{
    t->options.OptBoxNumber = 2;
    setText(E::A_CodeText2, 1, QStringLiteral("1"));
    replace(E::A_CodeText2, 1, QStringLiteral("3"));
    // With OptBoxNumber 2, a second part of 3 is refused with the limit 2 inserted in the message.
    // The box keeps "1" and SetupBoxColor until an accepted edit marks it EditedColor.
    EXPECT_EQ(messages, QStringList{QStringLiteral("MStr_OneChannelBoxLimit_12MStr_OneChannelBoxLimit_2")});
    EXPECT_EQ(text(E::A_CodeText2, 1), QStringLiteral("1"));
    EXPECT_EQ(color(E::A_CodeText2, 1), SetupBoxColor);
    replace(E::A_CodeText2, 1, QStringLiteral("2"));
    EXPECT_EQ(color(E::A_CodeText2, 1), EditedColor);

    // The ZYL parts accept up to 8 and 12. Their refusals only empty the box and add no message,
    // so the list still holds one entry at the end.
    replace(E::M_CodeText1, 1, QStringLiteral("9"));
    EXPECT_EQ(text(E::M_CodeText1, 1), QString());
    replace(E::M_CodeText1, 1, QStringLiteral("8"));
    replace(E::M_CodeText2, 1, QStringLiteral("13"));
    EXPECT_EQ(text(E::M_CodeText2, 1), QString());
    replace(E::M_CodeText2, 1, QStringLiteral("12"));
    EXPECT_EQ(text(E::M_CodeText1, 1), QStringLiteral("8"));
    EXPECT_EQ(text(E::M_CodeText2, 1), QStringLiteral("12"));
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(BoxCodePage, EnterWalksThroughTheShownBoxesAndUpTheColumn)
{
    // Only seats 57 and 49 get shown boxes; seat 41, next up the column, keeps all of its boxes
    // hidden.
    t->options.OptZylBox = true;
    for (int seat : {57, 49}) {
        for (E box : {E::A_CodeText1, E::M_CodeText1, E::M_CodeText2})
            show(box, seat);
    }
    type(E::A_CodeText1, 57, QStringLiteral("1\r"));
    EXPECT_EQ(model().focus(), focusOn(E::M_CodeText1, 57)); // part 2 hidden: on to the ZYL code
    press(E::M_CodeText1, 57, QStringLiteral("\r"));
    EXPECT_EQ(model().focus(), focusOn(E::M_CodeText2, 57));
    press(E::M_CodeText2, 57, QStringLiteral("\t"));
    // Tab from seat 57's last shown box moves to the first box of the next seat up the column, 49.
    EXPECT_EQ(model().focus(), focusOn(E::A_CodeText1, 49));
    press(E::A_CodeText2, 49, QStringLiteral("\r"));
    EXPECT_EQ(model().focus(), focusOn(E::M_CodeText1, 49));

    t->options.OptZylBox = false;
    // With ZYL off, the next box after seat 49 would be on hidden seat 41, so the focus leaves the
    // seats. Seat 57's code is still "1", without the typed return character.
    press(E::A_CodeText2, 49, QStringLiteral("\r"));
    EXPECT_FALSE(model().focus().onSeat); // seat 41's box is hidden: the key box keeps the focus
    EXPECT_EQ(text(E::A_CodeText1, 57), QStringLiteral("1"));
}

TEST_F(BoxCodePage, BoxCallResultsNeverKeepTheFocus)
{
    // A read-only result box on the box-call panel that receives the focus passes it on at once
    // through SeatSetupGotFocus.
    LoadBoxCallPanel(t.console());
    model().setFocus(E::ReadA_CodeText1, 3);
    SeatSetupGotFocus(t.console(), E::ReadA_CodeText1, 3);
    EXPECT_FALSE(model().focus().onSeat);
}
