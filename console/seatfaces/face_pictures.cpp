/*
 * Draws and names the seat-face pictures. Each FacePicture value has a text key in PictureKeys and
 * a drawing function in Drawers, and both are looked up by the enum's numeric value, so each table
 * lists its entries in enum order. Every drawer paints into a 32 by 32 design space with shared
 * helpers and colours, and facePictureImage scales that space to the requested pixel size on a
 * transparent square. Keys turn back into pictures by a linear search. None has an empty key and
 * no drawer, so it yields an empty string and a null image.
 */
#include "seatfaces/face_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <string_view>

namespace {

struct PictureInfo {
    FacePicture picture;
    std::string_view key;
};

// Position i must hold the picture whose enum value is i; the static_assert below checks this, and
// facePictureKey relies on it to index directly.
constexpr std::array<PictureInfo, FacePictureCount> PictureKeys{{
    {FacePicture::None, ""},
    {FacePicture::TalkPoint, "TalkPointImage"},
    {FacePicture::Phone, "PhoneImage"},
    {FacePicture::TuitionArea, "TuitionAreaImage"},
    {FacePicture::Screen, "ScreenImage"},
    {FacePicture::Keyboard, "KeyboardImage"},
    {FacePicture::MusicTeacher, "Music1"},
    {FacePicture::MusicPcPointer, "Music2"},
    {FacePicture::MusicPcDisc, "Music3"},
    {FacePicture::MusicCassette, "Music4"},
    {FacePicture::MusicVideoCamera, "Music5"},
    {FacePicture::MusicDiscNote, "Music6"},
    {FacePicture::MusicTwoDiscs, "Music7"},
    {FacePicture::MusicDiscDrive, "Music8"},
    {FacePicture::MusicFlatPlayer, "Music9"},
    {FacePicture::MusicColourMonitor, "Music10"},
    {FacePicture::MusicNotebook, "Music11"},
    {FacePicture::MusicMicrophone, "Music12"},
    {FacePicture::Select, "SelectImage"},
    {FacePicture::HearSpy, "HearSpyImage"},
    {FacePicture::InsExercise, "InsExerciseImage"},
    {FacePicture::CallWhite, "WhiteImage"},
    {FacePicture::CallRed, "RedImage"},
    {FacePicture::RecorderBox, "Mp3RecImage"},
    {FacePicture::Play, "PlayImage"},
    {FacePicture::Record, "RecImage"},
    {FacePicture::Pause, "PauseImage"},
    {FacePicture::DisOper, "DisOperImage"},
    {FacePicture::NoAttend, "NoAttendImage"},
    {FacePicture::Translate, "TranslateImage"},
    {FacePicture::ScreenSpy, "ScreenSpyImage"},
    {FacePicture::Caller, "QImage"},
    {FacePicture::Answerer, "AImage"},
    {FacePicture::Badge0, "Badge0"},
    {FacePicture::Badge1, "Badge1"},
    {FacePicture::Badge2, "Badge2"},
    {FacePicture::Badge3, "Badge3"},
    {FacePicture::Badge4, "Badge4"},
    {FacePicture::Badge5, "Badge5"},
    {FacePicture::Badge6, "Badge6"},
    {FacePicture::Badge7, "Badge7"},
    {FacePicture::Badge8, "Badge8"},
    {FacePicture::Badge9, "Badge9"},
    {FacePicture::BadgeA, "BadgeA"},
    {FacePicture::BadgeB, "BadgeB"},
    {FacePicture::CallWhiteRed, "WhiteRedImage"},
    {FacePicture::CallBlue, "BlueImage"},
    {FacePicture::CallBlack, "BlackImage"},
}};

// Evaluated at compile time, so any entry out of place fails the build with the message below.
constexpr bool keysInEnumOrder()
{
    for (std::size_t i = 0; i < PictureKeys.size(); ++i) {
        if (std::size_t(PictureKeys[i].picture) != i)
            return false;
    }
    return true;
}
static_assert(keysInEnumOrder(), "picture keys must follow the enum");

// --- drawing helpers, all in a 32 x 32 design space --------------------

const QColor Ink(40, 40, 40);
// Shared RGB colours of the drawers below; darker and lighter variants are derived from them where
// needed.
const QColor Steel(90, 110, 140);
const QColor Sky(120, 180, 235);
const QColor Leaf(40, 160, 60);
const QColor Signal(220, 30, 30);
const QColor Paper(250, 250, 245);

// Every stroke gets round caps and joins, so short lines and single points come out rounded. The
// width is in design units and scales with the image.
void pen(QPainter &p, const QColor &colour, qreal width = 1.5)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Draws the screen with the given fill and a stand under it: a 3-unit neck from the bottom centre
// and a 10-unit foot. The picture therefore reaches 3 units below the screen rect.
void monitor(QPainter &p, const QRectF &screen, const QColor &glass)
{
    pen(p, Ink);
    p.setBrush(glass);
    p.drawRoundedRect(screen, 2, 2);
    p.drawLine(QPointF(screen.center().x(), screen.bottom()), QPointF(screen.center().x(), screen.bottom() + 3));
    p.drawLine(QPointF(screen.center().x() - 5, screen.bottom() + 3),
               QPointF(screen.center().x() + 5, screen.bottom() + 3));
}

// The sheen runs from pale at the centre to blue-grey at the rim. A paper hub of a quarter of the
// radius is drawn over it, so radius 8 gives a hub of radius 2.
void disc(QPainter &p, const QPointF &centre, qreal radius)
{
    pen(p, Ink, 1.2);
    QRadialGradient shine(centre, radius);
    shine.setColorAt(0, QColor(235, 235, 250));
    shine.setColorAt(1, QColor(160, 170, 200));
    p.setBrush(shine);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Paper);
    p.drawEllipse(centre, radius / 4, radius / 4);
}

