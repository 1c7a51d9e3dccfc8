// The VIP window: the header from the hero's VIP record, the claim widgets per level, the gift
// cells, the privileges panel, the buff countdown, and the claim on the wire.

#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "VipEnv.h"
#include "game/CrossServer/CrossServerState.h"
#include "gameui/GameMainUI.h"

namespace {

using gameuitest::clearTips;
using gameuitest::plainTips;
using gameuitest::press;
using gameuitest::shownIn;
using gameuitest::textOf;

using gameuitest::readLE;

class VipWindowTest : public viptest::VipTest {
protected:
    void SetUp() override {
        VipTest::SetUp();
        window = VIPZORUI::instance();
        ASSERT_NE(window->getRoot(), nullptr);
    }
    UI* w(const char* name) { return window->getRoot()->findUI(name); }
    bool shown(const char* name) { return shownIn(window->getRoot(), name); }
    int litStars() {
        int n = 0;
        for (int i = 1; i <= 10; ++i) n += shown(("Tittle_star" + std::to_string(i)).c_str());
        return n;
    }
    int markedTab() {
        int marked = -1, count = 0;
        for (int i = 0; i < 15; ++i)
            if (w(("null" + std::to_string(101 + i)).c_str())->isDown()) {
                marked = i;
                ++count;
            }
        return count > 1 ? -2 : marked;
    }
    // "claimable", "claimed" or "locked" from the four claim widgets; "?" for another mix.
    std::string claimState() {
        const bool b31 = shown("button_31"), b311 = shown("button_311"), claimed = shown("title_button11"),
                   locked = shown("title_button21");
        if (b31 && !b311 && !claimed && !locked) return "claimable";
        if (!b31 && b311 && claimed && !locked) return "claimed";
        if (!b31 && b311 && !claimed && locked) return "locked";
        return "?";
    }
    UI* cell(int k) { return w(("GridBase" + std::to_string(k)).c_str())->findUI("item"); }
    VIPZORUI* window = nullptr;
};

TEST_F(VipWindowTest, HeaderFollowsTheVipRecord) {
    struct Case {
        int level, recharged;
        int stars, tab;
        bool hint;
        const char* hintText;
        const char* numbers;
    };
    // Rows: 1 needs 100, 2 needs 500, 3 needs 1000, 10 needs 5000, 11 needs 8000; no row 99.
    const Case cases[] = {
        {0, 40, 0, 0, true, "need 60 for VIP1", "40/100"},
        {2, 1000, 2, 1, false, "", "1000/1000"},    // equal: full, no hint
        {10, 6000, 10, 9, false, "", "6000/8000"},  // 10 or more: no hint
    };
    window->IsShowUI(true, VIPPanel_Welfare);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        vipRecord(c.level, c.recharged, 0);
        EXPECT_TRUE(shown("null21"));
        EXPECT_EQ(litStars(), c.stars);
        EXPECT_EQ(markedTab(), c.tab);
        EXPECT_EQ(shown("null19"), c.hint);
        if (c.hint) {
            EXPECT_EQ(textOf(window->getRoot(), "null19"), c.hintText);
        }
        EXPECT_EQ(textOf(window->getRoot(), "null18"), c.numbers);
    }
}

TEST_F(VipWindowTest, NoVipValueShowsLevelZeroAndKeepsTheBarWithoutItsRow) {
    window->IsShowUI(true, VIPPanel_Welfare);
    vipRecord(1, 300, 0);
    ASSERT_EQ(textOf(window->getRoot(), "null18"), "300/500");
    vipRecord(99, 700, 0);
    EXPECT_EQ(litStars(), 0);
    EXPECT_EQ(markedTab(), -1);  // tab 98 marks none
    // No row 99: the numbers keep what they showed.
    EXPECT_EQ(textOf(window->getRoot(), "null18"), "300/500");
    // The last tab is level 15's; one level past it marks none, on the record and on opening.
    for (const auto& [level, tab] : {std::pair{15, 14}, std::pair{16, -1}}) {
        vipRecord(level, 700, 0);
        EXPECT_EQ(markedTab(), tab) << level;
        window->IsShowUI(true, VIPPanel_Welfare);
        EXPECT_EQ(markedTab(), tab) << level;
    }
    // A negative level asks for tab level - 1, which marks none, down to the least the record holds.
    for (const int level : {-1, INT_MIN}) {
        vipRecord(level, 700, 0);
        EXPECT_EQ(markedTab(), -1) << level;
        window->IsShowUI(true, VIPPanel_Welfare);
        EXPECT_EQ(markedTab(), -1) << level;
    }
}

