/*
 * Checks SeatMapWidget, which paints the SeatControlModel and hosts its setup boxes. Seats,
 * frames, bars, the help frame, labels and pictures are painted from the model's entries. The
 * boxes are real QLineEdit children kept in step with the model in both directions. A model change
 * repaints only the changed rectangles, yet leaves the same pixels as a full paint. Tests dress
 * the map, show the widget, then settle the event loop before taking images or reading the painted
 * regions.
 */
#include "seat_page_fixture.h"

#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seatmap_state.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <memory>

namespace {

using E = SeatElement;

class SeatMapWidgetTest : public SeatPageTest {
protected:
    void settle()
    {
        // Runs posted events three times, so updates queued while handling earlier events are
        // delivered as well.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    QImage shot(SeatMapWidget &widget)
    {
        settle();
        return widget.grab().toImage();
    }
    // Only the press is sent, directly to the target, so keyboard focus does not matter.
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
            // Row and column come from the grid position: with 8 columns, seat 10 is row 2, column
            // 2.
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
            // With 8 columns the vertical bars are flagged in column 4 and the horizontal ones on
            // row 4, making one cross. Mode 1 then shows them whatever the option says.
            const bool vertical = (seat - 1) % cols == cols / 2 - 1;
            const bool horizontal = (seat - 1) / cols == 3;
            t->seatmap.Dividers[seat] = {0x404080, 0x404080, vertical ? -1 : 0, horizontal ? -1 : 0};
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
    // The divider right of seat 4 covers right + 5 to right + 8, so right + 6 lies in it; seat 5's
    // column has none. Seat 27 is on row 4, whose bar lies below it.
    EXPECT_EQ(pixel(image, s1.topLeft() + QPoint(5, 8)), QColor(0xC0, 0xC0, 0xC0)); // seat background
    EXPECT_EQ(pixel(image, t->seats.SeatPos[19].topLeft() + QPoint(5, 8)), storedToQColor(t->colors.SelectColor));
    const QRect s4 = t->seats.SeatPos[4];
    EXPECT_EQ(pixel(image, QPoint(s4.right() + 6, s4.center().y())), storedToQColor(0x404080)); // divider
    EXPECT_NE(pixel(image, QPoint(t->seats.SeatPos[5].right() + 6, s4.center().y())), storedToQColor(0x404080));
    const QRect s33 = t->seats.SeatPos[27];
    EXPECT_EQ(pixel(image, QPoint(s33.center().x(), s33.bottom() + 5)), storedToQColor(0x404080));
    const QRect s10 = t->seats.SeatPos[10];
    // The outer help line lies just above seat 10 and the inner one at top + 2. seatAt finds 10 at
    // the centre and 0 in the gap.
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
        // Under xcb the picture is grabbed from the screen; otherwise the widget's own rendering
        // is kept.
        if (QScreen *screen = map.screen(); screen && QGuiApplication::platformName() == u"xcb")
            picture = screen->grabWindow(map.winId()).toImage();
        ASSERT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("seat-map-%1.png").arg(siteNumber))));
    }
}

TEST_F(SeatMapWidgetTest, SetupBoxesAreRealEditsThatFollowTheModelAndTheLogic)
{
    t->core.CurrentFunctionItem = BoxCodesPage;
    LoadBoxCodePanel(t.console());
    // Seats 57 and 49 are neighbours in a column, so Enter moves from one to the other.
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
    // Seat 41's box exists but was never shown, so its edit is hidden.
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
    // Unloading the panel removes the edit.
    UnloadBoxCodePanel(t.console());
    settle();
    EXPECT_EQ(widget.childFor(E::A_CodeText1, 57), nullptr);
}

namespace {

// The regions the seat map is asked to paint.
class PaintRegions : public QObject {
public:
    // Collects every region asked for since the last clear and counts paint events. Returning
    // false lets each paint reach the widget.
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        return false;
    }
};

} // namespace

