// The library's one export.
#include "kelvo/kelvo.h"

#include "configuration.h"
#include "file_audio_devices.h"
#include "kelvo_ctrl.h"
#include "sound_card_devices.h"

extern "C" KELVO_EXPORT KelvoControl *KelvoCreate(const char *configuration)
{
    using namespace kelvo;
    const Configuration c = ReadConfiguration(configuration);
    std::unique_ptr<AudioDevices> devices;
    // An empty KELVO_AUDIO selects the sound card. Any other value goes to FileAudioDevices, whose
    // recorder stays unopened when the text is unusable.
    if (c.audio.isEmpty())
        devices = std::make_unique<SoundCardDevices>();
    else
        devices = std::make_unique<FileAudioDevices>(c.audio);
    return new KelvoCtrl(std::move(devices), std::make_unique<BoxMessages>(), c.bindAddress);
}
