// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module reads a library's sounds and plays them on a real sound
// server: a PulseAudio of the test's own, on a socket in a folder of its own,
// whose only output is a null sink the test records.

#include "sound_effects.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "graphics_library.h"
#include "library_builder.h"

namespace lumbra {
namespace {

class SoundModule : public testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        make_ = load_sound_effects(&why);
        ASSERT_NE(make_, nullptr) << why.toStdString();
        ASSERT_TRUE(folder_.isValid());
        library_ = GraphicsLibrary::open(
            fixture::build_library(folder_.path(), QStringLiteral("sounds.lgr"), fixture::complete_library_files(Qt::red)));
        ASSERT_NE(library_, nullptr);
    }

    MakeSoundEffect make_ = nullptr;
    QTemporaryDir folder_;
    std::unique_ptr<GraphicsLibrary> library_;
};

// The test library's sounds: a tenth of a second of tone, then as much
// silence, at 22050 frames a second.
constexpr int sound_frames = 4410;

TEST_F(SoundModule, ReadsTheLibrarysSoundsAndNothingElse)
{
    QObject owner;
    QObject* sound = make_(library_->sound(QStringLiteral("plop_up")), &owner);
    EXPECT_EQ(sound->objectName(), QLatin1String(sound_effect_name));
    EXPECT_EQ(sound->property(sound_effect_frames).toInt(), sound_frames);
    // A file that holds no sound makes an effect that stays silent.
    QFile text(QDir(folder_.path()).filePath(QStringLiteral("no-sound.wav")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("RIFF, but no sound");
    text.close();
    QObject* silent = make_(QUrl::fromLocalFile(text.fileName()), &owner);
    EXPECT_EQ(silent->property(sound_effect_frames).toInt(), 0);
    QMetaObject::invokeMethod(silent, "play");
}

struct SoundShapeCase {
    const char* name;
    int channels;
    int rate;
    int frames;
    int frames_held;
};

void PrintTo(const SoundShapeCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class SoundShapes : public SoundModule, public testing::WithParamInterface<SoundShapeCase> {};

// A sound effect is short, mono or stereo: anything else is not held, and
// plays as a sound the library lacks.
TEST_P(SoundShapes, AreHeldOnlyWhenTheyAreEffects)
{
    QFile file(QDir(folder_.path()).filePath(QStringLiteral("shaped.wav")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Silence of the case's shape.
    file.write(fixture::wav_bytes(GetParam().channels, static_cast<quint32>(GetParam().rate),
                                  QByteArray(2 * GetParam().channels * GetParam().frames, '\0')));
    file.close();
    QObject owner;
    EXPECT_EQ(make_(QUrl::fromLocalFile(file.fileName()), &owner)->property(sound_effect_frames).toInt(),
              GetParam().frames_held);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundShapes,
                         testing::Values(SoundShapeCase{"mono", 1, 22050, 2205, 2205},
                                         SoundShapeCase{"stereo", 2, 44100, 4410, 4410},
                                         SoundShapeCase{"three_channels", 3, 22050, 2205, 0},
                                         SoundShapeCase{"longer_than_thirty_seconds", 1, 8000, 31 * 8000, 0},
                                         SoundShapeCase{"denser_than_192_kHz", 1, 384000, 3840, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A PulseAudio server of the test's own, stopped by its process id.
class LocalSoundServer {
public:
    explicit LocalSoundServer(const QString& folder) : socket_(QDir(folder).filePath(QStringLiteral("native")))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                       QStringLiteral("--log-target=stderr"),
                       QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket_,
                       QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=lumbra_test")});
        QElapsedTimer waited;
        waited.start();
        while (server_.state() != QProcess::NotRunning && !QFile::exists(socket_) && waited.elapsed() < 20000) {
            QTest::qWait(50);
        }
    }
    ~LocalSoundServer()
    {
        server_.kill();
        server_.waitForFinished(10000);
    }
    LocalSoundServer(const LocalSoundServer&) = delete;
    LocalSoundServer& operator=(const LocalSoundServer&) = delete;

    bool running() { return server_.state() == QProcess::Running && QFile::exists(socket_); }
    QString address() const { return QStringLiteral("unix:") + socket_; }
    QString output() { return QString::fromLocal8Bit(server_.readAll()); }

private:
    QString socket_;
    QProcess server_;
};

// The loudest sample of 16-bit mono audio.
int loudest(const QByteArray& audio)
{
    int most = 0;
    for (qsizetype at = 0; at + 1 < audio.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, audio.constData() + at, sizeof sample);
        most = std::max(most, std::abs(int{sample}));
    }
    return most;
}

// The module on a PulseAudio of the test's own; the module connects with
// its first sound, to the server its environment names.
class SoundModuleOnAServer : public SoundModule {
protected:
    void SetUp() override
    {
        SoundModule::SetUp();
        for (const char* tool : {"pulseaudio", "pactl", "parec"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed";
            }
        }
        server_ = std::make_unique<LocalSoundServer>(server_folder_.path());
        ASSERT_TRUE(server_->running()) << server_->output().toStdString();
        qputenv("PULSE_SERVER", server_->address().toLocal8Bit());
    }

    // What `pactl` says of the server's `what`.
    QString listed(const QString& what)
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("--server=") + server_->address(), QStringLiteral("list"), QStringLiteral("short"), what});
        pactl.waitForFinished(20000);
        return QString::fromLocal8Bit(pactl.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir server_folder_;
    std::unique_ptr<LocalSoundServer> server_;
};

TEST_F(SoundModuleOnAServer, PlaysTheSound)
{
    QProcess recorder;
    recorder.start(QStringLiteral("parec"), {QStringLiteral("--server=") + server_->address(),
                                             QStringLiteral("--device=lumbra_test.monitor"), QStringLiteral("--raw"),
                                             QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                                             QStringLiteral("--channels=1")});
    ASSERT_TRUE(recorder.waitForStarted(10000));
    // Played once the recording runs: the monitor gives silence until then.
    QByteArray heard;
    while (heard.size() < 2 * sound_frames && recorder.waitForReadyRead(20000)) {
        heard += recorder.readAllStandardOutput();
    }
    ASSERT_GE(heard.size(), 2 * sound_frames) << "the recorder took nothing from the server";
    QObject owner;
    QObject* sound = make_(library_->sound(QStringLiteral("plop_up")), &owner);
    QMetaObject::invokeMethod(sound, "play");
    // The tone's amplitude is 8000; silence, or a sound that never reached
    // the server, stays near 0.
    QElapsedTimer listened;
    listened.start();
    while (loudest(heard) < 4000 && listened.elapsed() < 20000) {
        recorder.waitForReadyRead(200);
        heard += recorder.readAllStandardOutput();
    }
    recorder.kill();
    recorder.waitForFinished(10000);
    EXPECT_GE(loudest(heard), 4000) << "recorded " << heard.size() << " bytes; server said "
                                    << server_->output().toStdString();
}

// A sound cut off at once, while the server is still making its stream,
// leaves no stream behind: the player cuts sounds off with every new one.
TEST_F(SoundModuleOnAServer, ASoundCutOffLeavesNoStreamBehind)
{
    QObject owner;
    QObject* sound = make_(library_->sound(QStringLiteral("plop_up")), &owner);
    // The connection first, so the cuts meet streams being made.
    QMetaObject::invokeMethod(sound, "play");
    QElapsedTimer waited;
    waited.start();
    while (listed(QStringLiteral("clients")).count(u'\n') < 1 && waited.elapsed() < 20000) {
        QTest::qWait(50);
    }
    for (int cut = 0; cut < 20; ++cut) {
        QMetaObject::invokeMethod(sound, "play");
        QMetaObject::invokeMethod(sound, "stop");
    }
    // Every stream ends once the server has answered; a tenth of a second
    // of tone plays out in well under the time allowed.
    QString left;
    waited.restart();
    do {
        QTest::qWait(100);
        left = listed(QStringLiteral("sink-inputs"));
    } while (!left.isEmpty() && waited.elapsed() < 20000);
    EXPECT_TRUE(left.isEmpty()) << "streams left on the server:\n" << left.toStdString();
}

}  // namespace
}  // namespace lumbra
