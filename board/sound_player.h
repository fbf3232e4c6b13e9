// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <array>

namespace lumbra {

class GraphicsLibrary;

// Plays the three sounds of the graphics library in use: 1 "plop_up",
// 2 "plop_away", 3 "error". A sound the library lacks gives the desktop's
// beep instead. On a machine without a sound device nothing is heard and
// nothing is reported, nor without the sound module, which carries the
// sound server's client and is loaded with the first effect. A held player makes no
// sound effects yet (the sound system starts with the first one): the last
// sound asked for meanwhile plays when it is released.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QObject* parent);

    // Takes the sounds of `library` (none for null); the previous library's
    // are let go, so this must come before that library is released.
    void use_library(const GraphicsLibrary* library);

    // Starts sound `sound_nr` (1..3) without waiting; it cuts off a sound
    // that is still playing.
    void play(int sound_nr);

    // Whether the library in use holds sound `sound_nr`.
    bool has_sound(int sound_nr) const;

    // Holds the player until release(), which makes the effects and plays
    // the sound that waits, if any.
    void hold() { held_ = true; }
    void release();

private:
    void make_effects();

    const GraphicsLibrary* library_ = nullptr;
    // The sound module's effects, made once released.
    std::array<QObject*, 3> effects_{};
    bool held_ = false;
    // The sound asked for while held; 0 for none.
    int waiting_ = 0;
};

}  // namespace lumbra
