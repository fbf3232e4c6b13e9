// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace lumbra::keeper {

// Where the submissions are kept: one SQLite file, or a PostgreSQL database
// that several mail front-ends can share.
struct StoreConfig {
    QString driver = QStringLiteral("sqlite");  // "sqlite" or "postgresql"
    QString path = QStringLiteral("/var/lib/lumbra-keeper/scores.sqlite");
    // PostgreSQL's local socket on Debian: no password, the system user logs in.
    QString host = QStringLiteral("/var/run/postgresql");
    int port = 5432;
    QString database = QStringLiteral("lumbra_keeper");
    QString user = QStringLiteral("lumbra-keeper");
    QString password;

    friend bool operator==(const StoreConfig&, const StoreConfig&) = default;
};

// What an entry must be to be kept.
struct RuleConfig {
    int max_name_length = 40;
    int max_country_length = 40;
    int min_points = 1;
    int max_points = 100000;
    int max_entries_per_mail = 9;
    int max_mails_per_sender_per_day = 20;

    friend bool operator==(const RuleConfig&, const RuleConfig&) = default;
};

// Which entries that pass the rules go onto the pages without a moderator.
enum class AutoPublish { none, all, verified };

struct PageConfig {
    QString web_root = QStringLiteral("/var/www/lumbra");
    QString regular_page = QStringLiteral("regular.htm");
    QString difficult_page = QStringLiteral("difficult.htm");
    AutoPublish auto_publish = AutoPublish::none;

    friend bool operator==(const PageConfig&, const PageConfig&) = default;
};

struct KeeperConfig {
    StoreConfig store;
    RuleConfig rules;
    PageConfig pages;
};

inline constexpr const char* default_config_path = "/etc/lumbra-keeper/keeper.conf";

// Reads the config file; a missing key keeps its default. Nothing, with the
// reason in `problem`, when the file cannot be read or a value is unusable.
std::optional<KeeperConfig> read_config(const QString& path, QString& problem);

}  // namespace lumbra::keeper
