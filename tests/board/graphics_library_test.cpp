// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics_library.h"
#include "library_builder.h"
#include "library_names.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace lumbra {
namespace {

using fixture::LibraryFile;

class GraphicsLibraryTest : public ::testing::Test {
protected:
    // Builds a library from `files` in the test's folder and opens it; the checks are non-fatal,
    // so callers stop on a null result with their own ASSERT_NE.
    std::unique_ptr<GraphicsLibrary> open_built(const QString& name, const QList<LibraryFile>& files) {
        const QString path = fixture::build_library(folder_.path(), name, files);
        EXPECT_FALSE(path.isEmpty()) << "rcc could not pack " << name.toStdString();
        QString error;
        auto library = GraphicsLibrary::open(path, &error);
        EXPECT_NE(library, nullptr) << error.toStdString();
        return library;
    }

    // Each test gets its own folder, deleted with it, so built files never carry over between
    // tests.
    QTemporaryDir folder_;
};

// Goes through QImage because QPixmap gives no per-pixel access.
QRgb top_left_pixel(const QPixmap& pixmap) {
    return pixmap.toImage().pixel(0, 0);
}

// Names are looked up in upper and mixed case against the lower-case files; the complete library
// is drawn in red, so a red top-left pixel shows the right file was decoded.
TEST_F(GraphicsLibraryTest, FindsEveryNameWhateverItsLetterCase) {
    const auto library = open_built("complete.lgr", fixture::complete_library_files(Qt::red));
    ASSERT_NE(library, nullptr);
    for (const LibraryPicture& picture : library_pictures()) {
        EXPECT_TRUE(library->has_picture(picture.name.toUpper())) << picture.name.toStdString();
        EXPECT_EQ(library->picture(picture.name).size(), picture.size) << picture.name.toStdString();
    }
    for (const QString& sound : library_sounds())
        EXPECT_TRUE(library->has_sound(sound.toUpper())) << sound.toStdString();
    EXPECT_EQ(top_left_pixel(library->picture("Red0005")), QColor(Qt::red).rgb());
    EXPECT_TRUE(library->file_path().endsWith("/complete.lgr"));
}

// Any ratio above 1, even 1.25 or 3, gets the @2x twin: 80 x 80 device pixels at ratio 2, which
// still lays out at 40 x 40.
TEST_F(GraphicsLibraryTest, DenseScreenGetsTheTwinAtTheSameGeometry) {
    const auto library = open_built("complete.lgr", fixture::complete_library_files(Qt::red));
    ASSERT_NE(library, nullptr);
    for (const qreal ratio : {1.25, 2.0, 3.0}) {
        const QPixmap dense = library->picture("red0005", ratio);
        EXPECT_EQ(dense.size(), QSize(80, 80)) << ratio;
        EXPECT_EQ(dense.devicePixelRatio(), 2.0) << ratio;
        EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(40, 40)) << ratio;
    }
    const QPixmap plain = library->picture("red0005", 1.0);
    EXPECT_EQ(plain.size(), QSize(40, 40));
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);
}

// With no twin, a dense request gets the very same pixmap as the plain one, shown by equal cache
// keys, not a scaled copy.
TEST_F(GraphicsLibraryTest, DenseScreenSharesThePlainPictureWhenThereIsNoTwin) {
    const auto library = open_built("plain.lgr", {{"red0005.png", fixture::png_bytes({40, 40}, Qt::red)}});
    ASSERT_NE(library, nullptr);
    const QPixmap dense = library->picture("red0005", 2.0);
    EXPECT_EQ(dense.size(), QSize(40, 40));
    EXPECT_EQ(dense.devicePixelRatio(), 1.0);
    EXPECT_EQ(dense.cacheKey(), library->picture("red0005", 1.0).cacheKey());
}

