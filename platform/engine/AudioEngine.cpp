#include "engine/AudioEngine.h"

namespace eng {

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine engine;
    return &engine;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    m_current = path;
    m_loop = loop;
    m_playing = !path.empty();
    ++m_playCount;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    m_playing = false;
    if (releaseData) m_current.clear();
}

static float clampVolume(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
}

}  // namespace eng
