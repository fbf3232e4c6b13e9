// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "damaged_copies.h"

#include "graphics_library.h"
#include "library_acceptance.h"
#include "library_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace lumbra::fixture {
namespace {

// Everything the window may do with an open library.
void use_everything(const GraphicsLibrary& library) {
    // Each picture is asked for its size and drawn at ratios 1 and 2, so look-ups of both plain
    // drawings and twins run on the damaged data.
    for (const LibraryPicture& picture : library_pictures()) {
        (void)library.picture_size(picture.name);
        (void)library.picture(picture.name, 1.0);
        (void)library.picture(picture.name, 2.0);
    }
    for (const QString& name : library_sounds()) {
        // A sound URL's path with ':' in front is its resource path; reading it to the end touches
        // every byte the damaged entry claims.
        if (const QUrl sound = library.sound(name); !sound.isEmpty()) {
            QFile file(':' + sound.path());
            if (file.open(QIODevice::ReadOnly))
                (void)file.readAll();
        }
    }
    (void)usable_at_startup(library);
    (void)usable_as_additional(library);
}

}  // namespace

DamagedCopies::DamagedCopies(QString folder, QByteArray intact)
    : path_(QDir(folder).filePath("damaged.lgr")), intact_(std::move(intact)) {}

// Every copy reuses the one scratch file, and Truncate keeps a shorter copy from inheriting the
// tail of the one before.
bool DamagedCopies::open_copy(const QByteArray& bytes) {
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot write " << path_.toStdString();
        return false;
    }
    file.close();
    QString error;
    const auto library = GraphicsLibrary::open(path_, &error);
    if (!library) {
        // A refused copy must come with a non-empty reason, as the class promises.
        EXPECT_FALSE(error.isEmpty());
        return false;
    }
    use_everything(*library);
    return true;
}

int DamagedCopies::open_truncations(qsizetype step) {
    int opened = 0;
    // Lengths run 0, step, 2·step and on, below the full size, so the intact file itself is never
    // opened; with step 1 a 100-byte file gives 100 copies.
    for (qsizetype size = 0; size < intact_.size(); size += step)
        opened += open_copy(intact_.first(size));
    return opened;
}

int DamagedCopies::open_flipped_bytes(int copies) {
    // Positions run from 0 to size - 1, so the intact file must not be empty.
    std::uniform_int_distribution<qsizetype> position(0, intact_.size() - 1);
    std::uniform_int_distribution<int> flips(1, 4);
    std::uniform_int_distribution<int> mask(1, 255);
    int opened = 0;
    for (int copy = 0; copy < copies; ++copy) {
        QByteArray damaged = intact_;
        // The mask is never zero, so every flip changes its byte, though two flips may land on the
        // same byte.
        for (int flip = flips(random_); flip > 0; --flip)
            damaged[position(random_)] ^= static_cast<char>(mask(random_));
        opened += open_copy(damaged);
    }
    return opened;
}

int DamagedCopies::open_corrupted_offsets(quint32 stride) {
    const auto size = static_cast<quint32>(intact_.size());
    // The big-endian word at offset 8 says where the tree starts; the four header words at 8, 12,
    // 16 and 20 are tried along with every tree word from there on.
    const quint32 tree = qFromBigEndian<quint32>(intact_.constData() + 8);
    std::uniform_int_distribution<quint32> any;
    QList<quint32> fields{8, 12, 16, 20};
    // at + 4 <= size keeps each 4-byte write inside the copy.
    for (quint32 at = tree; at + 4 <= size; at += stride)
        fields.append(at);
    int opened = 0;
    for (const quint32 field : fields) {
        // Nine values per field: small ones, just inside the end (size - 4), exactly the end, the
        // largest signed and unsigned words, one random word and one random offset inside the
        // file.
        for (const quint32 value : {0u, 1u, 2u, size - 4, size, 0x7FFFFFFFu, 0xFFFFFFFFu, any(random_), any(random_) % size}) {
            QByteArray damaged = intact_;
            qToBigEndian(value, damaged.data() + field);
            opened += open_copy(damaged);
        }
    }
    return opened;
}

}  // namespace lumbra::fixture
