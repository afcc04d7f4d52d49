// The camera setup window as the teacher opens it from the system settings
// of the running console: configuring a seat camera, teaching a seat picked
// by a student's call key with the hold-to-move buttons, a seat chosen from
// the camera's seat list, the model change that clears taught seats, Apply,
// the area rows' labels, and the files OK writes, byte for byte.
#include "camera_lab.h"

#include "camera/camera_move_controls.h"
#include "camera/camera_settings_files.h"
#include "camera/camera_state.h"
#include "camera/move_ccd_form.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mouse_events.h"
#include "panel/console_panel_view.h"
#include "panel/panel_frames.h"
#include "platform/twips.h"
#include "seatmap/seat_settings_files.h"
#include "support/modal_answerer.h"
#include "support/panel_input.h"
#include "support/qt_printers.h"
#include "support/run_events.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

constexpr int ItemKind = int(PanelFrameKind::Item);
constexpr int CameraSetupItem = 13;

CameraSeatPreset seatPreset(int camera, int pan, int tilt, int zoom, bool set, int channel)
{
    return {SettingsCell::number(camera), SettingsCell::number(pan), SettingsCell::number(tilt),
            SettingsCell::number(zoom),   SettingsCell::flag(set),    SettingsCell::number(channel)};
}

// A preset as its file lines would show it.
QString cells(const CameraSeatPreset &p)
{
    return QStringList{p.CameraNo.toText(), p.Pan.toText(), p.Tilt.toText(), p.Zoom.toText(),
                       p.PresetSet.toText(), p.VideoChannel.toText()}
        .join(QLatin1Char(' '));
}

// Movable cameras for the students and the stage; seats 1 to 12 on three
// desk rows of four (seat 5 is "2-1").
void cameraLab(Console &c)
{
    AdvanceOptions &o = c.options;
    o.OptStudentMoveCcd = true;
    o.OptPosMoveCcd = true;
    o.OptVideoComb = true;
    o.OptKindMother = true;
    for (int seat = 1; seat <= 12; ++seat)
        c.seats.SeatLocate[size_t(seat)] = {QString::number((seat - 1) / 4 + 1), QString::number((seat - 1) % 4 + 1)};
    ASSERT_TRUE(SaveSiteLocate(c, -1));
}

class CameraSetupEndToEnd : public ::testing::Test {
protected:
    void start(const std::function<void(Console &)> &more = {})
    {
        lab = std::make_unique<CameraLab>([more](Console &c) {
            cameraLab(c);
            if (more)
                more(c);
        });
        ASSERT_TRUE(lab->started());
        // The system settings, behind their login.
        lab->lab.app.login.answerWith([](AskForm &ask) {
            typeInto(ask.PasswordText(), QStringLiteral(" Quintel "));
            pressKey(ask.PasswordText(), Qt::Key_Return);
        });
        pressKey(c().mainwin.MainWindow->TempText(), Qt::Key_F9);
        ASSERT_EQ(c().core.CurrentFunction, SystemSettingsFunction);
        // The camera item is in view: no other frame of the window covers it.
        MainForm &main = *c().mainwin.MainWindow;
        auto *frame = qobject_cast<QScrollArea *>(main.ConsolePanel()->frameWidget(PanelFrameKind::Item, 99));
        ASSERT_TRUE(frame);
        const DrawnButton item = drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Item, 99, CameraSetupItem);
        const QPoint middle = rectFromTwips(item.Twips.x(), item.Twips.y(), item.Twips.width(), item.Twips.height())
                                  .center();
        QWidget *shown = main.childAt(frame->widget()->mapTo(&main, middle));
        EXPECT_TRUE(shown == frame->widget() || frame->widget()->isAncestorOf(shown));
        lab->lab.framesWithin(200);
        lab->camera.clearFrames();
    }
    Console &c() { return lab->c(); }
    QStringList &messages() { return lab->lab.app.messages; }
    // The host's frames, rendered ("D 00 00", "KAA14").
    std::vector<std::string> hostFrames(size_t count) { return lab->lab.frames(count); }
    // Opens the window with the system item; the teacher works in it and
    // leaves it open or closed.
    void inWindow(const std::function<void(MoveCcdForm &)> &teacher)
    {
        ModalAnswerer<MoveCcdForm> window([&](MoveCcdForm &form) {
            teacher(form);
            if (form.isVisible()) {
                lab->lab.app.answer = 1;
                form.CancelButton()->click();
            }
        });
        ASSERT_TRUE(lab->press(ItemKind, CameraSetupItem, SystemSettingsFunction));
        EXPECT_EQ(window.shown(), 1);
    }
    static bool movable(MoveCcdForm &form)
    {
        return form.MoveControls()->CcdButton(1)->isEnabled() && form.MoveControls()->SaveButton()->isEnabled();
    }
    QList<QByteArray> fileLines(const char *name)
    {
        return lab->lab.app.readFile(QStringLiteral("ParFile/") + QLatin1String(name)).split('\n');
    }

    std::unique_ptr<CameraLab> lab;
};

} // namespace

