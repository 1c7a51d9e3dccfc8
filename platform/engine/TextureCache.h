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
#include <memory>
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

    // Asynchronous load: the file is read and decoded on the engine's resource thread, and
    // uploaded on the main thread, where `done` then runs with the texture (null on failure,
    // with one error line naming the file). Completions arrive with the director's frames
    // (or an explicit processAsyncCompletions()), in the order the loads were asked for,
    // never inside this call; `target` stays retained until then. A file asked for again
    // while it is decoded is decoded once. The texture is the cache's: `done` retains it to
    // keep it.
    using AsyncDone = std::function<void(Texture2D*)>;
    void addImageAsync(const std::string& path, Ref* target, AsyncDone done);
    // Waits for the decoding of the loads posted before the call and delivers them (loads
    // posted by their callbacks wait). Main thread.
    void processAsyncCompletions();
    size_t pendingAsyncLoads() const { return m_async.size(); }
    // Bytes of pixels a frame uploads for the asynchronous loads: a frame uploads at least one
    // decoded picture, and more while they fit (4 MiB by default).
    void setAsyncUploadBudget(size_t bytes) { m_uploadBudget = bytes; }
    size_t getAsyncUploadBudget() const { return m_uploadBudget; }

    Texture2D* textureForKey(const std::string& key) const;
    // The key a texture is kept under, or "" when it is not in the cache.
    std::string keyForTexture(const Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Releases textures that nobody but the cache holds.
    void removeUnusedTextures();

    size_t count() const { return m_textures.size(); }
    // Moves on whenever a texture is put into the cache (by any instance): a caller that
    // remembers a picture as missing knows to look again.
    static unsigned additions() { return s_additions; }
    // Bytes of every cached texture's pixels.
    size_t getTotalMemory() const;
    // Writes the cached textures to the system log: one line a texture (key, size, memory),
    // then the count and the memory of them all.
    void dumpCachedTextureInfo() const;

    // After the GL context was re-created: textures loaded from files are uploaded again;
    // others lose their pixels (their owners re-render them).
    void reloadAllTextures();

private:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct AsyncJob;
    struct AsyncLoad {
        std::string path;
        Ref* target;
        AsyncDone done;
        std::shared_ptr<AsyncJob> job;  // null when nothing was to be decoded
    };

    Texture2D* addFileImage(const std::string& path, bool reportMissing);
    // Decoding errors go to the engine's error log, once per file.
    Texture2D* loadFile(const std::string& fullPath);
    // The decoding of a file, shared by every load that asks for it meanwhile.
    std::shared_ptr<AsyncJob> decodeAsync(const std::string& fullPath);
    void forgetJob(const AsyncJob& job);
    // Uploads what a job decoded into the cache: one reference for the caller, or null.
    Texture2D* finishJob(AsyncJob& job);
    // Hands over the first `count` loads whose decoding is done, stopping at one that is not
    // and once `budget` bytes were uploaded.
    void deliver(size_t count, size_t budget);
    void scheduleTick();

    std::map<std::string, Texture2D*> m_textures;
    std::map<std::string, bool> m_fromFile;
    std::deque<AsyncLoad> m_async;
    std::map<std::string, std::shared_ptr<AsyncJob>> m_decoding;  // by full path
    size_t m_uploadBudget = size_t{4} << 20;
    bool m_tickScheduled = false;
    static unsigned s_additions;  // main thread, as every change of the map
};

}  // namespace eng
