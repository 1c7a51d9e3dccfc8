// The achievement table's lookups, the element arithmetic, the order of the list and the page
// the server's records draw.
#include <algorithm>
#include <filesystem>

#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "zorachieve/ZorHuntEnv.h"

using zorhunttest::ZorHuntTest;

namespace {

pk::petAchieve record(int id, int star) {
    pk::petAchieve r;
    r.achieveId = id;
    r.level = star;
    return r;
}

void receive(std::vector<pk::petAchieve> records) {
    pk::GS2U_AllPetAchieve msg;
    msg.achievements = std::move(records);
    pk::OnGS2U_AllPetAchieve(&msg);
}

}  // namespace

TEST_F(ZorHuntTest, AchievementLookupsFollowTheTableOrder) {
    const CZORChengJiuCfg* cfg = CZORChengJiuCfg::instance();
    struct Case {
        int zor, kind, star;
        int next;  // level_star of the next goal's row, -1 for none
        int nextKind;
        bool max;
    } cases[] = {
        {11, 1, 0, 1, 1, false},  // no star yet: the first row
        {11, 1, 1, 2, 1, false},
        {11, 1, 3, 1, 2, false},   // the row after the last kind-1 goal is the kind-2 row
        {11, 2, 1, 1, 2, true},    // the last row stays itself
        {11, 1, 4, -1, 0, false},  // no such row
        {12, 1, 1, 1, 1, true},
        {13, 1, 0, -1, 0, true},  // no rows at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zor << "/" << c.kind << "/" << c.star);
        const ZORChengJiuData* next = cfg->GetNextZORChengJiuData(c.zor, c.kind, c.star);
        if (c.next < 0) {
            EXPECT_EQ(next, nullptr);
        } else {
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->level_star, c.next);
            EXPECT_EQ(next->tasktype, c.nextKind);
        }
        EXPECT_EQ(cfg->isMaxLevel(c.zor, c.kind, c.star), c.max);
    }
    ASSERT_NE(cfg->GetZORChengJiuData(11, 2, 1), nullptr);
    EXPECT_EQ(cfg->GetZORChengJiuData(11, 2, 1)->wind, 100);
    EXPECT_EQ(cfg->GetZORChengJiuData(11, 3, 1), nullptr);
    EXPECT_EQ(cfg->GetHeadIcon(12), "Icon/ItemIcon/c12.png");
    EXPECT_EQ(cfg->GetHeadIcon(13), "");
}

