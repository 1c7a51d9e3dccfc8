#pragma once
// Background music: one looping track at a time. The device build hands the track to the
// platform's player; without one (the desktop host, tests) only the current track and its
// state are kept, so callers behave the same everywhere.

#include <string>

namespace eng {

class AudioEngine {
public:
    static AudioEngine* getInstance();

    // Replaces the current track.
    void playBackgroundMusic(const std::string& path, bool loop);
    // Stops the track; with `releaseData` its data is dropped as well.
    void stopBackgroundMusic(bool releaseData);
    bool isBackgroundMusicPlaying() const { return m_playing; }
    const std::string& currentBackgroundMusic() const { return m_current; }
    bool isLooping() const { return m_loop; }
    // Tracks started since the process began.
    int playCount() const { return m_playCount; }
    // Volumes from 0 (silent) to 1 (full); values outside are clamped.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

private:
    AudioEngine() = default;
    std::string m_current;
    bool m_playing = false;
    bool m_loop = false;
    int m_playCount = 0;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
};

}  // namespace eng
