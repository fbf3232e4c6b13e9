// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <future>
#include <memory>

namespace lumbra {

class GraphicsLibrary;

// A graphics library opened and measured on a thread of its own, begun as
// the window is built: the file the start will most likely choose, so that
// its first frame does not wait for the reading and measuring of it.
class LibraryPrefetch {
public:
    explicit LibraryPrefetch(const QString& path);
    // Waits for the thread; a library no one took is let go.
    ~LibraryPrefetch();
    LibraryPrefetch(const LibraryPrefetch&) = delete;
    LibraryPrefetch& operator=(const LibraryPrefetch&) = delete;

    // The library opened from `path`, once, its pictures of their sizes; null
    // when the prefetch was of another file, or the file did not open or
    // failed the measuring (the start then opens it itself, and tells why in
    // its own words).
    std::unique_ptr<GraphicsLibrary> take(const QString& path);

private:
    QString path_;
    std::future<std::unique_ptr<GraphicsLibrary>> opening_;
};

}  // namespace lumbra
