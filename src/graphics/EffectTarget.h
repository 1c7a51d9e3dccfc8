#pragma once
// What an effect reads and sets on the character it plays on or follows: its kind, facing,
// own effect list, position, attachment point and afterimage tail. The actors implement it,
// so the effects never name the actors' module; an effect test hands in a plain stand-in.

#include "engine/Geometry.h"
#include "graphics/ActorType.h"

class SFXModule;

class EffectTarget {
public:
    virtual ACTORTYPE effectKind() const = 0;
    // The facing as direction bits: 1 left, 2 right, 4 up, 8 down.
    virtual int effectFacing() const = 0;
    // The list of effects drawn with the character, or null.
    virtual SFXModule* effectList() = 0;
    virtual eng::Point effectPosition() const = 0;
    // The attachment point its animation events set; (0, 0) for a character without one.
    virtual eng::Point effectAnchor() const = 0;
    virtual void setEffectTail(bool on) = 0;
    virtual void setEffectTailCount(int n) = 0;

protected:
    ~EffectTarget() = default;
};
