/*
 * Tests leaving the seat settings pages and drawing them. ConfirmSettingsPage looks at the changed
 * page number and then saves that page to its parameter file, asks through the message responder
 * before saving, stays, or reloads the tables from their files. It also ends a running exam or
 * roll call. It returns false when the user must stay and true when leaving may go on, and after
 * leaving the changed page is back at 0. The Draw*Page functions fill the page controls from the
 * tables after their Load*Panel call.
 */
#include "seatmap/settings_seat_pages.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "modes/leave_checks.h"
#include "seat_map_fixture.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seatmap_state.h"
#include "support/memory_serial_port.h"

#include <QDir>
#include <QFileInfo>

#include "classes/class_state.h"
#include "exam/exam_state.h"
#include "support/modal_windows.h"

#include <gtest/gtest.h>

namespace {

class SettingsPages : public ::testing::Test, protected SeatMapFixture {
protected:
    // Every seat is active and located on an eight-column grid. The current function is 99, the
    // group passed to RefreshSeatMap for the locate page below.
    SettingsPages()
    {
        activateAll();
        for (int seat = 1; seat <= 64; ++seat)
            seats().SeatLocate[seat] = {QString::number((seat - 1) / 8 + 1), QString::number((seat - 1) % 8 + 1)};
        t->core.CurrentFunction = 99;
        // Every question is recorded in asked, must offer Cancel, and gets the answer field, which
        // is MsgOk unless a test changes it.
        t->messageResponder = [this](const MessageRequest &request) {
            asked.append(request.text);
            EXPECT_TRUE(request.showCancel);
            return answer;
        };
        // Each question text is its own key, so asked can be compared with key names.
        for (const char *key : {"MStr_BC_Void", "MStr_SA_Void", "MStr_AskSaveHubPos", "MStr_InterruptExam",
                                "MStr_AskSaveBoxCode", "MStr_AskSaveSiteArrange"})
            t->texts.set(QLatin1String(key), QLatin1String(key));
    }
    // True when the named file exists under the lab's parameter path.
    bool parFileExists(const char *name) { return QFileInfo::exists(t->parPath(QLatin1String(name))); }
    const SeatControl &at(SeatElement element, int seat) { return controls().at(element, seat); }
    // A box-code page with seat 1's A code box emptied: incomplete.
    void incompleteBoxCodePage()
    {
        LoadBoxCodePanel(console());
        DrawBoxCodePage(console());
        controls().edit(SeatElement::A_CodeText1, 1).Caption.clear();
        // Flags page 1, which the save cases below map to BoxCodeFile.
        seatmap().ChangedSettingsPage = 1;
    }
    int answer = MsgOk;
    QStringList asked;
};

} // namespace

TEST_F(SettingsPages, InvalidBoxCodePageOkStaysCancelLeavesUnsavedAndReloads)
{
    incompleteBoxCodePage();
    answer = MsgOk;
    // Ok on the invalid-page warning means stay: false is returned, the page stays flagged and
    // nothing is saved.
    EXPECT_FALSE(ConfirmSettingsPage(console()));
    EXPECT_EQ(asked, QStringList{QStringLiteral("MStr_BC_Void")});
    EXPECT_EQ(seatmap().ChangedSettingsPage, 1);
    EXPECT_FALSE(parFileExists(BoxCodeFile));
    EXPECT_EQ(seats().BoxCodes[2].Voq1, QStringLiteral("2")) << "the tables stay as edited";

    answer = MsgCancel;
    // Cancel means leave unsaved: true is returned, the page flag is cleared and the tables are
    // reloaded.
    EXPECT_TRUE(ConfirmSettingsPage(console()));
    EXPECT_EQ(seatmap().ChangedSettingsPage, 0);
    EXPECT_FALSE(parFileExists(BoxCodeFile));
    // Both tables come back from their files, which a new lab does not have.
    EXPECT_TRUE(seats().BoxCodes[2].Voq1.isEmpty());
    EXPECT_TRUE(seats().SeatLocate[2].Row.isEmpty());
}

