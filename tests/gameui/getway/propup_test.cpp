// The better-equipment popup: which gained pieces it offers, its one-place queue, the wear
// requests and the fly-away.

#include <gtest/gtest.h>

#include <cstring>

#include "GetwayEnv.h"
#include "game/Actor/HeroMount.h"
#include "graphics/TextSFX.h"

// Own names: the folder's sources are compiled together.
namespace gameui_getway_propup_test {

namespace {

using namespace getwaytest;

// Hero pieces of camp 1 (2001..2003 slot 0, 2004 camp 2), a companion piece 3001 (level 10) and
// a mount piece 4001; base points as given.
const std::vector<Row> kRows = {
    {2001, 2001, 15, 0, 1, 10, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0},
    {2002, 2002, 15, 0, 1, 10, 0, 0, 101, 0, 0, 0, 0, 0, 0, 0},
    {2003, 2003, 15, 0, 1, 10, 0, 0, 150, 0, 0, 0, 0, 0, 0, 0},
    {2004, 2004, 15, 0, 2, 10, 0, 0, 900, 0, 0, 0, 0, 0, 0, 0},
    {2005, 2005, 15, 0, 1, 99, 0, 0, 900, 0, 0, 0, 0, 0, 0, 0},
    {3001, 3001, 16, 1, 0, 10, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0},
    {3002, 3002, 16, 1, 0, 10, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0},
    {4001, 4001, 17, 1, 0, 10, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0},
    {1001, 1001, 1, 0, 0, 1, 0, 0, 900, 0, 0, 0, 0, 0, 0, 0},
};

class Propup : public GetwayTest {
protected:
    void SetUp() override {
        GetwayTest::SetUp();
        items(kRows);
        EquipmentPropup::object().init();
        popup = &EquipmentPropup::object();
    }
    ClientItem* gain(long long id, int dataId, int location = 0, int cell = 0) {
        pk::PlayerGetItem m;
        m.info = info(id, dataId, 1, location, cell);
        pk::OnPlayerGetItem(&m);
        return ItemMgr::instance()->findClientItemByDBID(id);
    }
    int shownData() {
        ClientItem* item = ItemMgr::instance()->findClientItem(popup->getShownItem());
        return item ? item->getServerItem().item_data_id : 0;
    }
    int queuedData() {
        ClientItem* item = ItemMgr::instance()->findClientItem(popup->getQueuedItem());
        return item ? item->getServerItem().item_data_id : 0;
    }
    EquipmentPropup* popup = nullptr;
};

TEST_F(Propup, OffersOnlyStrictlyBetterPiecesTheHeroCanWear) {
    pk::ItemInfo worn = info(90, 2001, 1, 6);
    worn.physic_res = 1;  // fight point 100 + 2
    wear(worn);
    struct Case {
        int dataId;
        int refine0;
        bool offered;
        const char* why;
    } cases[] = {
        {2001, 2, false, "equal fight point (102)"},
        {2001, 3, true, "one point more"},
        {2004, 0, false, "another camp, however strong"},
        {2005, 0, false, "above the hero's level"},
        {1001, 0, false, "not equipment"},
    };
    long long id = 100;
    for (const Case& c : cases) {
        popup->unInit();
        popup->init();
        pk::PlayerGetItem m;
        m.info = info(++id, c.dataId);
        m.info.damage_add = c.refine0;
        pk::OnPlayerGetItem(&m);
        EXPECT_EQ(popup->getShownItem() > 0, c.offered) << c.why;
        EXPECT_EQ(popup->isAlreadyPropup(), c.offered) << c.why;
    }
    // A piece gained straight onto the hero is never offered.
    popup->unInit();
    popup->init();
    gain(200, 2003, 6);
    EXPECT_EQ(popup->getShownItem(), 0);
}

TEST_F(Propup, CompanionAndMountPiecesNeedTheirCompanionAndMount) {
    // No fighting companion (level -1) and no mount: neither is offered.
    gain(1, 3001);
    gain(2, 4001);
    EXPECT_EQ(popup->getShownItem(), 0);
}

TEST_F(Propup, HeroPiecesReplaceTheShownOneThroughTheQueue) {
    gain(1, 2001);
    EXPECT_EQ(shownData(), 2001);
    gain(2, 2002);  // queue free: moves straight into the popup
    EXPECT_EQ(shownData(), 2002);
    EXPECT_EQ(popup->getQueuedItem(), 0);
    gain(3, 2003);
    EXPECT_EQ(shownData(), 2003);
    EXPECT_TRUE(popup->isAlreadyPropup());
    UI* slot = find("yindaozb.ui", "GridBase1");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getTag(), popup->getShownItem());
    // Closing without a queued piece ends the offer.
    press(find("yindaozb.ui", "CloseButton1"));
    EXPECT_EQ(popup->getShownItem(), 0);
    EXPECT_FALSE(popup->isAlreadyPropup());
    EXPECT_FALSE(popup->getFloatingIcon()->isVisible());
}

TEST_F(Propup, WornElsewhereClosesOrAdvances) {
    ClientItem* first = gain(1, 2001);
    ASSERT_NE(first, nullptr);
    popup->wearResponse(first);
    EXPECT_EQ(popup->getShownItem(), 0);
    EXPECT_FALSE(popup->isAlreadyPropup());
    // A move of another item changes nothing.
    ClientItem* second = gain(2, 2002);
    popup->wearResponse(first);
    EXPECT_EQ(shownData(), 2002);
    popup->wearResponse(second);
    EXPECT_EQ(popup->getShownItem(), 0);
}

TEST_F(Propup, AnotherInitKeepsTheIconsOfTheLoadedPopup) {
    UI* icon = popup->getFloatingIcon();
    ASSERT_NE(icon, nullptr);
    popup->unInit();
    popup->init();
    EXPECT_EQ(popup->getFloatingIcon(), icon);
    UI* slot = find("yindaozb.ui", "GridBase1");
    int items = 0;
    for (eng::Node* child : slot->getChildren()) items += static_cast<UI*>(child)->getName() == "item";
    EXPECT_EQ(items, 1);
    gain(1, 2001);
    EXPECT_TRUE(icon->isVisible());
}

TEST_F(Propup, TheItemMoveMessageClosesTheOffer) {
    gain(1, 2001);
    ASSERT_TRUE(popup->isAlreadyPropup());
    pk::PlayerItemLocationCellChanged m;
    m.id = 1;
    m.location = 6;
    m.cell = 0;
    pk::OnPlayerItemLocationCellChanged(&m);
    EXPECT_FALSE(popup->isAlreadyPropup());
    EXPECT_EQ(popup->getShownItem(), 0);
}

TEST_F(Propup, WearSendsTakeOffThenPutOnAndFliesAwayInThirtyFrames) {
    connect();
    pk::ItemInfo worn = info(90, 2001, 1, 6);
    wear(worn);
    gain(7, 2003);
    press(find("yindaozb.ui", "button31"));
    const auto sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(sent[i].id, 1201);
        ASSERT_EQ(sent[i].body.size(), 9u);
        long long id = 0;
        std::memcpy(&id, sent[i].body.data(), 8);
        EXPECT_EQ(id, i == 0 ? 90 : 7);
        EXPECT_EQ(sent[i].body[8], i == 0 ? 0 : 1);
    }
    EXPECT_FALSE(popup->isAlreadyPropup());
    EXPECT_TRUE(popup->isAnimating());
    UI* icon = popup->getFloatingIcon();
    for (int frame = 1; frame < EquipmentPropup::kFlyFrames; ++frame) {
        popup->Update(frame % 2 ? 0.5f : 0.001f);  // the frame time does not matter
        ASSERT_TRUE(icon->isVisible()) << frame;
    }
    popup->Update(0.f);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FALSE(popup->isAnimating());
    EXPECT_FLOAT_EQ(icon->getScale(), 1.f);
    EXPECT_EQ(popup->getShownItem(), 0);
}

