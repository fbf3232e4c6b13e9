// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_font.h"

#include <QFontDatabase>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstring>

namespace lumbra::dialog_font {
namespace {

struct StandIn {
    const char* family;
    const char* file;          // in the system's data folders
    QStringList fallbacks;     // faces of the same metrics, then the old name
    QFont::StyleHint hint;
    int pixels_less;
};

const StandIn& stand_in_for(const char* family)
{
    static const StandIn serif{"Liberation Serif", "fonts/truetype/liberation/LiberationSerif-Regular.ttf",
                               {QStringLiteral("Tinos"), QString::fromLatin1(times_new_roman)},
                               QFont::Serif, 0};
    static const StandIn sans{"Liberation Sans", "fonts/truetype/liberation/LiberationSans-Regular.ttf",
                              {QStringLiteral("Arimo"), QStringLiteral("Arial")},
                              QFont::SansSerif, 1};
    return std::strcmp(family, times_new_roman) == 0 ? serif : sans;
}

// Loads the face from its file once when the font database lacks it, as it
// does where fontconfig is set up without the system's font folders.
void make_available(const StandIn& face)
{
    const QString family = QString::fromLatin1(face.family);
    if (QFontDatabase::hasFamily(family)) {
        return;
    }
    const QString file =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QString::fromLatin1(face.file));
    if (!file.isEmpty()) {
        QFontDatabase::addApplicationFont(file);
    }
}

}  // namespace

QFont designed(const char* family, int pixel_height)
{
    const StandIn& face = stand_in_for(family);
    make_available(face);
    QFont font;
    font.setFamilies(QStringList{QString::fromLatin1(face.family)} + face.fallbacks);
    font.setStyleHint(face.hint);
    font.setPixelSize(pixel_height - face.pixels_less);
    // Widths as the face was drawn, not as a machine's hinting settings
    // round them: the texts fit their controls the same everywhere.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace lumbra::dialog_font
