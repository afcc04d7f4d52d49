// Files a lab should never have, met under a real window manager: a named
// pipe held open in place of the language file, and a folder in place of
// the box-code settings in each of the three built-in languages. The
// console comes to its main window at once, names what is wrong in its
// own window, centred over the main window, and ends in order. The screens
// are kept where VOQ_X_LOOK says.
#include "x_session.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "support/held_pipe.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// The message window's title in Chinese, English and Italian.
constexpr const char *AnyMessageTitle = "^(訊息|Information|Informazione)$";

void keepScreen(XSession &x, const QString &name)
{
    const QString folder = qEnvironmentVariable("VOQ_X_LOOK");
    if (!folder.isEmpty())
        x.saveScreenshot(QStringLiteral("%1/%2.png").arg(folder, name));
}

} // namespace

TEST(BadFilesX, APipeAsTheLanguageFileHoldsNeitherTheStartNorTheEnd)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(64), [](Console &c) { c.options.OptTextLang = 4; });
    ASSERT_TRUE(QDir(x.folder()).mkpath(QStringLiteral("Language")));
    const QByteArray waiting = "[Message]\r\nMStr_Message=Hinweis\r\n";
    const HeldPipe pipe(x.folder() + QStringLiteral("/Language/German1.Lng"), waiting);
    ASSERT_TRUE(pipe.made());

    QElapsedTimer start;
    start.start();
    x.startConsole();
    // Its captions show their key names: the title too, after the product.
    const XSession::Window main = x.waitForWindow(QStringLiteral("VOQ "));
    ASSERT_TRUE(main.valid()) << "the start is not held by the pipe";
    EXPECT_LT(start.elapsed(), 8000);
    x.framesUntilQuiet();
    keepScreen(x, QStringLiteral("language-pipe"));
    EXPECT_TRUE(x.windowPlacementFaults().isEmpty()) << x.windowPlacementFaults().join(u';').toStdString();
    EXPECT_EQ(pipe.waiting(), waiting.size()) << "nothing is taken from the pipe";
    EXPECT_EQ(x.endConsole(), 0) << "SIGTERM ends the console";
}

TEST(BadFilesX, AFolderAsASettingsFileIsNamedInEachLanguage)
{
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        X_SESSION_OR_SKIP(x);
        x.prepareLab(64, seatsUpTo(64), [language](Console &c) { c.options.OptTextLang = quint8(language); });
        const QString settings = x.folder() + QStringLiteral("/ParFile/BoxCode.Par");
        ASSERT_TRUE(QFile::remove(settings));
        ASSERT_TRUE(QDir().mkpath(settings + QStringLiteral("/inside")));

        x.startConsole();
        const XSession::Window message = x.waitForWindow(QString::fromUtf8(AnyMessageTitle));
        ASSERT_TRUE(message.valid()) << "the folder is named at the start";
        x.settle(500);
        keepScreen(x, QStringLiteral("settings-folder-%1").arg(language));
        EXPECT_TRUE(x.windowPlacementFaults().isEmpty()) << x.windowPlacementFaults().join(u';').toStdString();
        x.activate(message);
        x.key(QStringLiteral("Return"));
        const XSession::Window main = x.waitForWindow(QStringLiteral("VOQ "));
        ASSERT_TRUE(main.valid()) << "the start goes on with the defaults";
        x.settle(1000);
        keepScreen(x, QStringLiteral("settings-folder-%1-after").arg(language));
        EXPECT_EQ(x.endConsole(), 0);
    }
}
