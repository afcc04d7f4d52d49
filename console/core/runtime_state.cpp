/*
 * Sets up the run-time state's platform objects: the Qt display metrics and process launcher, a
 * random engine seeded once from random_device, and the system sound devices.
 */
#include "core/runtime_state.h"

#include "core/progress_form.h"
#include "platform/audio_devices.h"
#include "platform/display_metrics.h"
#include "platform/instance_lock.h"
#include "platform/process_launcher.h"
#include "platform/wave_audio_mci.h"

RuntimeState::RuntimeState()
    : display(std::make_shared<QtDisplayMetrics>()),
      launcher(std::make_shared<QtProcessLauncher>()),
      random(std::random_device{}())
{
    UseAudioDevices(*this, MakeSystemAudioDevices());
}

void UseAudioDevices(RuntimeState &runtime, std::shared_ptr<AudioDevices> devices)
{
    runtime.audio = devices;
    // The wave-audio command device is always rebuilt over the given devices, so replacing the
    // audio devices also replaces the command device.
    runtime.mci = std::make_shared<WaveAudioMci>(std::move(devices));
}

RuntimeState::~RuntimeState() = default;
