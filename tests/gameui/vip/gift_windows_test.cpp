// The level gift, first-recharge, per-recharge and sharing gift windows: what they show from the
// tables and the hero, what they send, and the sharing window's stored mark.

#include <gtest/gtest.h>

#include <filesystem>

#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIText.h"
#include "VipEnv.h"
#include "common/ClientSetup.h"
#include "common/Session/Session.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/FirstRechargeGiftUI/FirstRechargeGiftUI.h"
#include "gameui/FirstRechargeGiftUI/RechargeGiftPerUI.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/LevelGiftUI/LevelGiftCfg.h"
#include "gameui/LevelGiftUI/LevelGiftUI.h"
#include "gameui/ShareGift/ZORShareWeiboUI.h"
#include "graphics/ASprite.h"
#include "graphics/Animation.h"
#include "support/CachedSprite.h"
#include "support/LogLines.h"

namespace {

using gameuitest::clearTips;
using gameuitest::plainTips;
using gameuitest::press;
using gameuitest::shownIn;
using gameuitest::textOf;

using gameuitest::readLE;

// ---- level gift ----

class LevelGiftTest : public viptest::VipTest {
protected:
    void SetUp() override {
        VipTest::SetUp();
        // Stage 1: pairs 2 and 3 have amount 0; stage 2: the first six pairs valid; stage 3: only
        // the tenth pair.
        writeGroup(R"({"group": "levelGift", "tables": [{"name": "levelGift", "columns": ["levelStage",
            "itemId_1", "itemCount_1", "itemId_2", "itemCount_2", "itemId_3", "itemCount_3", "itemId_4", "itemCount_4",
            "itemId_5", "itemCount_5", "itemId_6", "itemCount_6", "itemId_7", "itemCount_7", "itemId_8", "itemCount_8",
            "itemId_9", "itemCount_9", "itemId_10", "itemCount_10"],
            "rows": [[1, 100, 1, 101, 0, 102, 0, 103, 4, 104, 5, 105, 6, 106, 7, 107, 8, 0, 0, 0, 0],
                     [2, 100, 1, 101, 2, 102, 3, 103, 4, 104, 5, 105, 6, 0, 0, 0, 0, 0, 0, 0, 0],
                     [3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 107, 9]]}]})");
        // The table is reloaded after the file is written and before the window is fetched, so
        // that the window works from these rows.
        LevelGiftCfg::instance()->init("levelGift");
        window = CLevelGiftUI::instance();
        ASSERT_NE(window->getRoot(), nullptr);
    }
    void TearDown() override {
        CLevelGiftUI::object().unInit();
        // The configuration is a singleton that outlives the case, so the group is emptied and
        // loaded again to keep these stages out of later tests.
        writeGroup(R"({"group": "levelGift", "tables": []})");
        LevelGiftCfg::instance()->init("levelGift");
        VipTest::TearDown();
    }
    // Each frame carries its item id as an integer stored in the user data pointer, not as an
    // address. An empty slot reads 0, so the result has kSlots entries whatever the stage holds.
    std::vector<int> shownIds() {
        std::vector<int> out;
        for (int k = 0; k < CLevelGiftUI::kSlots; ++k)
            out.push_back(static_cast<int>(reinterpret_cast<intptr_t>(window->getFrame(k)->getUserData())));
        return out;
    }
    std::string amount(int k) {
        auto* label = dynamic_cast<UIText*>(window->getFrame(k)->getChildByTag(20));
        return label ? label->getText() : "<none>";
    }
    CLevelGiftUI* window = nullptr;
};

// The window shows the stage after the claimed one, so claimed stage 0 reads row 1. There 101 and
// 102 have amount 0 and are skipped, 103 to 106 move up behind 100, and 107 is left out because
// the five frames are full.
TEST_F(LevelGiftTest, NextStageShowsFirstFiveNonEmptyPairsAndTheNeededLevel) {
    hero->setLevel(4);
    hero->setLevelGiftStage(0);
    window->show(true);
    // Both numbers are the needed level: the hero is at 4, yet the text says 5/5. Reaching level 5
    // changes only the wording, from "needs" to "reached".
    EXPECT_EQ(textOf(window->getRoot(), "Text12"), "needs 5/5");
    EXPECT_EQ(shownIds(), (std::vector<int>{100, 103, 104, 105, 106}));
    EXPECT_EQ(amount(1), "<C=255,255,0>4</C>");
    hero->setLevel(5);
    window->updateUI();
    EXPECT_EQ(textOf(window->getRoot(), "Text12"), "reached 5/5");
    hero->setLevelGiftStage(1);
    window->updateUI();
    EXPECT_EQ(shownIds(), (std::vector<int>{100, 101, 102, 103, 104}));  // pair 6 not shown
    hero->setLevelGiftStage(2);
    window->updateUI();
    // Row 3 has only its tenth pair, which moves into frame 0. The other frames must lose the
    // items left from stage 2, hence the zeros.
    EXPECT_EQ(shownIds(), (std::vector<int>{107, 0, 0, 0, 0}));
    EXPECT_EQ(amount(0), "9");  // the tenth pair has no colour
    EXPECT_EQ(amount(1), "<none>");
}

