// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include "help_box_layout.h"

namespace lumbra {
namespace {

const QString translations_folder = QStringLiteral("translations");

}  // namespace

QStringList translation_names(const QString& ui_language)
{
    QString name = ui_language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString base = name.section(QLatin1Char('_'), 0, 0);
    if (base.isEmpty() || base == QLatin1String("en") || base == QLatin1String("C")) {
        return {};
    }
    return name == base ? QStringList{base} : QStringList{name, base};
}

PlayerLanguage::~PlayerLanguage()
{
    remove();
}

void PlayerLanguage::remove()
{
    QCoreApplication::removeTranslator(&lumbra_);
    QCoreApplication::removeTranslator(&qt_);
    language_.clear();
}

QString PlayerLanguage::install(const QStringList& data_folders, const QLocale& locale)
{
    remove();
    const QString qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& ui_language : locale.uiLanguages()) {
        const QStringList names = translation_names(ui_language);
        // English first: the texts stay as written, whatever follows.
        if (names.isEmpty()) {
            return language_;
        }
        for (const QString& name : names) {
            for (const QString& folder : data_folders) {
                // Only the file of this very name: QTranslator would fall
                // back from "de_Latn_DE" to "de" by itself, and the name
                // chosen picks the manual too.
                const QString file = QDir(folder).filePath(translations_folder + QStringLiteral("/lumbra_") + name +
                                                           QStringLiteral(".qm"));
                if (QFileInfo::exists(file) && lumbra_.load(file)) {
                    language_ = name;
                    QCoreApplication::installTranslator(&lumbra_);
                    // Qt's own texts in the same language where Debian has
                    // them ("qtbase_pt_BR", else "qtbase_pt").
                    for (const QString& qt_name : translation_names(name)) {
                        if (qt_.load(QStringLiteral("qtbase_") + qt_name, qt_folder)) {
                            QCoreApplication::installTranslator(&qt_);
                            break;
                        }
                    }
                    return language_;
                }
            }
        }
    }
    return language_;
}

QString manual_path(const QString& language, const std::function<QString(const QString&)>& shipped_file)
{
    const QFileInfo english(QString::fromLatin1(help_box_layout::manual_file));
    if (!language.isEmpty()) {
        // "Manual.htm" becomes "Manual.de.htm".
        const QString translated =
            shipped_file(english.completeBaseName() + QLatin1Char('.') + language + QLatin1Char('.') + english.suffix());
        if (QFileInfo(translated).isFile()) {
            return translated;
        }
    }
    return shipped_file(english.fileName());
}

}  // namespace lumbra
