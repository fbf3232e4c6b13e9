// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeper_config.h"

#include <gtest/gtest.h>

namespace lumbra::keeper {
namespace {

// The example file that the guide copies to /etc/lumbra-keeper/ promises
// that every line may be left out with the same result; so the values it
// shows must be the keeper's own defaults.
TEST(ExampleConfig, shows_the_values_the_keeper_uses_when_a_line_is_left_out)
{
    QString problem;
    const std::optional<KeeperConfig> example = read_config(QStringLiteral(LUMBRA_KEEPER_EXAMPLE_CONFIG), problem);
    ASSERT_TRUE(example.has_value()) << problem.toStdString();
    const KeeperConfig defaults;
    EXPECT_TRUE(example->store == defaults.store)
        << "example host " << example->store.host.toStdString() << ", built in " << defaults.store.host.toStdString();
    EXPECT_TRUE(example->rules == defaults.rules);
    EXPECT_TRUE(example->pages == defaults.pages);
}

}  // namespace
}  // namespace lumbra::keeper
