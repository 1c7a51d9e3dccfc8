// The waterway event: the award list's rank texts, the ranking and settlement rows with their
// awards, the result codes' texts, the banner's numbers and its back-to-city rules.
#include <gtest/gtest.h>

#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorManager.h"
#include "gameui/ExpActivity/ExpActivity.h"
#include "gameui/LuoYangShuiDao/LuoYangShuiDao.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

namespace {

using gameuitest::textOf;

// The four formats take a number, so a test can check both which entry was picked and what was put
// into it. Any other entry reads as its own index.
std::string poolText(int n) {
    switch (n) {
        case 1809:
            return "No.%d";
        case 2868:
            return "%d and after";
        case 2920:
            return "kills %d";
        case 2921:
            return "place %d";
        default:
            return "T" + std::to_string(n);
    }
}

// Sets just the three fields the rows are tested on; a place is not among them, since it follows
// from the position in the message.
pk::WaterWayPoint point(const char* name, int fighting, int points) {
    pk::WaterWayPoint p;
    p.name = name;
    p.fighting = fighting;
    p.points = points;
    return p;
}

class WaterwayTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3200, poolText);
        // Only 201 and 203 exist here. Item 999 of the award table below is left out on purpose,
        // to give the panels an award they cannot look up.
        useItems(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
            "rows": [[201, "Pearl", 3, 1, 1, 201, 0, 99], [203, "Shell", 3, 1, 0, 203, 0, 99]]}]})");
        // Rank 1 alone, ranks 2-5 with an item the table lacks (not listed), 6 and after.
        writeGroup(R"({"group": "rank_Award", "tables": [{"name": "guanka_monsterborn",
            "columns": ["ranktype", "rankmin", "rankmax", "item ", "count"],
            "rows": [[301, 1, 1, 201, 5], [302, 2, 5, 999, 3], [303, 6, -1, 203, 1]]}]})");
        // Maps 7 and 124 share type 1 and 39 has type 2, so a rule that tells the city from the
        // event map cannot rest on the type alone.
        writeGroup(
            R"({"group": "mapsetting", "tables": [{"name": "mapsetting", "columns": ["id", "name", "type", "initPosX", "initPosY"],
            "rows": [[7, "City", 1, 100, 200], [39, "Pass", 2, 0, 0], [124, "Waterway", 1, 0, 0], [300, "Cave", 2, 0, 0]]}]})");
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        // The award lists live in a shared instance, so they are read again after this fixture's
        // table is written; otherwise rows from an earlier test could remain.
        CExpActivity::instance()->initAwardcfg();
        hero = testsupport::enterTestHero(registry, 30);
        // The hero starts on the event map; tests that need another map move him themselves.
        hero->setCurMap(124);
    }
    void TearDown() override {
        // Every waterway panel lets go of its root with the UI layer, as the in-game teardown does.
        CLuoYangShuiDao::releaseIfBuilt();
        // A test builds only the panels it uses, so each release has to accept one that was never
        // built.
        CLuoYangShuiDaoMySelfUI::releaseIfBuilt();
        CLuoYangShuiDaoQueryUI::releaseIfBuilt();
        CLuoYangShuiDaoJieSuanUI::releaseIfBuilt();
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

TEST_F(WaterwayTest, TheAwardListSkipsUnknownItemsAndNumbersShownRows) {
    CLuoYangShuiDao* entry = CLuoYangShuiDao::instance();
    // The pack's picture is uploaded: a GL context of its own.
    testsupport::GLTestContext gl{8, 8};
    ASSERT_TRUE(gl.ok()) << gl.error();
    ASSERT_NE(entry->getRoot(), nullptr);
    UI* list = entry->getRoot()->findUI("null1");
    // Three award rows go in and two come out, because the row for ranks 2 to 5 names item 999.
    ASSERT_EQ(list->getChildrenCount(), 2u);
    std::vector<std::string> ranks;
    for (eng::Node* n : list->getChildren()) ranks.push_back(textOf(static_cast<UI*>(n), "null1"));
    // A row for a single rank uses entry 1809 with that rank, and the open-ended row uses entry
    // 2868 with its lower bound, 6. The skipped row leaves no gap between them.
    EXPECT_EQ(ranks, (std::vector<std::string>{"No.1", "6 and after"}));
}

// The entry panel holds its picture pack while shown: showing loads it, hiding lets it go.
TEST_F(WaterwayTest, TheEntryPanelLoadsItsPackWhenShownAndUnloadsItWhenHidden) {
    // The picture has to be on disk before the first show, since showing is what loads it.
    ASSERT_TRUE(
        testsupport::writeFile(m_dir.file("Origin/wen/pvptu.wen"),
                               testsupport::encodeJpeg(8, 8, testsupport::solidRgba(8, 8, 0, 0, 255))));
    // The pack's picture is uploaded: a GL context of its own.
    testsupport::GLTestContext gl{8, 8};
    ASSERT_TRUE(gl.ok()) << gl.error();
    CLuoYangShuiDao* entry = CLuoYangShuiDao::instance();
    entry->ShowMainUI(true);
    // The same resource object is checked through every show and hide, so unloading changes its
    // state but must not destroy it.
    ImageResource* pack = ImageCenter::instance()->FindResource("pvptu");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Loaded);
    entry->ShowMainUI(false);
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Unloaded);
    // A second show has to load the pack again; a load done once when the panel is built would
    // fail here.
    entry->ShowMainUI(true);
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Loaded);
    // Hidden again while the GL context still exists: the local context is gone by the time
    // TearDown runs.
    entry->ShowMainUI(false);
}

