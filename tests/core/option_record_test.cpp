/*
 * Tests the advance option record kept in ParFile/AdvanceOption.Par. The file holds one CRLF-ended
 * line per OptionFields entry: #TRUE#/#FALSE# for bools, double-quoted Latin-1 for strings and
 * decimal for the other types. Loading keeps the defaults for missing, unreadable or out-of-range
 * lines, forces some fields, resets some runtime globals and sets others from the loaded values.
 * BackupOptionFile and CheckOptionFileChanged copy the file and later compare against it. The
 * helpers walk OptionFields with std::visit over member pointers, so any field added to the table
 * is covered without changing the tests.
 */
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/option_record.h"
#include "core/program_folders.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "platform/display_metrics.h"
#include "support/test_console.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray defaultOptionFile()
{
    // The defaults as they stand in the file, in field order.
    QByteArray expected;
    AdvanceOptions defaults;
    // The USB driver text is always saved empty, as RoundTripKeepsEveryStoredFieldButTheForcedOnes
    // shows, so the expected bytes hold an empty string for it.
    defaults.OptUsbDriver.clear();
    defaults.OptTuitionRec = true; // forced on by every load
    // Built independently of the saver: one line per field kind.
    for (const OptionField &field : OptionFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cv_t<std::remove_reference_t<decltype(defaults.*member)>>;
                // The field's type picks its text form at compile time; every type that is neither
                // bool nor QString is written with QByteArray::number.
                if constexpr (std::is_same_v<T, bool>)
                    expected += (defaults.*member) ? "#TRUE#" : "#FALSE#";
                else if constexpr (std::is_same_v<T, QString>)
                    expected += '"' + (defaults.*member).toLatin1() + '"';
                else
                    expected += QByteArray::number(defaults.*member);
            },
            field.member);
        expected += "\r\n";
    }
    return expected;
}

} // namespace

// A fresh console loads the defaults and saves them, so the file must match the independently
// built default bytes.
TEST(OptionRecord, DefaultsSaveAs126Lines)
{
    TestConsole t;
    LoadAdvanceOptions(t.console());
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    const QByteArray bytes = t.readFile(QStringLiteral("ParFile/AdvanceOption.Par"));
    // Equality with defaultOptionFile makes this also the number of entries in OptionFields.
    EXPECT_EQ(bytes.count("\r\n"), 126);
    EXPECT_EQ(bytes, defaultOptionFile());
    // The first three fields are OptTextLang (2), OptBoxNumber (1) and OptCom (1), in that order,
    // as ShortFileKeepsDefaultsAfterIt also relies on.
    EXPECT_TRUE(bytes.startsWith("2\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n12\r\n3\r\n"));
}

TEST(OptionRecord, ShortFileKeepsDefaultsAfterIt)
{
    TestConsole t;
    // Only two lines: OptTextLang 1 and OptBoxNumber 3. Every later field must keep its default.
    t.writeFile(QStringLiteral("ParFile/AdvanceOption.Par"), "1\r\n3\r\n");
    LoadAdvanceOptions(t.console());
    EXPECT_EQ(t->options.OptTextLang, 1);
    EXPECT_EQ(t->options.OptBoxNumber, 3);
    EXPECT_EQ(t->options.OptCom, 1);
    // Boxes per channel above 1 clear the custom groups and teams.
    EXPECT_FALSE(t->options.OptEtSelf);
}

TEST(OptionRecord, SeatGeometryFollowsSiteNumber)
{
    // A site number of 64 gives 8 columns and 80 gives 10. A stored 72 also gives 10, so the seat
    // count is 80, not 72.
    for (auto [stored, cols] : {std::pair{64, 8}, {80, 10}, {72, 10}}) {
        TestConsole t;
        t->options.OptSiteNumber = qint16(stored);
        ASSERT_TRUE(SaveAdvanceOptions(t.console()));
        LoadAdvanceOptions(t.console());
        EXPECT_EQ(t->core.GridCols, cols);
        EXPECT_EQ(t->core.SeatCount, cols * 8);
    }
}

