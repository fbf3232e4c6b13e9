// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assertion.h"

#include <cstdio>
#include <cstdlib>

namespace lumbra {

// Prints the failed condition, file and line to stderr, then aborts, so the call never returns.
void assertion_failed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, file, line);
    std::abort();
}

}  // namespace lumbra