TEST_F(SeatMapWidgetTest, AChangedSeatIsPaintedAloneAndOnlyItsWrittenBoxesAreTouched)
{
    t->core.CurrentFunctionItem = BoxCodesPage;
    LoadBoxCodePanel(t.console());
    for (int seat : {20, 21, 22})
        show(E::A_CodeText1, seat);
    SeatMapWidget widget(t.console());
    widget.resize(widget.sizeHint());
    widget.show();
    settle();
    PaintRegions regions;
    widget.installEventFilter(&regions);

    // Recolouring one plate must repaint no more than that seat plus 3 pixels on each side.
    model().edit(E::BackColorShap, 21).BackColor = t->colors.SelectColor;
    settle();
    const QRect seat21 = t->seats.SeatPos[21];
    ASSERT_FALSE(regions.painted.isEmpty());
    EXPECT_TRUE(regions.painted.intersects(seat21));
    EXPECT_TRUE(seat21.adjusted(-3, -3, 3, 3).contains(regions.painted.boundingRect()))
        << "painted " << regions.painted.boundingRect().x() << "," << regions.painted.boundingRect().y() << " "
        << regions.painted.boundingRect().width() << "x" << regions.painted.boundingRect().height();
    EXPECT_EQ(shot(widget).pixelColor(seat21.topLeft() + QPoint(5, 8)), storedToQColor(t->colors.SelectColor));

    // A write to one box updates that box; its neighbours are left alone.
    auto *written = qobject_cast<QLineEdit *>(widget.childFor(E::A_CodeText1, 21));
    auto *neighbour = qobject_cast<QLineEdit *>(widget.childFor(E::A_CodeText1, 22));
    ASSERT_TRUE(written && neighbour);
    // The hand-set tooltips show which edits were refreshed: the written box gets the model's
    // tooltip again, and the neighbour keeps its own.
    neighbour->setToolTip(QStringLiteral("untouched"));
    written->setToolTip(QStringLiteral("stale"));
    model().edit(E::A_CodeText1, 21).Caption = QStringLiteral("5");
    settle();
    EXPECT_EQ(written->text(), QStringLiteral("5"));
    EXPECT_EQ(written->toolTip(), model().at(E::A_CodeText1, 21).ToolTip);
    EXPECT_EQ(neighbour->toolTip(), QStringLiteral("untouched"));

    // A seat's element moved away is cleared where it was and painted where
    // it went.
    regions.painted = QRegion();
    const QRect seat30 = t->seats.SeatPos[30];
    model().edit(E::BackColorShap, 21).Bounds = QRectF(seat30);
    settle();
    EXPECT_TRUE(regions.painted.intersects(seat21));
    EXPECT_TRUE(regions.painted.intersects(seat30));
}

// A painted element's change is painted in one go, where it was and where
// it went, whether the seat map is a window of its own or sits in one; a
// change of a box that is a real child widget still reaches it.
TEST_F(SeatMapWidgetTest, AMovedElementIsPaintedWhereItWasAndWhereItWentInOnePaint)
{
    t->core.CurrentFunctionItem = BoxCodesPage;
    LoadBoxCodePanel(t.console());
    show(E::A_CodeText1, 21);
    for (const bool inWindow : {false, true}) {
        QWidget window;
        // Without a parent, the widget is owned by the unique_ptr. Inside the window it is a Qt
        // child, deleted with the window at the end of the pass.
        auto *widget = new SeatMapWidget(t.console(), inWindow ? &window : nullptr);
        std::unique_ptr<SeatMapWidget> own(inWindow ? nullptr : widget);
        widget->resize(widget->sizeHint());
        window.resize(widget->sizeHint());
        if (inWindow)
            window.show();
        else
            widget->show();
        settle();
        PaintRegions regions;
        widget->installEventFilter(&regions);
        const QRect from = t->seats.SeatPos[21], to = t->seats.SeatPos[inWindow ? 30 : 31];
        model().edit(E::BackColorShap, 21).Bounds = QRectF(to);
        settle();
        // Both places arrive in a single paint event. The rectangles are shrunk by 4 so that only
        // their insides count.
        EXPECT_EQ(regions.paints, 1) << (inWindow ? "in a window" : "a window of its own");
        EXPECT_TRUE(regions.painted.intersects(from.adjusted(4, 4, -4, -4)));
        EXPECT_TRUE(regions.painted.intersects(to.adjusted(4, 4, -4, -4)));
        model().edit(E::BackColorShap, 21).Bounds = QRectF(from);
        // A different caption in each pass means the check cannot pass on the previous pass's
        // text.
        model().edit(E::A_CodeText1, 21).Caption = inWindow ? QStringLiteral("4") : QStringLiteral("6");
        settle();
        auto *box = qobject_cast<QLineEdit *>(widget->childFor(E::A_CodeText1, 21));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), model().at(E::A_CodeText1, 21).Caption);
    }
}

