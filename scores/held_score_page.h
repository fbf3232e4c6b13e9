// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "score_page.h"

#include <QStringList>

namespace lumbra {

// The internet score page the high-score dialog holds: its lines, split once
// as it arrived, and the game mode whose page it is. Held from a successful
// fetch until it is dropped (the mode changed, or it could not be read).
class HeldScorePage {
public:
    bool held() const { return !lines_.isEmpty(); }
    bool regular_mode() const { return regular_mode_; }
    const QStringList& lines() const { return lines_; }
    // The page declares that its keeper checks game records.
    bool checks_records() const { return checks_records_; }

    void hold(bool regular_mode, QStringList lines)
    {
        regular_mode_ = regular_mode;
        lines_ = std::move(lines);
        checks_records_ = page_checks_records(lines_);
    }
    void drop() { lines_.clear(); }

private:
    bool regular_mode_ = true;
    bool checks_records_ = false;
    QStringList lines_;
};

}  // namespace lumbra
