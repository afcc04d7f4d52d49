#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class Console;

// What the media web page answers to one request, decided apart from the
// sockets: HTTP/1.0, one request per connection, GET only.
struct MediaResponse {
    enum class Kind { NotImplemented, NotFound, Page, File };
    Kind kind = Kind::NotFound;
    // The status line and the header lines, CR LF each, and the empty line.
    QByteArray head;
    // A page's bytes in the code page; a file's path and length.
    QByteArray page;
    QString filePath;
    qint64 length = 0;
};

// The content type of a file by the target's text after its first ".",
// lower-cased; a target ending in "mp3" that the table does not name is
// audio too.
QByteArray MediaContentType(const QString &target);

// Where a target leads in the media folder: "" when it is refused (empty;
// holding a NUL, "/./", "/../", "*", "?" or a backslash, plain or escaped) or
// when the resolved path leaves the media folder, names a hidden file or a
// half-written save, or does not exist. Audio names (.mp3, .wma, .WMA,
// .MP3) with escapes are decoded; other names only have "%20" taken as a
// blank.
QString ResolveMediaTarget(const Console &console, const QString &target);

// The length of a request up to and with the empty line that ends its
// header, in the bytes received so far; -1 while that line has not come.
qsizetype MediaRequestLength(const QByteArray &received);

// The answer to a request as it arrived (bytes of the code page). Its
// first line must be "GET ", any text, " HTTP/1." and at least one more
// character, else 501 (case-sensitive: "get", "HEAD", "HTTP/2.0" and a
// line cut short are not served); the target is the text between "GET "
// and " HTTP/1.", used as sent (an absolute form is a name like any other).
MediaResponse AnswerMediaRequest(const Console &console, const QByteArray &request);
// The answer to a GET of the target as it was sent (still %-escaped).
MediaResponse AnswerMediaTarget(const Console &console, const QString &target);
