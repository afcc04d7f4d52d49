#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>

// The Qt application of a fuzz target whose console needs no windows, made
// at the first input and kept to the end.
inline void EnsureFuzzCoreApp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// One input through a driver on a console that make builds on a folder of
// its own at the first input and that serves every input after it (the
// driver is given the folder too where it takes it); an input that breaks
// the driver's rules stops the target, and libFuzzer keeps the input.
template <typename Make, typename Run>
int FuzzOnConsole(Make make, Run run, const uint8_t *data, size_t size)
{
    EnsureFuzzCoreApp();
    static QTemporaryDir folder;
    static const auto console = make(folder.path());
    bool kept = false;
    if constexpr (std::is_invocable_v<Run, decltype(*console), const QString &, const uint8_t *, size_t>)
        kept = run(*console, folder.path(), data, size);
    else
        kept = run(*console, data, size);
    if (!kept)
        std::abort();
    return 0;
}
