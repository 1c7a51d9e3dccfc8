#pragma once
// What the device last said about its memory, for code that holds loads back while memory is
// short. The Java side reports free memory in megabytes; the figure is kept together with the
// engine texture cache's size at that moment, as textures count against the app.

namespace eng {

// Free memory just reported (MB): kept as free + the texture cache's current size.
void reportFreeMemory(double freeMB);
// Stores the figure as it is (a report that already counts the texture cache, or none).
void setAvailableMemory(double mb);
// The kept figure; 0 until the first report.
double availableMemory();
// The texture cache's size now, in MB.
double textureCacheMemory();
// True when the kept figure less the texture cache's current size is below 30 MB (and so
// before the first report).
bool isMemoryLackEmergence();

}  // namespace eng