TEST_F(CameraSetupEndToEnd, ASeatPickedByACallKeyIsTaughtByHandAndWrittenOnOk)
{
    start();
    inWindow([&](MoveCcdForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Multpersons CCD"));
        EXPECT_EQ(hostFrames(1), std::vector<std::string>{"d 00 00"}) << "the call keys off first";
        const MoveCcdForm::RowControls &row = form.Row(SetupPage::Seats, 2);
        EXPECT_FALSE(row.port->isEnabled()) << "no model yet";
        chooseEntry(row.type, 1);
        chooseEntry(row.port, 3);
        chooseEntry(row.id, 1);
        chooseEntry(row.channel, 83);
        EXPECT_EQ(row.channel->currentText(), QStringLiteral("CCD3"));
        EXPECT_FALSE(movable(form));

        // Started with an empty seat list: the call keys come on, the
        // camera goes home, the preview shows CCD3 (input 14).
        mouseClick(row.button);
        EXPECT_EQ(hostFrames(2), (std::vector<std::string>{"D 00 00", "KAA14"}));
        EXPECT_EQ(lab->cameraFrames(), QStringList({"88 01 00 01 ff", "88 30 01 ff",
                                                    "81 01 06 02 12 12 00 00 00 00 00 00 00 00 ff",
                                                    "81 01 06 02 12 12 00 00 00 00 00 00 00 00 ff",
                                                    "81 01 04 47 00 02 00 00 ff"}));
        EXPECT_FALSE(movable(form)) << "waiting for a student";
        EXPECT_FALSE(form.SetButton()->isEnabled());

        // The student at seat 5 presses his call key.
        lab->lab.host.send(FakeHostUnit::replyFrame(5, "F"));
        ASSERT_TRUE(runEventsUntil([&] { return movable(form); }));

        // Held on "left" at the middle speed, then let go.
        QPushButton *left = form.MoveControls()->CcdButton(3);
        mousePress(left, left->rect().center());
        EXPECT_EQ(lab->cameraFrames(), QStringList{"81 01 06 01 09 09 01 03 ff"});
        mouseRelease(left, left->rect().center());
        EXPECT_EQ(lab->cameraFrames(), QStringList({"81 01 06 01 09 09 03 03 ff", "81 09 06 12 ff", "81 09 06 12 ff",
                                                    "81 09 04 47 ff"}));

        mouseClick(form.MoveControls()->SaveButton());
        EXPECT_EQ(messages().takeLast(), QStringLiteral("To focus 2-1 position has been finished."));
        // The row stops: the material PC back on the preview, the call keys
        // off.
        EXPECT_EQ(hostFrames(2), (std::vector<std::string>{"KAA02", "d 00 00"}));
        EXPECT_EQ(row.locate->count(), 2);
        EXPECT_EQ(row.locate->itemText(1), QStringLiteral(" 2-1"));
        EXPECT_TRUE(row.locate->isEnabled());
        EXPECT_FALSE(movable(form));
        ASSERT_TRUE(form.SetButton()->isEnabled());
        form.SetButton()->click();
        EXPECT_FALSE(form.isVisible());
    });
    // Seat 5: camera 2 at the read-back position (the camera turned 100
    // left), set, CCD3 as input 103; row 2 of the seat cameras.
    const QList<QByteArray> presets = fileLines("MoveCcdPos.Par");
    ASSERT_EQ(presets.size(), 563);
    EXPECT_EQ(presets.mid(24, 6), (QList<QByteArray>{"2\r", "-100\r", "0\r", "512\r", "#TRUE#\r", "103\r"}));
    EXPECT_EQ(presets.mid(560, 2), (QList<QByteArray>{"2\r", "3\r"})) << "speed level and picture position";
    const QList<QByteArray> cameras = fileLines("MoveCcdInfo.Par");
    ASSERT_EQ(cameras.size(), 151);
    EXPECT_EQ(cameras.mid(5, 5), (QList<QByteArray>{"\"\"\r", "1\r", "3\r", "1\r", "83\r"}));
}