// The head is a circle of radius 4.5. The torso is a curved hump 16 wide, reaching from 6 to 17
// units below the head centre, so a head at (11, 9) puts the torso's base at y 26.
void person(QPainter &p, const QPointF &head, const QColor &body)
{
    pen(p, Ink, 1.2);
    p.setBrush(QColor(250, 215, 170));
    p.drawEllipse(head, 4.5, 4.5);
    p.setBrush(body);
    QPainterPath torso;
    torso.moveTo(head.x() - 8, head.y() + 17);
    torso.cubicTo(head.x() - 8, head.y() + 6, head.x() + 8, head.y() + 6, head.x() + 8, head.y() + 17);
    torso.closeSubpath();
    p.drawPath(torso);
}

// A finger 4 wide and 8 long hangs down from tip, and a 10 by 7 palm overlaps its last 2 units.
void pointingHand(QPainter &p, const QPointF &tip)
{
    pen(p, Ink, 1.2);
    p.setBrush(QColor(250, 215, 170));
    p.drawRoundedRect(QRectF(tip.x() - 2, tip.y(), 4, 8), 2, 2);
    p.drawRoundedRect(QRectF(tip.x() - 5, tip.y() + 6, 10, 7), 3, 3);
}

// The tail triangle is added to the rounded box and the path is simplified. The two outlines merge
// into one, so the tail, which reaches 6 units below the box, shows no seam.
void speechBubble(QPainter &p, const QRectF &box, const QColor &fill)
{
    QPainterPath bubble;
    bubble.addRoundedRect(box, 5, 5);
    QPolygonF tail;
    tail << QPointF(box.left() + 5, box.bottom() - 1) << QPointF(box.left() + 2, box.bottom() + 6)
         << QPointF(box.left() + 11, box.bottom() - 1);
    bubble.addPolygon(tail);
    pen(p, Ink, 1.2);
    p.setBrush(fill);
    p.drawPath(bubble.simplified());
}