TEST_F(LevelGiftTest, LastStageClosesAndUnloadsTheWindow) {
    hero->setLevelGiftStage(2);
    window->show(true);
    hero->setLevelGiftStage(3);
    // The table ends at stage 3, so with that stage claimed there is no next row to show. The
    // refresh then unloads the window itself, and a root pointer kept from before the call must
    // not be used after it.
    window->updateUI();
    EXPECT_FALSE(window->isInitialised());
    EXPECT_EQ(window->getRoot(), nullptr);
}

TEST_F(LevelGiftTest, ClaimSendsOneByteAndResultsCloseExceptBagFull) {
    connect();
    hero->setLevel(10);
    window->show(true);
    press(window->getRoot()->findUI("YES"));
    auto sent = gameuitest::framesWithId(*m_server, 1065);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body.size(), 1u);
    EXPECT_EQ(readLE<int8_t>(sent[0].body, 0), 0);
    struct Case {
        int result;
        const char* tip;
        bool open;
    };
    const Case cases[] = {{-2, "T949", true}, {0, "T947", false}, {-1, "T948", false}, {-3, "T950", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Three of the four results close the window, so each round opens it again. The tips are
        // cleared as well, because the check expects exactly one.
        window->show(true);
        clearTips();
        pk::GS2U_GetLevelGiftResult r;
        r.result = static_cast<int8_t>(c.result);
        // The result goes straight to the protocol handler, so the answers can be tried in turn
        // without a claim before each one.
        pk::OnGS2U_GetLevelGiftResult(&r);
        EXPECT_EQ(plainTips(), std::vector<std::string>{c.tip});
        EXPECT_EQ(viptest::opened(window->getRoot()), c.open);
    }
}

// ---- first-recharge gift ----

class FirstRechargeTest : public viptest::VipTest {
protected:
    void SetUp() override {
        VipTest::SetUp();
        window = &CFirstRechargeGiftUI::object();
        window->init();
        ASSERT_NE(window->getRoot(), nullptr);
    }
    void TearDown() override {
        CFirstRechargeGiftUI::object().uninit();
        VipTest::TearDown();
    }
    // Player variant 1 holds the claimed bits and variant 3 the opened days. Days 1, 2 and 3 are
    // claimed in bits 1, 30 and 31 of variant 1; days 1 and 2 open with bits 29 and 30 of variant
    // 3.
    void variants(int v1, int v3) {
        Variant::instance()->setPlayerVariant(1, v1);
        Variant::instance()->setPlayerVariant(3, v3);
    }
    // The one shown state button.
    std::string button() {
        // Visible names are joined with "+", so two buttons shown together would give
        // "chongzhi+SC_AN21" and fail the comparison instead of hiding behind the first match.
        std::string out;
        for (const char* name : {"chongzhi", "SC_AN21", "SC_AN31", "SC_AN32"})
            if (shownIn(window->getRoot(), name)) out += out.empty() ? name : std::string("+") + name;
        return out;
    }
    CFirstRechargeGiftUI* window = nullptr;
};

