// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_effects.h"

#include "module_loader.h"

namespace lumbra {

MakeSoundEffect load_sound_effects(QString* why)
{
    // The entry found in the sound module is cast to the factory type; `why` is passed to the
    // loader unchanged.
    return reinterpret_cast<MakeSoundEffect>(module_entry("lumbra-sound.so", sound_effect_entry, why));
}

}  // namespace lumbra
