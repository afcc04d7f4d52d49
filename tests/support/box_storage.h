#pragma once

// What the tests' simulated boxes share: the link command as the host
// receives it, and the files of a box's storage.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <map>

// The USB link command as the host receives it: "L" (switch the storage of
// boxes low to high onto the hub) or "l" (off), the two boxes as bytes + 100
// (181 the teacher box), then "00" and CR, or CR at once in the short frame
// of the single-box demonstration.
struct BoxLinkFrame {
    bool valid = false;
    bool on = false;
    int low = 0;  // 1 or more; 81 the teacher box
    int high = -1;
};

inline BoxLinkFrame ReadBoxLinkFrame(const QByteArray &frame)
{
    BoxLinkFrame link;
    if (frame.size() < 4 || (frame.at(0) != 'L' && frame.at(0) != 'l') || quint8(frame.at(1)) < 101)
        return link;
    link.valid = true;
    link.on = frame.at(0) == 'L';
    link.low = quint8(frame.at(1)) - 100;
    link.high = quint8(frame.at(2)) - 100;
    return link;
}

// The files directly in a folder (name -> bytes).
inline std::map<QString, QByteArray> FilesInFolder(const QString &folder)
{
    std::map<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
    }
    return files;
}

// Writes a box's storage into a folder: the marker file of the box type
// ("00.TXT" for types 1 to 3, "000.TXT" from 4) unless withMarker is false,
// and the files (name -> bytes).
inline void WriteBoxStorage(const QString &folder, int boxType, const std::map<QString, QByteArray> &files,
                            bool withMarker = true)
{
    QDir().mkpath(folder);
    std::map<QString, QByteArray> all = files;
    if (withMarker)
        all[boxType < 4 ? QStringLiteral("00.TXT") : QStringLiteral("000.TXT")] = "box\r\n";
    for (const auto &[name, bytes] : all) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
}
