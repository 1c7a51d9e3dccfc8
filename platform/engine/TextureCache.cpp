#include "engine/TextureCache.h"

#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImagePvrGz.h"
#include "engine/ImageTex.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Texture2D.h"

namespace eng {
namespace {
TextureCache* g_instance = nullptr;
const char* const kAsyncTimerKey = "TextureCache.asyncLoads";
}  // namespace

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

// The game's own texture files, by extension; false when the path is not one of them.
static bool initGameTexture(Texture2D* texture, const std::string& fullPath, bool* ok) {
    std::string error;
    if (isTexFile(fullPath))
        *ok = initTextureWithTexFile(texture, fullPath, &error);
    else if (isPvrGzFile(fullPath))
        *ok = initTextureWithPvrGzFile(texture, fullPath, &error);
    else
        return false;
    if (!*ok) logErrorOnce(fullPath, "TextureCache: cannot load %s: %s", fullPath.c_str(), error.c_str());
    return true;
}

Texture2D* TextureCache::loadFile(const std::string& fullPath) {
    {
        auto* texture = new Texture2D();
        bool ok = false;
        if (initGameTexture(texture, fullPath, &ok)) {
            if (ok) return texture;
            texture->release();
            return nullptr;
        }
        texture->release();
    }
    Image image;
    if (!image.initWithImageFile(fullPath)) {
        logErrorOnce(fullPath, "TextureCache: cannot load %s: %s", fullPath.c_str(), image.error().c_str());
        return nullptr;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        logErrorOnce(fullPath, "TextureCache: cannot upload %s", fullPath.c_str());
        texture->release();
        return nullptr;
    }
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    return addFileImage(path, true);
}

Texture2D* TextureCache::addImageIfExists(const std::string& path) {
    return addFileImage(path, false);
}

Texture2D* TextureCache::addFileImage(const std::string& path, bool reportMissing) {
    if (path.empty()) return nullptr;
    if (Texture2D* found = textureForKey(path)) {
        found->retain();
        return found;
    }
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (!files->isFileExist(full)) {
        if (reportMissing)
            logErrorOnce(full, "TextureCache: missing texture %s (%s)", path.c_str(), full.c_str());
        return nullptr;
    }
    Texture2D* texture = loadFile(full);
    if (!texture) return nullptr;
    m_textures[full] = texture;  // the reference from new is the cache's
    m_fromFile[full] = true;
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
    return true;
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, AsyncDone done) {
    if (target) target->retain();
    m_async.push_back({path, target, std::move(done)});
    // Delivered by the frame loop: a timer that runs every tick while loads are pending.
    if (!m_tickScheduled) {
        m_tickScheduled = true;
        Director::getInstance()->getScheduler()->schedule(
            [this](float) {
                processAsyncCompletions();
                if (m_async.empty()) {
                    m_tickScheduled = false;
                    Director::getInstance()->getScheduler()->unschedule(kAsyncTimerKey, this);
                }
            },
            static_cast<void*>(this), 0.f, kRepeatForever, 0.f, false, kAsyncTimerKey);
    }
}

void TextureCache::processAsyncCompletions() {
    // Loads posted by the callbacks below wait for the next call.
    size_t n = m_async.size();
    while (n-- > 0 && !m_async.empty()) {
        AsyncLoad load = std::move(m_async.front());
        m_async.pop_front();
        Texture2D* texture = addImage(load.path);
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

void TextureCache::reloadAllTextures() {
    for (auto& [key, texture] : m_textures) {
        texture->releaseGLTexture(false);
        if (!m_fromFile[key]) continue;
        bool ok = false;
        if (initGameTexture(texture, key, &ok)) continue;
        Image image;
        if (image.initWithImageFile(key)) texture->initWithImage(image);
    }
}

}  // namespace eng