// A burst of changes is painted in the changed elements' own rectangles,
// and what those partial paints leave on the screen is what a full paint
// of the changed map shows, pixel for pixel.
TEST_F(SeatMapWidgetTest, PartialPaintsOfABurstOfChangesLeaveWhatAFullPaintShows)
{
    t->colors.SeatNormalColor = 0xC0C0C0;
    ResetSeatColorsBoxCode(t.console());
    dressSeatMap();
    SeatMapWidget widget(t.console());
    widget.resize(widget.sizeHint());
    widget.show();
    settle();
    // The image starts as a full render over magenta, and then only the repainted regions are
    // rendered onto it. Any area a partial paint missed keeps stale pixels, so it would differ
    // from the final full render.
    QImage screen(widget.size(), QImage::Format_RGB32);
    screen.fill(Qt::magenta);
    widget.render(&screen);
    PaintRegions regions;
    widget.installEventFilter(&regions);

    // One label's new text: its rectangle, not its seat.
    SeatControl &label = model().edit(E::SiteLocateLabel, 7);
    label.Caption = QStringLiteral("9-9");
    const QRect labelArea = label.Bounds.toAlignedRect().adjusted(-1, -1, 1, 1);
    settle();
    ASSERT_FALSE(regions.painted.isEmpty());
    EXPECT_TRUE(labelArea.contains(regions.painted.boundingRect()));
    widget.render(&screen, regions.painted.boundingRect().topLeft(), regions.painted);
    QRegion all = regions.painted;

    // A burst: plates recoloured and labels rewritten over many seats, one
    // label hidden, a divider line recoloured, the help frame moved.
    regions.painted = QRegion();
    // Every third seat from 1 changes (1, 4, 7 and so on), so seat 2 is untouched and seat 4 ends
    // in the selection colour.
    for (int seat = 1; seat <= t->core.SeatCount; seat += 3) {
        model().edit(E::BackColorShap, seat).BackColor = t->colors.SelectColor;
        model().edit(E::SiteLocateLabel, seat).Caption = QStringLiteral("#%1").arg(seat);
    }
    model().edit(E::SiteLocateLabel, 11).Visible = false;
    // Seat 4 is in the flagged middle column, so its recoloured vertical bar stays shown.
    t->seatmap.Dividers[4] = {0x00C000, 0x00C000, -1, 0};
    ApplyDividerColors(t.console(), 1);
    for (E help : {E::Help_U_Line_Out, E::Help_U_Line_In, E::Help_D_Line_In, E::Help_D_Line_Out, E::Help_L_Line_Out,
                   E::Help_L_Line_In, E::Help_R_Line_In, E::Help_R_Line_Out}) {
        model().edit(help, 10).Visible = false;
        model().edit(help, 14).Visible = true;
    }
    settle();
    ASSERT_FALSE(regions.painted.isEmpty());
    widget.render(&screen, regions.painted.boundingRect().topLeft(), regions.painted);
    all += regions.painted;
    // The seats left alone were not painted again.
    EXPECT_FALSE(all.intersects(t->seats.SeatPos[2].adjusted(4, 4, -4, -4)));

    QImage full(widget.size(), QImage::Format_RGB32);
    full.fill(Qt::magenta);
    widget.render(&full);
    EXPECT_EQ(screen, full);
    EXPECT_EQ(pixel(full, t->seats.SeatPos[4].topLeft() + QPoint(5, 8)), storedToQColor(t->colors.SelectColor));
}

