// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hall_of_fame.h"

#include "assertion.h"

#include "kept_records.h"
#include "one_line.h"
#include "scrambled_text.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QSettings>

#include <algorithm>
#include <array>
#include <map>

namespace lumbra {
namespace {

// Both modes start with these.
constexpr std::array<const char*, HallOfFame::ranks> default_list = {
    "1.    150      Vex",
    "2.    135      Orla",
    "3.    120      Mr. Brandt",
    "4.    105      Anton Lisle Marrow",
    "5.    90       Tobin Hale",
    "6.    75       Simon Carrow",
    "7.    60       Milo Dantry",
    "8.    45       Felix Ambry",
    "9.    30       Peter R. Lumm",
};

constexpr int score_column = 6;  // 0-based: column 7
constexpr int name_column = 16;  // 0-based: column 17

const QString group_name = QStringLiteral("hi");
const QString mode_value = QStringLiteral("mode");
const QString records_group_name = QStringLiteral("hi_records");

// How long a save waits for another copy's save to finish.
constexpr int save_turn_wait_ms = 5000;

QString mode_name(bool regular_mode)
{
    return regular_mode ? QStringLiteral("regular") : QStringLiteral("difficult");
}

QSettings settings_store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Hollowick"), QStringLiteral("lumbra"));
}

QString value_name(int line) { return QString::number(line + 1); }

QString rank_text(int index) { return QString::number(index + 1); }

void exchange_lists(QStringList& lines)
{
    for (int i = 0; i < HallOfFame::ranks; ++i)
        lines.swapItemsAt(i, HallOfFame::other_mode_first + i);
}

// The name of a line: what follows the score, blanks around it removed.
QString line_name(const QString& line)
{
    return line.mid(score_column).section(QLatin1Char(' '), 1).trimmed();
}

// A record as the settings say it was saved: its id and its line then.
struct SavedRecord {
    QString id;
    QString line;
};

// The record of each line, from the records saved with lines `saved` (by
// line number): first the record saved with the very same entry, in the
// same list, wherever the entry stands now; then, for a line still without
// one, the record saved at its place under its name.
QStringList matched_records(const QStringList& lines, const std::map<int, SavedRecord>& saved)
{
    QStringList ids(HallOfFame::line_count);
    QSet<int> taken;
    for (const int first : {0, HallOfFame::other_mode_first}) {
        const int end = first + HallOfFame::ranks;
        for (int line = first; line < end; ++line) {
            for (auto at = saved.lower_bound(first); at != saved.end() && at->first < end; ++at) {
                if (!taken.contains(at->first) && at->second.line.mid(1) == lines[line].mid(1)) {
                    ids[line] = at->second.id;
                    taken.insert(at->first);
                    break;
                }
            }
        }
        for (int line = first; line < end; ++line) {
            const auto at = saved.find(line);
            if (ids[line].isEmpty() && at != saved.end() && !taken.contains(line) &&
                line_name(at->second.line) == line_name(lines[line])) {
                ids[line] = at->second.id;
                taken.insert(line);
            }
        }
    }
    return ids;
}

}  // namespace

int line_score(const QString& line)
{
    const QString digits = line.mid(score_column).section(QLatin1Char(' '), 0, 0);
    const bool only_digits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
    bool fits = false;
    const int score = only_digits ? digits.toInt(&fits) : 0;
    return fits ? score : 0;
}

QString new_line_start(int index, int score)
{
    const QString score_text = score == 0 ? QString() : QString::number(score);
    QString start = rank_text(index) + QStringLiteral(".    ") + score_text;
    return start.leftJustified(name_column, QLatin1Char(' '));
}

HallOfFame::HallOfFame(bool regular_mode) : record_ids_(line_count), regular_mode_(regular_mode)
{
    for (int i = 0; i < line_count; ++i)
        lines_.append(QString());
    for (int rank = 0; rank < ranks; ++rank) {
        lines_[rank] = QString::fromLatin1(default_list[rank]);
        lines_[other_mode_first + rank] = lines_[rank];
    }
}

std::optional<int> HallOfFame::entry_index(int score) const
{
    for (int k = 0; k < ranks; ++k)
        if (line_score(lines_[k]) < score)
            return k;
    return std::nullopt;
}

void HallOfFame::insert(int index, int score, const QString& name, const QByteArray& record)
{
    // A name is one line, or the list would no longer be 29 lines.
    const QString one_line = as_one_line(name);
    const QString record_id = record.isEmpty() ? QString() : kept_record_id(record);
    place(index, score, one_line, record_id);
    new_entries_.push_back({regular_mode_, score, one_line, record_id, record});
}

void HallOfFame::place(int index, int score, const QString& name, const QString& record_id)
{
    LUMBRA_ASSERT((0 <= index) && (index < ranks));
    for (int i = ranks - 2; i >= index; --i) {
        lines_[i + 1] = rank_text(i + 1) + lines_[i].mid(1);
        record_ids_[i + 1] = record_ids_[i];
    }
    lines_[index] = new_line_start(index, score) + name;
    record_ids_[index] = record_id;
}

std::optional<QString> HallOfFame::record_file(int line) const
{
    const QString id = record_ids_.value(line);
    if (id.isEmpty() || !QFileInfo::exists(kept_record_path(id)))
        return std::nullopt;
    return kept_record_path(id);
}

