#pragma once

#include <QColor>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <array>

class QPainter;

// The floor of the seat map's benchmarks: a window of the seat map's size
// painting 80 cells in the same ten columns and eight rows, each a filled
// rectangle with two lines of text (the seat's number above its name, as a
// seat shows them) and, once it holds an answer, an answer box. A changed
// cell asks for its own rectangle; a changed answer asks for its box alone,
// and only the box is painted again. Each text is laid out once
// (QStaticText, kept by its text), as the seat map lays out its captions
// once.
class FloorMap : public QWidget {
public:
    static constexpr int Cells = 80;

    FloorMap();

    static QRect cellRect(int cell);
    static QRect answerRect(int cell);
    void setCell(int cell, const QString &text, const QColor &color);
    void setAnswer(int cell, const QString &text, const QColor &color);

    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Drawn centred in rect.
    void drawCentred(QPainter &painter, const QRect &rect, const QStaticText &text);
    const QStaticText &laidOut(const QString &text);

    std::array<QStaticText, Cells + 1> numbers_, texts_, answers_;
    std::array<QColor, Cells + 1> colors_, answerColors_;
    QHash<QString, QStaticText> laid_;
};

// Runs the posted events twice: a change's update, then its paint.
void runPostedEvents();
