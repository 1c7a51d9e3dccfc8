#include "support/PlistWriter.h"

#include <cstdio>

namespace testsupport {

std::string encodeParticlePlist(const std::map<std::string, double>& numbers,
                                const std::map<std::string, std::string>& strings) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    char value[64];
    for (const auto& [key, v] : numbers) {
        std::snprintf(value, sizeof value, "%.6g", v);
        out += "  <key>" + key + "</key>\n  <real>" + value + "</real>\n";
    }
    for (const auto& [key, v] : strings) out += "  <key>" + key + "</key>\n  <string>" + v + "</string>\n";
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace testsupport
