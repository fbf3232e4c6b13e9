// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "received_text.h"

#include "qstring_printing.h"

#include <gtest/gtest.h>

namespace lumbra {
namespace {

TEST(TextLines, SplitsAtEveryKindOfLineEnd)
{
    // "\r\n" counts as one line end; a final line end adds no empty line, but an empty line
    // between two ends is kept.
    EXPECT_EQ(text_lines(QStringLiteral("a\r\nb\rc\nd\n")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(text_lines(QStringLiteral("a\n\nb")), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_TRUE(text_lines(QString()).isEmpty());
}

// Old Western pages are written in Windows-1252, which has "€" and curly
// quotes where Latin-1 has control characters.
TEST(DecodedText, ReadsUtf8AndFallsBackToWindows1252)
{
    EXPECT_EQ(decoded_text("J\xc3\xbcrgen"), QStringLiteral("Jürgen"));
    // "\xfc" alone is not valid UTF-8, so the Windows-1252 reading applies.
    EXPECT_EQ(decoded_text("J\xfcrgen"), QStringLiteral("Jürgen"));
    // The literal is split so that "Ace" is not read as further hex digits of the "\x93" escape.
    EXPECT_EQ(decoded_text("5 \x80 \x93" "Ace\x94 O\x92Neil"), QStringLiteral("5 € “Ace” O’Neil"));
}

TEST(DecodedLines, DecodesEachLineOnItsOwn)
{
    // Each line is decoded separately, so one Windows-1252 line does not spoil its UTF-8
    // neighbours.
    EXPECT_EQ(decoded_lines("99 J\xc3\xbcrgen\r\n12 M\xfcller\r\n7 \xc3\x96sterreich\n"),
              (QStringList{QStringLiteral("99 Jürgen"), QStringLiteral("12 Müller"), QStringLiteral("7 Österreich")}));
    EXPECT_EQ(decoded_lines("a\r\nb\rc\nd\n"),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(decoded_lines("a\n\nb"), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    // A lone line end still gives one empty line.
    EXPECT_EQ(decoded_lines("\r\n"), QStringList{QString()});
    EXPECT_TRUE(decoded_lines(QByteArray()).isEmpty());
}

}  // namespace
}  // namespace lumbra
