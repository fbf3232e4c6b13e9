// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics_library.h"
#include "library_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>
#include <ostream>

namespace lumbra {
namespace {

// A file that open() refuses, made from the bytes of an intact library.
struct RefusedFile {
    // Becomes both the written file's name and the test's name.
    const char* name;
    // Builds the refused file's bytes from the intact library.
    std::function<QByteArray(const QByteArray& library)> bytes;
    const char* sentence;  // what the error says after the quoted path
};

// Test names and failures show the case by its name.
void PrintTo(const RefusedFile& tested, std::ostream* out) {
    *out << tested.name;
}

class LibraryOpeningTest : public ::testing::TestWithParam<RefusedFile> {
protected:
    // The intact library is built once for the whole suite, since every case starts from its
    // bytes; the statics are raw pointers made here and freed in TearDownTestSuite.
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        const QString path = fixture::build_library(folder_->path(), "intact.lgr", fixture::complete_library_files(Qt::red));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        library_ = new QByteArray(file.readAll());
    }
    static void TearDownTestSuite() {
        delete library_;
        // Deleting the folder also removes every file the cases wrote into it.
        delete folder_;
    }

    static QTemporaryDir* folder_;
    static QByteArray* library_;
};

QTemporaryDir* LibraryOpeningTest::folder_ = nullptr;
QByteArray* LibraryOpeningTest::library_ = nullptr;

TEST_P(LibraryOpeningTest, RefusesWithASentence) {
    // Each case writes a file named after itself, so no case overwrites another's.
    const QString path = QDir(folder_->path()).filePath(QString("%1.lgr").arg(GetParam().name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes(*library_));
    file.close();

    QString error;
    // open must return null and fill `error`; the expected path uses native separators, so on
    // Windows the slashes become backslashes.
    EXPECT_EQ(GraphicsLibrary::open(path, &error), nullptr);
    EXPECT_THAT(error.toStdString(),
                ::testing::EndsWith(QString("\"%1\" %2").arg(QDir::toNativeSeparators(path), GetParam().sentence).toStdString()));
}

TEST_F(LibraryOpeningTest, AMissingFileOrAFolderCannotBeRead) {
    // A path that does not exist and a folder get the same sentence, checked whole rather than by
    // its ending.
    for (const QString& path : {QDir(folder_->path()).filePath("nowhere.lgr"), folder_->path()}) {
        QString error;
        EXPECT_EQ(GraphicsLibrary::open(path, &error), nullptr);
        EXPECT_EQ(error, QString("The graphics library \"%1\" cannot be read.").arg(QDir::toNativeSeparators(path)));
    }
}

QByteArray truncated_to(const QByteArray& bytes, qsizetype size) {
    // first() needs 0 <= size <= bytes.size(); every row below stays inside that range.
    return bytes.first(size);
}

// Takes the bytes by value so each case changes its own copy; the word is written big-endian like
// the header words it replaces.
QByteArray with_u32(QByteArray bytes, qsizetype at, quint32 value) {
    qToBigEndian(value, bytes.data() + at);
    return bytes;
}

// The root folder's first child, at offset 10 of the root node, made the
// root itself.
QByteArray with_root_inside_itself(const QByteArray& bytes) {
    // The tree offset read from header offset 8 locates the root node; open must refuse the loop
    // rather than follow it.
    return with_u32(bytes, qFromBigEndian<quint32>(bytes.constData() + 8) + 10, 0);
}

// Non-libraries and an unknown version word at offset 4 get "is not a Lumbra graphics library.";
// cuts and a tree offset far past the end get "(truncated)"; a self-containing folder and an
// unknown compression flag at offset 20 get plain "is damaged.".
INSTANTIATE_TEST_SUITE_P(
    Damaged, LibraryOpeningTest,
    ::testing::Values(
        RefusedFile{"empty_file", [](const QByteArray&) { return QByteArray(); }, "is not a Lumbra graphics library."},
        RefusedFile{"text_file", [](const QByteArray&) { return QByteArray("red0005 empty lcd0\n"); },
                    "is not a Lumbra graphics library."},
        RefusedFile{"png_file", [](const QByteArray&) { return fixture::png_bytes({40, 40}, Qt::red); },
                    "is not a Lumbra graphics library."},
        RefusedFile{"unknown_format_version", [](const QByteArray& bytes) { return with_u32(bytes, 4, 4); },
                    "is not a Lumbra graphics library."},
        RefusedFile{"cut_in_the_header", [](const QByteArray& bytes) { return truncated_to(bytes, 10); },
                    "is damaged (truncated)."},
        RefusedFile{"cut_in_half", [](const QByteArray& bytes) { return truncated_to(bytes, bytes.size() / 2); },
                    "is damaged (truncated)."},
        RefusedFile{"last_byte_missing", [](const QByteArray& bytes) { return truncated_to(bytes, bytes.size() - 1); },
                    "is damaged (truncated)."},
        RefusedFile{"tree_beyond_the_end", [](const QByteArray& bytes) { return with_u32(bytes, 8, 0xFFFFFFF0); },
                    "is damaged (truncated)."},
        RefusedFile{"folder_inside_itself", with_root_inside_itself, "is damaged."},
        RefusedFile{"unknown_compression", [](const QByteArray& bytes) { return with_u32(bytes, 20, 0x80); },
                    "is damaged."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra
