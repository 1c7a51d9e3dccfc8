// Giving flowers: who may be given flowers, the cells filled from the flower table, the choice
// and the purse check before the gift goes out, and the result tips.

#include <gtest/gtest.h>

#include "SocialEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "common/SocialCfg.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scheduler.h"
#include "gameui/FlowersUI.h"
#include "graphics/ParticleSFX.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"
#include "support/PlistWriter.h"

namespace {

using socialtest::readLE;

// Four bundles: money, bound gold, either gold, and a currency the panel does not know.
const char* kFlowers = R"({"group": "Flowers", "tables": [{"name": "Flowers",
    "columns": ["ItemID", "ParticleID", "tape", "gold", "number"],
    "rows": [[9001, 1, 1, 100, 1], [9002, 1, 2, 50, 9], [9003, 1, 3, 80, 99], [9004, 1, 7, 10, 1]]}]})";
// The ids match the four bundles of the flower table, and maxAmount repeats each bundle's number
// (1, 9, 99, 1).
const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "iconPath", "maxAmount"],
    "rows": [[9001, "Rose", 1, 9001, 1], [9002, "Lily", 1, 9002, 9], [9003, "Orchid", 1, 9003, 99],
             [9004, "Daisy", 1, 9004, 1]]}]})";

// Loads both tables before the panel is created again, because the cells are filled when the panel
// is built and not when it is opened. Tests then press cells and buttons by calling their
// handlers, so no touch has to hit a position on screen.
class FlowersTest : public socialtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        writeGroup(kFlowers);
        writeGroup(kItems);
        ASSERT_TRUE(CFlowersCfg::instance()->init("Flowers"));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        CFlowersUI::instance()->unInit();
        flowers = CFlowersUI::instance();
        ASSERT_TRUE(flowers->isInit());
        // Tips left over from building the panel would upset the tests that count exactly one.
        clearTips();
    }
    void TearDown() override {
        CFlowersUI::instance()->unInit();
        SocialTest::TearDown();
    }
    UI* cell(int n) { return flowers->getPanel()->findUI("FrameBase" + std::to_string(n)); }
    // Runs the handler registered on the cell with its own data, as a finished touch would. A
    // failed assertion only leaves this helper, and the test goes on.
    void touch(int n) {
        UI* c = cell(n);
        EventFunData* e = c->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(e && e->fun);
        e->fun(c, e->data);
    }
    // Chooses cell n, presses give and answers the box.
    void give(int n, enMSG answer) {
        touch(n);
        CFlowersUI::OnGiveFlowerBtnUP(nullptr, nullptr);
        // The box must appear even when the hero cannot pay, so this holds for the refused cases
        // of the purse test as well.
        ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
        MessageBoxUI* box = MessageBoxUI::getBoxs().back();
        box->GetMSGFun()(answer, box->GetUserData(), nullptr);
        // Calling the callback does not go through the box's buttons, so the boxes are removed by
        // hand and the next call finds only its own at the back.
        MessageBoxUI::deleteAllBox();
    }
    CFlowersUI* flowers = nullptr;
};

// Level 29 is refused and 30 is enough. Receiver 1 is the hero's own id from the base fixture, so
// that case fails although the level is high enough. Both refusals run before the accepted case,
// so the panel has not been opened yet when it is checked to be hidden.
TEST_F(FlowersTest, OnlyAHeroOfLevelThirtyGivesAndNeverToItself) {
    struct Case {
        int level;
        long long receiver;
        const char* tip;
    } cases[] = {{29, 50, "T3260"}, {30, 1, "T1281"}, {30, 50, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " receiver " << c.receiver);
        clearTips();
        hero->setLevel(c.level);
        flowers->Open(c.receiver, "<O=1>Eve");
        if (c.tip) {
            ASSERT_EQ(tips().size(), 1u);
            EXPECT_EQ(tips()[0], c.tip);
            EXPECT_FALSE(flowers->getPanel()->isVisible());
        } else {
            EXPECT_TRUE(tips().empty());
            EXPECT_EQ(flowers->getReceiverId(), 50);
            // The receiver's name was typed by a player, so its tag is shown as text in ‹ ›
            // instead of colouring the label.
            EXPECT_EQ(flowers->getPanel()->findUI("playerName")->getText(),
                      "\xE2\x80\xB9O=1\xE2\x80\xBA"
                      "Eve");
        }
    }
}

