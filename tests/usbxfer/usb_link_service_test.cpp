// The rules under the USB service windows: what the link list offers, when
// On and Off work, and how a hub text is stored.
#include "collection_fixture.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "usbxfer/usb_link_service.h"

namespace {

class UsbLinkList : public CollectionTest {
protected:
    // Students 1, 2 and 5 at seats 3, 4 and 9.
    void seat()
    {
        c().core.SeatCount = 64;
        for (const auto &[student, seat] : {std::pair{1, 3}, {2, 4}, {5, 9}}) {
            c().seats.SeatInfo[size_t(seat)].Active = true;
            c().seats.SeatInfo[size_t(seat)].SeatText = qint16(student);
        }
    }
};

TEST_F(UsbLinkList, TheEntriesFollowTheRecorderOptionsAndTheSeatedStudents)
{
    struct Case {
        const char *name;
        bool studentRecorders, teacherRecorder, seated;
        QStringList entries;
        bool enabled;
    };
    const Case cases[] = {
        {"student recorders", true, true, true, {"", "  T", "  1", "  2", "  5"}, true},
        {"no recorder option", false, false, true, {"", "  T", "  1", "  2", "  5"}, true},
        {"the teacher box alone", false, true, true, {"", "  T"}, true},
        {"nobody seated", true, false, false, {}, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        c().options.OptStudentDigRecorder = k.studentRecorders;
        c().options.OptTeacherDigRecorder = k.teacherRecorder;
        // Cleared before each case so seats from an earlier case don't carry over into the next
        // one's list.
        c().seats.SeatInfo = {};
        if (k.seated)
            seat();
        // The expected lists start with a blank entry, then "  T", then each seated student's
        // number in seat order (1, 2, 5). The list comes out full even with both recorder options
        // off. With no one seated, it is empty and disabled even when student recorders are on.
        const UsbConnectList list = UsbConnectEntries(c());
        EXPECT_EQ(list.entries, k.entries);
        EXPECT_EQ(list.enabled, k.enabled);
    }
}

TEST(UsbLinkButtons, OffIsOfferedOnlyAfterOnForTheSameEntry)
{
    using S = UsbConnectStep;
    struct Case {
        S step;
        bool chosen;
        UsbConnectButtons before, after;
    };
    // Opened with an entry chosen enables both buttons, and without one disables both. Choosing an
    // entry enables only On, and On then enables Off. After SwitchedOff, both buttons end up
    // enabled, whether Off was the only one enabled before or both were.
    const Case cases[] = {
        {S::Opened, true, {false, false}, {true, true}},  {S::Opened, false, {true, true}, {false, false}},
        {S::Chosen, true, {true, true}, {true, false}},   {S::Chosen, false, {true, true}, {false, false}},
        {S::SwitchedOn, true, {true, false}, {true, true}}, {S::SwitchedOff, true, {true, true}, {true, true}},
        {S::SwitchedOff, true, {false, true}, {true, true}},
    };
    for (const Case &k : cases)
        EXPECT_EQ(UsbConnectButtonsAfter(k.step, k.chosen, k.before), k.after) << int(k.step) << k.chosen;
}

TEST(HubPosText, LineBreaksBecomeBlanksAndTheEndsAreTrimmed)
{
    // A "\r\n" pair becomes a single blank, but "\n\n" becomes two ("a\rb\n\nc" gives "a b  c").
    // Text that is only blanks is stored as empty.
    const std::pair<const char *, const char *> cases[] = {
        {"Rack 2\nport 3", "Rack 2 port 3"},
        {"  Rack 2\r\nport 3\r\n", "Rack 2 port 3"},
        {"a\rb\n\nc", "a b  c"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(HubPosStoredText(QString::fromLatin1(typed)), QString::fromLatin1(stored)) << typed;
}

} // namespace
