#pragma once

#include "exam/answer_grid.h"
#include "exam/scoring_ranges.h"

#include <QChar>
#include <QString>

#include <array>

class Console;

// A check box of the dialog: ticked and enabled.
struct CheckBoxState {
    bool checked = false;
    bool enabled = true;
};

// The exam setup dialog (ExamLayoutForm) as logic: answer type, question
// count, full score, timed collection, the three run options, the paper's
// standard answers on the answer grid, the scoring rule with its ten range
// rows, and Clear, Import, Abort, Finish and OK. The window shows this
// state and forwards its events; the focus moves it asks for are returned
// as a box number (0 for the dialog's focus sink).
class ExamLayoutModel {
public:
    explicit ExamLayoutModel(Console &console);

    // Opening (everything after the window's own fonts and texts).
    void load();
    // The first activation ends the loading.
    void activate() { loading = false; }

    void chooseType(int newType);
    // A count picked in the list (its number; above 50 picks 50).
    void chooseCount(int newCount);
    // The count list left with `text` typed: the count it now shows.
    void commitCountText(const QString &text);
    void commitFullScore(const QString &text);
    // Box 1 minutes, 2 seconds.
    void touchTime() { timeTouched = true; }
    void commitTime(int box, const QString &text);
    void clickAutoNext(bool ticked);
    void clickPage(int page);

    void chooseScoringRule(int rule);
    // A range field left with `text` typed (field 1 start, 2 end, 3 value).
    void commitRangeField(int row, int field, const QString &text);
    // Typing into a range field gives it its normal colour again.
    void editRangeField(int row, int field) { rangeRed[size_t(row)][size_t(field)] = false; }
    // Empties the ranges' values (perOnly) or all three fields.
    void clearSelfScoreData(bool perOnly);

    // Answer boxes: focus in, focus out, a typed key (in capitals, or 8 for
    // Backspace) and a navigation key; both of the last return the box to
    // focus next (0: the focus sink, -1: the focus stays).
    void answerFocusIn(int box);
    void answerFocusOut(int box);
    int answerKey(int box, QChar key);
    int answerNavigate(int box, GridKey key);

    void clearPaper();
    // The import of the file chosen in the open dialog (empty: cancelled).
    void importChosen(const QString &path);
    void abortExam();
    void finishExam();
    // True when OK stored the dialog and it closes.
    bool ok();

    Console &console;

    int type = 1;
    int count = 1;
    int fullScore = 100;
    int minutes = 0;
    int seconds = 0;

    bool loading = true;
    bool clearOnKey = true;
    bool timeTouched = false;
    QString rememberedText;

    // Layout: box type 1 (narrow window, single choice only), without the
    // scoring rules (compact), the Chinese interface (time boxes moved).
    bool narrowWindow = false;
    bool compactLayout = false;
    bool typeOption2Enabled = true;

    CheckBoxState stdAnswerConfirm;
    CheckBoxState collectTip;
    CheckBoxState autoNext;
    std::array<QString, 3> timeText; // boxes 1 minutes, 2 seconds
    bool timeBoxesEnabled = true;
    bool timeLabelEnabled = true;
    bool optionFrameEnabled = true;

    bool clearEnabled = true;
    bool importEnabled = true;
    bool abortEnabled = false;
    bool finishEnabled = false;
    bool typeFrameEnabled = true;
    bool countEnabled = true;
    bool answerFrameEnabled = true;

    AnswerGridModel grid{50, 10};
    int currentPage = 1;

    int scoringRule = 1;
    ScoreRangeRowsText rangeText;
    ScoreRangeMarks rangeRed{};

private:
    void showPage(int page);
    void savePage();
    void applyUnifiedRule();
    void applyRunState(bool idle, bool pastFirst);
    void endRunInDialog();
    void message(const QString &text);
    bool paperAccepted();
    void storePaper();
};

// The open standard answers of the paper the exam holds, as the unified
// collection checks them before it starts: single choice its blank and "?"
// answers, multiple choice its faulty questions.
OpenAnswerCount CountOpenExamPaper(Console &console);