TEST_F(VipWindowTest, ClaimStateFollowsLevelAndClaimedBits) {
    struct Case {
        int vip;
        uint32_t bits;
        int viewed;
        const char* state;
    };
    const Case cases[] = {
        {3, 0, 2, "claimable"},     {3, 1u << 2, 2, "claimed"},  {3, 0, 5, "locked"},
        {99, 0, 2, "locked"},       {99, 1u << 2, 2, "claimed"}, {0, 0, 1, "locked"},
        {3, 1u << 3, 3, "claimed"}, {15, 0, 15, "claimable"},
    };
    window->IsShowUI(true, VIPPanel_Welfare);
    // The claimed mark's caption is drawn on its own text layer, above the disabled button.
    ASSERT_NE(w("title_button11"), nullptr);
    EXPECT_EQ(w("title_button11")->getLevel(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vip) + " viewing " + std::to_string(c.viewed));
        vipRecord(c.vip, 0, c.bits);
        window->SetBtnForReviceWlefaresByLevel(c.viewed);
        EXPECT_EQ(claimState(), c.state);
    }
}

TEST_F(VipWindowTest, GiftCellsShowTheLevelsItemsAndClearMissingOnes) {
    window->IsShowUI(true, VIPPanel_Welfare);
    press(w("null101"));  // level 1: six gifts, the third with count 0
    EXPECT_EQ(window->getNowLookingWelfaresLevle(), 1);
    EXPECT_EQ(textOf(window->getRoot(), "null15"), "T2608");
    for (int k = 1; k <= 6; ++k)
        EXPECT_NE(w(("GridBase" + std::to_string(k)).c_str())->getUserData(), nullptr) << k;
    EXPECT_EQ(cell(2)->getText(), "2");
    EXPECT_EQ(cell(3)->getText(), "");  // count 0: no number
    press(w("null103"));                // level 3: 100, an unknown id, 102, then empty entries
    EXPECT_EQ(window->getNowLookingWelfaresLevle(), 3);
    EXPECT_EQ(w("GridBase1")->getUserData(), reinterpret_cast<void*>(100));
    for (int k : {2, 4, 5, 6}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w(("GridBase" + std::to_string(k)).c_str())->getUserData(), nullptr);
        EXPECT_EQ(cell(k)->getText(), "");
        EXPECT_EQ(cell(k)->getChildByTag(1), nullptr);  // no quality frame left behind
    }
    // Level 0 and the no-VIP value both show level 1.
    window->UpdateWelfaresUI(99);
    EXPECT_EQ(window->getNowLookingWelfaresLevle(), 1);
}

// Each gift frame holds its cell "item" built blank (image "null"), 65 square in the frame's
// middle, letting touches through to the frame.
TEST_F(VipWindowTest, EachGiftFrameHoldsABlankCentredCellThatLetsTouchesThrough) {
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        UI* frame = w(("GridBase" + std::to_string(k)).c_str());
        ASSERT_NE(frame, nullptr);
        UI* c = cell(k);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->getImageName(), "null");
        EXPECT_EQ(c->getWidth(), 65);
        EXPECT_EQ(c->getHeight(), 65);
        EXPECT_TRUE(c->isIgnoreTouch());
        EXPECT_FLOAT_EQ(c->getPositionX(), (frame->getWidth() - 65) / 2.f);
        EXPECT_FLOAT_EQ(c->getPositionY(), (frame->getHeight() - 65) / 2.f);
    }
}

TEST_F(VipWindowTest, PicturesLoadedWhileOpenAreReleasedOnClose) {
    window->IsShowUI(true, VIPPanel_Welfare);
    ASSERT_EQ(window->loadedImages().size(), 3u);
    EXPECT_EQ(window->loadedImages()[0], "Icon/UIIcon/vip1.wen");
    window->IsShowUI(false, 0);
    EXPECT_TRUE(window->loadedImages().empty());
    EXPECT_FALSE(window->isShown());
}

TEST_F(VipWindowTest, PrivilegesShowThisAndTheNextLevel) {
    window->IsShowUI(true, VIPPanel_Welfare);
    press(w("PageButton2"));
    EXPECT_TRUE(w("PageButton2")->isDown());
    EXPECT_FALSE(w("PageButton1")->isDown());
    EXPECT_FALSE(shown("GridBase1"));
    auto* now = dynamic_cast<UIScrollView*>(w("null20"));
    auto* next = dynamic_cast<UIScrollView*>(w("null200"));
    ASSERT_TRUE(now && next);
    EXPECT_TRUE(now->isVisible());
    EXPECT_EQ(textOf(window->getRoot(), "NameGrid12"), "T2608");
    EXPECT_EQ(textOf(window->getRoot(), "NameGrid11"), "T2609");
    press(w("null115"));  // level 15: the next column shows text 1547 and no title
    EXPECT_EQ(textOf(window->getRoot(), "NameGrid11"), "");
    ASSERT_EQ(next->getChildrenCount(), 1u);
    auto* t = dynamic_cast<UIText*>(next->getChildren()[0]);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->getText().find("T1547"), std::string::npos);
    // Back to the welfare panel: the lists empty and hide.
    press(w("PageButton1"));
    EXPECT_FALSE(now->isVisible());
    EXPECT_EQ(now->getChildrenCount(), 0u);
    EXPECT_EQ(window->getcurrenctPanel(), VIPPanel_Welfare);
}

