// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeper_config.h"

#include <QFileInfo>
#include <QSettings>

namespace lumbra::keeper {
namespace {

// Reads one group's values over their defaults, noting the first unusable one.
class ConfigReader {
public:
    // Both are references into the caller, so a failure lands straight in read_config's `problem`,
    // and the reader must not outlive either.
    ConfigReader(QSettings& file, QString& problem) : file_(file), problem_(problem) {}

    void text(const char* key, QString& target)
    {
        const QVariant value = file_.value(QString::fromLatin1(key));
        // A missing key gives an invalid variant and leaves the target at its default.
        if (!value.isValid())
            return;
        // Qt's INI format reads an unquoted value holding a comma as a string list, so such a
        // value arrives as something other than a string.
        if (value.typeId() != QMetaType::QString)
            return fail(key, "a single text (quote it when it holds a comma)");
        target = value.toString();
    }

    void number(const char* key, int& target, int lowest, int highest)
    {
        QString text_value;
        text(key, text_value);
        // A null text means the key was absent or had already failed in text(), so the target is
        // left alone.
        if (text_value.isNull())
            return;
        bool ok = false;
        const int value = text_value.toInt(&ok);
        // For example, port = 70000 parses but is above 65535, so the problem is noted and 5432
        // stays.
        if (!ok || value < lowest || value > highest)
            return fail(key, qPrintable(QStringLiteral("a whole number from %1 to %2").arg(lowest).arg(highest)));
        target = value;
    }

    void publishing(const char* key, AutoPublish& target)
    {
        QString text_value;
        text(key, text_value);
        if (text_value.isNull())
            return;
        // The matches are exact and case-sensitive, so "True" is refused.
        if (text_value == QLatin1StringView("true"))
            target = AutoPublish::all;
        else if (text_value == QLatin1StringView("false"))
            target = AutoPublish::none;
        else if (text_value == QLatin1StringView("verified"))
            target = AutoPublish::verified;
        else
            fail(key, "true, false or verified");
    }

private:
    void fail(const char* key, const char* wanted)
    {
        // Only the first unusable value is reported, but reading goes on and later keys are still
        // applied.
        if (problem_.isEmpty())
            problem_ = QStringLiteral("%1/%2 must be %3").arg(file_.group(), QString::fromLatin1(key),
                                                             QString::fromLatin1(wanted));
    }

    QSettings& file_;
    QString& problem_;
};

}  // namespace

std::optional<KeeperConfig> read_config(const QString& path, QString& problem)
{
    // Every later check tests `problem` for emptiness, so a stale text from the caller would
    // wrongly refuse the file.
    problem.clear();
    // A missing file would otherwise read as an empty one and quietly give all the defaults.
    if (!QFileInfo(path).isReadable()) {
        problem = QStringLiteral("cannot read the config file %1").arg(path);
        return std::nullopt;
    }
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        problem = QStringLiteral("the config file %1 is not in the key = value form").arg(path);
        return std::nullopt;
    }
    KeeperConfig config;
    ConfigReader read(file, problem);

    // Inside a group, "port" reads "store/port", and fail() takes the group name for its message.
    file.beginGroup(QStringLiteral("store"));
    read.text("driver", config.store.driver);
    read.text("path", config.store.path);
    read.text("host", config.store.host);
    read.number("port", config.store.port, 1, 65535);
    read.text("database", config.store.database);
    read.text("user", config.store.user);
    read.text("password", config.store.password);
    file.endGroup();

    file.beginGroup(QStringLiteral("rules"));
    read.number("max_name_length", config.rules.max_name_length, 1, 200);
    read.number("max_country_length", config.rules.max_country_length, 1, 200);
    read.number("min_points", config.rules.min_points, 0, 1000000000);
    read.number("max_points", config.rules.max_points, 1, 1000000000);
    read.number("max_entries_per_mail", config.rules.max_entries_per_mail, 1, 9);
    read.number("max_mails_per_sender_per_day", config.rules.max_mails_per_sender_per_day, 1, 100000);
    file.endGroup();

    file.beginGroup(QStringLiteral("pages"));
    read.text("web_root", config.pages.web_root);
    read.text("regular_page", config.pages.regular_page);
    read.text("difficult_page", config.pages.difficult_page);
    read.publishing("auto_publish", config.pages.auto_publish);
    file.endGroup();

    // These cross-field checks run only while no earlier problem exists, so `problem` keeps the
    // first one found.
    if (problem.isEmpty() && config.store.driver != QLatin1StringView("sqlite") &&
        config.store.driver != QLatin1StringView("postgresql"))
        problem = QStringLiteral("store/driver must be sqlite or postgresql");
    if (problem.isEmpty() && config.rules.min_points > config.rules.max_points)
        problem = QStringLiteral("rules/min_points must not be above rules/max_points");
    for (const QString& page : {config.pages.regular_page, config.pages.difficult_page}) {
        // Page names are refused when empty, when they hold a slash, or when they start with a
        // dot, so neither ".." nor a hidden file can be named.
        if (problem.isEmpty() && (page.isEmpty() || page.contains(u'/') || page.startsWith(u'.')))
            problem = QStringLiteral("a page name must be a plain file name, such as regular.htm");
    }
    // Any problem refuses the whole file, even though most values were read.
    if (!problem.isEmpty())
        return std::nullopt;
    return config;
}

}  // namespace lumbra::keeper