// Whatever the exposed region (two rectangles, a grid of them, thin
// columns through the captions, more rectangles than are painted apart),
// what is painted through it is what a full paint shows there, and nothing
// is painted outside it.
TEST_F(SeatMapWidgetTest, AnyExposedRegionIsPaintedAsAFullPaintShowsIt)
{
    dressSeatMap();
    const QRect helped = t->seats.SeatPos[10];
    // The marker has half-pixel edges, so a clipped paint must produce the same edge pixels as a
    // full one.
    t->seatmap.FirstHelpMarker = {true, 0x00C0FF, QRectF(helped.left() + 3.5, helped.top() + 3.5, 30, 12)};
    SeatMapWidget widget(t.console());
    widget.resize(widget.sizeHint());
    widget.show();
    settle();
    QImage full(widget.size(), QImage::Format_RGB32);
    full.fill(Qt::magenta);
    widget.render(&full);

    struct Case {
        int rows, columns;
    };
    for (const Case c : {Case{2, 1}, Case{9, 9}, Case{3, 60}, Case{20, 20}}) {
        // A grid of cells, each short of its right and bottom pixel so that
        // the region keeps them apart; every row's columns shifted a little.
        QRegion exposed;
        for (int row = 0; row < c.rows; ++row) {
            // For 9 × 9 on row 1, every column but the first shifts right by 1 and the last ends
            // at the widget's width. No cells touch, and the assertion checks that all 81 stay
            // separate.
            const int top = widget.height() * row / c.rows, bottom = widget.height() * (row + 1) / c.rows;
            for (int column = 0; column < c.columns; ++column) {
                const int shift = column == 0 ? 0 : row % 3;
                const int left = widget.width() * column / c.columns + shift;
                const int right = widget.width() * (column + 1) / c.columns + (column + 1 == c.columns ? 0 : row % 3);
                exposed += QRect(left, top, right - left - 1, bottom - top - 1);
            }
        }
        ASSERT_EQ(exposed.rectCount(), c.rows * c.columns);
        QImage painted(widget.size(), QImage::Format_RGB32);
        painted.fill(Qt::magenta);
        // The expected image is the full render copied through the same clip onto magenta, so
        // equality also proves nothing was painted outside the region.
        widget.render(&painted, QPoint(), exposed);
        QImage expected(widget.size(), QImage::Format_RGB32);
        expected.fill(Qt::magenta);
        QPainter copy(&expected);
        copy.setClipRegion(exposed);
        copy.drawImage(0, 0, full);
        copy.end();
        EXPECT_EQ(painted, expected) << c.rows << " x " << c.columns << " rectangles";
    }
    // (10, 10) from seat 10's corner lies inside the marker, which spans 3.5 to 33.5 across and
    // 3.5 to 15.5 down.
    EXPECT_EQ(pixel(full, helped.topLeft() + QPoint(10, 10)), storedToQColor(0x00C0FF));
}

TEST_F(SeatMapWidgetTest, NamesAndLabelsShowOnTopOfTheirPlatesAndPicturesFromTheArtwork)
{
    LoadSeatFacePanel(t.console());
    const QRect r = t->seats.SeatPos[12];
    SeatControl &plate = model().edit(E::StdNameShape, 12);
    plate.Bounds = QRectF(r.left() + 4, r.top() + 40, 73, 30);
    plate.BorderVisible = false;
    plate.Visible = true;
    SeatControl &name = model().edit(E::StdNameLabel, 12);
    name.Bounds = plate.Bounds.adjusted(3, 6, -3, -6);
    name.Caption = QStringLiteral("WWWWWW");
    // The name has no background of its own over a borderless plate. More than 20 pixels with
    // lightness under 100 in its rectangle show the text was painted over the plate.
    name.ForeColor = 0;
    name.Transparent = true;
    name.Visible = true;
    SeatControl &talk = model().edit(E::TalkPointImage, 12);
    talk.Bounds = QRectF(r.left() + 40, r.top() + 4, 32, 32);
    talk.Visible = true;
    SeatMapWidget widget(t.console());
    widget.resize(widget.sizeHint());
    int drawn = 0;
    // Stands in for the artwork: fills each picture's rectangle, red for TalkPointImage, and
    // counts the calls.
    widget.setPictureRenderer([&drawn](QPainter &painter, const QRectF &rect, const QString &key) {
        ++drawn;
        painter.fillRect(rect, key == u"TalkPointImage" ? Qt::red : Qt::blue);
        return true;
    });
    const QImage first = shot(widget);
    int ink = 0;
    const QRect nameRect = name.Bounds.toAlignedRect();
    for (int y = nameRect.top(); y <= nameRect.bottom(); ++y) {
        for (int x = nameRect.left(); x <= nameRect.right(); ++x)
            ink += first.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    }
    EXPECT_GT(ink, 20) << "the name is hidden under its plate";
    EXPECT_EQ(first.pixelColor(talk.Bounds.center().toPoint()), QColor(Qt::red));
    // The picture is drawn once and copied after that.
    widget.grab();
    widget.grab();
    EXPECT_EQ(drawn, 1);
}
