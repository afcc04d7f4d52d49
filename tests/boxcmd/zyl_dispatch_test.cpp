// The ZYL version dispatch: the module each ZYL operation runs for version
// 1 and 2, and nothing at all for any other version.
#include "boxcmd_fixture.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/dispatch_table.h"
#include "core/advance_options.h"
#include "core/seat_tables_state.h"

#include <functional>
#include <map>

namespace {

// The version dispatch as the second box line documents it (version 1,
// version 2): V1, V2 or "-" for nothing.
const std::map<std::string, std::pair<std::string, std::string>> DocumentedZyl = {
    {"SendZylFrame", {"V1", "V2"}},
    {"ApplyZylNullMode", {"-", "-"}},
    {"InitZylBoxes", {"V1", "V2"}},
    {"TestZylBoxLink", {"V1", "V2"}},
    {"ApplyZylTuition", {"V1", "V2"}},
    {"ApplyZylBroadcast", {"V1", "V2"}},
    {"ApplyZylSeats", {"V1", "V2"}},
    {"SendZylCallClear", {"V2", "V2"}},
    {"StopZylMode", {"V1", "V2"}},
    {"SendZylIdle", {"V1", "V1"}},
    {"SendZylIdleV2", {"V2", "V2"}},
};

// Binds each operation to its function with fixed test arguments; functions that take only the
// Console are returned as they are. Count and any other value give an empty std::function.
std::function<void(Console &)> invokerFor(ZylOp op)
{
    using namespace ConnectSub;
    switch (op) {
    case ZylOp::SendZylFrame: return [](Console &c) { SendZylFrame(c, 0xAA, 0x11, 0); };
    case ZylOp::ApplyZylNullMode: return ApplyZylNullMode;
    case ZylOp::InitZylBoxes: return InitZylBoxes;
    case ZylOp::TestZylBoxLink: return [](Console &c) { TestZylBoxLink(c, 1); };
    case ZylOp::ApplyZylTuition: return ApplyZylTuition;
    case ZylOp::ApplyZylBroadcast: return ApplyZylBroadcast;
    case ZylOp::ApplyZylSeats: return [](Console &c) { ApplyZylSeats(c, true, false); };
    case ZylOp::SendZylCallClear: return [](Console &c) { SendZylCallClear(c, true); };
    case ZylOp::StopZylMode: return [](Console &c) { StopZylMode(c, true); };
    case ZylOp::SendZylIdle: return SendZylIdle;
    case ZylOp::SendZylIdleV2: return SendZylIdleV2;
    case ZylOp::Count: break;
    }
    return {};
}

// None and any unlisted value map to "-", the table's mark for nothing run.
const char *moduleName(ZylModule module)
{
    switch (module) {
    case ZylModule::V1: return "V1";
    case ZylModule::V2: return "V2";
    case ZylModule::None: break;
    }
    return "-";
}

} // namespace

// Each operation runs once per ZYL version 0 to 3 in a new type-3, host-2 rig. Version 1 expects
// the V1 column and version 2 the V2 column, while 0 and 3 expect "-" and no frames. For example,
// SendZylIdle on version 2 must still report V1.
TEST(ZylDispatch, EachVersionRunsTheDocumentedModuleAndOtherVersionsSendNothing)
{
    EXPECT_EQ(DocumentedZyl.size(), ZylOpCount);
    for (std::size_t i = 0; i < ZylOpCount; ++i) {
        const auto op = static_cast<ZylOp>(i);
        const std::string name = ZylDispatchTable[i].name;
        ASSERT_TRUE(DocumentedZyl.count(name)) << name;
        for (int version : {0, 1, 2, 3}) {
            SCOPED_TRACE(name + " on ZYL version " + std::to_string(version));
            BoxCmdRig rig;
            rig.configure(3, 2);
            rig.activeSeats({1, 2});
            rig.c().options.OptZylBox = true;
            rig.c().options.OptZylVer = quint8(version);
            rig.c().seats.BoxCodes[1].Zyl1 = QStringLiteral("1");
            rig.c().seats.BoxCodes[1].Zyl2 = QStringLiteral("1");
            std::vector<std::string> seen;
            rig.c().boxcmd.onZylDispatch = [&](ZylOp seenOp, ZylModule module) {
                // Only dispatches of the operation under test are recorded, and front() checks the
                // first of them.
                if (seenOp == op)
                    seen.push_back(moduleName(module));
            };
            invokerFor(op)(rig.c());
            const auto &[v1, v2] = DocumentedZyl.at(name);
            const std::string expected = version == 1 ? v1 : version == 2 ? v2 : "-";
            ASSERT_FALSE(seen.empty()) << "never reached the dispatch";
            EXPECT_EQ(seen.front(), expected);
            if (expected == "-") {
                EXPECT_TRUE(rig.frames().empty());
            }
        }
    }
}
