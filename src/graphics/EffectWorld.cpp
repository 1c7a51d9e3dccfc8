/*
 * Holds the single installed set of effect hooks, empty until setHooks.
 */
#include "graphics/EffectWorld.h"

namespace {
EffectHooks g_hooks;
}  // namespace

void effect::setHooks(const EffectHooks& hooks) {
    g_hooks = hooks;
}
const EffectHooks& effect::hooks() {
    return g_hooks;
}