TEST_F(CameraSetupEndToEnd, ASeatChosenFromTheListIsAimedAtAtOnce)
{
    start([](Console &c) {
        c.settings.CameraInfoA[2] = CameraRow(QString(), 1, 3, 1, 12);
        ASSERT_TRUE(SaveMoveCcdInfo(c));
        c.settings.CameraSeatPresets[5] = seatPreset(2, 200, 30, 900, true, 12);
        ASSERT_TRUE(SaveMoveCcdPos(c, true, QString()));
    });
    inWindow([&](MoveCcdForm &form) {
        const MoveCcdForm::RowControls &row = form.Row(SetupPage::Seats, 2);
        hostFrames(1);
        ASSERT_EQ(row.locate->count(), 2);
        chooseEntry(row.locate, 1);
        mouseClick(row.button);
        const QStringList frames = lab->cameraFrames();
        ASSERT_EQ(frames.size(), 5);
        EXPECT_EQ(frames[2], QStringLiteral("81 01 06 02 12 12 00 00 0c 08 00 00 01 0e ff"));
        EXPECT_EQ(frames[4], QStringLiteral("81 01 04 47 00 03 08 04 ff"));
        // Input 12 of the picture integrator, its layout always sent.
        EXPECT_EQ(hostFrames(2), (std::vector<std::string>{"v0A12", "v0F01"}));
        EXPECT_TRUE(movable(form)) << "no call key needed";
        // Closing is refused while the row is taught.
        form.CancelButton()->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(messages().takeLast(), c().texts.value("MStr_PleaseStopCcdTeaching"));
        // Saved unmoved: the stored position again.
        mouseClick(form.MoveControls()->SaveButton());
        EXPECT_EQ(cells(c().settings.CameraSeatPresets[5]), cells(seatPreset(2, 200, 30, 900, true, 12)));
        // Closing without OK asks whether the taught presets go.
        lab->lab.app.answer = 2;
        form.CancelButton()->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(messages().takeLast(), c().texts.value("MStr_AskAbortTeachingData"));
    });
}

TEST_F(CameraSetupEndToEnd, AModelChangeClearsTheTaughtSeatsAfterTheQuestionAndApplyResetsTheTeachers)
{
    start([](Console &c) {
        c.settings.CameraInfoA[4] = CameraRow(QString(), 1, 3, 1, 84);
        c.settings.CameraInfoC[2] = CameraRow(QStringLiteral("Back"), 1, 3, 2, 12);
        ASSERT_TRUE(SaveMoveCcdInfo(c));
        for (int seat : {1, 2, 3})
            c.settings.CameraSeatPresets[size_t(seat)] = seatPreset(4, seat * 10, 0, 600, true, 104);
        c.settings.CameraAreaBPresets[2] = {SettingsCell::number(5), SettingsCell::number(6), SettingsCell::number(7),
                                            SettingsCell::flag(true)};
        ASSERT_TRUE(SaveMoveCcdPos(c, true, QString()));
        // Three teachers, two of them with presets of their own.
        const char *names[] = {"Ann", "Ben", "Cy"};
        for (int row = 1; row <= 3; ++row) {
            c.core.Teachers[size_t(row)][1] = SettingsCell::text(QStringLiteral("*"));
            c.core.Teachers[size_t(row)][2] = SettingsCell::text(QLatin1String(names[row - 1]));
        }
        ASSERT_TRUE(SaveTeacherInfo(c));
    });
    for (const char *name : {"Ann", "Ben"})
        lab->lab.app.writeFile(QStringLiteral("Class/%1/MoveCcdPos.Par").arg(QLatin1String(name)), "2\r\n");
    ASSERT_TRUE(QDir(c().folders.ClassFolder).mkpath(QStringLiteral("Cy")));
    inWindow([&](MoveCcdForm &form) {
        const MoveCcdForm::RowControls &row = form.Row(SetupPage::Seats, 4);
        ASSERT_EQ(row.locate->count(), 4);
        lab->lab.app.answer = 2;
        chooseEntry(row.type, 0);
        EXPECT_EQ(messages().takeLast(), c().texts.value("MStr_AskClearTeachingList"));
        EXPECT_EQ(row.type->currentIndex(), 1) << "Cancel keeps the model";
        EXPECT_EQ(row.locate->count(), 4);
        lab->lab.app.answer = 1;
        chooseEntry(row.type, 0);
        EXPECT_EQ(row.locate->count(), 1);
        EXPECT_FALSE(row.locate->isEnabled());
        EXPECT_FALSE(row.port->isEnabled());
        EXPECT_EQ(row.channel->currentIndex(), 0);

        // An area camera's model: its preset goes without a question.
        form.SSTab()->setCurrentIndex(2);
        const int asked = int(messages().size());
        chooseEntry(form.Row(SetupPage::AreaB, 2).type, 0);
        EXPECT_EQ(messages().size(), asked);

        mouseClick(form.ApplyButton());
        EXPECT_EQ(messages().takeLast(), c().texts.value("MStr_AskCcdParApplyToTeacher"));
        EXPECT_TRUE(form.isVisible());
    });
    for (int seat : {1, 2, 3})
        EXPECT_EQ(cells(c().settings.CameraSeatPresets[size_t(seat)]), QStringLiteral("0 0 0 0 False 104")) << seat;
    EXPECT_FALSE(c().settings.CameraAreaBPresets[2].Set.toFlag());
    EXPECT_FALSE(QFileInfo::exists(lab->lab.app.folder() + QStringLiteral("/Class/Ann/MoveCcdPos.Par")));
    EXPECT_FALSE(QFileInfo::exists(lab->lab.app.folder() + QStringLiteral("/Class/Ben/MoveCcdPos.Par")));
}

