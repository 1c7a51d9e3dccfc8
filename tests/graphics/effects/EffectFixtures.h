#pragma once
// Shared pieces of the effect tests: sprites parsed from memory, sprite files written where
// the sprite cache looks for a kind (so an effect's own animation loads and plays them), and
// a stand-in for the character an effect plays on.

#include <string>
#include <utility>
#include <vector>

#include "../SpriteFixtures.h"
#include "android/MemoryStatus.h"
#include "engine/Node.h"
#include "graphics/ASprite.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"
#include "graphics/EffectTarget.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"

namespace fxtest {

// A sprite of one 4 x 4 image module (module 1) and a marker module (module 0); frame 0 is
// the image, frame 1 the image with the marker; one animation per list of aframe times,
// aframe i showing frame `markerFrame == i ? 1 : 0`.
inline testsupport::BSpriteDesc timedSprite(const std::vector<std::vector<int>>& anims,
                                            int markerAframe = -1) {
    testsupport::BSpriteDesc d;
    d.modules = {{5, 0, 0, 1, 1}, {0, 0, 0, 4, 4}};
    testsupport::BFrame plain;
    plain.fmodules = {{1, 0, 0, 0}};
    testsupport::BFrame marked;
    marked.fmodules = {{1, 0, 0, 0}, {0, 1, 1, 0}};
    d.frames = {plain, marked};
    for (const auto& times : anims) {
        testsupport::BAnim a;
        for (size_t i = 0; i < times.size(); ++i)
            a.aframes.push_back({static_cast<int>(i) == markerAframe ? 1 : 0, times[i], 0, 0, 0});
        d.anims.push_back(a);
    }
    return d;
}

// `count` anims of one long aframe each (ten seconds at the base frame time).
inline testsupport::BSpriteDesc stillSprite(int count) {
    return timedSprite(std::vector<std::vector<int>>(static_cast<size_t>(count), std::vector<int>{100}));
}

// A parsed, loaded sprite (one reference for the caller).
inline ASprite* memorySprite(const testsupport::BSpriteDesc& d) {
    const std::string bytes = testsupport::writeBSprite(d);
    auto* s = new ASprite();
    s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    s->onLoadData(nullptr);
    return s;
}

// The cache's data name of a descriptor's sprite.
inline std::string spriteName(ACTORTYPE type, int id, int sex = 0, int part = 1) {
    SpriteInfo info;
    info.type = type;
    info.id = id;
    info.female = sex;
    info.part = part;
    return spriteCache()->GetSpriteName(info, ResName_Data);
}

// Writes the sprite (its data and a 4 x 4 texture) under `dir`, the resource root, where the
// cache looks for that descriptor.
inline void writeKindSprite(const testsupport::TempDir& dir, ACTORTYPE type, int id, int sex, int part,
                            const testsupport::BSpriteDesc& d) {
    const std::string rel = spriteCache()->GetSpritePath(type) + spriteName(type, id, sex, part);
    testsupport::writeFile(dir.file(rel + ".bsprite"), testsupport::writeBSprite(d));
    const std::vector<uint8_t> px(4 * 4 * 4, 255);
    testsupport::writeFile(dir.file(rel + "_TEXTURE.tex"), testsupport::encodeTex(4, 4, px));
}

// The data name of the sprite an animation plays as its body; "" without one.
inline std::string bodyName(const Animation* a) {
    const ASprite* body = a ? a->GetSprite(AnimPart_Body) : nullptr;
    return body ? body->getSpriteName() : std::string();
}

// A body whose textures were asked for (not held back while memory is short).
inline bool bodyTextureRequested(const Animation* a) {
    const ASprite* body = a ? a->GetSprite(AnimPart_Body) : nullptr;
    return body && !body->IsTextureDelayLoad();
}

// Memory reported short (textures not forced are held back) for the life of the object.
struct ShortMemory {
    double saved = eng::availableMemory();
    ShortMemory() { eng::setAvailableMemory(0.0); }
    ~ShortMemory() { eng::setAvailableMemory(saved); }
};

// A child node that counts the times its parent drew it.
struct VisitCounter : eng::Node {
    int visits = 0;
    void visit() override { ++visits; }
};

// A character as the effects see it.
struct FakeTarget : EffectTarget {
    ACTORTYPE kind = ACTORTYPE_PLAYER;
    int facing = 0;
    eng::Point position, anchor;
    SFXModule* list = nullptr;
    std::vector<std::pair<bool, int>>* tails = nullptr;  // (on, count); count -1 for an on/off

    ACTORTYPE effectKind() const override { return kind; }
    int effectFacing() const override { return facing; }
    SFXModule* effectList() override { return list; }
    eng::Point effectPosition() const override { return position; }
    eng::Point effectAnchor() const override { return anchor; }
    void setEffectTail(bool on) override {
        if (tails) tails->emplace_back(on, -1);
    }
    void setEffectTailCount(int n) override {
        if (tails) tails->emplace_back(true, n);
    }
};

}  // namespace fxtest