// A filled note head sits 8 units below at, with a stem rising from its right side to at's height
// and a short flag to the right.
void musicNote(QPainter &p, const QPointF &at, const QColor &colour)
{
    pen(p, colour, 1.8);
    p.setBrush(colour);
    p.drawEllipse(QPointF(at.x(), at.y() + 8), 2.6, 2);
    p.drawLine(QPointF(at.x() + 2.4, at.y() + 8), QPointF(at.x() + 2.4, at.y()));
    p.drawLine(QPointF(at.x() + 2.4, at.y()), QPointF(at.x() + 6, at.y() + 2));
}

// The window is inset by 18 % of the width on each side, 30 % of the height at the top and 25 % at
// the bottom. The reels sit a quarter of the way in from its ends, with a radius of 32 % of its
// height. For the box (2, 7, 28, 18), the window runs from about x 7 to 25 and y 12.4 to 20.5, and
// the reels have a radius of about 2.6.
void cassette(QPainter &p, const QRectF &box)
{
    pen(p, Ink, 1.2);
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(box, 1.5, 1.5);
    p.setBrush(Paper);
    const QRectF window = box.adjusted(box.width() * 0.18, box.height() * 0.3, -box.width() * 0.18,
                                       -box.height() * 0.25);
    p.drawRect(window);
    const qreal r = window.height() * 0.32;
    p.setBrush(QColor(70, 70, 80));
    p.drawEllipse(QPointF(window.left() + window.width() * 0.25, window.center().y()), r, r);
    p.drawEllipse(QPointF(window.right() - window.width() * 0.25, window.center().y()), r, r);
}

// Arc angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the band. The
// ear cups are drawn afterwards, so they cover its ends at y 15.
void headphones(QPainter &p)
{
    pen(p, Ink, 2.5);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 5, 20, 20), 0, 180 * 16);
    pen(p, Ink, 1.2);
    p.setBrush(Steel);
    p.drawRoundedRect(QRectF(3, 14, 7, 11), 2, 2);
    p.drawRoundedRect(QRectF(22, 14, 7, 11), 2, 2);
}

// --- the pictures --------------------------------------------------------

void drawTalkPoint(QPainter &p)
{
    // The three dots sit at x 10, 16 and 22 on the bubble's middle line; the 2-wide round pen
    // makes each drawPoint visible.
    speechBubble(p, QRectF(3, 4, 26, 18), QColor(255, 235, 120));
    pen(p, Ink, 2);
    for (int i = 0; i < 3; ++i)
        p.drawPoint(QPointF(10 + i * 6, 13));
}

void drawPhone(QPainter &p)
{
    // The handset outline runs round the arch and back under it. The base with its paper dial is
    // drawn after it and overlaps the handset's feet.
    pen(p, Ink, 1.2);
    p.setBrush(QColor(40, 120, 200));
    QPainterPath handset;
    handset.moveTo(6, 20);
    handset.cubicTo(4, 10, 10, 5, 16, 5);
    handset.cubicTo(22, 5, 28, 10, 26, 20);
    handset.lineTo(21, 20);
    handset.lineTo(21, 14);
    handset.cubicTo(18, 12, 14, 12, 11, 14);
    handset.lineTo(11, 20);
    handset.closeSubpath();
    p.drawPath(handset);
    p.drawRoundedRect(QRectF(8, 19, 16, 9), 2, 2);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(16, 23.5), 2.5, 2.5);
}

void drawTuitionArea(QPainter &p)
{
    pen(p, Ink, 1.2);
    p.setBrush(QColor(200, 230, 200));
    p.drawRect(QRectF(4, 14, 24, 14));
    pen(p, Ink, 1.6);
    // The pole rises from inside the area to y 3, and the red pennant is drawn last so it sits
    // over the pole.
    p.drawLine(QPointF(9, 3), QPointF(9, 22));
    p.setBrush(Signal);
    pen(p, Ink, 1);
    QPolygonF flag;
    flag << QPointF(9, 3) << QPointF(22, 7) << QPointF(9, 11);
    p.drawPolygon(flag);
}

void drawScreen(QPainter &p)
{
    monitor(p, QRectF(3, 5, 26, 18), Sky);
    pen(p, Paper, 1.5);
    p.drawLine(QPointF(7, 9), QPointF(14, 9));
    p.drawLine(QPointF(7, 13), QPointF(20, 13));
}

