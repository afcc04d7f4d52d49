// The PC's sound devices as the console sees them: the sound module loaded
// at the first device opened, the MP3 encoder linked into the library.
#include "platform/audio_devices.h"
#include "platform/console_module.h"
#include "platform/mp3_encoder.h"
#include "platform/sound_module.h"

namespace {

class ModuleAudioDevices : public AudioDevices {
public:
    std::unique_ptr<AudioCapture> openCapture(const PcmFormat &format) override
    {
        AudioDevices *devices = format.isValid() ? loaded() : nullptr;
        return devices ? devices->openCapture(format) : nullptr;
    }

    std::unique_ptr<AudioPlayback> openPlayback(const PcmFormat &format) override
    {
        AudioDevices *devices = format.isValid() ? loaded() : nullptr;
        return devices ? devices->openPlayback(format) : nullptr;
    }

    bool mp3EncoderPresent() const override { return Mp3EncoderAvailable(); }

private:
    // The module's devices; none when it cannot be loaded (a PC without
    // the module counts as one without a sound card).
    AudioDevices *loaded()
    {
        if (!tried_) {
            tried_ = true;
            const auto create = reinterpret_cast<SoundModuleCreateFunction>(module_.entry(SoundModuleCreateSymbol));
            if (create)
                devices_.reset(create());
        }
        return devices_.get();
    }

    bool tried_ = false;
    // Declared before the devices, so they go before the module could.
    ConsoleModule module_{SoundModuleFile};
    std::unique_ptr<AudioDevices> devices_;
};

} // namespace

std::shared_ptr<AudioDevices> MakeSystemAudioDevices()
{
    return std::make_shared<ModuleAudioDevices>();
}
