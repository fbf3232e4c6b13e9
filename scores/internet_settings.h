// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "score_mail.h"
#include "smtp_client.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

namespace lumbra {

// Bits per pixel of the primary screen; 32 when there is none.
int primary_screen_depth();

// Everything the high-score dialog needs to reach the score keeper: the two
// pages, the relay and the addresses, and the facts about the program that a
// score mail reports. The built-in values come from the addresses the program
// is built with, or those a player or an administrator set in the settings
// store; a test hands in its own local servers instead.
struct InternetSettings {
    QUrl regular_page;
    QUrl difficult_page;
    std::chrono::milliseconds page_time_limit{std::chrono::seconds(15)};
    // Where fetched pages are kept; the per-user data folder when empty.
    QString page_folder;
    SmtpSettings relay;
    ScoreMailAddresses addresses;
    // The version with two decimals, as the main window's caption shows it.
    QString version_text;
    // Bits per pixel of the main window's screen.
    std::function<int()> color_depth = primary_screen_depth;

    // The addresses the program is built with.
    static InternetSettings built_in();

    // The built-in settings with each of the seven addresses taken, where
    // set, from the settings store's group "internet": the player's own file
    // first, then the machine's (/etc/xdg/Hollowick/lumbra.conf on Linux).
    // A value that is not usable text (an empty one, a port that is not a
    // number from 1 to 65535, a page that is not an http or https address)
    // is passed over for the next file's.
    static InternetSettings configured();
};

}  // namespace lumbra
