#pragma once

#include <QString>

#include <array>

class Console;

// The standard-answer dialogs as logic: the single-choice dialog edits the
// standard answer of ExamIssueQuestion, the multiple-choice dialog its five
// options. Keys reach them through the form and pass NormalizeAnswerKey;
// DialogResult tells the caller 1 OK or 2 Cancel.

// Keys of the dialogs beyond the typed characters.
enum class StdAnswerKey : quint8 { Enter, Escape, Delete, Left, Up, Tab, Right, Down, Home, End, Other };

class StdSingleAnswerModel {
public:
    explicit StdSingleAnswerModel(Console &console);

    // A key press: Enter and Escape close (Enter with OK when the box holds
    // an answer); every key then goes through NormalizeAnswerKey and an
    // answer replaces the box's text.
    void keyPress(StdAnswerKey key, const QString &text);
    void keyDown(StdAnswerKey key);
    void pressOk();
    // Every way of closing stores the box's text as the standard answer.
    void unload();

    QString text;
    bool okEnabled() const { return !text.isEmpty(); }
    bool closeRequested = false;

private:
    Console &console_;
};

class StdMultiAnswerModel {
public:
    explicit StdMultiAnswerModel(Console &console);

    void keyPress(StdAnswerKey key, const QString &text);
    // Navigation between the boxes; Delete empties the current box.
    void keyDown(StdAnswerKey key);
    void clickBox(int box) { current = box; }
    void pressOk();

    std::array<QString, 6> boxes; // 1 to 5
    int current = 1;
    bool okEnabled() const;
    bool closeRequested = false;

private:
    void store();
    Console &console_;
};

// Asks for (or confirms) the standard answer of the question about to be
// issued when it is still open or ExamStdAnswerConfirm asks for it; else
// takes it as it is (a multiple-choice one sorted into place). Returns 1
// to issue the question, 2 when the dialog was cancelled.
int AskStdAnswer(Console &console);

// The dialogs' key for a key code of the window system.
StdAnswerKey StdAnswerKeyOf(int qtKey);
