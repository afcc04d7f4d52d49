// Starts the console offscreen on prepared program folders and saves what
// the teacher sees: the main window with 64 and with 80 seats, the seats
// labelled by number and by seat-locate code, a class in its seats; the
// settings page of the 64-seat console; the floating console of the
// 80-seat lab in its five arrangements and docked as the settings page.
//   build/tools/console_shots/console_shots docs
// Every folder is a new one: the options, the box codes and the seat-locate
// codes are written as the setup pages write them, then the console starts
// as the program starts it. No host unit is attached (hardware is skipped).
#include "app/console_app.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "mainwin/hand_box_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/settings_login.h"
#include "platform/console_application.h"
#include "platform/display_metrics.h"
#include "platform/display_setup.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_settings_files.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <iterator>

namespace {

const char *const Names[] = {"Ann",   "Ben",  "Carla", "Dario", "Elena", "Fabio", "Gina", "Hugo", "Ida",
                             "Jonas", "Kira", "Luca",  "Mia",   "Nico",  "Olga",  "Piet", "Rosa", "Sven"};

struct Shot {
    const char *file;
    int seats;
    bool locateCodes;
};
constexpr Shot Shots[] = {
    {"console_64_seats_numbers.png", 64, false},
    {"console_64_seats_locate_codes.png", 64, true},
    {"console_80_seats_numbers.png", 80, false},
    {"console_80_seats_locate_codes.png", 80, true},
};

// The setup a lab has after its installation: options, a box for every
// seat, the desks' row and position codes.
bool prepareFolder(Console &c, const Shot &shot)
{
    c.options.OptBoxType = 4;
    c.options.OptSkipHardware = true;
    c.options.OptBackupPending = false;
    c.options.OptSysFileBackup = false;
    c.options.OptSiteNumber = quint8(shot.seats);
    c.options.OptDispSiteLocate = shot.locateCodes ? 1 : 0;
    if (!SaveAdvanceOptions(c))
        return false;
    DeriveSeatGeometry(c);
    const int columns = c.core.GridCols;
    for (int seat = 1; seat <= shot.seats; ++seat) {
        c.seats.BoxCodes[seat].Voq1 = QString::number(seat);
        c.seats.SeatLocate[seat] = {QString(QLatin1Char(char('A' + (seat - 1) / columns))),
                                    QString::number((seat - 1) % columns + 1)};
    }
    return SaveBoxCodes(c, PageSaveForced) && SaveSiteLocate(c, PageSaveForced);
}

// A class sitting in the lab: a student's name and number on every seat.
void seatClass(Console &c, int seats)
{
    for (int seat = 1; seat <= seats; ++seat) {
        c.classes.Students[seat].Name = QString::fromLatin1(Names[(seat - 1) % std::size(Names)]);
        c.seats.SeatInfo[seat].StudentNo = qint16(seat);
    }
    RefreshSeatMap(c, 0, 0);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool save(QWidget &window, const QDir &out, const char *file)
{
    settle();
    const QString path = out.filePath(QLatin1String(file));
    const bool saved = window.grab().save(path);
    if (!saved)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return saved;
}

// The windows a shot's console shows besides its main window: with 64
// seats the settings page, with 80 the floating console in every
// arrangement (F3 steps through them) and docked.
bool takeConsoleWindows(Console &c, const Shot &shot, const QDir &out)
{
    if (shot.locateCodes)
        return true;
    bool ok = true;
    c.options.OptIgnorePassword = true;
    if (shot.seats == 64) {
        EnterSystemSettings(c);
        ok = save(*c.mainwin.MainWindow, out, "console_64_seats_settings_page.png");
        LeaveSystemSettings(c);
        return ok;
    }
    HandBoxForm &panel = *c.mainwin.HandBoxWindow;
    static const char *const files[] = {"", "console_floating_layout_1.png", "console_floating_layout_2.png",
                                        "console_floating_layout_3.png", "console_floating_layout_4.png",
                                        "console_floating_layout_5.png"};
    for (int step = 0; step < 5; ++step) {
        const int layout = c.runtime.ConsoleLayout;
        ok = save(panel, out, files[layout]) && ok;
        LayoutConsoleWindow(c, true, true);
    }
    EnterSystemSettings(c);
    ok = save(panel, out, "console_floating_docked.png") && ok;
    LeaveSystemSettings(c);
    return ok;
}

bool take(const Shot &shot, const QDir &out)
{
    QTemporaryDir programFolder;
    ConsoleApp app(programFolder.path());
    Console &c = app.console();
    c.runtime.display = std::make_shared<FixedDisplayMetrics>(QSize(1024, 768), 32, 120, true);
    c.messageResponder = [](const MessageRequest &request) {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return 1;
    };
    if (!prepareFolder(c, shot) || app.start() != StartupResult::Running || !c.mainwin.MainWindow) {
        std::fprintf(stderr, "%s: the console did not start\n", shot.file);
        return false;
    }
    seatClass(c, shot.seats);
    QWidget &window = *c.mainwin.MainWindow;
    window.resize(1024, 768);
    bool saved = save(window, out, shot.file);
    saved = takeConsoleWindows(c, shot, out) && saved;
    window.close();
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The display the program sets up for itself: its fonts at 120 dpi.
    const std::unique_ptr<QTemporaryFile> display = prepareDisplayEnvironment();
    ConsoleApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    bool ok = true;
    for (const Shot &shot : Shots)
        ok = take(shot, out) && ok;
    return ok ? 0 : 1;
}
