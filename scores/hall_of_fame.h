// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QSettings;

namespace lumbra {

// A hall-of-fame line: the rank digit, ".", four blanks, the score from
// column 7, blanks, then the name ("3.    120      Mr. Brandt").

// The score of a line: the digits from column 7 up to the next blank. A line
// whose score cannot be read (damaged or empty) counts as 0.
int line_score(const QString& line);

// The line a new entry at `index` (0 = rank 1) starts with: rank, ".", four
// blanks, the score and 10 minus its digit count blanks, so the name starts
// at column 17 (a score of 0 has no digits).
QString new_line_start(int index, int score);

// The two halls of fame of nine entries each, one per game mode, as 29 text
// lines: lines 0 to 8 belong to the mode being played, 9 to 19 are empty and
// 20 to 28 belong to the other mode. Stored in the settings group "hi",
// values "1" to "29", each line in scrambled form, and "mode", the mode the
// first stored list belongs to ("regular" or "difficult").
//
// Two running copies of the game share the store. Saving therefore starts
// from what is stored at that moment and adds this run's entries that are not
// stored yet, each by its rank, so that neither copy loses the other's.
//
// An entry keeps the record of the game that made it, as a file of its own
// (kept_records.h) until the entry has dropped out of both lists. Which line
// has which record is stored in the settings group "hi_records", value "n"
// for line n - 1: the record's id, a blank and the line as it was saved, in
// stored form. A line takes the record saved with the very same entry,
// wherever it has moved since (an older version of the game running at the
// same time knows nothing of records), or else the record saved at its own
// place under its own name, whose points the record then disproves.
class HallOfFame {
public:
    static constexpr int line_count = 29;
    static constexpr int ranks = 9;
    static constexpr int other_mode_first = 20;

    // The default lists in both modes; lines 0 to 8 belong to regular mode
    // when `regular_mode` is true, to difficult mode otherwise.
    explicit HallOfFame(bool regular_mode = true);

    const QStringList& lines() const { return lines_; }

    // The mode lines 0 to 8 belong to.
    bool regular_mode() const { return regular_mode_; }

    // Where `score` enters the current mode's list (0 = rank 1), or nothing
    // when it beats no entry. Ties go below the entries already there.
    std::optional<int> entry_index(int score) const;

    // Moves the entries from `index` down one rank (rank digits rewritten, the
    // last entry lost) and puts the new entry at `index`, the name's line
    // breaks and control characters made blanks. The entry counts as new
    // until a save stores it. `record` is the record of the game that made
    // it (doc/game-record-format.md), empty for a game without one; it is
    // written to its file by the save.
    void insert(int index, int score, const QString& name, const QByteArray& record = {});

    // The file of the game record kept with line `line` (0 to 28), or
    // nothing when the entry has none: a default entry, one made before
    // records were kept or by a game that went on without its record, or one
    // whose file is gone.
    std::optional<QString> record_file(int line) const;

    // The game mode changed: lines 0 to 8 and 20 to 28 change places.
    void exchange_modes();

    // Reads the stored lines, each list into the block of its mode. Without
    // a stored hall of fame (first start) the lines stay as they are; a
    // missing value, or a value that is not text, gives an empty line; a
    // store that does not name its first list's mode is taken to hold the
    // current mode's list first, as the game's own mode setting says (and
    // still the mode of this load after a mode change). A line break in a
    // stored line becomes a blank.
    void load();

    // Takes what is stored now, adds this run's new entries to it by rank,
    // keeps the result and writes it, all 29 lines in stored form, with the
    // records of the lines: the new entries' records are written, and the
    // record files of entries no longer in either list removed. False
    // when the settings file could not be written; the lines in memory are
    // kept either way, and the new entries stay new for the next save. A
    // record that cannot be written leaves its entry without one.
    //
    // A failed write stays in this process's view of the store, so an entry
    // that the store holds as often as this run made it is not added again.
    // (Two copies making the very same entry, mode, score and name alike,
    // before either saved it, keep it once.) Copies take turns to save.
    bool save();

private:
    struct NewEntry {
        bool regular_mode;
        int score;
        QString name;
        QString record_id;  // empty without a record
        QByteArray record;

        bool operator==(const NewEntry&) const = default;
    };

    // The 29 lines and, beside each, the id of its record or an empty text.
    struct Lists {
        QStringList lines;
        QStringList record_ids;
    };

    // The stored lists, or nothing when no hall of fame is stored.
    std::optional<Lists> stored_lists(QSettings& settings) const;
    // `insert` without counting the entry as new.
    void place(int index, int score, const QString& name, const QString& record_id);
    // Writes the new entries' records; an entry whose record cannot be
    // written goes on without one.
    void keep_new_records();
    void write(QSettings& settings) const;
    // Places `entry` in its mode's list by its score; an entry that beats no
    // line there is dropped.
    void place_by_rank(const NewEntry& entry);
    // How often `entry` stands in its mode's list.
    int count_in_list(const NewEntry& entry) const;

    QStringList lines_;
    QStringList record_ids_;
    bool regular_mode_;
    // The mode this run's load found first in a store that names none.
    std::optional<bool> unnamed_store_regular_;
    std::vector<NewEntry> new_entries_;
};

}  // namespace lumbra
