// The re-roll window (locks, prices, warning quality, wash and keep requests, the two trait
// columns), the level tips and the dungeon countdown.
#include <gtest/gtest.h>

#include "GrowthSkillEnv.h"
#include "common/ActiVariant.h"
#include "game/Map/Map.h"

namespace {

using growthtest::arm;
using growthtest::GrowthSkillTest;
using growthtest::intData;

// Fixture for the windows around the re-roll. Each test starts with skill 9501 current, which
// opens two trait slots.
class WashWindow : public GrowthSkillTest {
protected:
    // The base loads the tables first, then the panel and the current skill are set before the
    // window is fetched. If the window is not initialised, the assertion ends SetUp with root
    // still null, and the test body does not run.
    void SetUp() override {
        GrowthSkillTest::SetUp();
        CSkillPanel::instance();
        CSkillAnQi::instance()->setAnQiSkill(9501);
        window = CSkillAnQiWash::instance();
        ASSERT_TRUE(window->isInit());
        root = window->getRoot();
    }
    // In this window the current traits are drawn from str1 on and the pending ones from str5 on.
    static void traits(std::vector<pk::Arm> current, std::vector<pk::Arm> pending) {
        pk::GS2U_ArmSkillInfo msg;
        msg.skills = std::move(current);
        msg.washedSkills = std::move(pending);
        pk::OnGS2U_ArmSkillInfo(&msg);
    }
    // Lock flags and currency of the wash requests sent.
    std::vector<std::vector<int32_t>> washes() {
        // Gives one entry per request sent so far in the test, not just the new ones: four lock
        // flags followed by the currency.
        std::vector<std::vector<int32_t>> out;
        for (const auto& f : sentOf(pk::U2GS_washSkill::kId)) {
            std::vector<int32_t> v;
            const std::string& b = f.body;
            // The body is a two-byte count, four 32-bit lock flags and one currency byte, 19 bytes
            // in all.
            EXPECT_EQ(b.size(), 2u + 16u + 1u);
            // A body of another length is reported and left out, since the fixed offsets below
            // would not fit it.
            if (b.size() != 19u) continue;
            // The count is stored low byte first. Its low byte is made unsigned so that a value
            // above 127 would not turn negative.
            EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(b[0]) | (b[1] << 8)), 4);
            v = growthtest::ints(b.substr(2, 16));
            v.push_back(static_cast<int8_t>(b[18]));
            out.push_back(v);
        }
        return out;
    }
    CSkillAnQiWash* window = nullptr;
    UI* root = nullptr;
};

TEST_F(WashWindow, PricesFollowTheNumberOfLocks) {
    ASSERT_NE(root, nullptr);
    // The cost row is chosen by the number of locks; with none it is the row 0, 10, 1000.
    EXPECT_EQ(text(root, "cost1"), "10");
    EXPECT_EQ(text(root, "cost2"), "1000");
    // Three traits make slot 3 lockable, although level 9501 opens only two slots: the limit
    // tested here is the number of current traits.
    traits({arm(2, 1, 1), arm(2, 1, 2), arm(2, 1, 3)}, {});
    // Each slot has two buttons that swap places. The UnLock one is visible while the slot is
    // free, and pressing it locks the slot.
    press(root->findUI("PlayerTrade_UnLock1"));
    press(root->findUI("PlayerTrade_UnLock3"));
    // Two locks select the row 2, 35, 3500. Releasing slot 1 below leaves one lock and the row 1,
    // 20, 2000.
    EXPECT_EQ(text(root, "cost1"), "35");
    EXPECT_EQ(text(root, "cost2"), "3500");
    EXPECT_TRUE(shown(root, "PlayerTrade_Lock3"));
    EXPECT_FALSE(shown(root, "PlayerTrade_UnLock3"));
    press(root->findUI("PlayerTrade_Lock1"));
    // getIsLocked() counts slots from 0 while the widget names count from 1, so index 2 is slot 3.
    EXPECT_FALSE(window->getIsLocked(0));
    EXPECT_TRUE(window->getIsLocked(2));
    EXPECT_EQ(text(root, "cost1"), "20");
    // A slot past the current traits cannot be locked.
    press(root->findUI("PlayerTrade_UnLock4"));
    EXPECT_FALSE(window->getIsLocked(3));
    EXPECT_FALSE(shown(root, "PlayerTrade_Lock4"));
    // An index beyond the four slots reads as not locked.
    EXPECT_FALSE(window->getIsLocked(7));
}

