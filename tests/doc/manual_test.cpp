// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics_library.h"
#include "library_acceptance.h"
#include "library_names.h"
#include "manual_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace lumbra {
namespace {


// Every manual the build stages, by path: "Manual.htm", then each
// translation "Manual.<language>.htm".
std::vector<QString> staged_manuals()
{
    // LUMBRA_MANUAL_PATH is a build-supplied macro naming the English manual; translations are
    // looked for in the same folder beside it.
    const QFileInfo english(QStringLiteral(LUMBRA_MANUAL_PATH));
    // English goes first, so the English manual is always the first instance of the parameterised
    // suite.
    std::vector<QString> manuals{english.filePath()};
    // The glob needs a middle part between dots, so Manual.htm itself is not matched a second
    // time; QDir::Name sorts the translations, which keeps the order of instances the same from
    // run to run.
    for (const QString& name : english.dir().entryList({QStringLiteral("Manual.*.htm")}, QDir::Files, QDir::Name)) {
        manuals.push_back(english.dir().filePath(name));
    }
    return manuals;
}

// Each manual read once, for all the tests that read it.
const ManualDocument& manual_at(const QString& path)
{
    // Keyed by path and never erased; because the map is static, the parsed documents live until
    // the program exits and the references handed out stay valid across tests.
    static std::map<QString, std::unique_ptr<ManualDocument>> read;
    // operator[] inserts a null pointer the first time a path is asked for, and the check below
    // then fills it.
    std::unique_ptr<ManualDocument>& document = read[path];
    if (document == nullptr) {
        document = std::make_unique<ManualDocument>(path);
    }
    return *document;
}

// The English manual.
const ManualDocument& manual()
{
    return manual_at(QStringLiteral(LUMBRA_MANUAL_PATH));
}

// What holds for the English manual and every translation of it alike.
class ShippedManual : public testing::TestWithParam<QString> {
protected:
    // GetParam is the manual's path; instances with the same path share one parsed document
    // through manual_at.
    static const ManualDocument& document() { return manual_at(GetParam()); }
};

// Shared by the img and srcset checks and by decoded_png, which skips exactly this many
// characters.
const QString kPngDataPrefix = QStringLiteral("data:image/png;base64,");

struct PngSize {
    int width = 0;
    int height = 0;
};

// The size a PNG's header gives, or nothing when the bytes are not a PNG.
std::optional<PngSize> png_size(const QByteArray& png)
{
    // The standard eight-byte PNG signature.
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes hold the signature (8), the first chunk's length and type (8), and the width and
    // height (4 each) that a PNG's leading header chunk stores.
    if (png.size() < 24 || !png.startsWith(signature))
        return std::nullopt;
    // Reads four bytes as one big-endian number, the way PNG stores them: bytes 00 00 01 2C give
    // 300.
    const auto big_endian = [&png](int at) {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<quint8>(png[at + i]);
        return static_cast<int>(value);
    };
    // Width sits at offset 16 and height at 20, right after the signature and the header chunk's
    // length and type.
    return PngSize{big_endian(16), big_endian(20)};
}

QByteArray decoded_png(const QString& uri)
{
    // The prefix is cut off by its length alone, without being compared. With
    // AbortOnBase64DecodingErrors, input that is not valid base64 gives an empty array, which
    // png_size then rejects.
    return QByteArray::fromBase64(uri.mid(kPngDataPrefix.size()).toLatin1(),
                                  QByteArray::AbortOnBase64DecodingErrors);
}

TEST_P(ShippedManual, IsWellFormed)
{
    // An empty raw() means the file could not be read, and the reader's error text is printed.
    ASSERT_FALSE(document().raw().isEmpty()) << document().error().toStdString();
    EXPECT_TRUE(document().error().isEmpty()) << document().error().toStdString();
    ASSERT_FALSE(document().elements().isEmpty());
    // In document order, the first element must be the html root.
    EXPECT_EQ(document().elements().first().name, QStringLiteral("html"));
}

TEST_P(ShippedManual, HasNoPlaceholderLeft)
{
    // Catches placeholders the build left unreplaced: an at-sign, then capitals or underscores,
    // then ':' or '@', such as "@TITLE@".
    const QRegularExpression placeholder(QStringLiteral("@[A-Z][A-Z_]*[:@]"));
    const QRegularExpressionMatch match = placeholder.match(QString::fromUtf8(document().raw()));
    EXPECT_FALSE(match.hasMatch()) << match.captured().toStdString();
}

TEST_P(ShippedManual, ReferencesNothingOutsideItself)
{
    // Elements that would load or run something from beyond the file itself.
    const QStringList foreign{QStringLiteral("script"), QStringLiteral("link"),
                              QStringLiteral("iframe"), QStringLiteral("object"),
                              QStringLiteral("embed")};
    for (const ManualDocument::Element& element : document().elements()) {
        EXPECT_FALSE(foreign.contains(element.name)) << element.name.toStdString();
        const QString src = element.attributes.value(QStringLiteral("src")).toString();
        if (element.name == QStringLiteral("img")) {
            // Pictures must be embedded as base64 PNG data. Only the first 80 characters are
            // printed, so a failure does not dump a whole image.
            EXPECT_TRUE(src.startsWith(kPngDataPrefix)) << src.left(80).toStdString();
        }
        const QString srcset = element.attributes.value(QStringLiteral("srcset")).toString();
        if (!srcset.isEmpty()) {
            // srcset may appear on any element, so it is checked apart from img.
            EXPECT_TRUE(srcset.startsWith(kPngDataPrefix)) << srcset.left(80).toStdString();
        }
        const QString href = element.attributes.value(QStringLiteral("href")).toString();
        if (!href.isEmpty()) {
            // A link must be a fragment that names an id in the same document: "#making" needs an
            // element whose id is "making".
            EXPECT_TRUE(href.startsWith(QLatin1Char('#')) && document().has_id(href.mid(1)))
                << "link to " << href.toStdString();
        }
    }
    // The negative lookahead flags any url( in the style text that does not open an embedded PNG,
    // such as url(a.png).
    const QRegularExpression url(QStringLiteral("url\\((?!data:image/png;base64,)"));
    EXPECT_FALSE(url.match(document().style_text()).hasMatch());
}

TEST_P(ShippedManual, EveryPictureIsAPngOfTheSizeItIsShownAt)
{
    // Counted so that a manual which lost its pictures fails the test instead of passing with
    // nothing checked.
    int pictures = 0;
    for (const ManualDocument::Element& element : document().elements()) {
        if (element.name != QStringLiteral("img"))
            continue;
        ++pictures;
        const QString alt = element.attributes.value(QStringLiteral("alt")).toString();
        EXPECT_FALSE(alt.isEmpty());
        // If src is not a decodable PNG, png_size gives nullopt and the next assertion stops the
        // test, with the alt text naming the picture.
        const auto size = png_size(decoded_png(element.attributes.value(QStringLiteral("src")).toString()));
        ASSERT_TRUE(size) << alt.toStdString();
        // The width and height attributes must equal the PNG's own pixel size, so the picture is
        // shown unscaled.
        EXPECT_EQ(QString::number(size->width), element.attributes.value(QStringLiteral("width")));
        EXPECT_EQ(QString::number(size->height), element.attributes.value(QStringLiteral("height")));
        const QString srcset = element.attributes.value(QStringLiteral("srcset")).toString();
        if (!srcset.isEmpty()) {
            // The first space-separated token of srcset is the data URI; a descriptor after it,
            // such as "2x", is dropped.
            const auto twin = png_size(decoded_png(srcset.section(QLatin1Char(' '), 0, 0)));
            ASSERT_TRUE(twin) << alt.toStdString() << " at 2x";
            // The twin must be exactly double in both directions: a picture shown at 32×32 needs a
            // 64×64 twin.
            EXPECT_EQ(twin->width, 2 * size->width) << alt.toStdString();
            EXPECT_EQ(twin->height, 2 * size->height) << alt.toStdString();
        }
    }
    EXPECT_GE(pictures, 5);

    // The diagrams draw their squares from one style rule per picture.
    const QRegularExpression rule(QStringLiteral(
        "\\.p-([a-z_0-9]+) \\{ width: (\\d+)px; height: (\\d+)px;[^}]*?url\\((data:[^)]+)\\)"));
    // Each match captures the name after ".p-", the declared width and height, and the rule's
    // first data url; the lazy [^}]*? keeps a match inside a single rule.
    auto rules = rule.globalMatch(document().style_text());
    int styled = 0;
    while (rules.hasNext()) {
        const QRegularExpressionMatch match = rules.next();
        ++styled;
        const auto size = png_size(decoded_png(match.captured(4)));
        ASSERT_TRUE(size) << match.captured(1).toStdString();
        EXPECT_EQ(size->width, match.captured(2).toInt()) << match.captured(1).toStdString();
        EXPECT_EQ(size->height, match.captured(3).toInt()) << match.captured(1).toStdString();
    }
    // At least ten such rules must exist, for the same reason pictures are counted above.
    EXPECT_GE(styled, 10);
}

TEST_P(ShippedManual, EverySquareOfADiagramHasItsPicture)
{
    for (const ManualDocument::Element& element : document().elements()) {
        const QStringList classes =
            element.attributes.value(QStringLiteral("class")).toString().split(QLatin1Char(' '));
        for (const QString& name : classes) {
            // A class that starts with "p-" names a picture. It needs a ".p-name {" rule in the
            // style text, the same shape the size check reads.
            if (name.startsWith(QStringLiteral("p-"))) {
                EXPECT_TRUE(document().style_text().contains(QLatin1Char('.') + name + QStringLiteral(" {")))
                    << name.toStdString();
            }
        }
    }
}

// The table of names in the library section, read back: each name with the
// size its row gives.
QHash<QString, QSize> sizes_in_names_table()
{
    // The first cell of a row holds one or more names in code tags, and the second holds "W × H"
    // with the multiplication sign; rows of any other shape are ignored. Both patterns are static,
    // so they are compiled only once.
    static const QRegularExpression row(QStringLiteral(
        "<tr><td>((?:<code>[a-z_0-9]+</code>\\s*)+)</td><td>(\\d+) \u00d7 (\\d+)</td>"));
    static const QRegularExpression code(QStringLiteral("<code>([a-z_0-9]+)</code>"));
    QHash<QString, QSize> sizes;
    // Only the English manual is read.
    auto rows = row.globalMatch(QString::fromUtf8(manual().raw()));
    while (rows.hasNext()) {
        const QRegularExpressionMatch match = rows.next();
        const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
        // Every name in the first cell gets the size of its row; a name that appears again in a
        // later row takes that later size.
        auto names = code.globalMatch(match.captured(1));
        while (names.hasNext())
            sizes.insert(names.next().captured(1), size);
    }
    return sizes;
}

TEST(Manual, LibrarySectionListsEveryPictureAtItsSize)
{
    const QHash<QString, QSize> listed = sizes_in_names_table();
    // Pins the library at 128 pictures, so any change to the library also shows up here.
    ASSERT_EQ(library_pictures().size(), 128);
    QStringList missing;
    for (const LibraryPicture& picture : library_pictures()) {
        // Missing names are gathered and reported together, instead of as one failure each.
        if (!listed.contains(picture.name))
            missing.append(picture.name);
        else
            EXPECT_EQ(listed.value(picture.name), picture.size) << picture.name.toStdString();
    }
    EXPECT_TRUE(missing.isEmpty()) << "not listed: " << missing.join(QLatin1Char(' ')).toStdString();
    // Equal counts, together with no missing names, mean the table lists no name beyond the
    // library's.
    EXPECT_EQ(listed.size(), library_pictures().size());
}

TEST(Manual, LibrarySectionNamesEverySound)
{
    // Only the text that section_text returns for "making" is searched.
    const QString section = manual().section_text(QStringLiteral("making"));
    for (const QString& sound : library_sounds()) {
        // \b on both sides keeps a sound from matching inside a longer word; the sound's name goes
        // into the pattern unescaped.
        EXPECT_TRUE(section.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(sound))))
            << sound.toStdString();
    }
}

