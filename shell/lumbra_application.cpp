// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lumbra_application.h"

#include <QMessageBox>

#include <exception>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "main_window_layout.h"

namespace lumbra {
namespace {

void show_error(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(),
                          QString::fromLatin1(main_window_layout::application_title), message);
}

// The font configuration (fontconfig reads dozens of files), loaded on a
// thread of its own while the application connects to the display, so the
// first text drawn does not wait for it. Joined before anything of Qt's can
// use fontconfig: two first loads at once are not safe.
std::thread font_configuration_load;

int& with_fonts_loading(int& argc)
{
    font_configuration_load = std::thread([] { FcInit(); });
    return argc;
}

}  // namespace

void show_current_failure()
{
    try {
        throw;
    } catch (const std::exception& error) {
        show_error(QString::fromUtf8(error.what()));
    } catch (...) {
        show_error(QCoreApplication::translate("Application", "An unexpected error occurred."));
    }
}

LumbraApplication::LumbraApplication(int& argc, char** argv) : QApplication(with_fonts_loading(argc), argv)
{
    // Qt's first use of fontconfig comes with the first text measured, after
    // this; the connection to the display took longer than the loading.
    font_configuration_load.join();
    // The names the per-user folders are made of: "posted.txt" and the
    // fetched page go to .../Hollowick/lumbra, beside the settings. No
    // display name: it would be added to every window's caption.
    setOrganizationName(QString::fromLatin1(main_window_layout::organisation));
    setApplicationName(QString::fromLatin1(main_window_layout::program_folder));
}

bool LumbraApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        show_current_failure();
    }
    return false;
}

}  // namespace lumbra
