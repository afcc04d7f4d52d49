#pragma once

#include <fstream>
#include <string>

// Under AddressSanitizer freed memory waits in a quarantine, so the
// resident memory says nothing of what the program itself holds.
#if defined(__SANITIZE_ADDRESS__)
#define VOQ_RESIDENT_MEMORY_QUARANTINED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOQ_RESIDENT_MEMORY_QUARANTINED 1
#endif
#endif
#ifdef VOQ_RESIDENT_MEMORY_QUARANTINED
inline constexpr bool ResidentMemoryMeasures = false;
#else
inline constexpr bool ResidentMemoryMeasures = true;
#endif

// A memory line of this process's status ("VmRSS:"), in kB (0 where /proc
// is not there).
inline long statusKb(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    return 0;
}

// The resident memory of this process in kB.
inline long residentKb()
{
    return statusKb("VmRSS:");
}

// The highest resident memory of this process so far, in kB.
inline long peakResidentKb()
{
    return statusKb("VmHWM:");
}
