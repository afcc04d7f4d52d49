/*
 * A UsbRunClient that records a run instead of driving a window: the test fills boxes, retry and
 * optionally work and starting before the run, then reads events, captions, waitsForDrive and
 * delayMaximum afterwards. Pass 1 hands out every box; each later pass hands out only the boxes
 * still in retry, which a timeout adds to and a found drive removes from, and retryCount reports
 * that set's size. Each wait is measured on the console clock from the latest boxStarting, so
 * boxStarting must come before boxDriveFound or boxTimedOut for the same box. stopPressed simply
 * returns stopButtonDisabled as the test set it.
 */
#pragma once

#include "core/console.h"
#include "usbxfer/usb_link_cycle.h"

#include <QStringList>

#include <functional>
#include <set>
#include <vector>

// A run as a transfer window would configure it: boxes, retries, a list of
// what happened, the captions and the delay bar.
class ScriptedRun : public UsbRunClient {
public:
    explicit ScriptedRun(Console &console) : console_(console) {}

    QList<int> boxes;
    std::set<int> retry;
    QStringList events;
    QStringList captions;
    std::vector<qint64> waitsForDrive; // from the box taken up to its drive or timeout
    int delayMaximum = -1;
    bool stopButtonDisabled = false;
    std::function<BoxWork(int, const QString &)> work;
    std::function<void(int)> starting;

    QList<int> passBoxes(int pass) override
    {
        if (pass == 1)
            return boxes;
        // Later passes keep the order of boxes and skip any box no longer in retry, so a box found
        // on its retry drops out of the pass after.
        QList<int> again;
        for (int box : boxes)
            if (retry.count(box))
                again << box;
        return again;
    }
    void boxStarting(int box) override
    {
        startedAt_ = console_.clock().tickCount();
        if (starting)
            starting(box);
    }
    void boxDriveFound(int box, const QString &drive) override
    {
        waitsForDrive.push_back(console_.clock().tickCount() - startedAt_);
        events << QStringLiteral("%1 on %2").arg(box).arg(drive);
        retry.erase(box);
    }
    BoxWork workOnBox(int box, const QString &drive) override
    {
        // With no work set, every box counts as done at once.
        return work ? work(box, drive) : BoxWork::Done;
    }
    void boxTimedOut(int box) override
    {
        waitsForDrive.push_back(console_.clock().tickCount() - startedAt_);
        events << QStringLiteral("%1 ?").arg(box);
        retry.insert(box);
    }
    void boxFinished(int box, int pass) override { events << QStringLiteral("%1 done in pass %2").arg(box).arg(pass); }
    int retryCount() override { return int(retry.size()); }
    void retryPassStarting(int retries) override { events << QStringLiteral("retry %1").arg(retries); }
    bool stopPressed() override { return stopButtonDisabled; }
    // SubmitRound is read as it stands when the repeat starts, so a SubmitRound of 0 is logged as
    // "repeat 1".
    void repeatStarting() override { events << QStringLiteral("repeat %1").arg(console_.usbxfer.SubmitRound + 1); }
    void repeatEnded() override { events << QStringLiteral("repeat end"); }
    void runEnded() override { events << QStringLiteral("run end"); }
    void setCaption(const QString &caption) override { captions << caption; }
    // Only the maximum is kept; the moving value is dropped.
    void setDelayBar(int value, int maximum) override
    {
        (void)value;
        delayMaximum = maximum;
    }

private:
    Console &console_;
    qint64 startedAt_ = 0;
};
