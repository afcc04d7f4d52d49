#pragma once

#include "exam/live_question_stats.h"

#include <QWidget>

#include <array>

class Console;
class QFrame;
class QLabel;
class QLineEdit;

// The live single-question window: beside the seat map, the counts and
// shares of the options named in the seats' answer boxes for the question
// now out, the standard answer's options marked. Modeless and topmost; its
// keys act on the console, Esc and a right click close it.
class OneStatisticsForm : public QWidget {
    Q_OBJECT
public:
    explicit OneStatisticsForm(Console &console, QWidget *parent = nullptr);
    ~OneStatisticsForm() override;

    void showCounts(const LiveQuestionStats &stats);
    void showMarks(const std::array<bool, LiveOptionRows + 1> &marks);

    QLineEdit *countBox(int option) const { return counts_[size_t(option)]; }
    QLineEdit *shareBox(int option) const { return shares_[size_t(option)]; }
    QLabel *optionLabel(int option) const { return labels_[size_t(option)]; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepPlace();

    Console &console_;
    bool closed_ = false;
    QFrame *answerFrame_ = nullptr;
    std::array<QLabel *, LiveOptionRows + 1> labels_{};
    std::array<QLineEdit *, LiveOptionRows + 1> counts_{};
    std::array<QLineEdit *, LiveOptionRows + 1> shares_{};
};
