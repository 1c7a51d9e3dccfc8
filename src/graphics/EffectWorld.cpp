#include "graphics/EffectWorld.h"

EffectWorld& effectWorld() {
    static EffectWorld world;
    return world;
}

#include "engine/Node.h"

namespace fxanim {

namespace {
const EffectAnimationHooks& hooks() { return effectWorld().anim; }
}  // namespace

Animation* create() { return hooks().create ? hooks().create() : nullptr; }

void destroy(Animation*& a) {
    if (eng::Node* n = node(a)) n->release();
    a = nullptr;
}

eng::Node* node(Animation* a) { return a && hooks().asNode ? hooks().asNode(a) : nullptr; }

void loadSprite(Animation* a, int id, ACTORTYPE type, int sex, int part, bool force, int alternativeId) {
    if (a && hooks().loadSprite) hooks().loadSprite(a, id, type, sex, part, force, alternativeId);
}

void setAnim(Animation* a, int anim, int flags, int loops, int param) {
    if (a && hooks().setAnim) hooks().setAnim(a, anim, flags, loops, param);
}

int getAnim(const Animation* a) { return a && hooks().getAnim ? hooks().getAnim(a) : 0; }

void setAlpha(Animation* a, int alpha) {
    if (a && hooks().setAlpha) hooks().setAlpha(a, alpha);
}

int getAlpha(const Animation* a) { return a && hooks().getAlpha ? hooks().getAlpha(a) : 0; }

ASprite* bodySprite(const Animation* a) { return a && hooks().bodySprite ? hooks().bodySprite(a) : nullptr; }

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
