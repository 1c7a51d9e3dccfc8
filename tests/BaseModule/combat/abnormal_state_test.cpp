// The looks of buffs on an actor.

#include "BaseModule/AbnormalState/AbnormalStateModule.h"
#include "CombatFixture.h"
#include "graphics/AnimSFX.h"

using namespace combattest;

namespace {

class AbnormalStates : public CombatFixture {};

size_t effectsOn(Actor* a) {
    size_t n = 0;
    for (ISFX* fx : a->GetSFXModule()->GetSFXContainer())
        if (dynamic_cast<AnimSFX*>(fx)) ++n;
    return n;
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
