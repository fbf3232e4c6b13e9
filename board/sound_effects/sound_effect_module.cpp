// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: Qt Multimedia's sound effects, which bring the sound
// server's client and the decoders with them. The game loads it once the
// board's first frame is painted (sound_effects.h).

#include <QSoundEffect>

#include <type_traits>

#include "sound_effects.h"

extern "C" Q_DECL_EXPORT QObject* lumbra_make_sound_effect(const QUrl& source, QObject* parent)
{
    auto* effect = new QSoundEffect(parent);
    effect->setSource(source);
    return effect;
}

static_assert(std::is_same_v<decltype(&lumbra_make_sound_effect), lumbra::MakeSoundEffect>);
