#include "common/LocaledDataStr.h"

#include <cstring>
#include <mutex>

#include "engine/FileUtils.h"
#include "engine/ResourceThread.h"

namespace {

struct PoolState {
    std::mutex mutex;
    LocaledDataStrPool pool = std::make_shared<const std::vector<std::string>>();
    bool loaded = false;
};

// Never destroyed: the resource thread may still be loading a table group while the process
// exits, after the static destructors have run.
PoolState& poolState() {
    static PoolState* state = new PoolState();
    return *state;
}

// Reads the current language's file and publishes it; the pool's mutex held.
void fillLocked() {
    auto strings = std::make_shared<std::vector<std::string>>();
    std::vector<unsigned char> bytes;
    const std::string path = _GetLocaledDataStrPath(GetCurrentLanguage());
    // The pool logs nothing: a cut file keeps the strings before the cut.
    if (eng::FileUtils::getInstance()->getFileBytes(path, bytes))
        ParseLocaledDataStr(bytes.data(), bytes.size(), *strings);
    poolState().pool = std::move(strings);
    poolState().loaded = true;
}

}  // namespace

bool ParseLocaledDataStr(const unsigned char* data, size_t size, std::vector<std::string>& out,
                         size_t* badOffset) {
    size_t off = 0;
    while (off < size) {
        if (size - off < 4) {
            if (badOffset) *badOffset = off;
            return false;
        }
        const int32_t len = static_cast<int32_t>(
            static_cast<uint32_t>(data[off]) | static_cast<uint32_t>(data[off + 1]) << 8 |
            static_cast<uint32_t>(data[off + 2]) << 16 | static_cast<uint32_t>(data[off + 3]) << 24);
        off += 4;
        if (len <= 0) {  // no text bytes follow
            out.emplace_back();
            continue;
        }
        if (static_cast<size_t>(len) > size - off) {
            if (badOffset) *badOffset = off - 4;
            return false;
        }
        const char* s = reinterpret_cast<const char*>(data + off);
        size_t n = static_cast<size_t>(len);
        if (const void* zero = std::memchr(s, 0, n))
            n = static_cast<size_t>(static_cast<const char*>(zero) - s);
        out.emplace_back(s, n);
        off += static_cast<size_t>(len);
    }
    return true;
}

std::string _GetLocaledDataStrPath(Language language) {
    return eng::FileUtils::getInstance()->fullPathForFilename(GetLocaledPoolFile(LP_DATA_STRINGS, language));
}

bool _IsLanguageEnable_LocaledDataStr(Language language) {
    return eng::FileUtils::getInstance()->isFileExist(_GetLocaledDataStrPath(language));
}

bool _ReloadLocaledDataStr() {
    // The skill and item tables read the pool on the callback worker.
    if (eng::ResourceThread* t = eng::ResourceThread::peekInstance()) t->waitCallbackIdle();
    std::lock_guard<std::mutex> lock(poolState().mutex);
    fillLocked();
    return true;
}

LocaledDataStrPool _GetLocaledDataStr() {
    PoolState& state = poolState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.loaded) fillLocked();
    return state.pool;
}

void _ResetLocaledDataStr() {
    PoolState& state = poolState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.pool = std::make_shared<const std::vector<std::string>>();
    state.loaded = false;
}
