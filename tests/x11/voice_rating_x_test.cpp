// The grading of the booth recordings under a real window manager:
// interpreter item 6 opens the window modal and on top; Scan reads the
// transfer folder the list opens on, a booth's button loads its recording
// (with no sound output the play fails and says so), a second press opens
// its score box, the score is typed on the keyboard, and the text report
// is saved through the save dialog.
#include "core/advance_options.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"
#include "rating/transfer_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr const char *RatingTitle = "^Audio grading$";
constexpr const char *SaveTitle = "^Save";
// The interpreter function (slot 9) and its item 6 (slot 6) with the
// booth recordings' options.
constexpr int InterpreterSlot = 9;
constexpr int GradingSlot = 6;
// In the window's client area (twips / 12): booth 1's button, the text
// option, Export and Scan.
constexpr QPoint Booth1Button{335, 65};
constexpr QPoint TextOption{85, 530};
constexpr QPoint ExportButton{428, 624};
constexpr QPoint ScanButton{537, 624};

// The voice folder of the public teacher, under drive C:.
QString voiceFolder(const XSession &x)
{
    return x.folder() + QStringLiteral("/Voq/ExIm/Public/Voice");
}

} // namespace

TEST(VoiceRatingX, AScoreTypedOnTheKeyboardIsExported)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(4), [&](Console &c) {
        c.options.OptTranSys = true;
        c.options.OptTranVoice = true;
        c.options.OptTranHearPanel = true;
        // The lists and booth 1's recording of segment 1, in the voice
        // folder itself.
        TransferFolder folder{c, voiceFolder(x)};
        folder.writeLists(1, 0, {1, 2, 13, 14}, {1, 2});
        folder.recordVoice(1, 1, 2);
    });
    x.setEnvironment(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, InterpreterSlot));
    x.settle(500);
    x.framesUntilQuiet();

    x.click(main.client.topLeft() + slotCentre(ItemFrame, GradingSlot));
    const XSession::Window shown = x.waitForWindow(QLatin1String(RatingTitle));
    ASSERT_TRUE(shown.valid());
    x.settle(500);
    const XSession::Window form = x.window(shown.id);
    ASSERT_TRUE(form.valid());
    EXPECT_EQ(x.dialogPlacementFaults(form, main), QStringList());

    x.click(form.client.topLeft() + ScanButton);
    ASSERT_TRUE(x.waitForWindow(QLatin1String(InformationTitle), 3000).valid()) << "the list was read";
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(InformationTitle)));

    // Booth 1: its recording loads; without sound output the play fails.
    x.click(form.client.topLeft() + Booth1Button);
    if (x.waitForWindow(QLatin1String(InformationTitle), 1500).valid()) {
        x.key(QStringLiteral("Return"));
        ASSERT_TRUE(x.waitForWindowGone(QLatin1String(InformationTitle)));
    }
    // A second press opens the score box; the keys go there.
    x.click(form.client.topLeft() + Booth1Button);
    x.settle(300);
    x.type(QStringLiteral("85"));
    x.key(QStringLiteral("Return"));
    x.settle(300);

    x.click(form.client.topLeft() + TextOption);
    x.settle(200);
    x.click(form.client.topLeft() + ExportButton);
    ASSERT_TRUE(x.waitForWindow(QLatin1String(SaveTitle), 5000).valid());
    x.settle(500);
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForWindow(QLatin1String(InformationTitle), 5000).valid()) << "Export completely.";
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(InformationTitle)));

    // The report under the rating folder, named after the voice folder.
    QFile report(x.folder() + QStringLiteral("/Voq/ExIm/Public/Rating/Voice.txt"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << "no report written";
    const QByteArray text = report.readAll();
    const QByteArray row = QByteArray("[01]").leftJustified(14, ' ') + QByteArray("1").leftJustified(12, ' ')
                           + QByteArray("11.  Student 11").leftJustified(23, ' ') + QByteArray(" 85").leftJustified(9, ' ');
    EXPECT_TRUE(text.contains(row + "\r\n")) << text.constData();
    EXPECT_TRUE(x.windowShown(QLatin1String(RatingTitle)));
    x.key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(RatingTitle)));
    EXPECT_EQ(x.endConsole(), 0);
}
