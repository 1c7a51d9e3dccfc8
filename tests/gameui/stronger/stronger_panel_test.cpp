// The become-stronger panel: fight points by source, the growth rows against the level's
// recommendation, the weak rows, the jump buttons and the growth guide pages.

#include <gtest/gtest.h>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "StrongerFixture.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UIScrollView.h"
#include "common/BeaconCfg.h"
#include "common/GrowUpCfg.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/SkillCfg.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/GrowGuideItem.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/StrengthGrowUp.h"
#include "protocol/player.h"
#include "support/SceneFileWriter.h"

namespace {

using strongertest::StrongerTest;

// The loader leaves out the last row. Level 30 recommends strengthen 30, quality 5, mount 20, skills 10 and
// VIP 4.
const char* kRecommend = R"({"group": "bianqiang", "tables": [{"name": "bianqiang",
    "columns": ["level", "equipmentenhance", "equipmentquality", "mount", "skill", "viplevel"],
    "rows": [[30, 30, 5, 20, 10, 4], [31, 0, 0, 0, 0, 0], [99, 1, 1, 1, 1, 1]]}]})";

// Camp 1: group 10 at levels 1 to 3, group 20 at levels 1 and 2; camp 2: group 30.
const char* kSkills = R"({"group": "skill", "tables": [{"name": "skill",
    "columns": ["SkillID", "SkillClass", "SkillGroup", "ExtendLevel", "SkillName"],
    "rows": [[1001, 1, 10, 1, "A"], [1002, 1, 10, 2, "A"], [1003, 1, 10, 3, "A"],
             [2001, 1, 20, 1, "B"], [2002, 1, 20, 2, "B"], [3001, 2, 30, 9, "C"]]}]})";

const char* kGuide = R"({"group": "Beacon_immortal", "tables": [{"name": "Sheet1",
    "columns": ["ID", "label", "star_level", "carry", "name", "joinWay", "dstPosType", "dstDataID",
                "uiName", "uiButton"],
    "rows": [[11, 4, 0, 1, "Walk or fly", 0, 1, 5, "", ""],
             [12, 2, 3, 0, "Walk only", 0, 2, 6, "", ""],
             [13, 4, 7, 0, "Mirror", 1, 0, 0, "MirrorPanel.ui", "go"],
             [14, 4, 2, 0, "Mirror missing", 1, 0, 0, "NoPanel.ui", "go"],
             [15, 4, 5, 1, "Last", 0, 1, 5, "", ""],
             [21, 9, 1, 1, "To the guard", 0, 1, 8, "", ""]]}]})";

// Map 5 (levels 30 to 40) holds NPC 5 and the gatherable object 6; map 8 belongs to faction 2
// and holds NPC 8; map 7 forbids teleporting away. The loader leaves out the last row.
const char* kMapSettings = R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
    "columns": ["id", "type", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel", "MapFaction", "MapScn"],
    "rows": [[5, 1, 30, 40, -1, 5], [7, 2, 1, 99, -1, 7], [8, 1, 1, 99, 2, 8], [9, 1, 1, 99, -1, 9]]}]})";

