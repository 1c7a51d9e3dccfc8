/*
 * Plays one streamed music track and a set of short cached effects through OpenAL, either on a
 * sound device or on a loopback device that renders into memory. The public calls work under a
 * process-wide lock, make their context current and change the state in Impl; the output is opened
 * by the first call that needs it. With automatic output a mixer thread then refills the music
 * queue and frees finished effects about every 20 ms, while an engine made for loopback does this
 * when its caller asks for samples. File reading and effect decoding happen outside the lock.
 */
#include "engine/AudioEngine.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "android/log.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/SoundDecoder.h"

namespace eng {

namespace {

constexpr int kStreamBuffers = 4;
constexpr long kStreamFrames = 8192;  // per buffer: about 0.75 s queued at 44.1 kHz
constexpr int kMaxVoices = 24;
constexpr size_t kMaxEffectSeconds = 30;
// 32 MiB holds about 190 s of 16-bit stereo at 44.1 kHz, which takes 176,400 bytes a second.
constexpr size_t kEffectCacheBytes = 32u << 20;
constexpr int kRenderChunk = 1024;
constexpr auto kMixerPeriod = std::chrono::milliseconds(20);
// The mixer renders at most this much at once after a stall, so a long pause is not made up.
constexpr double kMaxCatchUpSeconds = 0.25;
// Linear sample level, 60 dB below full scale.
constexpr float kAudibleLevel = 1e-3f;

// OpenAL has one current context per process: every engine's calls run under this lock with
// their own context made current.
std::mutex& alMutex() {
    static std::mutex m;
    return m;
}
ALCcontext* g_currentContext = nullptr;

// Skips the switch when the context is already current. A null context is ignored, so without an
// output the previous one stays current.
void makeCurrent(ALCcontext* context) {
    if (context && context != g_currentContext) {
        alcMakeContextCurrent(context);
        g_currentContext = context;
    }
}

float clampVolume(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}

ALenum formatFor(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// A 2D game's sounds are not placed in space: a mono sound is played as the same samples on
// both sides (OpenAL would pan it to the middle, a few decibels down on each side).
void monoToStereo(int16_t* samples, size_t frames) {
    // Runs from the end because it expands in place: frame i lands at 2i and 2i + 1, which would
    // overwrite frames not yet read if it ran forward. With two frames, the second moves to 2 and
    // 3 before the first fills 0 and 1. The buffer must hold 2 * frames samples.
    for (size_t i = frames; i-- > 0;) samples[2 * i] = samples[2 * i + 1] = samples[i];
}

// Whether asking OpenAL for a device is worth it: a sound server or a sound card is there.
// Without either the attempt fails after the sound libraries print their complaints.
bool soundDeviceLikely() {
#ifdef __ANDROID__
    return true;
#else
    struct stat st;
    if (std::getenv("PULSE_SERVER")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
        // Relative to the user's runtime directory, where the PulseAudio and PipeWire servers put
        // their sockets.
        for (const char* socket : {"/pulse/native", "/pipewire-0"})
            if (::stat((std::string(run) + socket).c_str(), &st) == 0) return true;
    }
    FILE* f = std::fopen("/proc/asound/cards", "r");
    if (!f) return ::stat("/dev/dsp", &st) == 0;
    char line[128] = {0};
    // With no card the kernel's list starts with dashes instead of a card number.
    const bool card = std::fgets(line, sizeof line, f) && line[0] && std::strncmp(line, "---", 3) != 0;
    std::fclose(f);
    return card;
#endif
}

// Lets the environment make automatic output skip the device and render to memory.
bool wantsLoopback() {
    const char* v = std::getenv("TOLVANE_AUDIO");
    return v && std::strcmp(v, "loopback") == 0;
}

// The attribute lets the compiler check the arguments against the format, as for printf.
void logInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    __android_log_vprint(ANDROID_LOG_INFO, "audio", fmt, ap);
    va_end(ap);
}

}  // namespace

// Holds the OpenAL objects and the mixer's state. Its methods expect the caller to hold alMutex,
// except close and runMixer, which take it themselves.
struct AudioEngine::Impl {
    AudioEngine& owner;
    const Output output;

