#include "common/CodeText.h"

#include "common/CText.h"

int codeTextId(int base, long long offset) {
    const long long id = static_cast<long long>(base) + offset;
    return id >= 0 && id < CText::Instance()->getCount() ? static_cast<int>(id) : -1;
}
