/*
 * Builds a console through TestConsoleApp on the fake host unit's pseudo-terminal and runs its
 * start-up. It also measures how much of a face picture shows in a grab of the seat map. The
 * constructor writes the options and box codes to the program folder before starting. The
 * destructor closes the host link before removing the environment variable.
 */
#include "support/running_console.h"

#include "core/advance_options.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "hostlink/host_port.h"
#include "mainwin/main_form.h"
#include "seatfaces/face_pictures.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seat_settings_files.h"

#include <QApplication>

RunningConsole::RunningConsole(int siteNumber) : RunningConsole(siteNumber, nullptr) {}

RunningConsole::RunningConsole(int siteNumber, const std::function<void(Console &)> &prepare)
{
    // Without the host terminal the console stays unstarted, and started() is false.
    if (!host.isReady())
        return;
    // OptCom 1, set below, makes the console open COM1, and this variable points COM1 at the
    // host's terminal.
    qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
    Console &c = t.console();
    c.options.OptBoxType = 4;
    c.options.OptVoqHostVer = 2;
    c.options.OptCom = 1;
    c.options.OptNoDelay = true;
    c.options.OptBackupPending = false;
    c.options.OptSysFileBackup = false;
    c.options.OptSiteNumber = quint8(siteNumber);
    if (prepare)
        prepare(c);
    if (!SaveAdvanceOptions(c))
        return;
    // Seat 1 gets box code "1", seat 2 gets "2", and so on up to MaxSeats.
    for (int seat = 1; seat <= MaxSeats; ++seat)
        c.seats.BoxCodes[seat].Voq1 = QString::number(seat);
    if (!SaveBoxCodes(c, -1))
        return;
    // This is read after prepare, so a host version that prepare set reaches the fake host as
    // well.
    host.setHostVersion(c.options.OptVoqHostVer);
    started_ = t.start() == StartupResult::Running && c.mainwin.MainWindow;
}

RunningConsole::~RunningConsole()
{
    CloseHostLink(t.console());
    qunsetenv("VOQ_COM1");
}

SeatMapWidget &RunningConsole::seatMap()
{
    return *console().mainwin.MainWindow->SeatMap();
}

QImage RunningConsole::shot()
{
    // Three rounds let pending paints run before the grab.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return seatMap().grab().toImage();
}

double PictureShown(const QImage &shot, const QRectF &bounds, const QString &pictureKey)
{
    const QImage picture = facePictureImage(pictureKey, int(bounds.width()));
    const QPoint origin = bounds.topLeft().toPoint();
    int opaque = 0;
    int same = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb ink = picture.pixel(x, y);
            // Pixels that are not fully opaque are left out of both counts.
            if (qAlpha(ink) != 255)
                continue;
            ++opaque;
            const QPoint at = origin + QPoint(x, y);
            if (shot.rect().contains(at) && shot.pixel(at) == ink)
                ++same;
        }
    }
    // For example, 150 of 200 opaque pixels matching gives 0.75; a picture with no opaque pixels
    // gives 0.
    return opaque == 0 ? 0.0 : double(same) / opaque;
}
