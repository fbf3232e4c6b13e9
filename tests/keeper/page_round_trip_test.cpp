// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_font.h"
#include "highscores_form.h"
#include "page_publisher.h"
#include "score_page.h"
#include "score_page_writer.h"

#include "qstring_printing.h"

#include <QFile>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumbra::keeper {
namespace {

struct HostileName {
    const char* case_name;
    QString name;
    QString published;  // what the page shows and the game reads back
};

class PageRoundTrip : public testing::TestWithParam<HostileName> {};

// Every published row reads back through the game's own reader exactly as
// published, and the page holds no markup of a name's making.
TEST_P(PageRoundTrip, the_game_reads_back_exactly_what_was_published)
{
    const HostileName& c = GetParam();
    QList<score> rows;
    for (int r = 0; r < 9; ++r) {
        score row;
        row.points = 900 - r;
        row.name = r == 4 ? c.name : QStringLiteral("Row %1").arg(r);
        row.country = c.name;  // the country is typed by the player too
        rows.append(row);
    }
    QTemporaryDir root;
    PageConfig pages;
    pages.web_root = root.path();
    ASSERT_EQ(publish_page(pages, Mode::difficult, rows), QString());

    QFile file(root.filePath(pages.difficult_page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const std::optional<QList<score>> read = read_web_table(page.split(u'\n'));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->at(4).name, c.published);
    EXPECT_EQ(read->at(4).country, c.published);
    EXPECT_EQ(read->at(4).points, 896);
    EXPECT_EQ(*read, published_rows(rows));
    EXPECT_FALSE(page.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>")));
    // Nor a character reference that a browser would show other than the game.
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("&[A-Za-z0-9#]"))));
}

INSTANTIATE_TEST_SUITE_P(
    Names, PageRoundTrip,
    testing::Values(
        HostileName{"plain", QStringLiteral("Ann"), QStringLiteral("Ann")},
        HostileName{"cell_end", QStringLiteral("a</TD>b"), QStringLiteral("a\u2039/TD\u203Ab")},
        HostileName{"script", QStringLiteral("<script>alert(1)</script>"),
                    QStringLiteral("\u2039script\u203Aalert(1)\u2039/script\u203A")},
        HostileName{"markup", QStringLiteral("<b>bold"), QStringLiteral("\u2039b\u203Abold")},
        HostileName{"ampersand_alone", QStringLiteral("Bo & co &"), QStringLiteral("Bo & co &")},
        HostileName{"ampersand_entity", QStringLiteral("Tom &amp; Jerry"), QStringLiteral("Tom &\u2060amp; Jerry")},
        HostileName{"ampersand_number", QStringLiteral("&#60;&#x3c;"), QStringLiteral("&\u2060#60;&\u2060#x3c;")},
        HostileName{"country_keyword", QStringLiteral("Marcou"), QStringLiteral("Marco\u2060u")},
        HostileName{"all_keywords", QStringLiteral("poi nam cou"), QStringLiteral("poi nam co\u2060u")},
        HostileName{"comment_end", QStringLiteral("x-->y<!--"), QStringLiteral("x--\u203Ay\u2039!--")},
        HostileName{"place_markers", QStringLiteral("%1 %2 %4"), QStringLiteral("%1 %2 %4")},
        HostileName{"greek", QStringLiteral("\u03a9\u03bc\u03ad\u03b3\u03b1"), QStringLiteral("\u03a9\u03bc\u03ad\u03b3\u03b1")},
        HostileName{"chinese", QStringLiteral("\u674e\u5c0f\u9f99"), QStringLiteral("\u674e\u5c0f\u9f99")},
        HostileName{"arabic_with_joiners", QStringLiteral("\u0645\u0631\u200c\u064a\u0645"),
                    QStringLiteral("\u0645\u0631\u200c\u064a\u0645")},
        HostileName{"emoji_sequence", QStringLiteral("\U0001F469\u200D\U0001F4BB Dev"),
                    QStringLiteral("\U0001F469\u200D\U0001F4BB Dev")}),
    [](const testing::TestParamInfo<HostileName>& info) { return std::string(info.param.case_name); });

// A name that had to change for the page still shows in the game's internet
// list as signs its own font draws, not as empty boxes.
TEST(PublishedSigns, are_drawn_by_the_font_of_the_games_internet_list)
{
    const QRawFont font = QRawFont::fromFont(
        dialog_font::designed(highscores_form::list_font, highscores_form::list_font_pixels));
    ASSERT_TRUE(font.isValid());
    for (const char* typed : {"<", ">", "&", "&amp;", "cou"}) {
        for (const QChar sign : published_text(QString::fromLatin1(typed))) {
            if (sign.category() == QChar::Other_Format)
                continue;  // the word joiner takes no room and is never drawn
            EXPECT_TRUE(font.supportsCharacter(sign))
                << typed << " is published with U+" << QString::number(sign.unicode(), 16).toStdString();
        }
    }
}

TEST(PageLayout, an_empty_table_reads_as_nine_rows_of_no_points)
{
    const QString page = score_page(Mode::regular, {});
    const std::optional<QList<score>> read = read_web_table(page.split(u'\n'));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, QList<score>(9, score()));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Lumbra high scores: regular mode</title>")));
}

}  // namespace
}  // namespace lumbra::keeper
