// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace lumbra {

// A sound read whole, as 16-bit samples, channel by channel within each frame.
struct SoundSamples {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// The sound in `file` (WAV, or any other form libsndfile reads); no frames
// for bytes that hold no readable sound.
SoundSamples read_sound(const QByteArray& file);

}  // namespace lumbra
