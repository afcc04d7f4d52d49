/*
 * NetBoxLab sets up a test console for the box tests and gives them a few helpers. The constructor
 * writes the lab settings for a box type, marks every seat from 1 to 80 as unplaced except the
 * listed ones, and saves seat locations and box addresses. start reports success only once both
 * box links are listening. onlineBox brings a scripted box online for a seat, and
 * paintedNumberColour reads a seat number's colour from the drawn seat map.
 */
#include "net_box_lab.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "netbox/box_links.h"
#include "netbox/netbox_state.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seat_settings_files.h"
#include "support/run_events.h"
#include "support/seat_map_input.h"

NetBoxLab::NetBoxLab(int boxType, std::vector<int> seats, const std::function<void(AdvanceOptions &)> &adjust,
                     TestConsoleApp::Time time)
    : lab(time)
{
    lab.writeLab(boxType, 2, seats, adjust);
    Console &console = c();
    // Every seat first gets "?" so only the listed seats have a real location when it is saved.
    for (int seat = 1; seat <= 80; ++seat)
        console.seats.SeatLocate[size_t(seat)] = {QStringLiteral("?"), QStringLiteral("?")};
    for (int seat : seats)
        console.seats.SeatLocate[size_t(seat)] = {QStringLiteral("1"), QString::number(seat)};
    SaveSiteLocate(console, PageSaveForced);
    console.settings.IpPrefix = {QString(), QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1")};
    // Listed seats get the last address part 20 + seat, so seat 2 becomes 192.168.1.22.
    for (int seat : seats)
        console.settings.IpTable[size_t(seat)][3] = QString::number(20 + seat);
    console.settings.IpTable[81][3] = QStringLiteral("101");
    console.settings.IpTable[82][3] = QStringLiteral("102");
    SaveBoxIP(console);
}

// Success also requires both link ports to be non-zero, that is, the command and file listeners
// are bound.
bool NetBoxLab::start()
{
    return lab.start() == StartupResult::Running && c().netbox.Links
           && c().netbox.Links->port(LinkKind::Command) != 0 && c().netbox.Links->port(LinkKind::File) != 0;
}

bool NetBoxLab::online(int seat)
{
    return c().netbox.TcpClientTable[size_t(seat)].Online;
}

// Returns null if either connection fails or the seat is not online in time. Box type 6 greets on
// both links with the seat address; other types log in as "Seat N".
std::unique_ptr<ScriptedNetBox> NetBoxLab::onlineBox(int seat)
{
    auto box = this->box();
    if (!box->connectBoth())
        return nullptr;
    if (c().options.OptBoxType == 6) {
        box->greet(ScriptedNetBox::Command, seatAddress(seat));
        box->greet(ScriptedNetBox::File, seatAddress(seat));
    } else {
        box->logIn("Seat " + QByteArray::number(seat), terminalAddress(seat), locateCode(seat));
    }
    if (!runEventsUntil([&] { return online(seat); }))
        return nullptr;
    return box;
}

// The map is synced before it is grabbed so the picture matches the model. Pixels inside the
// number label are counted; the result is red or dark blue only when that colour alone appears,
// and an invalid colour when both or neither appear.
QColor NetBoxLab::paintedNumberColour(int seat)
{
    SeatMapWidget &map = seatMapOf(c());
    map.syncWithModel();
    const QImage image = map.grab().toImage();
    const QRect label = c().seats.controls.at(SeatElement::StdNoLabel, seat).Bounds.toAlignedRect();
    int red = 0;
    int blue = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel == Red ? 1 : 0;
            blue += pixel == DarkBlue ? 1 : 0;
        }
    }
    if (red > 0 && blue == 0)
        return Red;
    if (blue > 0 && red == 0)
        return DarkBlue;
    return QColor();
}