    // The output.
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool opened = false;  // tried, whatever the result
    bool loopback = false;
    bool directChannels = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::string name = "none";

    // The music stream.
    ALuint musicSource = 0;
    ALuint musicBuffers[kStreamBuffers] = {};
    // Used as a stack: the first idleCount entries are the buffers that are not queued on the
    // source.
    ALuint idle[kStreamBuffers] = {};
    int idleCount = 0;
    SoundDecoder music;
    std::string musicPath;  // the mixer's own copies of the track's name and switches
    bool musicLoop = false;
    bool musicPaused = false;
    bool musicOpen = false;     // a decoder feeds the source
    bool musicDrained = false;  // the decoder has given its last block
    long passFrames = 0;        // frames of the current pass through the file (looping)
    std::vector<int16_t> block = std::vector<int16_t>(kStreamFrames * SoundDecoder::kMaxChannels);

    // The effects.
    struct Voice {
        ALuint source = 0;
        ALuint buffer = 0;
        unsigned int id = 0;  // 0: free
        bool loop = false;
        bool paused = false;
    };
    std::vector<Voice> voices;
    struct Cached {
        ALuint buffer = 0;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, Cached> cache;
    // Effects whose data was read and refused: not decoded again on every play.
    std::unordered_set<std::string> refused;
    // Sum of bytes over the cache; each insert and erase must adjust it.
    size_t cacheBytes = 0;
    // Counts uses; the highest stamp marks the effect used last, which evictFor relies on.
    uint64_t useClock = 0;
    unsigned int nextId = 1;

    // The mixer thread (automatic output).
    std::thread mixer;
    std::condition_variable wake;
    bool stopMixer = false;
    std::chrono::steady_clock::time_point lastRender;
    // Receives the mixer's loopback samples, which nobody hears; rendering them is what moves
    // playback on.
    std::vector<float> scratch;
    float peakSinceMusic = 0.f;
    bool audibleSaid = false;

    Impl(AudioEngine& o, Output out) : owner(o), output(out) {}

    // Under the lock. Opens the output on first use; false when there is none.
    bool ready() {
        if (!opened) open();
        makeCurrent(context);
        return context != nullptr;
    }

    void open() {
        // Set before trying, so a failed open is not repeated by every sound.
        opened = true;
        if (output == Output::Automatic && !wantsLoopback() && soundDeviceLikely()) {
            if ((device = alcOpenDevice(nullptr))) {
                if ((context = alcCreateContext(device, nullptr))) {
                    const ALCchar* n = alcGetString(device, ALC_DEVICE_SPECIFIER);
                    name = std::string("device ") + (n ? n : "?");
                } else {
                    alcCloseDevice(device);
                    device = nullptr;
                }
            }
        }
        // Also the way in for an engine made for loopback, which skips the device attempt above.
        if (!context) openLoopback();
        if (!context) {
            logErrorOnce("audio:output", "audio: no sound output could be opened; sounds stay silent");
            return;
        }
        makeCurrent(context);
        // Extensions and sources belong to a context, so this has to follow makeCurrent.
        directChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
        alGenSources(1, &musicSource);
        alGenBuffers(kStreamBuffers, musicBuffers);
        // Relative to the listener with the default position, so the sound is not moved or
        // weakened by distance.
        alSourcei(musicSource, AL_SOURCE_RELATIVE, AL_TRUE);
        if (directChannels) alSourcei(musicSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        resetStreamBuffers();
        // Room for the limit freeVoice keeps, so push_back does not move voices that a pointer
        // refers to.
        voices.reserve(kMaxVoices);
        // The caller holds the lock, so the new thread waits until opening is complete. Loopback
        // engines have no thread: renderLoopback drives them.
        if (output == Output::Automatic) {
            lastRender = std::chrono::steady_clock::now();
            mixer = std::thread([this] { runMixer(); });
        }
    }

    void openLoopback() {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return;
        auto openDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        renderSamples =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openDevice || !renderSamples || !(device = openDevice(nullptr))) return;
        // Pairs of name and value ended by 0. Stereo floats are what render expects when it counts
        // two samples per frame.
        const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                kLoopbackRate,
                                ALC_HRTF_SOFT,
                                ALC_FALSE,
                                0};
        if (!(context = alcCreateContext(device, attrs))) {
            alcCloseDevice(device);
            device = nullptr;
            return;
        }
        loopback = true;
        name = "loopback";
        scratch.resize(static_cast<size_t>(kRenderChunk) * 2);
    }

