// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumbra {

// The number of operator new calls the program has made so far.
long allocation_count();

}  // namespace lumbra