void drawKeyboard(QPainter &p)
{
    pen(p, Ink, 1.2);
    p.setBrush(QColor(210, 210, 215));
    p.drawRoundedRect(QRectF(2, 9, 28, 15), 2, 2);
    p.setBrush(Paper);
    // Two rows of six keys on a 4-unit pitch, with a space bar below them.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col)
            p.drawRect(QRectF(4.5 + col * 4, 11.5 + row * 4, 2.8, 2.8));
    p.drawRect(QRectF(9, 19.5, 14, 2.5));
}

void drawMusicTeacher(QPainter &p)
{
    person(p, QPointF(11, 9), QColor(60, 90, 170));
    pen(p, Ink, 1.3);
    p.setBrush(Qt::NoBrush);
    // Two arcs of 100 degrees, centred on the rightward direction, spread to the right of the
    // figure.
    p.drawArc(QRectF(16, 5, 8, 10), -50 * 16, 100 * 16);
    p.drawArc(QRectF(17, 2, 12, 16), -50 * 16, 100 * 16);
}

void drawMusicPcPointer(QPainter &p)
{
    monitor(p, QRectF(2, 3, 22, 16), Sky);
    // The tip at (22, 15) lies inside the screen's lower right corner, which ends at (24, 19).
    pointingHand(p, QPointF(22, 15));
}

void drawMusicPcDisc(QPainter &p)
{
    monitor(p, QRectF(2, 3, 22, 16), Sky);
    disc(p, QPointF(23, 22), 7);
}

void drawMusicCassette(QPainter &p)
{
    cassette(p, QRectF(2, 7, 28, 18));
}

void drawMusicVideoCamera(QPainter &p)
{
    pen(p, Ink, 1.2);
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(3, 4, 16, 10), 2, 2);
    QPolygonF lens;
    lens << QPointF(19, 7) << QPointF(26, 4) << QPointF(26, 14) << QPointF(19, 11);
    p.drawPolygon(lens);
    // Two small cassettes below the camera body, the second set 2 units lower.
    cassette(p, QRectF(3, 17, 12, 9));
    cassette(p, QRectF(17, 19, 12, 9));
}

void drawMusicDiscNote(QPainter &p)
{
    disc(p, QPointF(13, 17), 11);
    musicNote(p, QPointF(22, 2), Signal);
}

void drawMusicTwoDiscs(QPainter &p)
{
    disc(p, QPointF(11, 12), 9);
    disc(p, QPointF(21, 20), 9);
}

void drawMusicDiscDrive(QPainter &p)
{
    pen(p, Ink, 1.2);
    p.setBrush(QColor(190, 190, 200));
    p.drawRoundedRect(QRectF(2, 12, 28, 12), 2, 2);
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(6, 16, 16, 2));
    p.setBrush(Leaf);
    p.drawEllipse(QPointF(26, 20), 1.5, 1.5);
    // The disc is drawn last, so it overlaps the drive's top edge at y 12.
    disc(p, QPointF(14, 8), 6);
}

void drawMusicFlatPlayer(QPainter &p)
{
    pen(p, Ink, 1.2);
    p.setBrush(QColor(50, 50, 60));
    p.drawRoundedRect(QRectF(2, 11, 28, 10), 2, 2);
    p.setBrush(Sky);
    p.drawRect(QRectF(5, 14, 10, 4));
    p.setBrush(Paper);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(19 + i * 4, 16), 1.3, 1.3);
}

void drawMusicColourMonitor(QPainter &p)
{
    pen(p, Ink, 1.2);
    p.setBrush(Qt::NoBrush);
    const QRectF screen(3, 4, 26, 18);
    QLinearGradient rainbow(screen.topLeft(), screen.topRight());
    rainbow.setColorAt(0, QColor(230, 60, 60));
    rainbow.setColorAt(0.5, QColor(70, 190, 80));
    rainbow.setColorAt(1, QColor(60, 90, 230));
    // monitor is given an invalid QColor as glass; the rainbow rect drawn next covers the same
    // screen, using the pen monitor left set.
    monitor(p, screen, QColor());
    p.setBrush(rainbow);
    p.drawRoundedRect(screen, 2, 2);
}

