// A layer of actors draws every body before any overhead caption, and the hero's captions
// last: a nearer actor's body or title never covers another actor's name.
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "UI/UI/UI.h"

using namespace actortest;

namespace {

std::vector<std::string> g_drawn;

class Body : public Actor {
public:
    Body(const char* name, ACTORTYPE type) : m_name(name) { setActorType(type); }
    void draw() override { g_drawn.push_back(std::string("body ") + m_name); }

private:
    const char* m_name;
};

class Caption : public UI {
public:
    explicit Caption(const char* name) : m_name(name) {}
    void draw() override { g_drawn.push_back(std::string("caption ") + m_name); }

private:
    const char* m_name;
};

Body* addActor(eng::Node* layer, const char* name, ACTORTYPE type, int z) {
    auto* a = new Body(name, type);
    a->autorelease();
    auto* caption = new Caption(name);
    caption->autorelease();
    a->addChild(caption, 0);
    layer->addChild(a, z);
    return a;
}

class DrawOrder : public ActorFixture {};

}  // namespace

TEST_F(DrawOrder, BodiesFirstThenCaptionsInLayerOrderTheHerosLast) {
    eng::Node* layer = eng::Node::create();
    layer->retain();
    // Larger z stands nearer and is drawn later; the hero stands between the two NPCs.
    addActor(layer, "far npc", ACTORTYPE_NPC, 1);
    addActor(layer, "hero", ACTORTYPE_HERO, 2);
    Body* near = addActor(layer, "near npc", ACTORTYPE_NPC, 3);
    // A marker carried by the near NPC keeps its place in both passes.
    auto* carried = new Body("carried", ACTORTYPE_MONSTER);
    carried->autorelease();
    auto* carriedCaption = new Caption("carried");
    carriedCaption->autorelease();
    carried->addChild(carriedCaption, 0);
    near->addChild(carried, 1);

    g_drawn.clear();
    Actor::drawLayer(layer);
    const std::vector<std::string> layered = {"body far npc",    "body hero",       "body near npc",
                                              "body carried",    "caption far npc", "caption near npc",
                                              "caption carried", "caption hero"};
    EXPECT_EQ(g_drawn, layered);

    // A single actor drawn on its own (outside a layer) keeps body then caption.
    g_drawn.clear();
    near->visit();
    const std::vector<std::string> alone = {"body near npc", "caption near npc", "body carried",
                                            "caption carried"};
    EXPECT_EQ(g_drawn, alone);
    layer->release();
}
