#pragma once
// A test's hero as the layers below the hero class see it: the session's hero facts, for as
// long as the object lives. Tests of the base and UI layers use it where no hero class exists.

#include "common/Session/Session.h"

namespace testsupport {

class SessionHero {
public:
    SessionHero() { Session::get().heroCreated(this); }
    ~SessionHero() { Session::get().heroGone(this); }
    SessionHero(const SessionHero&) = delete;
    SessionHero& operator=(const SessionHero&) = delete;

    // The facts to fill; they are the session's while this is its hero.
    HeroFacts& facts() { return *Session::get().heroFactsOf(this); }
};

}  // namespace testsupport
