// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "png_chunks.h"

#include <QtEndian>

#include <cstdint>

namespace lumbra {
namespace {

constexpr QByteArrayView png_signature("\x89PNG\r\n\x1a\n", 8);

// Length field, type, then the data and its 4-byte check sum.
constexpr qsizetype chunk_frame = 12;

}  // namespace

bool png_chunks_fit(QByteArrayView bytes) {
    if (!bytes.startsWith(png_signature))
        return false;
    qsizetype at = png_signature.size();
    while (bytes.size() - at >= chunk_frame) {
        const quint32 length = qFromBigEndian<quint32>(bytes.data() + at);
        if (length > static_cast<std::uint64_t>(bytes.size() - at - chunk_frame))
            return false;
        if (bytes.sliced(at + 4, 4) == QByteArrayView("IEND"))
            return true;
        at += chunk_frame + static_cast<qsizetype>(length);
    }
    return false;
}

}  // namespace lumbra