TEST_F(FlowersTest, FourBundlesFillFourCellsAndAnEmptyCellChoosesNothing) {
    for (int n = 1; n <= 4; ++n) {
        // A cell carries its bundle's item id as the 64-bit parameter and the flower count as its
        // tag, which is how the choice is known when the cell is touched.
        EXPECT_EQ(cell(n)->getParam64(), 9000 + n);
        EXPECT_EQ(cell(n)->getChildrenCount() > 0, true);
    }
    EXPECT_EQ(cell(2)->getTag(), 9);
    touch(2);
    EXPECT_EQ(flowers->getSelectedFlower(), 9002);
    // Cell 5 exists in the layout but has no bundle. Touching it clears the earlier choice of 9002
    // rather than keeping it, so pressing give ends in a tip without a box.
    touch(5);
    EXPECT_EQ(flowers->getSelectedFlower(), 0);
    CFlowersUI::OnGiveFlowerBtnUP(nullptr, nullptr);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0], "T1275");
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}

// Each price is tried one short and then exact. Bundle 1 costs 100 money, so 99 fails. Bundle 2
// costs 50 bound gold, and 49 fails even with 900 plain gold beside it. Bundle 3 costs 80 and adds
// both kinds: 40 + 39 = 79 fails, 40 + 40 = 80 passes.
TEST_F(FlowersTest, ThePurseIsCheckedBeforeTheGiftIsSent) {
    hero->setLevel(40);
    connect();
    flowers->Open(50, "Eve");
    struct Case {
        int cell;
        int money, bound, gold;
        const char* tip;  // null: the gift goes out
    } cases[] = {
        {1, 99, 0, 0, "T209"},  {1, 100, 0, 0, nullptr}, {2, 0, 49, 900, "T630"}, {2, 0, 50, 0, nullptr},
        {3, 0, 40, 39, "T631"}, {3, 0, 40, 40, nullptr}, {4, 0, 0, 0, nullptr},
    };
    size_t sentCount = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " money " << c.money);
        clearTips();
        hero->setmoney(c.money);
        hero->setgoldBinded(c.bound);
        hero->setgold(c.gold);
        give(c.cell, enMSG_Yes);
        if (c.tip) {
            ASSERT_EQ(tips().size(), 1u);
            EXPECT_EQ(tips()[0], c.tip);
        } else {
            ++sentCount;
        }
        // The list covers everything sent since connecting, so after a refused case the count must
        // simply stay where it was.
        const auto gifts = sent(1134, sentCount);
        ASSERT_EQ(gifts.size(), sentCount);
        if (!c.tip) {
            // The body is packed without padding: the 4-byte item id at 0, the 8-byte receiver at
            // 4, and the anonymity byte at 12.
            EXPECT_EQ(readLE<int32_t>(gifts.back().body, 0), 9000 + c.cell);
            EXPECT_EQ(readLE<int64_t>(gifts.back().body, 4), 50);
            EXPECT_EQ(readLE<int8_t>(gifts.back().body, 12), 0);
        }
    }
    // No sends nothing; the anonymity mark makes the gift anonymous.
    give(1, enMSG_No);
    EXPECT_EQ(sent(1134, 0).size(), sentCount);
    // The last case left the purse at 0, which would stop bundle 1 at its price of 100.
    hero->setmoney(1000);
    CFlowersUI::OnChangeAnonymityState(nullptr, nullptr);
    give(1, enMSG_Yes);
    const auto gifts = sent(1134, sentCount + 1);
    ASSERT_EQ(gifts.size(), sentCount + 1);
    EXPECT_EQ(readLE<int8_t>(gifts.back().body, 12), 1);
}

