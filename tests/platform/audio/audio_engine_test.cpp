// The audio engine on OpenAL's loopback device: what it renders is what a listener would hear.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "android/log.h"
#include "engine/AudioEngine.h"
#include "engine/EngineHooks.h"
#include "support/SoundWriter.h"
#include "support/TempDir.h"

namespace {

constexpr int kRate = eng::AudioEngine::kLoopbackRate;

std::mutex g_linesMutex;
std::vector<std::string> g_lines;
void captureLine(int, const char* tag, const char* text) {
    std::lock_guard<std::mutex> lock(g_linesMutex);
    g_lines.push_back(std::string(tag) + ": " + text);
}

// Levels of a stretch of rendered stereo output.
struct Level {
    float peak = 0;
    double rms = 0;        // of the left channel
    double crossings = 0;  // sign changes of the left channel per second
};

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::resetReportedErrors();
        g_lines.clear();
        android_log::setSink(captureLine);
    }
    void TearDown() override { android_log::setSink(nullptr); }

    std::string sound(const std::string& name, const std::string& bytes) {
        const std::string path = m_dir.file(name);
        testsupport::writeFile(path, bytes);
        return path;
    }

    Level render(double seconds) {
        const int frames = static_cast<int>(seconds * kRate);
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        EXPECT_TRUE(m_audio.renderLoopback(out.data(), frames));
        Level l;
        double sum = 0;
        int crossings = 0;
        for (int i = 0; i < frames; ++i) {
            const float left = out[i * 2];
            l.peak = std::max({l.peak, std::fabs(left), std::fabs(out[i * 2 + 1])});
            sum += static_cast<double>(left) * left;
            if (i > 0 && (out[(i - 1) * 2] < 0) != (left < 0)) ++crossings;
        }
        l.rms = frames ? std::sqrt(sum / frames) : 0;
        l.crossings = crossings / seconds;
        return l;
    }

    // Volumes at the ends of 0..1 and just past them are held there: heard at full or not at
    // all, never louder than full. `set` sets the volume, `get` reads it back.
    void expectVolumesHeldInRange(void (eng::AudioEngine::*set)(float),
                                  float (eng::AudioEngine::*get)() const, double fullRms) {
        const struct {
            float volume, held;
        } rows[] = {{1.f, 1.f}, {1.01f, 1.f}, {2.f, 1.f}, {0.f, 0.f}, {-0.01f, 0.f}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.volume);
            (m_audio.*set)(r.volume);
            EXPECT_EQ((m_audio.*get)(), r.held);
            render(0.05);
            EXPECT_NEAR(render(0.2).rms / fullRms, r.held, 0.03);
        }
    }

    bool logged(const std::string& text) {
        std::lock_guard<std::mutex> lock(g_linesMutex);
        for (const auto& l : g_lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir m_dir;
    eng::AudioEngine m_audio{eng::AudioEngine::Output::Loopback};
};

// A sine of amplitude a has an RMS of a / sqrt(2). Tracks and effects are not placed in space:
// a stereo sound goes to the two sides as it is, a mono one the same to both.
TEST_F(AudioEngineTest, ATrackIsHeardAtItsPitchAndItsVolumeScalesIt) {
    const std::string track = sound("tone.spd", testsupport::toneSpd(500, 5.0, 0.5f, 2, 44100));
    m_audio.playBackgroundMusic(track, false);
    EXPECT_EQ(m_audio.outputName(), "loopback");
    render(0.05);
    const Level full = render(0.5);
    EXPECT_NEAR(full.rms, 0.5 / std::sqrt(2.0), 0.03);
    EXPECT_NEAR(full.crossings, 1000, 30);
    m_audio.setBackgroundMusicVolume(0.5f);
    render(0.05);
    const Level half = render(0.5);
    EXPECT_NEAR(half.rms / full.rms, 0.5, 0.03);
    expectVolumesHeldInRange(&eng::AudioEngine::setBackgroundMusicVolume,
                             &eng::AudioEngine::getBackgroundMusicVolume, full.rms);
    EXPECT_TRUE(logged("music " + track + " started on the loopback output")) << track;
}

TEST_F(AudioEngineTest, AMonoEffectIsHeardOnBothSidesAndItsVolumeScalesIt) {
    const std::string click = sound("click.spd", testsupport::toneSpd(800, 3.0, 0.6f));
    const unsigned int id = m_audio.playEffect(click);
    ASSERT_NE(id, 0u);
    render(0.05);
    const Level full = render(0.3);
    EXPECT_NEAR(full.rms, 0.6 / std::sqrt(2.0), 0.03);
    EXPECT_NEAR(full.crossings, 1600, 50);
    m_audio.setEffectsVolume(0.5f);
    render(0.05);
    EXPECT_NEAR(render(0.3).rms / full.rms, 0.5, 0.03);
    expectVolumesHeldInRange(&eng::AudioEngine::setEffectsVolume, &eng::AudioEngine::getEffectsVolume,
                             full.rms);
}

TEST_F(AudioEngineTest, ALoopingTrackKeepsGoingAndOneThatDoesNotEnds) {
    const std::string track = sound("short.spd", testsupport::toneSpd(400, 0.3, 0.5f));
    for (bool loop : {true, false}) {
        m_audio.playBackgroundMusic(track, loop);
        EXPECT_TRUE(m_audio.isBackgroundMusicPlaying());
        // Ten times the track's length, in the small steps of a frame loop.
        for (int i = 0; i < 30; ++i) render(0.1);
        const Level end = render(0.2);
        if (loop) {
            EXPECT_GT(end.peak, 0.3f);
            EXPECT_TRUE(m_audio.isBackgroundMusicPlaying());
        } else {
            EXPECT_EQ(end.peak, 0.f);
            EXPECT_FALSE(m_audio.isBackgroundMusicPlaying());
            EXPECT_EQ(m_audio.currentBackgroundMusic(), track);
        }
    }
}

TEST_F(AudioEngineTest, ALongTrackIsStreamedWithoutGaps) {
    testsupport::Pcm pcm;
    pcm.rate = 32000;
    pcm.addTone(300, 6.0, 0.4f, 900);
    const std::string track = sound("long.spd", testsupport::encodeSpd(pcm));
    m_audio.playBackgroundMusic(track, false);
    for (int i = 0; i < 57; ++i) EXPECT_GT(render(0.1).peak, 0.2f) << "at " << i * 0.1 << " s";
}

TEST_F(AudioEngineTest, PausedAndStoppedSoundIsSilentAndResumeGoesOn) {
    const std::string track = sound("music.spd", testsupport::toneSpd(300, 5.0, 0.5f));
    const std::string effect = sound("fx.spd", testsupport::toneSpd(900, 5.0, 0.5f));
    m_audio.playBackgroundMusic(track, true);
    const unsigned int id = m_audio.playEffect(effect, false);
    render(0.1);

    m_audio.pauseAll();
    EXPECT_TRUE(m_audio.isBackgroundMusicPaused());
    EXPECT_FALSE(m_audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(m_audio.isEffectPlaying(id));
    EXPECT_EQ(render(0.3).peak, 0.f);

    m_audio.resumeAll();
    EXPECT_TRUE(m_audio.isBackgroundMusicPlaying());
    EXPECT_GT(render(0.2).peak, 0.6f);  // both again: louder than either alone

    m_audio.stopEffect(id);
    EXPECT_FALSE(m_audio.isEffectPlaying(id));
    render(0.02);
    EXPECT_NEAR(render(0.2).crossings, 600, 30);  // the music alone

    m_audio.stopBackgroundMusic(true);
    EXPECT_EQ(m_audio.currentBackgroundMusic(), "");
    EXPECT_EQ(render(0.1).peak, 0.f);
}

TEST_F(AudioEngineTest, EffectsEndStopAndGiveWayWhenEveryVoiceIsBusy) {
    const std::string blip = sound("blip.spd", testsupport::toneSpd(700, 0.1, 0.3f));
    const std::string hum = sound("hum.spd", testsupport::toneSpd(200, 2.0, 0.01f));
    const unsigned int short1 = m_audio.playEffect(blip);
    ASSERT_NE(short1, 0u);
    render(0.2);
    EXPECT_FALSE(m_audio.isEffectPlaying(short1));

    const unsigned int looping = m_audio.playEffect(blip, true);
    std::vector<unsigned int> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(m_audio.playEffect(hum));
    for (unsigned int id : ids) ASSERT_NE(id, 0u);
    EXPECT_TRUE(m_audio.isEffectPlaying(looping));  // a looping effect is not taken
    EXPECT_FALSE(m_audio.isEffectPlaying(ids.front()));
    EXPECT_TRUE(m_audio.isEffectPlaying(ids.back()));
    render(0.5);
    EXPECT_TRUE(m_audio.isEffectPlaying(looping));

    m_audio.stopAllEffects();
    EXPECT_FALSE(m_audio.isEffectPlaying(looping));
    EXPECT_FALSE(m_audio.isEffectPlaying(ids.back()));
    EXPECT_EQ(render(0.1).peak, 0.f);
}

// Twenty-four effects play together; the twenty-fifth takes the voice of the oldest.
TEST_F(AudioEngineTest, TheTwentyFifthEffectTakesTheOldestVoice) {
    const std::string hum = sound("hum.spd", testsupport::toneSpd(200, 2.0, 0.01f));
    std::vector<unsigned int> ids;
    for (int i = 0; i < 24; ++i) ids.push_back(m_audio.playEffect(hum));
    for (unsigned int id : ids) ASSERT_NE(id, 0u);
    for (unsigned int id : ids) EXPECT_TRUE(m_audio.isEffectPlaying(id));
    const unsigned int late = m_audio.playEffect(hum);
    ASSERT_NE(late, 0u);
    EXPECT_TRUE(m_audio.isEffectPlaying(late));
    EXPECT_FALSE(m_audio.isEffectPlaying(ids[0]));
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_TRUE(m_audio.isEffectPlaying(ids[i])) << i;
}

TEST_F(AudioEngineTest, AnEffectIsKeptByPathUntilItIsUnloaded) {
    const std::string path = sound("kept.spd", testsupport::toneSpd(600, 0.2, 0.5f));
    ASSERT_TRUE(m_audio.preloadEffect(path));
    std::remove(path.c_str());
    EXPECT_NE(m_audio.playEffect(path), 0u);
    m_audio.unloadEffect(path);
    EXPECT_EQ(m_audio.playEffect(path), 0u);
    EXPECT_TRUE(logged("cannot play effect " + path + ": cannot read the file"));
}

TEST_F(AudioEngineTest, MissingOrDamagedFilesAreNamedOnceAndStaySilent) {
    const std::string good = testsupport::toneSpd(440, 0.5, 0.5f);
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"missing.spd", "", "cannot read the file"},
        {"garbage.spd", std::string(3000, '\x5a'), "not Ogg Vorbis data"},
        {"cut.spd", good.substr(0, 40), "cannot play"},
    };
    for (const auto& c : cases) {
        const std::string path = c.bytes.empty() ? m_dir.file(c.name) : sound(c.name, c.bytes);
        m_audio.playBackgroundMusic(path, true);
        m_audio.playBackgroundMusic(path, true);
        EXPECT_EQ(m_audio.playEffect(path), 0u) << c.name;
        EXPECT_EQ(render(0.2).peak, 0.f) << c.name;
        EXPECT_TRUE(logged("audio: cannot play music " + path)) << c.name;
        EXPECT_TRUE(logged(c.reason)) << c.name;
        // The track asked for is still the current one, as callers expect.
        EXPECT_EQ(m_audio.currentBackgroundMusic(), path);
    }
    int musicLines = 0;
    for (const auto& l : g_lines) musicLines += l.find("cannot play music") != std::string::npos;
    EXPECT_EQ(musicLines, 3);
    // A damaged effect is not decoded again on every play; unloading it forgets the refusal,
    // and a missing one is looked for again.
    sound("garbage.spd", good);
    sound("missing.spd", good);
    EXPECT_EQ(m_audio.playEffect(m_dir.file("garbage.spd")), 0u);
    EXPECT_NE(m_audio.playEffect(m_dir.file("missing.spd")), 0u);
    m_audio.unloadEffect(m_dir.file("garbage.spd"));
    EXPECT_NE(m_audio.playEffect(m_dir.file("garbage.spd")), 0u);
}