class Stronger : public StrongerTest {
protected:
    void SetUp() override {
        StrongerTest::SetUp();
        for (const char* g : {kRecommend, kSkills, kGuide}) writeGroup(g);
        StrengthGrowpCfg::Instance()->init("bianqiang");
        SkillCfg::instance()->init("skill", "skill_effect");
        ASSERT_TRUE(CBeaconConfig::instance()->init("Beacon_immortal"));
        EquipStrengthUIZOR::instance()->Uninit();
        StrengthGrowUp::UnInit();
        m_head = UIManager::Instance()->loadUI("PlayerHead.ui", false, 0);
        ASSERT_NE(m_head, nullptr);
        m_panel = StrengthGrowUp::instance();
        ASSERT_TRUE(m_panel->isInit());
    }
    void TearDown() override {
        StrengthGrowUp::UnInit();
        UIManager::Instance()->removeUI("bianqiang.ui");
        UIManager::Instance()->removeUI("PlayerHead.ui");
        UIManager::Instance()->removeUI("MirrorPanel.ui");
        EquipStrengthUIZOR::instance()->Uninit();
        SkillCfg::instance()->init("", "");
        StrongerTest::TearDown();
    }
    UI* page(const char* name) { return m_panel->getPage()->findUI(name); }
    bool isOpen() {
        UIHandleData* d = CMainUIOpenCloseHandle::instance()->getUIHandleData(m_panel->getRoot());
        return d && d->m_bOpen;
    }
    static void enhance(int type, int level) {
        pk::PlayerEquipEnhanceInfo info{};
        info.equipType = type;
        info.level = level;
        pk::PlayerEquipEnhanceInIt msg;
        msg.enhanceInfos.push_back(info);
        EquipStrengthUIZOR::instance()->InitEnhanceData(&msg);
    }
    static std::vector<std::pair<int, float>> weak() {
        std::vector<std::pair<int, float>> out;
        for (const DetailType& d : StrengthGrowUp::instance()->getDetalInfoVec())
            out.emplace_back(d.type, d.value);
        return out;
    }
    StrengthGrowUp* m_panel = nullptr;
    UI* m_head = nullptr;
};

// Message 1294 as the server sends it, one value per wire position, read by the decoder.
pk::GS2U_PlayerDetailedPonit report(const std::vector<int>& byPosition) {
    std::string body;
    for (int p = 0; p < 19; ++p) {
        const int32_t v = p < static_cast<int>(byPosition.size()) ? byPosition[p] : 0;
        for (int b = 0; b < 4; ++b)
            body.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * b)) & 0xff));
    }
    pk::GS2U_PlayerDetailedPonit m{};
    pk::Reader rd(body.data(), static_cast<int>(body.size()));
    EXPECT_TRUE(pk::ReadGS2U_PlayerDetailedPonit(rd, m));
    return m;
}

