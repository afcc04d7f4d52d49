// The PC's sound devices as the console sees them: the sound module loaded
// at the first device opened, the MP3 encoder linked into the library.
#include "platform/audio_devices.h"
#include "platform/mp3_encoder.h"
#include "platform/sound_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

// The sound module lies beside the library that loads it.
QString soundModulePath()
{
    Dl_info self{};
    if (dladdr(reinterpret_cast<void *>(&MakeSystemAudioDevices), &self) == 0 || !self.dli_fname)
        return QLatin1String(SoundModuleFile);
    return QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absoluteDir().filePath(QLatin1String(SoundModuleFile));
}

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
            library_.setFileName(soundModulePath());
            const auto create = library_.load()
                                    ? reinterpret_cast<SoundModuleCreateFunction>(library_.resolve(SoundModuleCreateSymbol))
                                    : nullptr;
            if (create)
                devices_.reset(create());
        }
        return devices_.get();
    }

    bool tried_ = false;
    // Declared before the devices, so they go before the module could.
    QLibrary library_;
    std::unique_ptr<AudioDevices> devices_;
};

} // namespace

std::shared_ptr<AudioDevices> MakeSystemAudioDevices()
{
    return std::make_shared<ModuleAudioDevices>();
}
