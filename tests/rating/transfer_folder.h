#pragma once

#include "boxcmd/booths.h"
#include "core/console.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "interpreter/voice_folders.h"
#include "support/fake_audio_devices.h"

#include <QDir>
#include <QString>

#include <initializer_list>

// A dated class folder as the interpreter's transfers leave it: the
// transfer list and the examinee list written by the console's own savers,
// the channel folders named as the transfers name them, one tone file a
// segment. The console's live lists are left as they were.
struct TransferFolder {
    Console &c;
    QString path;

    // Examinees of segments first..last: booth b sits student 10 * b +
    // segment; channels 13 and 14 hold a free text.
    void writeLists(int first, int last, std::initializer_list<int> channels, std::initializer_list<int> inUse)
    {
        SettingsTables &t = c.settings;
        const auto keptList = std::tuple(t.TranListFirst, t.TranListLast, t.TranListFlags);
        const ExamineeTable keptNames = t.ExamineeList;
        t.TranListFirst = qint16(first);
        t.TranListLast = qint16(last);
        t.TranListFlags.fill(false);
        for (int channel : channels)
            t.TranListFlags[size_t(channel)] = true;
        for (int channel = 1; channel <= ExamineeColumns; ++channel) {
            t.ExamineeList[size_t(channel)][0] = SettingsCell::flag(false);
            for (int segment = 1; segment < ExamineeRows; ++segment)
                t.ExamineeList[size_t(channel)][size_t(segment)] = SettingsCell::text(QString());
        }
        for (int channel : inUse) {
            t.ExamineeList[size_t(channel)][0] = SettingsCell::flag(true);
            for (int segment = 1; segment < ExamineeRows; ++segment)
                t.ExamineeList[size_t(channel)][size_t(segment)] = SettingsCell::text(
                    channel > 12 ? QStringLiteral("Text %1").arg(channel)
                                 : MakeExamineeEntry(10 * channel + segment,
                                                     QStringLiteral("Student %1").arg(10 * channel + segment)));
        }
        QDir().mkpath(path);
        SaveVoiceTransferList(c, QDir(path).filePath(QLatin1String(TransferListFileName)));
        SaveVoiceTransferTable(c, QDir(path).filePath(QLatin1String(ExamineeListFileName)));
        std::tie(t.TranListFirst, t.TranListLast, t.TranListFlags) = keptList;
        t.ExamineeList = keptNames;
    }

    // A recording of seconds under a channel folder; name is the file's.
    QString record(const QString &channelFolder, const QString &name, int seconds = 2)
    {
        const QString folder = QDir(path).filePath(channelFolder);
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(name);
        if (name.endsWith(QLatin1String(".WAV"), Qt::CaseInsensitive))
            WriteToneWave(file, {8000, 8, 1}, qint64(seconds) * 8000);
        else
            WriteToneMp3(file, {22050, 16, 1}, qint64(seconds) * 22050);
        return file;
    }
    // The booth backup's file of a booth channel and segment.
    QString recordVoice(int channel, int segment, int seconds = 2)
    {
        return record(VoiceChannelFolderName(channel), VoiceSegmentFileName(c, segment), seconds);
    }
};