TEST_F(FirstRechargeTest, ButtonFollowsRechargeAvailabilityAndClaims) {
    struct Case {
        int vip, v1, v3;
        TGiftType day;
        const char* button;
    };
    const int avail1 = 1 << 29, avail2 = 1 << 30;
    // Without a recharge the bits do not matter. After one, a claimed day gives SC_AN32, an open
    // unclaimed day SC_AN21 and a day not yet open SC_AN31. With bit 1 claimed and only bit 29
    // open, day 1 is therefore SC_AN32 and day 2 SC_AN31.
    const Case cases[] = {
        {0, 0, avail1, TGiftType_FirstRecharge1, "chongzhi"},
        {99, 0, avail1, TGiftType_FirstRecharge2, "chongzhi"},  // the no-VIP value: not recharged
        {1, 0, avail1, TGiftType_FirstRecharge1, "SC_AN21"},
        {1, 1 << 1, avail1, TGiftType_FirstRecharge1, "SC_AN32"},
        {1, 1 << 1, avail1, TGiftType_FirstRecharge2, "SC_AN31"},  // day 2 not yet open
        {1, 1 << 1, avail1 | avail2, TGiftType_FirstRecharge2, "SC_AN21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        hero->getVIPInfo()->level = c.vip;
        variants(c.v1, c.v3);
        // The day has to be chosen before the button state is set, because setButtonState takes no
        // day and works on the one being viewed. The tab of that day must also stay pressed down.
        window->viewGift(c.day);
        CFirstRechargeGiftUI::setButtonState();
        EXPECT_EQ(button(), c.button);
        EXPECT_EQ(window->getRoot()
                      ->findUI(c.day == TGiftType_FirstRecharge1 ? "button_31" : "button_32")
                      ->isDown(),
                  true);
    }
}

TEST_F(FirstRechargeTest, OpenShowsTheFirstUnclaimedDayAndClaimSendsItsType) {
    connect();
    hero->getVIPInfo()->level = 1;
    // Day 1 is claimed and days 1 and 2 are open, so the first unclaimed day is the second.
    variants(1 << 1, (1 << 29) | (1 << 30));
    window->open();
    EXPECT_TRUE(window->isShown());
    EXPECT_EQ(window->getCurGiftType(), TGiftType_FirstRecharge2);
    press(window->getRoot()->findUI("SC_AN21"));
    auto sent = gameuitest::framesWithId(*m_server, 977);
    ASSERT_EQ(sent.size(), 1u);
    // The first body byte is the gift type, 30 for the second day, which is also the number of its
    // claimed bit.
    EXPECT_EQ(readLE<int8_t>(sent[0].body, 0), 30);
    // All three claimed: open keeps the day last shown.
    variants((1 << 1) | (1 << 30) | static_cast<int>(1u << 31), 0);
    // The third tab is pressed before closing so that the remembered day differs from day 2, which
    // open chose earlier. Otherwise a fallback to that day would go unnoticed.
    press(window->getRoot()->findUI("button_33"));
    window->close();
    window->open();
    EXPECT_EQ(window->getCurGiftType(), TGiftType_FirstRecharge3);
}

TEST_F(FirstRechargeTest, GiftFramesShowEntriesBoundLocksAndFlashingFrames) {
    // The focus sprite: a 20-point square in each animation.
    ASprite* sprite = testsupport::cacheSquareSprite(m_dir, ACTORTYPE_OTHER_SFX1, 0, 64, 20);
    ASSERT_NE(sprite, nullptr);
    // Slot 0 is item 100, seven of it, bound and flashing; slot 1 is empty; slot 2 names id 999,
    // which the item table does not have. The frames FrameBase1 and FrameBase3 stand for slots 0
    // and 2.
    viptest::GiftRow row{1, 100, {100, 0, 999, 0, 0, 0}, {7, 0, 1, 0, 0, 0}};
    row.binds = {1, 0, 0, 0, 0, 0};
    row.flashes = {1, 0, 0, 0, 0, 0};
    // This replaces the whole gift table and reloads it, so it has to come before init_gift fills
    // the frames.
    writeGifts({row});
    window->init_gift(TGiftType_FirstRecharge1);
    UI* first = window->getRoot()->findUI("FrameBase1");
    EXPECT_EQ(first->getTag(), 100);
    EXPECT_NE(first->findUI("ItemBindLockIcon"), nullptr);
    // The flashing item's focus frame covers its frame, centred on it.
    auto* focus = dynamic_cast<UIAnimation*>(first->findUI("FocusRectAnimation"));
    ASSERT_NE(focus, nullptr);
    ASSERT_NE(focus->getAnimation(), nullptr);
    EXPECT_EQ(focus->getAnimation()->getAnim(), 63);
    // The sprite square is 20 points wide, so the scale is the frame's size over 20: a frame 80
    // points wide would need 4. Width and height are scaled separately, so a frame that is not
    // square is covered too.
    EXPECT_FLOAT_EQ(focus->getAnimation()->getScaleX(), first->getWidth() / 20.f);
    EXPECT_FLOAT_EQ(focus->getAnimation()->getScaleY(), first->getHeight() / 20.f);
    EXPECT_FLOAT_EQ(focus->getHomePos().x, static_cast<float>(first->getWidth() / 2));
    EXPECT_FLOAT_EQ(focus->getHomePos().y, static_cast<float>(first->getHeight() / 2));
    sprite->release();
    // An unknown id: only the background and the binding stay.
    UI* third = window->getRoot()->findUI("FrameBase3");
    EXPECT_EQ(third->findUI("qualityIcon"), nullptr);
    EXPECT_NE(third->getUIEvent(TEventType_TouchEnded), nullptr);
}

// ---- per-recharge gift ----

TEST_F(FirstRechargeTest, PerRechargeListsThePlatformsGiftsWithAtMostThreeItems) {
    // The gifts follow the channel number of the run's platform (platform 1 is channel 109), not
    // the client setup's operation platform.
    Session::get().setPlatformId(1);
    // 110 matches the middle row below, so a list built from the operation platform would hold
    // that one gift instead of the two for channel 109.
    ClientSetup::instance().setOperation_Platform(110);
    // The amount 60 is written before 30, so the order of the rows in the window has to come from
    // sorting and not from the table.
    writeGroup(viptest::giftGroup("player_recharge_gold",
                                  {{109, 60, {100, 101, 102, 103, 104, 0}, {1, 2, 3, 4, 5, 0}},
                                   {110, 10, {100, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
                                   {109, 30, {101, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0}}}));
    CRechargeGift::instance()->init();
    CRechargeGiftPerUI* per = &CRechargeGiftPerUI::object();
    per->open();
    ASSERT_EQ(per->rows().size(), 2u);
    // Each item's icon is the frame's sub-image 2 named "item", never looked up as a picture.
    EXPECT_EQ(testsupport::errorLinesWith("missing texture item"), 0);
    // Sorted by the needed amount: 30 first.
    const CRechargeGiftPerItem& first = *per->rows()[0];
    EXPECT_EQ(textOf(first.getRoot(), "NumGridBase1"), "30");
    EXPECT_TRUE(first.getFrame(0)->isVisible());
    EXPECT_EQ(first.getFrame(0)->getText(), "9 ");
    ASSERT_NE(UI::asUI(first.getFrame(0)->getChildByTag(2)), nullptr);
    EXPECT_EQ(UI::asUI(first.getFrame(0)->getChildByTag(2))->getName(), "item");
    // This gift has one item, so its spare frames are hidden rather than shown empty. The gift for
    // 60 has five items and fills just the three frames there are.
    EXPECT_FALSE(first.getFrame(1)->isVisible());
    const CRechargeGiftPerItem& second = *per->rows()[1];
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(second.getFrame(i)->isVisible()) << i;
    // Row 1 sits one row height below row 0.
    EXPECT_FLOAT_EQ(first.getRoot()->getPositionY() - second.getRoot()->getPositionY(),
                    static_cast<float>(first.getRoot()->getHeight()));
    per->open();  // already shown: nothing
    per->close();
    EXPECT_FALSE(per->isShown());
    per->uninit();
    // uninit empties the row list, so the references first and second taken from it must not be
    // read from here on.
    EXPECT_TRUE(per->rows().empty());
    // The platform numbers live in singletons that the fixture's TearDown does not reset, so the
    // case puts them back itself. The emptied gold group is picked up when TearDown loads the
    // recharge gifts again.
    ClientSetup::instance().setOperation_Platform(0);
    Session::get().setPlatformId(0);
    writeGroup(R"({"group": "player_recharge_gold", "tables": []})");
}

// A tapped equipment gift shows the equipment tooltip on its own, in the screen's middle rather
// than beside the tapped frame; a plain item gets the item tooltip.
TEST_F(FirstRechargeTest, PerRechargeEquipmentShowsItsTooltipAnchoredAtNoWidget) {
    // This case brings its own item table, with 200 as the equipment (itemType 16) beside the
    // plain item 100. The gift lists 200 first, so frame 0 is the equipment and frame 1 the plain
    // item.
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[100, "Potion", 3, 1, 1, 100, 0, 99], [200, "Wing", 16, 1, 2, 200, 0, 1]]}]})");
    Session::get().setPlatformId(1);
    writeGroup(
        viptest::giftGroup("player_recharge_gold", {{109, 30, {200, 100, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}}}));
    CRechargeGift::instance()->init();
    EquipmentTipsShowZOR* equip = EquipmentTipsShowZOR::Instance();
    // The shared equipment tooltip is set up before the tap, since the tap is expected to show it
    // and the checks read its root.
    equip->init();
    CRechargeGiftPerUI* per = &CRechargeGiftPerUI::object();
    per->open();
    ASSERT_EQ(per->rows().size(), 1u);
    UI* helm = per->rows()[0]->getFrame(0);
    ASSERT_NE(helm, nullptr);
    press(helm, TEventType_TouchEnded);
    UI* tip = equip->getCommonTips()->getRoot();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(equip->getCommonTips()->isShow());
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(tip->getPositionX(), win.width / 2);
    EXPECT_FLOAT_EQ(tip->getPositionY(), win.height / 2);
    // The tooltip is hidden before the second tap, so that the isShow check after it tells whether
    // the plain item brought it up again.
    itemrow::hideEquipmentTips();

    press(per->rows()[0]->getFrame(1), TEventType_TouchEnded);
    EXPECT_FALSE(equip->getCommonTips()->isShow());
    EXPECT_TRUE(ItemTipsUI::instance()->getRoot() && ItemTipsUI::instance()->getRoot()->isVisible());
    ItemTipsUI::instance()->unInit();
    equip->Unint();
    per->uninit();
    Session::get().setPlatformId(0);
    writeGroup(R"({"group": "player_recharge_gold", "tables": []})");
}

