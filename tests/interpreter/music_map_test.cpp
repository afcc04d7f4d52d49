// The free audio source's audio list: which boxes its window offers for
// the channel cascade, the numbering of equal names, and the window on the
// started console, where typed names survive reopening until the next
// source link is stored.
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "link_files.h"
#include "music_connect_lab.h"
#include "panel/item_marks.h"
#include "typing.h"

#include "core/main_windows_state.h"
#include "interpreter/audio_routing.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/music_connect_form.h"
#include "interpreter/music_map.h"
#include "interpreter/music_map_form.h"
#include "mainwin/main_form.h"
#include "options/window_input.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "platform/stored_color.h"
#include "support/fake_host_console.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(MusicMapNames, EqualTextsAreNumberedOnce)
{
    struct Case {
        std::array<const char *, 5> in, out;
    } cases[] = {
        {{" CD ", " CD ", "", "DVD", " CD "}, {" CD 1 ", " CD 2 ", "", "DVD", " CD 3 "}},
        {{"a", "A", " a", "a ", "b"}, {"a", "A", " a", "a ", "b"}}, // exact and case-sensitive
        {{"x", "y", "x", "y", ""}, {"x1 ", "y1 ", "x2 ", "y2 ", ""}},
        {{" ", " ", "", "", ""}, {" ", " ", "", "", ""}}, // blank texts are left alone
        {{"x1 ", "x", "x", "", ""}, {"x1 ", "x1 ", "x2 ", "", ""}},
    };
    for (const Case &k : cases) {
        MusicMapTextSet texts;
        for (int i = 1; i <= 5; ++i)
            texts[size_t(i)] = QLatin1String(k.in[size_t(i - 1)]);
        NumberEqualTexts(texts);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(texts[size_t(i)], QLatin1String(k.out[size_t(i - 1)])) << k.in[0] << " box " << i;
    }
}

// What the five boxes offer: "name|tip" for a box in use, "-" for one not.
QStringList offered(const Console &c)
{
    QStringList out;
    const MusicMapView view = OpenMusicMap(c);
    for (int i = 1; i <= MusicMapBoxCount; ++i) {
        const MusicMapBox &box = view[size_t(i)];
        out << (box.inUse ? box.text + u'|' + box.tip : QStringLiteral("-"));
        EXPECT_TRUE(box.inUse || (box.text.isEmpty() && box.tip.isEmpty())) << i;
    }
    return out;
}

TEST(MusicMapNames, TheBoxesFollowTheCascadeAndTheComputerOptions)
{
    struct Case {
        const char *what;
        std::map<int, int> channels;
        bool showControlPc, cascadeContent;
        QStringList boxes;
    } cases[] = {
        {"both computers", {{2, Teacher}, {5, ControlPc}, {6, ContentPc}}, true, false,
         {" Control PC | Control PC ", " Content PC | Content PC ", "-", "-", "-"}},
        {"the control PC's button hidden", {{2, Teacher}, {5, ControlPc}, {6, ContentPc}}, false, false,
         {" Content PC | Content PC ", "-", "-", "-", "-"}},
        {"content cascaded on the control PC", {{5, ControlPc}, {6, ContentPc}}, true, true,
         {" Content PC 1 | Content PC ", " Content PC 2 | Content PC ", "-", "-", "-"}},
        {"the computers first, then the other sources by channel",
         {{2, Teacher}, {30, Dvd}, {9, Tape}, {5, ControlPc}, {20, Dvd}, {40, Vcd}, {41, Vcd}}, true, false,
         {" Control PC | Control PC ", " Recording tape | Recording tape ", " DVD 1 | DVD ", " DVD 2 | DVD ",
          " VCD | VCD "}},
        {"no cascade at all", {{2, Teacher}}, true, false, {"-", "-", "-", "-", "-"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        MusicConnectLab lab;
        Console &c = lab.c();
        for (const auto &[channel, type] : k.channels)
            lab.enable({{channel, type}});
        c.options.OptDispControlPc = k.showControlPc;
        c.options.OptStuffCascade = k.cascadeContent;
        BuildSourceChannelOrder(c);
        EXPECT_EQ(offered(c), k.boxes);
    }
}

TEST(MusicMapNames, KeptNamesReplaceAllDefaultsAndAreKeptTrimmed)
{
    MusicConnectLab lab;
    Console &c = lab.c();
    lab.enable({{5, ControlPc}, {6, ContentPc}, {7, Dvd}});
    c.options.OptDispControlPc = true;
    BuildSourceChannelOrder(c);
    c.interpreter.MusicMapTexts[2] = QStringLiteral("Lesson 4");
    EXPECT_EQ(offered(c), (QStringList{QStringLiteral("| Control PC "), QStringLiteral("Lesson 4| Content PC "),
                                       QStringLiteral("| DVD "), QStringLiteral("-"), QStringLiteral("-")}));
    MusicMapTextSet closing{QString(), QStringLiteral("  a b "), QStringLiteral(" Lesson 4 "), QString(), QString(),
                            QStringLiteral("  ")};
    KeepMusicMapTexts(c, closing);
    EXPECT_EQ(c.interpreter.MusicMapTexts[1], QStringLiteral("a b"));
    EXPECT_EQ(c.interpreter.MusicMapTexts[2], QStringLiteral("Lesson 4"));
    EXPECT_EQ(c.interpreter.MusicMapTexts[5], QString());
}

QColor baseOf(const QLineEdit *box)
{
    return box->palette().color(QPalette::Base);
}

// The started console with the two computers' channels of a source link,
// the control PC's button shown.
class AudioList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, {1, 2}, [](AdvanceOptions &o) { o.OptDispControlPc = true; });
        lab.app.writeFile(QStringLiteral("ParFile/ChannelInfo.Par"),
                          channelInfoFile({{2, Teacher}, {5, ControlPc}, {6, ContentPc}}));
        ASSERT_EQ(lab.start(), StartupResult::Running);
        c().mainwin.MainWindow->show();
    }
    Console &c() { return lab.console(); }
    MusicMapForm *open()
    {
        ShowMusicMapForm(c());
        MusicMapForm *window = c().interpreter.MusicMapWindow;
        EXPECT_TRUE(window && window->isVisible());
        // The new topmost window is the active one, as the desktop makes it.
        if (window)
            QApplication::setActiveWindow(window);
        return window;
    }

    FakeHostConsole lab;
};

