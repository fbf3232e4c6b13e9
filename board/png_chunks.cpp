// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "png_chunks.h"

#include <cstdint>

namespace lumbra {
namespace {

constexpr QByteArrayView png_signature("\x89PNG\r\n\x1a\n", 8);

// Length field, type, then the data and its 4-byte check sum.
constexpr qsizetype chunk_frame = 12;

std::uint32_t big_endian(QByteArrayView bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace

bool png_chunks_fit(QByteArrayView bytes) {
    if (!bytes.startsWith(png_signature))
        return false;
    qsizetype at = png_signature.size();
    while (bytes.size() - at >= chunk_frame) {
        const std::uint32_t length = big_endian(bytes, at);
        if (length > static_cast<std::uint64_t>(bytes.size() - at - chunk_frame))
            return false;
        if (bytes.sliced(at + 4, 4) == QByteArrayView("IEND"))
            return true;
        at += chunk_frame + static_cast<qsizetype>(length);
    }
    return false;
}

}  // namespace lumbra
