#pragma once

#include "classes/class_state.h"
#include "core/seat_tables_state.h"
#include "seatfaces/seat_faces.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seatmap_state.h"
#include "support/test_console.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <string>

// One seat at a known place with a known seat text, student and locate
// code, and a reader that says what the seat shows as one line of text.
class SeatFaceFixture {
public:
    static constexpr int Seat = 5;
    static constexpr QPoint Origin{100, 200};

    SeatFaceFixture()
    {
        Console &c = console();
        c.seats.SeatPos[Seat] = QRect(Origin, QSize(86, 79));
        c.seats.SeatInfo[Seat].Active = true;
        c.seats.SeatInfo[Seat].SeatText = 23;
        c.seats.SeatInfo[Seat].StudentNo = 12;
        c.classes.Students[12].Name = QStringLiteral("Ann ");
        c.classes.Students[12].Note = QStringLiteral(" n1 ");
        setLocate(QStringLiteral("10"), QStringLiteral("5"));
        c.seats.BoxCodes[Seat].Voq1 = QStringLiteral(" 9");
        c.seats.SeatMusicType[Seat] = {7, 4};
        // Every icon the faces use exists, with its own picture.
        LoadSeatFacePanel(c);
        LoadTuitionIcons(c);
        LoadExerciseIcons(c);
        LoadBroadcastIcons(c);
        LoadExamIcons(c);
        LoadCallIcons(c);
        LoadQaIcons(c);
        LoadTranSysIcons(c);
    }

    Console &console() { return t.console(); }
    SeatControlModel &controls() { return console().seats.controls; }
    const SeatControl &at(SeatElement element) { return controls().at(element, Seat); }
    SeatControl &edit(SeatElement element) { return controls().edit(element, Seat); }

    void setLocate(const QString &row, const QString &col)
    {
        console().seats.SeatLocate[Seat] = {row, col};
    }
    void codeMode(bool on) { console().seatmap.ShowLocateCodeFlag = on ? 1 : 0; }

    // Hides the seat's face controls, as the seat views do before drawing.
    void hideAll()
    {
        for (int i = 0; i < SeatElementCount; ++i)
            controls().edit(SeatElement(i), Seat).Visible = false;
    }

    void draw(int state) { ShowSeatFace(console(), Seat, state); }

    QPoint placeOf(SeatElement element)
    {
        return at(element).Bounds.topLeft().toPoint() - Origin;
    }

    // Every shown element of the seat, in the model's element order:
    //   code x,y wW Npt <tip>       the seat-locate label (caption: locate code)
    //   text x,y 'caption' <tip>    the text-mode seat label
    //   name x,y 'caption' <tip>    the name on the plate; plate x,y its frame
    //   Icon x,y [picture]          an icon; the picture only when it is not the icon's own
    //   answer x,y                  the exam answer box
    std::string shown()
    {
        QStringList parts;
        for (int i = 0; i < SeatElementCount; ++i) {
            const auto element = SeatElement(i);
            const SeatControl &c = at(element);
            if (!c.Visible)
                continue;
            const QPoint p = placeOf(element);
            const QString place = QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
            QString name = QString::fromLatin1(elementInfo(element).name.data(),
                                               qsizetype(elementInfo(element).name.size()));
            switch (element) {
            case SeatElement::SiteLocateLabel:
                parts << QStringLiteral("code %1 w%2 %3pt <%4>")
                             .arg(place)
                             .arg(c.Bounds.width())
                             .arg(c.FontSize)
                             .arg(c.ToolTip);
                break;
            case SeatElement::StdNoLabel:
                parts << QStringLiteral("text %1 '%2' <%3>").arg(place, c.Caption, c.ToolTip);
                break;
            case SeatElement::StdNameLabel:
                parts << QStringLiteral("name %1 '%2' <%3>").arg(place, c.Caption, c.ToolTip);
                break;
            case SeatElement::StdNameShape:
                parts << QStringLiteral("plate %1").arg(place);
                break;
            case SeatElement::ExamAnswerText:
                parts << QStringLiteral("answer %1").arg(place);
                break;
            default: {
                name.remove(QStringLiteral("Image")).remove(u'_');
                QString part = name + u' ' + place;
                if (c.Picture != controls().templateOf(element).Picture)
                    part += QStringLiteral(" [%1]").arg(c.Picture);
                parts << part;
            }
            }
        }
        return parts.join(QStringLiteral("; ")).toStdString();
    }

    TestConsole t;
};