TEST_F(WaterwayTest, RankingRowsKeepMessageOrderAndShowTheRanksAwards) {
    pk::GS2U_ResponseWaterWayRank m;
    // The place shown is the position in the message counted from one, so Ann is 1 and Bo is 2.
    m.ranking = {point("Ann", 900, 30), point("Bo", 800, 20), point("Cy", 700, 10)};
    pk::OnGS2U_ResponseWaterWayRank(&m);
    UI* root = CLuoYangShuiDaoQueryUI::instance()->getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isVisible());
    UI* list = root->findUI("PanelBase31");
    ASSERT_EQ(list->getChildrenCount(), 3u);
    auto* first = static_cast<UI*>(list->getChildren()[0]);
    auto* second = static_cast<UI*>(list->getChildren()[1]);
    EXPECT_EQ(textOf(first, "PlayerRank"), "1");
    EXPECT_EQ(textOf(first, "PlayerName"), "Ann");
    EXPECT_EQ(textOf(first, "Jfen"), "30");
    // Rank 1 has the pearl; rank 2's row names an item the table lacks: no icon.
    EXPECT_NE(first->findUI("GridBase1")->getChildByTag(1), nullptr);
    EXPECT_EQ(second->findUI("GridBase1")->getChildByTag(2), nullptr);
    // Rank 3 has the 2-5 row (whose item is unknown), rank 40 the open-ended one.
    EXPECT_EQ(CExpActivity::instance()->GetData(3)->item, 999);
    EXPECT_EQ(CExpActivity::instance()->GetData(40)->item, 203);
    // A ranking past fifty places still lists every one.
    pk::GS2U_ResponseWaterWayRank many;
    for (int i = 0; i < 60; ++i) {
        const std::string name = "P" + std::to_string(i);
        many.ranking.push_back(point(name.c_str(), 900 - i, 60 - i));
    }
    pk::OnGS2U_ResponseWaterWayRank(&many);
    // The count is 60 and not 63, so a new ranking replaces the three rows of the previous
    // message. The list widget itself is kept, as the old pointer is still used.
    ASSERT_EQ(list->getChildrenCount(), 60u);
}

