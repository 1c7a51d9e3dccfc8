/*
 * Counts references, recycles the memory of deleted objects and runs the stack of release pools.
 * An object starts with one reference; release() deletes it at zero, and autorelease() leaves that
 * release to the topmost pool. Freed blocks go to a list of the thread that deletes them, by size,
 * and the next object of a like size made on that thread takes one from there.
 */
#include "engine/Ref.h"

#include <atomic>
#include <cassert>
#include <utility>

#include "android/log.h"
#include "engine/Scheduler.h"

namespace eng {

namespace {
// Atomic, so objects made on different threads get different ids; the reference counts are plain
// integers.
std::atomic<unsigned int> g_nextId{1};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;  // each block its own, so a use after free is caught
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

// Sizes in steps of 16 bytes up to 4 KB; at most kKeepPerSize blocks of a size are kept, the
// rest go back to the allocator.
constexpr std::size_t kStep = 16;
constexpr std::size_t kSizes = 4096 / kStep;
constexpr unsigned kKeepPerSize = 1024;

// Lives in the first bytes of a free block, so the lists need no memory of their own; even the
// smallest block of 16 bytes has room for the pointer.
struct FreeBlock {
    FreeBlock* next;
};

// Trivial, so it stays usable on its thread after the closer below has run (objects of
// singletons are deleted after the thread's own objects are gone).
struct KeptBlocks {
    FreeBlock* head[kSizes];
    unsigned count[kSizes];
    bool open;
    bool closed;
};
thread_local KeptBlocks t_kept{};

struct KeptBlocksCloser {
    ~KeptBlocksCloser() {
        // Set before the lists are emptied, so that later deletes on this thread go straight to
        // the allocator.
        t_kept.closed = true;
        for (std::size_t i = 0; i < kSizes; ++i)
            while (FreeBlock* b = t_kept.head[i]) {
                t_kept.head[i] = b->next;
                ::operator delete(b);
            }
    }
};
thread_local KeptBlocksCloser t_closer;

// Sizes 1 to 16 give 0, 17 gives 1 and 4096 gives 255. A size of 0 would wrap around, which is why
// the callers test for it first.
std::size_t sizeIndex(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}
}  // namespace

void* Ref::operator new(std::size_t size) {
    if (kKeepBlocks && size > 0 && size <= kSizes * kStep && !t_kept.closed) {
        const std::size_t i = sizeIndex(size);
        if (FreeBlock* b = t_kept.head[i]) {
            t_kept.head[i] = b->next;
            --t_kept.count[i];
            return b;
        }
        if (!t_kept.open) {
            t_kept.open = true;
            // Using the thread's closer makes the language construct it and run its destructor at
            // thread exit; without this the kept blocks would leak.
            static_cast<void>(&t_closer);
        }
        // The full step is allocated, not the size asked for, because the block may later serve
        // any size of its class: 40 bytes take a block of 48.
        return ::operator new((i + 1) * kStep);
    }
    return ::operator new(size);
}

void Ref::operator delete(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (kKeepBlocks && size > 0 && size <= kSizes * kStep) {
        const std::size_t i = sizeIndex(size);
        // A thread that has made no object here has no closer to empty its lists, so it keeps
        // nothing.
        if (t_kept.open && !t_kept.closed && t_kept.count[i] < kKeepPerSize) {
            auto* b = static_cast<FreeBlock*>(block);
            b->next = t_kept.head[i];
            t_kept.head[i] = b;
            ++t_kept.count[i];
            return;
        }
        ::operator delete(block);
        return;
    }
    ::operator delete(block);
}

void* Ref::operator new(std::size_t size, std::align_val_t align) {
    return ::operator new(size, align);
}

void Ref::operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
    ::operator delete(block, align);
}

bool Ref::keepsBlocks() {
    return kKeepBlocks;
}

std::size_t Ref::keptBlocks() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < kSizes; ++i) n += t_kept.count[i];
    return n;
}

Ref::Ref() : m_id(g_nextId++) {}
// A copy is an object of its own: a new id, one reference and no scheduler entries.
Ref::Ref(const Ref&) : m_id(g_nextId++) {}
Ref& Ref::operator=(const Ref&) {
    return *this;
}

Ref::~Ref() {
    if (m_scheduled) Scheduler::targetDestroyed(this);
}

void Ref::release() {
    if (m_referenceCount == 0) {
        // Over-release: the object is already gone or being destroyed; refuse to delete twice.
        __android_log_print(ANDROID_LOG_ERROR, "engine", "release of an object with no reference left");
        return;
    }
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    return this;
}

AutoreleasePool::AutoreleasePool() {
    // Both lists get room, as clear() swaps them.
    m_objects.reserve(256);
    m_draining.reserve(256);
}

AutoreleasePool::~AutoreleasePool() {
    clear();
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) m_objects.push_back(object);
}

void AutoreleasePool::clear() {
    while (!m_objects.empty()) {
        // Swap so that objects autoreleased by destructors land in a fresh list.
        std::swap(m_objects, m_draining);
        for (Ref* obj : m_draining) obj->release();
        m_draining.clear();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    for (const Ref* o : m_objects)
        if (o == object) return true;
    return false;
}

namespace {
PoolManager* g_poolManager = nullptr;
}

PoolManager* PoolManager::getInstance() {
    if (!g_poolManager) g_poolManager = new PoolManager();
    return g_poolManager;
}

void PoolManager::destroyInstance() {
    delete g_poolManager;
    g_poolManager = nullptr;
}

PoolManager::PoolManager() {
    m_pools.push_back(new AutoreleasePool());
}

PoolManager::~PoolManager() {
    while (!m_pools.empty()) {
        AutoreleasePool* p = m_pools.back();
        // Drained while still on the stack, so that objects autoreleased by destructors find a
        // current pool and go in the same drain.
        p->clear();
        m_pools.pop_back();
        delete p;
    }
}

AutoreleasePool* PoolManager::getCurrentPool() {
    return m_pools.back();
}

void PoolManager::push() {
    m_pools.push_back(new AutoreleasePool());
}

void PoolManager::pop() {
    // getCurrentPool() takes the last pool without a check, so one must remain.
    if (m_pools.size() <= 1) return;
    AutoreleasePool* p = m_pools.back();
    p->clear();
    m_pools.pop_back();
    delete p;
}

}  // namespace eng
