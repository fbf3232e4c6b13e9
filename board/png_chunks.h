// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QSize>

namespace lumbra {

// True when `bytes` are a PNG signature followed by chunks that each lie
// wholly inside the bytes, up to and including the closing IEND chunk. A
// damaged picture whose chunk claims more bytes than the file holds would
// make the PNG decoder reserve all of them before it finds the file short.
bool png_chunks_fit(QByteArrayView bytes);

// The size in a PNG's header chunk, for bytes whose chunks fit and whose
// header chunk comes first, is whole and passes its check sum; otherwise an
// invalid size. Reads what a decoder would, without starting one: the start
// measures every picture of its library.
QSize png_size(QByteArrayView bytes);

}  // namespace lumbra
