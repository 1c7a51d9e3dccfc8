// Animated emoticons: one widget per animation the emoticon sprite has, the fade they take from
// their text's colour, and the rich text that puts them in place of "@nnn".

#include "game/Chat/Expression.h"

#include <gtest/gtest.h>

#include <set>

#include "ChatLinksEnv.h"
#include "UI/UI/UITextEx.h"
#include "common/Singleton.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"
#include "support/SpriteWriter.h"

namespace {

// Valid indices run from 0 to 39, so 40 is the first one without an emoticon. The tests below need
// 5 and 7 to exist and 45 and 110 to be missing, so another count has to stay between 8 and 45.
constexpr int kAnims = 40;

class ExpressionTest : public chatlinkstest::ChatLinksTest {
protected:
    void SetUp() override {
        ChatLinksTest::SetUp();
        // The emoticon sheet: a 32-point face in two colours, each animation blinking between them.
        testsupport::BSpriteDesc d;
        // The two modules are 32 x 32 squares side by side in the 64 x 32 texture, the second
        // starting at x = 32. Frame 0 shows the first, frame 1 the second.
        d.modules = {{0, 0, 0, 32, 32}, {0, 32, 0, 32, 32}};
        for (int f = 0; f < 2; ++f) {
            testsupport::BFrame frame;
            frame.fmodules = {{f, 0, 0, 0}};
            d.frames.push_back(frame);
        }
        d.anims.assign(kAnims, testsupport::BAnim{{{0, 2, 0, 0, 0}, {1, 2, 0, 0, 0}}});
        std::vector<uint8_t> px(64 * 32 * 4, 255);
        // (i / 4) % 64 is the pixel's column. Columns 0-31 get 0 in their third byte and 32-63
        // keep 255, which gives the two modules their different colours: pixel 40 keeps 255, pixel
        // 64 is column 0 of the next row and gets 0.
        for (size_t i = 0; i < px.size(); i += 4) px[i + 2] = (i / 4) % 64 < 32 ? 0 : 255;
        AspriteManager* cache = Singleton<AspriteManager, Tag_Singleton_Auto>::instance();
        SpriteInfo info;
        info.type = ACTORTYPE_OBJECT;
        info.id = CExpression::kSpriteId;
        info.part = 1;
        // The path comes from the cache's own naming, so the two files written below lie where
        // LoadSprite looks for them.
        const std::string rel =
            cache->GetSpritePath(ACTORTYPE_OBJECT) + cache->GetSpriteName(info, ResName_Data);
        ASSERT_TRUE(testsupport::writeFile(m_dir.file(rel + ".bsprite"), testsupport::writeBSprite(d)));
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file(rel + "_TEXTURE.tex"), testsupport::encodeTex(64, 32, px)));
        // Held in the cache as after the start-up load of the resident sprites.
        m_sprite = cache->LoadSprite(info, true, true, true);
        ASSERT_NE(m_sprite, nullptr);
        // The current hooks are kept whole and one entry is replaced in a copy, so TearDown can
        // put back exactly what was there.
        m_hooks = UITextEx::hooks();
        UITextExHooks h = m_hooks;
        h.makeEmoticon = [](int n) -> UI* { return CExpression::intExpressionAnimation(n); };
        UITextEx::setHooks(h);
    }
    void TearDown() override {
        UITextEx::setHooks(m_hooks);
        // An ASSERT in SetUp can stop it before the sprite is loaded, and TearDown still runs
        // then, hence the null check.
        if (m_sprite) m_sprite->release();
        ChatLinksTest::TearDown();
    }
    ASprite* m_sprite = nullptr;
    UITextExHooks m_hooks;
};

TEST_F(ExpressionTest, AnEmoticonExistsForEveryAnimationOfTheSpriteAndNoOther) {
    struct Case {
        int index;
        bool made;
    } cases[] = {{0, true}, {5, true}, {kAnims - 1, true}, {kAnims, false}, {110, false}, {-1, false}};
    for (const Case& c : cases) {
        CExpression* face = CExpression::intExpressionAnimation(c.index);
        // A missing emoticon is a null pointer, not an empty widget; the cases that expect null
        // stop at the next line.
        ASSERT_EQ(face != nullptr, c.made) << c.index;
        if (!face) continue;
        EXPECT_EQ(face->getExpressionIndex(), c.index);
        EXPECT_EQ(face->getWidth(), 32);
        EXPECT_EQ(face->getHeight(), 32);
        Animation* anim = face->getAnimation();
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->getParent(), face);
        EXPECT_EQ(anim->getPosition().x, 0.f);
        EXPECT_EQ(anim->getPosition().y, 32.f);
        EXPECT_EQ(anim->getAnim(), c.index);
        EXPECT_TRUE(anim->isLoop());
        // Comparing pointers shows that the emoticon uses the sprite already held in the cache and
        // not a second copy.
        EXPECT_EQ(anim->GetSprite(AnimPart_Body), m_sprite);
    }
}

TEST_F(ExpressionTest, AnEmoticonTakesOnlyTheAlphaOfItsTextsColour) {
    UITextEx* text = UITextEx::initUITextWithString("hi @005 there @045", 20.f);
    ASSERT_NE(text, nullptr);
    std::vector<CExpression*> faces;
    for (eng::Node* child : text->getChildren())
        if (auto* face = dynamic_cast<CExpression*>(child)) faces.push_back(face);
    // @045 is beyond the sheet: no widget for it.
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0]->getExpressionIndex(), 5);
    EXPECT_EQ(faces[0]->getAnimation()->GetAlpha(), 255);
    // The alpha goes down to 128 and then back up to 255, so a fade that could not be undone would
    // fail here.
    text->setColor(eng::Color4B(10, 20, 30, 128), true);
    EXPECT_EQ(faces[0]->getAnimation()->GetAlpha(), 128);
    text->setColor(eng::Color4B(255, 0, 0, 255), true);
    EXPECT_EQ(faces[0]->getAnimation()->GetAlpha(), 255);
}

TEST_F(ExpressionTest, AnEmoticonKeepsCyclingItsFramesInsideItsText) {
    UI* holder = UI::node();
    CExpression* face = CExpression::intExpressionAnimation(7);
    ASSERT_NE(face, nullptr);
    holder->addChild(face);
    std::set<int> seen;
    // 200 steps of 0.05 make 10 seconds of updates, passed through the holder and not to the face
    // itself. The set then has to hold both frames and no other.
    for (int i = 0; i < 200; ++i) {
        holder->update(0.05f);
        seen.insert(face->getAnimation()->getFrame());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_TRUE(face->getAnimation()->isLoop());
    EXPECT_EQ(face->getAnimation()->getAnim(), 7);
}

}  // namespace
