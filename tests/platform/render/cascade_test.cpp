// Colour and opacity cascading from a node to its children: what is drawn, and how the
// values follow changes of the tree.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/GLTestContext.h"

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

// The texture is a single white pixel, so what a sprite draws is its displayed colour itself,
// dimmed by its displayed opacity.
class CascadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        const uint8_t white[] = {255, 255, 255, 255};
        tex = new eng::Texture2D();
        ASSERT_TRUE(tex->initWithData(white, sizeof white, eng::Texture2D::PixelFormat::RGBA8888, 1, 1));
    }
    // Runs before the members are destroyed, so the texture is released while the GL context still
    // exists.
    void TearDown() override { eng::safeRelease(tex); }

    // A white sprite filling the 16x16 surface.
    eng::Sprite* whiteSprite() {
        eng::Sprite* s = eng::Sprite::createWithTexture(tex);
        s->setPosition(8.f, 8.f);
        // One texel scaled 16 times around (8, 8) spans 0 to 16 on both axes.
        s->setScale(16.f);
        return s;
    }
    // Opaque black behind the sprite turns opacity into brightness: white at opacity 128 reads
    // back as 128. One pixel is enough, as the sprite covers the surface.
    RGBA drawn(eng::Node* root) {
        gl.clear(0, 0, 0, 1);
        root->visit();
        return gl.readPixel(8, 8);
    }
    // Allows one step per channel for rounding in blending; alpha is not compared.
    static void expectNear(RGBA got, int r, int g, int b) {
        EXPECT_LE(std::abs(got.r - r), 1) << toString(got);
        EXPECT_LE(std::abs(got.g - g), 1) << toString(got);
        EXPECT_LE(std::abs(got.b - b), 1) << toString(got);
    }

    GLTestContext gl{16, 16};
    eng::Texture2D* tex = nullptr;
};

}  // namespace

TEST_F(CascadeTest, APanelsOpacityReachesItsChildrenUntilTurnedOff) {
    eng::Node* panel = eng::Node::create();
    eng::Sprite* child = whiteSprite();
    panel->addChild(child);
    panel->setOpacity(128);
    // Off by default: the child draws with its own opacity.
    expectNear(drawn(panel), 255, 255, 255);

    panel->setCascadeOpacityEnabled(true);
    // The child's own value is left alone; only the displayed one takes in the parent's, here 128
    // * 255 / 255 = 128.
    EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    expectNear(drawn(panel), 128, 128, 128);

    // The panel fades further: the child follows without being touched.
    panel->setOpacity(64);
    expectNear(drawn(panel), 64, 64, 64);

    panel->setCascadeOpacityEnabled(false);
    // With the panel no longer passing its 64 down, the child is back to its own 255.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    expectNear(drawn(panel), 255, 255, 255);
}

TEST_F(CascadeTest, ColourCascadesAndMultipliesWithTheChildsOwn) {
    eng::Node* panel = eng::Node::create();
    panel->setCascadeColorEnabled(true);
    eng::Sprite* child = whiteSprite();
    panel->addChild(child);
    panel->setColor(eng::Color3B(255, 128, 0));
    expectNear(drawn(panel), 255, 128, 0);
    child->setColor(eng::Color3B(128, 255, 255));
    // Each channel is multiplied separately: red 255 * 128 / 255 = 128, green 128 * 255 / 255 =
    // 128, blue 0 * 255 / 255 = 0.
    expectNear(drawn(panel), 128, 128, 0);
    EXPECT_EQ(child->getColor(), eng::Color3B(128, 255, 255));
}

