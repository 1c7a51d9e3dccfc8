// The wing window's pages: the sums of the all-wings page, the level-up page for owned and
// not-owned wings, the gem attribute text, and the artifact page.

#include <gtest/gtest.h>

#include <string>

#include "UI/UI/UIAnimation.h"
#include "WingUIEnv.h"
#include "common/base/SafeFormat.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"

namespace {

using wingtest::wing;

class WingPagesTest : public wingtest::WingUITest {};

TEST_F(WingPagesTest, WithNoOwnedWingTheAllWingsPageShowsZerosAndLocks) {
    window->Show(true, WingPanelType_All);
    UI* p = page(WingPanelType_All);
    for (const char* name : {"SM1", "WG1", "NG1", "WF1", "NF1", "BJ1", "RX1", "zhandouli", "LLFY", "SLFY"})
        EXPECT_EQ(text(p, name), "0") << name;
    for (const char* name : {"LLGJ", "TLGJ", "HLGJ", "FLGJ", "SLGJ"})
        EXPECT_EQ(text(p, name), "0<C=0,255,0>(0)</C>") << name;
    // Three open wings, each locked; the closed wing 4 takes no cell.
    for (int n = 1; n <= 3; ++n) {
        UI* cell = p->findUI(SafeFormat("GridBase%d", n));
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->findUI("shadow"), nullptr) << n;
        EXPECT_NE(cell->findUI("icon"), nullptr) << n;
    }
    EXPECT_EQ(p->findUI("GridBase4")->findUI("icon"), nullptr);
    EXPECT_EQ(text(p, "null2"), "");
    EXPECT_TRUE(shown(p, "xsbutton11"));
}

TEST_F(WingPagesTest, TheAllWingsPageSumsLevelRowsGemsAndSuits) {
    // Wing 1 at 305 with every gem at 3: both suits take the suit row of 3. Wing 2 at 101 bare.
    wingsInfo(71, {wing(71, 1, 305, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), wing(72, 2, 101, {-1})});
    window->Show(true, WingPanelType_All);
    UI* p = page(WingPanelType_All);
    // hp 50 + 1 + 2 x 1000; attack 10 + 1 + 2 x 100; points 100 + 10 + ten gems of 3.
    EXPECT_EQ(text(p, "SM1"), "2051");
    EXPECT_EQ(text(p, "WG1"), "211");
    EXPECT_EQ(text(p, "NG1"), "21");
    EXPECT_EQ(text(p, "RX1"), "71");
    EXPECT_EQ(text(p, "zhandouli"), "140");
    // Thunder 5 + 1 + 2 x 3 = 12, fed by soil 6 + 1 = 7; water 9 + 1 + 2 x 5 = 20.
    const int thunder = 12, soil = 7;
    const float attack = CWingUI::calculateGemAtk(GemType_Thunder, static_cast<float>(thunder));
    EXPECT_EQ(text(p, "LLGJ"),
              SafeFormat("%d<C=0,255,0>(%d)</C>", thunder, static_cast<int>(attack - thunder)));
    EXPECT_EQ(text(p, "FLFY"), "12");  // defence against wind: the thunder total
    EXPECT_EQ(text(p, "HLFY"), "20");  // against flame: water
    EXPECT_EQ(text(p, "SLFY"), std::to_string(soil));
    EXPECT_EQ(text(p, "ZOR_Name"), "Dawn");
    EXPECT_EQ(text(p, "null2"), "T2842 3-5");
    UI* cell = p->findUI("GridBase1");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->findUI("shadow"), nullptr);
    EXPECT_EQ(cell->findUI("icon")->getText(), "<C=0,255,0>3</C>");
    EXPECT_NE(p->findUI("GridBase3")->findUI("shadow"), nullptr);
    // A click on any cell goes to the level-up page with that wing.
    press(p->findUI("GridBase3"));
    EXPECT_EQ(window->getCurrentPage(), WingPanelType_LevelUp);
    EXPECT_EQ(window->getSelectWing(), 3);
}

