/*
 * Tests for ShowSeatOperLayout on one seat. They check the background fill chosen from the current
 * function, plans, options and seat flags, and the face drawn for display states 1 to 103 but not
 * outside them. They also check the link colour painted on the labels for box types 5 and up, and
 * that nothing at all is drawn while the console closes. The Dispatcher fixture sets known colours
 * and fills the background with Before, so a rule that leaves the fill alone reads back as Before.
 */
#include "seat_face_fixture.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "modes/modes_state.h"
#include "netbox/netbox_state.h"
#include "seatfaces/seat_face_dispatcher.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seatmap_state.h"

#include <gtest/gtest.h>

using E = SeatElement;

namespace {

// A marker colour that no rule produces: expecting it means the layout left the fill untouched.
constexpr qint32 Before = 0x010203;
constexpr qint32 Normal = 0x0A0B0C;
constexpr qint32 Selected = 0xFFFEE8;
constexpr qint32 Team = 0x2222AA;
constexpr qint32 Group = 0x33CC33;
constexpr qint32 Region3 = 0x4444DD;
// The label colours the link step paints for an offline or an online client, as the tests below
// expect.
constexpr qint32 Offline = 0x0000FF; // red
constexpr qint32 Online = 0xC00000;  // dark blue

using Colours = std::pair<qint32, qint32>;

// Seat fixture with team, group, selection, normal and region-3 colours set, so each fill rule
// yields a distinct value.
class Dispatcher : public SeatFaceFixture {
public:
    // The row " 3" makes the seat's region 3, which LocateColorTable[3] maps to Region3, as the
    // "regions" cases expect.
    Dispatcher()
    {
        LoadSeatBackShapes(console());
        console().colors.SelectColor = Selected;
        console().colors.SeatNormalColor = Normal;
        console().seats.SeatInfo[Seat].TeamColor = Team;
        console().seats.SeatInfo[Seat].GroupColor = Group;
        console().seatmap.LocateColorTable[3] = Region3;
        setLocate(QStringLiteral(" 3"), QStringLiteral("4"));
        // Filled last, after the colours are set, so every test starts from the Before fill.
        fill(Before);
    }

    void fill(qint32 colour) { edit(E::BackColorShap).BackColor = colour; }
    qint32 fillColour() { return at(E::BackColorShap).BackColor; }
    // Runs the dispatcher for this fixture's seat with the given display state.
    void layout(int state) { ShowSeatOperLayout(console(), Seat, state); }
    // The seat's number and seat-locate labels.
    Colours labelColours() { return {at(E::StdNoLabel).ForeColor, at(E::SiteLocateLabel).ForeColor}; }
    // Paints both labels with a known colour, so a test can tell whether the layout repainted
    // them.
    void paintLabels(qint32 colour)
    {
        edit(E::StdNoLabel).ForeColor = colour;
        edit(E::SiteLocateLabel).ForeColor = colour;
    }
};

} // namespace

