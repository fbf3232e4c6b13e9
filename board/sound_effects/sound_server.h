// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "sound_samples.h"

namespace lumbra {

struct Playback;

// One sound's voice on the desktop's sound server (PulseAudio, or PipeWire
// in its place). Every voice shares one connection, made with the first
// sound played and kept, with a thread of its own: nothing here waits for
// the server. Without a server, or when it refuses, nothing is heard and
// nothing is reported; a server that went away is asked again at the next
// sound a few seconds later.
class SoundVoice {
public:
    explicit SoundVoice(std::shared_ptr<const SoundSamples> sound);
    ~SoundVoice();
    SoundVoice(const SoundVoice&) = delete;
    SoundVoice& operator=(const SoundVoice&) = delete;

    // Plays the sound from its start, cutting off its last playing; while
    // the connection is being made, it plays once it is made.
    void play();
    // Cuts the sound off, or forgets a play that waits for the connection.
    void stop();

private:
    friend struct SoundServer;
    void stop_locked();
    void start_locked();

    std::shared_ptr<const SoundSamples> sound_;
    // Asked to play at least once; only touched on the caller's thread.
    bool played_ = false;
    // Both only touched with the connection's lock held.
    Playback* playing_ = nullptr;
    bool waiting_ = false;
};

}  // namespace lumbra
