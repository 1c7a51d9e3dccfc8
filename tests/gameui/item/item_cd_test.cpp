// Item cool-downs: the server's timers by group, counted down every frame, one finished timer
// removed per frame.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "game/Item/ItemCD.h"

namespace {

using namespace itemtest;

pk::PlayerItemCDInfo cd(int group, int remain, int total) {
    pk::PlayerItemCDInfo i;
    i.cdType = static_cast<int8_t>(group);
    i.remainTime = remain;
    i.cdTime = total;
    return i;
}

class ItemCoolDowns : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        cds()->unInit();
    }
    void TearDown() override {
        cds()->unInit();
        ItemFixture::TearDown();
    }
    static CItemCD* cds() { return CItemCD::instance(); }
    void init(std::vector<pk::PlayerItemCDInfo> list) {
        pk::GS2U_PlayerItemCDInit m;
        m.cds = std::move(list);
        pk::OnGS2U_PlayerItemCDInit(&m);
    }
    void change(const pk::PlayerItemCDInfo& info) {
        pk::GS2U_PlayerItemCDUpdate m;
        m.cd = info;
        pk::OnGS2U_PlayerItemCDUpdate(&m);
    }
    bool has(int group) { return cds()->getItemCDData(group) != nullptr; }
};

TEST_F(ItemCoolDowns, TimersCountDownUntilTheFirstFinishedOneWhichGoes) {
    init({cd(1, 1, 10), cd(2, 1, 10), cd(3, 5, 10), cd(1, 2, 20)});
    // The later entry of group 1 replaced the earlier one.
    ASSERT_TRUE(has(1));
    EXPECT_FLOAT_EQ(cds()->getItemCDData(1)->remain, 2.f);
    EXPECT_FLOAT_EQ(cds()->getItemCDData(1)->total, 20.f);

    cds()->updateCD(1.f);  // group 2 reaches 0, group 1 is at 1, group 3 at 4
    ASSERT_TRUE(has(2));   // a timer at 0 is still there this frame ...
    EXPECT_LE(cds()->getItemCDData(2)->remain, 0.f);
    EXPECT_FLOAT_EQ(cds()->remainOf(2), 0.f);  // ... and reads as finished
    EXPECT_FLOAT_EQ(cds()->getItemCDData(3)->remain, 4.f);
    cds()->updateCD(1.f);  // group 1 reaches 0, group 2 goes and ends the step
    EXPECT_FALSE(has(2));
    ASSERT_TRUE(has(1));
    EXPECT_FLOAT_EQ(cds()->getItemCDData(3)->remain, 4.f);  // after the finished one: not counted
    cds()->updateCD(1.f);                                   // group 1 goes, group 3 waits again
    EXPECT_FALSE(has(1));
    EXPECT_FLOAT_EQ(cds()->getItemCDData(3)->remain, 4.f);
    cds()->updateCD(1.f);
    EXPECT_FLOAT_EQ(cds()->getItemCDData(3)->remain, 3.f);
}

TEST_F(ItemCoolDowns, TwoTimersFinishingTogetherGoOnTwoFrames) {
    init({cd(1, 1, 5), cd(4, 1, 5), cd(7, 3, 5)});
    cds()->updateCD(1.f);
    cds()->updateCD(0.5f);
    EXPECT_FALSE(has(1));
    EXPECT_TRUE(has(4));
    EXPECT_FLOAT_EQ(cds()->remainOf(7), 2.f);
    cds()->updateCD(0.5f);
    EXPECT_FALSE(has(4));
    EXPECT_FLOAT_EQ(cds()->remainOf(7), 2.f);
    cds()->updateCD(0.5f);
    EXPECT_FLOAT_EQ(cds()->remainOf(7), 1.5f);
}

TEST_F(ItemCoolDowns, OnlyChangesReachTheHerosMirroredTimers) {
    CHero* hero = enterWorld();
    init({cd(1, 8, 10), cd(2, 8, 10), cd(4, 8, 10)});
    EXPECT_FLOAT_EQ(hero->getHpPotionCD(), 0.f);
    EXPECT_FLOAT_EQ(hero->getPetPotionCD(), 0.f);

    struct Case {
        int group;
        float hp, pet, strength;
    };
    const Case cases[] = {{1, 6.f, 0.f, 0.f}, {2, 6.f, 7.f, 0.f}, {4, 6.f, 7.f, 8.f}, {3, 6.f, 7.f, 8.f}};
    int remain = 6;
    for (const Case& c : cases) {
        change(cd(c.group, remain++, 10));
        EXPECT_FLOAT_EQ(hero->getHpPotionCD(), c.hp) << c.group;
        EXPECT_FLOAT_EQ(hero->getPetPotionCD(), c.pet) << c.group;
        EXPECT_FLOAT_EQ(hero->getStrengthPotionCD(), c.strength) << c.group;
    }
    EXPECT_FLOAT_EQ(cds()->remainOf(3), 9.f);
}

TEST_F(ItemCoolDowns, GroupsAreNarrowedToEightBitsAndUnInitEmptiesAll) {
    init({cd(44, 3, 3)});
    EXPECT_TRUE(has(300));  // 300 is group 44 in eight bits
    EXPECT_FALSE(has(45));
    pk::OnGS2U_PlayerItemCDInit(nullptr);
    pk::OnGS2U_PlayerItemCDUpdate(nullptr);
    EXPECT_TRUE(has(44));
    cds()->unInit();
    EXPECT_FALSE(has(44));
}

}  // namespace
