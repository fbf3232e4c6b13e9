// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internet_settings.h"

#include "qstring_printing.h"
#include "settings_sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumbra {
namespace {

// The seven addresses, as the high-score dialog will use them.
struct Addresses {
    // Flat copy of the settings' nested fields, so one comparison covers every address.
    QString regular_page;
    QString difficult_page;
    QString relay_host;
    int relay_port = 0;
    QString score_keeper;
    QString second_recipient;
    QString helo_name;

    // Member-by-member equality, so a case fails if any of the seven values differs.
    friend bool operator==(const Addresses&, const Addresses&) = default;
    // Prints all values on one line, with the relay as host:port, so a failing case shows the
    // whole set.
    friend void PrintTo(const Addresses& a, std::ostream* out)
    {
        *out << a.regular_page.toStdString() << " " << a.difficult_page.toStdString() << " "
             << a.relay_host.toStdString() << ":" << a.relay_port << " " << a.score_keeper.toStdString() << " "
             << a.second_recipient.toStdString() << " " << a.helo_name.toStdString();
    }
};

// The two pages are turned into strings, and the relay and recipient fields are pulled out of
// their nested groups.
Addresses addresses_of(const InternetSettings& settings)
{
    return {settings.regular_page.toString(), settings.difficult_page.toString(), settings.relay.relay_host,
            settings.relay.relay_port,        settings.addresses.score_keeper,    settings.addresses.second_recipient,
            settings.relay.helo_name};
}

// Every key of the internet group with a usable value. club holds the same values as parsed
// Addresses.
const char* const full_group = R"([internet]
regular_score_page=http://scores.club.test/lumbra/regular.htm
difficult_score_page=https://scores.club.test/lumbra/difficult.htm
smtp_relay_host=mail.club.test
smtp_relay_port=2525
score_keeper_address=scores@club.test
second_recipient_address=archive@club.test
helo_name=club-player
)";

const Addresses club = {QStringLiteral("http://scores.club.test/lumbra/regular.htm"),
                        QStringLiteral("https://scores.club.test/lumbra/difficult.htm"),
                        QStringLiteral("mail.club.test"),
                        2525,
                        QStringLiteral("scores@club.test"),
                        QStringLiteral("archive@club.test"),
                        QStringLiteral("club-player")};

// Files written by hand, as an administrator and a player would write them:
// the machine's and the player's, either of which may be absent (nullptr).
struct Case {
    // name also serves as the generated test name. A nullptr file is simply not written.
    const char* name;
    const char* machine_file;
    const char* player_file;
    // Gets the built-in addresses, so a case can say which values stay built in and which change.
    std::function<Addresses(Addresses built_in)> expected;
};

class InternetSettingsFiles : public SettingsSandbox, public testing::WithParamInterface<Case> {
protected:
    // Points system-scope native settings at a temporary directory, so the machine file never
    // touches the real system location.
    InternetSettingsFiles() { QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, machine_.path()); }
    ~InternetSettingsFiles() override
    {
        // Puts the system-scope path back so later tests do not read a deleted temporary
        // directory.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("/etc/xdg"));
    }

    void write_machine_file(const char* text) const
    {
        // Same relative name under the redirected system path that the machine-wide settings are
        // read from.
        write(machine_.filePath(QStringLiteral("Hollowick/lumbra.conf")), text);
    }

    // Writes to the file behind stored(), the player's own settings in the sandbox.
    static void write_player_file(const char* text) { write(stored().fileName(), text); }

private:
    static void write(const QString& path, const char* text)
    {
        // Creates the parent folder first, because opening for writing does not create it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // In this void helper a failed open ends the helper and fails the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir machine_;
};

TEST_P(InternetSettingsFiles, addresses_come_from_the_player_then_the_machine_then_the_build)
{
    const Case& c = GetParam();
    if (c.machine_file != nullptr)
        write_machine_file(c.machine_file);
    if (c.player_file != nullptr)
        write_player_file(c.player_file);
    // Built-in values are read fresh, so expectations follow whatever the build defines.
    EXPECT_EQ(addresses_of(InternetSettings::configured()),
              c.expected(addresses_of(InternetSettings::built_in())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InternetSettingsFiles,
    testing::Values(
        Case{"no_files_gives_the_built_in_addresses", nullptr, nullptr, [](Addresses a) { return a; }},
        Case{"the_machine_file_alone_points_every_player_at_its_keeper", full_group, nullptr,
             [](Addresses) { return club; }},
        Case{"the_player_file_alone_serves_too", nullptr, full_group, [](Addresses) { return club; }},
        Case{"the_player_overrides_the_machine_value_by_value", full_group,
             "[internet]\nsmtp_relay_host=relay.home.test\nhelo_name=\n",
             [](Addresses) {
                 // The player's relay host replaces the machine's. The empty helo_name keeps the
                 // machine's club-player.
                 Addresses a = club;
                 a.relay_host = QStringLiteral("relay.home.test");  // an empty value is passed over
                 return a;
             }},
        Case{"other_groups_of_the_player_file_leave_the_machine_values", full_group,
             "[set]\n1=x\n[hi]\n1=y\n", [](Addresses) { return club; }},
        Case{"unusable_values_keep_the_built_in_ones", nullptr,
             "[internet]\nregular_score_page=ftp://scores.club.test/r.htm\ndifficult_score_page=not an address\n"
             "smtp_relay_port=99999\nscore_keeper_address=a@b.test, c@d.test\nsmtp_relay_host=  mail.club.test  \n",
             [](Addresses a) {
                 // The ftp page, the non-address page, port 99999 (above 65535) and the
                 // two-address keeper are all rejected, leaving built-in values. Only the trimmed
                 // host is used.
                 a.relay_host = QStringLiteral("mail.club.test");  // blanks around a value are trimmed
                 return a;
             }},
        Case{"a_port_out_of_range_in_the_player_file_keeps_the_machine_port", full_group,
             "[internet]\nsmtp_relay_port=0\n", [](Addresses) { return club; }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra
