// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's modules: shared objects that carry a library the start does
// without (libcurl for mails, the sound server's client for sounds), loaded
// when first needed and kept for the rest of the run.

#include <QString>

namespace lumbra {

// The address of the function `entry` in the module file `module_name`,
// loading the module on first use; null, with the loader's reason in `why`,
// when it cannot be loaded. Safe on any thread.
void* module_entry(const char* module_name, const char* entry, QString* why);

}  // namespace lumbra