// The background colour by function: the first rule that applies decides.
TEST(SeatFaceDispatcher, BackgroundColourRules)
{
    // One row of the rule table: the console settings to apply, the fill and tag before the
    // layout, and the fill expected after it.
    struct Case {
        const char *what;
        int function;
        int item;
        int exercisePlan;
        bool exerciseAssigning;
        int broadcastPlan;
        bool broadcastAssigning;
        bool examFix;
        bool earExam;
        bool regions;
        bool active;
        bool selected;      // column 5
        qint32 before;
        // A "*" tag marks the seat; with regions on, a marked seat keeps its selection colour
        // instead of taking its region colour.
        const char *tag;
        qint32 after;
    };
    // Worked cases: function 3 with ExercisePlan -1 still gives Team, so any nonzero plan counts,
    // while plan 0 falls to Normal, or to Region3 with regions on. Function 99 takes Region3 on
    // item 5 but keeps Before on item 3.
    const Case cases[] = {
        {"phone never", 8, 0, 0, false, 0, false, false, false, false, true, true, Before, "", Before},
        {"team colour", 3, 0, 1, false, 0, false, false, false, false, true, false, Before, "", Team},
        {"team file", 3, 0, -1, false, 0, false, false, false, false, true, false, Before, "", Team},
        {"assigning teams", 3, 0, 1, true, 0, false, false, false, false, true, false, Before, "", Before},
        {"team keeps selection", 3, 0, 1, false, 0, false, false, false, false, true, false, Selected, "", Selected},
        {"team of idle seat", 3, 0, 1, false, 0, false, false, false, false, false, false, Before, "", Before},
        {"no team plan", 3, 0, 0, false, 0, false, false, false, false, true, false, Before, "", Normal},
        {"no team plan, regions", 3, 0, 0, false, 0, false, false, false, true, true, false, Before, "", Region3},
        {"group colour", 4, 0, 0, false, 2, false, false, false, false, true, false, Before, "", Group},
        {"assigning groups", 4, 0, 0, false, 2, true, false, false, false, true, false, Before, "", Before},
        {"no group plan", 4, 0, 0, false, 0, false, false, false, false, true, false, Before, "", Normal},
        {"exam fixed groups", 6, 0, 0, false, 1, false, true, false, false, true, false, Before, "", Group},
        {"exam fixed, no plan, ear", 6, 0, 0, false, 0, false, true, true, false, true, false, Before, "", Before},
        {"exam groups not fixed", 6, 0, 0, false, 1, false, false, false, false, true, false, Before, "", Normal},
        {"listening exam", 6, 0, 0, false, 0, false, false, true, false, true, false, Before, "", Before},
        {"regions", 0, 0, 0, false, 0, false, false, false, true, false, false, Before, "", Region3},
        {"regions ignore selection colour", 0, 0, 0, false, 0, false, false, false, true, true, false, Selected, "",
         Region3},
        {"regions keep a marked seat", 0, 0, 0, false, 0, false, false, false, true, true, false, Selected, "*",
         Selected},
        {"regions on settings item 5", 99, 5, 0, false, 0, false, false, false, true, true, false, Before, "",
         Region3},
        {"regions off on settings item 3", 99, 3, 0, false, 0, false, false, false, true, true, false, Before, "",
         Before},
        {"normal", 0, 0, 0, false, 0, false, false, false, false, true, false, Before, "", Normal},
        {"normal keeps selection", 1, 0, 0, false, 0, false, false, false, false, true, false, Selected, "",
         Selected},
        {"normal idle seat", 0, 0, 0, false, 0, false, false, false, false, false, false, Before, "", Before},
        {"teaching unselected keeps", 2, 0, 0, false, 0, false, false, false, false, true, false, Before, "", Before},
        {"teaching selected", 2, 0, 0, false, 0, false, false, false, false, true, true, Before, "", Normal},
    };
    // A fresh fixture per case, so no setting from an earlier row carries over.
    for (const Case &c : cases) {
        Dispatcher f;
        Console &con = f.console();
        con.core.CurrentFunction = c.function;
        con.core.CurrentFunctionItem = c.item;
        con.modes.ExercisePlan = c.exercisePlan;
        con.modes.ExerciseAssigning = c.exerciseAssigning;
        con.modes.BroadcastPlan = c.broadcastPlan;
        con.modes.BroadcastAssigning = c.broadcastAssigning;
        con.options.OptExamFix = c.examFix;
        con.options.OptEarExam = c.earExam;
        con.options.OptSiteLocateColorPartition = c.regions;
        con.seats.SeatInfo[SeatFaceFixture::Seat].Active = c.active;
        con.seats.SeatInfo[SeatFaceFixture::Seat].Selected = c.selected;
        f.fill(c.before);
        f.edit(E::BackColorShap).Tag = QString::fromLatin1(c.tag);
        // State 1 draws a face, so these cases exercise both the fill and the face on a seat with
        // controls shown.
        f.layout(1);
        EXPECT_EQ(f.fillColour(), c.after) << c.what;
    }
}

// A team colour of -1 and region codes with no table entry both leave the fill alone rather than
// painting some default.
TEST(SeatFaceDispatcher, NoColourForATeamOrRegionWithoutOne)
{
    Dispatcher f;
    f.console().core.CurrentFunction = 3;
    f.console().modes.ExercisePlan = 2;
    f.console().seats.SeatInfo[SeatFaceFixture::Seat].TeamColor = -1;
    f.layout(1);
    EXPECT_EQ(f.fillColour(), Before);

    // The same fixture is reused across the region loop: since no code here should change the
    // fill, every pass must still read Before.
    f.console().core.CurrentFunction = 0;
    f.console().options.OptSiteLocateColorPartition = true;
    for (const char *region : {"?", "", "21", "0", "x"}) {
        f.setLocate(QString::fromLatin1(region), QStringLiteral("4"));
        f.layout(1);
        EXPECT_EQ(f.fillColour(), Before) << "region '" << region << "'";
    }
}