TEST_F(WashWindow, WashAsksBeforeLosingAGoodUnlockedTrait) {
    connect();
    // The question depends on the pending list: its second trait has quality 5, and the warning
    // quality is compared with that.
    traits({arm(2, 1, 1), arm(2, 1, 2)}, {arm(2, 2, 1), arm(2, 5, 2)});
    // A wash asks first when an unlocked pending trait reaches the warning quality: 5 against 5 or
    // 4 asks, 5 against 6 does not, and a lock on slot 2 takes its trait out of the comparison.
    struct Case {
        const char* what;
        int quality;
        bool lockSlot2;
        bool asks;
    } cases[] = {
        {"quality 5 unlocked, warning 5", 5, false, true},
        {"quality 5 locked, warning 5", 5, true, false},
        {"quality 5 unlocked, warning 6", 6, false, false},
        {"quality 5 unlocked, warning 4", 4, false, true},
    };
    int sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxUI::deleteAllBox();
        // The three choices stand for qualities 4 to 6, so quality 5 is login_name2 and its mark
        // is dot2.
        press(root->findUI("login_name" + std::to_string(c.quality - 3)));
        EXPECT_EQ(window->getSelectQuality(), c.quality);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(shown(root, "dot" + std::to_string(n)), n == c.quality - 3);
        // Unlike getIsLocked(), setLockSkill() counts from 1: slot 2 appears as the second flag of
        // the request.
        window->setLockSkill(2, c.lockSlot2);
        press(root->findUI("button2"));  // money
        EXPECT_EQ(MessageBoxUI::getBoxs().size(), c.asks ? 1u : 0u);
        if (c.asks) {
            MessageBoxUI* box = MessageBoxUI::getBoxs().back();
            // Answers the box by calling its handler with the box's own user data, which carries
            // the chosen currency.
            box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
        }
        // Every row ends in exactly one request, whether sent at once or after Yes.
        ++sentSoFar;
        const auto sent = washes();
        ASSERT_EQ(sent.size(), static_cast<size_t>(sentSoFar));
        EXPECT_EQ(sent.back(), (std::vector<int32_t>{0, c.lockSlot2 ? 1 : 0, 0, 0, 1}));
    }
    // "No" sends nothing; a gold wash carries currency 0.
    MessageBoxUI::deleteAllBox();
    // The warning quality is still 4 from the last row, so with slot 2 unlocked the wash asks
    // again.
    window->setLockSkill(2, false);
    press(root->findUI("button1"));
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    box->GetMSGFun()(enMSG_No, box->GetUserData(), nullptr);
    EXPECT_EQ(washes().size(), static_cast<size_t>(sentSoFar));
    // Calls the handler without a box; the 0 in the user data is the currency for gold.
    CSkillAnQiWash::MsgEnterWash(enMSG_Yes, intData(0), nullptr);
    EXPECT_EQ(washes().back(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

TEST_F(WashWindow, KeepNeedsAPendingReRoll) {
    connect();
    traits({arm(2, 1, 1)}, {});
    // With nothing pending, the button shows a tip and opens no box.
    press(root->findUI("button3"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T3551"});
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    // An empty pending re-roll never asks before a wash.
    press(root->findUI("button1"));
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    traits({arm(2, 1, 1)}, {arm(2, 6, 4)});
    press(root->findUI("button3"));
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
    const auto kept = sentOf(pk::U2GS_ReplaceArmInfo::kId);
    ASSERT_EQ(kept.size(), 1u);
    // The request has no body, so it does not say which traits are kept.
    EXPECT_TRUE(kept[0].body.empty());
}

TEST_F(WashWindow, ColumnsAndCoversFollowTheTraitsAndTheLevel) {
    traits({arm(2, 1, 1), arm(2, 2, 2)}, {arm(2, 3, 3)});
    EXPECT_EQ(text(root, "str1"), "<C=240,240,240>D1</C>");
    EXPECT_EQ(text(root, "str2"), "<C=0,250,0>D2</C>");
    EXPECT_EQ(text(root, "str3"), "");
    EXPECT_EQ(text(root, "str5"), "<C=71,153,255>D3</C>");
    EXPECT_EQ(text(root, "str6"), "");
    pk::GS2U_ArmWashResult washed;
    washed.result = 0;
    washed.washedSkills = {arm(2, 4, 7), arm(2, 4, 8)};
    pk::OnGS2U_ArmWashResult(&washed);
    // A successful wash redraws the pending column at once: str6 was empty and now shows the
    // second new trait.
    EXPECT_EQ(text(root, "str6"), "<C=189,84,255>D8</C>");
    // Level 9501 opens two slots in both columns.
    for (int n = 1; n <= 4; ++n) {
        // The first digit of a cover's name is the column, 1 for current and 2 for pending, and
        // the second is the slot.
        EXPECT_EQ(shown(root, "NPCCover1" + std::to_string(n)), n > 2) << n;
        EXPECT_EQ(shown(root, "NPCCover2" + std::to_string(n)), n > 2) << n;
    }
    // Changing the level on the page reaches this window too. Level 9502 opens three slots, which
    // uncovers slot 3 and leaves slot 4 covered.
    CSkillAnQi::instance()->setAnQiSkill(9502);
    EXPECT_FALSE(shown(root, "NPCCover13"));
    EXPECT_TRUE(shown(root, "NPCCover24"));
    press(root->findUI("CloseButton1"));
    EXPECT_FALSE(root->isVisible());
}

TEST_F(WashWindow, TipsDrawAHigherLevelInRed) {
    CSkillAnQiTips* tips = CSkillAnQiTips::instance();
    UI* t = tips->getRoot();
    ASSERT_NE(t, nullptr);
    // Levels above the current 9501 are red. The cooldown is stored in milliseconds, so 8000 reads
    // 8s, and a value of zero drops its line: 9502 has no range line and 9503 has neither.
    struct Case {
        int skill;
        const char* level;
        const char* values;
    } cases[] = {
        {9501, "<C=0,255,0>Lv1",
         "\n<C=255,255,255>CD <C=0,255,0>8s</C>\n<C=255,255,255>R <C=0,255,0>300</C>"},
        {9502, "<C=255,0,0>Lv2", "\n<C=255,255,255>CD <C=255,0,0>6s</C>"},
        {9503, "<C=255,0,0>Lv3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // The skill id travels in the user data pointer; no widget is needed.
        CSkillAnQi::onShowAnQiTips(nullptr, intData(c.skill));
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(text(t, "null2"), "Dart");
        EXPECT_EQ(text(t, "null3"), c.level);
        EXPECT_EQ(text(t, "null10"), c.values);
    }
    press(t->findUI("CloseButton1"));
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(tips->getSkillId(), 0);
}

TEST_F(WashWindow, DungeonCountdownRunsOnItsMapOnly) {
    Map* map = Map::create();
    // The test's own reference keeps the map alive after the registry lets go of it, until the
    // release at the end.
    map->retain();
    map->setMapID(CAnQiCopyMapUI::kDungeonMap);
    registry.setMap(map);
    // Variant 29 holds the seconds already used of a 120 second run: 120 - 30 leaves 90.
    CActiVariant::instance().setActVariant(29, 30);
    CAnQiCopyMapUI* overlay = CAnQiCopyMapUI::instance();
    UI* o = overlay->getRoot();
    ASSERT_NE(o, nullptr);
    overlay->onChangeMap();
    EXPECT_TRUE(o->isVisible());
    EXPECT_FLOAT_EQ(overlay->getTimeLeft(), 90.f);
    overlay->update(0.025f);
    // 89.975 seconds are cut down to 89, hence 1:29. The pool's "%d:%d" adds no leading zero,
    // which is why the end reads 0:0.
    EXPECT_EQ(text(o, "time"), "1:29");
    // The last hundredth of a second ends at 0:0 and stays there.
    CActiVariant::instance().setActVariant(29, 0);
    overlay->onChangeMap();
    // Leaves 120 - 119.99 = 0.01 seconds, less than the next step of 0.025, so that step has to
    // stop at zero instead of going negative.
    overlay->update(119.99f);
    overlay->update(0.025f);
    EXPECT_EQ(text(o, "time"), "0:0");
    overlay->update(0.025f);
    EXPECT_EQ(overlay->getTimeLeft(), 0.f);
    EXPECT_EQ(text(o, "time"), "0:0");
    map->setMapID(1);
    overlay->onChangeMap();
    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(overlay->getTimeLeft(), 0.f);
    // Having no map at all counts as being outside the dungeon.
    registry.setMap(nullptr);
    overlay->onChangeMap();
    EXPECT_FALSE(o->isVisible());
    // The variants live in a singleton and would otherwise carry over into later tests.
    CActiVariant::instance().Uninitialize();
    map->release();
}

}  // namespace
