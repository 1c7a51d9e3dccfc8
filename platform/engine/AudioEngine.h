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

private:
    AudioEngine() = default;
    std::string m_current;
    bool m_playing = false;
    bool m_loop = false;
    int m_playCount = 0;
};

}  // namespace eng
