// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The libraries the build makes and ships beside the program.

#include "damaged_copies.h"
#include "graphics_library.h"
#include "library_acceptance.h"
#include "library_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace lumbra {
namespace {

// The folder named by the LUMBRA_STAGE_DIR build definition; both tests read the shipped libraries
// from there and nowhere else.
QDir stage_dir() {
    return QDir(QStringLiteral(LUMBRA_STAGE_DIR));
}

TEST(RealLibrariesTest, EveryShippedLibraryServesEveryName) {
    // Only plain files ending in .lgr are listed, so the two named libraries must be present and
    // at least three libraries in all.
    const QStringList libraries = stage_dir().entryList({"*.lgr"}, QDir::Files);
    EXPECT_TRUE(libraries.contains("lrestd.lgr"));
    EXPECT_TRUE(libraries.contains("lreslo.lgr"));
    EXPECT_GE(libraries.size(), 3) << "the third library is missing";
    for (const QString& name : libraries) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        // An ASSERT inside the loop ends the whole test, so a library that fails to open stops the
        // checks of the libraries after it; the error text says why it failed.
        const auto library = GraphicsLibrary::open(stage_dir().filePath(name), &error);
        ASSERT_NE(library, nullptr) << error.toStdString();
        QString reason;
        EXPECT_TRUE(usable_at_startup(*library, &reason)) << reason.toStdString();
        EXPECT_TRUE(usable_as_additional(*library, &reason)) << reason.toStdString();
        for (const LibraryPicture& picture : library_pictures()) {
            // Each picture must come out at its listed size at scale 1.0 and at twice that at 2.0:
            // a 40×40 picture must give 80×80.
            EXPECT_EQ(library->picture(picture.name, 1.0).size(), picture.size) << picture.name.toStdString();
            EXPECT_EQ(library->picture(picture.name, 2.0).size(), 2 * picture.size) << picture.name.toStdString();
        }
        for (const QString& sound : library_sounds())
            EXPECT_FALSE(library->sound(sound).isEmpty()) << sound.toStdString();
    }
}

TEST(RealLibrariesTest, DamagedCopiesOfTheDefaultLibraryAreSafe) {
    QFile file(stage_dir().filePath("lrestd.lgr"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray intact = file.readAll();
    QTemporaryDir folder;
    fixture::DamagedCopies copies(folder.path(), intact);
    // Samples, not every byte: each copy that opens decodes all its pictures.
    EXPECT_EQ(copies.open_truncations(intact.size() / 200 + 1), 0);
    // No result is compared for these two runs.
    copies.open_flipped_bytes(60);
    copies.open_corrupted_offsets(311);
}

}  // namespace
}  // namespace lumbra
