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

// The resident memory of this process in kB (0 where /proc is not there).
inline long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}