// Missing names give null pixmaps, empty sizes and empty URLs rather than errors.
TEST_F(GraphicsLibraryTest, MissingNamesGiveNothing) {
    const auto library = open_built("sparse.lgr", {{"red0005.png", fixture::png_bytes({40, 40}, Qt::red)},
                                                   {"empty@2x.png", fixture::png_bytes({80, 80}, Qt::gray)},
                                                   {"plop_up.wav", fixture::wav_bytes()}});
    ASSERT_NE(library, nullptr);
    EXPECT_FALSE(library->has_picture("green0005"));
    EXPECT_TRUE(library->picture("green0005").isNull());
    EXPECT_TRUE(library->picture_size("green0005").isEmpty());
    // A twin without its plain drawing makes no picture.
    EXPECT_FALSE(library->has_picture("empty"));
    EXPECT_TRUE(library->picture("empty", 2.0).isNull());
    // A sound is no picture, nor the other way round.
    EXPECT_FALSE(library->has_picture("plop_up"));
    EXPECT_FALSE(library->has_sound("red0005"));
    EXPECT_FALSE(library->has_sound("error"));
    EXPECT_TRUE(library->sound("error").isEmpty());
}

// Equal cache keys for two calls, even with the name in another case, show the second call returns
// the cached pixmap; plain and twin are cached apart.
TEST_F(GraphicsLibraryTest, DecodesEachPictureOnlyOnce) {
    const auto library = open_built("complete.lgr", fixture::complete_library_files(Qt::red));
    ASSERT_NE(library, nullptr);
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap first = library->picture("blue0007", ratio);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(library->picture("BLUE0007", ratio).cacheKey(), first.cacheKey()) << ratio;
    }
    EXPECT_NE(library->picture("blue0007", 1.0).cacheKey(), library->picture("blue0007", 2.0).cacheKey());
}

// Both libraries hold a "red0005" but must each answer from their own file, and names only the red
// one has must not be found through the blue one.
TEST_F(GraphicsLibraryTest, TwoLibrariesNeverSeeEachOthersNames) {
    const auto red = open_built("red.lgr", fixture::complete_library_files(Qt::red));
    const auto blue = open_built("blue.lgr", {{"red0005.png", fixture::png_bytes({40, 40}, Qt::blue)}});
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(top_left_pixel(red->picture("red0005")), QColor(Qt::red).rgb());
    EXPECT_EQ(top_left_pixel(blue->picture("red0005")), QColor(Qt::blue).rgb());
    EXPECT_TRUE(red->has_picture("empty"));
    EXPECT_FALSE(blue->has_picture("empty"));
    EXPECT_NE(red->sound("plop_up"), QUrl());
    EXPECT_EQ(blue->sound("plop_up"), QUrl());
}

// The resource path behind a sound URL ("qrc:/x" -> ":/x").
QString resource_path(const QUrl& url) {
    // Drops the scheme and puts ':' in front, giving the path QFile opens in Qt's resource system.
    return ':' + url.path();
}

// Destroying one library must unregister its resources, while the green library opened beside it
// keeps serving its sounds and pictures.
TEST_F(GraphicsLibraryTest, ClosingReleasesTheNamesAndLeavesOthersOpen) {
    auto first = open_built("first.lgr", fixture::complete_library_files(Qt::red));
    const auto second = open_built("second.lgr", fixture::complete_library_files(Qt::green));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const QUrl released = first->sound("plop_up");
    ASSERT_TRUE(QFile::exists(resource_path(released)));
    // Only the URL survives the library, so the next check sees whether its resource is still
    // registered.
    first.reset();
    EXPECT_FALSE(QFile::exists(resource_path(released)));
    EXPECT_TRUE(QFile::exists(resource_path(second->sound("plop_up"))));
    EXPECT_EQ(top_left_pixel(second->picture("red0005")), QColor(Qt::green).rgb());
}

// The first library is gone before the second opens, so nothing would keep the second from reusing
// the first's root; the test requires a fresh one.
TEST_F(GraphicsLibraryTest, ALibraryOpenedLaterGetsNamesOfItsOwn) {
    QUrl earlier;
    {
        const auto library = open_built("earlier.lgr", fixture::complete_library_files(Qt::red));
        ASSERT_NE(library, nullptr);
        earlier = library->sound("error");
    }
    const auto later = open_built("later.lgr", fixture::complete_library_files(Qt::red));
    ASSERT_NE(later, nullptr);
    EXPECT_NE(later->sound("error"), earlier);
}

}  // namespace
}  // namespace lumbra