TEST_F(WaterwayTest, ResultCodesMapToTheirTexts) {
    struct Case {
        // A value of 0 means that the code has no text in that situation.
        int code, enter, info, claim;
    };
    // The info and claim replies read the same code differently: -1 gives 2765 for info but 2766
    // for a claim, while -5 and -6 give one text for both. Code 0 has a text only for a claim.
    // Codes outside the known range, such as -7 and 3, give none.
    for (const Case& c :
         {Case{0, 0, 0, 2765}, Case{-1, 2777, 2765, 2766}, Case{-4, 2780, 2768, 2769},
          Case{-5, 3116, 2770, 2770}, Case{-6, 0, 2771, 2771}, Case{-7, 0, 0, 0}, Case{3, 0, 0, 0}}) {
        EXPECT_EQ(waterWayEnterText(c.code), c.enter) << c.code;
        EXPECT_EQ(waterWayAwardText(c.code, false), c.info) << c.code;
        EXPECT_EQ(waterWayAwardText(c.code, true), c.claim) << c.code;
    }
}

TEST_F(WaterwayTest, TheSettlementOpensOnlyOnCodeZeroAndEitherButtonClaims) {
    connect();
    pk::GS2U_ResponseWaterWayAwardInfo refused;
    refused.result = -2;
    // The refused reply carries a ranking too, which shows that the result code decides and not
    // whether there are rows.
    refused.ranking = {point("X", 1, 1)};
    pk::OnGS2U_ResponseWaterWayAwardInfo(&refused);
    CLuoYangShuiDaoJieSuanUI* end = CLuoYangShuiDaoJieSuanUI::instance();
    EXPECT_FALSE(end->getRoot()->isVisible());
    pk::GS2U_ResponseWaterWayAwardInfo info;
    info.result = 0;
    info.ranking = {point("Ann", 900, 30)};
    pk::OnGS2U_ResponseWaterWayAwardInfo(&info);
    EXPECT_TRUE(end->getRoot()->isVisible());
    EXPECT_EQ(end->getRoot()->findUI("PanelBase31")->getChildrenCount(), 1u);
    // Pressing the close button is enough to send the claim; the exact count below also rules out
    // a second one.
    gameuitest::click(end->getRoot()->findUI("CloseButton1"));
    const std::vector<testsupport::SentFrame> got = frames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 1446);
}

TEST_F(WaterwayTest, TheBannerShowsTheNumbersAndHidesOffTheEventMap) {
    CLuoYangShuiDaoMySelfUI* banner = CLuoYangShuiDaoMySelfUI::instance();
    pk::GS2U_EnterWaterWay_Result ok;
    ok.result = 0;
    pk::OnGS2U_EnterWaterWay_Result(&ok);
    EXPECT_TRUE(banner->getRoot()->isVisible());
    pk::GS2U_WaterWayPoint p;
    p.value = 42;
    // The two kill fields get different values so that the label shows which one it reads: 7 comes
    // from killCount, and 3 must not appear.
    p.killNum = 3;
    p.killCount = 7;
    p.number = 2;
    pk::OnGS2U_WaterWayPoint(&p);
    EXPECT_EQ(textOf(banner->getRoot(), "null1"), "42");
    EXPECT_EQ(textOf(banner->getRoot(), "jisha"), "kills 7");
    EXPECT_EQ(textOf(banner->getRoot(), "number"), "place 2");
    banner->onChangedMap(124);
    EXPECT_TRUE(banner->getRoot()->isVisible());
    // The hero is still set to map 124 here, so the banner has to go by the map id it is handed.
    banner->onChangedMap(7);
    EXPECT_FALSE(banner->getRoot()->isVisible());
}

TEST_F(WaterwayTest, BackToCityByTheMapsKind) {
    connect();
    CLuoYangShuiDaoMySelfUI* banner = CLuoYangShuiDaoMySelfUI::instance();
    hero->setCurMap(7);
    banner->BackCity();  // already there: a tip only
    hero->setCurMap(39);
    banner->BackCity();  // the pass: a tip only
    hero->setCurMap(124);
    // Shown by hand, because no enter result arrives in this test and the hiding below would
    // otherwise prove nothing.
    banner->ShowUI(true);
    banner->BackCity();
    // The banner hides as soon as the request is made, without waiting for a map change.
    EXPECT_FALSE(banner->getRoot()->isVisible());
    const std::vector<testsupport::SentFrame> got = frames(1);
    // One frame for three calls: the two made on maps 7 and 39 must have sent nothing.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 921);
    EXPECT_EQ(got[0].body.size(), 16u);
}

}  // namespace
