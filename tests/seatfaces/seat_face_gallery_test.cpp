#include "seatfaces/face_pictures.h"
#include "seatfaces/seat_face_dispatcher.h"
#include "seatmap/seat_grid.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

// A seat map showing one seat per display state 1 to 58 (and six more
// audio sources), in both label modes. With VOQ_SCREENSHOT_DIR set the two
// pictures are written there (docs/seat_faces_code_mode.png and
// docs/seat_faces_text_mode.png come from this test).

namespace {

using E = SeatElement;

const char *const Names[] = {"Ann",  "Ben",  "Carla", "Dario", "Elena", "Fabio", "Gina", "Hugo",
                             "Ida",  "Jonas", "Kira", "Luca",  "Mia",   "Nico",  "Olga", "Piet"};

void setUpSeats(Console &c, bool codeMode)
{
    BuildSeatGrid(c);
    LoadSeatBackShapes(c);
    LoadSeatFacePanel(c);
    LoadTuitionIcons(c);
    LoadBroadcastIcons(c);
    LoadExerciseIcons(c);
    LoadExamIcons(c);
    LoadCallIcons(c);
    c.seats.ShowLocateCodeFlag = codeMode ? 1 : 0;
    for (int seat = 1; seat <= c.core.SeatCount; ++seat) {
        SeatInfoRow &row = c.seats.SeatInfo[seat];
        row.Active = true;
        row.SeatText = qint16(seat);
        row.StudentNo = qint16(seat);
        c.classes.Students[seat].Name = QString::fromLatin1(Names[(seat - 1) % std::size(Names)]);
        c.seats.SeatLocate[seat] = {QString::number((seat - 1) / c.core.GridCols + 1),
                                    QString::number((seat - 1) % c.core.GridCols + 1)};
    }
    // Audio sources on the music faces, recorder states on the recorder
    // faces, answers in the exam faces.
    const int music[][2] = {{19, 5}, {20, 9}, {21, 1}, {22, 12}, {59, 2}, {60, 3},
                            {61, 4}, {62, 6}, {63, 7}, {64, 8}};
    for (const auto &[seat, value] : music)
        c.seats.SeatMusicType[seat].Committed = quint8(value);
    const int recorder[][2] = {{39, 4}, {40, 5}, {41, 6}, {42, 4}, {44, 5}, {46, 6}, {48, 4}, {50, 5},
                               {57, 6}, {58, 4}};
    for (const auto &[seat, state] : recorder)
        c.seats.SeatRecState[seat].New = quint8(state);
    const char *answers = "ABCDABCD";
    for (int seat = 31; seat <= 38; ++seat) {
        SeatControl &box = c.seats.controls.edit(E::ExamAnswerText, seat);
        box.Caption = QString(QLatin1Char(answers[seat - 31]));
        box.BackColor = seat % 3 == 0 ? 0x8080FF : 0x80FF80;
    }
    c.seats.controls.edit(E::BackColorShap, 12).BackColor = c.colors.SelectColor;
}

int stateOfSeat(int seat)
{
    if (seat <= 58)
        return seat;
    return seat <= 61 ? 19 : 21;
}

void paintControl(QPainter &p, const SeatControl &c, SeatControlKind kind)
{
    const QRectF r = c.Bounds;
    switch (kind) {
    case SeatControlKind::Line:
        p.setPen(QPen(storedToQColor(c.BorderColor), c.LineWidth));
        p.drawLine(c.Line);
        break;
    case SeatControlKind::Shape:
        p.setPen(c.BorderVisible ? QPen(storedToQColor(c.BorderColor)) : Qt::NoPen);
        p.setBrush(storedToQColor(c.BackColor));
        p.drawRect(r);
        break;
    case SeatControlKind::Image: {
        const QImage image = facePictureImage(c.Picture, int(r.width()));
        if (!image.isNull())
            p.drawImage(r.topLeft(), image);
        break;
    }
    case SeatControlKind::Label:
    case SeatControlKind::TextBox:
    case SeatControlKind::Button: {
        if (!c.Transparent) {
            p.setPen(kind == SeatControlKind::Label ? Qt::NoPen : QPen(Qt::darkGray));
            p.setBrush(storedToQColor(c.BackColor));
            p.drawRect(r);
        }
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(c.FontSize > 0 ? c.FontSize * 0.75 : 7);
        font.setBold(c.FontBold);
        p.setFont(font);
        p.setPen(storedToQColor(c.ForeColor));
        p.drawText(r, kind == SeatControlKind::Label ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, c.Caption);
        break;
    }
    case SeatControlKind::ComboBox:
        break;
    }
}

QImage paintSeatMap(Console &c)
{
    QImage image(8 * SeatPitchX + 2 * GridLeft, 8 * SeatPitchY + 2 * GridTop, QImage::Format_RGB32);
    image.fill(storedToQColor(SysButtonFaceColor));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const SeatControlModel &model = c.seats.controls;
    // The background first, then the other shapes (the name plate), then
    // everything that stands on them.
    auto paintSeat = [&](int seat, auto wanted) {
        for (int i = 0; i < SeatElementCount; ++i) {
            const auto element = SeatElement(i);
            if (wanted(element) && model.isShown(element, seat))
                paintControl(p, model.at(element, seat), elementInfo(element).kind);
        }
    };
    auto isShape = [](SeatElement e) { return elementInfo(e).kind == SeatControlKind::Shape; };
    for (int seat = 1; seat <= c.core.SeatCount; ++seat) {
        paintSeat(seat, [](SeatElement e) { return e == E::BackColorShap; });
        paintSeat(seat, [&](SeatElement e) { return e != E::BackColorShap && isShape(e); });
        paintSeat(seat, [&](SeatElement e) { return !isShape(e); });
    }
    return image;
}

} // namespace

TEST(SeatFaceGallery, ASpreadOfStatesInBothLabelModes)
{
    const QString folder = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    for (const bool codeMode : {true, false}) {
        TestConsole t;
        Console &c = t.console();
        setUpSeats(c, codeMode);
        for (int seat = 1; seat <= c.core.SeatCount; ++seat)
            ShowSeatOperLayout(c, seat, stateOfSeat(seat));
        const QImage image = paintSeatMap(c);
        EXPECT_EQ(c.seats.controls.at(E::MusicImage, 22).Picture, facePictureKey(FacePicture::MusicMicrophone));
        if (!folder.isEmpty()) {
            const QString name = codeMode ? QStringLiteral("seat_faces_code_mode.png")
                                          : QStringLiteral("seat_faces_text_mode.png");
            EXPECT_TRUE(image.save(QDir(folder).filePath(name)));
        }
    }
}
