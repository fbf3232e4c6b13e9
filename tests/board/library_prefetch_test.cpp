// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The start's most likely library is opened on a thread of its own while the
// window is built; the start takes it only for the file it chose.

#include "library_prefetch.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "graphics_library.h"
#include "library_builder.h"

namespace lumbra {
namespace {

class LibraryPrefetchTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        path_ = fixture::build_library(folder_.path(), QStringLiteral("likely.lgr"),
                                       fixture::complete_library_files(Qt::red));
        ASSERT_FALSE(path_.isEmpty());
    }

    QTemporaryDir folder_;
    QString path_;
};

TEST_F(LibraryPrefetchTest, GivesTheLibraryItOpenedOnceForItsFile)
{
    LibraryPrefetch prefetch(path_);
    const std::unique_ptr<GraphicsLibrary> library = prefetch.take(path_);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->file_path(), QFileInfo(path_).absoluteFilePath());
    EXPECT_FALSE(library->picture(QStringLiteral("red0005")).isNull());
    EXPECT_EQ(prefetch.take(path_), nullptr) << "given twice";
}

TEST_F(LibraryPrefetchTest, GivesNothingForAnotherFile)
{
    LibraryPrefetch prefetch(path_);
    EXPECT_EQ(prefetch.take(QDir(folder_.path()).filePath(QStringLiteral("other.lgr"))), nullptr);
}

// A file that fails is opened again where the start chooses it, so the
// player is told why in the start's own words.
TEST_F(LibraryPrefetchTest, GivesNothingForAFileThatDoesNotOpen)
{
    const QString missing = QDir(folder_.path()).filePath(QStringLiteral("missing.lgr"));
    LibraryPrefetch prefetch(missing);
    EXPECT_EQ(prefetch.take(missing), nullptr);
}

TEST_F(LibraryPrefetchTest, GivesNothingForALibraryWhosePicturesDoNotFit)
{
    QList<fixture::LibraryFile> files = fixture::complete_library_files(Qt::red);
    files.append({QStringLiteral("empty@3x.png"), fixture::png_bytes({100, 100}, Qt::gray)});
    const QString misfit = fixture::build_library(folder_.path(), QStringLiteral("misfit.lgr"), files);
    LibraryPrefetch prefetch(misfit);
    EXPECT_EQ(prefetch.take(misfit), nullptr);
}

// Two libraries opened at once, one on the prefetch's thread, never share
// a resource path.
TEST_F(LibraryPrefetchTest, ALibraryOpenedBesideItKeepsItsOwnPictures)
{
    const QString blue = fixture::build_library(folder_.path(), QStringLiteral("blue.lgr"),
                                                fixture::complete_library_files(Qt::blue));
    for (int round = 0; round < 20; ++round) {
        LibraryPrefetch prefetch(path_);
        const auto beside = GraphicsLibrary::open(blue);
        const auto prefetched = prefetch.take(path_);
        ASSERT_NE(beside, nullptr);
        ASSERT_NE(prefetched, nullptr);
        EXPECT_EQ(prefetched->picture(QStringLiteral("red0005")).toImage().pixelColor(20, 20), QColor(Qt::red));
        EXPECT_EQ(beside->picture(QStringLiteral("red0005")).toImage().pixelColor(20, 20), QColor(Qt::blue));
    }
}

}  // namespace
}  // namespace lumbra