TEST_F(AudioList, NamesTypedIntoTheBoxesInUseSurviveReopeningUntilTheNextLink)
{
    MusicMapForm *window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Audio list"));
    EXPECT_EQ(window->MapText(1)->text(), QStringLiteral(" Control PC "));
    EXPECT_EQ(window->MapText(2)->text(), QStringLiteral(" Content PC "));
    EXPECT_EQ(window->Label(2)->text(), QStringLiteral("2 / B"));
    EXPECT_EQ(window->Label(2)->toolTip(), QStringLiteral(" Content PC "));
    EXPECT_TRUE(window->Label(3)->toolTip().isEmpty());
    EXPECT_EQ(baseOf(window->MapText(2)), storedToQColor(SysWindowColor));
    EXPECT_EQ(baseOf(window->MapText(3)), storedToQColor(SysButtonFaceColor));

    // Box 2 takes a name; box 4 is not in use and takes nothing.
    QLineEdit *second = window->MapText(2);
    second->setFocus(); // the teacher's click into it
    ASSERT_TRUE(second->hasFocus());
    typeOver(second, QStringLiteral("  Unit 3 listening "));
    // Tab passes the boxes not in use by.
    pressKey(second, Qt::Key_Tab);
    EXPECT_FALSE(second->hasFocus());
    for (int i = 3; i <= 5; ++i)
        EXPECT_FALSE(window->MapText(i)->hasFocus()) << i;
    typeText(window->MapText(4), QStringLiteral("x"));
    EXPECT_TRUE(window->MapText(4)->text().isEmpty());
    // Forty characters at most.
    QLineEdit *first = window->MapText(1);
    typeOver(first, QString(45, u'k'));
    EXPECT_EQ(first->text(), QString(40, u'k'));
    // Enter closes the window.
    pressKey(second, Qt::Key_Return);
    EXPECT_FALSE(c().interpreter.MusicMapWindow);

    window = open();
    EXPECT_EQ(window->MapText(2)->text(), QStringLiteral("Unit 3 listening"));
    EXPECT_EQ(window->MapText(1)->text(), QString(40, u'k'));
    pressKey(window->SetButton(), Qt::Key_Escape);
    EXPECT_FALSE(c().interpreter.MusicMapWindow);

    // The item closes it as well, keeping what it shows.
    window = open();
    window->MapText(2)->setText(QStringLiteral("Unit 4"));
    UnloadMusicMapForm(c());
    EXPECT_FALSE(c().interpreter.MusicMapWindow);
    EXPECT_EQ(c().interpreter.MusicMapTexts[2], QStringLiteral("Unit 4"));

    // A stored source link empties the names: the defaults are back.
    ModalAnswerer<MusicConnectForm> linkage([](MusicConnectForm &form) { mouseClick(form.SetButton()); });
    ShowMusicConnectForm(c());
    ASSERT_EQ(linkage.shown(), 1);
    window = open();
    EXPECT_EQ(window->MapText(1)->text(), QStringLiteral(" Control PC "));
    EXPECT_EQ(window->MapText(2)->text(), QStringLiteral(" Content PC "));
    mouseClick(window->SetButton());
    EXPECT_FALSE(c().interpreter.MusicMapWindow);
}

TEST_F(AudioList, ClosingSwitchesTheItemOff)
{
    // As the free audio source's item 2 leaves its button when it opens
    // the window.
    MarkItemButton(c(), FreeMusicFunction, 2, true);
    MusicMapForm *window = open();
    ASSERT_TRUE(window);
    window->close();
    EXPECT_FALSE(c().panel.ItemButtonOn[FreeMusicFunction][2]);
}

} // namespace
