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

}  // namespace eng
