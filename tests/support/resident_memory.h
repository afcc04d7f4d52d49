#pragma once

#include <fstream>
#include <string>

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
