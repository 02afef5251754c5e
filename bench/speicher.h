#pragma once

// The process's memory now, for the long-day benchmarks: on Linux the resident
// set (VmRSS) and its anonymous part (RssAnon) from /proc/self/status; on
// Windows the working set (WorkingSetSize) and the private bytes
// (PrivateUsage; Wine answers 0 there, and then PagefileUsage, which Wine
// fills with the same private commit).
//
// Plain C++ and the system's API, no Qt: the Win32 control program uses it too.

#ifdef _WIN32
#include <windows.h>
// windows.h first.
#include <psapi.h>
#else
#include <cstdio>
#include <cstring>
#endif

struct Speicher {
    long long arbeitKb = 0; // resident set / working set
    long long privatKb = 0; // anonymous resident / private bytes
};

inline Speicher speicherJetzt() {
    Speicher s;
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS_EX z{};
    z.cb = sizeof z;
    if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&z),
                             sizeof z)) {
        s.arbeitKb = static_cast<long long>(z.WorkingSetSize / 1024);
        const SIZE_T privat = z.PrivateUsage != 0 ? z.PrivateUsage : z.PagefileUsage;
        s.privatKb = static_cast<long long>(privat / 1024);
    }
#else
    if (std::FILE* datei = std::fopen("/proc/self/status", "r")) {
        char zeile[256];
        while (std::fgets(zeile, sizeof zeile, datei)) {
            long long kb = 0;
            if (std::sscanf(zeile, "VmRSS: %lld", &kb) == 1)
                s.arbeitKb = kb;
            else if (std::sscanf(zeile, "RssAnon: %lld", &kb) == 1)
                s.privatKb = kb;
        }
        std::fclose(datei);
    }
#endif
    return s;
}
