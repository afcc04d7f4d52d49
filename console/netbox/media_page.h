#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class AnsiCodec;
class Console;

// The media folder that the software terminals browse: its media files,
// one memo file per media file and the page template "indexT.htm"; the
// page built from them, and the coding of media names in the page's links.

// The text after the first occurrence of `search`; when it is missing the
// whole text (emptyIfMissing false) or "".
QString TextAfter(const QString &text, const QString &search, Qt::CaseSensitivity cs, bool emptyIfMissing);
// The text between the first `start` and the first `end` after it; when
// either is missing the whole text (emptyIfMissing false) or "".
QString TextBetween(const QString &text, const QString &start, const QString &end, Qt::CaseSensitivity cs,
                    bool emptyIfMissing);

// A double-byte character of the code page becomes "%" lead "%" trail in
// upper-case hexadecimal; every other character stays (blanks too: the
// link builder turns them into "%20").
QString EncodeUrlName(const AnsiCodec &codec, const QString &name);
// The reverse: "%HH%LL" becomes the code page's character of those two
// bytes, "%20" a blank; all other text stays.
QString DecodeUrlName(const AnsiCodec &codec, const QString &escaped);

// The memo file of a media file: the name without every occurrence of its
// last four characters, then those four without ".", then ".txt"
// (lesson1.mp3 -> lesson1mp3.txt, song.jpeg -> song.jpeg.txt).
QString MemoFileName(const QString &mediaName);
// A memo file's first item: the text between its first two double quotes,
// or, unquoted, up to the first comma or the line end; "" when the file is
// missing or unreadable.
QString ReadMaterialMemo(const Console &console, const QString &mediaName);
// Writes the memo file whole: the memo in double quotes and CR LF, in the
// code page. False when it could not be written.
bool WriteMaterialMemo(const Console &console, const QString &memo, const QString &mediaName);

// The names the media folder offers: its files (not its subfolders, hidden
// files, links or half-written saves) whose last three characters are not "txt"
// or "htm", case-sensitive, so that memo files and the template never show.
// In the folder's own order, or sorted ignoring case for the page.
enum class MediaOrder { Folder, SortedByName };
QStringList ListMediaFiles(const Console &console, MediaOrder order);

// The size shown on the page: bytes / 1024 rounded, with "," between
// thousands (1536 -> "2", 1048576 -> "1,024").
QString FormatKBytes(qint64 bytes);

// The largest page template read. The template is a small HTML page, read
// again for every folder a terminal asks for; 1 MB holds any such page
// with room (pictures come by their own links).
inline constexpr qint64 MaxTemplateBytes = 1024 * 1024;

// The page answered for a folder request: the template up to its opening
// body tag, the title and the table of the media files (links below the
// requested folder), then the rest of the template. A missing template is
// created empty; one without "<body" gives the generated part alone, and
// so does one that is no regular file or is larger than MaxTemplateBytes,
// which is not read and left as it is.
QString BuildFolderPage(const Console &console, const QString &target);
