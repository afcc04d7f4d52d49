// The preset helpers: channel values, seat-locate texts and the seat lists
// of the setup window, clearing presets, the teachers' own preset files,
// and the entries of the video source window.
#include "camera/camera_presets.h"
#include "camera/camera_settings_files.h"
#include "camera/video_source_form.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "support/qt_printers.h"
#include "support/test_console.h"
#include "texts/text_sets.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// SetUp loads text set 2 for messages and options, which the seat texts and video source entries
// are compared against.
class CameraPresets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplyMessageTexts(c(), 2);
        ApplyOptionTexts(c(), 2);
    }
    Console &c() { return t.console(); }
    // Stores row and column as given, spaces included, so the tests can check how the helpers trim
    // them.
    void locate(int seat, const char *row, const char *column)
    {
        c().seats.SeatLocate[size_t(seat)] = {QLatin1String(row), QLatin1String(column)};
    }
    // Pan is set to the seat number to tell presets apart; Tilt is left as it was.
    void preset(int seat, int camera, int channel = 0)
    {
        CameraSeatPreset &p = c().settings.CameraSeatPresets[size_t(seat)];
        p.CameraNo = SettingsCell::number(camera);
        p.Pan = SettingsCell::number(seat);
        p.Zoom = SettingsCell::number(600);
        p.PresetSet = SettingsCell::flag(true);
        p.VideoChannel = SettingsCell::number(channel);
    }
    TestConsole t;
};

} // namespace

TEST_F(CameraPresets, ChannelListEntriesAsValues)
{
    // Indexes 0 to 80 keep their value; above 80 the value is 20 more (81 gives 101, 90 gives
    // 110).
    const int cases[][2] = {{0, 0}, {15, 15}, {80, 80}, {81, 101}, {82, 102}, {90, 110}};
    for (const auto &k : cases)
        EXPECT_EQ(CameraChannelValue(k[0]), k[1]) << k[0];
}

TEST_F(CameraPresets, SeatLocateTextsAndTheSeatListsOfTheCameras)
{
    // Seat 4 has padded parts and seat 9 has bare ones, so both give the code 3-5 after trimming.
    locate(4, " 3", "5 ");
    locate(9, "3", "5"); // the same code again
    locate(7, "12", "1");
    locate(2, "1", "2");
    EXPECT_EQ(GetSeatLocateText(c(), 4), QStringLiteral("3-5"));
    // The search trims around both parts, matches seats 4 and 9, and returns the lower seat.
    EXPECT_EQ(FindSeatByLocateText(c(), QStringLiteral(" 3-5")), 4) << "the lower of two seats";
    EXPECT_EQ(FindSeatByLocateText(c(), QStringLiteral("12 - 1")), 7);
    EXPECT_EQ(FindSeatByLocateText(c(), QStringLiteral("35")), -1) << "no hyphen";
    // Well formed, but no seat has row 4 and column 4.
    EXPECT_EQ(FindSeatByLocateText(c(), QStringLiteral("4-4")), -1);

    // Seat 9 is given its preset before seat 4, and both are on camera 1; the list entries carry a
    // leading space, unlike GetSeatLocateText.
    preset(9, 1);
    preset(4, 1);
    preset(7, 6);
    preset(2, 7); // no seat list beyond camera 6
    const auto lists = CameraSeatLists(c());
    EXPECT_EQ(lists[1], QStringList({QStringLiteral(" 3-5"), QStringLiteral(" 3-5")}));
    EXPECT_EQ(lists[6], QStringList{QStringLiteral("12-1")});
    for (int camera : {2, 3, 4, 5})
        EXPECT_TRUE(lists[size_t(camera)].isEmpty()) << camera;
}

TEST_F(CameraPresets, ClearingKeepsTheSeatsChannelAndOtherCameras)
{
    // Seat 12 is on camera 3 with channel 103; seat 13 is on camera 2 and must survive the clear.
    preset(12, 3, 103);
    preset(13, 2, 15);
    c().settings.CameraAreaBPresets[2] = {SettingsCell::number(5), SettingsCell::number(6), SettingsCell::number(7),
                                          SettingsCell::flag(true)};
    // Clearing camera 3 zeroes camera, pan and zoom and drops the set flag, but keeps the video
    // channel (103).
    ClearCameraSeatPresets(c(), 3);
    const CameraSeatPreset &cleared = c().settings.CameraSeatPresets[12];
    EXPECT_EQ(cleared.CameraNo.toNumber(), 0);
    EXPECT_EQ(cleared.Pan.toNumber(), 0);
    EXPECT_EQ(cleared.Zoom.toNumber(), 0);
    EXPECT_FALSE(cleared.PresetSet.toFlag());
    EXPECT_EQ(cleared.VideoChannel.toNumber(), 103);
    EXPECT_EQ(c().settings.CameraSeatPresets[13].CameraNo.toNumber(), 2);
    // The area B row loses its set flag and its tilt.
    ClearAreaBPreset(c(), 2);
    EXPECT_FALSE(c().settings.CameraAreaBPresets[2].Set.toFlag());
    EXPECT_EQ(c().settings.CameraAreaBPresets[2].Tilt.toNumber(), 0);
    // Row 11 is outside the table; this only checks that the call returns.
    ClearAreaAPreset(c(), 11); // beyond the table: nothing
}

