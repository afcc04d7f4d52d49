// A new lab's first start as the README tells it, walked under a real
// window manager with the keyboard and the mouse: the access code, the
// seats located and their box codes typed with Enter, a teacher and a
// class, the switch from 64 to 80 seats, an exam prepared by typing, the
// roll call, the recorder item and a source's volume window. After every
// step each window of the program lies wholly on the screen and each
// dialog stands centred over the main window.
#include "x_exam_setup.h"
#include "x_session.h"
#include "x_titles.h"

#include "app/console_app.h"
#include "core/console.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_settings_files.h"

#include <gtest/gtest.h>

namespace {

// Places in the 64-seat main window's client area.
constexpr QPoint VoqOptionItem{832, 395};
constexpr QPoint SeatAllocationItem{975, 395};
constexpr QPoint BoxCodesItem{832, 448};
constexpr QPoint FirstSeatRow{35, 668};    // seat 1's row field on the allocation page
constexpr QPoint SecondSeatCode{58, 579};  // seat 2's box-code field
constexpr QPoint ClassPicture{835, 85};
constexpr QPoint ClassSelector{939, 82};
// In the Class window's client area.
constexpr QPoint ClassNew{733, 33};
constexpr QPoint ClassSave{733, 238};
constexpr QPoint ClassClose{733, 321};

// In the Roll call, Recording program and VOQ option windows' client areas.
constexpr QPoint RollCallClose{529, 354};
constexpr QPoint RecorderRecord{154, 51};
constexpr QPoint OptionsFirstTab{86, 34};
// The source linkage page (a settings item), its fourth row's channel,
// device and volume port lists and OK; the source button it brings, and
// in the volume window the slider's groove right of the knob and Close.
constexpr QPoint SourceLinkageItem{904, 395};
constexpr QPoint FourthChannel{64, 194};
constexpr QPoint FourthDevice{200, 194};
constexpr QPoint FourthVolumePort{518, 194};
constexpr QPoint LinkageOk{437, 533};
constexpr QPoint MusicCdSource{975, 626};
constexpr QPoint VolumeGroove{227, 67};
constexpr QPoint VolumeClose{148, 146};
constexpr QPoint OptionsSeatCount{698, 174};
constexpr QPoint OptionsOk{637, 522};

constexpr const char *ClassTitle = "^Class$";

class Walk {
public:
    explicit Walk(XSession &x) : x_(x), shots_(qEnvironmentVariable("VOQ_X_WALK")) {}
    // The windows after a step: each on the screen, dialogs centred; the
    // screen kept where VOQ_X_WALK says.
    void check(const char *step)
    {
        x_.settle(400);
        ++count_;
        if (!shots_.isEmpty())
            x_.saveScreenshot(QStringLiteral("%1/%2.png").arg(shots_).arg(count_, 2, 10, QLatin1Char('0')));
        const QStringList faults = x_.windowPlacementFaults();
        EXPECT_TRUE(faults.isEmpty()) << "after " << step << ": " << faults.join(QStringLiteral("; ")).toStdString();
    }
    // Keys as the teacher types them, a little apart.
    void keys(std::initializer_list<const char *> names)
    {
        for (const char *name : names) {
            x_.key(QLatin1String(name));
            x_.settle(120);
        }
    }
    // The console's question or notice, read before it is answered.
    void answer(const char *key)
    {
        const XSession::Window box = x_.waitForWindow(QLatin1String(InformationTitle), 5000);
        ASSERT_TRUE(box.valid());
        check("a message");
        x_.settle(700);
        x_.key(QLatin1String(key));
        // Another message may follow at once under the same title.
        ASSERT_TRUE(x_.waitUntil([&] { return !shown(QLatin1String(InformationTitle)).contains(box.id); }, 5000));
    }
    // A function switched on by a click on its slot, one of its items by a
    // click on its own: the window the item opens, checked.
    XSession::Window openItem(const XSession::Window &main, int functionSlot, int itemSlot, const char *title)
    {
        const XSession::Window opened = x_.openItemWindow(main, functionSlot, itemSlot, QLatin1String(title));
        check(title);
        return opened;
    }
    // F9 into the system settings (the login of this run remembered) and
    // one of its items: the window it opens, checked.
    XSession::Window openSettingsItem(const XSession::Window &main, const QPoint &item, const char *title)
    {
        x_.activate(main);
        x_.key(QStringLiteral("F9"));
        x_.framesUntilQuiet(1500);
        x_.click(main.client.topLeft() + item);
        const XSession::Window opened = x_.waitForWindow(QLatin1String(title));
        check(title);
        return opened;
    }
    // A selector's entry chosen from its list with the keyboard.
    void choose(const QPoint &selector, int downs)
    {
        x_.click(selector);
        x_.settle(600);
        for (int i = 0; i < downs; ++i)
            x_.key(QStringLiteral("Down"));
        x_.key(QStringLiteral("Return"));
    }

private:
    QStringList shown(const QString &pattern)
    {
        return QString::fromLocal8Bit(x_.run(QStringLiteral("xdotool"), {QStringLiteral("search"),
                                                                          QStringLiteral("--onlyvisible"),
                                                                          QStringLiteral("--name"), pattern}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    XSession &x_;
    QString shots_;
    int count_ = 0;
};

} // namespace

TEST(FirstStartWalkX, ANewLabIsSetUpAndTaughtWithEveryWindowInPlace)
{
    X_SESSION_OR_SKIP(x);
    Walk walk(x);

    // The access code of the README on a new program folder.
    x.startConsole();
    const XSession::Window login = x.waitForWindow(QLatin1String(PasswordTitle));
    ASSERT_TRUE(login.valid());
    walk.check("the start");
    x.activate(login);
    x.type(QLatin1String(MasterLogin));
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(PasswordTitle)));
    const XSession::Window main = x.waitForWindow(QLatin1String(MainWindowTitle));
    ASSERT_TRUE(main.valid());
    x.framesUntilQuiet();
    walk.check("the login");
    const QPoint at = main.client.topLeft();