// Results -4 and -6 give the same tips as the panel's own checks for a gift to oneself and for a
// low level. Results 0, 2 and -5 must stay silent.
TEST_F(FlowersTest, ResultsShowTheirTips) {
    struct Case {
        int result;
        const char* tip;
    } cases[] = {{1, "T1280"},  {-1, "T1277"}, {-2, "T1278"}, {-3, "T1279"}, {-4, "T1281"},
                 {-5, nullptr}, {-6, "T3260"}, {-7, "T3499"}, {0, nullptr},  {2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        clearTips();
        pk::GS2U_SendFlowerResult r{};
        r.result = c.result;
        pk::OnGS2U_SendFlowerResult(&r);
        if (c.tip) {
            ASSERT_EQ(tips().size(), 1u);
            EXPECT_EQ(tips()[0], c.tip);
        } else {
            EXPECT_TRUE(tips().empty());
        }
    }
}

TEST_F(FlowersTest, AReportedGiftShowsItsEffectAsManyTimesAsTheBundleSays) {
    writeGroup(R"({"group": "Particle", "tables": [{"name": "Particle",
        "columns": ["ParticleID", "ParticleName", "alignX", "alignY"], "rows": [[1, "petals", 1, 1]]}]})");
    // The flower rows name particle 1, the table maps it to "petals", and the effect is loaded
    // from the plist of that name, so all three must exist before the first message arrives.
    ASSERT_TRUE(
        testsupport::writeFile(m_dir.file("Particle/petals.plist"),
                               testsupport::encodeParticlePlist(
                                   {{"duration", 0.5}, {"particleLifespan", 0.2}, {"maxParticles", 4}})));
    ASSERT_TRUE(CParticleCfg::instance()->init("Particle"));
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    struct Case {
        int flower;
        size_t shown;
    } cases[] = {{9001, 1}, {9002, 9}, {7777, 0}};
    // The effects made since the last look (they are deleted, so none expires meanwhile).
    auto made = [effects] {
        // The loop walks its own copy, since DelSFX removes entries from the module's container.
        const std::vector<ISFX*> now = effects->GetSFXContainer();
        for (ISFX* fx : now) effects->DelSFX(fx);
        return now.size();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flower);
        effects->UnInitialize();
        pk::GS2U_SendFlowerEffect msg{};
        msg.flowerItemId = c.flower;
        pk::OnGS2U_SendFlowerEffect(&msg);
        // The first effect is made at once on the message, without waiting for the scheduler.
        // Flower 7777 is in no row and makes none.
        EXPECT_EQ(made(), c.shown ? 1u : 0u);
        // One more every 3 s, the last at 24 s for nine; nothing after that.
        for (size_t i = 1; i < c.shown; ++i) {
            // Time is fed to the scheduler by hand: 2.9 s is still too early, and the next 0.1 s
            // completes the interval.
            scheduler->update(2.9f);
            EXPECT_EQ(made(), 0u) << i;
            scheduler->update(0.1f);
            EXPECT_EQ(made(), 1u) << i;
        }
        // Another 30 s in steps of 3 s covers ten further intervals, so a repeat that failed to
        // stop would be counted here.
        size_t late = 0;
        for (int i = 0; i < 10; ++i) {
            scheduler->update(3.f);
            late += made();
        }
        EXPECT_EQ(late, 0u);
    }
    // In the middle of the window.
    pk::GS2U_SendFlowerEffect msg{};
    msg.flowerItemId = 9001;
    // Emptying the module first makes front() the effect of this message.
    effects->UnInitialize();
    pk::OnGS2U_SendFlowerEffect(&msg);
    auto* fx = dynamic_cast<ParticleSFX*>(effects->GetSFXContainer().front());
    ASSERT_TRUE(fx && fx->GetParticleSystem());
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    EXPECT_EQ(fx->GetParticleSystem()->getPosition().x, win.width / 2);
    EXPECT_EQ(fx->GetParticleSystem()->getPosition().y, win.height / 2);
    effects->UnInitialize();
}

}  // namespace
