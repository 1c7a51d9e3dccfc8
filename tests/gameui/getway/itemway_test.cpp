// The where-to-get item panel: rows from the way mask, the quick-buy tab and tick, and the jump
// buttons; the quick-buy prompt that leads to it.

#include <gtest/gtest.h>

#include "GetwayEnv.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemFeatureCfg.h"
#include "gameui/BazzarItem.h"
#include "protocol/player.h"

namespace {

using namespace getwaytest;

int g_targetTaps = 0;
void onTarget(UI*, void*) {
    ++g_targetTaps;
}

class ItemWay : public GetwayTest {
protected:
    void SetUp() override {
        GetwayTest::SetUp();
        // Ways 1..3; way 2 names a panel's button, way 3 a daily activity.
        writeGroup(R"({"group": "itemgetway", "tables": [{"name": "itemgetway",
            "columns": ["id", "uiname", "buttonname", "description", "dailyID"],
            "rows": [[1, "equipitemtips4.ui", "", "From the market", 0],
                     [2, "yindaozb.ui", "button31", "From the wear popup", 0],
                     [3, "", "", "Daily hunt", 12]]}]})");
        ASSERT_TRUE(ItemGatDataCfg::instance()->init("itemgetway"));
        // 1 way 1 and way 3; 2 only bit 0; 3 no ways; 5034 way 1; 6 way 2; 7 way 5 (not in the table).
        items({{1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, (1 << 1) | (1 << 3), 0},
               {2, 2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
               {3, 3, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               {5034, 5034, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1 << 1, 0},
               {6, 6, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1 << 2, 0},
               {7, 7, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1 << 5, 0}});
        CBazzarItem::setBazzarDefault(false);
        panel = CItemGetWayPanel::instance();
        ASSERT_NE(panel->getRoot(), nullptr);
    }
    std::vector<std::string> rowTexts() {
        std::vector<std::string> out;
        for (CGetWayItem* row : panel->getRows()) out.push_back(row->getUI()->findUI("null1")->getText());
        return out;
    }
    CItemGetWayPanel* panel = nullptr;
};

TEST_F(ItemWay, RowsFollowTheMaskFromWayOne) {
    struct Case {
        int item;
        bool opens;
        std::vector<std::string> rows;
    } cases[] = {
        {1, true, {"From the market", "Daily hunt"}},
        {2, true, {}},  // bit 0 names no way, the panel still opens
        {7, true, {}},  // a way the table lacks adds no row
        {3, false, {}},
        {404, false, {}},
    };
    for (const Case& c : cases) {
        panel->getRoot()->setVisible(false);
        panel->show(1, true);  // rows of another item first: they must all go
        panel->getRoot()->setVisible(false);
        panel->show(c.item, true);
        EXPECT_EQ(panel->getRoot()->isVisible(), c.opens) << c.item;
        if (c.opens) {
            EXPECT_EQ(rowTexts(), c.rows) << c.item;
            EXPECT_EQ(static_cast<size_t>(find("itemyindao.ui", "PanelBase31")->getChildrenCount()),
                      c.rows.size());
        }
    }
}

// A way's row keeps its layout's places on a window taller than the design one: no shift for
// the window's edges (the row's records are anchored top-left, its layout bottom-left).
TEST_F(ItemWay, RowsKeepTheirLayoutPlacesOnAnyWindow) {
    std::vector<std::pair<float, float>> places[2];
    const float heights[2] = {640.f, 768.f};
    for (int i = 0; i < 2; ++i) {
        setWindow(960.f, heights[i]);
        panel->getRoot()->setVisible(false);
        panel->show(1, true);
        ASSERT_FALSE(panel->getRows().empty());
        for (const char* name : {"RowBack1", "null1", "itembuttonz1"}) {
            UI* w = panel->getRows().front()->getUI()->findUI(name);
            ASSERT_NE(w, nullptr) << name;
            places[i].emplace_back(w->getPositionX(), w->getPositionY());
        }
    }
    EXPECT_EQ(places[0], places[1]);
    setWindow(960.f, 640.f);
}

TEST_F(ItemWay, QuickBuyTabAndTick) {
    panel->show(1, true);
    EXPECT_TRUE(find("itemyindao.ui", "PageButton1")->isVisible());
    EXPECT_TRUE(find("itemyindao.ui", "PageButton2")->isDown());
    EXPECT_FALSE(find("itemyindao.ui", "PageButton1")->isDown());
    panel->show(5034, true);
    EXPECT_FALSE(find("itemyindao.ui", "PageButton1")->isVisible());
    panel->show(1, false);
    EXPECT_FALSE(find("itemyindao.ui", "PageButton1")->isVisible());
    // The tick flips the stored choice each tap.
    UI* tick = find("itemyindao.ui", "dot21");
    EXPECT_FALSE(tick->isVisible());
    press(find("itemyindao.ui", "dot11"));
    EXPECT_TRUE(tick->isVisible());
    EXPECT_TRUE(CBazzarItem::isBazzarDefault());
    press(find("itemyindao.ui", "dot11"));
    EXPECT_FALSE(tick->isVisible());
    EXPECT_FALSE(CBazzarItem::isBazzarDefault());
}

TEST_F(ItemWay, JumpButtonRunsThePanelsButtonThenCloses) {
    // Way 2 copies "button31" of the wear popup.
    UI* target = UIManager::Instance()->loadUI("yindaozb.ui", true, 0);
    ASSERT_NE(target, nullptr);
    UI* button = target->findUI("button31");
    button->setEvent(TEventType_TouchEnded, onTarget, nullptr);
    button->setTag(77);
    g_targetTaps = 0;
    panel->show(6, true);
    ASSERT_EQ(panel->getRows().size(), 1u);
    UI* jump = panel->getRows()[0]->getUI()->findUI("itembuttonz1");
    EXPECT_EQ(jump->getTag(), 77);
    press(jump);
    EXPECT_EQ(g_targetTaps, 1);
    EXPECT_FALSE(panel->getRoot()->isVisible());
}

TEST_F(ItemWay, JumpWithoutAButtonOpensTheNamedPanel) {
    UI* target = UIManager::Instance()->loadUI("equipitemtips4.ui", true, 0);
    target->setVisible(false);
    panel->show(1, true);
    press(panel->getRows()[0]->getUI()->findUI("itembuttonz1"));
    EXPECT_TRUE(target->isVisible());
}

TEST_F(ItemWay, QuickBuyPriceReplyOpensTheWaysWithItsTab) {
    pk::U2GS_RequestBazzarItemPrice_Result reply;
    pk::BazzarItem entry{};
    entry.bazaarItemId = 40;
    entry.itemDataId = 1;
    entry.price = 10;
    reply.items = {entry};
    pk::OnU2GS_RequestBazzarItemPrice_Result(&reply);
    EXPECT_TRUE(panel->getRoot()->isVisible());
    EXPECT_EQ(panel->getItemId(), 1);
    EXPECT_EQ(CBazzarItem::instance()->getCount(), 1);
    EXPECT_TRUE(find("itemyindao.ui", "PageButton1")->isVisible());
    panel->getRoot()->setVisible(false);
    reply.items[0].itemDataId = 3;  // no ways: the prompt itself would open, not the panel
    pk::OnU2GS_RequestBazzarItemPrice_Result(&reply);
    EXPECT_FALSE(panel->getRoot()->isVisible());
}

}  // namespace
