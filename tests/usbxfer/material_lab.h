#pragma once

// The running console of the material tests: students 1 to 4 at seats 1 to
// 4, teacher Ann and class 1A picked, box type 4 with student recorders,
// the boxes' storage simulated (it shows up on the PC when the fake host
// unit receives the link frame), the material in a folder of the test and
// a converter that writes its VOA and ends.
#include "core/console.h"
#include "core/settings_file_names.h"
#include "hostlink/hostlink_state.h"
#include "options/window_input.h"
#include "platform/folder_list_box.h"
#include "support/class_pick.h"
#include "support/desk_lab_start.h"
#include "support/fake_host_console.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/simulated_box_drives.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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
    void startLab()
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, {1, 2, 3, 4}, [&](AdvanceOptions &o) {
            o.OptTextLang = 2;
            o.OptStudentDigRecorder = true;
            o.OptIgnorePassword = true;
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