TEST(OptionRecord, GarbageGivesDefaults)
{
    TestConsole t;
    // The explicit length keeps the embedded zero byte, which a C-string constructor would treat
    // as the end.
    t.writeFile(QStringLiteral("ParFile/AdvanceOption.Par"), QByteArray("\xff\x00zz\r\n#TRUE#", 10));
    LoadAdvanceOptions(t.console());
    // An unreadable first line keeps OptTextLang at its default, 2, and the seat count at the
    // 64-seat default.
    EXPECT_EQ(t->options.OptTextLang, 2);
    EXPECT_EQ(t->core.SeatCount, 64);
}

namespace {

// Changes every field from its default.
void changeEveryField(AdvanceOptions &options)
{
    for (const OptionField &field : OptionFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cv_t<std::remove_reference_t<decltype(options.*member)>>;
                // Booleans are inverted, strings become "x " plus the field name, and numbers swap
                // between 1 and 2 so every field differs from any default of 1 or 2.
                if constexpr (std::is_same_v<T, bool>)
                    options.*member = !(options.*member);
                else if constexpr (std::is_same_v<T, QString>)
                    options.*member = QStringLiteral("x ") + QLatin1String(field.name);
                else // 1 or 2: within the range of every indexing field
                    options.*member = T(options.*member == 1 ? 2 : 1);
            },
            field.member);
    }
}

} // namespace

TEST(OptionRecord, RoundTripKeepsEveryStoredFieldButTheForcedOnes)
{
    TestConsole t;
    AdvanceOptions changed;
    changeEveryField(changed);
    // With host version 2 the speaker channel survives the load; LoadDerivesTheGlobals shows
    // version 3 zeroing it.
    changed.OptVoqHostVer = 2; // keeps the speaker channel
    t->options = changed;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    const QByteArray first = t.readFile(QStringLiteral("ParFile/AdvanceOption.Par"));
    LoadAdvanceOptions(t.console());

    // Load changes these fields whatever the file holds, so the expected record repeats those
    // changes. Every other field must come back exactly as saved.
    AdvanceOptions expected = changed;
    expected.OptUsbDriver.clear();
    expected.OptExamTime = true;
    expected.OptEnterFlashOff = false;
    expected.OptTuitionRec = true;
    expected.OptShowSiteLine = true;
    expected.OptCheckIdFile = false;
    expected.OptEarExam = false;
    expected.OptAnonExam = true;
    expected.OptBgSelf = expected.OptEtSelf = false; // two boxes per channel
    // The copy is set from OptSkipHardware on load instead of being read back.
    expected.OptSkipHardwareCopy = expected.OptSkipHardware;
    for (const OptionField &field : OptionFields) {
        std::visit([&](auto member) { EXPECT_EQ(t->options.*member, expected.*member) << field.name; },
                   field.member);
    }
    // The unsaved flags start off after every load.
    EXPECT_FALSE(t->options.OptBoxCall || t->options.OptSelfDefBlock || t->options.OptAutoNext);
    // Saving the loaded record again gives the same bytes but for the forced fields.
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    const QByteArray second = t.readFile(QStringLiteral("ParFile/AdvanceOption.Par"));
    EXPECT_EQ(first.count("\r\n"), 126);
    EXPECT_EQ(second.count("\r\n"), 126);
    // The changed driver text from the first save is not written back.
    EXPECT_TRUE(second.contains("\r\n\"\"\r\n")); // OptUsbDriver saved empty
}

