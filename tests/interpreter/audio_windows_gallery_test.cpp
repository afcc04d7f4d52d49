// The audio-source windows as the teacher sees them: the real windows,
// shown offscreen and grabbed, in English and Chinese; in every built-in
// language no caption, list entry or button text is cut off.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/audio_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/interpreter_tests --gtest_filter='AudioWindowsGallery.*'
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "link_files.h"
#include "music_connect_lab.h"

#include "interpreter/ear_source_form.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/music_connect_form.h"
#include "interpreter/music_map_form.h"
#include "interpreter/vol_form.h"
#include "panel/button_panel.h"
#include "support/window_shots.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A lab with its sources linked: the teacher, both computers, a DVD with
// its input and port, the amplifier; the audio list's first names written.
void dress(Console &c, MusicConnectLab &lab)
{
    const bool vb = c.options.OptVoqHostVer >= 3;
    if (vb) {
        lab.music(1, 0, 1);
        lab.music(2, 5, 6);
        lab.music(3, 6, 7);
        lab.music(4, 1, 2);
        lab.video(1, Teacher, 0);
        lab.video(2, ControlPc, 7);
        lab.video(3, ContentPc, 8);
        lab.video(4, Dvd, 1);
    } else {
        lab.enable({{2, Teacher}, {3, ControlPc}, {4, ContentPc}, {12, Dvd}, {14, 12}});
        lab.video(1, Dvd, 1);
        lab.video(2, ControlPc, 7);
        lab.music(1, 12, 1);
        lab.music(9, 40, 5);
        c.options.OptSpeakerChannel = 40;
    }
    c.settings.VideoCombChoice = 9;
    c.options.OptDispControlPc = true;
    c.options.OptProduct = 1;
    c.options.OptStPc = true;
    c.options.OptStEar = true;
    c.runtime.EarSourceType = 2;
    c.runtime.EarSourceVolume = 3;
    c.interpreter.VolumeButton = 1;
    c.interpreter.VolumeChannel = 1;
    c.interpreter.VolumeCaption = SourceTypeName(c.texts, Dvd);
    BuildSourceChannelOrder(c);
}

struct Shot {
    const char *name;
    int hostVersion;
    std::function<std::unique_ptr<QWidget>(Console &)> open;
};

const Shot Shots[] = {
    {"audio_music_connect_host2", 2, [](Console &c) { return std::make_unique<MusicConnectForm>(c); }},
    {"audio_music_connect_host4", 4, [](Console &c) { return std::make_unique<MusicConnectForm>(c); }},
    {"audio_music_map", 2, [](Console &c) { return std::make_unique<MusicMapForm>(c); }},
    {"audio_ear_source", 2, [](Console &c) { return std::make_unique<EarSourceForm>(c); }},
    {"audio_ear_source_compact", 2,
     [](Console &c) {
         c.options.OptStPc = false;
         return std::make_unique<EarSourceForm>(c);
     }},
    {"audio_vol", 2, [](Console &c) { return std::make_unique<VolForm>(c); }},
};

TEST(AudioWindowsGallery, EveryWindowInEnglishAndChineseAndNoTextCutOff)
{
    for (const Shot &shot : Shots) {
        for (int language : {2, 1, 3}) {
            SCOPED_TRACE(std::string(shot.name) + " language " + std::to_string(language));
            MusicConnectLab lab(shot.hostVersion);
            Console &c = lab.c();
            UseLanguage(c, language);
            dress(c, lab);
            std::unique_ptr<QWidget> window = shot.open(c);
            CheckGalleryShot(*window, shot.name, language);
            window->close();
        }
    }
}

// Without student PCs but with student headphones only the level and the
// two buttons show, both usable.
TEST(AudioWindowsGallery, TheCompactEarphoneWindowKeepsBothButtonsApart)
{
    for (bool compact : {false, true}) {
        MusicConnectLab lab;
        Console &c = lab.c();
        c.options.OptStPc = !compact;
        c.options.OptStEar = true;
        EarSourceForm form(c);
        ShootWindow(form);
        EXPECT_EQ(form.SourceFrame()->isVisible(), !compact);
        const QRect ok = form.SetButton()->geometry();
        const QRect close = form.CancelButton()->geometry();
        EXPECT_FALSE(ok.intersects(close));
        EXPECT_FALSE(ok.intersects(form.VolFrame()->geometry()));
        EXPECT_TRUE(form.rect().contains(ok) && form.rect().contains(close));
        EXPECT_EQ(form.height() < 250, compact) << form.height();
        form.close();
    }
}

} // namespace
