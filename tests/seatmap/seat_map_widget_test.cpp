#include "seat_page_fixture.h"

#include "seatmap/seat_checks.h"
#include "seatmap/seat_map_widget.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

namespace {

using E = SeatElement;

class SeatMapWidgetTest : public SeatPageTest {
protected:
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    QImage shot(SeatMapWidget &widget)
    {
        settle();
        return widget.grab().toImage();
    }
    void key(QWidget *target, Qt::Key code, const QString &text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        settle();
    }
    // A seat map as the main window shows it: codes on the seats, a few
    // divider lines, one help request and one marked seat.
    void dressSeatMap()
    {
        LoadSeatFacePanel(t.console());
        for (int seat = 1; seat <= t->core.SeatCount; ++seat) {
            const int cols = t->core.GridCols;
            model().edit(E::BackColorShap, seat).Tag.clear();
            t->seats.SeatLocate[seat] = {QString::number((seat - 1) / cols + 1), QString::number((seat - 1) % cols + 1)};
            const QRect r = t->seats.SeatPos[seat];
            SeatControl &label = model().edit(E::SiteLocateLabel, seat);
            label.Caption = FormatSiteLocate(t.console(), seat);
            label.Bounds = QRectF(r.left() + 22, r.top() + 28, 44, 20);
            label.FontSize = 11;
            label.FontBold = true;
            label.Visible = true;
        }
        const int cols = t->core.GridCols;
        for (int seat = 1; seat <= t->core.SeatCount; ++seat) {
            const bool vertical = (seat - 1) % cols == cols / 2 - 1;
            const bool horizontal = (seat - 1) / cols == 3;
            t->seats.DividerTable[seat] = {0x404080, 0x404080, vertical ? -1 : 0, horizontal ? -1 : 0};
        }
        ApplyDividerColors(t.console(), 1);
        for (E help : {E::Help_U_Line_Out, E::Help_U_Line_In, E::Help_D_Line_In, E::Help_D_Line_Out, E::Help_L_Line_Out,
                       E::Help_L_Line_In, E::Help_R_Line_In, E::Help_R_Line_Out})
            model().edit(help, 10).Visible = true;
        model().edit(E::BackColorShap, 19).BackColor = t->colors.SelectColor;
        model().edit(E::BackColorShap, 19).Tag = QStringLiteral("*");
    }
    QColor pixel(const QImage &image, QPoint p) { return image.pixelColor(p); }
};

} // namespace

TEST_F(SeatMapWidgetTest, PaintsSeatsFramesDividersAndTheHelpFrameFromTheModel)
{
    t->colors.SeatNormalColor = 0xC0C0C0;
    ResetSeatColorsBoxCode(t.console());
    dressSeatMap();
    SeatMapWidget widget(t.console());
    widget.resize(widget.sizeHint());
    const QImage image = shot(widget);
    const QRect s1 = t->seats.SeatPos[1];
    EXPECT_EQ(pixel(image, s1.topLeft() + QPoint(5, 8)), QColor(0xC0, 0xC0, 0xC0)); // seat background
    EXPECT_EQ(pixel(image, t->seats.SeatPos[19].topLeft() + QPoint(5, 8)), storedToQColor(t->colors.SelectColor));
    const QRect s4 = t->seats.SeatPos[4];
    EXPECT_EQ(pixel(image, QPoint(s4.right() + 6, s4.center().y())), storedToQColor(0x404080)); // divider
    EXPECT_NE(pixel(image, QPoint(t->seats.SeatPos[5].right() + 6, s4.center().y())), storedToQColor(0x404080));
    const QRect s33 = t->seats.SeatPos[27];
    EXPECT_EQ(pixel(image, QPoint(s33.center().x(), s33.bottom() + 5)), storedToQColor(0x404080));
    const QRect s10 = t->seats.SeatPos[10];
    EXPECT_EQ(pixel(image, QPoint(s10.center().x(), s10.top() - 1)), storedToQColor(8421631)); // help frame
    EXPECT_EQ(pixel(image, QPoint(s10.center().x(), s10.top() + 2)), storedToQColor(123));
    EXPECT_EQ(widget.seatAt(s10.center()), 10);
    EXPECT_EQ(widget.seatAt(QPoint(s10.right() + 6, s10.center().y())), 0);

    // Screenshots of the main window's seat map for the documentation, when asked for.
    const QString folder = qEnvironmentVariable("VOQ_SEATMAP_SHOTS");
    if (folder.isEmpty())
        return;
    for (int siteNumber : {64, 80}) {
        ChangeSeatCount(t.console(), siteNumber);
        ResetSeatColorsBoxCode(t.console());
        dressSeatMap();
        SeatMapWidget map(t.console());
        map.resize(map.sizeHint());
        map.setWindowTitle(QStringLiteral("VOQ seat map"));
        map.show();
        settle();
        QImage picture = map.grab().toImage();
        if (QScreen *screen = map.screen(); screen && QGuiApplication::platformName() == u"xcb")
            picture = screen->grabWindow(map.winId()).toImage();
        ASSERT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("seat-map-%1.png").arg(siteNumber))));
    }
}

TEST_F(SeatMapWidgetTest, SetupBoxesAreRealEditsThatFollowTheModelAndTheLogic)
{
    t->modes.CurrentFunctionItem = BoxCodesPage;
    LoadBoxCodePanel(t.console());
    for (int seat : {57, 49}) {
        show(E::A_CodeText1, seat);
        setText(E::A_CodeText1, seat, QStringLiteral("3"));
    }
    SeatMapWidget widget(t.console());
    widget.resize(widget.sizeHint());
    widget.show();
    settle();
    auto *box = qobject_cast<QLineEdit *>(widget.childFor(E::A_CodeText1, 57));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("3"));
    EXPECT_EQ(box->geometry(), model().at(E::A_CodeText1, 57).Bounds.toAlignedRect());
    EXPECT_EQ(box->maxLength(), 2);
    EXPECT_FALSE(widget.childFor(E::A_CodeText1, 41)->isVisible());
    EXPECT_EQ(widget.childFor(E::A_Label1, 57), nullptr); // labels are painted

    // Keys go through the page's filter; Enter walks up the column.
    key(box, Qt::Key_X, QStringLiteral("x"));
    key(box, Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(box->text(), QStringLiteral("32"));
    EXPECT_EQ(text(E::A_CodeText1, 57), QStringLiteral("32"));
    key(box, Qt::Key_Return);
    EXPECT_EQ(model().focus(), focusOn(E::A_CodeText1, 49));

    // The logic's writes reach the edit.
    model().edit(E::A_CodeText1, 57).Caption = QStringLiteral("7");
    model().edit(E::A_CodeText1, 57).BackColor = FaultColor;
    settle();
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    UnloadBoxCodePanel(t.console());
    settle();
    EXPECT_EQ(widget.childFor(E::A_CodeText1, 57), nullptr);
}