TEST_F(CascadeTest, ChainsMultiplyAndStopAtANodeThatDoesNotCascade) {
    struct Case {
        const char* what;
        std::vector<uint8_t> opacities;  // root first; the last is the drawn sprite
        // A flag tells whether that node hands its displayed opacity to its child, so there is one
        // fewer than opacities. With {64, 128, 255} and {false, true}, the root keeps its 64 to
        // itself, the middle node shows 128 and so does the sprite. With {true, false} the middle
        // node is dimmed but passes nothing on, and the sprite stays at 255.
        std::vector<bool> cascade;       // per node above the sprite
        // Both the sprite's displayed opacity and its brightness over black. For example 128 * 128
        // / 255 is about 64.
        int expected;
    } cases[] = {
        {"two levels", {128, 255}, {true}, 128},
        {"three levels multiply", {128, 128, 255}, {true, true}, 64},
        {"the sprite's own counts too", {128, 255, 128}, {true, true}, 64},
        {"a middle node that does not cascade", {64, 128, 255}, {true, false}, 255},
        {"a root that does not cascade", {64, 128, 255}, {false, true}, 128},
        {"fully transparent root", {0, 255, 255}, {true, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<eng::Node*> chain;
        // Stops one short of the end, because the last opacity belongs to the sprite added after
        // the loop.
        for (size_t i = 0; i + 1 < c.opacities.size(); ++i) {
            eng::Node* n = eng::Node::create();
            n->setCascadeOpacityEnabled(c.cascade[i]);
            if (!chain.empty()) chain.back()->addChild(n);
            chain.push_back(n);
        }
        chain.back()->addChild(whiteSprite());
        // The sprite is the only child of the last node. With it the chain is as long as the
        // opacities, so one index serves both.
        chain.push_back(chain.back()->getChildren().front());
        // Opacities set after the tree is built, from the leaf up: every order must give the same.
        for (size_t i = chain.size(); i-- > 0;) chain[i]->setOpacity(c.opacities[i]);
        EXPECT_EQ(chain.back()->getDisplayedOpacity(), c.expected);
        expectNear(drawn(chain.front()), c.expected, c.expected, c.expected);
    }
}

TEST_F(CascadeTest, ChildrenAddedLaterTakeTheValueAndRemovedOnesGiveItBack) {
    eng::Node* panel = eng::Node::create();
    panel->setCascadeOpacityEnabled(true);
    panel->setCascadeColorEnabled(true);
    panel->setOpacity(128);
    panel->setColor(eng::Color3B(0, 255, 0));

    // A subtree built apart and then added: its grandchild picks the value up too.
    eng::Node* group = eng::Node::create();
    group->setCascadeOpacityEnabled(true);
    group->setCascadeColorEnabled(true);
    eng::Sprite* leaf = whiteSprite();
    group->addChild(leaf);
    // The group is not in the panel yet, so the leaf shows only its own value.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    panel->addChild(group);
    // The panel's 128 passes through the group, whose own 255 leaves it unchanged.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedColor(), eng::Color3B(0, 255, 0));
    expectNear(drawn(panel), 0, 128, 0);

    // The test's own reference keeps the leaf readable after its group leaves the panel; the
    // release at the end pairs with it.
    leaf->retain();
    panel->removeChild(group, true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    EXPECT_EQ(leaf->getDisplayedColor(), eng::Color3B::WHITE);
    // Visits the leaf on its own, so only the values stored in it decide the colour.
    expectNear(drawn(leaf), 255, 255, 255);

    // Adding the group again dims the leaf once more, so that the check after
    // removeAllChildrenWithCleanup has something to undo.
    panel->addChild(group);
    panel->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    leaf->release();
}

TEST_F(CascadeTest, AFadeActionOnAPanelFadesItsChildren) {
    eng::Node* panel = eng::Node::create();
    // Holds the panel while the action manager is stepped by hand; released at the end.
    panel->retain();
    panel->setCascadeOpacityEnabled(true);
    eng::Sprite* child = whiteSprite();
    panel->addChild(child);
    panel->runAction(eng::FadeTo::create(1.f, 0));
    eng::Director::getInstance()->getActionManager()->update(0.5f);
    // Halfway from 255 to 0 is 127.5, so either rounding is accepted.
    EXPECT_NEAR(child->getDisplayedOpacity(), 128, 1);
    // Completes the one second of the fade, where the target must be met exactly.
    eng::Director::getInstance()->getActionManager()->update(0.5f);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    expectNear(drawn(panel), 0, 0, 0);
    panel->release();
}