TEST_F(ZorHuntTest, ElementAttackIsTheRoundedUpShare) {
    struct Case {
        int a, b, atk;
    } cases[] = {{10, 10, 3}, {100, 50, 17}, {50, 100, 17}, {200, 200, 50},
                 {0, 70, 0},  {70, 0, 0},    {0, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(CZORChengJiuUI::GetAtk(c.a, c.b), c.atk) << c.a << "," << c.b;
    for (int v : {0, 1, 999, (1 << 24) - 1}) EXPECT_EQ(CZORChengJiuUI::GetDef(v), v);
}

TEST_F(ZorHuntTest, ListOrderIsAStrictWeakOrderingWithFourStarsLast) {
    // Ids 1..5 with stars 0..4; every pair, both ways.
    gGS2U_AllPetAchieve = {record(2001, 1), record(3001, 2), record(4001, 3), record(5001, 4)};
    std::vector<CZORChengJiuUIList> cells;
    for (int id : {5, 1, 4, 2, 3, 1}) cells.push_back({nullptr, id});
    for (const auto& a : cells) {
        EXPECT_FALSE(CZORChengJiuUI::sortZORList(a, a));
        for (const auto& b : cells) {
            if (CZORChengJiuUI::sortZORList(a, b)) {
                EXPECT_FALSE(CZORChengJiuUI::sortZORList(b, a));
            }
            for (const auto& c : cells) {
                if (CZORChengJiuUI::sortZORList(a, b) && CZORChengJiuUI::sortZORList(b, c)) {
                    EXPECT_TRUE(CZORChengJiuUI::sortZORList(a, c));
                }
            }
        }
    }
    std::vector<CZORChengJiuUIList> sorted = cells;
    std::stable_sort(sorted.begin(), sorted.end(), &CZORChengJiuUI::sortZORList);
    std::vector<int> ids;
    for (const auto& c : sorted) ids.push_back(c.zorID);
    EXPECT_EQ(ids, (std::vector<int>{1, 1, 2, 3, 4, 5}));
    gGS2U_AllPetAchieve.clear();
}

TEST_F(ZorHuntTest, RecordsDrawTheTotalsAndTheCells) {
    openWindow();
    CZORChengJiuUI* page = CZORChengJiuUI::instance();
    ASSERT_TRUE(page->isLoaded());
    // Two records of companion 11 (kind 1 star 2, then kind 2 star 1) and one of 12.
    receive({record(11001, 2), record(11002, 1), record(12001, 1)});
    UI* root = page->getPage();
    // Thunder 20 + 1, soil 5 + 2, flame 3, wind 100 + 4, water 5.
    EXPECT_EQ(textOf(root, "null1"), "21<C=0,255,0>(3)");  // GetAtk(21, 7)
    EXPECT_EQ(textOf(root, "null5"), "104<C=0,255,0>(3)");
    EXPECT_EQ(textOf(root, "null6"), "3");
    EXPECT_EQ(textOf(root, "null7"), "104");
    EXPECT_EQ(textOf(root, "null10"), "21");
    // Cells: 13 has no rows so it is no cell; 14 and 15 no star first, then 12 and 11.
    std::vector<int> order;
    for (const auto& c : page->getCells()) order.push_back(c.zorID);
    EXPECT_EQ(order, (std::vector<int>{14, 15, 12, 11}));
    const CZORChengJiuUIList& wolf = page->getCells().back();
    EXPECT_TRUE(shown(wolf.ui, "Tittle_star2"));
    EXPECT_FALSE(shown(wolf.ui, "Tittle_star3"));
    // The goal after star 2: quality 3 level 20, bonus 4 thunder; of its two <L> only the
    // first goes.
    EXPECT_EQ(textOf(wolf.ui, "null2"), "Wolf to Purple 20");
    EXPECT_EQ(textOf(wolf.ui, "null3"), "+4 thunder (4)<L>");
    EXPECT_FALSE(shown(wolf.ui, "null12"));
    // Companion 12 is at its last row: the maximum mark.
    const CZORChengJiuUIList& hawk = page->getCells()[2];
    EXPECT_TRUE(shown(hawk.ui, "null12"));
    EXPECT_FALSE(shown(hawk.ui, "null3"));
    EXPECT_EQ(textOf(hawk.ui, "null2"), "Hawk to Green 1");
    // Rows of 75 pixels from the top of the list.
    auto* list = dynamic_cast<UIScrollView*>(root->findUI("null11"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(page->getCells().front().ui->getPositionY(), list->getHeight() - 75);
    EXPECT_EQ(page->getCells().back().ui->getPositionY(), list->getHeight() - 4 * 75);
}

TEST_F(ZorHuntTest, NoRecordsShowZeroTotalsAndFirstGoals) {
    openWindow();
    CZORChengJiuUI* page = CZORChengJiuUI::instance();
    receive({});
    EXPECT_EQ(textOf(page->getPage(), "null3"), "0<C=0,255,0>(0)");
    EXPECT_EQ(textOf(page->getPage(), "null9"), "0");
    for (const auto& c : page->getCells()) {
        EXPECT_FALSE(shown(c.ui, "Tittle_star1")) << c.zorID;
        if (c.zorID == 11) {
            EXPECT_FALSE(shown(c.ui, "null12"));
            // The first row's bonus: 7 flame, its one <L> removed.
            EXPECT_EQ(textOf(c.ui, "null3"), "+7 flame (7)");
        }
    }
}

TEST_F(ZorHuntTest, ShowingThePageAsksOnceAndRepliesBeforeTheWindowOnlyStore) {
    receive({record(11001, 1)});  // the window is not there: stored only
    EXPECT_FALSE(CZORChengJiuUI::instance()->isLoaded());
    EXPECT_EQ(gGS2U_AllPetAchieve.size(), 1u);
    connect();
    openWindow();
    CZORChengJiuUI* page = CZORChengJiuUI::instance();
    page->ShowUI(true);
    page->ShowUI(true);
    EXPECT_EQ(framesOf(1536, 1).size(), 1u);
    EXPECT_TRUE(page->getPage()->isVisible());
    page->ShowUI(false);
    EXPECT_FALSE(page->getPage()->isVisible());
    page->UnInit();
    EXPECT_TRUE(gGS2U_AllPetAchieve.empty());
}

TEST_F(ZorHuntTest, AMissingPageLayoutIsReadOnceUntilTheWindowGoes) {
    std::filesystem::remove(std::filesystem::path(m_dir.path()) / "UI" / "ZOR_SJCJ.ui");
    openWindow();
    UIDataGroup::resetFileReads();
    for (int i = 0; i < 40; ++i) EXPECT_FALSE(CZORChengJiuUI::instance()->isLoaded());
    const auto& reads = UIDataGroup::fileReads();
    ASSERT_NE(reads.find("ZOR_SJCJ.ui"), reads.end());
    EXPECT_EQ(reads.at("ZOR_SJCJ.ui"), 1);
    EXPECT_EQ(m_window->getChildrenCount(), 1u);  // only the hunt page
    CZORChengJiuUI::instance()->UnInit();
    CZORChengJiuUI::instance();
    EXPECT_EQ(reads.at("ZOR_SJCJ.ui"), 2);
}