TEST_F(WingPagesTest, TheLevelUpPageSelectsTheWornWingFirstAndOffersNoEquipForIt) {
    wingsInfo(72, {wing(71, 1, 305), wing(72, 2, 101)});
    window->Show(true, WingPanelType_LevelUp);
    UI* p = page(WingPanelType_LevelUp);
    EXPECT_EQ(window->getSelectWing(), 2);
    EXPECT_EQ(window->getWingCells().size(), 3u);
    EXPECT_EQ(text(p, "NameGrid11"), "Ember");
    EXPECT_FALSE(shown(p, "tipsbutton21"));
    EXPECT_TRUE(shown(p, "button_31"));
    EXPECT_FALSE(shown(p, "button_33"));
    window->selectWing(1);
    EXPECT_TRUE(shown(p, "tipsbutton21"));
    EXPECT_EQ(text(p, "SM"), "50");
    EXPECT_EQ(text(p, "null11"), "100");
    EXPECT_EQ(text(p, "null2"), "T2842 3-5");
    for (const auto& [id, cell] : window->getWingCells())
        EXPECT_EQ(shown(cell, "ItemSelect21"), id == 1) << id;
}

TEST_F(WingPagesTest, NothingOwnedAndNothingWornSelectsWingOne) {
    window->Show(true, WingPanelType_LevelUp);
    EXPECT_EQ(window->getSelectWing(), 1);
}

TEST_F(WingPagesTest, AWingNotOwnedShowsItsGetWayItemInRedOrGreen) {
    const struct {
        int held;
        const char* expected;
    } cases[] = {{3, "<C=255,0,0>Feather:3/5</C>"}, {5, "<C=0,255,0>Feather:5/5</C>"}};
    for (const auto& c : cases) {
        bag({wingtest::item(900, 500, c.held, 0)});
        window->Show(true, WingPanelType_LevelUp);
        window->selectWing(1);
        UI* p = page(WingPanelType_LevelUp);
        EXPECT_EQ(text(p, "null3"), c.expected);
        EXPECT_EQ(text(p, "null11"), "T2844");
        EXPECT_EQ(text(p, "SM"), "0");
        EXPECT_TRUE(shown(p, "button_33"));
        EXPECT_TRUE(shown(p, "GridBase1"));
        EXPECT_FALSE(shown(p, "null5"));
        EXPECT_FALSE(shown(p, "button_31"));
        EXPECT_EQ(window->getNeedItemID(), 500);
    }
    // A VIP wing shows its VIP level and clears the material.
    window->selectWing(2);
    UI* p = page(WingPanelType_LevelUp);
    EXPECT_EQ(text(p, "null5"), "T2845 VIP4");
    EXPECT_FALSE(shown(p, "GridBase1"));
    EXPECT_EQ(window->getNeedItemID(), 0);
}

