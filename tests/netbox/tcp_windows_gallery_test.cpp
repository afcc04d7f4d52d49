// The network boxes' transfer windows as the teacher sees them, in
// English, Chinese and Italian: the homework collection during a run and
// the material loading window's three tabs. The real windows, shown and
// grabbed; no text may be cut off.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/tcp_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/netbox_tests --gtest_filter='TcpWindowsGallery.*'
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "netbox/stuff_make_load_tcp_ip_form.h"
#include "netbox/submit_work_tcp_ip_form.h"
#include "netbox/tcp_material_load.h"
#include "netbox/tcp_submit.h"
#include "support/test_console.h"
#include "support/window_shots.h"
#include "usbxfer/download_script_rules.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// code is the language passed to UseLanguage; suffix names the saved pictures.
struct Language {
    int code;
    const char *suffix;
};
// Every test below runs once per entry, in this order.
constexpr Language Languages[] = {{2, "en"}, {1, "zh"}, {3, "it"}};

// Class 1A on seats 1 to 6, box type 6 with the students' recorders.
void dressConsole(TestConsole &t)
{
    // Fills the console as a class would be seated: six active seats, numbered and named students,
    // box type 6 with the students' recorders.
    Console &c = t.console();
    c.options.OptBoxType = 6;
    c.options.OptStudentDigRecorder = true;
    c.core.CurrentClass = QStringLiteral("1A");
    c.core.CurrentTeacher = QStringLiteral("Ann");
    for (int seat = 1; seat <= 6; ++seat) {
        c.seats.SeatInfo[seat].Active = true;
        c.seats.SeatInfo[seat].StudentNo = seat;
        // Students is indexed with size_t, so the seat is cast to match.
        c.classes.Students[size_t(seat)].Name = QStringLiteral("Student %1").arg(seat);
    }
}

void save(const QImage &shot, const QString &name)
{
    // Pictures are written only when the variable names a folder. Without it, the window is still
    // shot and checked, and the picture is then dropped.
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name)));
    }
}

} // namespace

TEST(TcpWindowsGallery, TheCollectionDuringARun)
{
    for (const Language &language : Languages) {
        // A fresh console for each language, so no state is carried from one language to the next.
        TestConsole t;
        UseLanguage(t.console(), language.code);
        dressConsole(t);
        Console &c = t.console();
        SubmitWorkTcpIpForm form(c);
        // Students 3 and 5 done, student 6's second item coming in.
        for (const int n : {3, 5}) {
            // Rows for students 3 and 5 only, which are the students shown as done.
            c.usbxfer.Collection.SubmitSeatTable[size_t(n)] = SubmitSeatRow{n, QStringLiteral("Student %1").arg(n), n,
                                                                 QStringLiteral("C"), 3, false};
        }
        // Fills the list first; the view's counters below then overwrite the progress with a run
        // midway: 4 of 4 boxes, 2 of 3 files, 63 of 100 delay, and only Stop enabled.
        ShowTcpSubmitList(c, 0);
        SubmitWorkView &view = c.usbxfer.Collection.SubmitView;
        view.BoxesMax = 4;
        view.BoxesDone = 4;
        view.FilesMax = 3;
        view.FilesDone = 2;
        view.DelayMax = 100;
        view.DelayDone = 63;
        view.BoxTip = QStringLiteral(" 6 ");
        view.ChoiceEnabled = false;
        view.StopEnabled = true;
        view.CloseEnabled = false;
        // Redraws so the form takes up the edited view before it is shot.
        form.redraw();
        const QImage shot = ShootWindow(form);
        EXPECT_FALSE(shot.isNull());
        // An empty list means no text on the form is cut off.
        EXPECT_EQ(TextsCutOff(form), QStringList()) << language.suffix;
        save(shot, QStringLiteral("tcp_submit_work_%1.png").arg(QLatin1String(language.suffix)));
    }
}

TEST(TcpWindowsGallery, TheMaterialLoadingWindowsTabs)
{
    for (const Language &language : Languages) {
        TestConsole t;
        UseLanguage(t.console(), language.code);
        dressConsole(t);
        Console &c = t.console();
        for (const auto &[segment, file, title] :
             {std::tuple{5, "SONG.MP3", "Song"}, std::tuple{6, "FIRMAB.BIN", "Firmware"}}) {
            ScriptAddition addition;
            addition.students = true;
            addition.segment = segment;
            addition.fileName = QLatin1String(file);
            addition.sourcePath = t.folder() + QStringLiteral("/material/") + QLatin1String(file);
            addition.title = QLatin1String(title);
            addition.titleEnabled = true;
            AddScriptTracks(c, addition);
        }
        // The material folder open in the source lists.
        const QString material = t.folder() + QStringLiteral("/material");
        QDir().mkpath(material);
        // One-byte files named in the material folder, so the source lists have entries to show.
        for (const char *name : {"SONG.MP3", "FIRMAB.BIN", "LESSON.WAV"}) {
            QFile file(material + QLatin1Char('/') + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        c.folders.DownloadFolder = material;
        c.download.LoadSeatFrom = 1;
        c.download.LoadSeatTo = 4;
        StuffMakeLoadTcpIpForm form(c);
        for (const int tab : {0, 1, 2}) {
            // Each tab is selected in turn before the grab. The failure message joins the cut
            // texts with '|'.
            form.SSTab()->setCurrentIndex(tab);
            const QImage shot = ShootWindow(form);
            EXPECT_FALSE(shot.isNull());
            EXPECT_EQ(TextsCutOff(form), QStringList()) << language.suffix << " tab " << tab << ": " << TextsCutOff(form).join(QLatin1Char('|')).toStdString();
            save(shot, QStringLiteral("tcp_material_load_tab%1_%2.png").arg(tab).arg(QLatin1String(language.suffix)));
        }
    }
}