    void close() {
        if (mixer.joinable()) {
            {
                // Changed under the lock, so the mixer cannot miss the wake-up between testing the
                // flag and going to sleep.
                std::lock_guard<std::mutex> lock(alMutex());
                stopMixer = true;
            }
            wake.notify_all();
            // Joined without the lock, which the mixer needs to wake and leave its loop.
            mixer.join();
        }
        std::lock_guard<std::mutex> lock(alMutex());
        if (!context) return;
        makeCurrent(context);
        alSourceStop(musicSource);
        // A buffer still attached to a source cannot be deleted, so each source lets go first.
        alSourcei(musicSource, AL_BUFFER, 0);
        alDeleteSources(1, &musicSource);
        alDeleteBuffers(kStreamBuffers, musicBuffers);
        for (Voice& v : voices) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
        }
        for (auto& [path, c] : cache) alDeleteBuffers(1, &c.buffer);
        // A context must not be current when it is destroyed; clearing the record makes another
        // engine's next call switch to its own.
        alcMakeContextCurrent(nullptr);
        g_currentContext = nullptr;
        alcDestroyContext(context);
        alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }

    // ---- music ----

    void resetStreamBuffers() {
        // Stopped first, as a playing source refuses a change of buffer. Setting buffer 0 empties
        // the queue, so all four are idle again.
        alSourceStop(musicSource);
        alSourcei(musicSource, AL_BUFFER, 0);
        for (int i = 0; i < kStreamBuffers; ++i) idle[i] = musicBuffers[i];
        idleCount = kStreamBuffers;
    }

    // Fills `buffer` with the next block of the track; false when there is nothing more.
    bool fillBlock(ALuint buffer) {
        if (musicDrained) return false;
        const int ch = music.channels();
        long frames = 0;
        // Reads until the block is full, since one read may give less. A loop restart happens
        // inside a block, which leaves no gap: for a 10,000-frame track the second block takes the
        // last 1,808 frames and then 6,384 from the start.
        while (frames < kStreamFrames) {
            const long got = music.read(block.data() + frames * ch, kStreamFrames - frames);
            if (got < 0) {
                logErrorOnce("audio:" + musicPath, "audio: music %s is damaged: %s", musicPath.c_str(),
                             music.error().c_str());
                // Frames decoded before the damage are still played, then the track ends.
                musicDrained = true;
                break;
            }
            if (got == 0) {
                // A looping track starts again; one that gave nothing in a whole pass stops.
                if (musicLoop && passFrames > 0 && music.rewind()) {
                    passFrames = 0;
                    continue;
                }
                musicDrained = true;
                break;
            }
            frames += got;
            passFrames += got;
        }
        // A short last block is still queued; only an empty one means the end.
        if (frames == 0) return false;
        int outChannels = ch;
        if (ch == 1 && directChannels) {
            monoToStereo(block.data(), static_cast<size_t>(frames));
            outChannels = 2;
        }
        // The size is in bytes, 2 per sample: a full stereo block is 8192 * 2 * 2 = 32,768.
        alBufferData(buffer, formatFor(outChannels), block.data(),
                     static_cast<ALsizei>(frames * outChannels * 2), music.rate());
        return true;
    }

