#pragma once
// Writes small zip archives for tests with minizip's writer.

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Each entry is (member name, content), stored deflated in the given order; true on success.
bool writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& members);

}  // namespace testsupport
