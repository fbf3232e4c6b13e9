// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Interface contract for the graphics-library look-up. The library helper owns
// the implementation and may add private members; the window calls these.

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <array>
#include <memory>

namespace lumbra {

// The scales a picture may be drawn at: "NAME.png" at the design's size,
// "NAME@2x.png" at twice and "NAME@3x.png" at three times its size.
inline constexpr std::array<int, 3> picture_scales{1, 2, 3};

// One open graphics library: a Qt binary resource file holding NAME.png,
// its denser drawings and NAME.wav. Names are looked up without regard to
// case.
// Two open libraries never see each other's names; closing (destroying)
// the object releases the file.
class GraphicsLibrary {
public:
    // Opens `path`. Returns nullptr and fills `error` (a sentence for the
    // player or the log) when the file is missing, damaged or not a library.
    static std::unique_ptr<GraphicsLibrary> open(const QString& path, QString* error = nullptr);

    ~GraphicsLibrary();
    GraphicsLibrary(const GraphicsLibrary&) = delete;
    GraphicsLibrary& operator=(const GraphicsLibrary&) = delete;

    QString file_path() const;

    bool has_picture(const QString& name) const;
    bool has_sound(const QString& name) const;

    // The decoded picture `name` for a screen of the given device pixel ratio:
    // the smallest drawing at least that dense, or the densest the library
    // has, with the pixmap's ratio set to the drawing's scale; a null pixmap
    // when the library lacks the name. Decoded pictures are cached.
    QPixmap picture(const QString& name, qreal device_pixel_ratio = 1.0) const;

    // The size in pixels of picture `name` at ratio 1 (of its twin when asked
    // for "NAME@2x"), read from the file's header without decoding; empty
    // when missing. Measures a whole library without decoding it.
    QSize picture_size(const QString& name) const;

    // A URL the sound module can play for sound `name` (a qrc: URL, valid
    // while this library is open); empty when missing.
    QUrl sound(const QString& name) const;

private:
    GraphicsLibrary() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lumbra
