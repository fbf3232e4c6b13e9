// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_samples.h"

#include <sndfile.h>

#include <algorithm>

namespace lumbra {
namespace {

// libsndfile reads the bytes in memory through these.
struct Reading {
    const QByteArray& bytes;
    sf_count_t at = 0;
};

sf_count_t bytes_length(void* reading)
{
    return static_cast<Reading*>(reading)->bytes.size();
}

sf_count_t bytes_seek(sf_count_t offset, int whence, void* reading)
{
    auto* r = static_cast<Reading*>(reading);
    const sf_count_t base = whence == SEEK_CUR ? r->at : whence == SEEK_END ? r->bytes.size() : 0;
    r->at = std::clamp<sf_count_t>(base + offset, 0, r->bytes.size());
    return r->at;
}

sf_count_t bytes_read(void* into, sf_count_t count, void* reading)
{
    auto* r = static_cast<Reading*>(reading);
    const sf_count_t got = std::clamp<sf_count_t>(r->bytes.size() - r->at, 0, count);
    std::copy_n(r->bytes.constData() + r->at, got, static_cast<char*>(into));
    r->at += got;
    return got;
}

sf_count_t bytes_write(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t bytes_tell(void* reading)
{
    return static_cast<Reading*>(reading)->at;
}

// Far beyond the game's sounds (a fraction of a second each, mono): what
// is longer, or has more channels or a higher rate, is no sound effect and
// is not held in memory.
constexpr int most_channels = 2;
constexpr int highest_rate = 192000;
constexpr sf_count_t longest_seconds = 30;

}  // namespace

SoundSamples read_sound(const QByteArray& file)
{
    SF_VIRTUAL_IO io{bytes_length, bytes_seek, bytes_read, bytes_write, bytes_tell};
    Reading reading{file};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &reading);
    if (sound == nullptr) {
        return {};
    }
    SoundSamples read_samples;
    const bool effect_sized = info.channels > 0 && info.channels <= most_channels && info.samplerate > 0 &&
                              info.samplerate <= highest_rate && info.frames > 0 &&
                              info.frames <= longest_seconds * info.samplerate;
    if (effect_sized) {
        read_samples.rate = info.samplerate;
        read_samples.channels = info.channels;
        read_samples.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
        const sf_count_t got = sf_readf_short(sound, read_samples.samples.data(), info.frames);
        read_samples.samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0) * info.channels));
    }
    sf_close(sound);
    return read_samples;
}

}  // namespace lumbra
