// The interpreter system's windows as the teacher sees them: the real
// windows, shown offscreen and grabbed, in English and Chinese; in every
// built-in language no caption, list entry or button text is cut off.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/interpreter_*.png files of these windows come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/interpreter_tests --gtest_filter='TranWindowsGallery.*'
#include "music_connect_lab.h"

#include "classes/class_state.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "interpreter/audio_routing.h"
#include "interpreter/exam_list_form.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/pc_to_voice_form.h"
#include "interpreter/tran_transfer.h"
#include "interpreter/voice_folder_form.h"
#include "interpreter/voice_to_pc_form.h"
#include "support/window_shots.h"

#include <QDir>
#include <QTemporaryDir>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A class of eight seated students, booths 1 to 4 at seats 1 to 4; the
// examinee list of segment 2 partly filled.
void dress(Console &c)
{
    c.core.CurrentClass = QStringLiteral("3C");
    for (int seat = 1; seat <= 8; ++seat) {
        c.seats.SeatInfo[size_t(seat)].Active = true;
        c.seats.SeatInfo[size_t(seat)].StudentNo = qint16(seat + 10);
        c.classes.Students[size_t(seat + 10)].Name = QStringLiteral("Student %1").arg(seat + 10);
    }
    for (int seat = 1; seat <= 4; ++seat)
        c.settings.SeatBoothTable[size_t(seat)] = qint16(seat + 1);
    ResetBoothChannels(c);
    auto &list = c.settings.ExamineeList;
    list[1][2] = SettingsCell::text(QStringLiteral("15.  Student 15"));
    list[2][2] = SettingsCell::text(QStringLiteral("12.  Student 12"));
    list[13][2] = SettingsCell::text(QStringLiteral("Lecture 2, part 1"));
    list[14][2] = SettingsCell::text(QStringLiteral("Ms Chen"));
    c.interpreter.ExamineeSegment = 1;
}

struct Shot {
    const char *name;
    std::function<std::unique_ptr<QWidget>(Console &)> open;
};

// The backup window halfway through a run without the hardware: booth 1
// done, booth 2 in hand at its second file, the pause after the copy.
std::unique_ptr<QWidget> backupInHand(Console &c)
{
    c.settings.TranListFlags.fill(false);
    c.settings.TranListFlags[1] = c.settings.TranListFlags[2] = c.settings.TranListFlags[14] = true;
    c.settings.TranListFirst = 2;
    c.settings.TranListLast = 4;
    auto window = std::make_unique<VoiceToPcForm>(c);
    TranTransferView &view = c.interpreter.TranView;
    TranChannelRow done{true, QStringLiteral("Students Channel 1"), QStringLiteral("E"), 3};
    view.Lines = {TranResultLine(c, done, 24)};
    view.Caption = TranStepCaption(c, 2, "MStr_BackupOk");
    view.Running = true;
    view.StopEnabled = true;
    view.CloseEnabled = false;
    view.BoxesMax = 3;
    view.BoxesDone = 2;
    view.FilesMax = 3;
    view.FilesDone = 2;
    view.DelayMax = 750;
    view.DelayDone = 400;
    window->redraw();
    return window;
}

// A voice folder of the pictures' own.
QString galleryVoiceFolder()
{
    static QTemporaryDir drive;
    const QString voice = drive.filePath(QStringLiteral("Voice"));
    QDir().mkpath(voice);
    return voice;
}

// The load window on a voice folder that holds one backup.
std::unique_ptr<QWidget> loadFromBackup(Console &c)
{
    const QString backup = galleryVoiceFolder() + QStringLiteral("/3C(2026-12-10)");
    QDir().mkpath(backup + QStringLiteral("/01"));
    QDir().mkpath(backup + QStringLiteral("/Teacher"));
    c.settings.TranListFlags.fill(false);
    c.settings.TranListFlags[1] = c.settings.TranListFlags[14] = true;
    c.settings.TranListFirst = 2;
    c.settings.TranListLast = 4;
    SaveVoiceTransferList(c, backup + QStringLiteral("/Target.Par"));
    SaveVoiceTransferTable(c, backup + QStringLiteral("/RecList.Par"));
    c.folders.VoiceFolder2 = backup;
    return std::make_unique<PcToVoiceForm>(c);
}

const Shot Shots[] = {
    {"interpreter_exam_list", [](Console &c) { return std::make_unique<ExamListForm>(c); }},
    {"interpreter_voice_to_pc", backupInHand},
    {"interpreter_room_to_pc", [](Console &c) { return std::make_unique<RoomToPcForm>(c); }},
    {"interpreter_pc_to_voice", loadFromBackup},
    {"interpreter_voice_folder",
     [](Console &c) {
         // Today's class folder offered under the voice folder.
         InitTranChannels(c, false);
         c.folders.VoiceFolder = galleryVoiceFolder();
         return std::make_unique<VoiceFolderForm>(c);
     }},
};

TEST(TranWindowsGallery, EveryWindowInEnglishAndChineseAndNoTextCutOff)
{
    for (const Shot &shot : Shots) {
        for (int language : {2, 1, 3}) {
            SCOPED_TRACE(std::string(shot.name) + " language " + std::to_string(language));
            MusicConnectLab lab;
            Console &c = lab.c();
            UseLanguage(c, language);
            dress(c);
            std::unique_ptr<QWidget> window = shot.open(c);
            CheckGalleryShot(*window, shot.name, language);
            window->close();
        }
    }
}

} // namespace
