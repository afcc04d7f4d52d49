// The seat map's paint and update costs on the started console (offscreen):
// the whole map of 80 seats each showing its number, name plate, name and
// three pictures; one seat's colour changed; one key typed on the box-code
// page with its 320 edit boxes; one blink of the help marks over 80 active
// seats. The changes are measured with the event loop run after them, so
// the seat map's update and the painting it causes are included. The
// floors paint 80 cells of one rectangle and two texts each (the number
// above the name): the whole map, and one cell changed. The whole map has a second floor: a plain QPainter
// on a QImage drawing the very rectangles, texts and pictures the map shows,
// taken from the seats' elements before the clock runs.

#include "bench_floors.h"
#include "core/color_scheme.h"
#include "floor_map.h"

#include "support/running_console.h"
#include "support/seat_map_input.h"

#include "classes/class_state.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "seatfaces/seat_face_dispatcher.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seat_pages.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <memory>


namespace {

using E = SeatElement;

constexpr int Seats = 80;
// Teaching: talk, screen and keyboard of a seat with a student.
constexpr int WorstFaceState = 18;

const char *const Names[] = {"Ann", "Ben", "Carla", "Dario", "Elena", "Fabio", "Gina", "Hugo"};

// Counts the paint events the seat map gets, so a benchmark can show that
// its change was painted.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void runEvents()
{
    for (int i = 0; i < 2; ++i)
        QApplication::processEvents();
}

// A class in the teaching function, every seat with the worst face.
std::unique_ptr<RunningConsole> teachingClass()
{
    auto app = std::make_unique<RunningConsole>(Seats);
    if (!app->started())
        return {};
    Console &c = app->console();
    showFunction(c, 2, LoadTuitionIcons);
    for (int seat = 1; seat <= Seats; ++seat) {
        SeatInfoRow &row = c.seats.SeatInfo[seat];
        row.Active = true;
        row.StudentNo = qint16(seat);
        row.SeatText = qint16(seat);
        c.classes.Students[seat].Name = QString::fromLatin1(Names[seat % std::size(Names)]);
        ShowSeatOperLayout(c, seat, WorstFaceState);
    }
    runEvents();
    return app;
}

// The same, the benchmark failed when the console does not start.
std::unique_ptr<RunningConsole> teachingClass(benchmark::State &state)
{
    auto app = teachingClass();
    if (!app)
        state.SkipWithError("console did not start");
    return app;
}

void SeatMapFullRepaint(benchmark::State &state)
{
    auto app = teachingClass(state);
    if (!app)
        return;
    SeatMapWidget &map = app->seatMap();
    QImage target(map.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        map.render(&target);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SeatMapFullRepaint)->Unit(benchmark::kMillisecond);

void SeatMapFullRepaintFloor(benchmark::State &state)
{
    FloorMap map;
    for (int cell = 1; cell <= FloorMap::Cells; ++cell)
        map.setCell(cell, QString::fromLatin1(Names[cell % std::size(Names)]), QColor(240, 240, 240));
    QImage target(map.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        map.render(&target);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SeatMapFullRepaintFloor)->Unit(benchmark::kMillisecond);
VOQ_BENCH_FLOOR("SeatMapFullRepaint", "SeatMapFullRepaintFloor");

// What a plain painter draws for the map: per shown element one filled
// rectangle (a line's pixels, a shape with its border as a second), a text
// with its font made beforehand, or a picture already drawn.
struct PlainItem {
    QRect fill;
    QColor color;
    QRectF textBounds;
    QString text;
    QFont font;
    QColor pen;
    int align = 0;
    QPixmap picture;
};

PlainItem filled(const QRect &rect, qint32 color)
{
    PlainItem item;
    item.fill = rect;
    item.color = storedToQColor(color);
    return item;
}

std::vector<PlainItem> plainItems(Console &c, const QImage &shown)
{
    const SeatControlModel &model = c.seats.controls;
    std::vector<PlainItem> items;
    for (const bool onTop : {false, true}) {
        for (int i = 0; i < SeatElementCount; ++i) {
            const auto element = SeatElement(i);
            const SeatControlKind kind = elementInfo(element).kind;
            if (elementInfo(element).interactive || (kind != SeatControlKind::Line && kind != SeatControlKind::Shape) != onTop)
                continue;
            for (int seat = 1; seat <= Seats; ++seat) {
                const SeatControl &e = model.at(element, seat);
                if (!e.Loaded || !e.Visible)
                    continue;
                switch (kind) {
                case SeatControlKind::Line: {
                    const int w = e.LineWidth;
                    const QRect line = QRectF(e.Line.p1(), e.Line.p2()).normalized().toRect();
                    items.push_back(filled(line.adjusted(-w / 2, -w / 2, w - w / 2, w - w / 2), e.BorderColor));
                    break;
                }
                case SeatControlKind::Shape: {
                    const QRect r = e.Bounds.toRect();
                    if (e.BorderVisible)
                        items.push_back(filled(r, e.BorderColor));
                    const int w = e.BorderVisible ? e.LineWidth : 0;
                    items.push_back(filled(r.adjusted(w, w, -w, -w), e.BackColor));
                    break;
                }
                case SeatControlKind::Label:
                case SeatControlKind::TextBox: {
                    PlainItem text;
                    if (!e.Transparent) {
                        text.fill = e.Bounds.toRect();
                        text.color = storedToQColor(e.BackColor);
                    }
                    text.textBounds = e.Bounds;
                    text.text = e.Caption;
                    text.font = QApplication::font();
                    if (e.FontSize > 0)
                        text.font.setPointSize(e.FontSize);
                    text.font.setBold(e.FontBold);
                    text.pen = storedToQColor(e.ForeColor).isValid() ? storedToQColor(e.ForeColor) : QColor(Qt::black);
                    text.align = kind == SeatControlKind::TextBox ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
                    items.push_back(text);
                    break;
                }
                case SeatControlKind::Image:
                    if (!e.Picture.isEmpty()) {
                        PlainItem picture;
                        picture.textBounds = e.Bounds;
                        picture.picture = QPixmap::fromImage(shown.copy(e.Bounds.toRect()));
                        items.push_back(picture);
                    }
                    break;
                default:
                    break;
                }
            }
        }
    }
    return items;
}

void SeatMapFullRepaintPlainPainter(benchmark::State &state)
{
    auto app = teachingClass(state);
    if (!app)
        return;
    SeatMapWidget &map = app->seatMap();
    QImage target(map.size(), QImage::Format_ARGB32_Premultiplied);
    map.render(&target);
    const std::vector<PlainItem> items = plainItems(app->console(), target);
    const QColor window = map.palette().color(QPalette::Window);
    int texts = 0, pictures = 0;
    for (const PlainItem &item : items) {
        texts += item.text.isEmpty() ? 0 : 1;
        pictures += item.picture.isNull() ? 0 : 1;
    }
    // The scene has every seat's number and three pictures.
    if (texts < Seats || pictures < 3 * Seats) {
        state.SkipWithError("the scene lacks texts or pictures");
        return;
    }
    for (auto _ : state) {
        QPainter painter(&target);
        painter.fillRect(target.rect(), window);
        for (const PlainItem &item : items) {
            if (!item.fill.isEmpty())
                painter.fillRect(item.fill, item.color);
            if (!item.text.isEmpty()) {
                painter.setFont(item.font);
                painter.setPen(item.pen);
                painter.drawText(item.textBounds, item.align, item.text);
            } else if (!item.picture.isNull()) {
                painter.drawPixmap(item.textBounds.topLeft(), item.picture);
            }
        }
        painter.end();
        benchmark::ClobberMemory();
    }
    state.counters["texts"] = texts;
    state.counters["pictures"] = pictures;
}
BENCHMARK(SeatMapFullRepaintPlainPainter)->Unit(benchmark::kMillisecond);
VOQ_BENCH_FLOOR("SeatMapFullRepaint", "SeatMapFullRepaintPlainPainter");

void SeatMapOneSeatChange(benchmark::State &state)
{
    auto app = teachingClass(state);
    if (!app)
        return;
    Console &c = app->console();
    PaintCounter counter;
    app->seatMap().installEventFilter(&counter);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        c.seats.controls.edit(E::BackColorShap, 41).BackColor = flip ? 0x80FF80 : c.colors.SeatNormalColor;
        runEvents();
    }
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SeatMapOneSeatChange)->Unit(benchmark::kMillisecond);

void SeatMapOneSeatChangeFloor(benchmark::State &state)
{
    FloorMap map;
    map.show();
    runEvents();
    const int before = map.paints;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        map.setCell(41, QStringLiteral("41"), flip ? QColor(128, 255, 128) : QColor(240, 240, 240));
        runEvents();
    }
    state.counters["paints"] = benchmark::Counter(map.paints - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SeatMapOneSeatChangeFloor)->Unit(benchmark::kMillisecond);
VOQ_BENCH_FLOOR("SeatMapOneSeatChange", "SeatMapOneSeatChangeFloor");

void SeatMapBoxCodeKeystroke(benchmark::State &state)
{
    RunningConsole app(Seats);
    if (!app.started()) {
        state.SkipWithError("console did not start");
        return;
    }
    Console &c = app.console();
    showSettingsPage(c, BoxCodesPage, LoadBoxCodePanel);
    runEvents();
    auto *box = qobject_cast<QLineEdit *>(app.seatMap().childFor(E::A_CodeText1, 41));
    if (!box) {
        state.SkipWithError("no box-code edit box");
        return;
    }
    box->setFocus();
    runEvents();
    PaintCounter counter;
    app.seatMap().installEventFilter(&counter);
    // A digit, then the backspace that takes it away again.
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    // The seat's code taken away, then a digit reaches the box through the
    // page's key filter.
    while (!box->text().isEmpty()) {
        QApplication::sendEvent(box, &back);
        runEvents();
    }
    const QString before = box->text();
    QApplication::sendEvent(box, &digit);
    runEvents();
    if (box->text() != before + u'7') {
        state.SkipWithError("the key did not reach the box");
        return;
    }
    QApplication::sendEvent(box, &back);
    runEvents();
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        QApplication::sendEvent(box, typed ? &digit : &back);
        runEvents();
    }
    state.counters["boxes"] = double(app.seatMap().findChildren<QLineEdit *>().size());
}
BENCHMARK(SeatMapBoxCodeKeystroke)->Unit(benchmark::kMillisecond);

void SeatMapHelpBlinkTick(benchmark::State &state)
{
    auto app = teachingClass(state);
    if (!app)
        return;
    Console &c = app->console();
    for (int seat = 1; seat <= Seats; seat += 2) {
        c.seats.SeatInfo[seat].HelpRequested = true;
        QueueHelpRequest(c, seat);
    }
    c.mainwinState.timers[QStringLiteral("BoxHelpTimer")].stop();
    runEvents();
    for (auto _ : state) {
        BoxHelpTimer_Timer(c);
        runEvents();
    }
}
BENCHMARK(SeatMapHelpBlinkTick)->Unit(benchmark::kMillisecond);

} // namespace
