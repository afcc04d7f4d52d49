// One tick of the host poll while a question is out: 80 answer frames
// arrive on the port, the poll reads and handles them, and the seat map
// paints the 80 answer boxes; once as the class usually sees it and once
// with the live single-question window open. The floor reads the same
// bytes with QSerialPort, splits them and repaints the 80 answer boxes;
// the live window's floor also counts the five options among the answers
// and shows the changed counts and shares in a window of five rows.

#include "bench_floors.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "floor_map.h"

#include "support/fake_host_unit.h"
#include "support/running_console.h"

#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "exam/exam_results.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"
#include "exam/one_statistics_form.h"
#include "exam/results_state.h"
#include "exam/std_answer_dialogs.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/receive_poll.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_map_widget.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSerialPort>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

constexpr int Seats = 80;

// A reader of its own on the port's device: how many bytes wait there for
// the program that reads the port.
class PortInput {
public:
    explicit PortInput(const QString &device)
        : fd_(::open(QFile::encodeName(device).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK))
    {
    }
    ~PortInput()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    PortInput(const PortInput &) = delete;
    PortInput &operator=(const PortInput &) = delete;

    // Waits (up to a second) until count bytes have reached the device.
    bool waitFor(int count) const
    {
        for (int i = 0; i < 10000; ++i) {
            int waiting = 0;
            if (fd_ < 0 || ::ioctl(fd_, FIONREAD, &waiting) != 0)
                return false;
            if (waiting >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return false;
    }

private:
    int fd_;
};

QByteArray answerFrames(char key)
{
    QByteArray bytes;
    for (int seat = 1; seat <= Seats; ++seat)
        bytes += FakeHostUnit::replyFrame(seat, QByteArray(1, key));
    return bytes;
}

// 80 seats on VOQ-KB boxes with a single-choice question out, as the exam
// item issues it.
std::unique_ptr<RunningConsole> questionOut()
{
    auto app = std::make_unique<RunningConsole>(Seats, [](Console &c) {
        AdvanceOptions &o = c.options;
        o.OptBoxType = 2;
        o.OptMaxAnswer = false;
        o.OptExamTime = false;
        o.OptForceExamOneGet = false;
        o.OptStudentLcdDisp = false;
        o.OptStudentDigRecorder = false;
    });
    if (!app->started())
        return {};
    Console &c = app->console();
    c.core.CurrentFunction = 6;
    LoadExamIcons(c);
    c.exam.ClearExamAnswerFlag = true;
    RefreshSeatMap(c, 6, 0);
    ExamState &e = c.exam;
    e.StdAnswers[1] = QStringLiteral("2");
    e.ExamStdAnswerConfirm = false;
    ClearStudentAnswers(c);
    e.ClearExamAnswerFlag = true;
    DrawSeatsExam(c, 0, false);
    if (AskStdAnswer(c) != 1)
        return {};
    e.ExamRunState = 1;
    ConnectSub::IssueExamQuestion(c, 1);
    // The tick measured is the poll called here; the console's own timer
    // would take the bytes at a moment of its choosing.
    if (c.hostlink.ReceiveTimer)
        c.hostlink.ReceiveTimer->stop();
    runPostedEvents();
    app->hostUnit().collect();
    return app;
}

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

void runPollTick(benchmark::State &state, bool liveWindow)
{
    auto app = questionOut();
    if (!app) {
        state.SkipWithError("the question did not go out");
        return;
    }
    Console &c = app->console();
    if (liveWindow) {
        ToggleOneStatisticsForm(c);
        runPostedEvents();
        if (!c.results.OneStatisticsWindow) {
            state.SkipWithError("the live window did not open");
            return;
        }
    }
    PortInput input(app->hostUnit().deviceName());
    PaintCounter counter;
    app->seatMap().installEventFilter(&counter);
    const QByteArray frames[2] = {answerFrames('2'), answerFrames('3')};
    int tick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app->hostUnit().collect();
        app->hostUnit().send(frames[tick % 2]);
        const bool arrived = input.waitFor(int(frames[tick % 2].size()));
        state.ResumeTiming();
        if (!arrived) {
            state.SkipWithError("the frames did not reach the port");
            break;
        }
        PollHostPort(c);
        runPostedEvents();
        ++tick;
    }
    const QString expected = (tick - 1) % 2 == 0 ? QStringLiteral("2") : QStringLiteral("3");
    if (tick > 0 && c.seats.controls.at(SeatElement::ExamAnswerText, Seats).Caption != expected)
        state.SkipWithError("the answers were not shown");
    if (counter.paints < tick)
        state.SkipWithError("the seat map was not painted every tick");
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}

void PollTick(benchmark::State &state)
{
    runPollTick(state, false);
}
BENCHMARK(PollTick)->Unit(benchmark::kMillisecond);

void PollTickLiveWindow(benchmark::State &state)
{
    runPollTick(state, true);
}
BENCHMARK(PollTickLiveWindow)->Unit(benchmark::kMillisecond);

// The live window's floor: a row per option, its count and its share
// among the answers, each box set only when its text changes.
class FloorLiveWindow : public QWidget {
public:
    static constexpr int Options = 5;

