// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording_window.h"

namespace lumbra::engine_test {

RecordingWindow::RecordingWindow()
{
    settings[2] = 1;   // sound on
    settings[6] = 1;   // regular mode
    settings[12] = 1;  // normal speed
    settings[13] = 0;  // game cursors
}

// An index outside the 20 settings reads as 0 rather than failing.
int RecordingWindow::settings_number(int index) const
{
    return index >= 0 && index < static_cast<int>(settings.size()) ? settings[index] : 0;
}

// A missing picture is refused and not recorded, so `pictures` keeps only what was actually shown,
// in order, per square address.
bool RecordingWindow::show_picture(const Square& square, std::string_view name)
{
    if (missing.contains(name)) {
        return false;
    }
    pictures[&square].emplace_back(name);
    return true;
}

// `at` throws std::out_of_range for a position outside 0 to 3.
bool RecordingWindow::show_digit(int position, std::string_view name)
{
    if (missing.contains(name)) {
        return false;
    }
    digits.at(position) = std::string(name);
    return true;
}

void RecordingWindow::show_cursor(const Square& square)
{
    cursor_changes.push_back(&square);
}

void RecordingWindow::play_sound(int sound_nr)
{
    sounds.push_back(sound_nr);
}

// The message is stored before the callback runs, so the callback already finds it in `messages`.
void RecordingWindow::show_message(std::string_view caption, std::string_view text, MessageIcon icon)
{
    messages.push_back({std::string(caption), std::string(text), icon});
    if (on_message) {
        on_message();
    }
}

void RecordingWindow::show_game_over()
{
    ++game_overs;
    if (on_game_over) {
        on_game_over();
    }
}

void RecordingWindow::enter_hall_of_fame()
{
    ++hall_of_fame_entries;
    if (on_hall_of_fame) {
        on_hall_of_fame();
    }
}

std::string RecordingWindow::picture_of(const Square& square) const
{
    const auto& shown = pictures_of(square);
    return shown.empty() ? std::string{} : shown.back();
}

// Squares that never showed a picture get a static empty vector, so a reference can be returned in
// every case.
const std::vector<std::string>& RecordingWindow::pictures_of(const Square& square) const
{
    static const std::vector<std::string> none;
    const auto found = pictures.find(&square);
    return found == pictures.end() ? none : found->second;
}

// Takes the last character of each digit's picture name and '?' for a digit never shown; names
// ending in 0, 0, 5, 7 give "0057".
std::string RecordingWindow::digits_shown() const
{
    std::string text;
    for (const std::string& name : digits) {
        text += name.empty() ? '?' : name.back();
    }
    return text;
}

}  // namespace lumbra::engine_test