// A track damaged in its middle plays what can be read and then ends, named in the log.
TEST_F(AudioEngineTest, ATrackThatBreaksOffEndsWithoutHarm) {
    std::string bytes = testsupport::toneSpd(440, 2.0, 0.5f);
    for (size_t i = bytes.size() / 2; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(i * 7);
    const std::string path = sound("broken.spd", bytes);
    m_audio.playBackgroundMusic(path, true);
    for (int i = 0; i < 40; ++i) render(0.1);
    EXPECT_EQ(render(0.2).peak, 0.f);
}

// The game's engine: a machine without a sound device plays into the loopback device, which
// the mixer thread renders in real time.
TEST(AudioEngineAutomatic, WithoutADeviceTheMixerRendersTheLoopbackInRealTime) {
    setenv("TOLVANE_AUDIO", "loopback", 1);
    testsupport::TempDir dir;
    const std::string path = dir.file("title.spd");
    testsupport::writeFile(path, testsupport::toneSpd(440, 1.0, 0.5f));
    eng::AudioEngine audio(eng::AudioEngine::Output::Automatic);
    float none[2];
    EXPECT_FALSE(audio.renderLoopback(none, 1));
    audio.playBackgroundMusic(path, true);
    EXPECT_EQ(audio.outputName(), "loopback");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.loopbackPeakSinceMusicStarted() < 0.3f && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(audio.loopbackPeakSinceMusicStarted(), 0.3f);
    unsetenv("TOLVANE_AUDIO");
}

}  // namespace
