// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started as a desktop starts it, with the language set in
// any of the ways a desktop sets it: its windows speak that language where
// the game has a translation, and English otherwise. The words expected are
// those of the staged translation.

#include <QThread>
#include <QTranslator>

#include <csignal>

#include "autosave_notify_layout.h"
#include "main_window_layout.h"
#include "real_program.h"

namespace lumbra {
namespace {

struct LanguageSetting {
    const char* name;
    QStringList environment;  // NAME=value, added to an English desktop's
    const char* language;     // the translation expected, "" for English
};

void PrintTo(const LanguageSetting& setting, std::ostream* out)
{
    *out << setting.environment.join(QLatin1Char(' ')).toStdString();
}

// `text` of `context` as the translation of `language` has it; English
// where the language is "".
QString in_language(const char* language, const char* context, const char* text)
{
    const QString english = QString::fromUtf8(text);
    if (*language == '\0') {
        return english;
    }
    QTranslator translator;
    EXPECT_TRUE(translator.load(QStringLiteral("lumbra_") + QString::fromLatin1(language),
                                QStringLiteral(LUMBRA_STAGE_DIR "/translations")))
        << "no translation staged for " << language;
    const QString translated = translator.translate(context, text);
    EXPECT_FALSE(translated.isEmpty() || translated == english)
        << "\"" << text << "\" is not translated into " << language;
    return translated.isEmpty() ? english : translated;
}

// The letter after the single "&" of a menu text, as xdotool names the key.
QString access_key(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toLower() : QString();
}

class ProgramLanguage : public RealProgram, public testing::WithParamInterface<LanguageSetting> {
protected:
    // The window of the program whose caption is `caption`, waited for up
    // to thirty seconds; empty when none appears. xdotool's own search by
    // name cannot match a caption in Cyrillic, so each caption is read.
    QString window_captioned(const QString& caption)
    {
        const QStringList search{"search", "--all", "--onlyvisible", "--pid", QString::number(program_.processId()),
                                 "--name", ""};
        for (int i = 0; i < 300; ++i) {
            for (const QString& window : xdotool(search).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                if (xdotool({"getwindowname", window}) == caption) {
                    return window;
                }
            }
            QThread::msleep(100);
        }
        return QString();
    }
};

TEST_P(ProgramLanguage, SpeaksTheDesktopsLanguage)
{
    const LanguageSetting& setting = GetParam();
    namespace notice = autosave_notify_layout;
    namespace menu = main_window_layout::menu;
    const QString caption = in_language(setting.language, notice::context, notice::caption);
    const QString game_key = access_key(in_language(setting.language, menu::context, menu::game));
    const QString quit_key = access_key(in_language(setting.language, menu::context, menu::quit));
    ASSERT_FALSE(game_key.isEmpty());
    ASSERT_FALSE(quit_key.isEmpty());

    // A restored game's notice is the first window the program shows.
    prepare_saved_game(QString(81, QLatin1Char('0')), 0, true);
    // Only the program runs in that language: xdotool reads the captions in
    // the tests' own UTF-8 locale, which every machine has.
    const QProcessEnvironment english = environment_;
    for (const QString& variable : setting.environment) {
        environment_.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    }
    ASSERT_TRUE(launch_program());
    environment_ = english;
    const QString notice_window = window_captioned(caption);
    ASSERT_FALSE(notice_window.isEmpty()) << "no window \"" << caption.toStdString() << "\"";
    type_keys(notice_window, {"Return"});

    // The menu answers to its access keys in that language ("Game", then
    // "Quit"), where xdotool can type them: it names no key beyond Latin-1.
    const QString window = wait_for_window(QStringLiteral("Lumbra 2.51"), program_.processId());
    ASSERT_FALSE(window.isEmpty());
    if (game_key.at(0).unicode() < 0x100 && quit_key.at(0).unicode() < 0x100) {
        type_keys(window, {QStringLiteral("alt+") + game_key, quit_key});
    } else {
        ::kill(static_cast<pid_t>(program_.processId()), SIGTERM);
    }
    ASSERT_TRUE(program_.waitForFinished(20000)) << "the menu did not quit in " << setting.name;
    EXPECT_EQ(program_.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ProgramLanguage,
    testing::Values(LanguageSetting{"LANGUAGE_de", {"LANGUAGE=de"}, "de"},
                    LanguageSetting{"LC_ALL_ru", {"LC_ALL=ru_RU.UTF-8"}, "ru"},
                    LanguageSetting{"LC_MESSAGES_fr", {"LC_MESSAGES=fr_FR.UTF-8"}, "fr"},
                    LanguageSetting{"LANG_pt_BR", {"LANG=pt_BR.UTF-8"}, "pt_BR"},
                    // English first, German second: English.
                    LanguageSetting{"LANGUAGE_en_de", {"LANGUAGE=en:de"}, ""},
                    // A language the game does not speak: English.
                    LanguageSetting{"LANGUAGE_sv", {"LANGUAGE=sv"}, ""}),
    [](const testing::TestParamInfo<LanguageSetting>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra
