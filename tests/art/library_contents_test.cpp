// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Every shipped graphics library holds every picture the game asks for, at
// its size and twice that size, in the form its screen needs.

#include "shipped_library.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QSet>
#include <QSize>

#include <vector>

namespace lumbra::art_tests {
namespace {

struct Expected {
    QString name;
    QSize size;
    bool board;  // shown on a board square, so it must cover it completely
};

QString frame(const char* word, int number)
{
    // The word followed by the number in four digits, e.g. "dynamit" and 12 give "dynamit0012".
    return QLatin1String(word) + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

// The names the game loads, written out afresh from the game's own rules
// rather than taken from the drawing program.
std::vector<Expected> expected_pictures()
{
    // A board square is 40 by 40 at scale 1.
    const QSize square(40, 40);
    // 1 empty square, 10 words times 11 frames (110), dynamit frames 12 to 15 (4), 10 digits, then
    // next, game_over and title (3) make 128 pictures.
    std::vector<Expected> all{{QStringLiteral("empty"), square, true}};
    for (const char* word : {"red", "green", "blue", "yellow", "lblue", "black", "purple", "joker", "quest", "dynamit"})
        for (int f = 0; f <= 10; ++f)
            all.push_back({frame(word, f), square, true});
    for (int f : {12, 13, 14, 15})
        all.push_back({frame("dynamit", f), square, true});
    for (int d = 0; d <= 9; ++d)
        all.push_back({QStringLiteral("lcd%1").arg(d), QSize(30, 45), false});
    all.push_back({QStringLiteral("next"), QSize(97, 33), false});
    all.push_back({QStringLiteral("game_over"), QSize(265, 103), false});
    all.push_back({QStringLiteral("title"), QSize(193, 145), false});
    return all;
}

bool fully_opaque(const QImage& image)
{
    // After conversion qAlpha reads a real alpha for any source format. A picture without alpha
    // converts to all 255 and passes.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

class LibraryContents : public testing::TestWithParam<const char*> {};

TEST_P(LibraryContents, holds_the_128_pictures_of_the_game)
{
    const auto pictures = expected_pictures();
    // Guards the list itself: an edit that changes the count fails here before any file is read.
    ASSERT_EQ(pictures.size(), 128u);
    ShippedLibrary library{QLatin1String(GetParam())};
    ASSERT_TRUE(library.is_open()) << GetParam() << " is not a resource file";
    for (const Expected& expected : pictures) {
        for (const int scale : {1, 2, 3}) {
            // Each scale must be exactly that many times the base size. A digit of 30 by 45 is 60
            // by 90 at 2 and 90 by 135 at 3. A missing file loads as a null image of 0 by 0 and
            // fails.
            EXPECT_EQ(library.picture(expected.name, scale).size(), expected.size * scale)
                << expected.name.toStdString() << "@" << scale << "x";
        }
    }
}

TEST_P(LibraryContents, board_pictures_cover_their_square)
{
    ShippedLibrary library{QLatin1String(GetParam())};
    ASSERT_TRUE(library.is_open());
    for (const Expected& expected : expected_pictures()) {
        // Only board pictures must cover their square; digits, next, game_over and title may be
        // see-through in parts.
        if (!expected.board)
            continue;
        for (const int scale : {1, 2, 3}) {
            EXPECT_TRUE(fully_opaque(library.picture(expected.name, scale)))
                << expected.name.toStdString() << "@" << scale << "x";
        }
    }
}

TEST_P(LibraryContents, holds_nothing_but_pictures_and_the_three_sounds)
{
    ShippedLibrary library{QLatin1String(GetParam())};
    ASSERT_TRUE(library.is_open());
    // The exact set of files: the three sounds plus three files for each picture, 3 + 128 × 3 =
    // 387 names.
    QSet<QString> wanted{QStringLiteral("plop_up.wav"), QStringLiteral("plop_away.wav"), QStringLiteral("error.wav")};
    for (const Expected& expected : expected_pictures()) {
        wanted.insert(expected.name + QStringLiteral(".png"));
        wanted.insert(expected.name + QStringLiteral("@2x.png"));
        wanted.insert(expected.name + QStringLiteral("@3x.png"));
    }
    QSet<QString> found;
    // Walks the top level of the registered library, so found holds the file names there.
    QDirIterator it(library.path_of(QString()));
    while (it.hasNext()) {
        it.next();
        found.insert(it.fileName());
    }
    // Set equality fails on a missing file and on an extra one alike.
    EXPECT_EQ(found, wanted);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LibraryContents, testing::Values("lrestd.lgr", "lreslo.lgr", "lresshape.lgr"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

TEST(LibraryForms, true_colour_library_keeps_32_bits_with_alpha)
{
    ShippedLibrary library(QStringLiteral("lrestd.lgr"));
    ASSERT_TRUE(library.is_open());
    for (const Expected& expected : expected_pictures()) {
        const QImage image = library.picture(expected.name);
        // Checked at scale 1 only: 32 bits per pixel with an alpha channel.
        EXPECT_TRUE(image.hasAlphaChannel()) << expected.name.toStdString();
        EXPECT_EQ(image.depth(), 32) << expected.name.toStdString();
    }
}

TEST(LibraryForms, low_colour_library_uses_at_most_256_colours)
{
    ShippedLibrary library(QStringLiteral("lreslo.lgr"));
    ASSERT_TRUE(library.is_open());
    for (const Expected& expected : expected_pictures()) {
        for (const int scale : {1, 2, 3}) {
            const QImage image = library.picture(expected.name, scale);
            // Indexed8 stores each pixel as an index into a colour table; the distinct colours
            // actually drawn are counted as well.
            EXPECT_EQ(image.format(), QImage::Format_Indexed8) << expected.name.toStdString();
            EXPECT_LE(image.colorCount(), 256) << expected.name.toStdString();
            QSet<QRgb> used;
            const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < argb.height(); ++y)
                for (int x = 0; x < argb.width(); ++x)
                    used.insert(argb.pixel(x, y));
            EXPECT_LE(used.size(), 256) << expected.name.toStdString();
        }
    }
}

// A screen of 256 colours shows one palette at a time, so the pictures of the
// board, shown side by side, must all draw from the same one.
TEST(LibraryForms, low_colour_pictures_share_one_palette)
{
    ShippedLibrary library(QStringLiteral("lreslo.lgr"));
    ASSERT_TRUE(library.is_open());
    // The colour tables of all the board's pictures are gathered into one set, which must stay
    // within 256 entries.
    QSet<QRgb> used;
    for (const Expected& expected : expected_pictures())
        for (bool twice : {false, true})
            for (QRgb colour : library.picture(expected.name, twice).colorTable())
                used.insert(colour);
    EXPECT_LE(used.size(), 256);
}

}  // namespace
}  // namespace lumbra::art_tests
