// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings as a player's file may hold them, damaged or edited by hand:
// loading repairs them into twenty lines, every line that must hold a number
// holds one, a save and a new load give the same lines back, and an autosaved
// game in them is either refused whole or taken over onto a board that plays on.

#include "fuzz_support.h"
#include "saved_game.h"
#include "settings_store.h"
#include "silent_game_window.h"
#include "spiel.h"

#include <QPoint>

namespace {

using lumbra::SettingsStore;

bool holds_number(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// Lines 0 (reserved, kept as stored), 11 (a file name) and 14, 15 (the saved
// board, which may be empty) are the ones the repair leaves alone.
bool must_hold_number(int index)
{
    return index != 0 && index != SettingsStore::additional_library &&
           index != SettingsStore::saved_kinds && index != SettingsStore::saved_colours;
}

void check_restore(const SettingsStore& store)
{
    lumbra::SilentGameWindow window;
    for (int i = 0; i < SettingsStore::line_count; ++i)
        window.settings[static_cast<std::size_t>(i)] = store.number(i);
    lumbra::Spielklasse game(window, 9, 9);
    for (int n = 0; n < lumbra::Kaestchen; ++n)
        game.set_field(n, 0);
    game.seed_random(1);

    const lumbra::SavedGame saved{store.line(SettingsStore::saved_kinds), store.line(SettingsStore::saved_colours),
                                  store.line(SettingsStore::saved_score), store.line(SettingsStore::saved_extra)};
    const bool valid = lumbra::is_board_text(saved.kinds) && lumbra::is_board_text(saved.colours) &&
                       lumbra::is_score_text(saved.score);
    const bool taken = lumbra::take_over_saved_game(saved, game);
    lumbra::fuzz::require(taken == valid, "a saved game is taken over exactly when its lines pass the tests");
    if (!taken) {
        lumbra::fuzz::require(game.count_stones() == 0 && game.score_display->get_value() == 0,
                              "a refused saved game changes nothing");
        return;
    }
    lumbra::fuzz::require(game.score_display->get_value() == saved.score.toInt(), "the score comes back");
    lumbra::fuzz::require(game.pending_extra >= 0 && game.pending_extra <= lumbra::Kaestchen,
                          "the owed stones are a number the drops can handle");
    for (int n = 0; n < lumbra::Kaestchen; ++n) {
        const auto& square = game.squares[static_cast<std::size_t>(n)];
        lumbra::fuzz::require(square.color >= 0 && square.color < 90, "every square holds a stone code");
    }

    // The game plays on: a turn's drops, then the animations run out.
    game.drop_turn_stones();
    for (int tick = 0; tick < 200 && game.busy; ++tick) {
        game.bounce_selected();
        game.grow_step();
        game.vanish_step();
    }
    lumbra::fuzz::require(game.count_stones() <= lumbra::Kaestchen, "the board holds at most 81 stones");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumbra::fuzz::start_qt();
    lumbra::fuzz::store_values(QStringLiteral("set"), lumbra::fuzz::input_lines(data, size),
                               SettingsStore::line_count);

    SettingsStore store;
    store.load(QPoint(40, 60));
    lumbra::fuzz::require(store.lines().size() == SettingsStore::line_count, "loading yields twenty lines");
    for (int i = 0; i < SettingsStore::line_count; ++i) {
        if (must_hold_number(i))
            lumbra::fuzz::require(holds_number(store.line(i)), "every line that must hold a number holds one");
    }

    store.save();
    SettingsStore reloaded;
    reloaded.load(QPoint(0, 0));
    lumbra::fuzz::require(reloaded.lines() == store.lines(), "a saved store loads back unchanged");

    check_restore(store);
    return 0;
}
