// The looks of buffs on an actor.

#include "BaseModule/AbnormalState/AbnormalStateModule.h"
#include "CombatFixture.h"
#include "graphics/ASprite.h"
#include "graphics/AnimSFX.h"
#include "support/SpriteWriter.h"

using namespace combattest;

namespace {

class AbnormalStates : public CombatFixture {};

size_t effectsOn(Actor* a) {
    size_t n = 0;
    for (ISFX* fx : a->GetSFXModule()->GetSFXContainer())
        if (dynamic_cast<AnimSFX*>(fx)) ++n;
    return n;
}

// A loaded body sprite of one w x h frame: its selection box is that frame.
ASprite* bodyOf(int w, int h) {
    testsupport::BSpriteDesc d;
    d.modules = {{0, 0, 0, w, h}};
    testsupport::BFrame f;
    f.fmodules = {{0, 0, 0, 0}};
    d.frames = {f};
    testsupport::BAnim a;
    a.aframes = {{0, 1, 0, 0, 0}};
    d.anims = {a};
    const std::string bytes = testsupport::writeBSprite(d);
    auto* s = new ASprite();
    s->setSpriteName("body");
    s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    s->onLoadData(nullptr);
    return s;
}

}  // namespace

TEST_F(AbnormalStates, StatesNeedAUsablePairKeepTheirFirstLookAndLeaveWithTheBuff) {
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    AbnormalStateModule* states = m->GetAbnormalStateModule();
    const size_t before = effectsOn(m);
    EXPECT_EQ(states->AddAbnormalState(1, 0, SFXBodyLoaction_Top, 5, static_cast<SFXBodyLoaction>(0), 0),
              nullptr);
    AbnormalState* s =
        states->AddAbnormalState(2, 3, SFXBodyLoaction_Top, 4, static_cast<SFXBodyLoaction>(4), 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(effectsOn(m), before + 2);
    EXPECT_EQ(states->AddAbnormalState(2, 9, SFXBodyLoaction_Feet, 0, static_cast<SFXBodyLoaction>(0), 1), s);
    EXPECT_EQ(effectsOn(m), before + 2);
    states->DelAbnormalState(2);
    states->DelAbnormalState(2);  // absent: nothing
    EXPECT_FALSE(states->IsInAbnormalState(2));
    EXPECT_EQ(effectsOn(m), before);

    // Through the buffs: a buff row with a usable pair shows, its removal takes it away; a
    // row whose pairs are incomplete adds no state.
    CharactorBuff buff;
    buff.id = 7;
    m->AddBuff(buff);
    EXPECT_TRUE(states->IsInAbnormalState(7));
    CharactorBuff bare;
    bare.id = 8;
    m->AddBuff(bare);
    EXPECT_FALSE(states->IsInAbnormalState(8));
    m->DelBuff(7);
    EXPECT_FALSE(states->IsInAbnormalState(7));
}

// An effect at the top sits at the height of the host's selection box, one in the middle at half
// of it, one at the feet at 0; any other location is the middle. The box's width (narrower
// than its height here) plays no part in where the effect sits.
TEST_F(AbnormalStates, EffectsSitAtTheTopMiddleOrFeetOfTheHostsSelectionBox) {
    CMonster* m = makeMonster(2002, eng::Point(150, 100));
    m->GetAnimation()->AddASprite(bodyOf(20, 48), ACTORTYPE_NPC);
    ASSERT_EQ(m->getSelectRect().size.width, 20.f);
    ASSERT_EQ(m->getSelectRect().size.height, 48.f);
    AbnormalStateModule* states = m->GetAbnormalStateModule();
    const AbnormalState* a =
        states->AddAbnormalState(1, 3, SFXBodyLoaction_Top, 4, SFXBodyLoaction_Middle, 0);
    const AbnormalState* b =
        states->AddAbnormalState(2, 3, SFXBodyLoaction_Feet, 4, static_cast<SFXBodyLoaction>(4), 0);
    ASSERT_TRUE(a && a->getFront() && a->getBack());
    ASSERT_TRUE(b && b->getFront() && b->getBack());
    EXPECT_EQ(a->getFront()->GetSFXPosition(), eng::Point(0.f, 48.f));
    EXPECT_EQ(a->getBack()->GetSFXPosition(), eng::Point(0.f, 24.f));
    EXPECT_EQ(b->getFront()->GetSFXPosition(), eng::Point(0.f, 0.f));
    EXPECT_EQ(b->getBack()->GetSFXPosition(), eng::Point(0.f, 24.f));
}
