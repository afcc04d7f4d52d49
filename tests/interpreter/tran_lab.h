#pragma once

// The interpreter lab of the transfer tests: VOQ-KD boxes (type 4) on the
// fake host with booths on the booth page; the channel recorders and the
// booths' boxes hold their segments in simulated storage, which shows up
// on the PC when the fake host receives the link frame.
#include "core/core_state.h"
#include "interpreter_lab.h"

#include "core/folder_state.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/pc_to_voice_form.h"
#include "options/window_input.h"
#include "interpreter/voice_folder_form.h"
#include "interpreter/voice_to_pc_form.h"
#include "platform/folder_list_box.h"
#include "support/modal_answerer.h"
#include "support/simulated_box_drives.h"
#include "typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>

using Files = std::map<QString, QByteArray>;

// What a recorder or box recorded in segment s.
inline QByteArray Recording(const QString &who, int segment)
{
    return QStringLiteral("MP3 of %1, segment %2").arg(who).arg(segment).toLatin1();
}

// Segments first to last of a recorder, three-digit names (box type 4).
inline Files Segments(const QString &who, int first, int last)
{
    Files files;
    for (int s = first; s <= last; ++s)
        files[QString::number(s).rightJustified(3, QLatin1Char('0')) + QStringLiteral(".MP3")] = Recording(who, s);
    return files;
}

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The highest value each bar showed during a run.
struct BarsSeen {
    int channels = 0;
    int files = 0;
    int delay = 0;
    int longestWait = 0; // the largest maximum of the wait bar
    QStringList titles;  // the window's titles, each once
};

class TranLab : public InterpreterLab {
public:
    // With the audio integrator (voice) the panel offers the backup and the
    // load, without it the homework's collection.
    void startTran(const std::map<int, int> &booths, bool voice = true,
                   const std::function<void(AdvanceOptions &)> &adjust = {})
    {
        ASSERT_NO_FATAL_FAILURE(start(booths, [&](AdvanceOptions &o) {
            o.OptTranVoice = voice;
            if (adjust)
                adjust(o);
        }));
        c().hostlink.Delays = LinkDelays{};
        drives = std::make_unique<SimulatedBoxDrives>(c(), lab.host);
        clickFunction(10);
        ASSERT_EQ(c().core.CurrentFunction, 10);
        lab.host.collect();
        lab.host.clearFrames();
    }

    // The link frames that reached the host since the last call.
    QList<QByteArray> linkFrames()
    {
        QList<QByteArray> out;
        lab.host.collect();
        for (const auto &frame : lab.host.frames())
            if (frame.bytes.startsWith('L') || frame.bytes.startsWith('l'))
                out << frame.bytes;
        lab.host.clearFrames();
        return out;
    }

    // Ticks a channel by its picture or its box, as the teacher does.
    static void tick(VoiceToPcForm &form, int channel)
    {
        ASSERT_TRUE(form.NoCheck(channel)) << channel;
        ASSERT_TRUE(form.NoCheck(channel)->isEnabled()) << channel;
        if (!form.NoCheck(channel)->isChecked())
            mouseClick(form.NoCheck(channel));
    }
    static void untick(VoiceToPcForm &form, int channel)
    {
        if (form.NoCheck(channel) && form.NoCheck(channel)->isChecked())
            mouseClick(form.NoCheck(channel));
    }
    // Picks a segment in a list ("" for none).
    static void pickSegment(QComboBox *list, int segment)
    {
        PickWithKeys(list, segment > 0 ? QString::number(segment).rightJustified(3, QLatin1Char(' ')) : QString());
    }

    // In the voice folder window: the name typed over the offered one, OK.
    void nameFolder(const QString &name)
    {
        folderWindow.answerWith([name](VoiceFolderForm &form) {
            typeOver(form.FolderText(), name);
            mouseClick(form.SetButton());
        });
    }

    // Samples the window's bars while a run goes.
    void watchBars(TranTransferForm &form)
    {
        auto *timer = new QTimer(&form);
        QObject::connect(timer, &QTimer::timeout, &form, [this, &form] {
            bars.channels = qMax(bars.channels, form.Mp3Bar()->value());
            bars.files = qMax(bars.files, form.FileBar()->value());
            bars.delay = qMax(bars.delay, form.DelayBar()->value());
            bars.longestWait = qMax(bars.longestWait, form.DelayBar()->maximum());
            if (!bars.titles.contains(form.windowTitle()))
                bars.titles << form.windowTitle();
        });
        timer->start(0);
    }

    // Item 5 or 9: the window's channels ticked (all others unticked), the
    // range picked, Start; the teacher names the folder. The result lines
    // after the run, then Close.
    template <class Form>
    QStringList copyRun(int item, const QList<int> &channels, int first, int last, const QString &name,
                        const std::function<void(Form &)> &after = {})
    {
        QStringList lines;
        nameFolder(name);
        ModalAnswerer<Form> window([&](Form &form) {
            for (int channel = 1; channel <= 14; ++channel)
                untick(form, channel);
            for (int channel : channels)
                tick(form, channel);
            pickSegment(form.StartSegCombo(), first);
            pickSegment(form.EndSegCombo(), last);
            watchBars(form);
            mouseClick(form.StartButton());
            for (int row = 0; row < form.DriverList()->count(); ++row)
                lines << form.DriverList()->item(row)->text();
            if (after)
                after(form);
            mouseClick(form.CloseButton());
        });
        clickItem(10, item);
        EXPECT_EQ(window.shown(), 1);
        return lines;
    }

    // A click on a line of a list.
    static void clickEntry(QListWidget *list, int row)
    {
        ASSERT_GE(row, 0);
        list->scrollToItem(list->item(row));
        const QPointF at = list->visualItemRect(list->item(row)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &event);
        }
    }

    // Item 8: the folder clicked in the folder list, Start; the result lines.
    QStringList loadRun(const QString &folder)
    {
        QStringList lines;
        ModalAnswerer<PcToVoiceForm> window([&](PcToVoiceForm &form) {
            form.UsbDir()->setPath(QFileInfo(folder).path());
            const int row = form.UsbDir()->rowOf(folder);
            EXPECT_GE(row, 0);
            clickEntry(form.UsbDir(), row);
            watchBars(form);
            mouseClick(form.StartButton());
            for (int i = 0; i < form.DriverList()->count(); ++i)
                lines << form.DriverList()->item(i)->text();
            mouseClick(form.CloseButton());
        });
        clickItem(10, 8);
        EXPECT_EQ(window.shown(), 1);
        return lines;
    }

    QString voiceFolder(const QString &name) { return QDir(c().folders.VoiceFolder).filePath(name); }

    std::unique_ptr<SimulatedBoxDrives> drives;
    ModalAnswerer<VoiceFolderForm> folderWindow;
    BarsSeen bars;
};

// A result line: the name in 24 (25) columns, then the drive and count or "?".
inline QString FoundLine(const QString &name, const QString &drive, int files, int width = 24)
{
    return QStringLiteral("  ") + name.leftJustified(width) + QStringLiteral("  ") + drive + QStringLiteral(":  ")
           + QString::number(files).rightJustified(2) + QStringLiteral(" OK");
}
inline QString MissingLine(const QString &name, int width = 24)
{
    return QStringLiteral("  ") + name.leftJustified(width) + QString(10, QLatin1Char(' ')) + QStringLiteral(" ?");
}
