// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: the game's sound effects on the desktop's sound server,
// read with libsndfile. The game loads it once the board's first frame is
// painted (sound_effects.h).

#include <QFile>
#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>
#include <type_traits>

#include "sound_effects.h"
#include "sound_samples.h"
#include "sound_server.h"

namespace lumbra {
namespace {

// The bytes `source` names: a resource of a graphics library ("qrc:") or a
// file of its own.
QByteArray source_bytes(const QUrl& source)
{
    QFile file(source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SoundEffect : public QObject {
    Q_OBJECT
    Q_PROPERTY(int frames READ frames CONSTANT)

public:
    SoundEffect(const QUrl& source, QObject* parent)
        : QObject(parent), sound_(std::make_shared<SoundSamples>(read_sound(source_bytes(source))))
    {
        setObjectName(QString::fromLatin1(sound_effect_name));
        if (sound_->frames() > 0) {
            voice_.emplace(sound_);
        }
    }

    int frames() const { return static_cast<int>(sound_->frames()); }

public slots:
    void play()
    {
        if (voice_) {
            voice_->play();
        }
    }
    void stop()
    {
        if (voice_) {
            voice_->stop();
        }
    }

private:
    std::shared_ptr<const SoundSamples> sound_;
    std::optional<SoundVoice> voice_;
};

}  // namespace
}  // namespace lumbra

extern "C" Q_DECL_EXPORT QObject* lumbra_make_sound_effect(const QUrl& source, QObject* parent)
{
    return new lumbra::SoundEffect(source, parent);
}

static_assert(std::is_same_v<decltype(&lumbra_make_sound_effect), lumbra::MakeSoundEffect>);

#include "sound_effect_module.moc"