    // Takes back played buffers, refills them and keeps the source going; the same call covers the
    // start, a refill and the end of the track.
    void feedMusic() {
        if (!musicOpen) return;
        ALint processed = 0;
        alGetSourcei(musicSource, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0 && idleCount < kStreamBuffers) {
            ALuint b = 0;
            alSourceUnqueueBuffers(musicSource, 1, &b);
            idle[idleCount++] = b;
        }
        // A buffer leaves the idle stack only after it is filled and queued, so it is not lost
        // when the track has no more data.
        while (idleCount > 0 && fillBlock(idle[idleCount - 1])) {
            alSourceQueueBuffers(musicSource, 1, &idle[idleCount - 1]);
            --idleCount;
        }
        ALint queued = 0, state = 0;
        alGetSourcei(musicSource, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(musicSource, AL_SOURCE_STATE, &state);
        // The queue is filled even while paused, but the source must not be started.
        if (musicPaused) return;
        if (queued > 0 && state != AL_PLAYING) {
            alSourcePlay(musicSource);  // the start, or again after the stream ran dry
        } else if (queued == 0 && musicDrained) {
            // The decoder has finished and the last buffer has been played, so the track is over.
            musicOpen = false;
            owner.m_playing.store(false);
        }
    }

    // ---- effects ----

    void releaseVoice(Voice& v) {
        alSourceStop(v.source);
        // Detached so that the buffer can be deleted; the source itself is kept for the next
        // effect.
        alSourcei(v.source, AL_BUFFER, 0);
        v.id = 0;
        v.buffer = 0;
        v.paused = false;
    }

    void reapVoices() {
        for (Voice& v : voices) {
            // A paused voice is not finished and keeps its place.
            if (!v.id || v.paused) continue;
            ALint state = 0;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            if (state == AL_STOPPED || state == AL_INITIAL) releaseVoice(v);
        }
    }

    Voice* findVoice(unsigned int id) {
        // Free voices have id 0, so looking for 0 would find one of them.
        if (!id) return nullptr;
        for (Voice& v : voices)
            if (v.id == id) return &v;
        return nullptr;
    }

    // Tries a finished or free voice, then a new source up to 24, then the oldest effect that does
    // not loop. Returns null when a source cannot be made or all voices loop.
    Voice* freeVoice() {
        reapVoices();
        for (Voice& v : voices)
            if (!v.id) return &v;
        if (voices.size() < kMaxVoices) {
            Voice v;
            // Clears an older error, so the test below speaks only of alGenSources.
            alGetError();
            alGenSources(1, &v.source);
            if (alGetError() != AL_NO_ERROR) return nullptr;
            alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
            if (directChannels) alSourcei(v.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
            voices.push_back(v);
            return &voices.back();
        }
        // The oldest effect that does not loop gives way (ids grow with time).
        Voice* oldest = nullptr;
        for (Voice& v : voices)
            if (!v.loop && (!oldest || v.id < oldest->id)) oldest = &v;
        if (oldest) releaseVoice(*oldest);
        return oldest;
    }

    bool bufferInUse(ALuint buffer) const {
        for (const Voice& v : voices)
            if (v.id && v.buffer == buffer) return true;
        return false;
    }

    // Drops the least recently used effects until the new one fits. Buffers held by a voice are
    // passed over; when nothing else is left it gives up, so the cache can exceed its limit.
    void evictFor(size_t bytes) {
        while (cacheBytes + bytes > kEffectCacheBytes) {
            auto victim = cache.end();
            for (auto it = cache.begin(); it != cache.end(); ++it)
                if (!bufferInUse(it->second.buffer) &&
                    (victim == cache.end() || it->second.lastUse < victim->second.lastUse))
                    victim = it;
            if (victim == cache.end()) return;
            alDeleteBuffers(1, &victim->second.buffer);
            cacheBytes -= victim->second.bytes;
            cache.erase(victim);
        }
    }

    // ---- output ----

    void service() {
        feedMusic();
        reapVoices();
    }

    bool effectsActive() const {
        for (const Voice& v : voices)
            if (v.id && !v.paused) return true;
        return false;
    }

    void render(float* out, int frames) {
        // In chunks, with the stream serviced before each, so that a long request does not run the
        // music queue dry.
        while (frames > 0) {
            const int n = std::min(frames, kRenderChunk);
            service();
            renderSamples(device, out, n);
            float peak = 0.f;
            for (int i = 0; i < n * 2; ++i) peak = std::max(peak, std::fabs(out[i]));
            if (owner.m_playing.load() && musicOpen) {
                peakSinceMusic = std::max(peakSinceMusic, peak);
                // With an effect sounding, the level would not prove that the music is heard.
                if (!audibleSaid && peak > kAudibleLevel && !effectsActive()) {
                    audibleSaid = true;
                    logInfo("music %s audible on the loopback output (peak %.2f)", musicPath.c_str(), peak);
                }
            }
            out += n * 2;
            frames -= n;
        }
    }

    void runMixer() {
        std::unique_lock<std::mutex> lock(alMutex());
        while (!stopMixer) {
            // Waiting gives up the lock, which lets the public calls in; it is held again for the
            // work.
            wake.wait_for(lock, kMixerPeriod, [this] { return stopMixer; });
            if (stopMixer) break;
            makeCurrent(context);
            // A device pulls its own samples, so only the queue and the voices need care.
            if (!loopback) {
                service();
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            double seconds = std::chrono::duration<double>(now - lastRender).count();
            lastRender = now;
            seconds = std::min(seconds, kMaxCatchUpSeconds);
            const int frames = static_cast<int>(seconds * kLoopbackRate);
            for (int left = frames; left > 0; left -= kRenderChunk)
                render(scratch.data(), std::min(left, kRenderChunk));
        }
    }
};

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine engine(Output::Automatic);
    return &engine;
}

AudioEngine::AudioEngine(Output output) : m_output(output), m_impl(std::make_unique<Impl>(*this, output)) {
    // The lock is made first, so that it outlives the game's engine at exit.
    alMutex();
}

AudioEngine::~AudioEngine() {
    m_impl->close();
}

namespace {

bool readSound(const std::string& path, std::vector<unsigned char>& bytes) {
    return FileUtils::getInstance()->getFileBytes(path, bytes) && !bytes.empty();
}

}  // namespace

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    std::vector<unsigned char> bytes;
    // Read before taking the lock, so slow storage does not hold up the mixer.
    const bool read = !path.empty() && readSound(path, bytes);
    std::lock_guard<std::mutex> lock(alMutex());
    // These record the request and change even when there is no output or the file cannot be
    // played.
    m_current = path;
    m_loop = loop;
    m_paused = false;
    m_playing.store(!path.empty());
    ++m_playCount;
    Impl& s = *m_impl;
    if (!s.ready()) return;
    s.resetStreamBuffers();
    s.musicPath = path;
    s.musicLoop = loop;
    s.musicPaused = false;
    s.musicOpen = false;
    s.musicDrained = false;
    s.passFrames = 0;
    s.peakSinceMusic = 0.f;
    s.audibleSaid = false;
    // An empty path has stopped the old track and starts nothing.
    if (path.empty()) return;
    std::string error = "cannot read the file";
    if (!read || !s.music.open(std::move(bytes), error)) {
        logErrorOnce("audio:" + path, "audio: cannot play music %s: %s", path.c_str(), error.c_str());
        return;
    }
    s.musicOpen = true;
    alSourcef(s.musicSource, AL_GAIN, m_musicVolume);
    s.feedMusic();
    logInfo("music %s started%s on the %s output", path.c_str(), loop ? " (looping)" : "", s.name.c_str());
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    std::lock_guard<std::mutex> lock(alMutex());
    m_playing.store(false);
    m_paused = false;
    if (releaseData) m_current.clear();
    Impl& s = *m_impl;
    // Does not open an output just to stop it.
    if (!s.context) return;
    makeCurrent(s.context);
    s.resetStreamBuffers();
    s.musicOpen = false;
    s.musicPaused = false;
    // The decoder (and the file's bytes) stay until the next track unless released here.
    if (releaseData) s.music.close();
}

void AudioEngine::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> lock(alMutex());
    if (!m_playing.load()) return;
    m_paused = true;
    m_playing.store(false);
    Impl& s = *m_impl;
    // Tells feedMusic not to restart the source, which it would do on finding it not playing.
    s.musicPaused = true;
    if (!s.context) return;
    makeCurrent(s.context);
    alSourcePause(s.musicSource);
}