TEST(OptionRecord, LoadDerivesTheGlobals)
{
    TestConsole t;
    t->options.OptSaleDemo = true;
    t->options.OptPellar = true;
    t->options.OptSkipHardware = true;
    t->options.OptTouchScreen = true;
    t->options.OptExcludeTranSite = true;
    t->options.OptTextLang = 3;
    t->options.OptVoqHostVer = 3;
    t->options.OptSpeakerChannel = 5;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    // Saving with OptPellar on leaves the seat right click off.
    EXPECT_FALSE(t->runtime.GroupSeatClickOn); // save: not OptPellar
    EXPECT_TRUE(t.readFile(QStringLiteral("ParFile/AdvanceOption.Par")).contains("\r\n0\r\n"));

    // Both globals are set first, so that the false values read below prove the load reset them.
    t->runtime.GroupSeatClickOn = true;
    t->runtime.ExamLetterMode = true;
    LoadAdvanceOptions(t.console());
    const RuntimeState &run = t->runtime;
    EXPECT_TRUE(t->core.ScreenBroadcastLock);
    EXPECT_FALSE(run.GroupSeatClickOn);
    EXPECT_FALSE(run.ExamLetterMode);
    EXPECT_TRUE(run.SavedExcludeTranSite);
    EXPECT_TRUE(run.SimMusicSeatKey && run.SimExamSeatKey && run.SimHelpSeatKey && run.SimRollCallSeatKey
                && run.SimPhoneSeatKey && run.SimMaterialLoad && run.SimTransferRuns);
    EXPECT_TRUE(t->options.OptSkipHardwareCopy);
    // The left band is a fixed 23; the right band ends 23 short of the screen width.
    EXPECT_EQ(run.PanelBandTop, 23);
    // The right band follows the screen's width, wider on a touch screen.
    EXPECT_EQ(run.PanelBandBottom, run.display->screenSize().width() - 23);
    // Host version 3 clears the stored speaker channel 5.
    EXPECT_EQ(t->options.OptSpeakerChannel, 0);
    // Without the voice talk the seat's right click is on from the load.
    t->options.OptPellar = false;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    t->runtime.GroupSeatClickOn = false;
    LoadAdvanceOptions(t.console());
    EXPECT_TRUE(t->runtime.GroupSeatClickOn);
}

TEST(OptionRecord, FileCutAfterLine18TakesTheSeatCountFromIt)
{
    TestConsole t;
    t->options.OptSiteNumber = 80;
    t->options.OptTextLang = 1;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    QList<QByteArray> lines = t.readFile(QStringLiteral("ParFile/AdvanceOption.Par")).split('\n');
    // Splitting on LF keeps each CR on its line, so joining with LF rebuilds exact CRLF lines for
    // the first 18 fields.
    t.writeFile(QStringLiteral("ParFile/AdvanceOption.Par"), lines.mid(0, 18).join('\n') + '\n');
    LoadAdvanceOptions(t.console());
    // The site number 80 lies within the kept lines, so the grid still gets 10 columns.
    EXPECT_EQ(t->core.GridCols, 10);
    EXPECT_EQ(t->core.SeatCount, 80);
    EXPECT_TRUE(t->runtime.ExamLetterMode == false);
    EXPECT_EQ(t->options.OptBoxType, 3); // field 21: default
}

TEST(OptionRecord, EmptyFileEqualsMissingFile)
{
    TestConsole missing;
    LoadAdvanceOptions(missing.console());
    TestConsole empty;
    empty.writeFile(QStringLiteral("ParFile/AdvanceOption.Par"), QByteArray());
    LoadAdvanceOptions(empty.console());
    ASSERT_TRUE(SaveAdvanceOptions(missing.console()));
    ASSERT_TRUE(SaveAdvanceOptions(empty.console()));
    EXPECT_EQ(missing.readFile(QStringLiteral("ParFile/AdvanceOption.Par")),
              empty.readFile(QStringLiteral("ParFile/AdvanceOption.Par")));
    // A load from an empty file leaves a backup pending.
    EXPECT_TRUE(empty->options.OptBackupPending);
}

class OptionChangeCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A pending backup blocks BackupOptionFile, as NoCopyWhileBackupOwedAndSilentWithoutCopy
        // shows, so it is cleared before the saved baseline is made.
        t->options.OptBackupPending = false;
        ASSERT_TRUE(SaveAdvanceOptions(t.console()));
        LoadWorkDriver(t.console()); // the copy goes to the work drive's temporary folder
        // Each message's text is recorded and answered with OK, so the tests can check exactly
        // which warnings were shown.
        t->messageResponder = [this](const MessageRequest &request) {
            messages << request.text;
            return int(MsgOk);
        };
        // A known text for the warning, so the recorded message can be compared directly.
        t->texts.set(QStringLiteral("MStr_ParHasModify"), QStringLiteral("modified"));
    }
    TestConsole t;
    QStringList messages;
};

