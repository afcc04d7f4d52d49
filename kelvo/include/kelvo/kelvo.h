#pragma once

// Kelvo, the network voice library: the one header a host includes. The
// host does not link the library; it loads libkelvo.so at run time and
// resolves KelvoCreate, which makes a control. A control records the
// microphone and exchanges voice with the Kelvo controls of other machines
// over UDP; the host only calls its members and reads State.

#include <cstdint>

#if defined(KELVO_BUILDING_LIBRARY)
#define KELVO_EXPORT __attribute__((visibility("default")))
#else
#define KELVO_EXPORT
#endif

namespace kelvo {

// The ports are the same on every machine (peers assume them), so there is
// one control per machine, or per address it is bound to.
inline constexpr std::uint16_t ControlPort = 8898;
inline constexpr std::uint16_t FirstDataPort = 8899;
inline constexpr int ReceiveChannels = 6;
inline constexpr std::uint16_t LastDataPort = FirstDataPort + ReceiveChannels - 1;

// The values of the State property, each kept until the next event.
enum StateValue : std::int16_t {
    StateConstructed = 0,
    StateDestinationAdded = 1,
    StateChannelGranted = 2,
    StateNoAnswer = -1,
    StateChannelsBusy = -2,
    StateControlReceiveFailed = -3,
};

} // namespace kelvo

// The control. Members in the order of their dispatch identifiers; every
// method returns nothing, failures are shown in the control's own English
// message boxes. Addresses are IPv4 dotted decimal texts.
class KelvoControl {
public:
    // Destroying the control says farewell to every peer (a channel release
    // to each destination, a listen end to each channel owner) and closes
    // its devices and sockets.
    virtual ~KelvoControl() = default;

    virtual std::int16_t State() const = 0;               // 1, read
    virtual void SetState(std::int16_t value) = 0;        // 1, write
    virtual void Init() = 0;                              // 2
    virtual void Start() = 0;                             // 3
    virtual void Stop() = 0;                              // 4
    virtual void AddDestIp(const char *ipaddr) = 0;       // 5
    virtual void DelDestIp(const char *ipaddr) = 0;       // 6
    virtual void ListenTo(const char *ipaddr) = 0;        // 7
    virtual void ListenExit(const char *ipaddr) = 0;      // 8
    virtual void SetPlayVolume(std::int16_t nVol) = 0;    // 9
    virtual void SetRecordVolume(std::int16_t nVol) = 0;  // 10
    virtual void SilenceDetect(std::int32_t nThresholdVal) = 0; // 11
    virtual void SetBuffSize(std::int16_t nBuffSize) = 0; // 12
    virtual void AboutBox() = 0;                          // -552
};

extern "C" {

// Makes a control (not yet initialised). configuration holds lines
// "KEY=value"; a key it does not give is taken from the environment, and
// null means the environment only. Keys, for tests and benchmarks (a host
// in a classroom sets neither):
//   KELVO_BIND   the local IPv4 address every socket binds to (default: any)
//   KELVO_AUDIO  tone:<hz>[:<out-dir>] or file:<in.wav>[:<out-dir>]: a tone
//                or a WAV file (11025 Hz, 16-bit mono, played in a loop)
//                recorded in real time in place of the microphone, and
//                players that append every block they get to
//                <out-dir>/player<i>.pcm in place of the speakers
KELVO_EXPORT KelvoControl *KelvoCreate(const char *configuration);

} // extern "C"

using KelvoCreateFunction = KelvoControl *(*)(const char *configuration);
inline constexpr char KelvoCreateSymbol[] = "KelvoCreate";
