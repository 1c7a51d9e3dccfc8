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

#include "engine/Node.h"
#include "graphics/Animation.h"

namespace fxanim {

namespace {
const EffectAnimationHooks& hooks() {
    return g_hooks.anim;
}
}  // namespace

// An empty entry plays the layered animation itself (programs without the game's wiring).
Animation* create() {
    return hooks().create ? hooks().create() : new Animation();
}

void destroy(Animation*& a) {
    if (eng::Node* n = node(a)) n->release();
    a = nullptr;
}

eng::Node* node(Animation* a) {
    if (!a) return nullptr;
    return hooks().asNode ? hooks().asNode(a) : a;
}

void loadSprite(Animation* a, int id, ACTORTYPE type, int sex, int part, bool force, int alternativeId) {
    if (!a) return;
    if (hooks().loadSprite)
        hooks().loadSprite(a, id, type, sex, part, force, alternativeId);
    else
        a->LoadASprite(id, type, sex, part, force, nullptr, alternativeId);
}

void setAnim(Animation* a, int anim, int flags, int loops, int param) {
    if (!a) return;
    if (hooks().setAnim)
        hooks().setAnim(a, anim, flags, loops, param);
    else
        a->setAnim(anim, flags, loops, param);
}

int getAnim(const Animation* a) {
    if (!a) return 0;
    return hooks().getAnim ? hooks().getAnim(a) : a->getAnim();
}

void setAlpha(Animation* a, int alpha) {
    if (!a) return;
    if (hooks().setAlpha)
        hooks().setAlpha(a, alpha);
    else
        a->SetAlpha(alpha);
}

int getAlpha(const Animation* a) {
    if (!a) return 0;
    return hooks().getAlpha ? hooks().getAlpha(a) : a->GetAlpha();
}

ASprite* bodySprite(const Animation* a) {
    if (!a) return nullptr;
    return hooks().bodySprite ? hooks().bodySprite(a) : a->GetSprite(AnimPart_Body);
}

void setPosition(Animation* a, float x, float y) {
    if (eng::Node* n = node(a)) n->setPosition(eng::Point(x, y));
}
void setScale(Animation* a, float s) {
    if (eng::Node* n = node(a)) n->setScale(s);
}
void setScaleX(Animation* a, float s) {
    if (eng::Node* n = node(a)) n->setScaleX(s);
}
void setScaleY(Animation* a, float s) {
    if (eng::Node* n = node(a)) n->setScaleY(s);
}
void update(Animation* a, float dt) {
    if (eng::Node* n = node(a)) n->update(dt);
}
void visit(Animation* a) {
    if (eng::Node* n = node(a)) n->visit();
}

}  // namespace fxanim