void AudioEngine::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> lock(alMutex());
    if (!m_paused) return;
    m_paused = false;
    Impl& s = *m_impl;
    s.musicPaused = false;
    const bool ended = s.context && !s.musicOpen && s.musicDrained;
    m_playing.store(!ended && !m_current.empty());
    if (!s.context || !s.musicOpen) return;
    makeCurrent(s.context);
    ALint queued = 0;
    alGetSourcei(s.musicSource, AL_BUFFERS_QUEUED, &queued);
    // With nothing queued, the start is left to the next feedMusic.
    if (queued > 0) alSourcePlay(s.musicSource);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    std::lock_guard<std::mutex> lock(alMutex());
    if (!m_impl->context) return;
    makeCurrent(m_impl->context);
    alSourcef(m_impl->musicSource, AL_GAIN, m_musicVolume);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    std::lock_guard<std::mutex> lock(alMutex());
    if (!m_impl->context) return;
    makeCurrent(m_impl->context);
    for (const Impl::Voice& v : m_impl->voices) alSourcef(v.source, AL_GAIN, m_effectsVolume);
}

// Works in three stages: a locked look in the cache, reading and decoding without the lock, and a
// locked upload. State seen in the first may have changed by the third.
bool AudioEngine::preloadEffect(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(alMutex());
        Impl& s = *m_impl;
        if (!s.ready()) return false;
        auto it = s.cache.find(path);
        if (it != s.cache.end()) {
            it->second.lastUse = ++s.useClock;
            return true;
        }
        if (s.refused.count(path)) return false;
    }
    // Read and decoded outside the lock, so the mixer is not held up.
    std::vector<unsigned char> bytes;
    std::vector<int16_t> pcm;
    int channels = 0, rate = 0;
    std::string error = "cannot read the file";
    const bool bytesRead = !path.empty() && readSound(path, bytes);
    // Decoding is capped at 30 s of the highest rate, which bounds the memory; the real rate is
    // known only afterwards, so the exact test follows. At 22,050 Hz it allows 661,500 frames.
    bool ok =
        bytesRead && SoundDecoder::decodeAll(std::move(bytes), kMaxEffectSeconds * SoundDecoder::kMaxRate,
                                             pcm, channels, rate, error);
    if (ok && pcm.size() / static_cast<size_t>(channels) > kMaxEffectSeconds * static_cast<size_t>(rate)) {
        error = "longer than " + std::to_string(kMaxEffectSeconds) + " s";
        ok = false;
    }
    if (!ok) {
        logErrorOnce("audio:" + path, "audio: cannot play effect %s: %s", path.c_str(), error.c_str());
        // A missing file may come with an update; damaged data stays damaged.
        if (!bytesRead) return false;
        std::lock_guard<std::mutex> lock(alMutex());
        m_impl->refused.insert(path);
        return false;
    }
    std::lock_guard<std::mutex> lock(alMutex());
    Impl& s = *m_impl;
    makeCurrent(s.context);
    // Another thread may have loaded the same effect meanwhile; this copy is then dropped.
    if (s.cache.count(path)) return true;
    if (channels == 1 && s.directChannels) {
        const size_t frames = pcm.size();
        pcm.resize(frames * 2);
        monoToStereo(pcm.data(), frames);
        channels = 2;
    }
    // Taken after the widening to stereo, so the cache counts what the buffer really takes.
    const size_t bytesNeeded = pcm.size() * sizeof(int16_t);
    s.evictFor(bytesNeeded);
    Impl::Cached c;
    alGetError();
    alGenBuffers(1, &c.buffer);
    alBufferData(c.buffer, formatFor(channels), pcm.data(), static_cast<ALsizei>(bytesNeeded), rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &c.buffer);
        logErrorOnce("audio:" + path, "audio: cannot play effect %s: the output refused its data",
                     path.c_str());
        return false;
    }
    c.bytes = bytesNeeded;
    c.lastUse = ++s.useClock;
    s.cacheBytes += bytesNeeded;
    s.cache.emplace(path, c);
    return true;
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop) {
    if (!preloadEffect(path)) return 0;
    std::lock_guard<std::mutex> lock(alMutex());
    Impl& s = *m_impl;
    auto it = s.cache.find(path);
    if (it == s.cache.end() || !s.ready()) return 0;  // evicted by another thread's load: rare
    Impl::Voice* v = s.freeVoice();
    if (!v) return 0;
    it->second.lastUse = ++s.useClock;
    v->buffer = it->second.buffer;
    v->loop = loop;
    v->paused = false;
    v->id = s.nextId++;
    // Wraps past 0, which means a free voice here and a failure to the caller.
    if (s.nextId == 0) s.nextId = 1;
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(v->buffer));
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(v->source, AL_GAIN, m_effectsVolume);
    alSourcePlay(v->source);
    return v->id;
}