TEST_F(WingPagesTest, ButtonsOnAWingNotOwnedOnlyTip) {
    window->Show(true, WingPanelType_LevelUp);
    window->selectWing(3);
    UI* p = page(WingPanelType_LevelUp);
    clearTips();
    press(p->findUI("button_31"));
    press(p->findUI("button_32"));
    press(p->findUI("tipsbutton21"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T2801", "T2807", "T2807"}));
}

TEST_F(WingPagesTest, GemCellsCarryTheirOwnTipsRecords) {
    wingsInfo(-1, {wing(71, 1, 305, {3, 0, -1})});
    window->Show(true, WingPanelType_LevelUp);
    window->selectWing(1);
    UI* p = page(WingPanelType_LevelUp);
    UI* first = p->findUI("bs1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getText(), "<C=0,255,0>3</C>");
    EXPECT_EQ(first->findUI("shadow"), nullptr);
    EXPECT_NE(p->findUI("bs3")->findUI("shadow"), nullptr);
    EventFunData* e = first->getUIEvent(TEventType_TouchEnded);
    ASSERT_TRUE(e && e->data);
    const auto* arg = static_cast<const GemTipsArg*>(e->data);
    EXPECT_EQ(arg, window->getGemTipsArg(0));
    EXPECT_EQ(arg->wingID, 1);
    EXPECT_EQ(arg->gemValue, 3);
    EXPECT_EQ(arg->flag, 1);
    EXPECT_EQ(window->getGemTipsArg(2)->gemValue, -1);
    // A wing not owned hands -1 for every slot.
    window->selectWing(3);
    EXPECT_EQ(window->getGemTipsArg(0)->gemValue, -1);
    EXPECT_EQ(window->getGemTipsArg(10), nullptr);
}

TEST_F(WingPagesTest, GemTextListsEachPositiveElementTwiceAndGrowsAsNeeded) {
    const struct {
        int wing, slot, level;
        std::string expected;
    } cases[] = {
        {1, -1, 3, ""},
        {1, 10, 3, ""},
        {1, 1, 3, ""},                  // kind 2 has no element values
        {1, 4, 3, "T2785(5)T2786(5)"},  // water only
        {1, 0, 2, "T2783(2)T2787(2)"},  // thunder
        {9, 0, 2, ""},                  // no wing row
    };
    for (const auto& c : cases)
        EXPECT_EQ(window->getGemDataSting(c.wing, c.slot, c.level), c.expected) << c.slot << " " << c.level;
    // Long pool texts are kept whole, beyond any fixed buffer.
    useTextPool(3600, [](int n) {
        return n >= 2781 && n <= 2790 ? std::string(300, 'x') + "%d" : wingtest::poolText(n);
    });
    const std::string longer = window->getGemDataSting(1, 4, 3);
    EXPECT_EQ(longer.size(), 2u * 301u);
    // A pool text with a conversion that does not fit is filled safely.
    useTextPool(3600, [](int n) { return n == 2785 ? std::string("%s%s%n") : wingtest::poolText(n); });
    EXPECT_EQ(window->getGemDataSting(1, 4, 3).substr(0, 1), "5");
}

TEST_F(WingPagesTest, TheArtifactPageFollowsTheCampAndWingOnesStage) {
    const struct {
        int wingOneLevel;
        bool canActivate;
    } cases[] = {{600, true}, {599, false}};
    for (const auto& c : cases) {
        wingsInfo(-1, {wing(71, 1, c.wingOneLevel)});
        window->Show(true, WingPanelType_ShenQi);
        UI* p = page(WingPanelType_ShenQi);
        EXPECT_EQ(shown(p, "button_33"), c.canActivate) << c.wingOneLevel;
        EXPECT_EQ(shown(p, "null12"), !c.canActivate) << c.wingOneLevel;
        EXPECT_FALSE(shown(p, "button_31"));
        EXPECT_EQ(text(p, "zhandouli"), "0");
        for (int i = 1; i <= 10; ++i) EXPECT_FALSE(shown(p, SafeFormat("Tittle_star%d", i).c_str()));
        EXPECT_TRUE(shown(p, "Bs21"));
        EXPECT_NE(p->findUI("GridBase21")->findUI("icon"), nullptr);
    }
}

TEST_F(WingPagesTest, TheOwnedArtifactShowsItsStarsValuesAndMaterial) {
    bag({wingtest::item(900, 601, 2, 0)});
    wingsInfo(-1, {wing(75, 102, 705, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0})});
    window->Show(true, WingPanelType_ShenQi);
    UI* p = page(WingPanelType_ShenQi);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(shown(p, SafeFormat("zor_lv-%d", 10 + i).c_str())) << i;
        EXPECT_EQ(shown(p, SafeFormat("Tittle_star%d", i).c_str()), i <= 5) << i;
    }
    EXPECT_EQ(text(p, "LLFY1"), "500");
    // Points 1000 plus the gem points 3 + 0 x 9; thunder 10 + 3.
    EXPECT_EQ(text(p, "zhandouli"), "1003");
    EXPECT_EQ(text(p, "LLGJ"), "13");
    EXPECT_FALSE(shown(p, "Bs21"));
    EXPECT_TRUE(shown(p, "Bs22"));
    EXPECT_TRUE(shown(p, "button_31"));
    EXPECT_EQ(text(p, "null5"), "<C=255,0,0>2/3</C>");
    // The selected slot 0 at 3 is its top (levelmax_1 = 3): no next level, no buttons.
    EXPECT_EQ(text(p, "null8"), "T2832");
    EXPECT_EQ(text(p, "null11"), "");
    EXPECT_FALSE(shown(p, "button_32"));
    EXPECT_TRUE(shown(p, "null3"));
    // Slot 1 is empty: the red level-1 effect and the activation button.
    press(p->findUI("GridBase22"));
    EXPECT_EQ(window->getSelectShenQiGem(), 1);
    EXPECT_EQ(text(p, "null8"), "T2834");
    EXPECT_TRUE(shown(p, "button_43"));
    EXPECT_FALSE(shown(p, "button_32"));
}

// The selected artifact gem shows the picture of its gem row, the one its slot cell shows.
TEST_F(WingPagesTest, TheSelectedArtifactGemShowsItsGemsIcon) {
    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
    ASSERT_TRUE(gl.ok()) << gl.error();
    const std::string root = eng::FileUtils::getInstance()->getResourceRoot();
    for (int kind = 1; kind <= 5; ++kind)
        ASSERT_TRUE(testsupport::writeFile(
            root + "/Icon/ItemIcon/wgem" + std::to_string(kind) + ".pvr.ccz",
            testsupport::encodePvrCcz(10 + kind, 10 + kind,
                                      testsupport::solidRgba(10 + kind, 10 + kind, 9, 9, 9))));
    wingsInfo(-1, {wing(75, 102, 705, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0})});
    window->Show(true, WingPanelType_ShenQi);
    UI* p = page(WingPanelType_ShenQi);
    const eng::Texture2D* slot = p->findUI("GridBase21")->findUI("icon")->getIconTex();
    UI* detail = p->findUI("GridBase210")->findUI("icon");
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->getIconTex(), nullptr);
    EXPECT_EQ(detail->getIconTex()->getContentSize().width, slot->getContentSize().width);
}

