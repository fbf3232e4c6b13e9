// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "start_options.h"

namespace lumbra {

// The program entry's work, on the application object that exists: the main
// window with its game, the dialogs that live for the whole run, and the
// message loop until the window closes or a logout, a shutdown or a signal
// ends the program (which then saves what "Quit" saves). A failure that
// reaches it, even during start-up, ends in the standard error box, and the
// entry returns 0 as after any other end. Returns non-zero only when no
// default graphics library could be opened (the player has been told).
int run_program(StartOptions options = {});

}  // namespace lumbra
