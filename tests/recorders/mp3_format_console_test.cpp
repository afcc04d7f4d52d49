// The box storage formatting window on the started console, its host on
// the fake host unit: system item 10 opens it, Run formats the teacher's
// box, every student box or one student's box, the bar runs out on the
// console's clock while the window refuses to close, formatting every
// student box empties the catalogue and the segment locks with their
// files, and closing sends "I" "A" "A".
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_file_names.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "mainwin/main_form.h"
#include "recorders/mp3_format_form.h"
#include "seatmap/seat_settings_files.h"
#include "support/fake_host_console.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/window_shots.h"
#include "usbxfer/window_clicks.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Frames = std::vector<std::string>;

// What the teacher saw of one run: the bar's steps with the clock's
// seconds, and whether the window stayed at every attempt to close it
// (the close box, Escape, the greyed Close button).
struct RunSeen {
    std::vector<int> steps;
    qint64 lastStepSecond = 0;
    int closeAttempts = 0;
    int refused = 0;
};

class Mp3FormatWindow : public ::testing::Test {
protected:
    // Boxes at seats 1, 2, 3, 5 and 7 on one desk line, numbered 1 to 5 in
    // that order; the catalogue and the locks as a lab that has made
    // material keeps them.
    void startLab(int boxType, const std::function<void(AdvanceOptions &)> &adjust = {})
    {
        // A lab of its own each time; the last one has gone with its port.
        labOwner.reset();
        labOwner = std::make_unique<FakeHostConsole>();
        FakeHostConsole &lab = *labOwner;
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(boxType, 3, {1, 2, 3, 5, 7}, adjust);
        int place = 0;
        for (int seat : {1, 2, 3, 5, 7})
            c().seats.SeatLocate[size_t(seat)] = {QStringLiteral("1"), QString::number(++place)};
        ASSERT_TRUE(SaveSiteLocate(c(), 1));
        c().settings.MaterialCatalogue[3].Title = SettingsCell::text(QStringLiteral("Unit 3"));
        ASSERT_TRUE(SaveMusicMake(c()));
        c().settings.SegmentLockTable[4] = {SettingsCell::flag(true), SettingsCell::text(QStringLiteral("Ann"))};
        ASSERT_TRUE(SaveSegAdm(c()));
        ASSERT_EQ(lab.start(), StartupResult::Running);
        ASSERT_EQ(c().settings.MaterialCatalogue[3].Title.toText(), QStringLiteral("Unit 3"));
        main().show();
        lab.app.login.answerWith([](AskForm &ask) {
            ask.PasswordText()->setText(QStringLiteral("quintel"));
            keyClick(ask.PasswordText(), Qt::Key_Return);
        });
        keyClick(main().TempText(), Qt::Key_F9);
        ASSERT_EQ(c().core.CurrentFunction, 99);
        lab.framesWithin(200);
    }
    Console &c() { return labOwner->console(); }
    FakeHostConsole &lab() { return *labOwner; }
    MainForm &main() { return *c().mainwin.MainWindow; }
    // System item 10 clicked; the teacher works in the window.
    bool openFormat(const std::function<void(Mp3FormatForm &)> &teacher)
    {
        return workInModal<Mp3FormatForm>([&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 99, 10)); },
                                          teacher);
    }
    // Run clicked; at each step of the bar the teacher tries to close the
    // window every way there is.
    RunSeen run(Mp3FormatForm &form)
    {
        RunSeen seen;
        const qint64 start = lab().app.clock().tickCount();
        const QMetaObject::Connection watch =
            QObject::connect(form.ProgressBar(), &QProgressBar::valueChanged, &form, [&](int value) {
            seen.steps.push_back(value);
            seen.lastStepSecond = (lab().app.clock().tickCount() - start) / 1000;
            if (value == 0)
                return;
            seen.closeAttempts += 3;
            seen.refused += form.close() ? 0 : 1;
            keyClick(&form, Qt::Key_Escape);
            seen.refused += form.isVisible() ? 1 : 0;
            clickAt(form.CancelButton());
            seen.refused += form.isVisible() ? 1 : 0;
        });
        clickControl(form.SetButton());
        QObject::disconnect(watch);
        return seen;
    }
    bool parFileExists(const char *name) { return QFile::exists(c().parPath(QLatin1String(name))); }
    bool materialKept()
    {
        return parFileExists(MusicMakeFile) && parFileExists(SegAdmFile)
            && c().settings.MaterialCatalogue[3].Title.toText() == QLatin1String("Unit 3")
            && c().settings.SegmentLockTable[4].OpenedBy.toText() == QLatin1String("Ann");
    }

    std::unique_ptr<FakeHostConsole> labOwner;
};

