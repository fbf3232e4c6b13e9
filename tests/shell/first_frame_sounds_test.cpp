// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The sounds wait for the board's first frame: the sound system's start
// (its loader thread, the connection to the sound server) is no part of it.

#include <QTest>

#include "sound_effects.h"
#include "window_fixture.h"

namespace lumbra {
namespace {

using FirstFrameSounds = WindowTest;

TEST_F(FirstFrameSounds, AreMadeOnceTheBoardIsPainted)
{
    TForm1& started = start();
    EXPECT_TRUE(started.findChildren<QObject*>(QLatin1String(sound_effect_name)).isEmpty()) << "the sounds are made before the first frame";
    started.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&started));
    EXPECT_TRUE(QTest::qWaitFor([&started] { return started.findChildren<QObject*>(QLatin1String(sound_effect_name)).size() == 3; }, 10000))
        << "the sounds are not made after the first frame";
}

}  // namespace
}  // namespace lumbra
