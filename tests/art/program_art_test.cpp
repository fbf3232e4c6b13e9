// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The cursors and the icon compiled into the program, and the icon file
// shipped beside it.

#include "program_art.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QtEndian>

#include <set>
#include <string>

namespace lumbra {

// Names a cursor in the test's own messages.
void PrintTo(const ProgramCursor& cursor, std::ostream* out) { *out << cursor.name; }

namespace art_tests {
namespace {

// Uses the view's length, so the text need not end in a null.
QString text(std::string_view view) { return QString::fromLatin1(view.data(), qsizetype(view.size())); }

class ProgramCursorArt : public testing::TestWithParam<ProgramCursor> {};

TEST_P(ProgramCursorArt, is_a_32_pixel_picture_with_alpha_and_its_denser_twins)
{
    const QString path = text(GetParam().resource);
    const QImage once(path);
    EXPECT_EQ(once.size(), QSize(program_cursor_size, program_cursor_size));
    EXPECT_TRUE(once.hasAlphaChannel());
    for (const int scale : {2, 3}) {
        const QImage twin(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@%1x.png").arg(scale)));
        EXPECT_EQ(twin.size(), QSize(scale * program_cursor_size, scale * program_cursor_size)) << scale;
    }
}

TEST_P(ProgramCursorArt, hot_spot_lies_on_the_drawn_hand)
{
    const QImage once(text(GetParam().resource));
    ASSERT_FALSE(once.isNull());
    // The hot spot must lie inside the picture before pixel() reads it there.
    ASSERT_TRUE(once.rect().contains(GetParam().hot_x, GetParam().hot_y));
    // More than 128 means the spot is more than half opaque.
    EXPECT_GT(qAlpha(once.pixel(GetParam().hot_x, GetParam().hot_y)), 128);
    // The corner opposite the finger stays see-through.
    EXPECT_EQ(qAlpha(once.pixel(0, program_cursor_size - 1)), 0);
}

INSTANTIATE_TEST_SUITE_P(Compiled, ProgramCursorArt, testing::ValuesIn(program_cursors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramIcon, is_compiled_in_at_every_size)
{
    for (int size : program_icon_sizes) {
        // The prefix, then the size, then ".png": size 32 reads the prefix followed by "32.png".
        const QImage icon(text(program_icon_prefix) + QString::number(size) + QStringLiteral(".png"));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
}

TEST(ProgramIcon, scalable_icon_is_valid_svg)
{
    QSvgRenderer renderer(QStringLiteral(":/program/icon/lumbra.svg"));
    EXPECT_TRUE(renderer.isValid());
}

// Reads the icon directory by hand, as Windows does, and decodes each entry.
TEST(ProgramIcon, icon_file_beside_the_program_holds_png_sizes_16_to_256)
{
    QFile file(QStringLiteral(LUMBRA_STAGE_DIR "/lumbra.ico"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // An icon file starts with six bytes: a reserved 0, the type 1 for an icon, and the number of
    // entries.
    ASSERT_GE(data.size(), 6);
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(data.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(data.constData() + at); };
    EXPECT_EQ(u16(0), 0);
    EXPECT_EQ(u16(2), 1);
    const int count = u16(4);
    // Each entry takes 16 bytes after the header, so entry i starts at 6 + 16 × i.
    ASSERT_GE(data.size(), 6 + 16 * count);
    std::set<int> sizes;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        // A width of 256 does not fit in the single byte, so the format stores it as 0.
        const int width = quint8(data[entry]) == 0 ? 256 : quint8(data[entry]);
        // Bytes 8 to 11 hold the length of the image data, and bytes 12 to 15 its offset from the
        // start of the file.
        const quint32 length = u32(entry + 8);
        const quint32 offset = u32(entry + 12);
        // The image data must lie inside the file before it is cut out.
        ASSERT_LE(qsizetype(offset) + qsizetype(length), data.size());
        const QByteArray png = data.mid(offset, length);
        // Each entry must be stored as PNG, shown by the PNG signature at its start.
        EXPECT_TRUE(png.startsWith("\x89PNG")) << width;
        const QImage image = QImage::fromData(png, "PNG");
        EXPECT_EQ(image.size(), QSize(width, width));
        sizes.insert(width);
    }
    // Other sizes may be present too; only these four are required.
    for (int size : {16, 32, 48, 256})
        EXPECT_TRUE(sizes.count(size)) << size;
}

}  // namespace
}  // namespace art_tests
}  // namespace lumbra