TEST_F(Stronger, FightPointsBySourceReachTheHeroAndTheTexts) {
    m_hero->settotalFightPoint(7);
    // A single update before any full report changes nothing.
    pk::GS2U_UpdateOnePonit one{};
    one.kind = 3;
    one.points = 500;
    pk::OnGS2U_UpdateOnePonit(&one);
    EXPECT_EQ(m_hero->gettotalFightPoint(), 7);
    EXPECT_EQ(m_head->findUI("Battle_score")->getText(), "<C=255,215,0>7</C>");

    // Position p carries 10 x (p + 1); positions 11 to 14 are the companions'.
    std::vector<int> values;
    for (int p = 0; p < 19; ++p) values.push_back(10 * (p + 1));
    pk::GS2U_PlayerDetailedPonit full = report(values);
    pk::OnGS2U_PlayerDetailedPonit(&full);
    const int companion = 120 + 130 + 140 + 150;
    const int all = 10 * 19 * 20 / 2;
    EXPECT_EQ(m_hero->getnowFightPoint(), all - companion);
    EXPECT_EQ(m_hero->getzorBattlePoint(), companion);
    EXPECT_EQ(m_hero->getmountBattlePoint(), 30 + 170);
    EXPECT_EQ(m_hero->gettotalFightPoint(), all);
    EXPECT_EQ(m_head->findUI("Battle_score")->getText(), "<C=255,215,0>" + std::to_string(all) + "</C>");
    EXPECT_EQ(page("JSzdl")->getText(), "<C=255,215,0>" + std::to_string(all - companion) + "</C>");
    EXPECT_EQ(page("LRzdl")->getText(), "<C=255,215,0>" + std::to_string(companion) + "</C>");

    // The overview texts: each its type, equipment and mount with their second type.
    m_panel->updatePlayerFightPointShow();
    const std::vector<std::pair<const char*, int>> shown = {
        {"JS_shuxing2", 10},     {"JS_zhuangbei2", 20 + 90},
        {"JS_zuoqi2", 30 + 170}, {"JS_chehao2", 40},
        {"jingmai", 50},         {"JS_JNxishu2", 60},
        {"JS_JM2", 70},          {"JS_ZZ2", 80},
        {"danlu", 100},          {"wuhun", 110},
        {"ZOR_shuxing2", 120},   {"ZOR_zhuangbei2", 130},
        {"ZOR_jingjie2", 140},   {"ZOR_JNxishu2", 150},
        {"zhenfa", 180},         {"shizhuang", 190}};
    for (const auto& [name, value] : shown) EXPECT_EQ(page(name)->getText(), std::to_string(value)) << name;

    // Type 15 (position 15) counts in the total though shown nowhere; negative values sum as they are.
    one.kind = 15;
    one.points = -1000;
    pk::OnGS2U_UpdateOnePonit(&one);
    EXPECT_EQ(m_hero->gettotalFightPoint(), all - 160 - 1000);
    EXPECT_EQ(m_hero->getnowFightPoint(), all - companion - 160 - 1000);
    one.kind = 99;  // unknown: ignored
    one.points = 5;
    pk::OnGS2U_UpdateOnePonit(&one);
    EXPECT_EQ(m_hero->gettotalFightPoint(), all - 160 - 1000);
    pk::OnGS2U_PlayerDetailedPonit(nullptr);
    pk::OnGS2U_UpdateOnePonit(nullptr);

    // Only the mount's second type: mount part, hero part and total are that value.
    std::vector<int> mountOnly(19, 0);
    mountOnly[16] = 444;
    full = report(mountOnly);
    pk::OnGS2U_PlayerDetailedPonit(&full);
    EXPECT_EQ(m_hero->getmountBattlePoint(), 444);
    EXPECT_EQ(m_hero->getnowFightPoint(), 444);
    EXPECT_EQ(m_hero->getzorBattlePoint(), 0);
    EXPECT_EQ(m_hero->gettotalFightPoint(), 444);

    // The teardown forgets the table: a single update is ignored again.
    StrengthGrowUp::UnInit();
    m_panel = StrengthGrowUp::instance();
    one.kind = 16;
    one.points = 1;
    pk::OnGS2U_UpdateOnePonit(&one);
    EXPECT_EQ(m_hero->gettotalFightPoint(), 444);
}

TEST_F(Stronger, EachWirePositionCountsForItsOwnSource) {
    struct Case {
        int position, value;
        int hero, companion, mount;
        const char* shownIn;
    } cases[] = {
        {0, 8, 8, 0, 0, "JS_shuxing2"},     {6, 5, 5, 0, 0, "JS_JM2"},
        {10, 4, 4, 0, 0, "wuhun"},          {11, 7, 0, 7, 0, "ZOR_shuxing2"},
        {12, 6, 0, 6, 0, "ZOR_zhuangbei2"}, {14, 3, 0, 3, 0, "ZOR_JNxishu2"},
        {16, 9, 9, 0, 9, "JS_zuoqi2"},
    };
    for (const Case& c : cases) {
        std::vector<int> values(19, 0);
        values[c.position] = c.value;
        pk::GS2U_PlayerDetailedPonit full = report(values);
        pk::OnGS2U_PlayerDetailedPonit(&full);
        EXPECT_EQ(m_hero->getnowFightPoint(), c.hero) << c.position;
        EXPECT_EQ(m_hero->getzorBattlePoint(), c.companion) << c.position;
        EXPECT_EQ(m_hero->getmountBattlePoint(), c.mount) << c.position;
        EXPECT_EQ(m_hero->gettotalFightPoint(), c.value) << c.position;
        m_panel->updatePlayerFightPointShow();
        EXPECT_EQ(page(c.shownIn)->getText(), std::to_string(c.value)) << c.position;
    }
    // The hero's attributes and the companions' attributes together: 8 and 7.
    std::vector<int> both(19, 0);
    both[0] = 8;
    both[11] = 7;
    pk::GS2U_PlayerDetailedPonit full = report(both);
    pk::OnGS2U_PlayerDetailedPonit(&full);
    EXPECT_EQ(m_hero->getnowFightPoint(), 8);
    EXPECT_EQ(m_hero->getzorBattlePoint(), 7);
}

