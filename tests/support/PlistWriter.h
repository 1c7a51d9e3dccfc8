#pragma once
// Writer of particle-system fixtures: an XML property list with one top dictionary of
// numbers (written as <real>) and strings.

#include <map>
#include <string>

namespace testsupport {

std::string encodeParticlePlist(const std::map<std::string, double>& numbers,
                                const std::map<std::string, std::string>& strings = {});

}  // namespace testsupport