// ---- sharing gift ----

class ShareGiftTest : public viptest::VipTest {
protected:
    void SetUp() override {
        VipTest::SetUp();
        // The marks live in the settings file, which an earlier run of this case wrote.
        eng::UserDefault::destroyInstance();
        // The file is removed after the settings instance is dropped, so the next getInstance
        // starts without old marks. With a mark left over, show(true) would keep the window closed
        // and the first check would fail.
        std::filesystem::remove(eng::UserDefault::getXMLFilePath());
        window = ZORShareWeiboUI::instance();
        ASSERT_NE(window->getRoot(), nullptr);
    }
    void TearDown() override {
        ZORShareWeiboUI::object().unInit();
        VipTest::TearDown();
    }
    ZORShareWeiboUI* window = nullptr;
};

// The key is built from the server id and the actor id, so server "12" and the fixture's actor 77
// give "ShareGift_12_77". The hero's name plays no part in it, which the untouched value 3
// confirms.
TEST_F(ShareGiftTest, MarkIsKeptPerServerAndRoleNotUnderThePlayersName) {
    ClientSetup::instance().setOldServerID("12");
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    // A character named like a setting must not touch that setting.
    hero->SetName("DefaultLanguage");
    defaults->setIntegerForKey("DefaultLanguage", 3);
    window->show(true);
    EXPECT_TRUE(viptest::opened(window->getRoot()));
    EXPECT_EQ(ZORShareWeiboUI::storedKey(), "ShareGift_12_77");
    // The mark is written on opening, not on closing: it is already 1 here, before the first
    // show(false).
    EXPECT_EQ(defaults->getIntegerForKey("ShareGift_12_77", 0), 1);
    EXPECT_EQ(defaults->getIntegerForKey("DefaultLanguage", 0), 3);
    // Once shown it stays closed for this character.
    window->show(false);
    // The stored 1 makes this call do nothing visible, though it asks for the window just as the
    // first one did.
    window->show(true);
    EXPECT_FALSE(viptest::opened(window->getRoot()));
    // Another role on the server is asked afresh; closing without opening marks it.
    hero->setActorID(78);
    // The new actor id changes the key, so this role has no mark yet. Hiding the window, which is
    // already closed, still writes one.
    window->show(false);
    EXPECT_EQ(defaults->getIntegerForKey("ShareGift_12_78", 0), 1);
}

TEST_F(ShareGiftTest, FramesShowTheirOwnRewardWithCountOne) {
    const char* frames[] = {"TeamHead5", "TeamHead4", "TeamHead3"};
    // The names count down while the tags count up: TeamHead5 is tag 0 and TeamHead3 is tag 2.
    for (int tag = 0; tag < 3; ++tag) {
        UI* frame = window->getRoot()->findUI(frames[tag]);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getTag(), tag);
        // The count label is the second child, so the number of children is asserted before index
        // 1 is read.
        ASSERT_EQ(frame->getChildrenCount(), 2u);
        EXPECT_EQ(UI::asUI(frame->getChildren()[1])->getText(), "1");
    }
    EXPECT_EQ(ZORShareWeiboUI::rewardItem(2), 9109);
    // Rewards are indexed 0 to 2 like the frame tags; an index past the end gives 0, not an item
    // id.
    EXPECT_EQ(ZORShareWeiboUI::rewardItem(3), 0);
}

}  // namespace
