// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "png_chunks.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace lumbra {
namespace {

constexpr QByteArrayView png_signature("\x89PNG\r\n\x1a\n", 8);

// Length field, type, then the data and its 4-byte check sum.
constexpr qsizetype chunk_frame = 12;

// The header chunk's data: width, height, then five one-byte fields.
constexpr quint32 header_length = 13;

// Bit depth, colour type, compression, filter and interlace methods as the
// format defines them; a decoder refuses any other.
bool header_fields_known(QByteArrayView fields) {
    const auto depth = static_cast<quint8>(fields[0]);
    const auto colour_type = static_cast<quint8>(fields[1]);
    const auto depth_in = [depth](std::initializer_list<quint8> depths) {
        return std::find(depths.begin(), depths.end(), depth) != depths.end();
    };
    bool depth_fits = false;
    switch (colour_type) {
    case 0:  // grey
        depth_fits = depth_in({1, 2, 4, 8, 16});
        break;
    case 3:  // indexed
        depth_fits = depth_in({1, 2, 4, 8});
        break;
    case 2:  // RGB
    case 4:  // grey with alpha
    case 6:  // RGB with alpha
        depth_fits = depth_in({8, 16});
        break;
    default:
        break;
    }
    return depth_fits && fields[2] == 0 && fields[3] == 0 && (fields[4] == 0 || fields[4] == 1);
}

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

QSize png_size(QByteArrayView bytes) {
    if (!png_chunks_fit(bytes))
        return {};
    const qsizetype at = png_signature.size();
    const bool header_first =
        qFromBigEndian<quint32>(bytes.data() + at) == header_length && bytes.sliced(at + 4, 4) == QByteArrayView("IHDR");
    if (!header_first)
        return {};
    // The check sum covers the type and the data.
    const QByteArrayView checked = bytes.sliced(at + 4, 4 + header_length);
    const auto sum = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(checked.data()),
                           static_cast<uInt>(checked.size()));
    if (sum != qFromBigEndian<quint32>(bytes.data() + at + 8 + header_length))
        return {};
    const quint32 width = qFromBigEndian<quint32>(bytes.data() + at + 8);
    const quint32 height = qFromBigEndian<quint32>(bytes.data() + at + 12);
    // A decoder takes no side of zero or beyond 31 bits.
    constexpr quint32 largest_side = 0x7fffffff;
    if (width == 0 || height == 0 || width > largest_side || height > largest_side)
        return {};
    if (!header_fields_known(bytes.sliced(at + 16, 5)))
        return {};
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace lumbra