TEST_F(VipWindowTest, BlueDiamondTabShowsItsPage) {
    window->IsShowUI(true, VIPPanel_Welfare);
    press(w("lanzuan"));
    UI* page = window->getRoot()->findUI("vipui_LZ.ui");
    if (!page) {
        for (eng::Node* n : window->getRoot()->getChildren())
            if (UI* u = UI::asUI(n); u && u->findUI("ktnfdr1")) page = u;
    }
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(shown("button_311"));
    EXPECT_FALSE(shown("GridBase1"));
    press(page->findUI("ktnfdr1"));  // does nothing
    EXPECT_EQ(window->getcurrenctPanel(), VIPPanel_BlueDiamond);
}

TEST(VipSubString, SeparatorsBecomeGreenLines) {
    struct Case {
        std::string src, out;
    };
    const Case cases[] = {
        {"a\\nb\\nc", "<C=0,255,0>a\n</C><C=0,255,0>b\n</C><C=0,255,0>c</C>"},
        {"plain", "<C=0,255,0>plain</C>"},
        {"", "<C=0,255,0></C>"},
    };
    for (const Case& c : cases) {
        std::string src = c.src, out;
        subString(src, out);
        EXPECT_EQ(out, c.out) << c.src;
    }
}

TEST_F(VipWindowTest, BuffCountdownWritesHoursMinutesSecondsThenStops) {
    struct Case {
        int remaining;
        const char* text;
    };
    const Case cases[] = {
        {3601, "<C=0,255,0>1T1150T116</C>"}, {3600, "<C=0,255,0>60T116</C>"}, {61, "<C=0,255,0>1T116</C>"},
        {60, "<C=0,255,0>60T1678</C>"},      {1, "<C=0,255,0>1T1678</C>"},
    };
    for (const Case& c : cases) {
        window->setBuffTime(c.remaining);
        VIPZORUI::update(0.f);
        EXPECT_EQ(w("null22")->getText(), c.text) << c.remaining;
        EXPECT_TRUE(shown("null22"));
        EXPECT_TRUE(shown("null14"));
    }
    s_now += 1;  // the last one ran out
    VIPZORUI::update(0.f);
    EXPECT_FALSE(shown("null22"));
    EXPECT_FALSE(shown("null14"));
    EXPECT_FALSE(window->getupdateTimeTag());
}

TEST_F(VipWindowTest, ClaimSendsTheViewedLevelAndTheRecordMarksItClaimed) {
    connect();
    vipRecord(3, 1000, 0);
    window->IsShowUI(true, VIPPanel_Welfare);
    press(w("null102"));
    ASSERT_EQ(claimState(), "claimable");
    press(w("button_31"), TEventType_TouchBegan);
    auto sent = gameuitest::framesWithId(*m_server, 977);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int8_t>(sent[0].body, 0), 2);
    // The reply alone changes nothing: the bits come with the record.
    pk::U2GS_RequestRechargeGift_Ret ret;
    ret.result = 2;
    pk::OnU2GS_RequestRechargeGift_Ret(&ret);
    EXPECT_EQ(claimState(), "claimable");
    // The record brings bit 2 and moves the window to the hero's own level, still claimable.
    vipRecord(3, 1000, 1u << 2);
    EXPECT_EQ(window->getNowLookingWelfaresLevle(), 3);
    EXPECT_EQ(claimState(), "claimable");
    press(w("null102"));
    EXPECT_EQ(claimState(), "claimed");
}

TEST_F(VipWindowTest, RecordRefreshesTheWindowWhetherShownOrNot) {
    vipRecord(3, 1000, 0);
    EXPECT_FALSE(window->isShown());
    EXPECT_EQ(window->getNowLookingWelfaresLevle(), 3);
    EXPECT_EQ(markedTab(), 2);
    EXPECT_EQ(claimState(), "claimable");
}

TEST_F(VipWindowTest, HudVipButtonOpensTheWelfarePanelExceptOnCrossServerMaps) {
    vipRecord(2, 500, 0);
    // The state the cross-server system sets on entering the battlefield.
    CrossServerState::get().setIsInCrossServerMap(true);
    clearTips();
    CGameMainUI::OnMainShowVip(nullptr, nullptr);
    EXPECT_FALSE(window->isShown());
    EXPECT_EQ(plainTips(), std::vector<std::string>{"T3298"});
    CrossServerState::get().setIsInCrossServerMap(false);
    CGameMainUI::OnMainShowVip(nullptr, nullptr);
    EXPECT_TRUE(window->isShown());
    EXPECT_EQ(window->getcurrenctPanel(), VIPPanel_Welfare);
    EXPECT_EQ(markedTab(), 1);
    EXPECT_EQ(claimState(), "claimable");
}

}  // namespace
