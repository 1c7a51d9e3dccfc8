#pragma once
// File names made from outside values (a device id, a server's voice id, a name in a downloaded
// list): only letters, digits, '.', '_', '-' and '+' are kept, so such a name can never climb
// out of its folder, hide itself or hold control bytes, and its length is bounded so that it
// always fits the file system.

#include <cstddef>
#include <string>
#include <string_view>

namespace filenames {

constexpr std::size_t kMaxNameBytes = 128;

// The text as a file name: every other byte becomes '_', as does a leading '.', and the result
// is cut to maxBytes (at least 1). An empty text gives "_".
std::string safeFileName(std::string_view text, std::size_t maxBytes = kMaxNameBytes);

// True when the text is such a name already, so it can be used as it is.
bool isSafeFileName(std::string_view text, std::size_t maxBytes = kMaxNameBytes);

}  // namespace filenames
