// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The program entry: a failure that escapes the game's start-up.

#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

#include "program_entry.h"
#include "window_fixture.h"

namespace lumbra {
namespace {

// A failure that escapes init (here the screen cannot be asked for its
// depth) ends in the standard error box, and the entry returns 0.
TEST(ProgramEntry, AFailureDuringStartUpEndsInTheErrorBoxAndReturnsZero)
{
    FreshSettingsFolder settings_folder;
    QTemporaryDir no_files;
    StartOptions options;
    options.data_folders = {no_files.path()};
    options.color_depth = []() -> int { throw std::runtime_error("The screen went away."); };

    QString caption;
    QString text;
    when_modal([&](QWidget& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            caption = box->windowTitle();
            text = box->text();
        }
        dialog.hide();
    });
    EXPECT_EQ(run_program(options), 0);
    EXPECT_EQ(caption, QStringLiteral("Lumbra"));
    EXPECT_EQ(text, QStringLiteral("The screen went away."));
}

}  // namespace
}  // namespace lumbra
