// The gallery of seat faces: the started console's seat map showing every
// display state 1 to 103, in both label modes, on two maps of 64 seats.
// The first map shows states 1 to 64 on seats 1 to 64; the second states
// 65 to 103 on seats 1 to 39, then the twelve booth badges (state 59 with
// booth values 1 to 12), the twelve audio sources (state 88 with source
// types 1 to 12) and the answerer of a call (state 92).
//
// With VOQ_SCREENSHOT_DIR set the four pictures are written there; the
// docs/seat_faces_*_mode_states_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/seatfaces_tests --gtest_filter='SeatFaceGallery.*'
#include "support/running_console.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "seatfaces/face_pictures.h"
#include "seatfaces/seat_face_dispatcher.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seatmap_state.h"

#include <gtest/gtest.h>

#include <QDir>

#include <array>

namespace {

using E = SeatElement;

const char *const Names[] = {"Ann",  "Ben",   "Carla", "Dario", "Elena", "Fabio", "Gina", "Hugo",
                             "Ida",  "Jonas", "Kira",  "Luca",  "Mia",   "Nico",  "Olga", "Piet"};

constexpr int Seats = 64;
constexpr int FirstBadgeSeat = 40;  // seats 40 to 51 of the second map
constexpr int FirstSourceSeat = 52; // seats 52 to 63 of the second map
constexpr int AnswererSeat = 64;

struct GalleryMap {
    const char *file;
    int firstState; // of seat 1; seats go on one state each up to lastState
    int lastState;
};
constexpr std::array<GalleryMap, 2> Maps{{{"states_1_to_64", 1, 64}, {"states_65_to_103", 65, 103}}};

int stateOfSeat(const GalleryMap &map, int seat)
{
    const int state = map.firstState + seat - 1;
    if (state <= map.lastState)
        return state;
    if (seat < FirstSourceSeat)
        return 59;
    return seat < AnswererSeat ? 88 : 92;
}

// What the seats of a lab in use hold: a class, seat-locate codes, an
// examinee list, sources, recorders, answers and calls.
void dressSeats(Console &c)
{
    c.options.OptTranVoice = true;
    c.options.OptMBChTip = true;
    c.seatmap.CallWhiteFlag = true;
    for (int seat = 1; seat <= Seats; ++seat) {
        SeatInfoRow &row = c.seats.SeatInfo[seat];
        row.Active = true;
        row.SeatText = qint16(seat);
        row.StudentNo = qint16(seat);
        c.classes.Students[seat].Name = QString::fromLatin1(Names[(seat - 1) % std::size(Names)]);
        c.seats.SeatLocate[seat] = {QString::number((seat - 1) / c.core.GridCols + 1),
                                    QString::number((seat - 1) % c.core.GridCols + 1)};
        // The booths with examinees in turn; on the badge seats every booth.
        c.settings.SeatBoothTable[seat] = qint16(seat >= FirstBadgeSeat && seat < FirstSourceSeat
                                                     ? seat - FirstBadgeSeat + 1
                                                     : seat % 6 + 2);
        const quint8 source = quint8(seat >= FirstSourceSeat && seat < AnswererSeat ? seat - FirstSourceSeat + 1
                                                                                   : (seat - 1) % 12 + 1);
        c.seats.SeatMusicType[seat] = {source, source};
        const quint8 recorder = quint8(4 + seat % 3); // play, record, pause
        c.seats.SeatRecState[seat] = {recorder, recorder};
        row.PhoneRole = seat == AnswererSeat ? 2 : 1 + seat % 2;
        SeatControl &box = c.seats.controls.edit(E::ExamAnswerText, seat);
        box.Caption = QString(QLatin1Char("ABCD"[seat % 4]));
        box.BackColor = seat % 3 == 0 ? 0x8080FF : 0xC0FFC0;
    }
    for (int booth = 2; booth <= 7; ++booth)
        c.settings.ExamineeList[std::size_t(booth - 1)][1] =
            SettingsCell::text(QStringLiteral("%1.  %2").arg(booth, 2).arg(QLatin1String(Names[booth])));
}

void loadEveryFaceSet(Console &c)
{
    LoadTuitionIcons(c);
    LoadExerciseIcons(c);
    LoadBroadcastIcons(c);
    LoadFreeMusicIcons(c);
    LoadExamIcons(c);
    LoadQaIcons(c);
    LoadTranSysIcons(c);
    LoadCallIcons(c);
}

// Hides every seat's face controls before a map is drawn, as a view does
// for its own.
void hideFaces(Console &c)
{
    for (int i = 0; i < SeatElementCount; ++i) {
        const auto element = SeatElement(i);
        if (element == E::BackColorShap || elementInfo(element).kind == SeatControlKind::Line ||
            elementInfo(element).interactive)
            continue;
        for (int seat = 1; seat <= Seats; ++seat) {
            if (c.seats.controls.isShown(element, seat))
                c.seats.controls.edit(element, seat).Visible = false;
        }
    }
}

bool showsAFace(const Console &c, int seat)
{
    for (int i = 0; i < SeatElementCount; ++i) {
        const auto element = SeatElement(i);
        if (element != E::BackColorShap && elementInfo(element).kind != SeatControlKind::Line &&
            c.seats.controls.isShown(element, seat))
            return true;
    }
    return false;
}

QRect gridArea(const Console &c)
{
    QRect area;
    for (int seat = 1; seat <= Seats; ++seat)
        area = area.united(c.seats.SeatPos[seat]);
    return area.adjusted(-8, -8, 8, 8);
}

} // namespace

TEST(SeatFaceGallery, EveryStateInBothLabelModesOnTheSeatMap)
{
    RunningConsole app(Seats);
    ASSERT_TRUE(app.started());
    Console &c = app.console();
    loadEveryFaceSet(c);
    dressSeats(c);
    const QString folder = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    for (const bool codeMode : {true, false}) {
        c.seatmap.ShowLocateCodeFlag = codeMode ? 1 : 0;
        for (const GalleryMap &map : Maps) {
            hideFaces(c);
            for (int seat = 1; seat <= Seats; ++seat)
                ShowSeatOperLayout(c, seat, stateOfSeat(map, seat));
            const QImage shot = app.shot();
            for (int seat = 1; seat <= Seats; ++seat)
                EXPECT_TRUE(showsAFace(c, seat)) << "state " << stateOfSeat(map, seat);
            if (map.firstState == 65) {
                for (int booth = 1; booth <= 12; ++booth) {
                    const SeatControl &badge = c.seats.controls.at(E::NoImage, FirstBadgeSeat + booth - 1);
                    EXPECT_GT(PictureShown(shot, badge.Bounds, facePictureKey(boothBadgePicture(booth))), 0.8)
                        << "booth " << booth;
                    const SeatControl &music = c.seats.controls.at(E::MusicImage, FirstSourceSeat + booth - 1);
                    EXPECT_GT(PictureShown(shot, music.Bounds, facePictureKey(musicPicture(booth))), 0.8)
                        << "source " << booth;
                }
            }
            if (folder.isEmpty())
                continue;
            const QString name = QStringLiteral("seat_faces_%1_mode_%2.png")
                                     .arg(codeMode ? QStringLiteral("code") : QStringLiteral("text"),
                                          QLatin1String(map.file));
            EXPECT_TRUE(shot.copy(gridArea(c)).save(QDir(folder).filePath(name))) << name.toStdString();
        }
    }
}
