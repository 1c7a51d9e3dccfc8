// The wing window's requests on the wire: wearing, showing and hiding a wing, activating a
// wing and the artifact, the artifact's level-up and gem requests with the materials they
// remember, and hiding the window.

#include <gtest/gtest.h>

#include "WingUIEnv.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/WingLevelUpUI.h"

namespace {

using wingtest::readLE;
using wingtest::wing;

class WingRequestTest : public wingtest::WingUITest {};

TEST_F(WingRequestTest, WearShowAndHideSendTheWingsServerIds) {
    connect();
    wingsInfo(-1, {wing(71, 1, 305), wing(72, 2, 101)});
    window->Show(true, WingPanelType_LevelUp);
    window->selectWing(2);
    press(page(WingPanelType_LevelUp)->findUI("tipsbutton21"));
    press(page(WingPanelType_All)->findUI("ycbutton21"));
    // Nothing worn: showing again sends the selected wing.
    press(page(WingPanelType_All)->findUI("xsbutton11"));
    const auto frames = settledOf(1467, 3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(readLE<int64_t>(frames[0].body, 0), 72);
    EXPECT_EQ(readLE<int64_t>(frames[1].body, 0), -1);
    EXPECT_EQ(readLE<int64_t>(frames[2].body, 0), 72);
}

TEST_F(WingRequestTest, ActivationSendsTheSelectedWingOrTheCampsArtifact) {
    connect();
    window->Show(true, WingPanelType_LevelUp);
    window->selectWing(3);
    press(page(WingPanelType_LevelUp)->findUI("button_33"));
    window->changePage(WingPanelType_ShenQi);
    press(page(WingPanelType_ShenQi)->findUI("button_33"));
    const auto frames = settledOf(1465, 2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(readLE<int8_t>(frames[0].body, 0), 3);
    EXPECT_EQ(readLE<int8_t>(frames[1].body, 0), 102);
}

TEST_F(WingRequestTest, ArtifactRequestsRememberTheirMaterials) {
    connect();
    window->Show(true, WingPanelType_ShenQi);
    UI* p = page(WingPanelType_ShenQi);
    // Without the artifact: gem up only tips; level-up still asks with server id 0.
    clearTips();
    press(p->findUI("button_32"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T3110"});
    press(p->findUI("button_31"));
    wingsInfo(-1, {wing(75, 102, 705, {2, -1})});
    window->updatePage();
    press(p->findUI("GridBase22"));  // slot 1, not open
    press(p->findUI("button_43"));
    press(p->findUI("button_31"));
    const auto ups = settledOf(1469, 2);
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(readLE<int64_t>(ups[0].body, 0), 0);
    EXPECT_EQ(readLE<int64_t>(ups[1].body, 0), 75);
    EXPECT_EQ(CWingLevelUpUI::instance()->getNeedItemID(), 601);
    const auto gems = settledOf(1471, 1);
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(gems[0].body, 0), 75);
    EXPECT_EQ(readLE<int8_t>(gems[0].body, 8), 1);
    // An unopened slot remembers the level-0 gem row's material.
    EXPECT_EQ(CGemLevelUpUI::instance()->getNeedItemID(), 700);
}

TEST_F(WingRequestTest, HidingTheWindowEmptiesTheCompoundSlots) {
    bag({wingtest::item(900, 801, 3, 0)});
    window->Show(true, WingPanelType_Combine);
    window->selectCombineItem(801);
    ASSERT_EQ(window->getCombineID(), 801);
    press(window->getRoot()->findUI("CloseButton1"));
    EXPECT_FALSE(window->isShown());
    EXPECT_EQ(window->getCombineID(), -1);
    // The pages keep their place while hidden.
    EXPECT_EQ(window->getCurrentPage(), WingPanelType_Combine);
}

TEST_F(WingRequestTest, WingItemsOpenTheLevelUpPageOnTheWingTheyAreTheWayTo) {
    bag({wingtest::item(900, 7021, 1, 0), wingtest::item(901, 7032, 1, 1)});
    ItemPage* main = ItemBag::instance()->getBagPage();
    ASSERT_NE(main, nullptr);
    main->OpenFunctionPage(main->getClientNoRemainItemByItemID(7021), nullptr);
    EXPECT_TRUE(window->isShown());
    EXPECT_EQ(window->getCurrentPage(), WingPanelType_LevelUp);
    EXPECT_EQ(window->getSelectWing(), 3);  // wing 3's first get-way is item 7021
    // The gem item opens the level-up page with the last selection kept.
    window->Show(false, 0);
    main->OpenFunctionPage(main->getClientNoRemainItemByItemID(7032), nullptr);
    EXPECT_TRUE(window->isShown());
    EXPECT_EQ(window->getCurrentPage(), WingPanelType_LevelUp);
    EXPECT_EQ(window->getSelectWing(), 3);
    // Item 7026 is the way to wing 6, whatever the wing table's get-ways say.
    bag({wingtest::item(902, 7026, 1, 2)});
    main->OpenFunctionPage(main->getClientNoRemainItemByItemID(7026), nullptr);
    EXPECT_EQ(window->getSelectWing(), 6);
}

}  // namespace