void drawMusicNotebook(QPainter &p)
{
    pen(p, Ink, 1.2);
    p.setBrush(Sky);
    p.drawRoundedRect(QRectF(6, 5, 20, 14), 1.5, 1.5);
    p.setBrush(QColor(190, 190, 200));
    QPolygonF base;
    base << QPointF(6, 19) << QPointF(26, 19) << QPointF(30, 26) << QPointF(2, 26);
    // The base widens from the screen's 20 units to 28 at the bottom.
    p.drawPolygon(base);
}

void drawMusicMicrophone(QPainter &p)
{
    pen(p, Ink, 1.2);
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(12, 3, 8, 15), 4, 4);
    p.setBrush(Qt::NoBrush);
    pen(p, Ink, 1.6);
    // The lower half-circle cradles the capsule, and the stem and foot below it reach y 28.
    p.drawArc(QRectF(9, 8, 14, 14), 180 * 16, 180 * 16);
    p.drawLine(QPointF(16, 22), QPointF(16, 27));
    p.drawLine(QPointF(11, 28), QPointF(21, 28));
}

void drawSelect(QPainter &p)
{
    pen(p, Ink, 1.2);
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
    pen(p, Leaf, 3.5);
    // A green tick inside the paper box.
    p.drawPolyline(QPolygonF({QPointF(9, 16), QPointF(14, 22), QPointF(24, 9)}));
}

void drawHearSpy(QPainter &p)
{
    headphones(p);
    pen(p, Signal, 1.5);
    p.setBrush(Qt::NoBrush);
    // A red ring drawn between the ear cups.
    p.drawEllipse(QPointF(16, 21), 3, 3);
}

void drawInsExercise(QPainter &p)
{
    person(p, QPointF(9, 8), QColor(80, 160, 90));
    person(p, QPointF(23, 8), QColor(80, 160, 90));
    pen(p, Signal, 2.5);
    // A red plus between the two figures.
    p.drawLine(QPointF(16, 18), QPointF(16, 30));
    p.drawLine(QPointF(10, 24), QPointF(22, 24));
}

void drawCall(QPainter &p, const QColor &lamp)
{
    pen(p, Ink, 1.2);
    // The highlight centre (13, 11) sits up and to the left of the lamp centre (16, 14) and uses
    // the lamp colour lightened by 30 %. A grey base follows under the lamp, from y 24 to 29.
    QRadialGradient glow(QPointF(13, 11), 12);
    glow.setColorAt(0, lamp.lighter(130));
    glow.setColorAt(1, lamp);
    p.setBrush(glow);
    p.drawEllipse(QPointF(16, 14), 10, 10);
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(QRectF(11, 24, 10, 5));
}

void drawRecorderBox(QPainter &p)
{
    pen(p, Ink, 1.2);
    p.setBrush(QColor(175, 175, 180));
    p.drawRoundedRect(QRectF(3, 7, 26, 18), 3, 3);
    p.setBrush(QColor(120, 120, 125));
    p.drawEllipse(QPointF(10, 16), 4, 4);
    p.drawEllipse(QPointF(22, 16), 4, 4);
}

void drawPlay(QPainter &p)
{
    pen(p, Leaf.darker(140), 1.2);
    p.setBrush(Leaf);
    // The triangle points right, spanning y 5 to 27.
    p.drawPolygon(QPolygonF({QPointF(9, 5), QPointF(26, 16), QPointF(9, 27)}));
}

void drawRecord(QPainter &p)
{
    pen(p, Ink, 1);
    p.setBrush(QColor(15, 15, 15));
    p.drawEllipse(QPointF(16, 16), 9, 9);
}

void drawPause(QPainter &p)
{
    pen(p, Leaf.darker(140), 1.2);
    p.setBrush(Leaf);
    p.drawRect(QRectF(8, 6, 6, 20));
    p.drawRect(QRectF(18, 6, 6, 20));
}

