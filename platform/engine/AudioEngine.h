#pragma once
// Background music and sound effects on OpenAL. One music track at a time, streamed from its
// ".spd" file a few blocks ahead; effects are decoded whole and kept by path. The sound device
// is opened with the first sound; a machine without one plays into OpenAL's loopback device,
// so every call works the same everywhere and tests can render what was played.
// All calls are for the main thread; the engine's mixer thread keeps the streams fed.

#include <atomic>
#include <memory>
#include <string>

namespace eng {

class AudioEngine {
public:
    enum class Output {
        // The system's sound device; without one (or with TOLVANE_AUDIO=loopback in the
        // environment) the loopback device, which the mixer thread renders in real time.
        Automatic,
        // The loopback device only, rendered by the caller through renderLoopback().
        Loopback,
    };
    // The loopback device's format: interleaved stereo floats at this rate.
    static constexpr int kLoopbackRate = 44100;

    // The game's engine (automatic output).
    static AudioEngine* getInstance();

    explicit AudioEngine(Output output);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Replaces the current track. A file that cannot be read or decoded is named once in the
    // error log and the track stays silent.
    void playBackgroundMusic(const std::string& path, bool loop);
    // Stops the track; with `releaseData` its data is dropped and the name forgotten as well.
    void stopBackgroundMusic(bool releaseData);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True from playBackgroundMusic until the track is stopped or paused, or a track that does
    // not loop has played to its end.
    bool isBackgroundMusicPlaying() const { return m_playing.load(); }
    bool isBackgroundMusicPaused() const { return m_paused; }
    const std::string& currentBackgroundMusic() const { return m_current; }
    bool isLooping() const { return m_loop; }
    // Tracks started since the engine was made.
    int playCount() const { return m_playCount; }

    // Volumes from 0 (silent) to 1 (full); values outside are clamped. They act on what plays.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    // Starts an effect; its id (never 0), or 0 when it cannot be played (the file is named in
    // the error log). When every voice is busy the oldest effect that does not loop gives way.
    unsigned int playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned int id);
    // Playing or paused.
    bool isEffectPlaying(unsigned int id) const;
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // Decodes an effect into the cache ahead of its first use; false when it cannot be read.
    bool preloadEffect(const std::string& path);
    // Stops the effect's voices and drops its data.
    void unloadEffect(const std::string& path);

    // Everything: the effects, then the music (the app leaving and coming back to the screen).
    void pauseAll();
    void resumeAll();
    void stopAll();

    // "none" before the first sound (or when no output could be opened), "loopback" or
    // "device <name>".
    std::string outputName() const;
    // Loopback output only: renders `frames` stereo frames into `out` (2 * frames floats),
    // advancing everything that plays by that time. False for any other output.
    bool renderLoopback(float* out, int frames);
    // Largest sample magnitude the loopback device rendered since the current track started.
    float loopbackPeakSinceMusicStarted() const;

private:
    struct Impl;
    Output m_output;
    std::unique_ptr<Impl> m_impl;
    std::string m_current;
    std::atomic<bool> m_playing{false};
    bool m_paused = false;
    bool m_loop = false;
    int m_playCount = 0;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
};

}  // namespace eng
