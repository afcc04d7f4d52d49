// The console's voice link over a recording of the voice control's calls:
// the two address lists mirror exactly what the control was asked, and
// nothing reaches it with the software-voice option off or without the
// library.
#include "core/advance_options.h"
#include "netbox/netbox_state.h"
#include "netbox/network_boxes.h"
#include "platform/host_addresses.h"
#include "support/recording_kelvo.h"
#include "support/test_console.h"

#include <QHostAddress>

#include <gtest/gtest.h>

namespace Soft = ConnectSub_VOQKDSoft;

namespace {

class VoiceLink : public ::testing::Test {
protected:
    // The option is set before any test body runs; the option-off test switches it back off itself
    // before start-up.
    VoiceLink() { t->options.OptPellar = true; }
    // The calls since the last look.
    QStringList take()
    {
        // Copies and then clears, so each expectation on take() sees only the calls made since the
        // previous take(), not the whole history.
        QStringList out = *calls;
        calls->clear();
        return out;
    }
    TestConsole t;
    // Members are initialised in declaration order, so t already holds a console when the recorder
    // is installed on it here.
    std::shared_ptr<QStringList> calls = InstallRecordingKelvo(t.console());
};

// Three distinct addresses on one subnet: A and B play talk destination and listened seat at
// start-up, and all three fill the lists below.
const QString A = QStringLiteral("192.168.0.11");
const QString B = QStringLiteral("192.168.0.12");
const QString C = QStringLiteral("192.168.0.13");

} // namespace

TEST_F(VoiceLink, StartUpLearnsTheAddressAndInitialisesTheControl)
{
    // Both lists are filled before start-up so the test can tell them apart: start-up empties the
    // talk list but keeps the listen list.
    t->netbox.TalkDestList = {A};
    t->netbox.ListenList = {B};
    InitVoiceLink(t.console());
    // Start-up makes a single call on the control, recorded as "Init".
    EXPECT_EQ(take(), QStringList{"Init"});
    EXPECT_TRUE(t->netbox.TalkDestList.isEmpty());
    EXPECT_EQ(t->netbox.ListenList, QStringList{B}) << "the listened terminals stay";
    EXPECT_EQ(t->netbox.LocalHostName, LocalHostName());
    // The PC's own address is one of its interfaces', never what its name
    // resolves to on a Debian machine (127.0.1.1).
    const QString own = LocalHostIp(t.console());
    const QList<QString> interfaces = InterfaceIpv4Addresses();
    if (interfaces.isEmpty())
        EXPECT_EQ(own, QStringLiteral("0.0.0.0"));
    else
        EXPECT_TRUE(interfaces.contains(own)) << own.toStdString();
    EXPECT_FALSE(QHostAddress(own).isLoopback());
}