TEST_F(Stronger, APortraitLoadedAfterThePanelIsBoundByTheNextReport) {
    StrengthGrowUp::UnInit();
    UIManager::Instance()->removeUI("PlayerHead.ui");
    UIManager::Instance()->dropRemovedRoot("PlayerHead.ui");
    m_panel = StrengthGrowUp::instance();
    m_head = UIManager::Instance()->loadUI("PlayerHead.ui", false, 0);
    ASSERT_NE(m_head, nullptr);
    EXPECT_EQ(m_head->findUI("null1")->getUIEvent(TEventType_TouchBegan)->fun, nullptr);
    std::vector<int> values(19, 0);
    values[0] = 321;
    pk::GS2U_PlayerDetailedPonit full = report(values);
    pk::OnGS2U_PlayerDetailedPonit(&full);
    EXPECT_EQ(m_head->findUI("Battle_score")->getText(), "<C=255,215,0>321</C>");
    EXPECT_EQ(m_head->findUI("null1")->getUIEvent(TEventType_TouchBegan)->fun, &OnBtnOpenBattleUI);
}

TEST_F(Stronger, RowBarFollowsTheValue) {
    struct Case {
        float value;
        int bar;  // the shown one of 1..3
        float fill;
        const char* text;
    };
    const std::vector<Case> cases = {{0.f, 3, 0.f, "0/100"},     {60.f, 3, 0.6f, "60/100"},
                                     {61.f, 2, 0.61f, "61/100"}, {90.f, 2, 0.9f, "90/100"},
                                     {91.f, 1, 0.91f, "91/100"}, {150.f, 1, 1.f, "100/100"}};
    for (const Case& c : cases) {
        m_panel->SetInfoDetail(c.value, "qianghua_grow1%d", "null11");
        for (int i = 1; i <= 3; ++i) {
            UI* bar = page(("qianghua_grow1" + std::to_string(i)).c_str());
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->isVisible(), i == c.bar) << c.value << " bar " << i;
            if (i == c.bar) {
                ASSERT_NE(bar->getClip(), nullptr);
                EXPECT_FLOAT_EQ(bar->getClip()->size.width, static_cast<float>(bar->getWidth()) * c.fill)
                    << c.value;
            }
        }
        EXPECT_EQ(page("null11")->getText(), c.text);
    }
}

TEST_F(Stronger, GrowthRowsRateTheHeroAndListTheWeakOnes) {
    // Strengthen sum 45 against 30: 100 / 30 = 3 in whole numbers, ceiling(4.5) = 5, so 15.
    // Slot type 10 does not count.
    for (auto [type, level] : std::vector<std::pair<int, int>>{{0, 20}, {5, 20}, {9, 5}, {10, 50}})
        enhance(type, level);
    // Skills: group 10 at level 2 and group 20 at level 1 learned, camp 2's group not counted:
    // ceiling(3 / 2) = 2, 100 / 10 x 2 = 20.
    m_hero->addHeroSkill(1001, 0);
    m_hero->addHeroSkill(1002, 0);
    m_hero->addHeroSkill(2001, 0);
    m_hero->addHeroSkill(3001, 0);
    // VIP 3 against 4: 75.
    m_hero->setVIPInfo(VIPInfo{3, 0, 0});
    m_panel->UpdateInfo();
    EXPECT_EQ(page("null11")->getText(), "15/100");
    EXPECT_EQ(page("null12")->getText(), "0/100");
    EXPECT_EQ(page("null13")->getText(), "0/100");
    EXPECT_EQ(page("null14")->getText(), "20/100");
    EXPECT_EQ(page("null19")->getText(), "75/100");
    EXPECT_TRUE(page("null19")->isVisible());
    EXPECT_FALSE(page("button38")->isVisible());
    EXPECT_FALSE(page("jingmai_grow00")->isVisible());
    // Weakest first; equal values keep the append order (quality, mount, wings).
    using Weak = std::vector<std::pair<int, float>>;
    EXPECT_EQ(weak(), (Weak{{1, 0.f}, {2, 0.f}, {9, 0.f}, {0, 15.f}, {3, 20.f}, {8, 75.f}}));
    // (15 + 20 + 75) / 9 = 12.2 -> 13, red.
    EXPECT_EQ(page("null2")->getText(), "<C=255,0,0>13</C>");

    // Over 100 in a row counts whole in the score, which is capped at 100 in green.
    m_hero->setVIPInfo(VIPInfo{40, 0, 0});
    m_panel->UpdateInfo();
    EXPECT_EQ(page("null19")->getText(), "100/100");
    EXPECT_EQ(page("null2")->getText(), "<C=0,255,0>100</C>");
    EXPECT_EQ(weak(), (Weak{{1, 0.f}, {2, 0.f}, {9, 0.f}, {0, 15.f}, {3, 20.f}}));
    m_hero->setVIPInfo(VIPInfo{20, 0, 0});  // 500 + 35 -> 60, cyan
    m_panel->UpdateInfo();
    EXPECT_EQ(page("null2")->getText(), "<C=0,255,255>60</C>");

    // A level without a recommendation, and one recommending 0, keep or zero the rows safely.
    const auto before = weak();
    m_hero->setLevel(29);
    m_panel->UpdateInfo();
    EXPECT_EQ(weak(), before);
    m_hero->setLevel(31);
    m_panel->UpdateInfo();
    EXPECT_EQ(page("null11")->getText(), "0/100");
    EXPECT_EQ(weak().size(), 6u);
}

