// The options dialog's five pages, the reduced options dialog, the reference
// colour editor, the colour picker, the teaching-type question and the
// web-link editor as the teacher
// sees them, in English and Chinese: the real
// windows, shown offscreen and grabbed.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/options_*.png, docs/ref_color_*.png, docs/select_color_*.png,
// docs/teach_type_*.png, docs/network_link_*.png and docs/part_options_*.png
// files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/options_tests --gtest_filter='OptionsGallery.*'
#include "options_fixture.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/folder_state.h"
#include "core/settings_tables.h"
#include "options/advance_option_form.h"
#include "options/network_link_form.h"
#include "options/options_state.h"
#include "options/part_option_form.h"
#include "options/ref_color_form.h"
#include "options/teach_type_select_form.h"
#include "seatmap/select_color_form.h"
#include "support/window_shots.h"

#include <QApplication>
#include <QDir>
#include <QImage>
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

// A lab of box type 4 with a few options on, so the pages show both states.
void dress(Console &c)
{
    AdvanceOptions &o = c.options;
    o.OptBoxType = 4;
    o.OptVoqHostVer = 3;
    o.OptBackupPending = false;
    o.OptSpeaker = true;
    o.OptTalkSpeaker = true;
    o.OptVideoComb = true;
    o.OptZylNetCom = 2;
    c.folders.FixedDrives[2] = QStringLiteral("D:");
    for (int row = 1; row <= 20; ++row) {
        if (row > 16)
            c.colors.GroupPalette[std::size_t(row)] = {0x102030 * row % 0xFFFFFF, row % 2 == 0};
    }
}

TEST(OptionsGallery, EveryPageAndTheColourWindowsInEnglishAndChinese)
{
    for (const ShotLanguage &language : ShotLanguages) {
        SCOPED_TRACE(language.suffix);
        OptionsBench bench;
        UseLanguage(bench.console(), language.code);
        dress(bench.console());
        QString title;
        for (int tab = 0; tab < 5; ++tab) {
            bench->optionDialogs.OptionLastTab = tab;
            AdvanceOptionForm form(bench.console());
            const QImage image = ShootWindow(form);
            EXPECT_EQ(form.SSTab()->currentIndex(), tab);
            EXPECT_FALSE(image.isNull());
            title = form.windowTitle();
            keep(image, QStringLiteral("options_page%1_%2.png").arg(tab).arg(QLatin1String(language.suffix)));
            form.reject();
        }
        EXPECT_EQ(title, language.code == 1 ? QString::fromUtf8("進階選項") : QStringLiteral("VOQ option"));
        {
            RefColorForm form(bench.console());
            keep(ShootWindow(form), QStringLiteral("ref_color_%1.png").arg(QLatin1String(language.suffix)));
            form.reject();
        }
        {
            bench->optionDialogs.ColorPickKind = 1;
            SelectColorForm form(bench.console());
            keep(ShootWindow(form), QStringLiteral("select_color_%1.png").arg(QLatin1String(language.suffix)));
            form.reject();
        }
        {
            PartOptionForm form(bench.console());
            keep(ShootWindow(form), QStringLiteral("part_options_%1.png").arg(QLatin1String(language.suffix)));
            form.reject();
        }
        {
            TeachTypeSelectForm form(bench.console());
            keep(ShootWindow(form), QStringLiteral("teach_type_%1.png").arg(QLatin1String(language.suffix)));
            form.reject();
        }
        {
            bench->settings.WebLinkAddress = QStringLiteral("http://www.voq-lab.example/");
            bench->settings.SupplierTitle = QStringLiteral("VOQ Language Laboratory");
            NetworkLinkForm form(bench.console());
            keep(ShootWindow(form), QStringLiteral("network_link_%1.png").arg(QLatin1String(language.suffix)));
            form.reject();
        }
    }
}

} // namespace