TEST_F(SettingsPages, AnotherBoxOpenMeansStay)
{
    incompleteBoxCodePage();
    // MsgBusy is handled like Ok: stay and keep the edits.
    answer = MsgBusy;
    EXPECT_FALSE(ConfirmSettingsPage(console()));
    EXPECT_EQ(seatmap().ChangedSettingsPage, 1);
    EXPECT_EQ(seats().BoxCodes[2].Voq1, QStringLiteral("2")) << "nothing is reloaded";
}

TEST_F(SettingsPages, ValidPagesAreSavedInTheirAskingForm)
{
    struct Case {
        int page;
        const char *file;
        const char *question; // the saver's own question, or none
    };
    // Each page writes its own file and clears the page flag. Pages 1 and 4 must also have asked
    // their save question, answered with the default Ok.
    for (const Case c : {Case{1, BoxCodeFile, "MStr_AskSaveBoxCode"}, Case{2, PcNoFile, nullptr},
                         Case{4, SiteLocateFile, "MStr_AskSaveSiteArrange"}, Case{5, VideoChannelFile, nullptr},
                         Case{6, TranRoomFile, nullptr}, Case{7, PlayAreaFile, nullptr}}) {
        asked.clear();
        seatmap().ChangedSettingsPage = c.page;
        EXPECT_TRUE(ConfirmSettingsPage(console())) << c.page;
        EXPECT_TRUE(parFileExists(c.file)) << c.file;
        if (c.question) {
            EXPECT_TRUE(asked.contains(QLatin1String(c.question))) << c.page;
        }
        EXPECT_EQ(seatmap().ChangedSettingsPage, 0);
    }
}

TEST_F(SettingsPages, DeclinedDividerLinesAreReloadedAndRedrawn)
{
    // The settings folder cannot be written: the lines come back as stored
    // (here the defaults of a lab without the file).
    ASSERT_TRUE(QDir().rmpath(t->core.ParFolder) || !QFileInfo::exists(t->core.ParFolder));
    t.writeFile(QStringLiteral("ParFile"), "a file where the folder should be");
    seatmap().SiteLineColor = 0x123456;
    seatmap().ChangedSettingsPage = 3;
    EXPECT_TRUE(ConfirmSettingsPage(console()));
    EXPECT_EQ(seatmap().SiteLineColor, DefaultDividerColor);
    EXPECT_EQ(seatmap().ChangedSettingsPage, 0);
}

