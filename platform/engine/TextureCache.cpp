#include "engine/TextureCache.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "android/log.h"
#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImagePvrGz.h"
#include "engine/ImageTex.h"
#include "engine/Ref.h"
#include "engine/ResourceThread.h"
#include "engine/Scheduler.h"
#include "engine/Texture2D.h"

namespace eng {
namespace {
TextureCache* g_instance = nullptr;
const char* const kAsyncTimerKey = "TextureCache.asyncLoads";
}  // namespace

unsigned TextureCache::s_additions = 0;

TextureCache* TextureCache::getInstance() {
    if (!g_instance) g_instance = new TextureCache();
    return g_instance;
}

void TextureCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

TextureCache::~TextureCache() {
    if (m_tickScheduled) Director::getInstance()->getScheduler()->unschedule(kAsyncTimerKey, this);
    for (AsyncLoad& load : m_async)
        if (load.target) load.target->release();
    m_async.clear();
    removeAllTextures();
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    it = m_textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    return it == m_textures.end() ? nullptr : it->second;
}

std::string TextureCache::keyForTexture(const Texture2D* texture) const {
    for (const auto& [key, tex] : m_textures)
        if (tex == texture) return key;
    return {};
}

// Reads nothing and needs no GL, so it runs on any thread: the game's own texture files by
// their extension, every other picture by its first bytes.
static bool decodePixels(const std::string& fullPath, const unsigned char* data, size_t len,
                         TexturePixels& out, std::string& error) {
    if (!data || len == 0) {
        error = "cannot read the file";
        return false;
    }
    if (isTexFile(fullPath)) return decodeTexData(data, len, out, &error);
    if (isPvrGzFile(fullPath)) return decodePvrGzData(data, len, out, &error);
    Image image;
    if (!image.initWithImageData(data, len)) {
        error = image.error();
        return false;
    }
    out.format = Texture2D::PixelFormat::RGBA8888;
    out.width = image.getWidth();
    out.height = image.getHeight();
    out.premultiplied = image.isPremultipliedAlpha();
    out.offset = 0;
    out.alpha.clear();
    out.bytes = image.takeData();
    return true;
}

static bool readPixels(const std::string& fullPath, TexturePixels& out, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getFileBytes(fullPath, bytes)) bytes.clear();
    return decodePixels(fullPath, bytes.data(), bytes.size(), out, error);
}

// A new texture of the pixels (one reference), or null with the error line.
static Texture2D* upload(const std::string& fullPath, const TexturePixels& pixels) {
    auto* texture = new Texture2D();
    if (texture->initWithPixels(pixels)) return texture;
    logErrorOnce(fullPath, "TextureCache: cannot upload %s", fullPath.c_str());
    texture->release();
    return nullptr;
}

Texture2D* TextureCache::loadFile(const std::string& fullPath) {
    TexturePixels pixels;
    std::string error;
    if (!readPixels(fullPath, pixels, error)) {
        logErrorOnce(fullPath, "TextureCache: cannot load %s: %s", fullPath.c_str(), error.c_str());
        return nullptr;
    }
    return upload(fullPath, pixels);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    return addFileImage(path, true);
}

Texture2D* TextureCache::addImageIfExists(const std::string& path) {
    return addFileImage(path, false);
}

