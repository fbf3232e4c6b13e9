// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The program entry: the application object, then the game until it ends.

#include "lumbra_application.h"
#include "program_entry.h"

int main(int argc, char** argv)
{
    lumbra::LumbraApplication application(argc, argv);
    return lumbra::run_program();
}
