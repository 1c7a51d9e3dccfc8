// The bag guide: an arrow at the bag cell of an item, the camp's variant for hero equipment.
#include <gtest/gtest.h>

#include <vector>

#include "GuideFixture.h"
#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "common/TackEquipChangeCfg.h"

namespace guidetest {
namespace {

// Runs a guide of one row that should point at an item's cell in the bag, with the bag replaced by
// two hooks. start() loads the row and fires its trigger; the guide then asks whether a bag page
// exists and which cell holds the item. The answers come from m_page and m_inBag, and m_asked
// records the ids looked up. The frame takes the cell's rectangle, keeps the one from the row, or
// the guide ends, depending on those answers.
constexpr int kPackageItem = 3;  // GuideType_PackageItem + 1

class BagGuideTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // Item 100 is hero equipment whose camp-1 variant is 101; 200 is a potion; the variant
        // 301 of 300 has no row.
        writeGroup(R"({"group": "item", "tables": [{"name": "item", "columns": ["id", "name", "itemType"],
            "rows": [[100, "Blade", 15], [101, "Camp blade", 15], [200, "Potion", 1], [300, "Helm", 15]]}]})");
        writeGroup(R"({"group": "equipzhuanhuan", "tables": [{"name": "equipzhuanhuan",
            "columns": ["equip1", "equip2", "equip3", "equip4", "equip5", "equip6"],
            "rows": [[100, 101, 100, 100, 100, 100], [300, 301, 300, 300, 300, 300]]}]})");
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(TackEquipChangeCfg::Instance()->init("equipzhuanhuan"));
        m_cell = UI::node();
        // Kept alive by the fixture, since no parent owns the cell; TearDown releases it.
        m_cell->retain();
        m_cell->setSize(64, 64);
        m_cell->setPosition(300, 150);
        m_saved = GuideModule::hooks();
        GuideModuleHooks h;
        // The hooks capture the fixture and read its fields when called, so a test can change the
        // bag's content after SetUp.
        h.hasBagPage = [this] { return m_page; };
        h.bagCellOfItem = [this](int id) -> UI* {
            m_asked.push_back(id);
            return id == m_inBag ? m_cell : nullptr;
        };
        GuideModule::setHooks(h);
    }
    void TearDown() override {
        // The saved hooks return first, because these lambdas would otherwise outlive the fixture
        // and the cell, and the base TearDown still destroys the module.
        GuideModule::setHooks(m_saved);
        m_cell->release();
        GuideTest::TearDown();
    }
    // The row's rectangle is far from the cell's, so the edges show which of the two was used.
    // Trigger and key keep the defaults of Row, which match entering instance 1.
    void start(int itemId) {
        load({Row{.guideType = kPackageItem,
                  .finish = 3,
                  .x = 10,
                  .y = 20,
                  .w = 30,
                  .h = 40,
                  .lastId = 1,
                  .itemId = itemId}});
        module().trigger(GuideTrigger_EnterInstance, 1);
    }
    UI* m_cell = nullptr;
    bool m_page = true;
    int m_inBag = 0;
    std::vector<int> m_asked;
    GuideModuleHooks m_saved;
};

struct VariantCase {
    int item, looked;
};

TEST_F(BagGuideTest, HeroEquipmentPointsAtTheCampVariant) {
    // 100 is swapped for 101. 200 is no equipment, 300 has a variant without an item row, and 999
    // has no item row itself, so these three are looked up under their own id.
    const VariantCase cases[] = {{100, 101}, {200, 200}, {300, 300}, {999, 999}};
    for (const VariantCase& c : cases) {
        m_asked.clear();
        m_inBag = c.looked;
        start(c.item);
        ASSERT_FALSE(m_asked.empty()) << c.item;
        // The bag may be asked more than once, so just the first id is checked.
        EXPECT_EQ(m_asked.front(), c.looked) << c.item;
        auto* item = dynamic_cast<MaskingGuideItem*>(module().GetCurGuideItem());
        ASSERT_NE(item, nullptr) << c.item;
        // The cell sits at 300, 150 and measures 64 by 64, so its far edges are 364 and 214.
        EXPECT_EQ(item->left(), 300);
        EXPECT_EQ(item->right(), 364);
        EXPECT_EQ(item->bottom(), 150);
        EXPECT_EQ(item->top(), 214);
        module().FinishGuideItem(1);
    }
}

TEST_F(BagGuideTest, AnItemMissingFromTheBagEndsTheGuide) {
    // The page exists but no cell matches 200, which ends the guide at once instead of falling
    // back to the row's rectangle.
    m_inBag = 0;
    start(200);
    EXPECT_FALSE(module().IsInGuide());
}

TEST_F(BagGuideTest, WithoutTheBagPageTheRowRectangleStays) {
    m_page = false;
    start(200);
    auto* item = dynamic_cast<MaskingGuideItem*>(module().GetCurGuideItem());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->left(), 10);
    // Without a page the item is not searched for at all, so the guide does not count it as
    // missing.
    EXPECT_TRUE(m_asked.empty());
}

TEST_F(BagGuideTest, ATapCountsOnceArmedAndOnItsEdge) {
    m_inBag = 200;
    start(200);
    module().ccTouchEnd(eng::Point(310, 160));  // not armed before its first frame
    EXPECT_TRUE(module().IsInGuide());
    // A single frame is enough to arm the guide.
    update(0.025f);
    module().ccTouchEnd(eng::Point(365, 160));  // outside
    EXPECT_TRUE(module().IsInGuide());
    // The right and top edges belong to the cell: 364, 214 ends the guide, while 365 was one unit
    // too far.
    module().ccTouchEnd(eng::Point(364, 214));  // the corner
    EXPECT_FALSE(module().IsInGuide());
}

}  // namespace
}  // namespace guidetest
