/*
 * Gives tests a KelvoControl that adds the name of each call it gets to a list shared with the
 * test, along with the address for the four address calls. InstallRecordingKelvo puts this control
 * into a console in place of the loaded library. Because the list is shared, the test can still
 * read it after the console has destroyed the control, including the closing "~".
 */
#pragma once

#include "core/console.h"
#include "kelvo/kelvo.h"
#include "netbox/netbox_state.h"
#include "platform/kelvo_host.h"

#include <QString>
#include <QStringList>

#include <memory>

// The voice library's control as a record of the calls it gets, in order:
// "Init", "Start", "AddDestIp(10.0.0.3)", ... and "~" when it is destroyed.
class RecordingKelvo : public KelvoControl {
public:
    explicit RecordingKelvo(std::shared_ptr<QStringList> calls) : calls_(std::move(calls)) {}
    ~RecordingKelvo() override { *calls_ << QStringLiteral("~"); }

    std::int16_t State() const override
    {
        *calls_ << QStringLiteral("State");
        // Records the query and always answers state 0.
        return 0;
    }
    void SetState(std::int16_t) override { *calls_ << QStringLiteral("SetState"); }
    void Init() override { *calls_ << QStringLiteral("Init"); }
    void Start() override { *calls_ << QStringLiteral("Start"); }
    void Stop() override { *calls_ << QStringLiteral("Stop"); }
    void AddDestIp(const char *ip) override { with("AddDestIp", ip); }
    void DelDestIp(const char *ip) override { with("DelDestIp", ip); }
    void ListenTo(const char *ip) override { with("ListenTo", ip); }
    void ListenExit(const char *ip) override { with("ListenExit", ip); }
    void SetPlayVolume(std::int16_t) override { *calls_ << QStringLiteral("SetPlayVolume"); }
    void SetRecordVolume(std::int16_t) override { *calls_ << QStringLiteral("SetRecordVolume"); }
    void SilenceDetect(std::int32_t) override { *calls_ << QStringLiteral("SilenceDetect"); }
    void SetBuffSize(std::int16_t) override { *calls_ << QStringLiteral("SetBuffSize"); }
    void AboutBox() override { *calls_ << QStringLiteral("AboutBox"); }

private:
    void with(const char *member, const char *ip)
    {
        *calls_ << QStringLiteral("%1(%2)").arg(QLatin1String(member), QString::fromLatin1(ip));
    }
    std::shared_ptr<QStringList> calls_;
};

// Puts a recording control where the start-up would have loaded the
// library's; returns its record of calls.
inline std::shared_ptr<QStringList> InstallRecordingKelvo(Console &console)
{
    auto calls = std::make_shared<QStringList>();
    // The assignment replaces the console's previous host, which the unique_ptr destroys.
    console.netbox.Kelvo = std::make_unique<KelvoHost>(std::make_unique<RecordingKelvo>(calls));
    return calls;
}
