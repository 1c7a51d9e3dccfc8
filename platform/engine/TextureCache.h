#pragma once
// Textures by key, so that every user of one file shares one texture. Files are keyed by
// their full path; any other texture can be kept under a key of the caller's choice.
//
// Reference rule: addImage hands the caller one reference of its own (release it when done);
// the cache keeps its own until the texture is removed. textureForKey only looks: a caller
// that keeps the texture retains it.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace eng {

class Image;
class Ref;
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();
    // Releases every texture the cache holds and drops the instance.
    static void destroyInstance();

    // The texture of a picture file (PNG, JPEG), loaded on the first call: one reference for
    // the caller. A key already present (a file loaded before, or a texture added under that
    // name) is returned as it is. Null when the file is missing or cannot be decoded; either
    // puts one error line naming the file into the engine's error log (once per file).
    Texture2D* addImage(const std::string& path);
    // The same for a name that may not exist (one of several places a picture may be): a
    // missing file gives null without an error line; a damaged one is still reported.
    Texture2D* addImageIfExists(const std::string& path);
    // A texture made from a decoded picture, kept under `key`: one reference for the caller.
    Texture2D* addImage(const Image& image, const std::string& key);
    // Keeps `texture` under `key` (retained); replaces what was there. False for null or "".
    bool addTexture(Texture2D* texture, const std::string& key);

    // Asynchronous load: `done` runs on the main thread with the texture (null on failure) at
    // the next tick of the director's scheduler (or an explicit processAsyncCompletions()),
    // never inside this call; `target` stays retained until then. The texture is the cache's:
    // `done` retains it to keep it. The decoding itself moves onto the resource-loading thread
    // once that exists; today it happens when the completion is delivered.
    using AsyncDone = std::function<void(Texture2D*)>;
    void addImageAsync(const std::string& path, Ref* target, AsyncDone done);
    // Delivers the loads posted before the call (loads posted by their callbacks wait).
    void processAsyncCompletions();
    size_t pendingAsyncLoads() const { return m_async.size(); }

    Texture2D* textureForKey(const std::string& key) const;
    // The key a texture is kept under, or "" when it is not in the cache.
    std::string keyForTexture(const Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Releases textures that nobody but the cache holds.
    void removeUnusedTextures();

    size_t count() const { return m_textures.size(); }
    // Bytes of every cached texture's pixels.
    size_t getTotalMemory() const;

    // After the GL context was re-created: textures loaded from files are uploaded again;
    // others lose their pixels (their owners re-render them).
    void reloadAllTextures();

private:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct AsyncLoad {
        std::string path;
        Ref* target;
        AsyncDone done;
    };

    Texture2D* addFileImage(const std::string& path, bool reportMissing);
    // Decoding errors go to the engine's error log, once per file.
    Texture2D* loadFile(const std::string& fullPath);

    std::map<std::string, Texture2D*> m_textures;
    std::map<std::string, bool> m_fromFile;
    std::deque<AsyncLoad> m_async;
    bool m_tickScheduled = false;
};

}  // namespace eng
