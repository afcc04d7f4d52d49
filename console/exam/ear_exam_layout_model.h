#pragma once

#include "exam/answer_grid.h"

#include <QChar>
#include <QString>

class Console;

// The listening exam dialog (EarExamLayoutForm) as logic: papers A and B of
// up to 100 questions on tabs, the answer type, the question count, the full
// score, the seat pattern that splits the seats between the papers, Clear,
// Import, Abort and OK. While a question is out only the full score, OK,
// Close and Abort act.
class EarExamLayoutModel {
public:
    explicit EarExamLayoutModel(Console &console);

    void load();
    void activate() { loading = false; }

    void chooseTab(int tab);
    void clickPage(int page);
    void chooseCount(int newCount);
    void chooseType(int newType);
    void chooseSeatPattern(int pattern) { seatPattern = pattern; }
    void commitFullScore(const QString &text);

    void answerFocusIn(int box) { rememberedText = grid.box(box).text; }
    void answerFocusOut(int box);
    // A typed key in capitals (8 Backspace): true when the box takes it.
    bool answerKey(int box, QChar key);
    // The box to focus next, 0 for the focus sink.
    int answerNavigate(int box, GridKey key) const;

    void clearPaper();
    void importChosen(const QString &path);
    void abortExam();
    // True when OK stored the dialog and it closes.
    bool ok();

    Console &console;
    int type = 1;
    int count = 1;
    QString fullScoreText;
    int seatPattern = 0; // 0 none, 1 vertical, 2 scattered
    int tab = 1;         // 1 paper A, 2 paper B
    bool loading = true;
    QString rememberedText;

    bool runLocked = false; // a question is out
    AnswerGridModel grid{100, 20};

private:
    AnswerSlots &paper(int which);
    void showPaper(int which, int page);
    bool paperComplete(int which);
};
