#pragma once
// Writes a settings defaults file ("ClientSetup.xml"): a ClientSetup root with one child
// element per key holding the value as text.

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using SettingValues = std::vector<std::pair<std::string, std::string>>;

// oneLine: the whole document on one line; else one element per line, indented.
std::string clientSetupXml(const SettingValues& values, bool oneLine);

}  // namespace testsupport
