// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ico_writer.h"

#include "little_endian.h"

#include <QBuffer>

#include <cassert>
#include <cstdint>

namespace lumbra::art {

namespace {

// Packs square images into an ICO container in which each entry's data is a whole PNG stream.
// png_of encodes one image to PNG in memory, converting it to ARGB32 first so the stream carries
// alpha. ico_file writes the six-byte header, then one sixteen-byte directory entry per image,
// then the PNGs in the same order; each entry records its PNG's size and byte offset.
QByteArray png_of(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return data;
}

}  // namespace

QByteArray ico_file(const std::vector<QImage>& images)
{
    constexpr std::uint32_t header_size = 6;
    constexpr std::uint32_t entry_size = 16;
    QByteArray header;
    append_little_endian<std::uint16_t>(header, 0);  // reserved
    append_little_endian<std::uint16_t>(header, 1);  // an icon, not a cursor
    append_little_endian<std::uint16_t>(header, std::uint16_t(images.size()));

    QByteArray directory, data;
    // The first PNG starts after the header and directory. With three images that is 6 + 3 x 16 =
    // 54, and the second PNG starts at 54 plus the first PNG's length.
    std::uint32_t offset = header_size + entry_size * std::uint32_t(images.size());
    for (const QImage& image : images) {
        assert(image.width() == image.height() && image.width() >= 1 && image.width() <= 256);
        const QByteArray png = png_of(image);
        directory.append(char(image.width() & 0xff));   // 256 is written as 0
        directory.append(char(image.height() & 0xff));
        directory.append(char(0));  // no colour table
        directory.append(char(0));  // reserved
        append_little_endian<std::uint16_t>(directory, 1);   // colour planes
        append_little_endian<std::uint16_t>(directory, 32);  // bits per pixel
        append_little_endian<std::uint32_t>(directory, std::uint32_t(png.size()));
        append_little_endian<std::uint32_t>(directory, offset);
        offset += std::uint32_t(png.size());
        data += png;
    }
    return header + directory + data;
}

}  // namespace lumbra::art
