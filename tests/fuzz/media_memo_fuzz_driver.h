#pragma once

// Feeds arbitrary bytes as a media file's memo file to the media page's
// memo reader: the first byte picks the media name and the code page, the
// rest is the memo file. Whatever the file, the memo read holds no line
// feed (a carriage return may stand between its quotes), and a memo without
// double quotes that the code page holds reads back as it was written. Shared by the libFuzzer target and the corpus replay of the
// tests.

#include "core/console.h"
#include "core/folder_state.h"
#include "fuzz_console.h"
#include "netbox/media_page.h"
#include "platform/clock.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace media_memo_fuzz {

inline std::unique_ptr<Console> makeConsole(const QString &folder)
{
    auto console = MakeFuzzConsole(folder);
    console->folders.VodFolder = folder;
    return console;
}

// Returns false when an invariant broke.
inline bool run(Console &c, const uint8_t *data, size_t size)
{
    if (size < 1)
        return true;
    static const std::array<QString, 4> names{QStringLiteral("lesson1.mp3"), QStringLiteral("song.jpeg"),
                                              QStringLiteral("a.mp3.mp3"), QStringLiteral("x")};
    const QString &media = names[data[0] % names.size()];
    c.codec.setName((data[0] & 0x20) ? QByteArrayLiteral("Big5") : QByteArrayLiteral("windows-1252"));
    {
        QFile file(QDir(c.folders.VodFolder).filePath(MemoFileName(media)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    const QString memo = ReadMaterialMemo(c, media);
    if (memo.contains(QLatin1Char('\n')))
        return false;
    if (memo.contains(QLatin1Char('"')) || !c.codec.CanHold(memo))
        return true;
    return WriteMaterialMemo(c, memo, media) && ReadMaterialMemo(c, media) == memo;
}

} // namespace media_memo_fuzz
