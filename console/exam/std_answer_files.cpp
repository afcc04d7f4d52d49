/*
 * Parses standard-answer text files and loads the answers into the setup and listening dialogs.
 * ReadStdAnswerFile decodes the file into non-empty lines, and readSingle or readMultiple walks
 * them character by character. Every character passes through one FileAlphabet, so the whole file
 * shares the alphabet its first answer fixed. Each finished question goes to a store callback. The
 * four Import functions clear their slots and grid boxes first, then fill slots, boxes or both.
 */
#include "exam/std_answer_files.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/answer_grid.h"
#include "exam/answer_keys.h"
#include "exam/exam_state.h"
#include "platform/ansi_codec.h"
#include "platform/import_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A multiple-choice line longer than this fails the whole import; questions stored from earlier
// lines stay.
constexpr int MaxMultiLineLength = 255;

// The file's own alphabet and the translation of one character into it.
class FileAlphabet {
public:
    explicit FileAlphabet(const StdAnswerFileRules &rules) : rules_(rules) {}

    // The stored form of an answer character or "?".
    QChar take(QChar ch)
    {
        if (ch == u'?')
            return ch;
        // The first character that is not "?" decides whether digits are used for the rest of the
        // file, and every later character is converted to that alphabet.
        if (digits_ < 0)
            digits_ = (ch >= u'0' && ch <= u'9') ? 1 : 0;
        ch = ToAlphabet(ch, digits_ == 1);
        return rules_.digitsOnly ? QChar(LetterToDigitCode(ch.unicode())) : ch;
    }
    // A character of a line in capitals: an answer, "?" for anything but
    // the separators and the comment mark, which the caller handles.
    QChar classify(QChar ch) const
    {
        // Which characters count as answers depends on nineChoices. Any other character becomes
        // "?", which take() returns unchanged.
        return IsAnswerChar(ch, rules_.nineChoices) ? ch : QChar(u'?');
    }

private:
    const StdAnswerFileRules &rules_;
    int digits_ = -1; // not fixed
};

bool isSeparator(QChar ch)
{
    // A comma, or any character that is blank once trimmed, such as a space or a tab.
    return ch == u',' || QString(ch).trimmed().isEmpty();
}

// Every non-separator character before a "'" answers the next question, whatever line it is on.
// For example, lines "AB" and "C 'x" give question 1 A, 2 B and 3 C. The function returns
// ImportDone even when the file holds fewer than n answers.
int readSingle(const QStringList &lines, int n, FileAlphabet &alphabet,
               const std::function<void(int, const QStringList &)> &store)
{
    int question = 0;
    for (const QString &line : lines) {
        for (const QChar raw : line) {
            const QChar ch = raw.toUpper();
            if (ch == u'\'')
                break;
            if (isSeparator(ch))
                continue;
            ++question;
            store(question, {QString(alphabet.take(alphabet.classify(ch)))});
            if (question >= n)
                return ImportDone;
        }
    }
    return ImportDone;
}

int readMultiple(const QStringList &lines, int n, FileAlphabet &alphabet,
                 const std::function<void(int, const QStringList &)> &store)
{
    int question = 0;
    for (const QString &line : lines) {
        // n is checked only at the start of each line, so commas within a line can still open
        // later questions.
        if (question >= n)
            break;
        if (line.size() > MaxMultiLineLength)
            return ImportFailed;
        ++question;
        QStringList options;
        // Ends the question: stores its options, or reports that it had none.
        const auto finish = [&]() {
            if (options.isEmpty())
                return true;
            // A question number outside the valid range fails the import.
            if (!isExamQuestion(question))
                return false;
            SortAnswerOptions(options);
            store(question, options);
            options.clear();
            return true;
        };
        bool lineDone = false;
        for (qsizetype i = 0; i < line.size() && !lineDone; ++i) {
            const QChar ch = line.at(i).toUpper();
            if (ch == u'\'')
                break;
            if (ch == u',') {
                if (options.isEmpty())
                    continue; // the same question goes on
                if (!finish())
                    return ImportFailed;
                // For "AB,C" the comma stores question 1 as A and B. C is then stored as question
                // 2 when the line ends.
                ++question;
                continue;
            }
            if (QString(ch).trimmed().isEmpty())
                continue;
            QChar stored = alphabet.take(alphabet.classify(ch));
            // A repeated option within the same question is stored as "?", so "AA" gives A and ?.
            if (stored != u'?' && options.contains(QString(stored)))
                stored = u'?';
            options.append(QString(stored));
            // After five options the rest of the line is ignored, commas included.
            if (options.size() == OptionsPerQuestion)
                lineDone = true;
        }
        // A part of a line with no options gives its question number back. This covers a blank or
        // comment-only line and the empty tail after a final comma, so none of them uses up a
        // question.
        if (options.isEmpty()) {
            --question;
            continue;
        }
        if (!finish())
            return ImportFailed;
    }
    return ImportDone;
}

AnswerSlots &listenPaper(Console &console, int paper)
{
    return paper == 1 ? console.exam.ListenStdAnswersA : console.exam.ListenStdAnswersB;
}

StdAnswerFileRules rulesOf(const Console &console, bool multiple, bool setupDialog)
{
    // Letters become digits only in the setup dialog with box type 4 or above; the listening
    // imports never convert them.
    return {multiple, console.options.OptMaxAnswer, setupDialog && console.options.OptBoxType >= 4};
}