TEST_F(Stronger, OpeningShowsTheOverviewAndJumpButtonsClose) {
    m_hero->settotalFightPoint(1234);
    OnBtnOpenBattleUI(nullptr, nullptr);
    UI* root = m_panel->getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(m_panel->getCurPage(), 0);
    EXPECT_TRUE(m_panel->getPage()->isVisible());
    EXPECT_FALSE(m_panel->getGuideList()->isVisible());
    EXPECT_EQ(page("null1")->getText(), "<C=255,215,0>1234</C>");
    EXPECT_EQ(page("JS_shuxing2")->getText(), "0");
    // The portrait's fight-score area opens the panel too.
    ASSERT_NE(m_head->findUI("null1")->getUIEvent(TEventType_TouchBegan), nullptr);
    EXPECT_EQ(m_head->findUI("null1")->getUIEvent(TEventType_TouchBegan)->fun, &OnBtnOpenBattleUI);
    for (int tag = 0; tag < StrengthGrowUp::kJumpButtons; ++tag) {
        ASSERT_NE(m_panel->getJumpButton(tag), nullptr) << tag;
        EXPECT_EQ(m_panel->getJumpButton(tag)->getTag(), tag);
    }

    // The strengthen jump prepares the equipment window's strengthen page and closes the panel.
    EquipStrengthUIZOR::instance()->IsShowStrengthUI(false);
    press(m_panel->getJumpButton(0), TEventType_TouchBegan);
    EXPECT_TRUE(EquipStrengthUIZOR::instance()->isShown());
    EXPECT_EQ(EquipmentMainUI::instance()->getCurrentPage(), EquipPage_Strength);
    EXPECT_FALSE(isOpen());
    EquipmentMainUI::instance()->setCurrentPage(EquipPage_Resolve);

    // Every other tag, known or not, closes the panel after its jump.
    for (int tag : {1, 2, 4, 6, 7, 8, 9, 10, -1}) {
        m_panel->IsShowMainUI(true);
        ASSERT_TRUE(isOpen()) << tag;
        UI* button = UI::node();
        button->setTag(tag);
        OnSelectBtnToStrength(button, nullptr);
        EXPECT_FALSE(isOpen()) << tag;
    }

    // The gameplay menu's entry.
    UI* entry = UI::node();
    entry->setTag(2);
    OnBtnMenuButton(entry, nullptr);
    EXPECT_TRUE(isOpen());

    // The close button.
    m_panel->IsShowMainUI(true);
    EXPECT_TRUE(isOpen());
    press(root->findUI("CloseButton1"), TEventType_TouchBegan);
    EXPECT_FALSE(isOpen());
}