TEST_F(VoiceLink, TheOwnAddressPrefersTheClassroomNetwork)
{
    // Each case gives the interface addresses, the four-slot prefix (octets in slots 1 to 3, slot
    // 0 blank in every case) and the address the picker must return.
    struct Case {
        const char *name;
        QList<QString> interfaces;
        std::array<QString, 4> prefix;
        QString picked;
    };
    const QList<QString> two = {"10.0.0.5", "192.168.3.7"};
    const Case cases[] = {
        {"no interface", {}, {"", "192", "168", "3"}, "0.0.0.0"},
        {"no prefix: the first", two, {}, "10.0.0.5"},
        {"inside the prefix", two, {"", "192", "168", "3"}, "192.168.3.7"},
        {"prefix with blanks", two, {"", " 192", "168 ", "3"}, "192.168.3.7"},
        {"outside every prefix: the first", two, {"", "172", "16", "0"}, "10.0.0.5"},
        {"a prefix not the start of a longer octet", {"192.168.30.1", "192.168.3.9"}, {"", "192", "168", "3"},
         "192.168.3.9"},
        {"incomplete prefix", two, {"", "192", "168", ""}, "10.0.0.5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PickLocalHostIp(c.interfaces, c.prefix), c.picked) << c.name;
}

TEST_F(VoiceLink, TheListsMirrorTheCallsOnTheControl)
{
    // The second A is a duplicate and the blank address is refused, so these five adds make three
    // calls.
    Soft::AddTalkDestination(t.console(), A);
    Soft::AddTalkDestination(t.console(), A);
    Soft::AddTalkDestination(t.console(), QStringLiteral("   "));
    Soft::AddTalkDestination(t.console(), B);
    Soft::AddTalkDestination(t.console(), C);
    EXPECT_EQ(take(), (QStringList{"AddDestIp(" + A + ")", "AddDestIp(" + B + ")", "AddDestIp(" + C + ")"}));
    // Removing an address that is not in the list calls nothing on the control.
    Soft::RemoveTalkDestination(t.console(), QStringLiteral("10.9.9.9"));
    EXPECT_EQ(take(), QStringList()) << "not listed";
    Soft::RemoveTalkDestination(t.console(), A);
    EXPECT_EQ(t->netbox.TalkDestList, (QStringList{B, C})) << "the later ones move down";
    Soft::RemoveTalkDestination(t.console(), C);
    EXPECT_EQ(t->netbox.TalkDestList, QStringList{B}) << "the last one goes alone";
    EXPECT_EQ(take(), (QStringList{"DelDestIp(" + A + ")", "DelDestIp(" + C + ")"}));
    // A is re-added after B, so the list is {B, A}, and removing all deletes in list order: B
    // first, then A.
    Soft::AddTalkDestination(t.console(), A);
    Soft::RemoveAllTalkDestinations(t.console());
    EXPECT_EQ(take(), (QStringList{"AddDestIp(" + A + ")", "DelDestIp(" + B + ")", "DelDestIp(" + A + ")"}));
    EXPECT_TRUE(t->netbox.TalkDestList.isEmpty());
    Soft::RemoveAllTalkDestinations(t.console());
    EXPECT_EQ(take(), QStringList()) << "an empty list calls nothing";

    // The listen list follows the talk list's rules: the repeated B and the blank address make no
    // call.
    ListenToSeatIp(t.console(), B);
    ListenToSeatIp(t.console(), B);
    ListenToSeatIp(t.console(), QStringLiteral(" "));
    ListenToSeatIp(t.console(), C);
    // Start and Stop fall between the listens and the exits, so the recording keeps call order;
    // the second StopAllListening finds an empty list and records nothing.
    Soft::StartVoiceTalk(t.console());
    Soft::StopVoiceTalk(t.console());
    Soft::StopAllListening(t.console());
    Soft::StopAllListening(t.console());
    EXPECT_EQ(take(), (QStringList{"ListenTo(" + B + ")", "ListenTo(" + C + ")", "Start", "Stop",
                                   "ListenExit(" + B + ")", "ListenExit(" + C + ")"}));
    EXPECT_TRUE(t->netbox.ListenList.isEmpty());
}

TEST_F(VoiceLink, EightyTerminalsAtMost)
{
    // 81 distinct addresses go into both lists; each list refuses the 81st, so 80 adds plus 80
    // listens make 160 calls.
    for (int n = 1; n <= 81; ++n) {
        Soft::AddTalkDestination(t.console(), QStringLiteral("10.0.1.%1").arg(n));
        ListenToSeatIp(t.console(), QStringLiteral("10.0.1.%1").arg(n));
    }
    EXPECT_EQ(t->netbox.TalkDestList.size(), 80);
    EXPECT_EQ(t->netbox.ListenList.size(), 80);
    EXPECT_EQ(calls->size(), 160);
    // Only the talk side of the 81st is checked by name; its listen side is covered by the total
    // of 160.
    EXPECT_FALSE(calls->contains(QStringLiteral("AddDestIp(10.0.1.81)")));
}

TEST_F(VoiceLink, WithTheOptionOffNothingReachesTheControl)
{
    // Switched off after the fixture turned it on and before start-up, so start-up itself runs
    // with the option off.
    t->options.OptPellar = false;
    InitVoiceLink(t.console());
    EXPECT_FALSE(t->netbox.LocalHostName.isEmpty()) << "the names are learned whatever the option";
    EXPECT_FALSE(t->netbox.LocalHostIp.isEmpty());
    Soft::AddTalkDestination(t.console(), A);
    ListenToSeatIp(t.console(), A);
    Soft::StartVoiceTalk(t.console());
    Soft::StopVoiceTalk(t.console());
    // The lists are filled directly, not through the control, so the removals below have something
    // to act on; they must still leave both lists as they are.
    t->netbox.TalkDestList = {B};
    t->netbox.ListenList = {B};
    Soft::RemoveTalkDestination(t.console(), B);
    Soft::RemoveAllTalkDestinations(t.console());
    Soft::StopAllListening(t.console());
    EXPECT_EQ(take(), QStringList());
    EXPECT_EQ(t->netbox.TalkDestList, QStringList{B});
    EXPECT_EQ(t->netbox.ListenList, QStringList{B});
    // The control goes with the main window all the same.
    ReleaseVoiceLink(t.console());
    EXPECT_EQ(take(), QStringList{"~"});
}

TEST_F(VoiceLink, WithoutTheLibraryTheConsoleHasNoVoice)
{
    // A file that is not there, and a library without the factory.
    for (const char *path : {"/nonexistent/libkelvo.so", "libm.so.6"}) {
        SCOPED_TRACE(path);
        // Each path runs on its own bare console with no recorder, so only the console's state is
        // checked.
        TestConsole bare;
        bare->options.OptPellar = true;
        // The variable is set only around start-up and unset at once, so the next pass and later
        // tests start without it.
        qputenv("VOQ_KELVO", path);
        InitVoiceLink(bare.console());
        qunsetenv("VOQ_KELVO");
        // A failed load leaves no control, the local address is still learned, and later adds,
        // listens and the talk start store nothing.
        EXPECT_FALSE(bare->netbox.Kelvo);
        EXPECT_FALSE(bare->netbox.LocalHostIp.isEmpty());
        Soft::AddTalkDestination(bare.console(), A);
        ListenToSeatIp(bare.console(), A);
        Soft::StartVoiceTalk(bare.console());
        EXPECT_TRUE(bare->netbox.TalkDestList.isEmpty()) << "nothing was asked of a control";
        EXPECT_TRUE(bare->netbox.ListenList.isEmpty());
    }
}
