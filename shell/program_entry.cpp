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
        // Caught from the start: a signal during start-up waits until the
        // game is built and the message loop runs.
        ShutdownRequests shutdown_requests;
        TForm1 window(std::move(options));
        if (!window.init()) {
            return EXIT_FAILURE;
        }
        create_program_dialogs(window);
        shutdown_requests.listen([&window] {
            // "Quit" closes the window, which runs the shutdown. Every event
            // loop then ends, a modal dialog's too, and no new one starts.
            window.exit();
            QCoreApplication::exit(0);
        });
        window.show();
        return QApplication::exec();
    } catch (...) {
        show_current_failure();
        return 0;
    }
}

}  // namespace lumbra
