/*
 * Builds a one-square sprite in memory and writes its data and texture below the root. The cache
 * supplies the relative path from the same SpriteInfo it then loads by, so both sides agree on the
 * name.
 */
#include "CachedSprite.h"

#include <cstdint>
#include <string>
#include <vector>

#include "SpriteWriter.h"
#include "TempDir.h"
#include "common/Singleton.h"
#include "graphics/AspriteManager.h"

namespace testsupport {

ASprite* cacheSquareSprite(const TempDir& root, ACTORTYPE kind, int id, int anims, int size, int part,
                           int female) {
    BSpriteDesc d;
    d.modules = {{0, 0, 0, size, size}};
    BFrame frame;
    frame.fmodules = {{0, 0, 0, 0}};
    d.frames = {frame};
    d.anims.assign(static_cast<size_t>(anims), BAnim{{{0, 1, 0, 0, 0}}});
    AspriteManager* cache = Singleton<AspriteManager, Tag_Singleton_Auto>::instance();
    SpriteInfo info;
    info.type = kind;
    info.id = id;
    info.part = part;
    info.female = female;
    const std::string rel = cache->GetSpritePath(kind) + cache->GetSpriteName(info, ResName_Data);
    // Four bytes per pixel, so size 8 gives 256 bytes. The cast comes first so that the product is
    // taken in size_t, not int.
    const std::vector<uint8_t> white(static_cast<size_t>(size) * size * 4, 255);
    if (!writeFile(root.file(rel + ".bsprite"), writeBSprite(d)) ||
        !writeFile(root.file(rel + "_TEXTURE.tex"), encodeTex(size, size, white)))
        return nullptr;
    return cache->LoadSprite(info, true, true, true);
}

}  // namespace testsupport