    // Three desks located, row and place typed with Enter; saved.
    x.click(at + SeatAllocationItem);
    x.settle(800);
    x.click(at + FirstSeatRow);
    walk.keys({"1", "Return", "1", "Return", "2", "Return", "1", "Return", "3", "Return", "1", "Return"});
    walk.check("the seat allocation");
    x.click(at + SeatAllocationItem);
    walk.answer("Return"); // save the seat locations
    walk.answer("Return"); // the team blocks are to be set again
    // The box-code page follows: a code on a source's channel raises the
    // question while the teacher types on; the keys typed ahead do not
    // answer it but go on into the third seat once it has gone; Cancel
    // after a pause, and the refused seat is typed again.
    ASSERT_TRUE(x.waitUntil([&] { return !x.windowShown(QLatin1String(InformationTitle)); }, 3000));
    x.settle(800);
    walk.keys({"5", "Return", "2", "Return", "7", "Return"});
    walk.answer("Escape");
    x.click(at + SecondSeatCode);
    walk.keys({"6", "Return"});
    walk.check("the box codes");
    x.click(at + BoxCodesItem);
    walk.answer("Return"); // save the codes
    walk.answer("Return");
    EXPECT_FALSE(x.readFile(QStringLiteral("ParFile/BoxCode.Par")).isEmpty()) << "the codes were saved";
    {
        // Seats 1 to 3 are the host's seats 57, 49 and 41 (up the first
        // column): the code typed again, the one typed before the question
        // and the one typed ahead of it.
        ConsoleApp saved(x.folder());
        Console &c = saved.console();
        LoadAdvanceOptions(c);
        DeriveSeatGeometry(c);
        LoadBoxCodes(c);
        EXPECT_EQ(c.seats.BoxCodes[57].Voq1.trimmed(), QStringLiteral("5"));
        EXPECT_EQ(c.seats.BoxCodes[49].Voq1.trimmed(), QStringLiteral("6"));
        EXPECT_EQ(c.seats.BoxCodes[41].Voq1.trimmed(), QStringLiteral("7"));
    }
    x.activate(main);
    x.key(QStringLiteral("F9"));
    x.framesUntilQuiet(1500);
    walk.check("leaving the settings");

    // A teacher in the Teacher window, chosen in the selector; a class of
    // three in the Class window, chosen too.
    ASSERT_TRUE(x.makeTeacher(main, QStringLiteral("Mary Rossi"), [&](const char *step) { walk.check(step); }));

