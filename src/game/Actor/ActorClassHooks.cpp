/*
 * Holds one shared hook table, which setHooks replaces whole.
 */
#include "game/Actor/ActorClassHooks.h"

namespace {
ActorClassHooks g_hooks;
}

void actorclass::setHooks(const ActorClassHooks& hooks) {
    g_hooks = hooks;
}
const ActorClassHooks& actorclass::hooks() {
    return g_hooks;
}
const pk::Statue* actorclass::statue(int kind) {
    // Calling an empty std::function would throw, hence the test first.
    return g_hooks.statue ? g_hooks.statue(kind) : nullptr;
}