    FloorLiveWindow()
    {
        auto *grid = new QGridLayout(this);
        for (int option = 1; option <= Options; ++option) {
            grid->addWidget(new QLabel(QString::number(option)), option, 0);
            counts_[option] = new QLineEdit(QStringLiteral("0"));
            shares_[option] = new QLineEdit(QStringLiteral("0.0 %"));
            grid->addWidget(counts_[option], option, 1);
            grid->addWidget(shares_[option], option, 2);
        }
    }

    void showAnswers(const std::array<char, FloorMap::Cells + 1> &answers)
    {
        std::array<int, Options + 1> counts{};
        int total = 0;
        for (int cell = 1; cell <= FloorMap::Cells; ++cell) {
            const int option = answers[size_t(cell)] - '0';
            if (option >= 1 && option <= Options) {
                ++counts[size_t(option)];
                ++total;
            }
        }
        const auto show = [](QLineEdit *box, const QString &text) {
            if (box->text() != text)
                box->setText(text);
        };
        for (int option = 1; option <= Options; ++option) {
            const int count = counts[size_t(option)];
            show(counts_[option], QString::number(count));
            show(shares_[option], QString::number(total > 0 ? count * 100.0 / total : 0.0, 'f', 1) + QStringLiteral(" %"));
        }
    }

private:
    std::array<QLineEdit *, Options + 1> counts_{};
    std::array<QLineEdit *, Options + 1> shares_{};
};

void runPollTickFloor(benchmark::State &state, bool liveWindow)
{
    FakeHostUnit host;
    QSerialPort port(host.deviceName());
    if (!host.isReady() || !port.open(QIODevice::ReadWrite)) {
        state.SkipWithError("no port");
        return;
    }
    FloorMap map;
    map.show();
    FloorLiveWindow live;
    if (liveWindow)
        live.show();
    runPostedEvents();
    PortInput input(host.deviceName());
    const QByteArray frames[2] = {answerFrames('2'), answerFrames('3')};
    std::array<char, FloorMap::Cells + 1> answers{};
    int tick = 0;
    const int paintsBefore = map.paints;
    for (auto _ : state) {
        state.PauseTiming();
        host.send(frames[tick % 2]);
        const bool arrived = input.waitFor(int(frames[tick % 2].size()));
        state.ResumeTiming();
        if (!arrived) {
            state.SkipWithError("the frames did not reach the port");
            break;
        }
        port.waitForReadyRead(0);
        const QByteArray bytes = port.readAll();
        qsizetype start = -1;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes.at(i) == char(0xAA)) {
                start = i;
            } else if (bytes.at(i) == '\r' && start >= 0 && i - start == 4) {
                const int cell = (bytes.at(start + 1) - '0') * 10 + bytes.at(start + 2) - '0';
                const char key = bytes.at(start + 3);
                if (cell >= 1 && cell <= FloorMap::Cells) {
                    map.setAnswer(cell, QString(QLatin1Char(key)), key == '2' ? QColor(192, 255, 192) : QColor(255, 128, 128));
                    answers[size_t(cell)] = key;
                }
                start = -1;
            }
        }
        if (liveWindow)
            live.showAnswers(answers);
        runPostedEvents();
        ++tick;
    }
    if (map.paints - paintsBefore < tick)
        state.SkipWithError("the floor was not painted every tick");
}

void PollTickFloor(benchmark::State &state)
{
    runPollTickFloor(state, false);
}
BENCHMARK(PollTickFloor)->Unit(benchmark::kMillisecond);

void PollTickLiveWindowFloor(benchmark::State &state)
{
    runPollTickFloor(state, true);
}
BENCHMARK(PollTickLiveWindowFloor)->Unit(benchmark::kMillisecond);

VOQ_BENCH_FLOOR("PollTick", "PollTickFloor");
VOQ_BENCH_FLOOR("PollTickLiveWindow", "PollTickLiveWindowFloor");

} // namespace
