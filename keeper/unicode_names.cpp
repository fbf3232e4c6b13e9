// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unicode_names.h"

#include <QList>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>

namespace lumbra::keeper {
namespace {

// Default-ignorable code points such as U+200B, U+200D and U+2060 take no room on screen.
bool not_drawn(UChar32 c)
{
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

icu::UnicodeString to_icu(const QString& text)
{
    // Both sides use UTF-16, so the code units, surrogate pairs included, are copied across
    // unchanged.
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString from_icu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

struct SpoofRelease {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// One checker for the program's life; ICU's data does not change.
const USpoofChecker* confusables()
{
    // Opened once, on first use. When uspoof_open fails the checker stays null, and name_key then
    // stops before the skeleton step.
    static const std::unique_ptr<USpoofChecker, SpoofRelease> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, SpoofRelease> opened(uspoof_open(&status));
        return U_SUCCESS(status) ? std::move(opened) : nullptr;
    }();
    return checker.get();
}

}  // namespace

bool moves_text(char32_t c)
{
    const auto code = UChar32(c);
    // ICU's Cc category covers C0, DEL and C1; the separators and the bidi-control property cover
    // the rest.
    const int8_t type = u_charType(code);
    return type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
           u_hasBinaryProperty(code, UCHAR_BIDI_CONTROL) != 0;
}

// An empty name passes the loop untouched and counts as invisible.
bool is_invisible(const QString& name)
{
    for (const char32_t c : name.toUcs4()) {
        if (!not_drawn(UChar32(c)) && !u_isUWhiteSpace(UChar32(c)))
            return false;
    }
    return true;
}

QString name_key(const QString& name)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    // When the normalizer cannot be had or fails, the raw name is used instead, so a key is always
    // returned.
    icu::UnicodeString seen = U_SUCCESS(status) ? nfkc->normalize(to_icu(name), status) : to_icu(name);
    if (U_FAILURE(status))
        seen = to_icu(name);
    icu::UnicodeString drawn;
    // moveIndex32 steps over a whole surrogate pair, so a character beyond the BMP is tested and
    // kept whole.
    for (int32_t i = 0; i < seen.length(); i = seen.moveIndex32(i, 1)) {
        if (!not_drawn(seen.char32At(i)))
            drawn.append(seen.char32At(i));
    }
    const USpoofChecker* checker = confusables();
    if (checker == nullptr)
        return from_icu(drawn);
    status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(checker, 0, drawn, skeleton, &status);
    return U_SUCCESS(status) ? from_icu(skeleton) : from_icu(drawn);
}

}  // namespace lumbra::keeper
