// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// "lumbra-keeper replay FILE" on records of games the engine tests' player
// played, whole, cut short and damaged.

#include "keeper_fixture.h"

#include "qstring_printing.h"
#include "recorded_game.h"

#include <QFile>

#include <sysexits.h>

#include <functional>

namespace lumbra::keeper::testing_keeper {
namespace {

// One row per record variant. `file` builds the bytes from the played games, and an empty result
// means no file is written at all. `out_start` is a format whose %1 and %2 take the first game's
// moves and final points, and an empty one means standard output must stay empty. `log_part` must
// occur in the joined log, and an empty one matches any log.
struct ReplayCase {
    const char* name;
    std::function<std::string(const engine_test::RecordedGames&)> file;
    int code;
    const char* out_start;
    const char* log_part;
};

class ReplayCommand : public KeeperFixture, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayCommand, prints_the_game_and_says_whether_the_record_holds)
{
    const engine_test::RecordedGames played({.regular = false, .seed = 4242});
    const std::string bytes = GetParam().file(played);
    const QString file = path(QStringLiteral("game.lmrc"));
    // Leaving game.lmrc unwritten is how the no_file case reaches EX_NOINPUT.
    if (!bytes.empty()) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // No config: a record is checked without a store.
    const KeeperRun run = keeper({QStringLiteral("replay"), file});
    EXPECT_EQ(run.code, GetParam().code) << run.log.join(u'\n').toStdString();
    if (*GetParam().out_start == '\0') {
        EXPECT_EQ(run.out, QString());
    } else {
        // Only the start of the output is compared, so what follows "seconds " in a whole game is
        // not checked.
        const QString expected_out = QString::fromUtf8(GetParam().out_start)
                                         .arg(played.moves.at(0))
                                         .arg(played.final_points.at(0));
        EXPECT_TRUE(run.out.startsWith(expected_out)) << run.out.toStdString();
    }
    EXPECT_TRUE(run.log.join(u'\n').contains(QString::fromUtf8(GetParam().log_part)))
        << run.log.join(u'\n').toStdString();
}

// Takes the record by value and drops its last event, so the copy ends before the game does.
GameRecord cut_short(GameRecord record)
{
    record.events.pop_back();
    return record;
}

const ReplayCase replay_cases[] = {
    {"a_whole_game", [](const auto& p) { return encode_record(p.records.at(0)); }, EX_OK,
     "mode difficult\nmoves %1\npoints %2\nseconds ", ""},
    {"a_game_whose_end_is_cut_off", [](const auto& p) { return encode_record(cut_short(p.records.at(0))); },
     EX_DATAERR, "mode difficult\nmoves %1\npoints %2\n", "the game is over where the record plays on"},
    {"damaged_bytes", [](const auto& p) { return encode_record(p.records.at(0)).substr(0, 30); }, EX_DATAERR,
     "", "damaged or cut short"},
    {"no_file", [](const auto&) { return std::string(); }, EX_NOINPUT, "", "cannot be read"},
};

// Each case name becomes a test name, so names must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Keeper, ReplayCommand, ::testing::ValuesIn(replay_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra::keeper::testing_keeper