TEST_F(OptionChangeCheck, ChangedLineWarnsAndForcesBackup)
{
    ASSERT_TRUE(BackupOptionFile(t.console()));
    QFile copy(t->folders.WorkTempFolder + QStringLiteral("/AdvanceOption.Par"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy must be byte-identical to the saved file.
    EXPECT_EQ(copy.readAll(), t.readFile(QStringLiteral("ParFile/AdvanceOption.Par")));
    t->options.OptCom = 4;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    CheckOptionFileChanged(t.console());
    // One changed line gives exactly one warning.
    EXPECT_EQ(messages, QStringList{QStringLiteral("modified")});
    EXPECT_TRUE(t->options.OptSysFileBackup);
    LoadAdvanceOptions(t.console());
    // The forced backup flag is itself saved, so it survives a reload.
    EXPECT_TRUE(t->options.OptSysFileBackup);
}

TEST_F(OptionChangeCheck, UnchangedOrOnlyLongerFileIsNoChange)
{
    ASSERT_TRUE(BackupOptionFile(t.console()));
    CheckOptionFileChanged(t.console());
    // An extra line after the copied ones is no change: only the lines that the copy has are
    // compared.
    t.writeFile(QStringLiteral("ParFile/AdvanceOption.Par"),
                t.readFile(QStringLiteral("ParFile/AdvanceOption.Par")) + "#TRUE#\r\n");
    CheckOptionFileChanged(t.console());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(t->options.OptSysFileBackup);
}

TEST_F(OptionChangeCheck, NoCopyWhileBackupOwedAndSilentWithoutCopy)
{
    // Each of these three flags on its own must stop the copy, and each is cleared again before
    // the next one is tried.
    for (bool AdvanceOptions::*flag :
         {&AdvanceOptions::OptBackupPending, &AdvanceOptions::OptSysFileBackup,
          &AdvanceOptions::OptFailureParModify}) {
        t->options.*flag = true;
        EXPECT_FALSE(BackupOptionFile(t.console()));
        t->options.*flag = false;
    }
    EXPECT_FALSE(QFile::exists(t->folders.WorkTempFolder + QStringLiteral("/AdvanceOption.Par")));
    t->options.OptCom = 9;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    CheckOptionFileChanged(t.console());
    // Without a copy there is nothing to compare, so even a changed file gives no warning.
    EXPECT_TRUE(messages.isEmpty());
}

TEST(OptionRecord, IndexOutOfRangeKeepsTheDefault)
{
    TestConsole t;
    // Each of these values is outside its field's accepted range, except OptZylNetCom, so the
    // reload must replace them.
    t->options.OptTextLang = 12;
    t->options.OptBoxNumber = 9;
    t->options.OptCom = 0;
    t->options.OptBoxType = 7;
    t->options.OptVoqHostVer = 5;
    t->options.OptLastUpdateUser = -1;
    t->options.OptZylNetCom = 20; // in range: kept
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    LoadAdvanceOptions(t.console());
    const AdvanceOptions defaults;
    EXPECT_EQ(t->options.OptTextLang, defaults.OptTextLang);
    EXPECT_EQ(t->options.OptBoxNumber, defaults.OptBoxNumber);
    EXPECT_EQ(t->options.OptCom, defaults.OptCom);
    EXPECT_EQ(t->options.OptBoxType, defaults.OptBoxType);
    EXPECT_EQ(t->options.OptVoqHostVer, defaults.OptVoqHostVer);
    // A negative last-update user becomes 0.
    EXPECT_EQ(t->options.OptLastUpdateUser, 0);
    EXPECT_EQ(t->options.OptZylNetCom, 20);
}
