// The slot machine of the refine page and the one-key refine loop.

#include "RefineFixture.h"

namespace {

using refinetest::info;
using refinetest::RefineTest;

class RefineMachine : public RefineTest {
protected:
    void SetUp() override {
        RefineTest::SetUp();
        connect();
    }
    void faces(int out[5]) {
        for (int r = 1; r <= 5; ++r) out[r - 1] = m_page->getReelFace(r);
    }
};

TEST_F(RefineMachine, SingleRefineStopsTheReelsInTurnOnTheReplysFaces) {
    bag({info(11, 2101, 1, 0), info(21, 7011, 50, 1), info(22, 7012, 50, 2)});
    choose(11);
    press(widget("button_31"));
    ASSERT_EQ(requests(1).size(), 1u);
    int before[5];
    faces(before);
    for (int r = 1; r <= 5; ++r) ASSERT_GE(before[r - 1], 1) << r;
    frames(10, 0.25f);  // nothing moves before the reply
    EXPECT_EQ(m_page->getSpinTime(), 0.f);
    reply(11, 4, {3, 1, 2, 0, 0}, 0, 6);
    // Quarter-second frames: the machine stops at 0.7 s, reels 1, 2, 3 at 1.0, 1.5 and 2.0 s.
    struct Step {
        int frames;
        int machine;  // 0: not asserted
        int reels[3];
    };
    const Step steps[] = {{3, 4, {0, 0, 0}}, {1, 4, {3, 0, 0}}, {2, 4, {3, 1, 0}}, {2, 4, {3, 1, 2}}};
    for (const Step& s : steps) {
        frames(s.frames, 0.25f);
        EXPECT_EQ(m_page->getMachineFace(), s.machine) << m_page->getSpinTime();
        for (int r = 0; r < 3; ++r) {
            if (s.reels[r]) {
                EXPECT_EQ(m_page->getReelFace(r + 1), s.reels[r]) << m_page->getSpinTime() << " " << r;
            }
        }
    }
    frames(4, 0.25f);  // exactly 3.0 s: still running
    EXPECT_TRUE(m_page->isInUpdate());
    EXPECT_FALSE(widget("button_31")->isEnable());
    frames(1, 0.25f);
    EXPECT_FALSE(m_page->isInUpdate());
    EXPECT_TRUE(widget("button_31")->isEnable());
    // Reels 4 and 5 got 0 points: they kept their faces.
    EXPECT_EQ(m_page->getReelFace(4), before[3]);
    EXPECT_EQ(m_page->getReelFace(5), before[4]);
    EXPECT_EQ(m_page->getRefineMessages().rbegin()->second.point, 6);
}

TEST_F(RefineMachine, ReelsFourAndFiveStopLastWhenTheyScore) {
    bag({info(11, 2101, 1, 0), info(21, 7011, 50, 1), info(22, 7012, 50, 2)});
    choose(11);
    press(widget("button_31"));
    reply(11, 1, {1, 1, 1, 7, 9}, 1, 19);
    frames(9, 0.25f);  // 2.25 s: reel 4 stopped, reel 5 not yet
    EXPECT_EQ(m_page->getReelFace(4), 7);
    frames(1, 0.25f);
    EXPECT_EQ(m_page->getReelFace(5), 9);
}

TEST_F(RefineMachine, OneKeySendsEveryTenthOfASecondAndStopsWhenMaterialsRunOut) {
    // Enough dust and shards for two refines at stage 0: the bag only changes when the server
    // says so.
    bag({info(11, 2101, 1, 0), info(21, 7011, 10, 1), info(22, 7012, 2, 2)});
    choose(11);
    press(widget("button_32"));
    EXPECT_EQ(m_page->getNowOneKeyRefineState(), EquipChangeUIZOR::RefineState_Sending);
    EXPECT_TRUE(m_page->getisSendTag());
    ASSERT_EQ(requests(1).size(), 1u);
    // Two seconds without a reply: a request every 0.1 s all the same.
    frames(40);
    EXPECT_EQ(requests(21).size(), 21u);
    EXPECT_EQ(m_page->getNowOneKeyRefineState(), EquipChangeUIZOR::RefineState_Sending);
    EXPECT_FALSE(widget("button_32")->isEnable());
    reply(11, 1, {1, 1, 1, 0, 0}, 0, 3);
    frames(3);
    EXPECT_EQ(requests(22).size(), 22u);
    // The server took the materials of both refines.
    bag({info(11, 2101, 1, 0), info(21, 7011, 0, 1), info(22, 7012, 0, 2)});
    item(11)->getServerItem().refine_values[0] = 3;
    reply(11, 2, {1, 2, 1, 0, 0}, 0, 4);
    takeTips();
    frames(3);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T2002"});
    EXPECT_EQ(m_page->getNowOneKeyRefineState(), EquipChangeUIZOR::RefineState_Stopping);
    EXPECT_FALSE(widget("button_32")->isEnable());
    frames(61);  // the closing animation, then the lines and the unlock
    EXPECT_EQ(m_page->getNowOneKeyRefineState(), EquipChangeUIZOR::RefineState_Idle);
    EXPECT_FALSE(m_page->getisSendTag());
    EXPECT_FALSE(m_page->isInUpdate());
    EXPECT_TRUE(widget("button_32")->isEnable());
    EXPECT_TRUE(m_page->getCellUI()->isEnable());
    EXPECT_EQ(m_page->getMachineFace(), 2);
    EXPECT_EQ(widget("null9")->getText(), "7%");
    EXPECT_EQ(requests(0).size(), 22u);
}

TEST_F(RefineMachine, OneKeyRunsWithoutRepliesUntilACheckFails) {
    bag({info(11, 2101, 1, 0), info(21, 7011, 50, 1), info(22, 7012, 50, 2)});
    choose(11);
    press(widget("button_32"));
    // Six seconds without a reply, and a refused one: the run goes on.
    frames(120);
    pk::EquipRefineBack refused;
    refused.itemId = 11;
    refused.result = 1;
    pk::OnEquipRefineBack(&refused);
    frames(2);
    EXPECT_EQ(m_page->getNowOneKeyRefineState(), EquipChangeUIZOR::RefineState_Sending);
    EXPECT_EQ(requests(62).size(), 62u);
    EXPECT_FALSE(widget("button_32")->isEnable());
    // Money runs out: the next check stops the run, which then closes.
    m_hero->setmoney(0);
    takeTips();
    frames(2);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1660"});
    EXPECT_EQ(m_page->getNowOneKeyRefineState(), EquipChangeUIZOR::RefineState_Stopping);
    frames(61);
    EXPECT_EQ(m_page->getNowOneKeyRefineState(), EquipChangeUIZOR::RefineState_Idle);
    EXPECT_TRUE(widget("button_32")->isEnable());
    EXPECT_EQ(requests(0).size(), 62u);
}

TEST_F(RefineMachine, OneKeyRunWhoseFirstCheckFailsLocksNothing) {
    bag({info(11, 2101, 1, 0)});
    choose(11);
    takeTips();
    press(widget("button_32"));
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T2002"});
    EXPECT_EQ(m_page->getNowOneKeyRefineState(), EquipChangeUIZOR::RefineState_Stopping);
    EXPECT_FALSE(m_page->getisSendTag());
    frames(80);
    EXPECT_TRUE(widget("button_32")->isEnable());
    EXPECT_EQ(requests(0).size(), 0u);
}

TEST_F(RefineMachine, TabSwitchUnlockAndTeardownReset) {
    bag({info(11, 2101, 1, 0), info(21, 7011, 50, 1), info(22, 7012, 50, 2)});
    choose(11);
    press(widget("button_31"));
    EXPECT_FALSE(widget("button_31")->isEnable());
    m_page->stopTargetMachine();
    EXPECT_TRUE(widget("button_31")->isEnable());
    EXPECT_TRUE(m_page->getCellUI()->isEnable());
    EXPECT_TRUE(widget("JL41")->isEnable());
    press(widget("button_32"));
    // The bag list's copies of the bag equipment go with the teardown.
    m_page->UpdateBagEquip();
    ASSERT_FALSE(m_page->getBagItems().empty());
    m_page->Uninit();
    EXPECT_TRUE(m_page->getBagItems().empty());
    EXPECT_EQ(m_page->getcurPage(), EquipChangeUIZOR::ChangePage_None);
    EXPECT_EQ(m_page->getNowOneKeyRefineState(), EquipChangeUIZOR::RefineState_Idle);
    EXPECT_EQ(m_page->getNowRefineType(), EquipChangeUIZOR::Refine_Single);
    EXPECT_EQ(m_page->getselectType(), -1);
}

}  // namespace
