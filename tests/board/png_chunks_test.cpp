// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture whose chunks claim more bytes than its file holds is damaged and
// is refused before the PNG decoder sees it, which would otherwise reserve
// the whole claimed size (up to 2 GiB) for a file of a few hundred bytes.

#include "graphics_library.h"
#include "library_acceptance.h"
#include "library_builder.h"
#include "png_chunks.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/resource.h>
#include <zlib.h>

#include <functional>
#include <ostream>

namespace lumbra {
namespace {

QByteArray intact_png() {
    return fixture::png_bytes({40, 40}, Qt::red);
}

// The PNG with a chunk inserted after the image data, before the closing
// IEND chunk (its last 12 bytes).
QByteArray with_chunk_before_end(const QByteArray& chunk) {
    QByteArray png = intact_png();
    return png.insert(png.size() - 12, chunk);
}

// A text chunk whose length field claims almost 2 GiB.
const QByteArray oversized_chunk = QByteArray::fromHex("7ffffff0") + "tEXtabc";

struct ChunkCase {
    const char* name;
    std::function<QByteArray()> bytes;
    bool fits;
};

void PrintTo(const ChunkCase& tested, std::ostream* out) {
    *out << tested.name;
}

class PngChunksTest : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(PngChunksTest, EveryChunkMustLieInsideTheFile) {
    EXPECT_EQ(png_chunks_fit(GetParam().bytes()), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PngChunksTest,
    ::testing::Values(
        ChunkCase{"intact", intact_png, true},
        ChunkCase{"bytes_after_the_end_chunk", [] { return intact_png() + "trailing"; }, true},
        ChunkCase{"chunk_claiming_two_gigabytes", [] { return with_chunk_before_end(oversized_chunk); }, false},
        ChunkCase{"cut_inside_a_chunk", [] { return intact_png().left(40); }, false},
        ChunkCase{"cut_inside_a_length_field", [] { return intact_png().left(10); }, false},
        ChunkCase{"no_end_chunk", [] { return intact_png().chopped(12); }, false},
        ChunkCase{"not_a_png", [] { return QByteArray("GIF89a and more bytes"); }, false},
        ChunkCase{"empty", [] { return QByteArray(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The PNG with byte `at` of its header chunk (the signature's 8 bytes, then
// length, type, 13 bytes of data and the check sum) replaced by `value`.
QByteArray with_header_byte(qsizetype at, char value) {
    QByteArray png = intact_png();
    png[8 + at] = value;
    return png;
}

// The same, with the header's check sum made to fit again: a header that a
// decoder refuses for what it says, not for damage.
QByteArray with_header_field(qsizetype at, char value) {
    QByteArray png = with_header_byte(at, value);
    const auto sum = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(png.constData() + 12), 17);
    for (int i = 0; i < 4; ++i)
        png[29 + i] = static_cast<char>(sum >> (24 - 8 * i));
    return png;
}

struct SizeCase {
    const char* name;
    std::function<QByteArray()> bytes;
    QSize size;
};

void PrintTo(const SizeCase& tested, std::ostream* out) {
    *out << tested.name;
}

class PngSizeTest : public ::testing::TestWithParam<SizeCase> {};

// What the header says, as the decoder would take it: a header it would
// refuse gives no size.
TEST_P(PngSizeTest, IsTheHeadersSizeWhenTheDecoderWouldTakeIt) {
    EXPECT_EQ(png_size(GetParam().bytes()), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PngSizeTest,
    ::testing::Values(
        SizeCase{"intact", intact_png, {40, 40}},
        SizeCase{"wide", [] { return fixture::png_bytes({120, 40}, Qt::red); }, {120, 40}},
        SizeCase{"damaged_header_check_sum", [] { return with_header_byte(21, 0x7f); }, {}},
        SizeCase{"bit_depth_its_colour_type_lacks", [] { return with_header_field(16, 4); }, {}},
        SizeCase{"unknown_colour_type", [] { return with_header_field(17, 5); }, {}},
        SizeCase{"unknown_compression", [] { return with_header_field(18, 1); }, {}},
        SizeCase{"unknown_interlace", [] { return with_header_field(20, 2); }, {}},
        SizeCase{"zero_width", [] { return with_header_field(11, 0); }, {}},
        SizeCase{"header_of_the_wrong_length", [] { return with_header_byte(3, 14); }, {}},
        SizeCase{"no_header_first", [] { return with_header_byte(4, 'i'); }, {}},
        SizeCase{"chunk_claiming_two_gigabytes", [] { return with_chunk_before_end(oversized_chunk); }, {}},
        SizeCase{"not_a_png", [] { return QByteArray("GIF89a and more bytes"); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The most memory the test program has held so far, in KiB.
long peak_memory_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(PngChunksInLibraryTest, APictureWithAnOversizedChunkIsRefusedWithoutReservingIt) {
    QTemporaryDir folder;
    const QString path = fixture::build_library(
        folder.path(), "oversized.lgr",
        {{"empty.png", fixture::png_bytes({40, 40}, Qt::gray)},
         {"red0005.png", with_chunk_before_end(oversized_chunk)}});
    ASSERT_FALSE(path.isEmpty());
    const auto library = GraphicsLibrary::open(path);
    ASSERT_NE(library, nullptr);
    const long before = peak_memory_kib();
    EXPECT_TRUE(library->picture("red0005").isNull());
    EXPECT_LT(peak_memory_kib() - before, 256 * 1024) << "the decoder reserved what the damaged chunk claims";
    EXPECT_FALSE(library->picture("empty").isNull());
    EXPECT_FALSE(usable_at_startup(*library));
}

// Measuring a picture reads its header, and the reader walks every chunk up
// to the image data: a damaged chunk before it must be refused there too.
TEST(PngChunksInLibraryTest, AnOversizedChunkBeforeTheImageDataIsRefusedWhenMeasuring) {
    QByteArray png = intact_png();
    png.insert(8 + 25, oversized_chunk);  // right after the signature and IHDR
    QTemporaryDir folder;
    const QString path = fixture::build_library(
        folder.path(), "early-oversized.lgr",
        {{"empty.png", fixture::png_bytes({40, 40}, Qt::gray)}, {"red0005.png", png}});
    ASSERT_FALSE(path.isEmpty());
    const auto library = GraphicsLibrary::open(path);
    ASSERT_NE(library, nullptr);
    const long before = peak_memory_kib();
    EXPECT_TRUE(library->picture_size("red0005").isEmpty());
    EXPECT_TRUE(library->picture("red0005").isNull());
    EXPECT_LT(peak_memory_kib() - before, 256 * 1024) << "the reader reserved what the damaged chunk claims";
    EXPECT_EQ(library->picture_size("empty"), QSize(40, 40));
}

}  // namespace
}  // namespace lumbra