TEST_F(Stronger, GuidePagesListTheirEntries) {
    // A loaded panel whose button the mirrored row copies.
    UI* other = UI::node();
    other->setName("MirrorPanel.ui");
    UI* go = UI::node();
    go->setName("go");
    go->setTag(77);
    go->setEvent(TEventType_TouchEnded, &OnCloseStrengthUI, reinterpret_cast<void*>(intptr_t{5}));
    other->addChild(go);
    UIManager::Instance()->addUI(other, false);

    m_panel->IsShowMainUI(true);
    press(m_panel->getRoot()->findUI("PageButton14"), TEventType_TouchBegan);  // page 3: label 4
    EXPECT_EQ(m_panel->getCurPage(), 3);
    EXPECT_FALSE(m_panel->getPage()->isVisible());
    EXPECT_TRUE(m_panel->getGuideList()->isVisible());
    EXPECT_TRUE(m_panel->getRoot()->findUI("PageButton14")->isDown());
    EXPECT_FALSE(m_panel->getRoot()->findUI("PageButton11")->isDown());
    const auto& rows = m_panel->getGuideRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(m_panel->getGuideList()->getChildrenCount(), 4u);
    const char* names[] = {"Walk or fly", "Mirror", "Mirror missing", "Last"};
    const int stars[] = {0, 5, 2, 5};
    for (size_t i = 0; i < rows.size(); ++i) {
        UI* ui = rows[i]->getUI();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->findUI("null1")->getText(), names[i]);
        int lit = 0;
        for (int s = 1; s <= 5; ++s)
            lit += ui->findUI(("Tittle_star" + std::to_string(s)).c_str())->isVisible();
        EXPECT_EQ(lit, stars[i]) << names[i];
        // Rows stack downward from 10 pixels below the top, 2 pixels apart.
        const int h = rows[i]->getHeight();
        EXPECT_FLOAT_EQ(ui->getPositionY(), static_cast<float>(m_panel->getGuideList()->getHeight() -
                                                               (h + 2) * static_cast<int>(i) - h - 10));
    }
    // Travel rows: the teleport only with carry.
    UI* first = rows[0]->getUI();
    EXPECT_TRUE(first->findUI("button31")->isVisible());
    EXPECT_TRUE(first->findUI("button32")->isVisible());
    EXPECT_FALSE(first->findUI("button33")->isVisible());
    EXPECT_EQ(first->findUI("button31")->getUIEvent(TEventType_TouchBegan)->fun, &onGoto);
    EXPECT_EQ(first->findUI("button32")->getUIEvent(TEventType_TouchBegan)->data,
              reinterpret_cast<void*>(intptr_t{11}));
    // The mirrored row does what the other panel's button does.
    UI* mirror = rows[1]->getUI();
    EXPECT_FALSE(mirror->findUI("button31")->isVisible());
    EXPECT_FALSE(mirror->findUI("button32")->isVisible());
    EXPECT_TRUE(mirror->findUI("button33")->isVisible());
    EXPECT_EQ(mirror->findUI("button33")->getTag(), 77);
    EventFunData* e = mirror->findUI("button33")->getUIEvent(TEventType_TouchEnded);
    ASSERT_TRUE(e && e->fun == &OnCloseStrengthUI);
    EXPECT_EQ(e->data, reinterpret_cast<void*>(intptr_t{5}));
    // Its panel missing: the row stays as laid out.
    UI* missing = rows[2]->getUI();
    EXPECT_TRUE(missing->findUI("button31")->isVisible());
    EXPECT_EQ(missing->findUI("button33")->getUIEvent(TEventType_TouchEnded)->fun, nullptr);

    // Another page replaces the rows; a page without entries is empty.
    press(m_panel->getRoot()->findUI("PageButton12"), TEventType_TouchBegan);  // label 2
    ASSERT_EQ(m_panel->getGuideRows().size(), 1u);
    EXPECT_FALSE(m_panel->getGuideRows()[0]->getUI()->findUI("button32")->isVisible());
    press(m_panel->getRoot()->findUI("PageButton17"), TEventType_TouchBegan);
    EXPECT_TRUE(m_panel->getGuideRows().empty());
    EXPECT_EQ(m_panel->getGuideList()->getChildrenCount(), 0u);

    // Travel buttons of a vanished entry or without a hero do nothing.
    onGoto(nullptr, reinterpret_cast<void*>(intptr_t{999}));
    onFlyTo(nullptr, reinterpret_cast<void*>(intptr_t{999}));
    onFlyTo(nullptr, reinterpret_cast<void*>(intptr_t{11}));  // no map settings: nothing
    EXPECT_TRUE(tips().empty());
}