struct PointsRow {
    const char* name;
    int balls;
    int straight;
    int diagonal;
};

// Gives a failing row its name field in gtest's output instead of a dump of its bytes.
void PrintTo(const PointsRow& row, std::ostream* out)
{
    *out << row.name;
}

class ManualPointsTable : public testing::TestWithParam<PointsRow> {};

TEST_P(ManualPointsTable, ListsWhatARemovalScores)
{
    const PointsRow& row = GetParam();
    // The three numeric cells must appear side by side, in this order and with this exact markup;
    // a row of six needs 6, 5, 8.
    const QString cells = QStringLiteral("<td class=\"num\">%1</td><td class=\"num\">%2</td><td class=\"num\">%3</td>")
                              .arg(row.balls)
                              .arg(row.straight)
                              .arg(row.diagonal);
    // Compared as UTF-8 bytes against the raw file.
    EXPECT_TRUE(manual().raw().contains(cells.toUtf8())) << cells.toStdString();
}

// Each row becomes its own test, named after its name field, such as
// Rows/ManualPointsTable.ListsWhatARemovalScores/row_of_six.
INSTANTIATE_TEST_SUITE_P(
    Rows, ManualPointsTable,
    testing::Values(PointsRow{"row_of_five", 5, 3, 5}, PointsRow{"row_of_six", 6, 5, 8},
                    PointsRow{"row_of_seven", 7, 8, 12},
                    PointsRow{"two_straight_fives_crossing", 9, 17, 23},
                    PointsRow{"three_fives_through_one_ball", 13, 47, 57}),
    [](const testing::TestParamInfo<PointsRow>& info) { return std::string(info.param.name); });

