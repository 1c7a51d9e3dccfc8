#pragma once
// How every kind of character is made: typed first (init() builds the motion manager for the
// type), through init(), then handed to the autorelease pool like any node.

#include "game/Actor/Charactor.h"

// A new `Kind` of actor type `type`, walking at `speed` when one is given.
template <class Kind>
Kind* newCharactor(ACTORTYPE type, int speed = 0) {
    auto* c = new Kind();
    c->setActorType(type);
    c->init();
    if (speed > 0) c->setSpeed(speed);
    c->autorelease();
    return c;
}
