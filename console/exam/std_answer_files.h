#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class AnsiCodec;
class AnswerGridModel;
class Console;

// Standard answers from plain text files: single choice one answer
// character a question across lines, multiple choice one question a line
// (a "," also starts the next). "," and blanks separate, "'" starts a
// comment, any other character stands for an answer not given ("?"). The
// file's first answer fixes its own alphabet; the other alphabet is
// translated to it.

// Results of an import.
inline constexpr int ImportDone = 1;
inline constexpr int ImportFailed = 2;

struct StdAnswerFileRules {
    bool multiple = false;
    bool nineChoices = false;
    // Letters are stored as the digits of the same rank (box types 4 and
    // up, setup dialog only).
    bool digitsOnly = false;
};

// Reads questions 1 to n and hands each question's options (sorted; one
// for single choice) to `store`. Returns ImportFailed when the file cannot
// be read, a multiple-choice line is longer than 255 characters or commas
// lead past question 100; what was handed over before stays.
int ReadStdAnswerFile(const AnsiCodec &codec, const QString &path, int n, const StdAnswerFileRules &rules,
                      const std::function<void(int question, const QStringList &options)> &store);

// The path of the file the chosen name names in its folder, the name
// compared in capitals; empty when the folder holds no such file.
QString FindFileIgnoringCase(const QString &path);

// What the dialogs' Import does with the name chosen in the open dialog
// (empty: cancelled): the file must exist, then `import` runs on its path
// and the outcome is shown. True when the import ran.
bool ImportChosenFile(Console &console, const QString &chosen, const std::function<int(const QString &path)> &import);

// The exam setup dialog's imports: single choice into its answer boxes,
// multiple choice into StdAnswerDraft.
int ImportSingleStdAnswers(Console &console, AnswerGridModel &grid, const QString &path, int n);
int ImportMultiStdAnswers(Console &console, AnswerGridModel &grid, const QString &path, int n);
// The listening dialog's imports into paper 1 (A) or 2 (B).
int ImportListenSingleAnswers(Console &console, AnswerGridModel &grid, const QString &path, int n, int paper);
int ImportListenMultiAnswers(Console &console, AnswerGridModel &grid, const QString &path, int n, int paper);