class GuideTravel : public Stronger {
protected:
    void SetUp() override {
        Stronger::SetUp();
        writeGroup(kMapSettings);
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        writeScene(5, {{2, 5, 40, 16, {}}, {10, 6, 24, 8, {}}});
        writeScene(8, {{2, 8, 16, 16, {}}});
        std::map<int, MapSettingData> rows;
        for (int id : {5, 7, 8})
            if (const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(id))
                rows[id] = *row;
        ASSERT_EQ(rows.size(), 3u);
        MapCfg::instance()->init(&rows);
        ASSERT_NE(MapCfg::instance()->getNpcPosByID(5), nullptr);
    }
    void writeScene(int id, std::vector<testsupport::SceneObjectSpec> objects) {
        testsupport::SceneSpec scene;
        scene.rows.assign(64, std::string(64, '.'));
        scene.objects = std::move(objects);
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("Map/Map" + std::to_string(id) + ".scn"),
                                           testsupport::writeSceneFile(scene)));
    }
};

TEST_F(GuideTravel, TeleportIsRefusedOutsideTheDestinationsRules) {
    struct Case {
        int entry;
        int level;
        int faction;
        int map;
        std::string tip;
    };
    const std::vector<Case> cases = {
        {11, 41, 0, 5, "T582"},  // above the level window 30 to 40
        {11, 20, 0, 5, "T581"},  // below it
        {21, 50, 1, 5, "T535"},  // another faction's map
        {11, 35, 0, 7, "T559"},  // no teleport away from this map
    };
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        m_hero->setLevel(c.level);
        m_hero->setFaction(c.faction);
        m_hero->setCurMap(c.map);
        onFlyTo(nullptr, reinterpret_cast<void*>(intptr_t{c.entry}));
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip}) << c.entry << " " << c.level;
    }
}

TEST_F(GuideTravel, WalkingTalksToTheDestinationsDataId) {
    NavigationModule nav;
    nav.makeCurrent();
    // Entry 12 leads to the gatherable object 6: still a talk to an NPC of that id.
    onGoto(nullptr, reinterpret_cast<void*>(intptr_t{12}));
    ASSERT_EQ(nav.TaskCount(), 1u);
    auto* task = dynamic_cast<AutoDialogTask*>(nav.GetTaskList().front());
    ASSERT_NE(task, nullptr);
    const ObjectPos* pile = MapCfg::instance()->getPilePosByID(6);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(task->GetFirstMapID(), 5);
    EXPECT_FLOAT_EQ(task->GetFirstTaskPosition().x, static_cast<float>(pile->x));
    EXPECT_FLOAT_EQ(task->GetFirstTaskPosition().y, static_cast<float>(pile->y));
    EXPECT_EQ(task->GetActorType(), ACTORTYPE_NPC);
    EXPECT_EQ(task->GetDataID(), 6);
    // A second walk replaces the first.
    onGoto(nullptr, reinterpret_cast<void*>(intptr_t{11}));
    ASSERT_EQ(nav.TaskCount(), 1u);
    EXPECT_EQ(dynamic_cast<AutoDialogTask*>(nav.GetTaskList().front())->GetDataID(), 5);
    nav.CancelNavigation();
}

}  // namespace
