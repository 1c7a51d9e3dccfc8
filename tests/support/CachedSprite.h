#pragma once
// A plain sprite written where the sprite cache looks for it and loaded at once, for panels that
// measure or play one.

#include "graphics/ActorType.h"

class ASprite;

namespace testsupport {

class TempDir;

// Sprite `id` of `kind` (look `part`, the female variant when `female` is not 0) as `anims`
// one-frame animations, each a white square of `size` with its top-left corner at the point,
// written under `root` and loaded now (the caller releases it; null when it cannot be written).
ASprite* cacheSquareSprite(const TempDir& root, ACTORTYPE kind, int id, int anims, int size, int part = 1,
                           int female = 0);

}  // namespace testsupport