void HallOfFame::place_by_rank(const NewEntry& entry)
{
    const bool other_list = entry.regular_mode != regular_mode_;
    if (other_list) {
        exchange_lists(lines_);
        exchange_lists(record_ids_);
    }
    if (const std::optional<int> index = entry_index(entry.score))
        place(*index, entry.score, entry.name, entry.record_id);
    if (other_list) {
        exchange_lists(lines_);
        exchange_lists(record_ids_);
    }
}

void HallOfFame::exchange_modes()
{
    exchange_lists(lines_);
    exchange_lists(record_ids_);
    regular_mode_ = !regular_mode_;
}

std::optional<HallOfFame::Lists> HallOfFame::stored_lists(QSettings& settings) const
{
    if (!settings.childGroups().contains(group_name))
        return std::nullopt;
    settings.beginGroup(group_name);
    QStringList lines;
    for (int i = 0; i < line_count; ++i) {
        const QVariant value = settings.value(value_name(i));
        const bool is_text = value.typeId() == QMetaType::QString;
        // A line break stored by an older version must not split the list.
        lines.append(is_text ? as_one_line(unscrambled(value.toString())) : QString());
    }
    const QVariant first_mode = settings.value(mode_value);
    settings.endGroup();

    std::map<int, SavedRecord> saved;
    settings.beginGroup(records_group_name);
    for (int i = 0; i < line_count; ++i) {
        const QVariant value = settings.value(value_name(i));
        const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
        const QString id = text.section(QLatin1Char(' '), 0, 0);
        if (is_kept_record_id(id))
            saved[i] = {id, unscrambled(text.section(QLatin1Char(' '), 1))};
    }
    settings.endGroup();
    Lists lists{lines, matched_records(lines, saved)};

    const bool names_regular = first_mode == QVariant(mode_name(true));
    const bool names_a_mode = names_regular || first_mode == QVariant(mode_name(false));
    const bool first_regular = names_a_mode ? names_regular : unnamed_store_regular_.value_or(regular_mode_);
    if (first_regular != regular_mode_) {
        exchange_lists(lists.lines);
        exchange_lists(lists.record_ids);
    }
    return lists;
}

int HallOfFame::count_in_list(const NewEntry& entry) const
{
    const int first = entry.regular_mode == regular_mode_ ? 0 : other_mode_first;
    const QString text = new_line_start(0, entry.score).mid(1) + entry.name;
    int count = 0;
    for (int line = first; line < first + ranks; ++line)
        count += lines_[line].mid(1) == text && record_ids_[line] == entry.record_id ? 1 : 0;
    return count;
}

void HallOfFame::load()
{
    QSettings settings = settings_store();
    // A store that names no mode holds the mode of this start first.
    unnamed_store_regular_ = regular_mode_;
    if (std::optional<Lists> stored = stored_lists(settings)) {
        lines_ = std::move(stored->lines);
        record_ids_ = std::move(stored->record_ids);
    }
}

void HallOfFame::keep_new_records()
{
    for (NewEntry& entry : new_entries_) {
        if (entry.record_id.isEmpty() || keep_record(entry.record_id, entry.record))
            continue;
        std::replace(record_ids_.begin(), record_ids_.end(), entry.record_id, QString());
        entry.record_id.clear();
        entry.record.clear();
    }
}

void HallOfFame::write(QSettings& settings) const
{
    settings.beginGroup(group_name);
    for (int i = 0; i < line_count; ++i)
        settings.setValue(value_name(i), scrambled(lines_[i]));
    settings.setValue(mode_value, mode_name(regular_mode_));
    settings.endGroup();
    settings.remove(records_group_name);
    settings.beginGroup(records_group_name);
    for (int i = 0; i < line_count; ++i) {
        if (!record_ids_[i].isEmpty())
            settings.setValue(value_name(i), record_ids_[i] + QLatin1Char(' ') + scrambled(lines_[i]));
    }
    settings.endGroup();
}

bool HallOfFame::save()
{
    QSettings settings = settings_store();
    // One copy of the game at a time reads, merges and writes. A copy that
    // cannot get its turn within a few seconds (one hanging) writes anyway.
    QLockFile turn(settings.fileName() + QStringLiteral(".hall-lock"));
    turn.tryLock(save_turn_wait_ms);
    // Another copy of the game may have written since this one loaded.
    settings.sync();
    // Records are written in this turn too, so that no other copy's save
    // takes a record for one of an entry that has dropped out.
    keep_new_records();
    if (std::optional<Lists> stored = stored_lists(settings)) {
        lines_ = std::move(stored->lines);
        record_ids_ = std::move(stored->record_ids);
        for (auto entry = new_entries_.begin(); entry != new_entries_.end(); ++entry) {
            // After a failed save the entries read back as stored already.
            const auto made = std::count(new_entries_.begin(), entry + 1, *entry);
            if (count_in_list(*entry) < made)
                place_by_rank(*entry);
        }
    }
    write(settings);
    settings.sync();
    const bool written = settings.status() == QSettings::NoError;
    if (written) {
        new_entries_.clear();
        QSet<QString> kept(record_ids_.cbegin(), record_ids_.cend());
        kept.remove(QString());
        remove_kept_records_except(kept);
    }
    return written;
}

}  // namespace lumbra