void drawDisOper(QPainter &p)
{
    pen(p, Signal, 4);
    p.setBrush(Qt::NoBrush);
    // The slash runs from upper left to lower right inside the ring.
    p.drawEllipse(QPointF(16, 16), 11, 11);
    p.drawLine(QPointF(8.5, 8.5), QPointF(23.5, 23.5));
}

void drawNoAttend(QPainter &p)
{
    person(p, QPointF(14, 8), QColor(160, 160, 165));
    pen(p, Signal, 3);
    // A red cross to the right of the grey figure.
    p.drawLine(QPointF(19, 17), QPointF(29, 27));
    p.drawLine(QPointF(29, 17), QPointF(19, 27));
}

void drawTranslate(QPainter &p)
{
    speechBubble(p, QRectF(2, 3, 17, 13), QColor(255, 235, 120));
    speechBubble(p, QRectF(13, 13, 17, 13), QColor(170, 215, 250));
    pen(p, Ink, 1.6);
    // One line inside each bubble; the second bubble is drawn over the first where they overlap.
    p.drawLine(QPointF(6, 9.5), QPointF(15, 9.5));
    p.drawLine(QPointF(17, 19.5), QPointF(26, 19.5));
}

void drawScreenSpy(QPainter &p)
{
    monitor(p, QRectF(2, 3, 24, 17), Sky);
    // A magnifying glass over the screen.
    pen(p, Ink, 1.4);
    // The lens is white at alpha 150, so the screen shows through it.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(19, 17), 6.5, 6.5);
    pen(p, Ink, 3);
    p.drawLine(QPointF(23.5, 21.5), QPointF(29, 27));
}

// A telephone handset lying across the top of a desk set.
void deskPhone(QPainter &p, const QColor &body)
{
    // The base of the set, with three paper keys at x 9, 14 and 19.
    pen(p, Ink, 1.2);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(4, 17, 24, 11), 3, 3);
    p.setBrush(Paper);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(9 + i * 5, 21, 3, 3));
}

void drawCaller(QPainter &p)
{
    deskPhone(p, QColor(230, 140, 40));
    pen(p, Ink, 1.2);
    p.setBrush(QColor(230, 140, 40));
    // The handset lies across the top of the base, from y 11 to 17.
    p.drawRoundedRect(QRectF(3, 11, 26, 6), 3, 3);
    // The hand rests on the handset.
    pointingHand(p, QPointF(20, 3));
}

void drawAnswerer(QPainter &p)
{
    deskPhone(p, QColor(60, 150, 200));
    // The receiver lifted off the set, held up by a hand.
    pen(p, Ink, 1.2);
    p.setBrush(QColor(60, 150, 200));
    // save and restore confine the translate and rotate to the receiver, which is drawn centred on
    // (14, 9) and turned 30 degrees anticlockwise; the hand drawn after it stays upright.
    p.save();
    p.translate(14, 9);
    p.rotate(-30);
    p.drawRoundedRect(QRectF(-11, -3, 22, 6), 3, 3);
    p.restore();
    p.setBrush(QColor(250, 215, 170));
    p.drawRoundedRect(QRectF(10, 6, 8, 9), 3, 3);
}

// A badge of the interpreter booths: a disc bearing one character.
void drawBadge(QPainter &p, QChar mark, const QColor &disc)
{
    // The rim is the disc colour darkened, and the fill is a radial shade from a lighter centre up
    // and to the left. The character is drawn in white at 20 design units, centred in the whole 32
    // square, so it scales with the image.
    pen(p, disc.darker(150), 1.2);
    QRadialGradient shade(QPointF(12, 11), 16);
    shade.setColorAt(0, disc.lighter(140));
    shade.setColorAt(1, disc);
    p.setBrush(shade);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QString(mark));
}

template <char Mark>
void drawBadge(QPainter &p)
{
    // Digits come before 'A' in character codes, so '0' to '9' get the red disc and 'A' and 'B'
    // the blue one.
    const bool letter = Mark >= 'A';
    drawBadge(p, QLatin1Char(Mark), letter ? QColor(30, 80, 210) : QColor(215, 30, 30));
}

