#include "engine/Ref.h"

#include <atomic>
#include <cassert>
#include <utility>

#include "android/log.h"
#include "engine/Scheduler.h"

namespace eng {

namespace {
std::atomic<unsigned int> g_nextId{1};
}

Ref::Ref() : m_id(g_nextId++) {}
Ref::Ref(const Ref&) : m_id(g_nextId++) {}
Ref& Ref::operator=(const Ref&) { return *this; }

Ref::~Ref() {
    if (m_scheduled) Scheduler::targetDestroyed(this);
}

void Ref::retain() {
    assert(m_referenceCount > 0);
    ++m_referenceCount;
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
    m_objects.reserve(256);
    m_draining.reserve(256);
}

AutoreleasePool::~AutoreleasePool() { clear(); }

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

PoolManager::PoolManager() { m_pools.push_back(new AutoreleasePool()); }

PoolManager::~PoolManager() {
    while (!m_pools.empty()) {
        AutoreleasePool* p = m_pools.back();
        p->clear();
        m_pools.pop_back();
        delete p;
    }
}

AutoreleasePool* PoolManager::getCurrentPool() { return m_pools.back(); }

void PoolManager::push() { m_pools.push_back(new AutoreleasePool()); }

void PoolManager::pop() {
    if (m_pools.size() <= 1) return;
    AutoreleasePool* p = m_pools.back();
    p->clear();
    m_pools.pop_back();
    delete p;
}

}  // namespace eng
