#include "android/MemoryStatus.h"

#include <atomic>

#include "engine/TextureCache.h"

namespace eng {
namespace {
std::atomic<double> g_available{0.0};
constexpr double kEmergencyMB = 30.0;
}  // namespace

double textureCacheMemory() {
    return static_cast<double>(TextureCache::getInstance()->getTotalMemory()) / (1024.0 * 1024.0);
}

void reportFreeMemory(double freeMB) {
    g_available.store(freeMB + textureCacheMemory());
}

void setAvailableMemory(double mb) {
    g_available.store(mb);
}

double availableMemory() {
    return g_available.load();
}

bool isMemoryLackEmergence() {
    return g_available.load() - textureCacheMemory() < kEmergencyMB;
}

}  // namespace eng
