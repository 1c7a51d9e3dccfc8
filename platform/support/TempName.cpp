/*
 * Makes each call's name differ through one process-wide atomic counter.
 */
#include "support/TempName.h"

#include <unistd.h>

#include <atomic>

namespace support {

std::string uniqueTempPath(const std::string& path) {
    static std::atomic<unsigned long> counter{0};
    // Relaxed order suffices, since only the number's uniqueness matters.
    const unsigned long n = counter.fetch_add(1, std::memory_order_relaxed);
    return path + ".tmp." + std::to_string(static_cast<long>(::getpid())) + "." + std::to_string(n);
}

}  // namespace support
