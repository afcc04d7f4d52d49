/*
 * Builds and drives a box-recorder window on the recorder lab. SetUp starts the lab with student
 * recorders and assignment play on, in the fixture's language. It also writes a second class 1B
 * for Ann, picks Ann with class 1A, then lets pending work run with batch. open enters a function
 * and clicks its item, confirming the group plan with vertical groups if that form appears, and
 * returns the window. The other helpers read it back: button states, timed presses, seat faces,
 * combo choices and F8. They all use lab.boxForm(), so open must have succeeded first.
 */
#include "box_recorder_lab.h"

#include "classes/broadcast_group_form.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "mainwin/mouse_events.h"
#include "seatfaces/face_pictures.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seatmap_state.h"
#include "support/class_pick.h"
#include "support/modal_answerer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

void BoxRecorderTest::SetUp()
{
    // language() is virtual, so a derived fixture can start the console in another language.
    ASSERT_TRUE(lab.start([this](AdvanceOptions &o) {
        o.OptStudentDigRecorder = true;
        o.OptAssignPlay = true;
        o.OptTextLang = quint8(language());
    }));
    // A second class of Ann's, for a change of class.
    Roster other{};
    // Only roster entries 1 to 4 are named; index 0 and the rest keep their defaults.
    for (int n = 1; n <= 4; ++n)
        other[size_t(n)].Name = QStringLiteral("Pupil %1").arg(n);
    ASSERT_TRUE(WriteClassFile(c(), QStringLiteral("Ann"), QStringLiteral("1B"), other));
    PickTeacherAnnAndClass1A(c());
    lab.batch();
}

BoxRecorderWindow &BoxRecorderTest::open(int function, int item)
{
    // Group broadcast asks for its groups first: vertical ones.
    ModalAnswerer<BroadcastGroupForm> groups{[](BroadcastGroupForm &plan) {
        mouseClickMark(plan.TypeOption(1));
        mouseClick(plan.SetButton());
    }};
    EXPECT_TRUE(lab.clickFunction(function));
    lab.batch();
    EXPECT_TRUE(lab.clickItem(function, item));
    EXPECT_NE(lab.boxForm(), nullptr);
    return *lab.boxForm();
}

QString BoxRecorderTest::buttons(RecorderSide side)
{
    QString shown;
    // With three buttons, "P-P" means Pause and Record or Play work while Stop does not.
    for (int b = 0; b < 3; ++b)
        shown += button(side, b)->isEnabled() ? QLatin1Char('P') : QLatin1Char('-');
    return shown;
}

BoxRecorderTest::Press BoxRecorderTest::press(RecorderSide side, int which)
{
    Press done;
    // The tick count is read before the click so tookMs includes the window's own wait.
    const qint64 before = clock().tickCount();
    if (!RecorderWindowLab::click(button(side, which))) {
        ADD_FAILURE() << "the button does not work";
        return done;
    }
    done.tookMs = clock().tickCount() - before;
    done.frames = lab.batch();
    return done;
}

BoxRecorderTest::Frames BoxRecorderTest::boxFrames(const Frames &frames)
{
    // Keeps the frames before the first one starting with 'z'; if none does, all are kept.
    const auto routing =
        std::find_if(frames.begin(), frames.end(), [](const std::string &f) { return !f.empty() && f[0] == 'z'; });
    return Frames(frames.begin(), routing);
}

void BoxRecorderTest::chooseSegment(int segment)
{
    // Entries are right-justified to width 3, so segment 7 is chosen as "  7".
    RecorderWindowLab::choose(form().NoCombo(), QString::number(segment).rightJustified(3, u' '));
}

void BoxRecorderTest::chooseEntry(const QString &entry)
{
    RecorderWindowLab::choose(form().StudentCombo(), entry);
}

int BoxRecorderTest::seatFace(int seat)
{
    const auto &icon = c().seats.controls.at(SeatElement::Mp3RecImage, seat);
    // A hidden icon counts as stopped; a picture matching none of the three gives 0.
    if (!icon.Visible)
        return RecStopped;
    const struct {
        FacePicture picture;
        int state;
    } faces[] = {{FacePicture::Play, RecPlaying}, {FacePicture::Pause, RecPaused}, {FacePicture::Record, RecRecording}};
    for (const auto &face : faces) {
        if (icon.Picture == facePictureKey(face.picture))
            return face.state;
    }
    return 0;
}

bool BoxRecorderTest::functionKeyActs(QWidget *window)
{
    const int mode = c().seatmap.ShowLocateCodeFlag;
    const qsizetype said = lab.lab.app.messages.size();
    QWidget *keys = window->findChild<QLineEdit *>(QStringLiteral("TempText"));
    if (!keys)
        return false;
    keys->setFocus();
    PressAndReleaseKey(keys, Qt::Key_F8);
    // F8 acted if the label mode changed or a message was added since the values read before the
    // key.
    return c().seatmap.ShowLocateCodeFlag != mode || lab.lab.app.messages.size() > said;
}
