// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_support.h"

#include "scrambled_text.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace lumbra::fuzz {
namespace {

// In memory where the system has it: the settings are written atomically
// and synced to disk, which would otherwise bound the runs per second.
QTemporaryDir& run_folder()
{
    static const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir folder(QDir(base).filePath(QStringLiteral("lumbra-fuzz-XXXXXX")));
    return folder;
}

QSettings user_settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Hollowick"),
                     QStringLiteral("lumbra"));
}

}  // namespace

void start_qt()
{
    // Made once and never destroyed: the fuzzer ends the process from its
    // own exit handlers, after Qt's globals are gone.
    static QGuiApplication* application = nullptr;
    if (application != nullptr)
        return;
    // Before the application exists, so Qt takes the folders from here.
    const QString home = run_folder().path();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home).filePath(QStringLiteral("data")).toUtf8());
    static int argc = 1;
    static char name[] = "lumbra_fuzz";
    static char* argv[] = {name, nullptr};
    application = new QGuiApplication(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Hollowick"));
    QCoreApplication::setApplicationName(QStringLiteral("lumbra"));
}

QString scratch_path(const QString& file_name)
{
    return QDir(run_folder().path()).filePath(file_name);
}

QList<QByteArray> input_lines(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\n');
}

void store_values(const QString& group, const QList<QByteArray>& pieces, int count,
                  const QString& next_name)
{
    QSettings settings = user_settings();
    settings.remove(group);
    settings.beginGroup(group);
    const int stored = next_name.isEmpty() ? count : count + 1;
    for (int i = 0; i < stored && i < pieces.size(); ++i) {
        const QByteArray& piece = pieces[i];
        const QString name = i < count ? QString::number(i + 1) : next_name;
        if (piece == "\x03")
            continue;
        if (piece.startsWith('\x02'))
            settings.setValue(name, piece.mid(1));
        else if (piece.startsWith('\x01'))
            settings.setValue(name, QString::fromUtf8(piece.mid(1)));
        else
            settings.setValue(name, toggle_high_bits(QString::fromLatin1(piece)));
    }
    settings.endGroup();
    settings.sync();
}

void require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "A promise does not hold: %s\n", promise);
    std::abort();
}

}  // namespace lumbra::fuzz
