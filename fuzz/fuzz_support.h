// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every fuzz target shares: a Qt application on the offscreen platform
// whose settings and data folders are fresh temporary ones, the way the
// input is cut into stored values, and the check that stops a run when a
// promise of the program does not hold.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace lumbra::fuzz {

// Creates the application once, named as the game names itself, so the
// readers find their files where the game keeps them.
void start_qt();

// A file path in the run's own temporary folder.
QString scratch_path(const QString& file_name);

// The input cut at line feeds, each piece one stored value.
QList<QByteArray> input_lines(const std::uint8_t* data, std::size_t size);

// Replaces the settings group `group` by the values "1" .. "count", one per
// piece of `pieces`, as they could stand in a settings file edited by hand
// or by another program:
//   "\x03"            the value is missing
//   "\x02" + bytes    a value that is not text (a byte array)
//   "\x01" + text     the stored text itself, read as UTF-8
//   anything else     the plain bytes, stored scrambled as the game stores them
// With no pieces the group is left empty, as on a first run. Given
// `next_name`, the piece after the numbered ones is stored under that name.
void store_values(const QString& group, const QList<QByteArray>& pieces, int count,
                  const QString& next_name = QString());

// Stops the run with `promise` when `holds` is false: libFuzzer then keeps
// the input that broke it.
void require(bool holds, const char* promise);

}  // namespace lumbra::fuzz