TEST_F(CameraSetupEndToEnd, AnAreaRowNeedsALabelToStartAndToStop)
{
    start([](Console &c) {
        c.settings.CameraInfoB[1] = CameraRow(QString(), 1, 3, 1, 0);
        ASSERT_TRUE(SaveMoveCcdInfo(c));
    });
    inWindow([&](MoveCcdForm &form) {
        form.SSTab()->setCurrentIndex(1);
        const MoveCcdForm::RowControls &row = form.Row(SetupPage::AreaA, 1);
        const QString noLabel = c().texts.value("MStr_LabelNoSet");
        mouseClick(row.button);
        EXPECT_EQ(messages().takeLast(), noLabel);
        EXPECT_EQ(form.focusWidget(), row.label);
        EXPECT_TRUE(lab->cameraFrames(150).isEmpty());

        typeInto(row.label, QStringLiteral("  Front "));
        EXPECT_EQ(row.label->text(), QStringLiteral("Front"));
        mouseClick(row.button);
        EXPECT_EQ(lab->cameraFrames().size(), 5);
        EXPECT_TRUE(movable(form)) << "an area camera is steered at once";
        // The label emptied while the row is taught: the save is stored and
        // reported, the stop refused.
        typeInto(row.label, QString());
        mouseClick(form.MoveControls()->SaveButton());
        EXPECT_EQ(messages().mid(messages().size() - 2),
                  QStringList({noLabel, QStringLiteral("To focus No. 1 has been finished.")}));
        EXPECT_TRUE(c().settings.CameraAreaAPresets[1].Set.toFlag());
        EXPECT_EQ(c().settings.CameraAreaAPresets[1].Zoom.toNumber(), 512);
        EXPECT_TRUE(c().camera.CameraSetupActive) << "the row stays taught";
        typeInto(row.label, QStringLiteral("Front"));
        mouseClick(row.button);
        EXPECT_FALSE(c().camera.CameraSetupActive);
    });
}

// Without stage cameras the area pages show no rows, and OK writes them as
// they were read.
TEST_F(CameraSetupEndToEnd, OkWritesTheHiddenAreaRowsAsLoaded)
{
    start([](Console &c) {
        c.options.OptPosMoveCcd = false;
        c.settings.CameraInfoB[1] = CameraRow(QStringLiteral("Front"), 1, 3, 1, 85);
        c.settings.CameraInfoC[3] = CameraRow(QStringLiteral("Back"), 1, 4, 2, 12);
        ASSERT_TRUE(SaveMoveCcdInfo(c));
    });
    const QList<QByteArray> before = fileLines("MoveCcdInfo.Par");
    inWindow([&](MoveCcdForm &form) {
        form.SSTab()->setCurrentIndex(1);
        EXPECT_FALSE(form.Row(SetupPage::AreaA, 1).button->isVisible());
        form.SetButton()->click();
        EXPECT_FALSE(form.isVisible());
    });
    const QList<QByteArray> after = fileLines("MoveCcdInfo.Par");
    EXPECT_EQ(after, before);
    ASSERT_EQ(after.size(), 151);
    EXPECT_EQ(after.mid(50, 5), (QList<QByteArray>{"\"Front\"\r", "1\r", "3\r", "1\r", "85\r"}));
    EXPECT_EQ(after.mid(110, 5), (QList<QByteArray>{"\"Back\"\r", "1\r", "4\r", "2\r", "12\r"}));
}
