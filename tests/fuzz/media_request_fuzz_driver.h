#pragma once

// Feeds arbitrary bytes to the media web page's request path: they arrive
// in pieces as a client's would, the request is cut where its header ends
// (or taken as it came, as at its deadline), and the console's resolver and
// answer writer answer it from a media folder that holds files of each
// kind, a sub-folder, a hidden file, a half-written save and links leading
// out of it. The first byte picks the code page and the size of the
// pieces. Shared by the libFuzzer target and the corpus replay of the
// tests.

#include "core/console.h"
#include "core/folder_state.h"
#include "netbox/media_request.h"
#include "netbox/media_web_server.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace media_fuzz {

// The console of the media folder below root (root/VodWebPage).
inline std::unique_ptr<Console> makeConsole(const QString &root)
{
    auto console = std::make_unique<Console>(root + QStringLiteral("/Program"), std::make_unique<TestClock>());
    const QString media = root + QStringLiteral("/VodWebPage");
    QDir().mkpath(media + QStringLiteral("/Unit 1"));
    QDir().mkpath(media + QStringLiteral("/.private"));
    const auto put = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    put(media + QStringLiteral("/indexT.htm"), "<html><body>\r\n</body></html>");
    put(media + QStringLiteral("/song.mp3"), "ID3 a song");
    put(media + QStringLiteral("/songmp3.txt"), "\"Unit 1\"\r\n");
    put(media + QStringLiteral("/a.b.mp3"), "two dots");
    put(media + QStringLiteral("/photo.jpeg"), "a picture");
    put(media + QStringLiteral("/empty.wav"), QByteArray());
    put(media + QString::fromUtf8("/\xE4\xB8\xAD a.mp3"), "a double-byte name");
    put(media + QStringLiteral("/Unit 1/talk.wma"), "a talk");
    put(media + QStringLiteral("/.hidden.mp3"), "hidden");
    put(media + QStringLiteral("/.private/x.mp3"), "private");
    put(media + QStringLiteral("/clip.mp3.4711") + QLatin1String(AtomicTempSuffix), "half a clip");
    put(root + QStringLiteral("/outside.mp3"), "outside");
    QFile::link(root + QStringLiteral("/outside.mp3"), media + QStringLiteral("/link.mp3"));
    QFile::link(root, media + QStringLiteral("/up"));
    console->folders.VodFolder = media;
    return console;
}

inline bool headIs(const MediaResponse &response, const char *status)
{
    return response.head.startsWith(QByteArray("HTTP/1.0 ") + status + "\r\nServer: HTTP Server Version 1.0.0\r\n")
           && response.head.endsWith("\r\n\r\n");
}

// Returns false when an answer broke a rule: a status other than the
// three, a length that is not the body's, or a file outside the media
// folder, hidden, or half-written.
inline bool checkAnswer(const Console &c, const MediaResponse &response)
{
    switch (response.kind) {
    case MediaResponse::Kind::NotImplemented:
        return headIs(response, "501 Not Implemented") && response.page.isEmpty();
    case MediaResponse::Kind::NotFound:
        return headIs(response, "404 Not Found") && response.page.isEmpty();
    case MediaResponse::Kind::Page:
        return headIs(response, "200 OK")
               && response.head.contains("\r\nContent-Length: " + QByteArray::number(response.page.size()) + "\r\n");
    case MediaResponse::Kind::File: {
        const QString root = QFileInfo(c.folders.VodFolder).canonicalFilePath() + QLatin1Char('/');
        const QFileInfo file(response.filePath);
        const QString inside = response.filePath.mid(root.size());
        return headIs(response, "200 OK") && response.filePath.startsWith(root) && file.isFile()
               && file.canonicalFilePath() == response.filePath && !inside.startsWith(QLatin1Char('.'))
               && !inside.contains(QLatin1String("/.")) && !isAtomicTempName(file.fileName())
               && response.length == file.size()
               && response.head.contains("\r\nContent-Length: " + QByteArray::number(file.size()) + "\r\n");
    }
    }
    return false;
}

inline bool run(Console &c, const uint8_t *data, size_t size)
{
    if (size < 1)
        return true;
    c.codec.setName(data[0] & 0x80 ? "Big5" : "windows-1252");
    const size_t step = 1 + data[0] % 32;
    // As the server reads: pieces until the header's end, at most the
    // request limit.
    QByteArray received;
    qsizetype length = -1;
    for (size_t pos = 1; pos < size && length < 0 && received.size() <= MediaWebServer::MaxRequestBytes;
         pos += step) {
        received += QByteArray(reinterpret_cast<const char *>(data + pos), qsizetype(std::min(step, size - pos)));
        length = MediaRequestLength(received);
    }
    if (length > received.size()
        || (length >= 0 && !received.left(length).endsWith("\n\n") && !received.left(length).endsWith("\r\n\r\n")))
        return false;
    // The request cut at its header's end, and as it came by its deadline.
    return checkAnswer(c, AnswerMediaRequest(c, length >= 0 ? received.left(length) : received))
           && checkAnswer(c, AnswerMediaRequest(c, received));
}

} // namespace media_fuzz