std::vector<int> stepsUpTo(int last)
{
    std::vector<int> steps;
    for (int v = 1; v <= last; ++v)
        steps.push_back(v);
    steps.push_back(0);
    return steps;
}

} // namespace

TEST_F(Mp3FormatWindow, FormattingEveryStudentBoxRunsTheBarAndEmptiesCatalogueAndLocks)
{
    startLab(2);
    RunSeen seen;
    ASSERT_TRUE(openFormat([&](Mp3FormatForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("VOQ box format"));
        // Opened on one student's box, the first number chosen.
        EXPECT_TRUE(form.TypeOption(2)->isChecked());
        EXPECT_TRUE(form.AreaOption(2)->isChecked());
        EXPECT_EQ(form.SegmentNoCombo()->currentText(), QStringLiteral("  1"));
        clickControl(form.AreaOption(1));
        EXPECT_FALSE(form.SegmentNoCombo()->isEnabled());
        EXPECT_EQ(form.SegmentNoCombo()->currentIndex(), -1);

        seen = run(form);
        EXPECT_TRUE(form.isVisible());
        // Idle again: everything can be used, the bar is empty.
        EXPECT_TRUE(form.SetButton()->isEnabled());
        EXPECT_TRUE(form.CancelButton()->isEnabled());
        EXPECT_TRUE(form.AreaFrame()->isEnabled());
        EXPECT_EQ(form.ProgressBar()->value(), 0);
        clickControl(form.CancelButton());
    }));
    // Box types below 4: 126 steps a second apart, and the window stays
    // for 127 seconds.
    EXPECT_EQ(seen.steps, stepsUpTo(126));
    EXPECT_EQ(seen.lastStepSecond, 127);
    EXPECT_EQ(seen.closeAttempts, 3 * 126);
    EXPECT_EQ(seen.refused, seen.closeAttempts);
    EXPECT_EQ(lab().frames(2), (Frames{"e 00 00", "IAA00"}));

    // Both files gone from the program folder and both tables as they
    // start: every catalogue entry empty, every segment locked.
    EXPECT_FALSE(parFileExists(MusicMakeFile));
    EXPECT_FALSE(parFileExists(SegAdmFile));
    for (int entry = 1; entry <= CatalogueSize; ++entry) {
        const CatalogueEntry &row = c().settings.MaterialCatalogue[size_t(entry)];
        ASSERT_TRUE(row.Title.toText().isEmpty()) << entry;
        ASSERT_EQ(row.Length.toText(), QStringLiteral("00 : 00 : 00")) << entry;
        const SegmentLock &lock = c().settings.SegmentLockTable[size_t(entry)];
        ASSERT_EQ(lock.Open, SegmentLock{}.Open) << entry;
        ASSERT_EQ(lock.OpenedBy, SegmentLock{}.OpenedBy) << entry;
    }
}