using Drawer = void (*)(QPainter &);

void drawCallWhite(QPainter &p) { drawCall(p, QColor(245, 245, 245)); }
void drawCallRed(QPainter &p) { drawCall(p, Signal); }
void drawCallBlue(QPainter &p) { drawCall(p, QColor(40, 90, 220)); }
void drawCallBlack(QPainter &p) { drawCall(p, QColor(25, 25, 25)); }

// Present at the last roll call: a white lamp with a red right half.
void drawCallWhiteRed(QPainter &p)
{
    // The white lamp is drawn whole, then the red lamp again under a clip of x 16 to 32 and y 0 to
    // 24. The lamp spans y 4 to 24, so only its right half turns red, and the grey base below y 24
    // keeps the first drawing. restore drops the clip.
    drawCallWhite(p);
    p.save();
    p.setClipRect(QRectF(16, 0, 16, 24));
    drawCall(p, Signal);
    p.restore();
}

// Must match PictureKeys position by position, since facePictureImage indexes it by enum value.
// None's slot is null, so that picture has no drawing.
constexpr std::array<Drawer, FacePictureCount> Drawers{{
    nullptr,
    drawTalkPoint,
    drawPhone,
    drawTuitionArea,
    drawScreen,
    drawKeyboard,
    drawMusicTeacher,
    drawMusicPcPointer,
    drawMusicPcDisc,
    drawMusicCassette,
    drawMusicVideoCamera,
    drawMusicDiscNote,
    drawMusicTwoDiscs,
    drawMusicDiscDrive,
    drawMusicFlatPlayer,
    drawMusicColourMonitor,
    drawMusicNotebook,
    drawMusicMicrophone,
    drawSelect,
    drawHearSpy,
    drawInsExercise,
    drawCallWhite,
    drawCallRed,
    drawRecorderBox,
    drawPlay,
    drawRecord,
    drawPause,
    drawDisOper,
    drawNoAttend,
    drawTranslate,
    drawScreenSpy,
    drawCaller,
    drawAnswerer,
    drawBadge<'0'>,
    drawBadge<'1'>,
    drawBadge<'2'>,
    drawBadge<'3'>,
    drawBadge<'4'>,
    drawBadge<'5'>,
    drawBadge<'6'>,
    drawBadge<'7'>,
    drawBadge<'8'>,
    drawBadge<'9'>,
    drawBadge<'A'>,
    drawBadge<'B'>,
    drawCallWhiteRed,
    drawCallBlue,
    drawCallBlack,
}};

} // namespace

QString facePictureKey(FacePicture picture)
{
    // An out-of-range value gives an empty string, and so does None, through its empty key.
    const auto index = std::size_t(picture);
    if (index >= PictureKeys.size())
        return {};
    const std::string_view key = PictureKeys[index].key;
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

FacePicture facePictureOfKey(QStringView key)
{
    if (key.isEmpty())
        return FacePicture::None;
    // A linear search that skips None's empty key; the match is case-sensitive, and an unknown key
    // gives None, as an empty one does.
    for (const PictureInfo &info : PictureKeys) {
        if (!info.key.empty() && key == QLatin1String(info.key.data(), qsizetype(info.key.size())))
            return info.picture;
    }
    return FacePicture::None;
}

QImage facePictureImage(FacePicture picture, int size)
{
    const auto index = std::size_t(picture);
    // None, an out-of-range value, or a size of 0 or less gives a null image.
    if (index >= Drawers.size() || !Drawers[index] || size <= 0)
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Pixels the drawer leaves alone stay fully transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit design space onto size pixels. For size 16 the factor is 0.5, so a radius
    // of 11 becomes 5.5 pixels and pen widths halve too.
    painter.scale(size / 32.0, size / 32.0);
    Drawers[index](painter);
    return image;
}

QImage facePictureImage(QStringView key, int size)
{
    // An unknown key reaches the first overload as None and so gives a null image.
    return facePictureImage(facePictureOfKey(key), size);
}
