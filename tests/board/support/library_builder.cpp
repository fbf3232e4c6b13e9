// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library_builder.h"

#include "library_names.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace lumbra::fixture {
namespace {

// Fields are appended least significant byte first, as WAV headers store them: 16 goes in as 0x10
// 0x00.
void append_u16(QByteArray& bytes, quint16 value) {
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void append_u32(QByteArray& bytes, quint32 value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

// True only when the file opens and every byte is written; a short write counts as a failure.
bool write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// The image is ARGB32 filled with one colour and encoded as PNG into a memory buffer, so nothing
// touches the disk.
QByteArray png_bytes(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// 22050 / 10 = 2205 samples of a 440 Hz sine at amplitude 8000, then 2205 zeros: 4410 mono frames
// in all. The cast goes through qint16 so negative samples keep their two's-complement bits.
QByteArray wav_bytes() {
    constexpr quint32 rate = 22050;
    constexpr int tone_samples = rate / 10;
    constexpr int all_samples = 2 * tone_samples;
    QByteArray samples;
    for (int i = 0; i < all_samples; ++i) {
        const double tone = i < tone_samples ? std::sin(2 * std::numbers::pi * 440.0 * i / rate) : 0.0;
        append_u16(samples, static_cast<quint16>(static_cast<qint16>(8000 * tone)));
    }
    return wav_bytes(1, rate, samples);
}

// The header is 44 bytes: the RIFF size is 36 + data size (the file size minus 8), and the format
// chunk is 16 bytes of PCM. For stereo at 44100, frame_bytes is 4 and the byte rate is 176400.
QByteArray wav_bytes(int channels, quint32 rate, const QByteArray& samples) {
    const auto frame_bytes = static_cast<quint16>(2 * channels);
    QByteArray wav("RIFF");
    append_u32(wav, 36 + static_cast<quint32>(samples.size()));
    wav.append("WAVEfmt ");
    append_u32(wav, 16);
    append_u16(wav, 1);  // PCM
    append_u16(wav, static_cast<quint16>(channels));
    append_u32(wav, rate);
    append_u32(wav, rate * frame_bytes);
    append_u16(wav, frame_bytes);
    append_u16(wav, 16);
    wav.append("data");
    append_u32(wav, static_cast<quint32>(samples.size()));
    return wav + samples;
}

QList<LibraryFile> complete_library_files(QColor colour) {
    QList<LibraryFile> files;
    for (const LibraryPicture& picture : library_pictures()) {
        files.append({picture.name + ".png", png_bytes(picture.size, colour)});
        files.append({picture.name + "@2x.png", png_bytes(2 * picture.size, colour)});
    }
    for (const QString& sound : library_sounds())
        files.append({sound + ".wav", wav_bytes()});
    return files;
}

// Files go into a "<file_name>.files" subfolder. The .qrc sits in `folder` and names them by paths
// relative to it, so rcc finds them, while each alias keeps the file's own name. Any failed write
// returns an empty string before rcc runs.
QString build_library(const QString& folder, const QString& file_name, const QList<LibraryFile>& files,
                      const QStringList& rcc_options) {
    const QDir dir(folder);
    const QString contents = file_name + QStringLiteral(".files");
    if (!dir.mkpath(contents))
        return {};
    // Each file lies at the library's root under its own name, as in a real one.
    QByteArray qrc("<RCC><qresource prefix=\"/\">\n");
    for (const LibraryFile& file : files) {
        const QString stored = contents + '/' + file.name;
        if (!write_file(dir.filePath(stored), file.bytes))
            return {};
        qrc += "<file alias=\"" + file.name.toUtf8() + "\">" + stored.toUtf8() + "</file>\n";
    }
    qrc += "</qresource></RCC>\n";
    const QString qrc_path = dir.filePath(file_name + QStringLiteral(".qrc"));
    const QString library_path = dir.filePath(file_name);
    if (!write_file(qrc_path, qrc))
        return {};
    QProcess rcc;
    // The rcc program comes from LUMBRA_RCC. The order is -binary, then the extra options, then
    // the .qrc and -o output. A run longer than 60 s, a crash or a non-zero exit gives an empty
    // path.
    rcc.start(QStringLiteral(LUMBRA_RCC), QStringList{"-binary"} + rcc_options + QStringList{qrc_path, "-o", library_path});
    if (!rcc.waitForFinished(60000) || rcc.exitStatus() != QProcess::NormalExit || rcc.exitCode() != 0)
        return {};
    return library_path;
}

}  // namespace lumbra::fixture