void AudioEngine::stopEffect(unsigned int id) {
    std::lock_guard<std::mutex> lock(alMutex());
    if (!m_impl->context) return;
    makeCurrent(m_impl->context);
    if (Impl::Voice* v = m_impl->findVoice(id)) m_impl->releaseVoice(*v);
}

bool AudioEngine::isEffectPlaying(unsigned int id) const {
    std::lock_guard<std::mutex> lock(alMutex());
    if (!m_impl->context) return false;
    makeCurrent(m_impl->context);
    Impl::Voice* v = m_impl->findVoice(id);
    if (!v) return false;
    if (v->paused) return true;
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(alMutex());
    if (!m_impl->context) return;
    makeCurrent(m_impl->context);
    for (Impl::Voice& v : m_impl->voices)
        if (v.id) m_impl->releaseVoice(v);
}

void AudioEngine::pauseAllEffects() {
    std::lock_guard<std::mutex> lock(alMutex());
    if (!m_impl->context) return;
    makeCurrent(m_impl->context);
    for (Impl::Voice& v : m_impl->voices) {
        if (!v.id || v.paused) continue;
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // Finished effects are left alone, so resumeAllEffects does not play them again.
        if (state != AL_PLAYING) continue;
        alSourcePause(v.source);
        v.paused = true;
    }
}

