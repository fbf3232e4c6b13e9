// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

namespace lumbra {

// True when `bytes` are a PNG signature followed by chunks that each lie
// wholly inside the bytes, up to and including the closing IEND chunk. A
// damaged picture whose chunk claims more bytes than the file holds would
// make the PNG decoder reserve all of them before it finds the file short.
bool png_chunks_fit(QByteArrayView bytes);

}  // namespace lumbra
