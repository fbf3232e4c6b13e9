// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Between the sound player and the sound module, which carries the sound
// server's client: the start does without it.

#include <QObject>
#include <QUrl>

namespace lumbra {

// Makes a sound effect of `source`, owned by `parent`: a QObject named
// `sound_effect_name` whose slots play() and stop() start and stop it, and
// whose property `sound_effect_frames` tells how many sample frames it read
// from the source (0 for a source it could not read). The module's one
// entry point, exported under `sound_effect_entry`.
using MakeSoundEffect = QObject* (*)(const QUrl& source, QObject* parent);
inline constexpr char sound_effect_entry[] = "lumbra_make_sound_effect";
inline constexpr char sound_effect_name[] = "lumbra sound effect";
inline constexpr char sound_effect_frames[] = "frames";

// Loads the module on first use; null, with the loader's reason in `why`,
// when it cannot be loaded.
MakeSoundEffect load_sound_effects(QString* why);

}  // namespace lumbra
