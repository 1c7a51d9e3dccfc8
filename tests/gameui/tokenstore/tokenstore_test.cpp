// The token store beside the small bag: goods by tab in id order, the local token check and
// the question, tabs keeping their selections, and a new list that no longer holds one.
#include <string>
#include <vector>

#include "npcstore/StoreEnv.h"

namespace {

using namespace storetest;
using gameuitest::ints;

class TokenStoreTest : public StoreTest {
protected:
    static TokenStore* store() { return TokenStore::instance(); }
    // {item, price, kind}
    static void list(int storeId, const std::vector<std::vector<int>>& goods) {
        pk::GetTokenStoreItemListAck m;
        m.storeId = storeId;
        for (const auto& g : goods) {
            pk::TokenStoreItemData d;
            d.itemDataId = g[0];
            d.price = g[1];
            d.tokenType = g[2];
            m.items.push_back(d);
        }
        pk::OnGetTokenStoreItemListAck(&m);
    }
    static UI* list(int tab) {
        return store()->getRoot()->findUI("tokenItemCellsBack_" + std::to_string(tab + 1));
    }
    static UI* frame(int tab) { return list(tab)->findUI("TokenItem_Choose_" + std::to_string(tab + 1)); }
};

TEST_F(TokenStoreTest, GoodsGoToTheirTabInIdOrderTwoToARow) {
    list(5, {{kGem, 3, 0}, {kCloth, 4, 2}, {kPotion, 2, 0}, {kCloth, 6, 0}, {kPotion, 1, 7}});
    EXPECT_EQ(SmallBag::instance()->getState(), SmallBagState_TokenStore);
    EXPECT_EQ(NpcStore::instance()->getStoreId(), 5);
    ASSERT_EQ(store()->getCellCount(0), 3);
    EXPECT_EQ(store()->getCellCount(1), 0);
    ASSERT_EQ(store()->getCellCount(2), 1);
    const int top = list(0)->getHeight() - 101;
    const int expected[3][3] = {{kPotion, 10, top}, {kGem, 236, top}, {kCloth, 10, top - 91}};
    for (int i = 0; i < 3; ++i) {
        TokenStoreItemCell* c = store()->getCell(0, i);
        EXPECT_EQ(c->itemId, expected[i][0]) << i;
        EXPECT_EQ(c->widget->getPositionX(), expected[i][1]) << i;
        EXPECT_EQ(c->widget->getPositionY(), expected[i][2]) << i;
        EXPECT_TRUE(shown(c->widget, "token_1")) << i;
        EXPECT_FALSE(shown(c->widget, "token_3")) << i;
    }
    EXPECT_EQ(store()->getCell(2, 0)->widget->getPositionX(), 10);
    EXPECT_TRUE(list(0)->isVisible());
    EXPECT_FALSE(list(2)->isVisible());
}

TEST_F(TokenStoreTest, TheTokenCountDecidesBetweenTheRefusalAndTheQuestion) {
    list(5, {{kPotion, 3, 1}});
    store()->showTokenItemListPage(1);
    store()->selectCell(0);
    gameuitest::loadBag({gameuitest::bagItem(60, kTokenLand, 2, 0)});
    press(store()->getRoot()->findUI("Button11"));
    EXPECT_EQ(boxes(), "[Land token]T729|");
    EXPECT_TRUE(sent(821).empty());
    MessageBoxUI::deleteAllBox();
    gameuitest::loadBag({gameuitest::bagItem(60, kTokenLand, 3, 0)});
    press(store()->getRoot()->findUI("Button11"));
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(gameuitest::boxText(), "T728[Land token]T731[Potion]");
    gameuitest::answer(enMSG_No);
    EXPECT_TRUE(sent(821).empty());
    press(store()->getRoot()->findUI("Button11"));
    gameuitest::answer(enMSG_Yes);
    auto f = sent(821);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(ints(f[0].body), (std::vector<int32_t>{kPotion, 1, 5}));
}

TEST_F(TokenStoreTest, TabsKeepTheirSelectionsAndANewListDropsOnesPastItsEnd) {
    list(5, {{kPotion, 1, 0}, {kGem, 1, 0}, {kCloth, 1, 0}, {kPotion, 1, 1}});
    store()->selectCell(2);
    store()->showTokenItemListPage(1);
    store()->selectCell(0);
    EXPECT_EQ(text(SmallBag::instance()->getRootUI()->findUI("ItemInfo1"), "ItemShortInfoBack_Text")
                  .rfind("Potion", 0),
              0u);
    store()->showTokenItemListPage(0);
    EXPECT_EQ(store()->getSelectedIndex(0), 2);
    EXPECT_EQ(store()->getSelectedIndex(1), 0);
    EXPECT_TRUE(frame(0)->isVisible());

    // Tab 1 keeps one good: its selection of the third is gone, and buying does nothing.
    list(5, {{kPotion, 1, 0}, {kPotion, 1, 1}});
    EXPECT_EQ(store()->getSelectedIndex(0), -1);
    EXPECT_FALSE(frame(0)->isVisible());
    EXPECT_EQ(store()->getSelectedIndex(1), 0);
    gameuitest::loadBag({gameuitest::bagItem(60, kTokenMan, 50, 0)});
    press(store()->getRoot()->findUI("Button11"));
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}

// A new list leaves a kept selection as it stands: its frame where it was and the item line as
// it was written, until the player selects or changes tab.
TEST_F(TokenStoreTest, ANewListLeavesAKeptSelectionAndTheItemLineAsTheyWere) {
    list(5, {{kPotion, 1, 0}, {kCloth, 1, 0}});
    store()->selectCell(0);
    UI* line = SmallBag::instance()->getRootUI()->findUI("ItemInfo1");
    const std::string before = text(line, "ItemShortInfoBack_Text");
    ASSERT_EQ(before.rfind("Potion", 0), 0u);
    const eng::Point at = frame(0)->getPosition();
    list(5, {{kGem, 1, 0}, {kCloth, 1, 0}});
    EXPECT_EQ(store()->getSelectedIndex(0), 0);
    EXPECT_TRUE(frame(0)->isVisible());
    EXPECT_EQ(frame(0)->getPosition().x, at.x);
    EXPECT_EQ(frame(0)->getPosition().y, at.y);
    EXPECT_EQ(text(line, "ItemShortInfoBack_Text"), before);
    // Selecting again describes the good now in that cell.
    store()->selectCell(0);
    EXPECT_NE(text(line, "ItemShortInfoBack_Text"), before);
}

// The current tab shows its selected look (the down image) and no other does, after a list and
// after each tab change; the touch's pressed flag, which would hide that image, stays clear.
TEST_F(TokenStoreTest, OnlyTheCurrentTabIsLit) {
    list(5, {{kPotion, 1, 0}, {kGem, 1, 1}, {kCloth, 1, 2}});
    const auto lit = [&] {
        std::string out;
        for (int t = 1; t <= 3; ++t) {
            UI* tab = store()->getRoot()->findUI("tokenButton_" + std::to_string(t));
            if (!tab) continue;
            if (tab->isDown()) out += std::to_string(t);
            EXPECT_FALSE(tab->isPressed()) << t;
        }
        return out;
    };
    EXPECT_EQ(lit(), "1");
    for (int t : {3, 2, 1, 3}) {
        press(store()->getRoot()->findUI("tokenButton_" + std::to_string(t)), TEventType_TouchBegan);
        EXPECT_EQ(lit(), std::to_string(t));
    }
    // A new list starts again on the first tab.
    list(5, {{kPotion, 1, 0}});
    EXPECT_EQ(lit(), "1");
}

}  // namespace
