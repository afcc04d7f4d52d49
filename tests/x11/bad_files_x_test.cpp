// Files a lab should never have, met under a real window manager: a named
// pipe held open in place of the language file, a folder in place of the
// box-code settings in each of the three built-in languages, and a pipe and
// a huge file picked for import in the program's file window. The console
// comes to its main window at once, names what is wrong in its own window,
// centred over the window it concerns, and ends in order. The screens are
// kept where VOQ_X_LOOK says.
#include "x_session.h"
#include "x_titles.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "support/held_pipe.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// The import button in the roll-call totals window's client area.
constexpr QPoint ImportButton{410, 473};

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

// The teacher imports roll calls and picks, in the program's own file
// window, a named pipe held open and a file far too large for a record:
// each is named in a message at once, nothing is taken from the pipe, and
// the window stays to take the next file.
TEST(BadFilesX, ImportedRecordsThatAreNoRecordFilesAreNamedAtOnce)
{
    X_SESSION_OR_SKIP(x);
    // The summaries shown in student data: the roll calls' sits below Roll call.
    x.prepareLab(64, seatsUpTo(64), [](Console &c) { c.options.OptEmbody = true; });
    const QString pipePath = x.folder() + QStringLiteral("/pipe");
    const QByteArray waiting = "\r\n* File name : held\r\n";
    const HeldPipe pipe(pipePath, waiting);
    ASSERT_TRUE(pipe.made());
    const QString hugePath = x.folder() + QStringLiteral("/huge");
    {
        QFile huge(hugePath);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(300) * 1024 * 1024));
    }

    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    const XSession::Window totals = x.openItemWindow(main, 1, 4, QStringLiteral("^Roll call of collection$"));
    ASSERT_TRUE(totals.valid());
    keepScreen(x, QStringLiteral("import-window"));
    x.click(totals.client.topLeft() + ImportButton);
    // Qt's own file window, its name field in focus.
    ASSERT_TRUE(x.waitForWindow(QStringLiteral("^Open$"), 5000).valid());
    x.settle(800);
    keepScreen(x, QStringLiteral("import-picker"));
    x.type(QStringLiteral("\"%1\" \"%2\"").arg(pipePath, hugePath));
    x.key(QStringLiteral("Return"));

    QElapsedTimer named;
    named.start();
    QString previous;
    for (const char *what : {"pipe", "huge"}) {
        SCOPED_TRACE(what);
        XSession::Window message;
        ASSERT_TRUE(x.waitUntil(
            [&] {
                message = x.waitForWindow(QLatin1String(InformationTitle), 100);
                return message.valid() && message.id != previous;
            },
            3000));
        previous = message.id;
        x.settle(300);
        keepScreen(x, QStringLiteral("import-message-%1").arg(QLatin1String(what)));
        EXPECT_TRUE(x.dialogPlacementFaults(message, totals).isEmpty())
            << x.dialogPlacementFaults(message, totals).join(u';').toStdString();
        x.activate(message);
        x.key(QStringLiteral("Return"));
    }
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(InformationTitle), 3000));
    EXPECT_LT(named.elapsed(), 6000);
    EXPECT_EQ(pipe.waiting(), waiting.size()) << "nothing is taken from the pipe";
    EXPECT_TRUE(x.windowShown(QStringLiteral("^Roll call of collection$")));
    EXPECT_EQ(x.endConsole(), 0);
}
