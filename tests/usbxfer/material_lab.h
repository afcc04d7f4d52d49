#pragma once

// The running console of the material tests: students 1 to 4 at seats 1 to
// 4, teacher Ann and class 1A picked, box type 4 with student recorders,
// the boxes' storage simulated (it shows up on the PC when the fake host
// unit receives the link frame), the material in a folder of the test and
// a converter that writes its VOA and ends.
#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_file_names.h"
#include "hostlink/hostlink_state.h"
#include "modes/function_modes.h"
#include "options/window_input.h"
#include "platform/folder_list_box.h"
#include "support/class_pick.h"
#include "support/desk_lab_start.h"
#include "support/fake_host_console.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/simulated_box_drives.h"
#include "usbxfer/box_doctor_form.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/stuff_make_load_form.h"
#include "usbxfer/usbxfer_state.h"
#include "window_clicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using Files = std::map<QString, QByteArray>;

// What the converter stand-in writes for every WAV.
const QByteArray EncodedVoa = QByteArrayLiteral("VOA encoded by the lab's converter");
const QByteArray LessonWav = QByteArrayLiteral("RIFF lesson");
const QByteArray SongMp3 = QByteArrayLiteral("ID3 song");
// What the teacher recorded on the teacher box at segment 9.
const QByteArray TeacherRecording = QByteArrayLiteral("VOA recorded on the teacher box");
// What the simulated boxes keep in their marker file.
const QByteArray Marker = QByteArrayLiteral("box\r\n");

// A track the teacher adds on the Script tab.
struct Track {
    bool teacher = false;
    bool students = false;
    int segment = 0;
    QString file;  // in the material folder, or "  No. NN" of the teacher box
    QString title; // the headline
};

