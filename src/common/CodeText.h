#pragma once
// Texts picked by a server's result code: a base text number plus or minus the code.

#include <optional>

// Text `base + offset`, worked out wide: empty only when that number is not an int (a code far
// from 0 would overflow it). A number the text pool lacks is still a text: CText gives a blank.
std::optional<int> codeTextId(int base, long long offset);