// Background, face, link colour, in this order; nothing at all once the
// console closes.
TEST(SeatFaceDispatcher, DrawsFaceAndLinkColourOrNothingWhileClosing)
{
    Dispatcher f;
    f.console().options.OptBoxType = 6;
    // State 8 on box type 6 gives a Normal fill, the talk-point icon and the offline link colour,
    // drawn in that order.
    f.layout(8);
    EXPECT_EQ(f.fillColour(), Normal);
    EXPECT_TRUE(f.at(E::TalkPointImage).Visible);
    EXPECT_EQ(f.labelColours(), (Colours{Offline, Offline}));

    // Before drawing, the controls are hidden and the labels painted Before, so any drawing at all
    // would show in shown() or in the label colours.
    Dispatcher closing;
    closing.console().options.OptBoxType = 6;
    closing.console().core.AppClosingFlag = true;
    closing.hideAll();
    closing.paintLabels(Before);
    closing.layout(8);
    EXPECT_EQ(closing.fillColour(), Before);
    EXPECT_EQ(closing.shown(), "");
    EXPECT_EQ(closing.labelColours(), (Colours{Before, Before}));
}

// The link colour belongs to the network boxes: other box types keep the
// labels' colours as the face left them.
TEST(SeatFaceDispatcher, OnlyNetworkBoxesColourTheLabelsByTheirLink)
{
    // Types 1 and 4 keep the Before labels; types 5 and 6 get the offline link colour.
    for (const int boxType : {1, 4, 5, 6}) {
        Dispatcher f;
        f.console().options.OptBoxType = quint8(boxType);
        f.paintLabels(Before);
        f.layout(0);
        EXPECT_EQ(f.labelColours(), boxType >= 5 ? (Colours{Offline, Offline}) : (Colours{Before, Before}))
            << boxType;
    }
}

// States 0, 104 and -3 have no face row, so nothing is shown, yet the fill and the link colour are
// still applied.
TEST(SeatFaceDispatcher, StatesOutsideTheTableDrawNoFaceButStillColour)
{
    for (const int state : {0, 104, -3}) {
        Dispatcher f;
        f.console().options.OptBoxType = 5;
        f.hideAll();
        f.layout(state);
        EXPECT_EQ(f.shown(), "") << state;
        EXPECT_EQ(f.fillColour(), Normal) << state;
        EXPECT_EQ(f.labelColours(), (Colours{Offline, Offline})) << state;
    }
}

// Every display state 1 to 103 has a face: the dispatcher draws it on a
// seat whose controls are hidden, before the link colours, which no face
// paints over.
TEST(SeatFaceDispatcher, EveryDisplayStateDrawsAFace)
{
    // Each state gets a fresh seat with its controls hidden, so a non-empty shown() can only come
    // from that state's own face.
    for (int state = 1; state <= 103; ++state) {
        Dispatcher f;
        f.console().options.OptBoxType = 5;
        // With the client online, the Online label colour proves that the link step runs after the
        // face and that no face paints over it.
        f.console().netbox.TcpClientTable[SeatFaceFixture::Seat].Online = true;
        LoadQaIcons(f.console());
        LoadTranSysIcons(f.console());
        f.console().seats.SeatInfo[SeatFaceFixture::Seat].PhoneRole = 1;
        f.hideAll();
        f.layout(state);
        EXPECT_NE(f.shown(), "") << "state " << state;
        EXPECT_EQ(f.labelColours(), (Colours{Online, Online})) << "state " << state;
    }
}

// State 30 shows the red calling picture even with CallWhiteFlag set, unlike state 29, which turns
// white under that flag.
TEST(SeatFaceDispatcher, StateThirtyIsTheRedCallingFace)
{
    Dispatcher f;
    f.console().seatmap.CallWhiteFlag = true;
    f.layout(30);
    EXPECT_EQ(f.at(E::Call_Image).Picture, QStringLiteral("RedImage"));
}