Texture2D* TextureCache::addFileImage(const std::string& path, bool reportMissing) {
    if (path.empty()) return nullptr;
    // The key as given, then the path it resolves to (as textureForKey looks), resolved once.
    auto it = m_textures.find(path);
    FileUtils* files = FileUtils::getInstance();
    const std::string full = it != m_textures.end() ? std::string() : files->fullPathForFilename(path);
    if (it == m_textures.end()) it = m_textures.find(full);
    if (it != m_textures.end()) {
        it->second->retain();
        return it->second;
    }
    if (!files->isFileExist(full)) {
        if (reportMissing)
            logErrorOnce(full, "TextureCache: missing texture %s (%s)", path.c_str(), full.c_str());
        return nullptr;
    }
    Texture2D* texture = loadFile(full);
    if (!texture) return nullptr;
    m_textures[full] = texture;  // the reference from new is the cache's
    m_fromFile[full] = true;
    ++s_additions;
    texture->retain();  // and this one the caller's
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    if (key.empty()) return nullptr;
    if (Texture2D* found = textureForKey(key)) {
        found->retain();
        return found;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    m_textures[key] = texture;
    m_fromFile[key] = false;
    ++s_additions;
    texture->retain();
    return texture;
}

bool TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty()) return false;
    auto it = m_textures.find(key);
    texture->retain();
    if (it != m_textures.end()) {
        it->second->release();
        it->second = texture;
    } else {
        m_textures.emplace(key, texture);
    }
    m_fromFile[key] = false;
    ++s_additions;
    return true;
}

// One file's decoding. The worker fills the pixels and the error before its completion is
// posted; the main thread reads them only once `finished` says the completion ran there.
struct TextureCache::AsyncJob {
    std::string fullPath;
    uint64_t thread = 0;  // the resource thread's serial: a new thread never finishes the job
    TexturePixels pixels;
    std::string error;
    bool decoded = false;
    bool finished = false;  // main thread only
    bool used = false;      // main thread only: uploaded (or refused) once
};

std::shared_ptr<TextureCache::AsyncJob> TextureCache::decodeAsync(const std::string& fullPath) {
    auto it = m_decoding.find(fullPath);
    if (it != m_decoding.end() && it->second->thread == ResourceThread::currentSerial()) return it->second;
    auto job = std::make_shared<AsyncJob>();
    job->fullPath = fullPath;
    ResourceThread* thread = ResourceThread::getInstance();
    job->thread = thread->serial();
    thread->addLoadCommand(
        fullPath, nullptr,
        [job](Ref*, const unsigned char* data, size_t size) {
            job->decoded = decodePixels(job->fullPath, data, size, job->pixels, job->error);
        },
        [job](Ref*) { job->finished = true; });
    m_decoding[fullPath] = job;
    return job;
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, AsyncDone done) {
    if (target) target->retain();
    AsyncLoad load{path, target, std::move(done), nullptr};
    if (!path.empty() && !textureForKey(path)) {
        FileUtils* files = FileUtils::getInstance();
        const std::string full = files->fullPathForFilename(path);
        // A missing file is said when its completion is delivered.
        if (files->isFileExist(full)) load.job = decodeAsync(full);
    }
    m_async.push_back(std::move(load));
    scheduleTick();
}

void TextureCache::scheduleTick() {
    if (m_tickScheduled) return;
    m_tickScheduled = true;
    // Delivered by the frame loop: a timer that runs every tick while loads are pending. The
    // resource thread's own update (system priority) has run the decodes' completions first.
    Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            deliver(m_async.size(), m_uploadBudget);
            if (m_async.empty()) {
                m_tickScheduled = false;
                Director::getInstance()->getScheduler()->unschedule(kAsyncTimerKey, this);
            }
        },
        static_cast<void*>(this), 0.f, kRepeatForever, 0.f, false, kAsyncTimerKey);
}

void TextureCache::processAsyncCompletions() {
    const size_t count = m_async.size();
    bool waiting = false;
    for (size_t i = 0; i < count && !waiting; ++i) waiting = m_async[i].job && !m_async[i].job->finished;
    if (waiting) {
        // The loader runs its commands in order: once it is idle every decode posted so far
        // is done, and the drain runs their completions here.
        if (ResourceThread* thread = ResourceThread::peekInstance()) {
            thread->waitLoadsIdle();
            thread->drain();
        }
    }
    deliver(count, SIZE_MAX);
}

void TextureCache::forgetJob(const AsyncJob& job) {
    auto it = m_decoding.find(job.fullPath);
    if (it != m_decoding.end() && it->second.get() == &job) m_decoding.erase(it);
}

