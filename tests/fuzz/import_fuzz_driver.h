#pragma once

// Feeds arbitrary bytes to the two imports of files a teacher picks: the
// roster import and the standard-answer import. The first byte picks the
// seat count, the code page and the rules; the rest is the file. Whatever
// the file, the import ends with a result it knows, keeps its students in
// the seats and their names in 12 bytes of the code page with no character
// the page cannot hold, and stores standard answers only for questions of
// an exam, one answer character an option. Shared by the libFuzzer targets
// and the corpus replay of the tests.

#include "classes/roster_text.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "exam/std_answer_files.h"
#include "fuzz_console.h"
#include "platform/ansi_codec.h"
#include "platform/clock.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace import_fuzz {

inline std::unique_ptr<Console> makeConsole(const QString &folder)
{
    return MakeFuzzConsole(folder);
}

inline void chooseCodePage(Console &c, uint8_t first)
{
    c.codec.setName((first & 0x20) ? QByteArrayLiteral("Big5") : QByteArrayLiteral("windows-1252"));
}

// Returns false when an invariant broke.
inline bool runRoster(Console &c, const uint8_t *data, size_t size)
{
    if (size < 1)
        return true;
    c.core.SeatCount = (data[0] & 0x80) ? 80 : 64;
    chooseCodePage(c, data[0]);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const RosterImport import = ParseRosterText(c, bytes);
    if (import.result < ImportComplete || import.result > ImportNotAFile || import.result == ImportUnreadable
        || import.result == ImportNotAFile || import.skipped < 0)
        return false;
    if (import.result == ImportUnheldName && import.unheld.isEmpty())
        return false;
    for (int s = 0; s <= MaxSeats; ++s) {
        const StudentRow &student = import.rows[size_t(s)];
        if ((s < 1 || s > c.core.SeatCount) && !student.Name.isEmpty())
            return false;
        if (c.codec.AnsiByteLength(student.Name) > 12 || !c.codec.CanHold(student.Name)
            || !c.codec.CanHold(student.Note) || student.Note.size() > 8)
            return false;
    }
    return true;
}

inline bool runStdAnswers(Console &c, const QString &folder, const uint8_t *data, size_t size)
{
    if (size < 1)
        return true;
    chooseCodePage(c, data[0]);
    const int n = 1 + (data[0] & 0x1F) * 3; // 1 to 94 questions
    const StdAnswerFileRules rules{(data[0] & 0x40) != 0, (data[0] & 0x80) != 0, (data[0] & 0x01) != 0};
    const QString path = QDir(folder).filePath(QStringLiteral("answers.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    bool sound = true;
    const int result = ReadStdAnswerFile(c.codec, path, n, rules, [&](int question, const QStringList &options) {
        sound = sound && isExamQuestion(question) && !options.isEmpty() && options.size() <= OptionsPerQuestion;
        for (const QString &option : options)
            sound = sound && option.size() == 1;
    });
    return sound && (result == ImportDone || result == ImportFailed);
}

} // namespace import_fuzz
