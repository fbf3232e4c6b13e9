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

// Starts loading the font configuration (fontconfig reads dozens of files)
// on a thread of its own, before the application connects to the display:
// the two overlap, and the first text drawn does not wait for the fonts.
// Loading it twice, or alongside Qt's own first use, is safe and costs
// nothing more.
int& with_fonts_loading(int& argc)
{
    std::thread([] { FcInit(); }).detach();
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
