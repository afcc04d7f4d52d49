// The PC's sound devices come from a module loaded when the console first
// opens one: the console's library does not bring Qt Multimedia or the
// sound server's libraries into a start, and the first device opened finds
// the module beside the library.
#include "platform/audio_devices.h"
#include "support/loaded_libraries.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

QString consoleLibrary()
{
    Dl_info found{};
    if (dladdr(reinterpret_cast<void *>(&MakeSystemAudioDevices), &found) == 0 || !found.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(found.dli_fname)).absoluteFilePath();
}

TEST(SoundModule, TheLibraryLoadsNoSoundLibraryOfItsOwn)
{
    const QString library = consoleLibrary();
    ASSERT_TRUE(library.endsWith(QLatin1String("libvoqlib.so"))) << library.toStdString();
    const QByteArray loaded = LibrariesLoadedWith(library);
    ASSERT_TRUE(loaded.contains("libQt6Widgets")) << loaded.toStdString();
    for (const char *sound : {"libQt6Multimedia", "libpulse", "libsndfile"})
        EXPECT_FALSE(loaded.contains(sound)) << sound << " is loaded with the console's library";
}

TEST(SoundModule, TheFirstDeviceOpenedLoadsTheModuleBesideTheLibrary)
{
    const std::shared_ptr<AudioDevices> devices = MakeSystemAudioDevices();
    // A format no device plays is refused.
    EXPECT_EQ(devices->openPlayback(PcmFormat{0, 8, 1}), nullptr);
    // Whether the PC has a sound output or not, the module is asked.
    devices->openPlayback(PcmFormat{});
    EXPECT_TRUE(MappedHere("/libvoqsound.so"));
    EXPECT_TRUE(MappedHere("libQt6Multimedia"));
}

} // namespace
