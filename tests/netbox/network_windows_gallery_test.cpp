// The media folder's maintenance window and the IP settings and publish
// windows as the teacher sees them, in English and Chinese: the real
// windows, shown and grabbed, each holding what a lab would.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/network_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/netbox_tests --gtest_filter='NetworkWindowsGallery.*'
#include "core/console.h"
#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "netbox/ip_download_form.h"
#include "netbox/ip_form.h"
#include "netbox/music_adm_form.h"
#include "support/test_console.h"
#include "support/window_shots.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A media folder with a few lessons and their memos, the classroom network
// 192.168.1 with host bytes for the first six seats.
void dressConsole(TestConsole &t)
{
    Console &c = t.console();
    c.folders.VodFolder = t.folder() + QStringLiteral("/C/Voq/VodWebPage");
    QDir().mkpath(c.folders.VodFolder);
    const char *const files[] = {"lesson1.mp3", "lesson1mp3.txt", "lesson2.mp3", "dialogue.wav", "indexT.htm"};
    for (const char *name : files) {
        QFile file(c.folders.VodFolder + QLatin1Char('/') + QLatin1String(name));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(name).endsWith("txt") ? "\"Unit 1\"\r\n" : "x");
    }
    c.settings.IpPrefix = {QString(), QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1")};
    for (int seat = 1; seat <= 6; ++seat) {
        c.seats.SeatInfo[seat].Active = true;
        c.seats.SeatInfo[seat].StudentNo = seat;
        c.settings.IpTable[size_t(seat)][3] = QString::number(20 + seat);
    }
    c.settings.IpTable[81][3] = QStringLiteral("101");
    c.settings.IpTable[82][3] = QStringLiteral("102");
}

} // namespace

TEST(NetworkWindowsGallery, EveryWindowInEnglishAndChinese)
{
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    const std::vector<std::pair<const char *, std::function<std::unique_ptr<QWidget>(Console &)>>> forms{
        {"media_folder", [](Console &c) { return std::make_unique<MusicAdmForm>(c); }},
        {"ip_settings", [](Console &c) { return std::make_unique<IpForm>(c); }},
        {"ip_publish", [](Console &c) { return std::make_unique<IpDownloadForm>(c); }},
    };
    for (const auto &[name, make] : forms) {
        for (const ShotLanguage &language : ShotLanguages) {
            TestConsole t;
            UseLanguage(t.console(), language.code);
            dressConsole(t);
            const std::unique_ptr<QWidget> form = make(t.console());
            if (auto *media = qobject_cast<MusicAdmForm *>(form.get())) {
                EXPECT_EQ(media->DelList()->count(), 3) << "the memo file and the template are not listed";
                media->DelList()->setCurrentRow(0);
            }
            const QImage shot = ShootWindow(*form);
            EXPECT_FALSE(shot.isNull()) << name;
            EXPECT_EQ(TextsCutOff(*form), QStringList()) << name;
            if (!dir.isEmpty()) {
                const QString file =
                    QStringLiteral("network_%1_%2.png").arg(QLatin1String(name), QLatin1String(language.suffix));
                EXPECT_TRUE(shot.save(QDir(dir).filePath(file)));
            }
        }
    }
}
