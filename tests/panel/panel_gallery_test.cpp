// The console's buttons as the started program shows them, for two labs:
// the main window, every item family on both consoles, and the source
// panel in its modes. The frames are checked against the model; with
// VOQ_SCREENSHOT_DIR set the pictures are written there; the docs/panel_*
// files come from
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/panel_tests --gtest_filter='PanelGallery.*'
#include "boxcmd/channel_info_file.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "panel/button_panel.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "support/running_console.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int Families[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 99};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A lab of VOQ-KD boxes with ZYL boxes, recorders, cameras, an amplifier,
// guidance teaching and the class records; a tape and a CD as sources.
void classicLab(Console &c)
{
    AdvanceOptions &o = c.options;
    o.OptZylBox = o.OptSpyTalk = o.OptPosMoveCcd = o.OptSpeaker = o.OptCall = o.OptAdd = o.OptEmbody = true;
    o.OptDigTapeRec = o.OptStudentOper = o.OptInstantCall = o.OptMBChTip = true;
    o.OptSpeakerChannel = 70;
    o.OptNullModeTeaching = QStringLiteral("True");
    auto &setup = c.settings.ChannelSetup;
    setup.fill({});
    setup[2] = {1, 1};
    setup[3] = {1, 2};
    setup[4] = {1, 3};
    setup[9] = {1, 4};
    setup[12] = {1, 6};
    SaveChannelInfo(c);
}

// Network boxes with the voice-talk control and the companion program.
void networkLab(Console &c)
{
    AdvanceOptions &o = c.options;
    o.OptBoxType = 5;
    o.OptPellar = true;
    o.OptTuitionRec = o.OptDigTapeRec = o.OptRob = o.OptSpyTalk = true;
    o.OptTranVoice = true;
    c.runtime.PellarPresent = true;
    c.mainwinState.AdvancedRights = true;
}

class PanelGallery : public ::testing::Test {
protected:
    void SetUp() override { folder = qEnvironmentVariable("VOQ_SCREENSHOT_DIR"); }

    void save(const QImage &image, const QString &name)
    {
        ASSERT_FALSE(image.isNull()) << qPrintable(name);
        if (!folder.isEmpty()) {
            EXPECT_TRUE(image.save(QDir(folder).filePath(name))) << qPrintable(name);
        }
    }

    // The frame of one family as the console window shows it when the
    // function is entered (its item frame shown on the active console).
    QImage itemFrame(Console &c, ConsolePanelView &view, int family)
    {
        c.core.CurrentFunction = family;
        ShowItemFrame(c, family, true);
        // Set here rather than by a click: the console's windows are told,
        // as the console's own code tells them.
        RefreshConsoleWindows(c);
        view.sync();
        settle();
        QWidget *frame = view.frameWidget(PanelFrameKind::Item, family);
        EXPECT_TRUE(frame && frame->isVisible()) << family;
        return frame ? frame->grab().toImage() : QImage();
    }

