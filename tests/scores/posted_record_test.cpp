// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posted_record.h"
#include "settings_sandbox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <ostream>

namespace lumbra {
namespace {

struct RecordCase {
    const char* name;
    QByteArray bytes;
    // nullopt means the reader returned no record at all, unlike an empty list for a readable file
    // without entries.
    std::optional<QStringList> lines;
};

void PrintTo(const RecordCase& record, std::ostream* out) { *out << record.name; }

class PostedRecord : public testing::TestWithParam<RecordCase> {
protected:
    // Writes into the test's own temporary folder; the file is closed when QFile goes out of
    // scope, before it is read. EXPECT rather than ASSERT, since ASSERT needs a void function.
    QString write(const QByteArray& bytes)
    {
        const QString path = folder_.filePath(QStringLiteral("posted.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

private:
    QTemporaryDir folder_;
};

// Each case writes its bytes to posted.txt and compares the whole result, so both the kept lines
// and their order count.
TEST_P(PostedRecord, ReadsTheKeysAndSkipsOddLines)
{
    EXPECT_EQ(read_posted_record(write(GetParam().bytes)), GetParam().lines);
}

// The expected result for every case whose odd lines or line ends must not change the outcome.
const QStringList two_entries = {QStringLiteral("1250 Vex"), QStringLiteral("135 Orla")};

// NUL bytes need explicit lengths, as a C string would stop at the first: 10 + 9 + 10 = 29 bytes
// for the three lines, 8 + 4 + 4 = 16 for the PNG start. One byte over a mebibyte gives nullopt,
// not an empty list.
INSTANTIATE_TEST_SUITE_P(
    Files, PostedRecord,
    testing::Values(
        RecordCase{"crlf_lines", "1250 Vex\r\n135 Orla\r\n", two_entries},
        RecordCase{"lf_lines", "1250 Vex\n135 Orla\n", two_entries},
        RecordCase{"cr_lines", "1250 Vex\r135 Orla\r", two_entries},
        RecordCase{"last_line_unended", "1250 Vex\r\n135 Orla", two_entries},
        RecordCase{"empty_file", "", QStringList()},
        RecordCase{"empty_line_skipped", "1250 Vex\r\n\r\n135 Orla\r\n", two_entries},
        RecordCase{"utf8_name", "99 J\xc3\xbcrgen Wei\xc3\x9f\r\n",
                   QStringList{QStringLiteral("99 Jürgen Weiß")}},
        RecordCase{"latin1_name", "99 J\xfcrgen\r\n", QStringList{QStringLiteral("99 Jürgen")}},
        // One stray byte costs only its own line its letters.
        RecordCase{"utf8_beside_a_windows_1252_line", "99 J\xc3\xbcrgen\r\n12 M\xfcller \x80\r\n7 \xc3\x96sterreich\r\n",
                   QStringList{QStringLiteral("99 Jürgen"), QStringLiteral("12 Müller €"), QStringLiteral("7 Österreich")}},
        RecordCase{"tab_is_text", "99 a\tb\n", QStringList{QStringLiteral("99 a\tb")}},
        // One odd line never costs the other records.
        RecordCase{"nul_byte_line_skipped", QByteArray("1250 Vex\r\n99 Vex\0\r\n135 Orla\r\n", 29), two_entries},
        RecordCase{"control_character_line_skipped", "1250 Vex\r\n99 \x01Vex\r\n135 Orla\r\n", two_entries},
        RecordCase{"delete_character_line_skipped", "1250 Vex\r\n99 \x7fVex\r\n135 Orla\r\n", two_entries},
        RecordCase{"line_without_points_skipped", "1250 Vex\r\nVex 99\r\n135 Orla\r\n", two_entries},
        RecordCase{"png_picture_holds_no_record", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), QStringList()},
        RecordCase{"larger_than_a_mebibyte", QByteArray(1024 * 1024 + 1, 'x'), std::nullopt}),
    [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST(PostedRecordFile, MissingFileIsNoRecord)
{
    QTemporaryDir folder;
    EXPECT_EQ(read_posted_record(folder.filePath(QStringLiteral("posted.txt"))), std::nullopt);
}

TEST(PostedRecordFile, FolderInItsPlaceIsNoRecord)
{
    QTemporaryDir folder;
    // A folder of that name cannot be read as a file, which counts as no record.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("posted.txt")));
    EXPECT_EQ(read_posted_record(folder.filePath(QStringLiteral("posted.txt"))), std::nullopt);
}

TEST(PostedRecordFile, UnreadableFileIsNoRecord)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("posted.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1250 Vex\r\n");
    }
    // An empty permission set takes away every right; a process that can still open the file, as
    // root can, would make the check meaningless, so the test skips instead.
    QFile::setPermissions(path, QFileDevice::Permissions());
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    EXPECT_EQ(read_posted_record(path), std::nullopt);
}

class PostedRecordPath : public SettingsSandbox {};

TEST_F(PostedRecordPath, LivesInThePerUserDataFolder)
{
    // Read from the environment at run time, so the expectation follows whatever data folder the
    // fixture leaves in place.
    const QString data_home = qEnvironmentVariable("XDG_DATA_HOME");
    EXPECT_EQ(posted_record_path(),
              QDir(data_home).filePath(QStringLiteral("Hollowick/lumbra/posted.txt")));
}

}  // namespace
}  // namespace lumbra
