// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_record.h"

#include <zlib.h>

#include <algorithm>

namespace lumbra {
namespace {

// The four bytes every record starts with; decode_record and is_newer_format compare the start of
// the input against them.
constexpr std::string_view magic = "LMRC";

// The first byte of each event in the unpacked body.
constexpr int most_click = 83;             // 0x00..0x53: a click on that square
// A run byte holds its tick count less one in its low five bits: 40 travel ticks become 0x9f (32
// ticks) followed by 0x87 (8 ticks).
constexpr int travel_run = 0x80;           // 0x80..0x9f: 1..32 move-timer ticks
constexpr int highlight_run = 0xa0;        // 0xa0..0xbf: 1..32 highlight ticks
constexpr int longest_run_byte = 32;
// A clock step of 0..15 seconds after the previous clock value fits in the code byte itself; any
// other step, a negative one included, takes far_clock.
constexpr int near_clock = 0xc0;           // 0xc0..0xcf: the clock 0..15 seconds on
constexpr int longest_near_step = 15;
// 0xd0 is followed by the zigzag varint of the step; read_events treats 0xd1..0xdf as unknown
// events.
constexpr int far_clock = 0xd0;            // then the step, zigzag varint
// With eleven plain events the codes run 0xe0..0xea; read_events refuses anything from 0xeb
// upward.
constexpr int plain_events = 0xe0;         // 0xe0..: the events without a run or clock
// read_events refuses a picture name longer than this before taking any of its bytes.
constexpr std::size_t longest_picture_name = 64;
// The highest settings line read_events accepts.
constexpr std::int64_t most_setting_line = 255;

// The events that take one byte and nothing else, in the order of their codes
// from 0xe0; a setting and the two picture events carry more.
constexpr std::array<RecordEvent, 11> plain_order{
    RecordEvent::owed_drop,       RecordEvent::new_game,      RecordEvent::mode_changed,
    RecordEvent::redrawn,         RecordEvent::setting,       RecordEvent::picture_missing,
    RecordEvent::picture_present, RecordEvent::message_shown, RecordEvent::dialog_closed,
    RecordEvent::game_over,       RecordEvent::restored,
};

// Turns the event's index in plain_order into its code: setting, the fifth entry, gives 0xe4. Only
// body_of's default branch calls it, which clicks, runs and clock events never reach.
int plain_code(RecordEvent event)
{
    const auto found = std::find(plain_order.begin(), plain_order.end(), event);
    return plain_events + static_cast<int>(found - plain_order.begin());
}

// Little-endian base 128: seven bits per byte, low bits first, the high bit set on every byte but
// the last. For example, 300 becomes 0xac 0x02.
void put_varint(std::string& out, std::uint64_t value)
{
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// Maps signed to unsigned so that small magnitudes stay small: 0 gives 0, -1 gives 1, 1 gives 2,
// -2 gives 3. The arithmetic shift by 63 yields all ones for a negative value and zero otherwise.
std::uint64_t zigzag(std::int64_t value)
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// Undoes zigzag: the low bit carries the sign, so 3 gives 1 ^ -1, which is -2.
std::int64_t unzigzag(std::uint64_t value)
{
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// Writes one or more bytes per entry, in event order; encode_record compresses the result. clock
// is the last clock value written, so the first clock entry is a step from 0.
std::string body_of(const GameRecord& record)
{
    std::string body;
    std::int64_t clock = 0;
    for (const RecordEntry& entry : record.events) {
        switch (entry.event) {
        case RecordEvent::click:
            // A click's value is the byte itself, 0..83; read_events takes every code up to
            // most_click as a click.
            body += static_cast<char>(entry.value);
            break;
        case RecordEvent::travel_ticks:
        case RecordEvent::highlight_ticks: {
            const int base = entry.event == RecordEvent::travel_ticks ? travel_run : highlight_run;
            // A run longer than 32 ticks is split over several bytes. A run of 0 writes no byte at
            // all.
            for (std::int64_t left = entry.value; left > 0; left -= longest_run_byte) {
                body += static_cast<char>(base + std::min<std::int64_t>(left, longest_run_byte) - 1);
            }
            break;
        }
        case RecordEvent::clock: {
            // The difference is taken in unsigned arithmetic so that it wraps instead of
            // overflowing. For example, clock 100 after 95 is step 5, code 0xc5; clock 90 after
            // 100 is step -10, written as 0xd0 and then zigzag 19.
            const auto step = static_cast<std::int64_t>(static_cast<std::uint64_t>(entry.value) -
                                                        static_cast<std::uint64_t>(clock));
            if (step >= 0 && step <= longest_near_step) {
                body += static_cast<char>(near_clock + step);
            } else {
                body += static_cast<char>(far_clock);
                put_varint(body, zigzag(step));
            }
            // The next step is measured from this value, whichever form was written.
            clock = entry.value;
            break;
        }
        default:
            // A setting then carries its line and its zigzag number as varints. Each picture event
            // carries the name's length as a varint, followed by the name's bytes.
            body += static_cast<char>(plain_code(entry.event));
            if (entry.event == RecordEvent::setting) {
                put_varint(body, static_cast<std::uint64_t>(entry.value));
                put_varint(body, zigzag(entry.number));
            } else if (entry.event == RecordEvent::picture_missing ||
                       entry.event == RecordEvent::picture_present) {
                put_varint(body, entry.name.size());
                body += entry.name;
            }
        }
    }
    return body;
}

// Reads the bytes of a record front to back; every read checks the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool at_end() const { return at_ == bytes_.size(); }
    std::size_t offset() const { return at_; }

    // Yields the next byte as 0..255, or nothing at the end without moving on.
    std::optional<int> byte()
    {
        if (at_end()) {
            return std::nullopt;
        }
        return static_cast<unsigned char>(bytes_[at_++]);
    }

    // Reads at most ten bytes (shifts 0..63). A number that still continues after that, or one cut
    // off by the end, gives nothing.
    std::optional<std::uint64_t> varint()
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto b = byte();
            if (!b) {
                return std::nullopt;
            }
            value |= static_cast<std::uint64_t>(*b & 0x7f) << shift;
            if ((*b & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

    // Checks the remaining length before taking size bytes, so a size past the end gives nothing.
    // The view points into the Reader's bytes and lives only as long as they do.
    std::optional<std::string_view> text(std::size_t size)
    {
        if (bytes_.size() - at_ < size) {
            return std::nullopt;
        }
        const std::string_view taken = bytes_.substr(at_, size);
        at_ += size;
        return taken;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Accepts colours 1..7 with kind 0, or colour 8 with kind 1 or 2, at most one such special stone,
// and a preview_pos of 0..2. Colours {3,8,5} with kinds {0,1,0} pass; two 8s fail.
bool valid_preview(const GameRecord& record)
{
    int specials = 0;
    for (int i = 0; i < 3; ++i) {
        const int colour = record.preview_colours[i];
        const int kind = record.preview_kinds[i];
        // Drops put only jokers and dynamite into the preview, one at a time.
        if (colour == 8 && (kind == 1 || kind == 2)) {
            ++specials;
        } else if (colour < 1 || colour > 7 || kind != 0) {
            return false;
        }
    }
    return specials <= 1 && record.preview_pos >= 0 && record.preview_pos < 3;
}

// Inflates zlib data in 16 KiB chunks and gives up once the output passes most_unpacked_bytes, so
// a small record cannot unpack without bound.
std::optional<std::string> unpacked(std::string_view packed, std::string& reason)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        reason = "the record cannot be unpacked";
        return std::nullopt;
    }
    std::string body;
    std::array<unsigned char, 16384> chunk{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    // The loop goes on while inflate returns Z_OK. Stream end, Z_BUF_ERROR on input cut short, and
    // any data error all leave it.
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Appends only what this call wrote: the chunk size less the space still free.
        body.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
        if (body.size() > most_unpacked_bytes) {
            inflateEnd(&stream);
            reason = "the record unpacks to more than " + std::to_string(most_unpacked_bytes) + " bytes";
            return std::nullopt;
        }
    }
    // The stream must end and use every input byte, so bytes trailing the compressed data also
    // count as damage.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) {
        reason = "the record's packed events are damaged or cut short";
        return std::nullopt;
    }
    return body;
}

// Appends the decoded body to record.events. clock rebuilds absolute clock values from the steps,
// and ticks sums the runs of both kinds against most_record_ticks.
bool read_events(std::string_view body, GameRecord& record, std::string& reason)
{
    Reader in(body);
    std::int64_t clock = 0;
    std::int64_t ticks = 0;
    // Puts the offset after the bytes read so far into reason and returns false, for the caller to
    // return.
    const auto fail = [&](const std::string& what) {
        reason = what + " at byte " + std::to_string(in.offset()) + " of the events";
        return false;
    };
    while (!in.at_end()) {
        // The loop condition guarantees that a byte is left here.
        const int code = *in.byte();
        RecordEntry entry(RecordEvent::click);
        if (code <= most_click) {
            entry.value = code;
        } else if (code >= travel_run && code < near_clock) {
            entry.event = code < highlight_run ? RecordEvent::travel_ticks : RecordEvent::highlight_ticks;
            // The modulo makes both run kinds count 1..32: 0xa5 gives (0x25 % 32) + 1, which is 6
            // highlight ticks.
            entry.value = (code - travel_run) % longest_run_byte + 1;
            ticks += entry.value;
            if (ticks > most_record_ticks) {
                return fail("more than " + std::to_string(most_record_ticks) + " ticks");
            }
            // Adjacent run bytes of one kind merge into one entry, so a run that body_of split
            // into 32-tick bytes reads back as the single run it came from.
            if (!record.events.empty() && record.events.back().event == entry.event) {
                record.events.back().value += entry.value;
                continue;
            }
        } else if (code >= near_clock && code <= far_clock) {
            entry.event = RecordEvent::clock;
            std::int64_t step = code - near_clock;
            if (code == far_clock) {
                const auto coded = in.varint();
                if (!coded) {
                    return fail("a clock step cut short");
                }
                step = unzigzag(*coded);
            }
            // Added in unsigned arithmetic so that a huge step wraps instead of overflowing,
            // matching the way body_of measured the step.
            clock = static_cast<std::int64_t>(static_cast<std::uint64_t>(clock) +
                                              static_cast<std::uint64_t>(step));
            entry.value = clock;
        } else if (code >= plain_events &&
                   code < plain_events + static_cast<int>(plain_order.size())) {
            entry.event = plain_order[static_cast<std::size_t>(code - plain_events)];
            if (entry.event == RecordEvent::setting) {
                const auto line = in.varint();
                const auto number = in.varint();
                // A setting needs both varints and a line no higher than 255.
                if (!line || !number || *line > most_setting_line) {
                    return fail("a settings line that cannot be");
                }
                entry.value = static_cast<std::int64_t>(*line);
                entry.number = unzigzag(*number);
                // The number must fit in 32 bits; GameRecorder keeps settings numbers as int.
                if (entry.number < INT32_MIN || entry.number > INT32_MAX) {
                    return fail("a settings number out of range");
                }
            } else if (entry.event == RecordEvent::picture_missing ||
                       entry.event == RecordEvent::picture_present) {
                const auto size = in.varint();
                // A size above 64 is refused without reading the name; text() then refuses a name
                // that runs past the end.
                const auto name = size && *size <= longest_picture_name ? in.text(*size) : std::nullopt;
                if (!name) {
                    return fail("a picture name that cannot be");
                }
                entry.name = std::string(*name);
            }
        } else {
            return fail("an unknown event " + std::to_string(code));
        }
        // Checked before the push, so a record holds at most most_record_events entries.
        if (record.events.size() == most_record_events) {
            return fail("more than " + std::to_string(most_record_events) + " events");
        }
        record.events.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

// Writes the header in the order decode_record reads it: the magic, the format, the version
// varint, the mode as 0 or 1, three colour and kind byte pairs, then preview_pos. The packed
// events follow without a length and run to the end of the bytes.
std::string encode_record(const GameRecord& record)
{
    std::string out(magic);
    out += static_cast<char>(GameRecord::current_format);
    put_varint(out, static_cast<std::uint64_t>(record.game_version));
    out += static_cast<char>(record.regular_mode ? 1 : 0);
    for (int i = 0; i < 3; ++i) {
        out += static_cast<char>(record.preview_colours[i]);
        out += static_cast<char>(record.preview_kinds[i]);
    }
    out += static_cast<char>(record.preview_pos);

    return out + pack_events(body_of(record));
}

// compressBound gives room for the worst case, so the buffer is shrunk afterwards to the size
// compress2 reports.
std::string pack_events(std::string_view unpacked)
{
    uLongf size = compressBound(unpacked.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(unpacked.data()), unpacked.size(), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

// Input that lacks the magic or has no format byte counts as not newer; only a format byte above
// current_format does.
bool is_newer_format(std::string_view bytes)
{
    Reader in(bytes);
    if (in.text(magic.size()) != magic) {
        return false;
    }
    const auto format = in.byte();
    return format && *format > GameRecord::current_format;
}

std::optional<GameRecord> decode_record(std::string_view bytes, std::string& reason)
{
    // The length bound is checked before any byte is read.
    if (bytes.size() > most_record_bytes) {
        reason = "the record is longer than " + std::to_string(most_record_bytes) + " bytes";
        return std::nullopt;
    }
    Reader in(bytes);
    if (in.text(magic.size()) != magic) {
        reason = "this is not a game record";
        return std::nullopt;
    }
    const auto format = in.byte();
    // is_newer_format reads the start again on its own; format is read here only for the message.
    if (is_newer_format(bytes)) {
        reason = "the record was written in a newer format (" + std::to_string(*format) + ")";
        return std::nullopt;
    }
    GameRecord record;
    const auto version = in.varint();
    const auto mode = in.byte();
    // Format 0 is refused, as are a version above INT32_MAX and a mode byte other than 0 or 1.
    bool whole = format.has_value() && *format >= 1 && version.has_value() &&
                 *version <= INT32_MAX && mode.has_value() && *mode <= 1;
    // Stops at the first missing byte; the zeros that value_or stores then only reach the failing
    // return.
    for (int i = 0; i < 3 && whole; ++i) {
        const auto colour = in.byte();
        const auto kind = in.byte();
        whole = colour.has_value() && kind.has_value();
        record.preview_colours[i] = colour.value_or(0);
        record.preview_kinds[i] = kind.value_or(0);
    }
    const auto position = in.byte();
    if (!whole || !position) {
        reason = "the record's header is damaged";
        return std::nullopt;
    }
    record.game_version = static_cast<int>(*version);
    record.regular_mode = *mode == 1;
    // preview_pos arrives as a byte of 0..255; valid_preview narrows it to 0..2.
    record.preview_pos = *position;
    if (!valid_preview(record)) {
        reason = "the record starts from a preview no game can have";
        return std::nullopt;
    }
    // Everything after the header is the packed body; unpacked and read_events write reason
    // themselves when they fail.
    const auto body = unpacked(bytes.substr(in.offset()), reason);
    if (!body || !read_events(*body, record, reason)) {
        return std::nullopt;
    }
    return record;
}

}  // namespace lumbra