    x.click(at + ClassPicture);
    const XSession::Window classes = x.waitForWindow(QLatin1String(ClassTitle));
    ASSERT_TRUE(classes.valid()) << "one click on the class picture opens the Class window";
    walk.check("the Class window");
    x.click(classes.client.topLeft() + ClassNew);
    x.settle(500);
    const char *names[] = {"Anna", "Ben", "Carla"};
    for (int seat = 1; seat <= 3; ++seat) {
        x.type(QLatin1String(names[seat - 1]));
        walk.keys({"Return"});
        x.type(QString::number(seat));
        walk.keys({"Return"});
        x.type(QStringLiteral("%1-1").arg(seat));
        walk.keys({"Return"});
    }
    x.click(classes.client.topLeft() + ClassSave);
    x.settle(800);
    walk.check("the class name");
    x.type(QStringLiteral("3A"));
    x.key(QStringLiteral("Return"));
    x.settle(800);
    x.click(classes.client.topLeft() + ClassClose);
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(ClassTitle)));
    walk.choose(at + ClassSelector, 1);
    x.framesUntilQuiet(1500);
    walk.check("the class chosen");
    EXPECT_FALSE(x.readFile(QStringLiteral("Class/Mary Rossi/3A.Class")).isEmpty());

    // An exam prepared by typing: "Quiz", its first item, a count of 5 and
    // the answers B D A E C.
    const XSession::Window setup = walk.openItem(main, 7, 1, ExamSetupTitle);
    ASSERT_TRUE(setup.valid());
    TypeFiveAnswers(x, setup);
    walk.check("the answers typed");
    x.click(setup.client.topLeft() + ExamSetupOk);
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(ExamSetupTitle))) << "the count or the answers were refused";
    x.framesUntilQuiet();
    walk.check("the exam prepared");

    // The roll call window of "Data management".
    const XSession::Window rollCall = walk.openItem(main, 1, 1, "^Roll call$");
    ASSERT_TRUE(rollCall.valid());
    x.click(rollCall.client.topLeft() + RollCallClose);
    ASSERT_TRUE(x.waitForWindowGone(QStringLiteral("^Roll call$")));

    // The recorder item of "Teaching mode": its window, and Record before
    // any student is chosen says what is missing.
    const XSession::Window recorder = walk.openItem(main, 2, 3, "^Recording program$");
    ASSERT_TRUE(recorder.valid());
    x.click(recorder.client.topLeft() + RecorderRecord);
    walk.answer("Return");
    x.click(at + slotCentre(ItemFrame, 3));
    ASSERT_TRUE(x.waitForWindowGone(QStringLiteral("^Recording program$"))) << "the item off closes it";
    x.click(at + slotCentre(FunctionFrame, 2));
    x.framesUntilQuiet();

    // A music CD on channel 10 with a volume port, set on the source
    // linkage page; its source button's right press opens the volume
    // window, where one click on the groove sends one level.
    const XSession::Window linkage = walk.openSettingsItem(main, SourceLinkageItem, "^Audio/Video source linkage$");
    ASSERT_TRUE(linkage.valid());
    walk.choose(linkage.client.topLeft() + FourthChannel, 10);
    walk.choose(linkage.client.topLeft() + FourthDevice, 6);
    walk.choose(linkage.client.topLeft() + FourthVolumePort, 1);
    x.settle(400);
    x.click(linkage.client.topLeft() + LinkageOk);
    ASSERT_TRUE(x.waitForWindowGone(QStringLiteral("^Audio/Video source linkage$")));
    x.activate(main);
    x.key(QStringLiteral("F9"));
    x.framesUntilQuiet(1500);
    x.click(at + slotCentre(FunctionFrame, 2));
    x.framesUntilQuiet();
    x.click(at + MusicCdSource, 3);
    const XSession::Window volume = x.waitForWindow(QStringLiteral("^ Music CD $"));
    ASSERT_TRUE(volume.valid()) << "the source's volume window";
    walk.check("the volume window");
    x.framesUntilQuiet();
    x.click(volume.client.topLeft() + VolumeGroove);
    EXPECT_EQ(x.framesUntilQuiet().size(), 1u) << "one click on the groove, one step, one frame";
    x.click(volume.client.topLeft() + VolumeClose);
    ASSERT_TRUE(x.waitForWindowGone(QStringLiteral("^ Music CD $")));
    x.click(at + slotCentre(FunctionFrame, 2));
    x.framesUntilQuiet();

    // From 64 to 80 seats in the options: the question says what goes and
    // where it is kept, on the screen; then the floating console.
    const XSession::Window options = walk.openSettingsItem(main, VoqOptionItem, "^VOQ option$");
    ASSERT_TRUE(options.valid());
    x.click(options.client.topLeft() + OptionsFirstTab);
    x.settle(500);
    walk.choose(options.client.topLeft() + OptionsSeatCount, 1);
    x.settle(400);
    x.click(options.client.topLeft() + OptionsOk);
    walk.answer("Return");
    ASSERT_TRUE(x.waitForWindow(QLatin1String(ControlPanelTitle)).valid()) << "80 seats: the floating console";
    x.framesUntilQuiet(1500);
    walk.check("eighty seats");
    EXPECT_EQ(x.endConsole(), 0);
}