TEST_F(SettingsPages, HubPositionsAreComparedOverAllEightyRowsAndAskedOnce)
{
    t->settings.HubPosTable[70].Edit = QStringLiteral("3");
    t->settings.HubPosTable[75].Edit = QStringLiteral("4");
    // Rows 70 and 75 both differ from their stored values, yet only one question is asked. Cancel
    // copies the stored values back and writes no file.
    seatmap().ChangedSettingsPage = 8;
    answer = MsgCancel;
    EXPECT_TRUE(ConfirmSettingsPage(console()));
    EXPECT_EQ(asked, QStringList{QStringLiteral("MStr_AskSaveHubPos")});
    EXPECT_EQ(t->settings.HubPosTable[70].Edit, t->settings.HubPosTable[70].Stored) << "reloaded";
    EXPECT_FALSE(parFileExists(HubPosFile));

    asked.clear();
    // With every row empty, the Edit and Stored columns agree, so nothing is asked.
    t->settings.HubPosTable = {};
    seatmap().ChangedSettingsPage = 8;
    EXPECT_TRUE(ConfirmSettingsPage(console()));
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(SettingsPages, LeavingARunningExamAsksAndCancelStays)
{
    // The exam leave path writes to this in-memory host link, which is read back below.
    MemoryPorts ports = openMemoryHostLink(console());
    t->options.OptBoxType = 4;
    t->options.OptStudentLcdDisp = true;
    t->options.OptNoDelay = true;
    t->core.CurrentFunction = 6;
    t->exam.ExamIssueQuestion = 1;
    t->exam.ExamRunState = 2;
    // Run state 2 is left without a question.
    EXPECT_TRUE(ConfirmSettingsPage(console()));
    EXPECT_TRUE(asked.isEmpty());

    // Run state 1 with collected answers asks first; Cancel stays and keeps the exam as it is.
    t->exam.ExamRunState = 1;
    t->exam.ExamQuestionsCollected = 2;
    t->exam.StudentAnswers[4][2] = QStringLiteral("B");
    answer = MsgCancel;
    EXPECT_FALSE(ConfirmSettingsPage(console()));
    EXPECT_EQ(t->exam.ExamRunState, 1);

    answer = MsgOk;
    // Ok sets the run state to 2, zeros the collected count and clears the stored answers, but
    // keeps the issued question.
    EXPECT_TRUE(ConfirmSettingsPage(console()));
    EXPECT_EQ(t->exam.ExamRunState, 2);
    EXPECT_EQ(t->exam.ExamIssueQuestion, 1);
    EXPECT_EQ(t->exam.ExamQuestionsCollected, 0);
    EXPECT_EQ(t->exam.StudentAnswers[4][2], QString());
    // The boxes with a display leave the unified exam mode: "N" 0 6.
    EXPECT_TRUE(ports.host->allWritten().contains(QByteArray("N06")));
}

TEST_F(SettingsPages, LeavingARunningRollCallEvaluatesIt)
{
    t->core.CurrentFunction = 1;
    t->core.CurrentFunctionItem = 1;
    t->classes.RollCallRunning = true;
    t->classes.RollCallType = 1;
    t->classes.RollCallKind = 1;
    t->seats.SeatInfo[4].Active = true;
    t->classes.Presence[4].BoxAnswer = 5;
    t->seats.SeatInfo[6].Active = true;
    bool confirmed = false;
    // Leaving a running type-1 roll call opens CallingExitForm modally and stops the roll call.
    // Seat 4's box answer becomes presence state 1, and seat 6, active without an answer, gets 3.
    EXPECT_EQ(modalOpenedBy([&] { confirmed = ConfirmSettingsPage(console()); }), QStringLiteral("CallingExitForm"));
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(t->classes.RollCallRunning);
    EXPECT_EQ(t->classes.Presence[4].State, 1) << "the answer became presence";
    EXPECT_EQ(t->classes.Presence[6].State, 3);

    t->classes.RollCallRunning = true;
    // With type 2, no modal form opens.
    t->classes.RollCallType = 2;
    EXPECT_TRUE(modalOpenedBy([&] { ConfirmSettingsPage(console()); }).isEmpty()) << "a view has no report";
}

TEST_F(SettingsPages, LocatePageMarksQuestionMarksAndFlagsThePage)
{
    LoadDeskCodePanel(console());
    seats().SeatLocate[10].Col = QStringLiteral(" ? ");
    seatmap().LocateColorTable[2] = 0x222222;
    // Group 99 item 5 draws the locate page. The "?" column is marked 0x8080FF and its caption is
    // kept untrimmed, the changed page becomes 4, and focus goes to seat 57, row 8 column 1 of the
    // fixture grid.
    RefreshSeatMap(console(), 99, 5);
    EXPECT_EQ(at(SeatElement::Desk_CodeText2, 10).BackColor, 0x8080FF);
    EXPECT_EQ(at(SeatElement::Desk_CodeText2, 10).Caption, QStringLiteral(" ? "));
    EXPECT_EQ(seatmap().ChangedSettingsPage, 4);
    EXPECT_EQ(fill(10), 0x222222) << "region colours show on this page whatever the option";
    EXPECT_TRUE(at(SeatElement::Desk_Label, 1).Visible);
    EXPECT_EQ(controls().focus().seat, 57);
}

TEST_F(SettingsPages, BoxCodePageShowsCodesByHostVersionAndLocatedSeatsOnly)
{
    LoadBoxCodePanel(console());
    seats().BoxCodes[3].Voq1 = QStringLiteral("12");
    seats().BoxCodes[4].Voq1.clear();
    seats().SeatLocate[5].Col.clear();
    // Host version 3 shows seat 3's stored "12" as "5", while version 2 below shows it as stored.
    // Seat 4's empty code shows empty, and seat 5, with no column, has no visible box.
    t->options.OptVoqHostVer = 3;
    DrawBoxCodePage(console());
    EXPECT_EQ(at(SeatElement::A_CodeText1, 3).Caption, QStringLiteral("5"));
    EXPECT_EQ(at(SeatElement::A_CodeText1, 4).Caption, QString());
    EXPECT_FALSE(at(SeatElement::A_CodeText1, 5).Visible);
    EXPECT_TRUE(at(SeatElement::A_CodeText1, 3).Visible);
    EXPECT_FALSE(at(SeatElement::A_CodeText2, 3).Visible) << "one box per channel";
    t->options.OptVoqHostVer = 2;
    DrawBoxCodePage(console());
    EXPECT_EQ(at(SeatElement::A_CodeText1, 3).Caption, QStringLiteral("12"));
}

TEST_F(SettingsPages, PcNoPageClearsNumbersOfPlacesWithoutABoxAndSavesAtOnce)
{
    LoadPcNoPanel(console());
    seatmap().PcNo[6] = QStringLiteral("B6");
    // Drawing alone does not save while every place keeps its box code.
    DrawPcNoPage(console());
    EXPECT_FALSE(parFileExists(PcNoFile));
    EXPECT_TRUE(at(SeatElement::PcNoText, 6).Visible);
    seats().BoxCodes[6].Voq1.clear();
    // Once seat 6 loses its code, the redraw empties its PC number, hides its box and writes the
    // file without asking.
    DrawPcNoPage(console());
    EXPECT_TRUE(seatmap().PcNo[6].isEmpty());
    EXPECT_FALSE(at(SeatElement::PcNoText, 6).Visible);
    EXPECT_TRUE(parFileExists(PcNoFile)) << "saved at once, without a question";
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(SettingsPages, PlayAreaControlsOnlyOnPlacesWithoutABox)
{
    LoadBoothCodePanel(console());
    seats().BoxCodes[7].Voq1.clear();
    seatmap().SeatAreaTable[7] = 1;
    seatmap().SeatAreaLabel[7] = QStringLiteral("33");
    seatmap().PlayAreaColor = 0x0000FF;
    // Seat 7 has no box code, so its room combo shows area 1, its code box shows the area label
    // and the seat gets the play-area fill. Seat 8 keeps its box and gets no combo.
    DrawPlayAreaPage(console());
    EXPECT_TRUE(at(SeatElement::TranRoomCombo, 7).Visible);
    EXPECT_EQ(at(SeatElement::TranRoomCombo, 7).ListIndex, 1);
    EXPECT_EQ(at(SeatElement::A_CodeText1, 7).Caption, QStringLiteral("33"));
    EXPECT_EQ(fill(7), 0x0000FF);
    EXPECT_FALSE(at(SeatElement::TranRoomCombo, 8).Visible);
}

TEST_F(SettingsPages, IpPageWaitsForItsBoxesAndFocusFollowsTheSeatCount)
{
    t->settings.IpTable[71][3] = QStringLiteral(" 71 ");
    // Before LoadIpPanel, the draw puts no focus on a seat.
    DrawIpPage(console());
    EXPECT_FALSE(controls().focus().onSeat);

    t->core.SeatCount = 80;
    t->core.GridCols = 10;
    t->options.OptSiteNumber = 80;
    // Raises the seat count to 80 on a ten-column grid, with every seat located and coded, so the
    // IP page can show rows above 64.
    ChangeSeatCount(console(), 80);
    for (int seat = 1; seat <= 80; ++seat) {
        seats().SeatLocate[seat] = {QStringLiteral("1"), QString::number(seat)};
        seats().BoxCodes[seat].Voq1 = QString::number(seat);
    }
    LoadIpPanel(console());
    DrawIpPage(console());
    // The IP entry is shown trimmed, and focus moves to seat 71, which holds it.
    EXPECT_EQ(at(SeatElement::IpText, 71).Caption, QStringLiteral("71"));
    EXPECT_EQ(controls().focus().seat, 71);
}