    // Grabs of the frames side by side, each under its function number.
    QImage sheet(const std::vector<std::pair<QString, QImage>> &shots)
    {
        const int columns = 6;
        int cellWidth = 0, cellHeight = 0;
        for (const auto &[label, shot] : shots) {
            cellWidth = std::max(cellWidth, shot.width());
            cellHeight = std::max(cellHeight, shot.height());
        }
        const int rows = int(shots.size() + columns - 1) / columns;
        QImage out((cellWidth + 8) * columns, (cellHeight + 24) * rows, QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        for (size_t i = 0; i < shots.size(); ++i) {
            const int x = int(i % columns) * (cellWidth + 8), y = int(i / columns) * (cellHeight + 24);
            p.drawText(QRect(x, y, cellWidth, 20), Qt::AlignCenter, shots[i].first);
            p.drawImage(x, y + 20, shots[i].second);
        }
        return out;
    }

    // Every family on the main window and on the floating console.
    void itemSheets(RunningConsole &lab, const QString &name)
    {
        Console &c = lab.console();
        ConsolePanelView &main = *c.mainwin.MainWindow->ConsolePanel();
        QWidget floating;
        floating.resize(250, 760);
        ConsolePanelView handBox(c, PanelWindow::HandBox, &floating);
        floating.show();
        for (PanelWindow window : BothWindows) {
            c.options.OptSiteNumber = window == PanelWindow::Main ? 64 : 80;
            ConsolePanelView &view = window == PanelWindow::Main ? main : handBox;
            std::vector<std::pair<QString, QImage>> shots;
            for (int family : Families) {
                shots.emplace_back(QStringLiteral("function %1").arg(family), itemFrame(c, view, family));
                EXPECT_EQ(shots.back().second.width(), 224) << family;
            }
            save(sheet(shots), QStringLiteral("panel_items_%1_%2.png")
                                   .arg(name, window == PanelWindow::Main ? QStringLiteral("main") : QStringLiteral("floating")));
        }
        c.options.OptSiteNumber = 64;
    }

    // Teaching entered with its sources, as the main window shows it.
    QImage teachingWindow(Console &c, int sourceMode)
    {
        c.core.CurrentFunction = 2;
        ShowItemFrame(c, 2, true);
        LayoutSourceButtons(c, 0, sourceMode);
        SetSourceButtonTips(c);
        SetSourceButtonMode(c, sourceMode);
        MainForm &form = *c.mainwin.MainWindow;
        RefreshConsoleWindows(c);
        settle();
        return form.grab().toImage();
    }

    QString folder;
};

} // namespace

TEST_F(PanelGallery, ClassicLab)
{
    RunningConsole lab(64, classicLab);
    ASSERT_TRUE(lab.started());
    Console &c = lab.console();
    save(teachingWindow(c, 3), QStringLiteral("panel_main_classic.png"));

    itemSheets(lab, QStringLiteral("classic"));

    // The source panel in modes 1, 2, 3 and 5 (teaching's side buttons).
    ConsolePanelView &view = *c.mainwin.MainWindow->ConsolePanel();
    std::vector<std::pair<QString, QImage>> modes;
    for (int mode : {1, 2, 3, 5}) {
        teachingWindow(c, mode);
        QWidget *frame = view.frameWidget(PanelFrameKind::Music);
        ASSERT_TRUE(frame && frame->isVisible());
        modes.emplace_back(QStringLiteral("source mode %1").arg(mode), frame->grab().toImage());
    }
    save(sheet(modes), QStringLiteral("panel_sources_modes.png"));
    // Mode 5 shows the teacher and the control PC; the amplifier's tooltip
    // names its channel.
    EXPECT_TRUE(c.panel.MusicButton[2].Visible);
    EXPECT_FALSE(c.panel.MusicButton[3].Visible);
    EXPECT_EQ(c.panel.SpeakerButton.ToolTip, QStringLiteral(" Amplifier [ CH:70 ] "));
}

TEST_F(PanelGallery, NetworkLabAfterAnOptionsChange)
{
    RunningConsole lab(64, [](Console &c) { c.options.OptBoxType = 5; });
    ASSERT_TRUE(lab.started());
    Console &c = lab.console();
    // The options dialog's OK: new options, the consoles laid out again.
    networkLab(c);
    ShowConsoleWindow(c, 64, true, false, false);
    ShowConsoleWindow(c, 80, true, false, false);
    ShowConsoleWindow(c, 64, false, false, true);
    SetFunctionButtonTips(c);
    SetItemButtonTips(c);
    EXPECT_TRUE(c.panel.FunctionButton[11].Visible) << "the console function of the companion program";
    EXPECT_EQ(c.panel.ItemFamilies[2].HighestSlot, 13);

    save(teachingWindow(c, 1), QStringLiteral("panel_main_network.png"));
    // Teaching reaches below its frame: the frame scrolls.
    auto *teaching = qobject_cast<QScrollArea *>(c.mainwin.MainWindow->ConsolePanel()->frameWidget(PanelFrameKind::Item, 2));
    ASSERT_NE(teaching, nullptr);
    EXPECT_TRUE(teaching->verticalScrollBar()->isVisible());
    EXPECT_GT(teaching->verticalScrollBar()->maximum(), 0);
    itemSheets(lab, QStringLiteral("network"));
}