void AudioEngine::resumeAllEffects() {
    std::lock_guard<std::mutex> lock(alMutex());
    if (!m_impl->context) return;
    makeCurrent(m_impl->context);
    for (Impl::Voice& v : m_impl->voices) {
        if (!v.id || !v.paused) continue;
        v.paused = false;
        alSourcePlay(v.source);
    }
}

void AudioEngine::unloadEffect(const std::string& path) {
    std::lock_guard<std::mutex> lock(alMutex());
    Impl& s = *m_impl;
    // Also gives a refused file another chance at the next load.
    s.refused.erase(path);
    auto it = s.cache.find(path);
    if (!s.context || it == s.cache.end()) return;
    makeCurrent(s.context);
    for (Impl::Voice& v : s.voices)
        if (v.id && v.buffer == it->second.buffer) s.releaseVoice(v);
    alDeleteBuffers(1, &it->second.buffer);
    s.cacheBytes -= it->second.bytes;
    s.cache.erase(it);
}

void AudioEngine::pauseAll() {
    // Each call takes the lock itself, and a std::mutex cannot be locked twice by one thread, so
    // it must not be held here.
    pauseAllEffects();
    pauseBackgroundMusic();
}

void AudioEngine::resumeAll() {
    resumeAllEffects();
    resumeBackgroundMusic();
}

void AudioEngine::stopAll() {
    stopAllEffects();
    stopBackgroundMusic(false);
}

std::string AudioEngine::outputName() const {
    std::lock_guard<std::mutex> lock(alMutex());
    return m_impl->name;
}

bool AudioEngine::renderLoopback(float* out, int frames) {
    // Only for an engine made for loopback, since it has no mixer thread drawing samples too. The
    // array must hold 2 * frames floats.
    if (m_output != Output::Loopback || !out || frames < 0) return false;
    std::lock_guard<std::mutex> lock(alMutex());
    Impl& s = *m_impl;
    if (!s.ready() || !s.loopback) return false;
    s.render(out, frames);
    return true;
}

float AudioEngine::loopbackPeakSinceMusicStarted() const {
    std::lock_guard<std::mutex> lock(alMutex());
    // Set back to 0 by each playBackgroundMusic that has an output; stays 0 on a device, where
    // render does not run.
    return m_impl->peakSinceMusic;
}

}  // namespace eng
