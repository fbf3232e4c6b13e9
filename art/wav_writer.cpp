// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wav_writer.h"

#include "little_endian.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumbra::art {

// A 44-byte header is followed by 16-bit mono PCM samples.
QByteArray wav_file(const Sound& sound)
{
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bits = 16;
    const auto data_size = std::uint32_t(sound.samples.size() * sizeof(std::int16_t));
    const auto rate = std::uint32_t(sound.sample_rate);

    QByteArray out;
    out.append("RIFF", 4);
    // The RIFF size counts everything after this field: 36 header bytes plus the sample data.
    append_little_endian<std::uint32_t>(out, 36 + data_size);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    append_little_endian<std::uint32_t>(out, 16);
    append_little_endian<std::uint16_t>(out, 1);  // PCM
    append_little_endian<std::uint16_t>(out, channels);
    append_little_endian<std::uint32_t>(out, rate);
    // Bytes per second. At 22050 Hz mono 16-bit, this is 44100.
    append_little_endian<std::uint32_t>(out, rate * channels * bits / 8);
    // Bytes per frame: 2 for mono 16-bit.
    append_little_endian<std::uint16_t>(out, channels * bits / 8);
    append_little_endian<std::uint16_t>(out, bits);
    out.append("data", 4);
    append_little_endian<std::uint32_t>(out, data_size);
    for (float sample : sound.samples) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Samples are clamped to -1..1 and scaled by 32767. The int16 is stored through uint16 to
        // keep its two's-complement bits, so -1.0 becomes 0x8001.
        append_little_endian<std::uint16_t>(out, std::uint16_t(std::int16_t(std::lround(clamped * 32767.0f))));
    }
    return out;
}

}  // namespace lumbra::art
