// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library_prefetch.h"

#include "graphics_library.h"
#include "library_acceptance.h"

namespace lumbra {

LibraryPrefetch::LibraryPrefetch(const QString& path)
    : path_(path), opening_(std::async(std::launch::async, [path] {
          std::unique_ptr<GraphicsLibrary> library = GraphicsLibrary::open(path);
          // A library that opens but fails the measuring is dropped here.
          return library != nullptr && pictures_have_their_sizes(*library) ? std::move(library) : nullptr;
      }))
{
}

// The future from std::async blocks in its destructor until the task ends.
LibraryPrefetch::~LibraryPrefetch() = default;

std::unique_ptr<GraphicsLibrary> LibraryPrefetch::take(const QString& path)
{
    // After the first get() the future is no longer valid, so a second take returns null.
    if (path != path_ || !opening_.valid()) {
        return nullptr;
    }
    return opening_.get();
}

}  // namespace lumbra