class MaterialLab : public ::testing::Test {
protected:
    // The lab with boxes of boxType; options changes the lab's options.
    void startLab(int boxType = 4, const std::function<void(AdvanceOptions &)> &options = {})
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(boxType, 2, {1, 2, 3, 4}, [&](AdvanceOptions &o) {
            o.OptTextLang = 2;
            o.OptStudentDigRecorder = true;
            o.OptIgnorePassword = true;
            if (options)
                options(o);
        });
        ASSERT_NO_FATAL_FAILURE(StartLabAtDesks(
            lab, 4, [](int seat) { return SeatLocateRow{QStringLiteral("1"), QString::number(seat)}; }));
        c().hostlink.Delays = LinkDelays{};
        material = lab.app.folder() + QStringLiteral("/material");
        QDir().mkpath(material);
        write(material + QStringLiteral("/LESSON.WAV"), LessonWav);
        write(material + QStringLiteral("/SONG.MP3"), SongMp3);
        drives = std::make_unique<SimulatedBoxDrives>(c(), lab.host);
        lab.app.writeFile(QStringLiteral("Encoder.exe"), "converter");
        lab.app.launcher->childRun = [](const QStringList &arguments, FakeLaunchedProgram &program) {
            QFile voa(arguments.at(1));
            if (voa.open(QIODevice::WriteOnly))
                voa.write(EncodedVoa);
            program.running = false;
        };
        lab.host.collect();
        lab.host.clearFrames();
    }

    Console &c() { return lab.console(); }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static void addTrack(StuffMakeLoadForm &form, const Track &track)
    {
        if (form.TeacherCheck()->isChecked() != track.teacher)
            clickControl(form.TeacherCheck());
        if (form.StudentCheck()->isChecked() != track.students)
            clickControl(form.StudentCheck());
        PickWithKeys(form.SegNoCombo(), QString::number(track.segment).rightJustified(4, QLatin1Char(' ')));
        if (form.TopicText()->isEnabled()) {
            form.TopicText()->clear();
            typeText(form.TopicText(), track.title);
        }
        clickLine(track.file.startsWith(QLatin1String("  No. ")) ? form.VoaList() : form.FileList(), track.file);
        mouseClick(form.AddButton());
    }

    // Material item 2: the tracks, the range on the Run tab, Start; the
    // window's list after the run; then Close. during runs at every move of
    // the wait bar (DelayBar) of the run.
    QStringList download(const QList<Track> &tracks, int first, int last,
                         const std::function<void(StuffMakeLoadForm &)> &after = {},
                         const std::function<void(StuffMakeLoadForm &)> &during = {}, int repeats = 0)
    {
        QStringList lines;
        if (c().core.CurrentFunction != 9) {
            EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9));
        }
        frames();
        const bool opened = workInModal<StuffMakeLoadForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 9, 2)); },
            [&](StuffMakeLoadForm &form) {
                form.openFolder(material);
                for (const Track &track : tracks)
                    addTrack(form, track);
                mouseClick(form.NextButton());
                EXPECT_EQ(form.SSTab()->currentIndex(), int(StuffMakeLoadForm::RunTab));
                PickWithKeys(form.StartNoCombo(), QString::number(first).rightJustified(3, QLatin1Char(' ')));
                PickWithKeys(form.EndNoCombo(), last ? QString::number(last).rightJustified(3, QLatin1Char(' '))
                                                     : QString());
                if (repeats) {
                    EXPECT_TRUE(form.RepeatCombo()->isVisible());
                    PickWithKeys(form.RepeatCombo(), QString::number(repeats));
                }
                if (during)
                    QObject::connect(form.DelayBar(), &QProgressBar::valueChanged, &form, [&] { during(form); });
                mouseClick(form.AddButton());
                for (int i = 0; i < form.DriverList()->count(); ++i)
                    lines << form.DriverList()->item(i)->text();
                if (after)
                    after(form);
                mouseClick(form.CancelButton());
            });
        EXPECT_TRUE(opened);
        return lines;
    }

    // Material item 4 (the panel lays no button out for it: its handler
    // as the item's click calls it): the range, Detecting, then what the
    // teacher does after the run; Close.
    QStringList detect(int first, int last, const std::function<void(BoxDoctorForm &)> &after = {})
    {
        QStringList lines;
        if (c().core.CurrentFunction != 9) {
            EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9));
        }
        frames();
        const bool opened = workInModal<BoxDoctorForm>(
            [&] {
                c().core.CurrentFunctionItem = 4;
                HandleStuffMakeButton(c(), 4, true);
            },
            [&](BoxDoctorForm &form) {
                PickWithKeys(form.StartNoCombo(), first ? QString::number(first).rightJustified(3) : QString());
                PickWithKeys(form.EndNoCombo(), last ? QString::number(last).rightJustified(3) : QString());
                mouseClick(form.AutoButton());
                for (int i = 0; i < form.DriverList()->count(); ++i)
                    lines << form.DriverList()->item(i)->text();
                EXPECT_FALSE(form.StopButton()->isEnabled());
                EXPECT_TRUE(form.SetButton()->isEnabled());
                if (after)
                    after(form);
                mouseClick(form.SetButton());
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(c().core.CurrentFunctionItem, 0);
        return lines;
    }

    QByteArray unlinkAll()
    {
        return QByteArray("l") + char(101) + char(100 + lab.console().core.SeatCount) + QByteArray("00\r");
    }

    // The status words of the lines, in their order.
    static QStringList words(const QStringList &lines)
    {
        QStringList out;
        for (const QString &line : lines)
            out << line.section(QLatin1Char(' '), -1);
        return out;
    }
    // The one download log of the runs so far.
    QByteArray downloadLog()
    {
        const QDir dir(lab.app.folder() + QStringLiteral("/Report/Download"));
        const QStringList logs = dir.entryList(QDir::Files);
        if (logs.size() != 1)
            return QByteArray("<") + QByteArray::number(logs.size()) + " logs>";
        QFile file(dir.filePath(logs.first()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QList<QByteArray> frames()
    {
        lab.host.collect();
        QList<QByteArray> out;
        for (const auto &frame : lab.host.frames())
            out << frame.bytes;
        lab.host.clearFrames();
        return out;
    }

    FakeHostConsole lab;
    QString material;
    std::unique_ptr<SimulatedBoxDrives> drives;
};

inline QByteArray link(char letter, int box)
{
    return QByteArray(1, letter) + char(box + 100) + char(box + 100) + QByteArray("00\r");
}
