// The camera setup window's three pages and the camera view window as the
// teacher sees them, in English and Chinese: the real windows, shown
// offscreen and grabbed.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/move_ccd_*.png and docs/video_spy_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/camera_tests --gtest_filter='CameraGallery.*'
#include "camera/camera_settings_files.h"
#include "camera/camera_state.h"
#include "camera/move_ccd_form.h"
#include "camera/video_spy_form.h"
#include "core/advance_options.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "support/test_console.h"
#include "support/window_shots.h"

#include <QComboBox>
#include <QDir>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

void keep(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(dir).filePath(name))) << name.toStdString();
    }
}

CameraInfoRow row(const char *label, int model, int port, int id, int channel)
{
    return {SettingsCell::text(QString::fromUtf8(label)), SettingsCell::number(model), SettingsCell::number(port),
            SettingsCell::number(id), SettingsCell::number(channel)};
}

// Two seat cameras, one of them with taught seats, and two cameras on
// stage area A.
void dress(Console &c)
{
    c.options.OptStudentMoveCcd = true;
    c.options.OptPosMoveCcd = true;
    c.settings.CameraInfoA[1] = row("", 1, 3, 1, 81);
    c.settings.CameraInfoA[2] = row("", 1, 3, 2, 12);
    c.settings.CameraInfoB[1] = row("Stage", 1, 3, 3, 85);
    c.settings.CameraInfoB[2] = row("Piano", 1, 3, 4, 86);
    c.settings.CameraInfoC[1] = row("Lectern", 1, 3, 5, 20);
    ASSERT_TRUE(SaveMoveCcdInfo(c));
    for (int seat : {3, 4, 9}) {
        c.seats.SeatLocate[size_t(seat)] = {QString::number((seat - 1) / 8 + 1), QString::number((seat - 1) % 8 + 1)};
        c.settings.CameraSeatPresets[size_t(seat)].CameraNo = SettingsCell::number(1);
        c.settings.CameraSeatPresets[size_t(seat)].PresetSet = SettingsCell::flag(true);
    }
    ASSERT_TRUE(SaveMoveCcdPos(c, true, QString()));
    c.settings.CameraAreaAPresets[1].Set = SettingsCell::flag(true);
}

} // namespace

TEST(CameraGallery, TheSetupPagesAndTheViewWindowInEnglishAndChinese)
{
    for (const ShotLanguage &language : ShotLanguages) {
        SCOPED_TRACE(language.suffix);
        TestConsole t;
        UseLanguage(t.console(), language.code);
        dress(t.console());
        {
            MoveCcdForm form(t.console());
            const char *pages[] = {"seats", "area_a", "area_b"};
            for (int page = 0; page < 3; ++page) {
                form.SSTab()->setCurrentIndex(page);
                const QImage image = ShootWindow(form);
                EXPECT_FALSE(image.isNull());
                keep(image, QStringLiteral("move_ccd_%1_%2.png").arg(QLatin1String(pages[page]), QLatin1String(language.suffix)));
            }
            EXPECT_EQ(form.Row(SetupPage::Seats, 1).locate->count(), 4) << "three taught seats";
            form.hide();
        }
        {
            t->camera.SpyArea = QStringLiteral("A");
            VideoSpyForm form(t.console());
            EXPECT_EQ(form.MoveCombo()->count(), 3);
            keep(ShootWindow(form), QStringLiteral("video_spy_%1.png").arg(QLatin1String(language.suffix)));
            form.hide();
        }
    }
}
