/*
 * Keeps one program-wide ItemHooks table, created on first use, which setHooks replaces as a
 * whole.
 */
#include "gameui/Item/ItemHooks.h"

namespace {
ItemHooks& table() {
    static ItemHooks h;
    return h;
}
}  // namespace

namespace itemhooks {

void setHooks(const ItemHooks& hooks) {
    table() = hooks;
}

const ItemHooks& hooks() {
    return table();
}

double serverTime() {
    const auto& f = table().serverTime;
    return f ? f() : 0.0;
}

}  // namespace itemhooks
