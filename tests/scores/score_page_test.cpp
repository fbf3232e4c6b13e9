// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_page.h"

#include "hall_of_fame.h"
#include "qstring_printing.h"
#include "score_page_fixture.h"

#include <gtest/gtest.h>

namespace lumbra {
namespace {

using testing_pages::falling_rows;
using testing_pages::page_with_rows;
using testing_pages::row;
using testing_pages::row_line;

// The name labels the test; the page is the list of lines read_web_table is given.
struct PageCase {
    const char* name;
    QStringList page;
    // The first row read, or nothing when the page must be found unreadable.
    std::optional<score> first_row;
};

// Printing only the name keeps the long page out of gtest's parameter output.
void PrintTo(const PageCase& page_case, std::ostream* out) { *out << page_case.name; }

class ReadWebTable : public testing::TestWithParam<PageCase> {};

TEST_P(ReadWebTable, FindsTheFirstRowOrRefusesThePage)
{
    // read_web_table returns either nothing or the rows it read.
    const std::optional<QList<score>> table = read_web_table(GetParam().page);
    ASSERT_EQ(table.has_value(), GetParam().first_row.has_value());
    if (!table)
        return;
    // A readable page always yields nine rows, and only the first one is compared with the case.
    ASSERT_EQ(table->size(), 9);
    EXPECT_EQ(table->front(), *GetParam().first_row);
}

QStringList with_marker(const QString& marker)
{
    // Lines 1, 4, ... hold rows of their own, so a page read as if it had no
    // marker shows it by its first row "Early".
    QStringList page = page_with_rows(falling_rows(), marker);
    QStringList early;
    for (int r = 0; r < 9; ++r)
        early << row_line(999 - r, QStringLiteral("Early"), QStringLiteral("Chile")) << QString() << QString();
    return QStringList{QStringLiteral("<HTML>")} + early + page;
}

QStringList with_row_line(const QString& first_row_line)
{
    QStringList page = page_with_rows(falling_rows());
    // Index 3 is the first row line: the head is at 0, the marker at 1 and the spacer at 2.
    page[3] = first_row_line;
    return page;
}

QStringList without_last_row()
{
    QList<score> rows = falling_rows();
    rows.removeLast();
    QStringList page = page_with_rows(rows);
    // Dropping the closing line too makes the page end right after the eighth row's trailing line:
    // 26 lines in all, so the ninth row line, at index 3 + 3 × 8 = 27, is out of range.
    page.removeLast();
    return page;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ReadWebTable,
    testing::Values(
        PageCase{"marker_in_lower_case", with_marker(QStringLiteral("<!-- first row -->")),
                 row(200, QStringLiteral("Web 1"))},
        PageCase{"marker_in_capitals", with_marker(QStringLiteral("<!-- FIRST ROW -->")),
                 row(200, QStringLiteral("Web 1"))},
        PageCase{"blank_before_the_marker_is_another_line",
                 with_marker(QStringLiteral(" <!-- first row -->")),
                 row(999, QStringLiteral("Early"), QStringLiteral("Chile"))},
        PageCase{"no_marker_reads_from_line_1", with_marker(QStringLiteral("<!-- rows -->")),
                 row(999, QStringLiteral("Early"), QStringLiteral("Chile"))},
        PageCase{"blanks_around_values_are_removed",
                 with_row_line(QStringLiteral(
                     "<TD><!--poi-->  150  </TD><TD><!--nam-->\t Ann Lee </TD><TD><!--cou--> Peru </TD>")),
                 row(150, QStringLiteral("Ann Lee"), QStringLiteral("Peru"))},
        PageCase{"cells_need_no_fixed_columns",
                 with_row_line(QStringLiteral("<!--poi-->7</TD><!--nam-->Bo</TD><!--cou-->Fiji</TD>")),
                 row(7, QStringLiteral("Bo"), QStringLiteral("Fiji"))},
        // The country is searched for after the name's keyword, so the name's
        // own "cou" starts the country cell.
        PageCase{"name_containing_cou_starts_the_country",
                 with_row_line(row_line(150, QStringLiteral("Jodi Picoult"), QStringLiteral("Peru"))),
                 row(150, QStringLiteral("Jodi Picoult"), QStringLiteral("/TD><TD><!--cou-->Peru"))},
        PageCase{"missing_end_tag_leaves_the_name_empty",
                 with_row_line(QStringLiteral("<!--poi-->150</TD><!--nam-->Ann")),
                 row(150, QString(), QString())},
        PageCase{"too_short", without_last_row(), std::nullopt},
        PageCase{"points_not_a_number", with_row_line(row_line(0, QStringLiteral("Ann"), QStringLiteral("Peru"))
                                                          .replace(QStringLiteral("-->0<"), QStringLiteral("-->1O0<"))),
                 std::nullopt},
        PageCase{"points_too_large", with_row_line(QStringLiteral("<!--poi-->99999999999</TD>")), std::nullopt},
        PageCase{"empty_page", QStringList(), std::nullopt}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// A page and whether page_checks_records must find the declaration in it.
struct DeclarationCase {
    const char* name;
    QStringList page;
    bool checks_records;
};

void PrintTo(const DeclarationCase& page_case, std::ostream* out) { *out << page_case.name; }

class PageChecksRecords : public testing::TestWithParam<DeclarationCase> {};

// Only the head of the page can declare it: a player's name in a row cannot.
TEST_P(PageChecksRecords, OnlyByTheMetaElementAboveTheTable)
{
    // A declaration counts only when it appears above the table.
    EXPECT_EQ(page_checks_records(GetParam().page), GetParam().checks_records);
    // The rows read as ever.
    EXPECT_EQ(read_web_table(GetParam().page), read_web_table(page_with_rows(falling_rows())));
}

QStringList with_line(QStringList page, qsizetype at, const QString& line)
{
    page.insert(at, line);
    return page;
}

// The declaration text comes from score_page.h as Latin-1 bytes.
const QString meta = QString::fromLatin1(record_checking_meta);

INSTANTIATE_TEST_SUITE_P(
    Pages, PageChecksRecords,
    testing::Values(DeclarationCase{"in_the_head", with_line(page_with_rows(falling_rows()), 0, meta), true},
                    DeclarationCase{"among_other_head_elements",
                                    with_line(page_with_rows(falling_rows()), 0,
                                              QStringLiteral("<head>") + meta.toUpper() + QStringLiteral("</head>")),
                                    true},
                    DeclarationCase{"none", page_with_rows(falling_rows()), false},
                    DeclarationCase{"in_the_table",
                                    [] {
                                        QStringList page = page_with_rows(falling_rows());
                                        // size − 2 is the trailing line after the ninth row,
                                        // inside the table and below the marker.
                                        page[page.size() - 2] = meta;
                                        return page;
                                    }(),
                                    false}),
    [](const testing::TestParamInfo<DeclarationCase>& info) { return std::string(info.param.name); });

TEST(ParseLocalLine, ReadsDefaultAndNewEntries)
{
    EXPECT_EQ(parse_local_line(QStringLiteral("1.    150      Vex")),
              row(150, QStringLiteral("Vex"), QStringLiteral("???")));
    // new_line_start(8, 5) builds the line's start, with 5 as the points; the name's trailing
    // blank is removed.
    EXPECT_EQ(parse_local_line(new_line_start(8, 5) + QStringLiteral("Ann Lee ")),
              row(5, QStringLiteral("Ann Lee"), QStringLiteral("???")));
    // Points wider than a default entry's column still parse.
    EXPECT_EQ(parse_local_line(new_line_start(0, 1234567) + QStringLiteral("Max")),
              row(1234567, QStringLiteral("Max"), QStringLiteral("???")));
}

TEST(ParseLocalLine, DamagedLineIsNoEntry)
{
    // An empty line and points that are not a number both yield no entry.
    EXPECT_FALSE(parse_local_line(QString()));
    EXPECT_FALSE(parse_local_line(QStringLiteral("1.    lots     Vex")));
}

TEST(IsDefaultEntry, NeedsADefaultNameAndAMultipleOfFive)
{
    // A default entry needs a default name, matched exactly and with case, and points that are a
    // multiple of five, 0 included.
    EXPECT_TRUE(is_default_entry(row(150, QStringLiteral("Vex"))));
    EXPECT_TRUE(is_default_entry(row(0, QStringLiteral("Peter R. Lumm"))));
    EXPECT_FALSE(is_default_entry(row(151, QStringLiteral("Vex"))));
    EXPECT_FALSE(is_default_entry(row(150, QStringLiteral("vex"))));
    EXPECT_FALSE(is_default_entry(row(150, QStringLiteral("Vexx"))));
}

// The name and the country each stand between FIRST STRONG ISOLATE and POP
// DIRECTIONAL ISOLATE, which take no column.
TEST(TableLine, PutsNameAndCountryInTheirColumns)
{
    // The points fill ten columns: 150 plus seven blanks. The name is padded to 25 characters,
    // with its two isolate marks not counted.
    EXPECT_EQ(table_line(row(150, QStringLiteral("Vex"), QStringLiteral("Peru"))),
              QStringLiteral("150       \u2068Vex\u2069                      \u2068Peru\u2069"));
    const QString long_name(30, u'n');
    // Ten digits fill the points column with no blank left, and a 30-character name is neither cut
    // nor padded, so the country follows it directly.
    EXPECT_EQ(table_line(row(1234567890, long_name, QStringLiteral("Peru"))),
              QStringLiteral("1234567890\u2068") + long_name + QStringLiteral("\u2069\u2068Peru\u2069"));
    // What would reach beyond a name goes; the marks, which cannot, stay.
    EXPECT_EQ(table_line(row(5, QStringLiteral("\u2069\u202eA\u200fB\u202c"), QStringLiteral("\u2067C"))),
              QStringLiteral("5         \u2068A\u200fB\u2069") + QString(22, u' ') + QStringLiteral("\u2068C\u2069"));
}

}  // namespace
}  // namespace lumbra