TEST_F(Mp3FormatWindow, TeacherBoxAndOneStudentsBoxAreFormattedAloneAndKeepTheMaterial)
{
    struct Case {
        const char *name;
        bool demo;
        Frames frames; // the format, then the close
    };
    const Case cases[] = {
        {"full frames", false, {"t 81 00", "e\\x00A00", "t 05 00", "e\\x00A00", "IAA00"}},
        {"single-box demonstration", true, {"t81", "e\\x00A", "t05", "e\\x00A", "IAA"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        startLab(4, [&](AdvanceOptions &o) { o.OptOneBoxDemo = k.demo; });
        // Student 12 logged in at seat 5 from the box; the list shows the
        // numbers, not the seats.
        c().seats.SeatInfo[5].StudentNo = 12;
        RunSeen teacher;
        RunSeen student;
        ASSERT_TRUE(openFormat([&](Mp3FormatForm &form) {
            clickControl(form.TypeOption(1));
            // The students' choices are put away.
            EXPECT_FALSE(form.AreaOption(1)->isVisible());
            EXPECT_FALSE(form.SegmentNoCombo()->isVisible());
            teacher = run(form);

            clickControl(form.TypeOption(2));
            EXPECT_TRUE(form.SegmentNoCombo()->isVisible());
            EXPECT_TRUE(form.AreaOption(2)->isChecked());
            QComboBox *list = form.SegmentNoCombo();
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->itemText(i);
            EXPECT_EQ(shown, QStringList({"  1", "  2", "  3", "  5", " 12"}));
            list->setFocus();
            keyClick(list, Qt::Key_End);
            EXPECT_EQ(list->currentText(), QStringLiteral(" 12"));
            student = run(form);
            form.close();
        }));
        // Box types 4 and up: five steps, six seconds.
        EXPECT_EQ(teacher.steps, stepsUpTo(5));
        EXPECT_EQ(teacher.lastStepSecond, 6);
        EXPECT_EQ(student.steps, stepsUpTo(5));
        EXPECT_EQ(student.refused, student.closeAttempts);
        EXPECT_EQ(lab().frames(k.frames.size()), k.frames);
        EXPECT_TRUE(materialKept());
    }
}

TEST_F(Mp3FormatWindow, EveryStudentBoxWithTheHostPortClosedSaysNothingWasSentAndKeepsTheMaterial)
{
    // The host port does not open: the console runs without it.
    startLab(4, [&](AdvanceOptions &) { qputenv("VOQ_COM1", "/nonexistent/voq-host"); });
    lab().app.messages.clear();
    RunSeen seen;
    ASSERT_TRUE(openFormat([&](Mp3FormatForm &form) {
        clickControl(form.AreaOption(1));
        const qint64 before = lab().app.clock().tickCount();
        seen = run(form);
        // No bar: the window is idle at once.
        EXPECT_LT(lab().app.clock().tickCount() - before, 1000);
        EXPECT_TRUE(form.SetButton()->isEnabled());
        EXPECT_TRUE(form.CancelButton()->isEnabled());
        clickControl(form.CancelButton());
    }));
    EXPECT_TRUE(seen.steps.empty());
    EXPECT_EQ(lab().app.messages, QStringList{QStringLiteral("The format command did not reach the host: no box was "
                                                             "formatted.\nThe material list and the segment locks "
                                                             "are kept.")});
    EXPECT_TRUE(materialKept());
    EXPECT_TRUE(lab().framesWithin(100).empty());
}

// The window as the teacher sees it while a run goes on, in each language
// of the console; every text fits. With VOQ_SCREENSHOT_DIR set the
// pictures are written there; docs/box_format_*.png come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/recorders_tests --gtest_filter='*ShownInEveryLanguage'
TEST_F(Mp3FormatWindow, ShownInEveryLanguage)
{
    struct Language {
        int code;
        const char *suffix;
    };
    for (const Language &language : {Language{2, "en"}, Language{1, "zh"}, Language{3, "it"}}) {
        SCOPED_TRACE(language.suffix);
        startLab(4, [&](AdvanceOptions &o) { o.OptTextLang = quint8(language.code); });
        QImage shot;
        QStringList cutOff;
        ASSERT_TRUE(openFormat([&](Mp3FormatForm &form) {
            QObject::connect(form.ProgressBar(), &QProgressBar::valueChanged, &form, [&](int value) {
                if (value == 2) {
                    shot = form.grab().toImage();
                    cutOff = TextsCutOff(form);
                }
            });
            clickControl(form.SetButton());
            clickControl(form.CancelButton());
        }));
        EXPECT_EQ(cutOff, QStringList());
        ASSERT_FALSE(shot.isNull());
        const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            EXPECT_TRUE(shot.save(QDir(dir).filePath(QStringLiteral("box_format_%1.png").arg(language.suffix))));
        }
    }
}
