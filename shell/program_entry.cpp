#include "program_entry.h"

#include <QApplication>

#include <cstdlib>

#include "lumbra_application.h"
#include "main_window.h"
#include "program_dialogs.h"

namespace lumbra {

int run_program(StartOptions options)
{
    try {
        TForm1 window(std::move(options));
        if (!window.init()) {
            return EXIT_FAILURE;
        }
        create_program_dialogs(window);
        window.show();
        return QApplication::exec();
    } catch (...) {
        show_current_failure();
        return 0;
    }
}

}  // namespace lumbra
