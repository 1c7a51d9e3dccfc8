/*
 * Turns arbitrary text into a file name by replacing bytes one for one, and tests a name by
 * checking that this conversion leaves it unchanged.
 */
#include "common/base/FileNames.h"

namespace filenames {

namespace {

bool keeps(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-' || c == '+';
}

}  // namespace

std::string safeFileName(std::string_view text, std::size_t maxBytes) {
    if (maxBytes == 0) maxBytes = 1;
    if (text.size() > maxBytes) text = text.substr(0, maxBytes);
    std::string out;
    out.reserve(text.size());
    for (char c : text) out += keeps(c) ? c : '_';
    if (out.empty()) return "_";
    // So ".." becomes "_." and no longer names the parent folder.
    if (out[0] == '.') out[0] = '_';
    return out;
}

bool isSafeFileName(std::string_view text, std::size_t maxBytes) {
    return !text.empty() && safeFileName(text, maxBytes) == text;
}

}  // namespace filenames