Texture2D* TextureCache::finishJob(AsyncJob& job) {
    forgetJob(job);
    const std::string& full = job.fullPath;
    if (!job.finished) {
        logErrorOnce(full, "TextureCache: cannot load %s: the loading thread stopped first", full.c_str());
        return nullptr;
    }
    if (job.used) return nullptr;
    job.used = true;
    if (!job.decoded) {
        logErrorOnce(full, "TextureCache: cannot load %s: %s", full.c_str(), job.error.c_str());
        return nullptr;
    }
    Texture2D* texture = upload(full, job.pixels);
    job.pixels = TexturePixels();  // the pixels are on the GPU now, or refused
    if (!texture) return nullptr;
    auto old = m_textures.find(full);
    if (old != m_textures.end()) old->second->release();
    m_textures[full] = texture;  // the reference from new is the cache's
    m_fromFile[full] = true;
    ++s_additions;
    texture->retain();  // and this one the caller's
    return texture;
}

void TextureCache::deliver(size_t count, size_t budget) {
    size_t spent = 0;
    while (count-- > 0 && !m_async.empty()) {
        AsyncLoad& front = m_async.front();
        AsyncJob* job = front.job.get();
        // Still decoding: later loads keep their turn. A job of a resource thread that was
        // shut down meanwhile never finishes and fails below.
        if (job && !job->finished && job->thread == ResourceThread::currentSerial()) break;
        Texture2D* texture = textureForKey(front.path);
        if (texture) {
            // There already, through another load of the file or under that key.
            texture->retain();
            if (job) {
                forgetJob(*job);
                job->used = job->finished;
                job->pixels = TexturePixels();
            }
        } else if (!job) {
            texture = addImage(front.path);  // missing (said here) or empty
        } else if (!job->finished || !job->used) {
            const size_t cost = job->decoded && job->finished ? job->pixels.uploadSize() : 0;
            if (spent > 0 && spent + cost > budget) break;
            spent += cost;
            texture = finishJob(*job);
        } else if (job->decoded) {
            // Uploaded for an earlier load and removed from the cache since: read it again.
            texture = addImage(front.path);
        }
        AsyncLoad load = std::move(front);
        m_async.pop_front();
        if (load.done) load.done(texture);
        // The callback retains what it keeps; the cache still holds its own reference.
        if (texture) texture->release();
        if (load.target) load.target->release();
    }
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second == texture) {
            m_fromFile.erase(it->first);
            it = m_textures.erase(it);
            texture->release();
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) it = m_textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    if (it == m_textures.end()) return;
    Texture2D* texture = it->second;
    m_fromFile.erase(it->first);
    m_textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    textures.swap(m_textures);
    m_fromFile.clear();
    for (auto& [key, texture] : textures) texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            Texture2D* texture = it->second;
            m_fromFile.erase(it->first);
            it = m_textures.erase(it);
            texture->release();
        } else {
            ++it;
        }
    }
}

size_t TextureCache::getTotalMemory() const {
    size_t total = 0;
    for (const auto& [key, texture] : m_textures) total += texture->getMemorySize();
    return total;
}

void TextureCache::dumpCachedTextureInfo() const {
    for (const auto& [key, texture] : m_textures)
        __android_log_print(ANDROID_LOG_INFO, "engine", "cached texture \"%s\" %d x %d, %zu KB", key.c_str(),
                            texture->getPixelsWide(), texture->getPixelsHigh(),
                            texture->getMemorySize() / 1024);
    __android_log_print(ANDROID_LOG_INFO, "engine", "cached textures: %zu, %zu KB in all", m_textures.size(),
                        getTotalMemory() / 1024);
}

void TextureCache::reloadAllTextures() {
    for (auto& [key, texture] : m_textures) {
        texture->releaseGLTexture(false);
        if (!m_fromFile[key]) continue;
        TexturePixels pixels;
        std::string error;
        if (readPixels(key, pixels, error)) texture->initWithPixels(pixels);
    }
}

}  // namespace eng
