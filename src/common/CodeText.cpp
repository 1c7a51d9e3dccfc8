#include "common/CodeText.h"

#include <limits>

std::optional<int> codeTextId(int base, long long offset) {
    const long long id = static_cast<long long>(base) + offset;
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(id);
}
