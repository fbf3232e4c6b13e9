// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace lumbra {

class GraphicsLibrary;

// The tests a library passes before the window uses it. A library serves at
// start-up when "red0005" loads from it, and is taken by the command that
// loads additional graphics when "empty" and "red0005" load. Both also refuse
// a library whose pictures would not fit the window: each picture of the
// table that it holds must have its size, and its @2x twin twice that.
// `reason`, when given, receives a sentence that tells the library's author
// what to mend.
bool usable_at_startup(const GraphicsLibrary& library, QString* reason = nullptr);
bool usable_as_additional(const GraphicsLibrary& library, QString* reason = nullptr);

// The size part of both tests, measured from the files' headers; it touches
// no picture, so it may run on any thread.
bool pictures_have_their_sizes(const GraphicsLibrary& library, QString* reason = nullptr);
// The start-up test without its size part, for a library measured already.
bool decodes_at_startup(const GraphicsLibrary& library, QString* reason = nullptr);

}  // namespace lumbra
