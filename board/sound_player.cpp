// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_player.h"

#include "assertion.h"

#include <QApplication>

#include <utility>

#include "graphics_library.h"
#include "sound_effects.h"

namespace lumbra {
namespace {

// The order gives sound numbers 1..3, so sound `sound_nr` is at index `sound_nr - 1` here and in
// `effects_`.
constexpr std::array<const char*, 3> sound_names{"plop_up", "plop_away", "error"};

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

void SoundPlayer::use_library(const GraphicsLibrary* library)
{
    library_ = library;
    // Rebuilding drops the previous library's effects at once; while held, every slot is left
    // null.
    make_effects();
}

void SoundPlayer::release()
{
    if (!held_) {
        return;
    }
    // This is cleared before make_effects, which makes nothing while held.
    held_ = false;
    make_effects();
    if (waiting_ != 0) {
        // The exchange resets the waiting sound to 0 before playing it; play cannot store it again
        // now that the player is not held.
        play(std::exchange(waiting_, 0));
    }
}

void SoundPlayer::make_effects()
{
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        delete effects_[i];
        effects_[i] = nullptr;
        // Each slot is emptied first, so a null library, a held player or a missing URL leaves it
        // null.
        if (library_ == nullptr || held_) {
            continue;
        }
        const QUrl url = library_->sound(QString::fromLatin1(sound_names[i]));
        if (url.isEmpty()) {
            continue;
        }
        // Without the sound module nothing is heard, as without a device.
        static const MakeSoundEffect make = load_sound_effects(nullptr);
        if (make != nullptr) {
            // Parented to the player, so the effects also go with it.
            effects_[i] = make(url, this);
        }
    }
}

void SoundPlayer::play(int sound_nr)
{
    LUMBRA_ASSERT((sound_nr >= 1) && (sound_nr <= 3));
    if (held_) {
        waiting_ = sound_nr;
        return;
    }
    QObject* effect = effects_[static_cast<std::size_t>(sound_nr - 1)];
    if (effect == nullptr) {
        // A null effect beeps only when the library lacks the sound; one it has but could not make
        // stays silent.
        if (!has_sound(sound_nr)) {
            QApplication::beep();
        }
        return;
    }
    // Only one sound is heard at a time: the others are stopped through their `stop` slot before
    // this one plays.
    for (QObject* other : effects_) {
        if (other != nullptr && other != effect) {
            QMetaObject::invokeMethod(other, "stop");
        }
    }
    QMetaObject::invokeMethod(effect, "play");
}

bool SoundPlayer::has_sound(int sound_nr) const
{
    LUMBRA_ASSERT((sound_nr >= 1) && (sound_nr <= 3));
    return library_ != nullptr &&
           library_->has_sound(QString::fromLatin1(sound_names[static_cast<std::size_t>(sound_nr - 1)]));
}

}  // namespace lumbra
