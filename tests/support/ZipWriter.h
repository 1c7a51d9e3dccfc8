#pragma once
// Writes small zip archives for tests, through minizip's writer.

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct ZipMember {
    std::string name;
    std::string data;
    bool compress = true;  // deflate, else stored
};

// True when the archive was written.
bool writeZip(const std::string& path, const std::vector<ZipMember>& members);

}  // namespace testsupport