// The bytes of picture `name` as a diagram's style rule embeds it, or of its
// double-size twin.
QByteArray styled_picture(const QString& name, bool twin)
{
    // The twin pattern needs " 2x" right after the url, so it picks the rule's double-size image;
    // the plain pattern takes the rule's first url.
    const QString pattern = twin ? QStringLiteral("\\.p-%1 \\{[^}]*?url\\((data:[^)]+)\\) 2x")
                                 : QStringLiteral("\\.p-%1 \\{[^}]*?url\\((data:[^)]+)\\)");
    const QRegularExpression rule(pattern.arg(name));
    // When no rule matches, captured(1) is empty, and so is the result, which the write helper in
    // the test below refuses.
    return decoded_png(rule.match(manual().style_text()).captured(1));
}

// The recipe of the library section, followed to the letter, packs a library
// that the game accepts.
TEST(Manual, LibraryRecipePacksALibraryTheGameAccepts)
{
    QString list_script;
    QString pack_command;
    // If several blocks match, the last one wins.
    for (const QString& block : manual().preformatted()) {
        if (block.contains(QStringLiteral("for f in")))
            list_script = block;
        if (block.trimmed().startsWith(QStringLiteral("/usr/lib/qt6/libexec/rcc ")))
            pack_command = block.trimmed();
    }
    ASSERT_FALSE(list_script.isEmpty());
    ASSERT_FALSE(pack_command.isEmpty());
    // The first word of the pack command is taken as the rcc binary's path; if that file is
    // absent, the test is skipped instead of failed.
    if (!QFile::exists(pack_command.section(QLatin1Char(' '), 0, 0)))
        GTEST_SKIP() << "Qt's rcc is not installed here";

    // The folder is removed with its contents when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("pictures")) && dir.mkpath(QStringLiteral("sounds")));
    const auto write = [&dir](const char* file, const QByteArray& bytes) {
        QFile out(dir.filePath(QLatin1String(file)));
        // Also fails on empty bytes, so a picture missing from the style text stops the test at
        // its ASSERT.
        return !bytes.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    // The manual's own drawings of the standard library make a small library.
    ASSERT_TRUE(write("pictures/empty.png", styled_picture(QStringLiteral("empty"), false)));
    ASSERT_TRUE(write("pictures/red0005.png", styled_picture(QStringLiteral("red0005"), false)));
    ASSERT_TRUE(write("pictures/red0005@2x.png", styled_picture(QStringLiteral("red0005"), true)));
    // Four bytes are enough here: the test only asks later whether a sound by this name is
    // present.
    ASSERT_TRUE(write("sounds/plop_up.wav", QByteArray("RIFF")));
    // The listing script runs before the pack command, each in its own bash inside the temporary
    // folder, as a reader of the manual would run them.
    for (const QString& script : {list_script, pack_command}) {
        QProcess shell;
        shell.setWorkingDirectory(folder.path());
        shell.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
        // Each script gets at most one minute.
        ASSERT_TRUE(shell.waitForFinished(60000));
        ASSERT_EQ(shell.exitCode(), 0) << script.toStdString() << "\n"
                                       << shell.readAllStandardError().toStdString();
    }

    QString error;
    // The pack command is expected to have written mylibrary.lgr into the folder.
    const auto library = GraphicsLibrary::open(dir.filePath(QStringLiteral("mylibrary.lgr")), &error);
    ASSERT_TRUE(library) << error.toStdString();
    QString reason;
    EXPECT_TRUE(usable_as_additional(*library, &reason)) << reason.toStdString();
    // The name here is upper case and the scale is 2.0, while the files above are lower case; the
    // picture must be found all the same.
    EXPECT_FALSE(library->picture(QStringLiteral("RED0005"), 2.0).isNull());
    EXPECT_TRUE(library->has_sound(QStringLiteral("plop_up")));
}

// A translation names its language, so browsers and screen readers speak it.
TEST_P(ShippedManual, NamesItsLanguage)
{
    const QString name = QFileInfo(GetParam()).fileName();
    // "Manual.htm" is English. For a translation, the language is the part between the first and
    // second dot: "Manual.pt_BR.htm" gives "pt_BR".
    const QString language =
        name == QStringLiteral("Manual.htm") ? QStringLiteral("en") : name.section(QLatin1Char('.'), 1, 1);
    ASSERT_FALSE(document().elements().isEmpty());
    // '-' in the root's lang attribute becomes '_' before the comparison, so lang="pt-BR" matches
    // the file name's "pt_BR".
    EXPECT_EQ(document().elements().first().attributes.value(QStringLiteral("lang")).toString().replace(u'-', u'_'),
              language);
}

// The words a manual writes that are not its running text: the pictures'
// descriptions (which a screen reader reads) and the points table's headings.
QStringList described_words(const ManualDocument& document)
{
    QStringList words;
    for (const ManualDocument::Element& element : document.elements()) {
        if (element.name == QStringLiteral("img")) {
            words.append(element.attributes.value(QStringLiteral("alt")).toString());
        }
    }
    // Headings of numeric columns, as the points table uses them; each takes the text up to the
    // next tag.
    static const QRegularExpression heading(QStringLiteral("<th class=\"num\">([^<]*)</th>"));
    auto headings = heading.globalMatch(QString::fromUtf8(document.raw()));
    while (headings.hasNext()) {
        words.append(headings.next().captured(1));
    }
    words.removeAll(QStringLiteral("Lumbra"));  // a name in every language
    return words;
}

// A translation describes its pictures and heads its points table in its own
// language, not in the English the manual's build would otherwise write.
TEST_P(ShippedManual, DescribesItsPicturesAndPointsInItsLanguage)
{
    const QStringList english = described_words(manual());
    ASSERT_FALSE(english.isEmpty());
    // The same object means the same path, because manual_at caches documents. The English manual
    // would only match itself, so for it the test just checks that it has such words.
    if (&document() == &manual()) {
        return;
    }
    for (const QString& word : described_words(document())) {
        // Any alt text or heading that equals an English one counts as untranslated.
        EXPECT_FALSE(english.contains(word)) << word.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShippedManual, testing::ValuesIn(staged_manuals()),
                         [](const testing::TestParamInfo<QString>& info) {
                             // section(1, -2) takes the parts between the first and the last dot:
                             // "Manual.de.htm" gives "de", while "Manual.htm" gives nothing and is
                             // named "en".
                             const QString language = QFileInfo(info.param).fileName().section(QLatin1Char('.'), 1, -2);
                             return language.isEmpty() ? std::string("en") : language.toStdString();
                         });

}  // namespace
}  // namespace lumbra
