#pragma once
// Names of temporary files written next to their target and renamed over it.

#include <string>

namespace support {

// "<path>.tmp.<pid>.<n>", n counting up in this process: two processes (two clients on one
// storage) or two threads writing the same file never share a temporary file, and the rename
// leaves one whole version in place.
std::string uniqueTempPath(const std::string& path);

}  // namespace support
