#pragma once
// Reference-counted base object of the engine and the release pool that is drained at the
// end of every frame.

#include <cassert>
#include <cstddef>
#include <new>
#include <vector>

namespace eng {

class Ref {
public:
    virtual ~Ref();

    // Inline: every node made retains its scheduler and action manager.
    void retain() {
        assert(m_referenceCount > 0);
        ++m_referenceCount;
    }
    // Deletes the object when the last reference goes.
    void release();
    // Hands one reference to the current release pool, which gives it back when it is drained
    // (at the end of the frame). Returns this.
    Ref* autorelease();

    unsigned int getReferenceCount() const { return m_referenceCount; }
    bool isSingleReference() const { return m_referenceCount == 1; }
    // Tells kinds of objects apart without RTTI: plain objects answer -2, nodes -1, widgets 100.
    virtual int getObjectType() const { return -2; }
    // Per-frame hook the scheduler calls for targets scheduled for updates.
    virtual void update(float dt) {}
    // A process-wide unique id, handy for lookups.
    unsigned int getID() const { return m_id; }

    // Objects come from blocks kept per size and thread: a crowd that follows a leave reuses
    // the blocks the leave gave back instead of asking the allocator for each node again.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align);
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept;
    // Whether blocks are kept (not in a sanitizer build, where each block is its own so that a
    // use after free is caught), and how many the calling thread keeps now.
    static bool keepsBlocks();
    static std::size_t keptBlocks();

protected:
    Ref();
    Ref(const Ref&);
    Ref& operator=(const Ref&);

private:
    friend class Scheduler;
    unsigned int m_referenceCount = 1;
    unsigned int m_id;
    // Set while the scheduler holds entries for this object, so that its destruction drops them.
    bool m_scheduled = false;
};

// Keeps autoreleased objects until clear() releases them.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    // Releases every object once per time it was added; objects autoreleased while draining are
    // released in the same drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
    std::vector<Ref*> m_draining;
};

// The stack of release pools; the bottom one is drained by the director after each frame.
class PoolManager {
public:
    static PoolManager* getInstance();
    static void destroyInstance();

    AutoreleasePool* getCurrentPool();
    // A nested pool for a burst of temporary objects; pop() drains and removes it. The bottom
    // pool is never popped.
    void push();
    void pop();
    size_t depth() const { return m_pools.size(); }

private:
    PoolManager();
    ~PoolManager();
    std::vector<AutoreleasePool*> m_pools;
};

// Releases and clears a pointer that owns one reference.
template <typename T>
inline void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}

template <typename T>
inline void safeRetain(T* p) {
    if (p) p->retain();
}

}  // namespace eng
