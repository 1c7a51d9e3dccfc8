// The animation, drawable and line widgets: where the animation sits and when it starts,
// the draw callback, and the geometry of dotted lines.

#include <gtest/gtest.h>

#include <cmath>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "EffectFixtures.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UILine.h"
#include "engine/Ref.h"
#include "graphics/Animation.h"
#include "support/GLTestContext.h"

namespace {

// The retain gives the test a reference of its own, so the node outlives its use here; the caller
// gives it back with release() as its last step.
UI* parent() {
    UI* p = UI::node();
    p->retain();
    return p;
}

// The length is sqrt(30*30 + 40*40) = 50, so the direction is (30/50, 40/50) = (0.6, 0.8), and dot
// i stands at i times that direction.
TEST(UILineTest, ThreeFourFiveLineHasFiftyDotsOnePixelApart) {
    UI* p = parent();
    UILine line;
    line.setId(3);
    line.setPos(0.f, 0.f, 30.f, 40.f);
    EXPECT_FLOAT_EQ(line.getLength(), 50.f);
    EXPECT_FLOAT_EQ(line.getDirX(), 0.6f);
    EXPECT_FLOAT_EQ(line.getDirY(), 0.8f);
    line.drawLine(p);
    EXPECT_EQ(p->getChildrenCount(), 50u);
    for (int i = 0; i < 50; ++i) {
        // A dot's tag is the line's id times 1024 plus its index, so id 3 uses 3072 to 3121 here.
        // Two lines under one parent need different ids, or they would find each other's dots.
        eng::Node* dot = p->getChildByTag(3 * 1024 + i);
        ASSERT_NE(dot, nullptr) << i;
        EXPECT_EQ(dot, line.getDot(i));
        EXPECT_NEAR(dot->getPosition().x, 0.6f * i, 1e-4f);
        EXPECT_NEAR(dot->getPosition().y, 0.8f * i, 1e-4f);
        EXPECT_TRUE(dot->isVisible());
        EXPECT_TRUE(static_cast<UI*>(dot)->isIgnoreTouch());
        EXPECT_EQ(static_cast<UI*>(dot)->getWidth(), 20);
    }
    // The dots run from 0 to 49. A dot 50 would sit on the end point (30, 40), which stays free.
    EXPECT_EQ(p->getChildByTag(3 * 1024 + 50), nullptr);
    // Removal takes the dots out of the parent and also empties the line's own table, so getDot()
    // cannot return a node that is gone.
    line.removeLine(p);
    EXPECT_EQ(p->getChildrenCount(), 0u);
    EXPECT_EQ(line.getDot(0), nullptr);
    p->release();
}

// No setId() here: the tags start at 0, so the tag and the dot index are the same number.
TEST(UILineTest, RedrawMovesTheDotsAndKeepsTheOnesBeyond) {
    UI* p = parent();
    UILine line;
    line.setScale(0.2f);
    line.setColor(static_cast<LINECOLOR>(7));  // no image
    line.setPos(0.f, 0.f, 10.f, 0.f);
    line.drawLine(p);
    ASSERT_EQ(p->getChildrenCount(), 10u);
    EXPECT_FLOAT_EQ(p->getChildByTag(9)->getScaleX(), 0.2f);
    // The new line is only 4 long, so dots 0 to 3 are placed again, dot 3 at (5, 5 + 3), while
    // dots 4 to 9 are neither moved nor removed.
    line.setPos(5.f, 5.f, 5.f, 9.f);
    line.drawLine(p);
    EXPECT_EQ(p->getChildrenCount(), 10u);
    EXPECT_EQ(p->getChildByTag(3)->getPosition(), eng::Point(5.f, 8.f));
    EXPECT_EQ(p->getChildByTag(9)->getPosition(), eng::Point(9.f, 0.f));  // left where it was
    // A colour without a dot image takes the picture off dots that had one.
    RenderBatchData frame;
    static_cast<UI*>(p->getChildByTag(3))->setRenderBatch(&frame);
    line.drawLine(p);
    EXPECT_EQ(static_cast<UI*>(p->getChildByTag(3))->getRenderBatch(), nullptr);
    // Equal points: no direction, no dot.
    UILine dotless;
    // With id 1 a dot of this line would have a tag from 1024 on. It could not pass for one of the
    // ten already there, so an unchanged count proves that none was made.
    dotless.setId(1);
    dotless.setPos(4.f, 4.f, 4.f, 4.f);
    EXPECT_FLOAT_EQ(dotless.getLength(), 0.f);
    EXPECT_FLOAT_EQ(dotless.getDirX(), 0.f);
    dotless.drawLine(p);
    EXPECT_EQ(p->getChildrenCount(), 10u);
    p->release();
}

// A length of 2000 asks for 2000 dots, but 1024 is the limit. It equals the tag step between ids,
// so even the longest line stays within its own tags. The calls with a null parent must simply
// return.
TEST(UILineTest, LongLinesStopAtTheTableSize) {
    UI* p = parent();
    UILine line;
    line.setPos(0.f, 0.f, 2000.f, 0.f);
    line.drawLine(p);
    EXPECT_EQ(p->getChildrenCount(), 1024u);
    line.removeLine(p);
    EXPECT_EQ(p->getChildrenCount(), 0u);
    line.drawLine(nullptr);
    line.removeLine(nullptr);
    p->release();
}

// Members are built in order and destroyed in reverse, so the GL context exists before the sprite
// resources and outlives them.
class AnimationWidget : public ::testing::Test {
protected:
    testsupport::GLTestContext gl{8, 8};
    spritetest::Resources res;
};

// Builds a widget the way a layout does: the record's type picks the class. The caller owns a
// reference and must release it; a dynamic_cast of the result gives null if the type made another
// class.
UI* fromRecord(int type, int w, int h) {
    UIData record;
    record.type = static_cast<int16_t>(type);
    record.width = w;
    record.height = h;
    UI* ui = record.createUI();
    ui->retain();
    return ui;
}

TEST_F(AnimationWidget, LayoutRecordBuildsItWithThePlayerAtTheCentre) {
    auto* ui = dynamic_cast<UIAnimation*>(fromRecord(UIType_Animation, 100, 80));
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->getAnimation(), nullptr);
    eng::Node* player = ui->getAnimation();
    EXPECT_EQ(player->getParent(), ui);
    EXPECT_EQ(player->getPosition(), eng::Point(50.f, 40.f));
    EXPECT_EQ(player->getReferenceCount(), 1u);  // held by the widget alone
    // The widget's scale setters pass the values on to the player, each axis separately.
    ui->setAnimScaleX(2.f);
    ui->setAnimScaleY(3.f);
    EXPECT_FLOAT_EQ(player->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(player->getScaleY(), 3.f);
    ui->release();

    // Odd sizes are halved as integers, 7 / 2 = 3 and 5 / 2 = 2, so the player stays on whole
    // pixels.
    auto* odd = dynamic_cast<UIAnimation*>(fromRecord(UIType_Animation, 7, 5));
    EXPECT_EQ(odd->getAnimation()->getPosition(), eng::Point(3.f, 2.f));
    odd->release();
}

// Whether an anim exists can be checked only once the sprite's data is there. Until then 30 is
// accepted although the file has nine; after settle() the same call refuses what is out of range.
TEST_F(AnimationWidget, AnimBeyondALoadedSpriteStartsNothing) {
    // Player sprite 12, female, part 3: nine anims.
    fxtest::writeKindSprite(res.dir, ACTORTYPE_PLAYER, 12, 1, 3, fxtest::stillSprite(9));
    fxtest::ShortMemory shortMemory;
    auto* ui = dynamic_cast<UIAnimation*>(fromRecord(UIType_Animation, 10, 10));
    Animation* anim = ui->getAnimation();
    // A sprite still loading gets the anim and the scale; its texture waits for memory.
    ui->setAnimationInfo(12, ACTORTYPE_PLAYER, 30, 0.5f, 1, 1, 3);
    EXPECT_EQ(fxtest::bodyName(anim), fxtest::spriteName(ACTORTYPE_PLAYER, 12, 1, 3));
    EXPECT_FALSE(fxtest::bodyTextureRequested(anim));
    EXPECT_EQ(anim->getAnim(), 30);
    EXPECT_EQ(anim->getLoops(), 1);
    EXPECT_FLOAT_EQ(anim->getScaleY(), 0.5f);
    spritetest::settle();
    ASSERT_TRUE(anim->GetSprite(AnimPart_Body)->IsDataLoaded());
    // Loaded: anim 9 is beyond its nine and changes nothing, not even the scale.
    ui->setAnimationInfo(12, ACTORTYPE_PLAYER, 9, 2.f, -1, 1, 3);
    EXPECT_EQ(anim->getAnim(), 30);
    EXPECT_FLOAT_EQ(anim->getScaleX(), 0.5f);
    // Anim 8 is the last of the nine, counted from 0, so it is accepted, and the loops and scale
    // of this call are applied with it from frame 0.
    ui->setAnimationInfo(12, ACTORTYPE_PLAYER, 8, 2.f, -1, 1, 3);
    EXPECT_EQ(anim->getAnim(), 8);
    EXPECT_EQ(anim->getLoops(), -1);
    EXPECT_EQ(anim->GetFlipFlag(), 0);
    EXPECT_EQ(anim->getFrame(), 0);
    EXPECT_FLOAT_EQ(anim->getScaleX(), 2.f);
    ui->release();
}

TEST(DrawableWidget, CallsItsCallbackAfterItsOwnDrawing) {
    static int calls = 0;
    static UI* seen = nullptr;
    calls = 0;  // the test may run again in this process
    seen = nullptr;
    auto* plain = dynamic_cast<UIDrawable*>(fromRecord(UIType_Drawable, 10, 10));
    ASSERT_NE(plain, nullptr);
    plain->draw();  // no callback: like a plain widget
    // The lambda captures nothing and reaches the counters because they are static. The draw
    // before this line had no callback, so three draws make two calls.
    plain->SetDrawCallBack([](UI* ui) {
        ++calls;
        seen = ui;
    });
    plain->draw();
    plain->draw();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, plain);
    plain->release();
}

// No file is written for this sprite, so there is no body and the requested anim 4 is not taken
// over. The player stays the widget's one child and can still be scaled.
TEST_F(AnimationWidget, WithoutItsSpriteFileItPlaysNothing) {
    auto* ui = dynamic_cast<UIAnimation*>(fromRecord(UIType_Animation, 10, 10));
    ASSERT_NE(ui, nullptr);
    Animation* anim = ui->getAnimation();
    ui->setAnimationInfo(9, ACTORTYPE_SCENE_OBJECT, 4, 1.f, -1, 0, 1);
    spritetest::settle();
    EXPECT_EQ(anim->GetSprite(AnimPart_Body), nullptr);
    EXPECT_EQ(anim->getAnim(), 0);
    ui->setAnimScaleX(2.f);
    EXPECT_FLOAT_EQ(anim->getScaleX(), 2.f);
    EXPECT_EQ(ui->getChildrenCount(), 1u);
    ui->release();
}

}  // namespace
