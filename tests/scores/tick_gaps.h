// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace lumbra::testing_app {

// Measures how freely the event loop runs: a timer asks to tick every 10 ms
// and the largest gap between two of its ticks is kept, as a window that
// paints would feel it.
class TickGaps {
public:
    TickGaps()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            largest_ms_ = std::max(largest_ms_, since_last_.restart());
        });
        timer_.start(10);
        since_last_.start();
    }

    qint64 largest_ms() const { return std::max(largest_ms_, since_last_.elapsed()); }

private:
    QTimer timer_;
    QElapsedTimer since_last_;
    qint64 largest_ms_ = 0;
};

}  // namespace lumbra::testing_app
