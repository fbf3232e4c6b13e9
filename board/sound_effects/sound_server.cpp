// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_server.h"

#include <QCoreApplication>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace lumbra {

// One playing of a voice's sound: its stream and how much of the sound the
// server has taken. Made and ended with the connection's lock held, by the
// voice or by the connection's thread.
struct Playback {
    pa_stream* stream = nullptr;
    std::shared_ptr<const SoundSamples> sound;
    std::size_t written = 0;
    pa_operation* drain = nullptr;
    SoundVoice* voice = nullptr;
};

// The connection to the sound server and its thread. Made once and never
// ended: a module is kept for the rest of the run.
struct SoundServer {
    static SoundServer& the_server()
    {
        static SoundServer* const server = new SoundServer;
        return *server;
    }

    SoundServer() : loop(pa_threaded_mainloop_new())
    {
        if (loop != nullptr && pa_threaded_mainloop_start(loop) < 0) {
            pa_threaded_mainloop_free(loop);
            loop = nullptr;
        }
        if (loop != nullptr) {
            qAddPostRoutine(stop_at_exit);
        }
    }

    // The connection's thread ends with the application, before the
    // libraries' own ends run; a sound after that is not heard.
    static void stop_at_exit()
    {
        SoundServer& server = the_server();
        {
            const Locked locked(server);
            if (server.context != nullptr) {
                pa_context_set_state_callback(server.context, nullptr, nullptr);
                pa_context_disconnect(server.context);
            }
        }
        pa_threaded_mainloop_stop(server.loop);
        server.stopped = true;
    }

    // Holds the connection's lock for a scope; nothing happens without it.
    class Locked {
    public:
        explicit Locked(SoundServer& server) : loop_(server.loop)
        {
            if (loop_ != nullptr) {
                pa_threaded_mainloop_lock(loop_);
            }
        }
        ~Locked()
        {
            if (loop_ != nullptr) {
                pa_threaded_mainloop_unlock(loop_);
            }
        }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    // The connection's state, asking the server anew when there is no
    // connection or the last one failed or ended, at most every few seconds:
    // without a server every sound would ask again.
    pa_context_state_t state_locked()
    {
        if (loop == nullptr || stopped) {
            return PA_CONTEXT_FAILED;
        }
        if (context != nullptr && PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
            return pa_context_get_state(context);
        }
        const auto now = std::chrono::steady_clock::now();
        if (context != nullptr && now - last_asked < ask_again_after) {
            return PA_CONTEXT_FAILED;
        }
        last_asked = now;
        if (context != nullptr) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_unref(context);
        }
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Lumbra");
        if (context == nullptr) {
            return PA_CONTEXT_FAILED;
        }
        pa_context_set_state_callback(context, context_changed, this);
        // The game never starts a sound server of its own.
        pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        return pa_context_get_state(context);
    }

    static void context_changed(pa_context* changed, void* server_pointer)
    {
        auto* server = static_cast<SoundServer*>(server_pointer);
        const pa_context_state_t state = pa_context_get_state(changed);
        if (state != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state)) {
            return;
        }
        for (SoundVoice* voice : std::exchange(server->waiting, {})) {
            voice->waiting_ = false;
            if (state == PA_CONTEXT_READY) {
                voice->start_locked();
            }
        }
    }

    static void end(Playback* playback)
    {
        pa_stream_set_write_callback(playback->stream, nullptr, nullptr);
        if (playback->drain != nullptr) {
            pa_operation_cancel(playback->drain);
            pa_operation_unref(playback->drain);
        }
        // A stream the server is still making cannot be disconnected yet:
        // it is, as soon as it is made.
        if (pa_stream_get_state(playback->stream) == PA_STREAM_CREATING) {
            pa_stream_set_state_callback(playback->stream, disconnect_when_made, nullptr);
        } else {
            pa_stream_set_state_callback(playback->stream, nullptr, nullptr);
            pa_stream_disconnect(playback->stream);
        }
        pa_stream_unref(playback->stream);
        if (playback->voice != nullptr && playback->voice->playing_ == playback) {
            playback->voice->playing_ = nullptr;
        }
        delete playback;
    }

    static void disconnect_when_made(pa_stream* stream, void*)
    {
        if (pa_stream_get_state(stream) == PA_STREAM_READY) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
        }
    }

    static void stream_changed(pa_stream* stream, void* playback)
    {
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) {
            end(static_cast<Playback*>(playback));
        }
    }

    // Gives the server as much of the sound as it asks for, then lets the
    // stream play out and ends it.
    static void stream_wants(pa_stream* stream, std::size_t bytes, void* playback_pointer)
    {
        auto* playback = static_cast<Playback*>(playback_pointer);
        const auto* sound = reinterpret_cast<const char*>(playback->sound->samples.data());
        const std::size_t total = playback->sound->samples.size() * sizeof(std::int16_t);
        const std::size_t count = std::min(bytes, total - playback->written);
        if (count > 0 && pa_stream_write(stream, sound + playback->written, count, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            end(playback);
            return;
        }
        playback->written += count;
        if (playback->written == total) {
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            playback->drain = pa_stream_drain(stream, played_out, playback);
        }
    }

    static void played_out(pa_stream*, int, void* playback_pointer)
    {
        auto* playback = static_cast<Playback*>(playback_pointer);
        pa_operation_unref(std::exchange(playback->drain, nullptr));
        end(playback);
    }

    static constexpr std::chrono::seconds ask_again_after{5};

    pa_threaded_mainloop* loop = nullptr;
    bool stopped = false;
    pa_context* context = nullptr;
    std::chrono::steady_clock::time_point last_asked;
    // Voices asked to play while the connection is being made.
    std::vector<SoundVoice*> waiting;
};

SoundVoice::SoundVoice(std::shared_ptr<const SoundSamples> sound) : sound_(std::move(sound)) {}

SoundVoice::~SoundVoice()
{
    stop();
}

void SoundVoice::play()
{
    played_ = true;
    SoundServer& server = SoundServer::the_server();
    const SoundServer::Locked locked(server);
    stop_locked();
    const pa_context_state_t state = server.state_locked();
    if (state == PA_CONTEXT_READY) {
        start_locked();
    } else if (PA_CONTEXT_IS_GOOD(state)) {
        waiting_ = true;
        server.waiting.push_back(this);
    }
}

void SoundVoice::stop()
{
    // A voice never played has nothing on the server, which it does not start.
    if (!played_) {
        return;
    }
    const SoundServer::Locked locked(SoundServer::the_server());
    stop_locked();
}

void SoundVoice::stop_locked()
{
    if (waiting_) {
        std::erase(SoundServer::the_server().waiting, this);
        waiting_ = false;
    }
    if (playing_ != nullptr) {
        SoundServer::end(playing_);
    }
}

void SoundVoice::start_locked()
{
    SoundServer& server = SoundServer::the_server();
    const pa_sample_spec sample_format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(sound_->rate),
                                       static_cast<std::uint8_t>(sound_->channels)};
    pa_stream* stream = pa_stream_new(server.context, "Lumbra sound effect", &sample_format, nullptr);
    if (stream == nullptr) {
        return;
    }
    auto* playback = new Playback{stream, sound_, 0, nullptr, this};
    playing_ = playback;
    pa_stream_set_state_callback(stream, SoundServer::stream_changed, playback);
    pa_stream_set_write_callback(stream, SoundServer::stream_wants, playback);
    if (pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        SoundServer::end(playback);
    }
}

}  // namespace lumbra