// The fly-away ends on the portrait's centre found from its anchor point by its alignment: the
// left and bottom edges add nothing, the right and top edges the whole width and height, the
// middles half of them.
TEST_F(Propup, TheFlyAwayEndsOnThePortraitByItsAlignment) {
    connect();
    UI* head = UI::node();
    head->setName("PlayerHead.ui");
    manager().addUI(head, false);
    UI* portrait = UI::node();
    portrait->setName("HeroIcon");
    portrait->setSize(60, 40);
    portrait->setPosition(200, 300);
    head->addChild(portrait);
    struct Case {
        short align;
        float dx, dy;
    };
    long long id = 20;
    for (const Case& c : {Case{1 | 8, 0, 0}, Case{4 | 32, 60, 40}, Case{2 | 16, 30, 20}}) {
        SCOPED_TRACE(c.align);
        portrait->setAlign(c.align);
        const eng::Point at = portrait->getRealPos();
        // Each gain is better than the last, so the popup offers it.
        wear(info(id, 2001, 1, 6));
        gain(id + 1, 2003);
        ASSERT_TRUE(popup->isAlreadyPropup());
        press(find("yindaozb.ui", "button31"));
        ASSERT_TRUE(popup->isAnimating());
        UI* icon = popup->getFloatingIcon();
        // Thirty equal steps from where the icon starts reach the target.
        const eng::Point home = icon->getPosition();
        popup->Update(0.f);
        const eng::Point step = icon->getPosition() - home;
        EXPECT_NEAR(home.x + step.x * EquipmentPropup::kFlyFrames, at.x + c.dx, 0.01f);
        EXPECT_NEAR(home.y + step.y * EquipmentPropup::kFlyFrames, at.y + c.dy, 0.01f);
        for (int frame = 1; frame < EquipmentPropup::kFlyFrames; ++frame) popup->Update(0.f);
        ASSERT_FALSE(popup->isAnimating());
        id += 2;
    }
    manager().removeUI("PlayerHead.ui");
}

TEST_F(Propup, PiecesInTheTemporaryBagAreNotWorn) {
    connect();
    gain(8, 2003, 2);
    ASSERT_GT(popup->getShownItem(), 0);
    press(find("yindaozb.ui", "button31"));
    EXPECT_TRUE(frames(0).empty());
    EXPECT_EQ(tips(), std::vector<std::string>{"T1681"});
    EXPECT_FALSE(popup->isAlreadyPropup());
    EXPECT_GT(popup->getShownItem(), 0);  // still recorded
}

}  // namespace

}  // namespace gameui_getway_propup_test
