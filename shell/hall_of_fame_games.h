// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QMenu;

namespace lumbra {

class HallOfFame;

// Fills `menu` anew with the entries of both halls of fame that keep the
// record of their game, the current mode's first, each in the words of its
// line after the name of its mode; choosing one calls `watch` with the
// record's file. Without such an entry, one greyed item says so.
void fill_hall_of_fame_games(QMenu& menu, const HallOfFame* hall, const std::function<void(const QString&)>& watch);

}  // namespace lumbra
