// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internet_settings.h"

#include "lumbra_config.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QVariant>

#include <optional>

namespace lumbra {
namespace {

// The group "internet" of the player's file and of the machine's, in the order
// they are asked. Each is read on its own, so that a value the player left
// empty or spoiled does not hide the machine's.
class InternetGroup {
public:
    InternetGroup()
        : player_(QSettings::NativeFormat, QSettings::UserScope, organisation, application),
          machine_(QSettings::NativeFormat, QSettings::SystemScope, organisation, application)
    {
        player_.setFallbacksEnabled(false);
        machine_.setFallbacksEnabled(false);
        for (QSettings* store : {&player_, &machine_})
            store->beginGroup(QStringLiteral("internet"));
    }

    // The first usable text, or nothing. A value of another type than text
    // (one with a comma reads as a list) is not usable, nor an empty one.
    std::optional<QString> text(const char* key, bool (*usable)(const QString&) = nullptr) const
    {
        for (const QSettings* store : {&player_, &machine_}) {
            const QVariant value = store->value(QString::fromLatin1(key));
            if (value.typeId() != QMetaType::QString)
                continue;
            const QString text = value.toString().trimmed();
            if (!text.isEmpty() && (usable == nullptr || usable(text)))
                return text;
        }
        return std::nullopt;
    }

    std::optional<QUrl> page(const char* key) const
    {
        const std::optional<QString> found = text(key, [](const QString& text) {
            const QUrl page(text, QUrl::StrictMode);
            const bool web = page.scheme() == QLatin1StringView("http") || page.scheme() == QLatin1StringView("https");
            return page.isValid() && web && !page.host().isEmpty();
        });
        return found ? std::optional<QUrl>(QUrl(*found)) : std::nullopt;
    }

    std::optional<int> port(const char* key) const
    {
        const std::optional<QString> found = text(key, [](const QString& text) {
            bool ok = false;
            const int port = text.toInt(&ok);
            return ok && port >= 1 && port <= 65535;
        });
        return found ? std::optional<int>(found->toInt()) : std::nullopt;
    }

private:
    static constexpr QLatin1StringView organisation{"Hollowick"};
    static constexpr QLatin1StringView application{"lumbra"};

    QSettings player_;
    QSettings machine_;
};

template <typename T>
void take(T& target, const std::optional<T>& value)
{
    if (value)
        target = *value;
}

}  // namespace

int primary_screen_depth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->depth() : 32;
}

InternetSettings InternetSettings::built_in()
{
    InternetSettings settings;
    settings.regular_page = QUrl(QString::fromUtf8(config::regular_score_page));
    settings.difficult_page = QUrl(QString::fromUtf8(config::difficult_score_page));
    settings.relay = SmtpSettings::built_in();
    settings.addresses = ScoreMailAddresses::built_in();
    settings.version_text = QCoreApplication::applicationVersion();
    return settings;
}

InternetSettings InternetSettings::configured()
{
    InternetSettings settings = built_in();
    const InternetGroup group;
    take(settings.regular_page, group.page("regular_score_page"));
    take(settings.difficult_page, group.page("difficult_score_page"));
    take(settings.relay.relay_host, group.text("smtp_relay_host"));
    take(settings.relay.relay_port, group.port("smtp_relay_port"));
    take(settings.addresses.score_keeper, group.text("score_keeper_address"));
    take(settings.addresses.second_recipient, group.text("second_recipient_address"));
    take(settings.relay.helo_name, group.text("helo_name"));
    return settings;
}

}  // namespace lumbra
