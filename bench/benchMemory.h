#ifndef BENCHMEMORY_H
#define BENCHMEMORY_H

// The process's memory figures from /proc/self/status (kB), and the reset of its peak.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

// key: "VmRSS:" (now) or "VmHWM:" (peak since the last reset); -1 when unknown.
inline long benchStatusKb(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, length, key) == 0)
            return std::stol(line.substr(length + 1));
    }
    return -1;
}

inline void benchResetPeak()
{
    std::FILE *f = std::fopen("/proc/self/clear_refs", "w");
    if (f) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

#endif
