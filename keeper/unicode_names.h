// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace lumbra::keeper {

// True for a character that changes how the text around it is laid out
// rather than showing itself: controls (C0, DEL, C1), line and paragraph
// separators, and the bidirectional controls (marks, embeddings,
// overrides, isolates: U+061C, U+200E, U+200F, U+202A to U+202E, U+2066
// to U+2069).
bool moves_text(char32_t c);

// True when a reader sees nothing of `name`: it holds only blanks and
// characters that are not drawn (zero-width spaces and joiners and other
// default-ignorable characters).
bool is_invisible(const QString& name);

// What a reader sees of a name, as a key to compare names by: its
// compatibility form (NFKC: fullwidth letters as plain ones), without the
// characters that are not drawn, reduced to the skeleton of Unicode's
// confusable characters (a Cyrillic "е" as a Latin "e"). Two names with the
// same key look alike.
QString name_key(const QString& name);

}  // namespace lumbra::keeper
