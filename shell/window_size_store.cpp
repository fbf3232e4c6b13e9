// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_size_store.h"

#include <QSettings>

#include "main_window_layout.h"

namespace lumbra {
namespace {

namespace layout = main_window_layout;

// The per-user native store under the organisation and program names. load and save both open it
// here, so they read and write the same place.
QSettings open_user_settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(layout::organisation),
                     QString::fromLatin1(layout::program_folder));
}

// Group and key names shared by load and save; a change on one side alone loses the stored values.
const QString group = QStringLiteral("window");
const QString width_key = QStringLiteral("width");
const QString height_key = QStringLiteral("height");
const QString maximised_key = QStringLiteral("maximised");
const QString full_screen_key = QStringLiteral("full_screen");

// A whole number of pixels, or 0 for anything else.
int pixels(const QSettings& settings, const QString& key)
{
    // The value is read through text, so "800" and a stored number both give 800, while "800px",
    // "-5", "0" or a missing key give 0.
    bool ok = false;
    const int value = settings.value(key).toString().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

bool flag(const QSettings& settings, const QString& key)
{
    // Any whole number other than 0 counts as on; text that is not a number reads as 0, so off.
    return settings.value(key).toString().toInt() != 0;
}

QString flag_text(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

WindowSize WindowSize::load()
{
    QSettings settings = open_user_settings();
    settings.beginGroup(group);
    WindowSize stored;
    const QSize client(pixels(settings, width_key), pixels(settings, height_key));
    // Either dimension at 0 makes the size empty, and stored.client keeps its default, invalid
    // size.
    if (!client.isEmpty()) {
        // Never smaller than the design's size, whatever the file says.
        stored.client = client.expandedTo(layout::client_size);
    }
    stored.maximised = flag(settings, maximised_key);
    stored.full_screen = flag(settings, full_screen_key);
    return stored;
}

void WindowSize::save() const
{
    QSettings settings = open_user_settings();
    settings.beginGroup(group);
    // Written as text to match pixels(). A default, invalid size goes out as -1 and comes back as
    // 0, so it stays empty.
    settings.setValue(width_key, QString::number(client.width()));
    settings.setValue(height_key, QString::number(client.height()));
    settings.setValue(maximised_key, flag_text(maximised));
    settings.setValue(full_screen_key, flag_text(full_screen));
    settings.endGroup();
    // Pushes the values to permanent storage before returning.
    settings.sync();
}

}  // namespace lumbra