void storeSlots(AnswerSlots &entries, int question, const QStringList &options)
{
    // Options past the fifth are dropped, and slots for options not given keep the empty text the
    // caller filled in.
    for (int k = 1; k <= options.size() && k <= OptionsPerQuestion; ++k)
        entries[size_t(MultiAnswerSlot(question, k))] = options.at(k - 1);
}

} // namespace

QString FindFileIgnoringCase(const QString &path)
{
    // Hidden and system files are listed too, and the first name in the listing that matches in
    // capitals wins.
    const QFileInfo chosen(path);
    const QString wanted = chosen.fileName().toUpper();
    const QDir folder = chosen.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.toUpper() == wanted)
            return folder.filePath(name);
    return QString();
}

bool ImportChosenFile(Console &console, const QString &chosen, const std::function<int(const QString &path)> &import)
{
    // An empty name means the open dialog was cancelled: there is no wait and no message.
    if (chosen.isEmpty())
        return false;
    const QString caption = console.texts.value("MStr_Message");
    console.WaitMs(500);
    if (chosen.trimmed().isEmpty())
        return false;
    const QString path = FindFileIgnoringCase(chosen);
    if (path.isEmpty()) {
        ShowMessage(console, console.texts.value("MStr_FileNoFind"), 64, caption);
        return false;
    }
    CenterMouseCursor(console);
    LockMouseCursor(console);
    console.WaitMs(1000);
    const int result = import(path);
    UnlockMouseCursor(console);
    ShowMessage(console, console.texts.value(result == ImportFailed ? "MStr_OpenFileFail" : "MStr_ImportFinish"), 64,
                caption);
    // True even when the import failed; only a cancel, a blank name or a missing file give false.
    return true;
}

int ReadStdAnswerFile(const AnsiCodec &codec, const QString &path, int n, const StdAnswerFileRules &rules,
                      const std::function<void(int question, const QStringList &options)> &store)
{
    // A FIFO or a device would hold the console; only a file is read.
    const ImportFile file = ReadImportFile(path);
    if (file.result != ImportFileRead::Done)
        return ImportFailed;
    // Decoded first: a double-byte character is one character that names
    // no answer, so one "?".
    QStringList lines;
    for (QString line : DecodeImportText(codec, file.bytes).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Empty lines are dropped, so they never answer or count as questions; a line of blanks is
        // kept.
        if (!line.isEmpty())
            lines.append(line);
    }
    FileAlphabet alphabet(rules);
    return rules.multiple ? readMultiple(lines, n, alphabet, store) : readSingle(lines, n, alphabet, store);
}

int ImportSingleStdAnswers(Console &console, AnswerGridModel &grid, const QString &path, int n)
{
    // The draft slots are cleared, but single-choice answers are written to the grid boxes only.
    console.exam.StdAnswerDraft.fill(QString());
    for (int q = 1; q <= std::min(n, grid.boxCount()); ++q) {
        AnswerBox &box = grid.box(q);
        box.text.clear();
        // Box 1 is marked current with the "*" tag; the other boxes are untagged and white.
        box.tag = q == 1 ? QStringLiteral("*") : QString();
        box.color = q == 1 ? AnswerBoxColor::Current : AnswerBoxColor::White;
    }
    return ReadStdAnswerFile(console.codec, path, n, rulesOf(console, false, true),
                             [&](int question, const QStringList &options) {
                                 if (question > grid.boxCount())
                                     return;
                                 AnswerBox &box = grid.box(question);
                                 box.text = options.first();
                                 // A "?" from the file gives its box the query colour.
                                 if (box.text == u'?')
                                     box.color = AnswerBoxColor::Query;
                             });
}

int ImportMultiStdAnswers(Console &console, AnswerGridModel &grid, const QString &path, int n)
{
    AnswerSlots &draft = console.exam.StdAnswerDraft;
    draft.fill(QString());
    grid.clearTexts();
    return ReadStdAnswerFile(console.codec, path, n, rulesOf(console, true, true),
                             [&](int question, const QStringList &options) { storeSlots(draft, question, options); });
}

int ImportListenSingleAnswers(Console &console, AnswerGridModel &grid, const QString &path, int n, int paper)
{
    AnswerSlots &entries = listenPaper(console, paper);
    entries.fill(QString());
    for (int q = 1; q <= std::min(n, grid.boxCount()); ++q) {
        AnswerBox &box = grid.box(q);
        box.text.clear();
        // Unlike the setup import, no box here is tagged or marked current.
        box.tag.clear();
        box.color = AnswerBoxColor::White;
    }
    return ReadStdAnswerFile(console.codec, path, n, rulesOf(console, false, false),
                             [&](int question, const QStringList &options) {
                                 if (question > grid.boxCount())
                                     return;
                                 entries[size_t(question)] = options.first();
                                 AnswerBox &box = grid.box(question);
                                 box.text = options.first();
                                 if (box.text == u'?')
                                     box.color = AnswerBoxColor::Query;
                             });
}

int ImportListenMultiAnswers(Console &console, AnswerGridModel &grid, const QString &path, int n, int paper)
{
    AnswerSlots &entries = listenPaper(console, paper);
    entries.fill(QString());
    grid.clearTexts();
    return ReadStdAnswerFile(console.codec, path, n, rulesOf(console, true, false),
                             [&](int question, const QStringList &options) { storeSlots(entries, question, options); });
}