TEST_F(WingPagesTest, ACampTwoHeroWorksOnWingOneHundredThree) {
    registry.onGameStateLeave();
    registry.makeCurrent();
    addHero(2);
    wingsInfo(-1, {wing(75, 102, 705), wing(76, 103, 300)});
    EXPECT_EQ(hero->getShenQiLevel(), 300);
    EXPECT_EQ(window->getArtifactLook(2), 0);
}

// The server sends the hero's base info again whenever it rebuilds the hero: the figure the
// window drew keeps calling the hero that is current, never the one that was replaced.
TEST_F(WingPagesTest, TheFigureFollowsAHeroRebuiltByASecondBaseInfo) {
    wingsInfo(71, {wing(71, 1, 305)});
    window->Show(true, WingPanelType_LevelUp);
    UI* holder = page(WingPanelType_LevelUp)->findUI("yulan");
    ASSERT_NE(holder, nullptr);
    auto* model = dynamic_cast<UIAnimation*>(holder->findUI("playerAnimation"));
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->getAnimation(), nullptr);

    CHero* first = hero;
    first->retain();  // kept only to see which hero the figure calls
    addHero(1);
    ASSERT_NE(hero, first);
    model->getAnimation()->MarkBeingCall(eng::Point(7.f, 9.f), 2);
    EXPECT_EQ(hero->getEffectAnchor().x, 7.f);
    EXPECT_EQ(hero->getEffectAnchor().y, 9.f);
    EXPECT_EQ(first->getEffectAnchor().x, 0.f);
    first->release();
}

// The current page's tab shows its selected look (the down image) and no other does, on opening
// and after each tab tap; the touch's pressed flag, which hides that image, is left clear.
TEST_F(WingPagesTest, OnlyTheCurrentPagesTabIsLit) {
    const char* tabs[] = {"PageButton11", "PageButton20", "PageButton21", "PageButton22"};
    const auto lit = [&] {
        std::string out;
        for (const char* name : tabs) {
            UI* tab = window->getRoot()->findUI(name);
            if (!tab) continue;
            if (tab->isDown()) out += name;
            EXPECT_FALSE(tab->isPressed()) << name;
        }
        return out;
    };
    window->Show(true, WingPanelType_LevelUp);
    EXPECT_EQ(lit(), "PageButton20");
    for (const char* name : {"PageButton21", "PageButton11", "PageButton22", "PageButton20"}) {
        press(window->getRoot()->findUI(name));
        EXPECT_EQ(lit(), name);
    }
}

}  // namespace
