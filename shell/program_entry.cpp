// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_entry.h"

#include <QApplication>

#include <cstdlib>

#include "lumbra_application.h"
#include "main_window.h"
#include "program_dialogs.h"
#include "shutdown_requests.h"

namespace lumbra {

int run_program(StartOptions options)
{
    try {
        ShutdownRequests shutdown_requests;
        TForm1 window(std::move(options));
        bool started = false;
        bool stop_asked = false;
        shutdown_requests.listen([&window, &started, &stop_asked] {
            stop_asked = true;
            if (started) {
                // "Quit" closes the window, which runs the shutdown. Every
                // event loop then ends, a modal dialog's too.
                window.exit();
                QCoreApplication::exit(0);
                return;
            }
            // The dialogs of the start-up (a missing library, the colour-depth
            // warning, the restored-game notice) give way, the one showing
            // and every later one; the start then ends in the shutdown
            // below, so a restored game is saved again.
            window.stop_starting();
        });
        if (!window.init()) {
            return EXIT_FAILURE;
        }
        if (stop_asked) {
            window.exit();
            return 0;
        }
        started = true;
        // The dialogs are first needed when the player opens one.
        window.after_first_frame([&window] { create_program_dialogs(window); });
        window.show_as_left();
        return QApplication::exec();
    } catch (...) {
        show_current_failure();
        return 0;
    }
}

}  // namespace lumbra
