#include "PlatformInterface/MemoryMonitor.h"

MemoryMonitor* MemoryMonitor::sharedMemoryMonitor() {
    static MemoryMonitor monitor;
    return &monitor;
}
