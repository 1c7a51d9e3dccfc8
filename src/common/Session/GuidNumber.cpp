/*
 * Counts up from 1 for each hero, starting over when the session's handle shows another
 * generation.
 */
#include "common/Session/GuidNumber.h"

#include "common/Session/Session.h"

namespace {
unsigned g_generation = 0;  // the hero object the count belongs to
int g_last = 0;
}  // namespace

int session::nextGuidNumber() {
    const HeroHandle& hero = Session::get().hero();
    if (!hero.valid()) return 0;
    if (hero.generation != g_generation) {
        g_generation = hero.generation;
        g_last = 0;
    }
    // 9999 gives 10000, the next call gives 0, and the one after it 1.
    g_last = g_last >= 10000 ? 0 : g_last + 1;
    return g_last;
}
