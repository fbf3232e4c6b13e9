// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// What the two timed programs print the moment their window has painted its
// first frame; the benchmark waits for it.
inline constexpr char first_frame_line[] = "painted\n";

// What both print as they end: their own peak resident memory. The
// benchmark's count of a child's peak would include the benchmark's own
// memory, which a spawned child shares until it runs its program.
inline constexpr char peak_memory_key[] = "peak_kB=";

inline void report_peak_memory()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long peak_kb = 0;
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::strncmp(line, "VmHWM:", 6) == 0) {
                peak_kb = std::strtol(line + 6, nullptr, 10);
            }
        }
        std::fclose(status);
        std::printf("%s%ld\n", peak_memory_key, peak_kb);
        std::fflush(stdout);
    }
}
