#pragma once
// Shared pieces of the effect tests: sprites parsed from memory, and a stand-in for the
// actors' layered animation installed through the effect hooks (the real one lives with the
// actors and is bound when it is built in).

#include <string>
#include <vector>

#include "engine/Node.h"
#include "graphics/ASprite.h"
#include "graphics/EffectWorld.h"
#include "support/SpriteWriter.h"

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

// A parsed, loaded sprite (one reference for the caller).
inline ASprite* memorySprite(const testsupport::BSpriteDesc& d) {
    const std::string bytes = testsupport::writeBSprite(d);
    auto* s = new ASprite();
    s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    s->onLoadData(nullptr);
    return s;
}

// What the effects did to their animation.
struct FakeAnimation : eng::Node {
    int loadedId = -1, loadedType = -1, loadedSex = -1, loadedPart = -1;
    bool loadedForce = false;
    int anim = 0, flags = 0, loops = 0, param = 0, setAnimCalls = 0;
    int alpha = 255;
    float updated = 0.f;
    int visits = 0;
    ASprite* body = nullptr;  // not owned
    void update(float dt) override { updated += dt; }
    void visit() override { ++visits; }
};

inline FakeAnimation* fake(Animation* a) {
    return reinterpret_cast<FakeAnimation*>(a);
}
inline const FakeAnimation* fake(const Animation* a) {
    return reinterpret_cast<const FakeAnimation*>(a);
}

// Installs the stand-in for the life of the object.
struct FakeAnimationHooks {
    static ASprite*& nextBody() {
        static ASprite* s = nullptr;
        return s;
    }
    EffectAnimationHooks saved;
    FakeAnimationHooks() {
        EffectHooks all = effect::hooks();
        saved = all.anim;
        EffectAnimationHooks& h = all.anim;
        h.create = [] {
            auto* f = new FakeAnimation();
            f->body = nextBody();
            return reinterpret_cast<Animation*>(f);
        };
        h.asNode = [](Animation* a) -> eng::Node* { return fake(a); };
        h.loadSprite = [](Animation* a, int id, ACTORTYPE type, int sex, int part, bool force, int) {
            FakeAnimation* f = fake(a);
            f->loadedId = id;
            f->loadedType = type;
            f->loadedSex = sex;
            f->loadedPart = part;
            f->loadedForce = force;
        };
        h.setAnim = [](Animation* a, int anim, int flags, int loops, int param) {
            FakeAnimation* f = fake(a);
            f->anim = anim;
            f->flags = flags;
            f->loops = loops;
            f->param = param;
            ++f->setAnimCalls;
        };
        h.getAnim = [](const Animation* a) { return fake(a)->anim; };
        h.setAlpha = [](Animation* a, int alpha) { fake(a)->alpha = alpha; };
        h.getAlpha = [](const Animation* a) { return fake(a)->alpha; };
        h.bodySprite = [](const Animation* a) { return fake(a)->body; };
        effect::setHooks(all);
    }
    ~FakeAnimationHooks() {
        EffectHooks all = effect::hooks();
        all.anim = saved;
        effect::setHooks(all);
        nextBody() = nullptr;
    }
};

// No animation can be made for the life of the object, whatever the build binds.
struct NoAnimationHooks {
    EffectAnimationHooks saved;
    NoAnimationHooks() : saved(effect::hooks().anim) {
        EffectHooks all = effect::hooks();
        all.anim = EffectAnimationHooks();
        all.anim.create = []() -> Animation* { return nullptr; };
        effect::setHooks(all);
    }
    ~NoAnimationHooks() {
        EffectHooks all = effect::hooks();
        all.anim = saved;
        effect::setHooks(all);
    }
};

}  // namespace fxtest
