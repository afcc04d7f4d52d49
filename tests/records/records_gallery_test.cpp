// The bonus sheet and the three aggregation windows as the teacher sees
// them, in English and Chinese: the real windows, shown offscreen and
// grabbed, with a class whose records were read in.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/records_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/records_tests --gtest_filter='RecordsGallery.*'
#include "records_fixture.h"

#include "core/core_state.h"
#include "records/add_score_form.h"
#include "records/aggregation_totals.h"
#include "records/aggregation_window.h"
#include "records/record_import.h"
#include "records/record_text.h"
#include "records/score_formulas.h"

#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// A lesson's records of the class, read into the three aggregations.
void dressRoom(RecordsRoom &room, int language)
{
    // Language code 2 takes the first list and any other code takes the second; each list holds
    // six names, one for each seat from 1 to 6.
    const QStringList names = language == 2 ? QStringList{"Tomas", "Ilse", "Bram", "Nora", "Marlene", "Jan"}
                                            : QStringList{"陳大文", "林一", "王五", "李四", "張美玲", "趙六"};
    room.teacherAndClass(language == 2 ? QStringLiteral("Hanna") : QStringLiteral("王老師"),
                         language == 2 ? QStringLiteral("5A") : QStringLiteral("五年二班"));
    // The third argument of room.seat for each seat, indexed by seat number minus one.
    const int states[] = {1, 2, 3, 1, 4, 1};
    for (int n = 1; n <= 6; ++n) {
        // The ids come out as S001 to S006; the "S00" prefix fits only while n stays a single
        // digit.
        room.student(n, names[n - 1], QStringLiteral("S00%1").arg(n));
        room.seat(n, n, states[n - 1]);
    }
    RecordsState &r = room->records;
    // Bonus entries pair a value string, right-aligned in six characters, with a reason; entry 4
    // has an empty reason, and entries 3, 5 and 6 are left unset.
    r.BonusTable[1] = {QStringLiteral("   2.5"), language == 2 ? QStringLiteral("helped a classmate") : QStringLiteral("幫助同學")};
    r.BonusTable[2] = {QStringLiteral("  -1.0"), language == 2 ? QStringLiteral("late homework") : QStringLiteral("作業遲交")};
    r.BonusTable[4] = {QStringLiteral("  10.0"), QString()};
    // All three aggregations are emptied first, so they hold only the records imported below.
    for (RecordFamily f : {RecordFamily::RollCall, RecordFamily::Bonus, RecordFamily::Score})
        ClearAggregation(room.console(), f);
    // Writes the lines as a file in the room's folder through room.ansi, then imports it into the
    // given family; the file name is streamed if the import is not Imported.
    const auto put = [&](const QString &name, const QStringList &lines, RecordFamily family) {
        room.write(name, room.ansi(lines));
        EXPECT_EQ(ImportRecord(room.console(), family, room.t.folder(), name), Imported) << name.toStdString();
    };
    put(QStringLiteral("calls-0503"), RollCallRecordLines(room.console(), QStringLiteral("calls-0503"), ExampleTime, 6),
        RecordFamily::RollCall);
    // Seat 2's third argument changes from 2 to 1 between the two roll calls, so the two roll-call
    // records differ at that seat.
    room.seat(2, 2, 1);
    put(QStringLiteral("calls-0510"), RollCallRecordLines(room.console(), QStringLiteral("calls-0510"), ExampleTime, 6),
        RecordFamily::RollCall);
    put(QStringLiteral("bonus-0503"), BonusRecordLines(room.console(), QStringLiteral("bonus-0503"), ExampleTime, 6),
        RecordFamily::Bonus);
    // The score record is built by hand; its teacher and class lines come from the core state, so
    // they match what teacherAndClass set.
    const QStringList head{"", "* File name : quiz-1", "", "* Date : 2024/5/3", "* Time : 10:00:00", "",
                           "* Teacher : " + room->core.CurrentTeacher, "* Class : " + room->core.CurrentClass, "",
                           "* Type : Single", "* Questions : 10", "* Full mark : 100", "", "  *"};
    // Five students get a score and student 6 none; each body line holds a student number and a
    // bracketed score, closed by a final "*" line.
    put(QStringLiteral("quiz-1"),
        head + QStringList{"  1 [ 85]", "  2 [ 70]", "  3 [ 55]", "  4 [ 90]", "  5 [ 40]", "  *"},
        RecordFamily::Score);
    // Statistics are computed after the score import; formula rows 1 and 2 then each get operator
    // 1, with constants 0.8 and 10.
    ComputeScoreStatistics(room.console());
    ChooseFormulaOperator(room.console(), 1, 1);
    StoreFormulaConstant(room.console(), 1, QStringLiteral("0.8"));
    ChooseFormulaOperator(room.console(), 2, 1);
    StoreFormulaConstant(room.console(), 2, QStringLiteral("10"));
}

// A null grab fails the test. The picture is saved only when VOQ_SCREENSHOT_DIR is set, under the
// given name in that directory.
void keep(const QImage &shot, const QString &name)
{
    EXPECT_FALSE(shot.isNull()) << name.toStdString();
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name)));
    }
}

} // namespace

TEST(RecordsGallery, TheBonusSheetAndTheAggregationWindows)
{
    const std::pair<RecordFamily, const char *> windows[] = {
        {RecordFamily::RollCall, "CallEmbodyForm"}, {RecordFamily::Bonus, "AddEmbodyForm"},
        {RecordFamily::Score, "ReportEmbodyForm"}};
    for (const ShotLanguage &language : ShotLanguages) {
        RecordsRoom room(language.code);
        dressRoom(room, language.code);
        {
            // The form lives in its own block, so it is destroyed before any aggregation window is
            // built.
            AddScoreForm form(room.console());
            keep(ShootWindow(form), QStringLiteral("records_AddScoreForm_%1.png").arg(QLatin1String(language.suffix)));
        }
        for (const auto &[family, name] : windows) {
            AggregationWindow window(room.console(), family);
            // item(0) needs at least one imported file in the family; dressRoom imports two roll
            // calls and one record each for bonus and score.
            window.FileNameList()->item(0)->setSelected(true);
            keep(ShootWindow(window),
                 QStringLiteral("records_%1_list_%2.png").arg(QLatin1String(name), QLatin1String(language.suffix)));
            // Tab index 1 gives the "_sum_" picture; the first grab, made before the switch, is
            // the "_list_" one.
            window.SSTab()->setCurrentIndex(1);
            keep(ShootWindow(window),
                 QStringLiteral("records_%1_sum_%2.png").arg(QLatin1String(name), QLatin1String(language.suffix)));
        }
    }
}
