#include "netbox/media_request.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "netbox/media_page.h"
#include "platform/atomic_file.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

const QByteArray ServerLine = QByteArrayLiteral("Server: HTTP Server Version 1.0.0\r\n");

struct ContentTypeRow {
    const char *extension;
    const char *type;
};

// By the target's text after its first ".", lower-cased.
constexpr std::array<ContentTypeRow, 10> ContentTypes{{
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"zip", "application/zip"},
    {"mp3", "audio/mpeg"},
    {"m3u", "audio/x-mpegurl"},
    {"pls", "audio/x-mpegurl"},
    {"xpl", "audio/x-mpegurl"},
}};

// The audio names whose escapes are decoded, by the path's last three
// characters, case-sensitive.
constexpr std::array<const char *, 4> DecodedAudioEnds{{"mp3", "wma", "WMA", "MP3"}};

QByteArray headWithoutBody(const char *status)
{
    return QByteArray("HTTP/1.0 ") + status + "\r\n" + ServerLine + "\r\n";
}

QByteArray headOf(const QByteArray &contentType, qint64 length)
{
    return QByteArrayLiteral("HTTP/1.0 200 OK\r\n") + ServerLine + "Content-Type: " + contentType + "\r\n"
           + "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
}

bool isRefusedTarget(const QString &target)
{
    static const char *const refused[] = {"/./", "/../", "*", "?", "\\", "%5c"};
    // No file name holds a NUL.
    if (target.isEmpty() || target.contains(QChar(0)))
        return true;
    for (const char *part : refused)
        if (target.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    return false;
}

// The local path of a target below the media folder, with the escaped
// names of audio files decoded.
QString localPathOf(const Console &console, const QString &target)
{
    QString raw = console.folders.VodFolder + QLatin1Char('/') + target;
    while (raw.contains(QLatin1String("//")))
        raw.replace(QLatin1String("//"), QLatin1String("/"));
    QString path = raw;
    path.replace(QLatin1String("%20"), QLatin1String(" "));
    const QString rawName = raw.mid(raw.lastIndexOf(QLatin1Char('/')) + 1);
    bool audio = false;
    for (const char *end : DecodedAudioEnds)
        audio = audio || path.endsWith(QLatin1String(end));
    if (audio && rawName.contains(QLatin1Char('%'))) {
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
        path = folder + DecodeUrlName(console.codec, rawName.chopped(4)) + rawName.right(4);
    }
    return path;
}

// The canonical form of path when it lies in the media folder (or is it).
QString confined(const Console &console, const QString &path)
{
    const QString root = QFileInfo(console.folders.VodFolder).canonicalFilePath();
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (root.isEmpty() || canonical.isEmpty())
        return QString();
    if (canonical != root && !canonical.startsWith(root + QLatin1Char('/')))
        return QString();
    // Hidden files and folders count as missing, as does anything below one,
    // and so does a save that is not complete.
    const QStringList parts = canonical.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        if (part.startsWith(QLatin1Char('.')) || isAtomicTempName(part))
            return QString();
    return canonical;
}

} // namespace

QByteArray MediaContentType(const QString &target)
{
    const QString extension = TextAfter(target, QStringLiteral("."), Qt::CaseSensitive, true).toLower();
    for (const ContentTypeRow &row : ContentTypes)
        if (extension == QLatin1String(row.extension))
            return row.type;
    return target.endsWith(QLatin1String("mp3")) ? QByteArrayLiteral("audio/mpeg") : QByteArrayLiteral("*/*");
}

QString ResolveMediaTarget(const Console &console, const QString &target)
{
    if (isRefusedTarget(target))
        return QString();
    return confined(console, localPathOf(console, target));
}

qsizetype MediaRequestLength(const QByteArray &received)
{
    const qsizetype crlf = received.indexOf("\r\n\r\n");
    const qsizetype lf = received.indexOf("\n\n");
    if (crlf >= 0 && (lf < 0 || crlf + 2 <= lf))
        return crlf + 4;
    return lf >= 0 ? lf + 2 : -1;
}

MediaResponse AnswerMediaRequest(const Console &console, const QByteArray &request)
{
    static const QString Get = QStringLiteral("GET ");
    static const QString Version = QStringLiteral(" HTTP/1.");
    QString line = console.codec.toUnicode(request.left(request.indexOf('\n')));
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // "GET * HTTP/1.?*": a " HTTP/1." after the method's blank, with a
    // character after it (a later one could have none after it either).
    const qsizetype version = line.indexOf(Version, Get.size());
    if (!line.startsWith(Get) || version < 0 || version + Version.size() >= line.size()) {
        MediaResponse response;
        response.kind = MediaResponse::Kind::NotImplemented;
        response.head = headWithoutBody("501 Not Implemented");
        return response;
    }
    return AnswerMediaTarget(console, TextBetween(line, Get, Version, Qt::CaseSensitive, true));
}

MediaResponse AnswerMediaTarget(const Console &console, const QString &target)
{
    MediaResponse response;
    const QString path = ResolveMediaTarget(console, target);
    const QFileInfo info(path);
    if (path.isEmpty() || !(info.isDir() || info.isFile())) {
        response.head = headWithoutBody("404 Not Found");
        return response;
    }
    if (info.isDir()) {
        response.kind = MediaResponse::Kind::Page;
        response.page = console.codec.fromUnicode(BuildFolderPage(console, target));
        response.length = response.page.size();
        response.head = headOf("text/html", response.length);
        return response;
    }
    // Every file goes out as its bytes: the terminals' players take them
    // unchanged, whatever the content type.
    response.kind = MediaResponse::Kind::File;
    response.filePath = path;
    response.length = info.size();
    response.head = headOf(MediaContentType(target), response.length);
    return response;
}
