#pragma once
// Free memory of the device as the Java side last reported it (Tolvane.setFreeMemory and
// setUsedMemory). Until the first report the device counts as having plenty, so loads that
// wait for memory are not held back on a device that never reports.

class MemoryMonitor {
public:
    static MemoryMonitor* sharedMemoryMonitor();

    // Megabytes.
    double availableMemory() const { return m_freeMB; }
    double usedMemory() const { return m_usedMB; }
    void setAvailableMemory(double mb) { m_freeMB = mb; }
    void setUsedMemory(double mb) { m_usedMB = mb; }

    static constexpr double kUnreportedMB = 1024.0;

private:
    MemoryMonitor() = default;
    double m_freeMB = kUnreportedMB;
    double m_usedMB = 0.0;
};
