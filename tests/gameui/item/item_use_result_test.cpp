// Use results: the tip each result shows, the unlocked cell, and the guild-zone prize items.
#include <gtest/gtest.h>

#include <string>

#include "ItemFixture.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "gameui/Item/ItemUseResult.h"

namespace {

using namespace itemtest;

// Rows: 5001 potion of type 2 use type 3, 5002 type 2 use type 7, 5048 a notice item, 5100
// a letter naming row 5101 in its first use parameter, 5102 naming a row that does not exist,
// 5200 a guild-zone prize item, 5300 a piece of hero equipment.
constexpr int kHealing = 5001, kScroll = 5002, kNoticeItem = 5048, kLetter = 5100, kNamed = 5101,
              kBadLetter = 5102, kPrize = 5200, kSword = 5300;

class UseResults : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        ASSERT_TRUE(
            tw::writeGroup(dir.path(), tw::Group{"item",
                                                 {tw::Table{"item",
                                                            {"id", "itemType", "detailedType", "maxAmount",
                                                             "useType", "useParam1", "name"},
                                                            {{kHealing, 2, 0, 99, 3, 0, "Healing"},
                                                             {kScroll, 2, 0, 99, 7, 0, "Scroll"},
                                                             {kNoticeItem, 2, 0, 99, 3, 0, "Notice"},
                                                             {kLetter, 1, 0, 99, 0, kNamed, "Letter"},
                                                             {kNamed, 1, 0, 99, 0, 0, "Crown"},
                                                             {kBadLetter, 1, 0, 99, 0, 7777, "Riddle"},
                                                             {kPrize, 37, 0, 99, 0, 0, "Prize"},
                                                             {kSword, 15, 0, 1, 0, 0, "Sword"}}}}}));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        // Texts "T<n>"; 3391 is a format that names a row twice and tries a conversion it
        // has no argument for.
        std::string pool;
        for (int i = 0; i < 3400; ++i)
            pool += (i == 3391 ? std::string("%s or %s%d") : "T" + std::to_string(i)) + "^";
        ASSERT_TRUE(testsupport::writeFile(dir.file("Data/Config/gameUTF8.text"), pool));
        CText::Instance()->Uninit();
        ASSERT_TRUE(CText::Instance()->Init());
        MessageTips::instance()->unInit();
        enterWorld();
    }
    void TearDown() override {
        MessageTips::instance()->unInit();
        CText::Instance()->Uninit();
        ItemFixture::TearDown();
    }
    // The item in bag cell 0, locked by a use under way, and the tips its result shows.
    std::list<std::string> answer(int dataId, int result) {
        MessageTips::instance()->unInit();
        bagInit({info(1, dataId, 5, 0, 0)});
        bag->getItemCell(0, 0)->setLockID(7);
        pk::PlayerUseItemResult r;
        r.location = 0;
        r.cell = 0;
        r.result = result;
        pk::OnPlayerUseItemResult(&r);
        EXPECT_EQ(bag->getItemCell(0, 0)->getLockID(), 0) << result;
        std::list<std::string> tips = MessageTips::instance()->getPendingTexts();
        destroy(1);
        return tips;
    }
};

TEST_F(UseResults, EachResultShowsItsTextAndUnlocksTheCell) {
    struct Case {
        int item, result;
        const char* tip;  // null: no tip
    };
    const Case cases[] = {
        {kScroll, 0, "T2452"},      {kHealing, 0, nullptr},
        {kNoticeItem, 0, "T2157"},  {kLetter, 0, "T2452"},
        {kHealing, 1, "T1130"},     {kHealing, -1, "T537"},
        {kHealing, -9, "T545"},     {kHealing, -10, nullptr},
        {kHealing, -11, "T560"},    {kHealing, -24, "T1057"},
        {kHealing, -26, nullptr},   {kHealing, -27, "T1623"},
        {kHealing, -42, "T3388"},   {kHealing, -44, nullptr},
        {kHealing, 2, nullptr},     {kLetter, -43, "Crown or Crown"},
        {kBadLetter, -43, nullptr}, {kHealing, -43, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.result);
        const std::list<std::string> tips = answer(c.item, c.result);
        if (c.tip) {
            ASSERT_EQ(tips.size(), 1u);
            // The tip arrives in its colour markup.
            EXPECT_EQ(tips.front(), std::string("<C=255,255,255>") + c.tip + "</C>");
        } else {
            EXPECT_TRUE(tips.empty());
        }
    }
}

// The equipment tab, which packs the bag's hero equipment, is laid again by a result; the tab of
// all items is left as it stands.
TEST_F(UseResults, AResultLaysTheEquipmentTabAgain) {
    bagInit({info(1, kHealing, 5, 0, 0), info(2, kSword, 1, 0, 6)});
    ItemPage* page = bag->getBagPage();
    for (const bool equipTab : {true, false}) {
        SCOPED_TRACE(equipTab);
        if (equipTab)
            page->onShowEquip();
        else
            page->onShowAllItem();
        page->resetAllCell();
        pk::PlayerUseItemResult r;
        r.location = 0;
        r.cell = 0;
        r.result = -10;
        pk::OnPlayerUseItemResult(&r);
        EXPECT_EQ(shown(0, 0), equipTab ? 2 : 0);
    }
}

TEST_F(UseResults, ResultForAMissingCellOnlyClosesTheOverlay) {
    for (int location : {0, 3, 9, 12, -1}) {
        pk::PlayerUseItemResult r;
        r.location = static_cast<int16_t>(location);
        r.cell = 500;
        r.result = 1;
        pk::OnPlayerUseItemResult(&r);
    }
    pk::OnPlayerUseItemResult(nullptr);
    EXPECT_TRUE(MessageTips::instance()->getPendingTexts().empty());
}

TEST_F(UseResults, OnlyTypeThirtySevenIsAGuildPrize) {
    bagInit({info(1, kPrize, 1, 0, 0), info(2, kHealing, 1, 0, 1)});
    EXPECT_TRUE(isUseGuildPrizeItem(ItemMgr::instance()->findClientItemByDBID(1)));
    EXPECT_FALSE(isUseGuildPrizeItem(ItemMgr::instance()->findClientItemByDBID(2)));
    EXPECT_FALSE(isUseGuildPrizeItem(nullptr));
}

}  // namespace