TEST_F(CameraPresets, ATeachersOwnPresetsUntilApplyReturnsHimToTheCommonOnes)
{
    // The common file is written with camera 1; Tom's file, in his class folder, is written with
    // camera 2.
    preset(5, 1);
    ASSERT_TRUE(SaveMoveCcdPos(c(), true, QString()));
    preset(5, 2);
    ASSERT_TRUE(QDir(c().folders.ClassFolder).mkpath(QStringLiteral("Tom")));
    ASSERT_TRUE(SaveMoveCcdPos(c(), false, QStringLiteral("Tom")));
    TeacherRow &tom = c().core.Teachers[1];
    tom[1] = SettingsCell::text(QStringLiteral("*"));
    // The padded name must be trimmed to find folder Tom.
    tom[2] = SettingsCell::text(QStringLiteral(" Tom "));
    // A name that is no folder name never leads to a file.
    TeacherRow &odd = c().core.Teachers[2];
    odd[1] = SettingsCell::text(QStringLiteral("*"));
    // A name with a path separator; the comment above states it never leads to a file.
    odd[2] = SettingsCell::text(QStringLiteral("../ParFile"));

    LoadMoveCcdPos(c(), QStringLiteral("Tom"));
    EXPECT_EQ(c().settings.CameraSeatPresets[5].CameraNo.toNumber(), 2);
    // An empty name loads the common file again.
    LoadMoveCcdPos(c(), QString());
    EXPECT_EQ(c().settings.CameraSeatPresets[5].CameraNo.toNumber(), 1);
    // The teacher's file is removed, but the common MoveCcdPos.Par stays.
    DeleteTeacherPresetFiles(c());
    EXPECT_TRUE(QFileInfo::exists(c().parPath(QStringLiteral("MoveCcdPos.Par"))));
    LoadMoveCcdPos(c(), QStringLiteral("Tom"));
    EXPECT_EQ(c().settings.CameraSeatPresets[5].CameraNo.toNumber(), 1) << "Tom's file is gone";
}

TEST_F(CameraPresets, VideoSourceEntriesWithTheDocumentCameraAndTheBooths)
{
    SettingsTables &s = c().settings;
    // Each row pairs a music source text item with a value: row 1 gives item 6 with value 8, row 2
    // is skipped for its 0, and row 4 gives item 2 with value 7.
    s.VideoCombTable[1] = {SettingsCell::number(6), SettingsCell::number(8)};
    s.VideoCombTable[2] = {SettingsCell::number(3), SettingsCell::number(0)}; // no connector
    s.VideoCombTable[4] = {SettingsCell::number(2), SettingsCell::number(7)};
    // Appears as the document camera entry with value 9, after a blank entry valued -1.
    s.VideoCombChoice = 9;
    // Table values 3 and 11 appear below as booths 2 and 10, with values 102 and 110.
    s.SeatBoothTable[3] = 3;
    s.SeatBoothTable[8] = 11;
    const std::vector<VideoSourceEntry> material = {
        {QString(), -1},
        {c().texts.item("MStr_MusicSource", 6), 8},
        {c().texts.item("MStr_MusicSource", 2), 7},
        {QStringLiteral(" Document Camera "), 9},
    };
    EXPECT_EQ(VideoSourceEntries(c()), material);
    // In the interpreter system the booths follow, by their numbers as
    // texts ("10" before "2").
    c().core.CurrentFunction = 10;
    std::vector<VideoSourceEntry> withBooths = material;
    const QString first = c().texts.value("MStr_TranRoomNo_1"), last = c().texts.value("MStr_TranRoomNo_2");
    withBooths.push_back({QLatin1Char(' ') + first + QStringLiteral("10") + last, 110});
    withBooths.push_back({QLatin1Char(' ') + first + QStringLiteral("2") + last, 102});
    EXPECT_EQ(VideoSourceEntries(c()), withBooths);
}
