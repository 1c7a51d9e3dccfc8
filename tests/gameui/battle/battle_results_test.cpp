// The camp battlefield's result list: rows over the member list, the camp styles, sorting by
// column, the highlight, the close and leave buttons; and the server's gather objects.

#include <gtest/gtest.h>

#include "BattleEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/MapCfg.h"
#include "common/base/StringUtil.h"

namespace {

using battletest::BattleTest;
using battletest::member;

class BattleResultTest : public BattleTest {};

TEST_F(BattleResultTest, SixtyMembersFillTheFiftyRowsInOrder) {
    std::vector<pk::battleResult> many;
    for (int i = 0; i < 60; ++i) many.push_back(member(i + 1, "p" + std::to_string(i), i % 2, i, 0, 0));
    resultList(many);
    ASSERT_EQ(ui->getMembers().size(), 60u);
    const auto names = shownNames();
    ASSERT_EQ(names.size(), 50u);
    EXPECT_EQ(names.front(), "<O=14>p0</O>");
    EXPECT_EQ(names.back(), "<O=13>p49</O>");
    // A shorter list hides the rows it does not fill; an empty one hides them all.
    resultList({member(1, "solo", 0, 1, 1, 1)});
    EXPECT_EQ(shownNames().size(), 1u);
    resultList({});
    EXPECT_TRUE(shownNames().empty());
}

// A player's chosen name is shown as typed: markup in it is not taken as markup.
TEST_F(BattleResultTest, ChosenNamesAreShownAsTyped) {
    const std::string name = "<C=255,0,0>Ada";
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    resultList({member(5, name, 0, 3, 2, 900)});
    EXPECT_EQ(shownNames(), std::vector<std::string>{"<O=14>" + StringUtil::escapeRichText(name) + "</O>"});
}

TEST_F(BattleResultTest, RowsShowTheCampStylesAndNumbers) {
    resultList({member(5, "Ada", 0, 3, 2, 900), member(6, "Bo", 1, 4, 1, 1200)});
    UI* first = ui->row(0);
    UI* second = ui->row(1);
    EXPECT_EQ(text(first, "Camp"), "<O=14>T235</O>");
    EXPECT_EQ(text(second, "Camp"), "<O=13>T236</O>");
    EXPECT_EQ(text(first, "Killer"), "<O=14>3</O>");
    EXPECT_EQ(text(first, "Dead"), "<O=14>2</O>");
    EXPECT_EQ(text(second, "DamageRe"), "<O=13>1200</O>");
    EXPECT_EQ(first->findUI("check")->getParam64(), 5);
    press(second->findUI("check"));
    ASSERT_NE(ui->highlight(), nullptr);
    EXPECT_TRUE(ui->highlight()->isVisible());
    EXPECT_EQ(ui->highlight()->getPosition().y, second->getPosition().y);
}

// A member's name is plain text inside the row's camp style.
TEST_F(BattleResultTest, AMembersNameIsPlainTextInsideItsStyle) {
    const std::string name = "<C=255,0,0>Ada";
    resultList({member(5, name, 0, 3, 2, 900)});
    EXPECT_EQ(text(ui->row(0), "PlayerName"), "<O=14>" + StringUtil::escapeRichText(name) + "</O>");
}

TEST_F(BattleResultTest, HeadersSortGreatestFirstAndKeepTiesInOrder) {
    // Player ids A=1, B=2, C=3.
    const std::vector<pk::battleResult> list = {member(1, "A", 0, 5, 2, 30), member(2, "B", 1, 9, 2, 10),
                                                member(3, "C", 0, 5, 7, 20)};
    const struct {
        const char* header;
        std::vector<std::string> order;
    } cases[] = {
        {"titleSkill", {"A", "B", "C"}},  // kills 5, 9, 5: B, A, C
        {"titleCamp", {"B", "A", "C"}},   {"titleDead", {"C", "A", "B"}},
        {"titleDamage", {"A", "C", "B"}}, {"titleName", {"C", "B", "A"}},
    };
    const std::vector<std::string> kills = {"B", "A", "C"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        resultList(list);
        press(ui->resultRoot()->findUI(c.header));
        std::vector<std::string> order;
        for (const BattleMember& m : ui->getMembers()) order.push_back(m.name);
        EXPECT_EQ(order, std::string(c.header) == "titleSkill" ? kills : c.order);
        EXPECT_EQ(text(ui->row(0), "PlayerName").find(order.front()) != std::string::npos, true);
        // The same column again changes nothing.
        press(ui->resultRoot()->findUI(c.header));
        std::vector<std::string> again;
        for (const BattleMember& m : ui->getMembers()) again.push_back(m.name);
        EXPECT_EQ(again, order);
    }
}

TEST_F(BattleResultTest, LeaveAsksDuringTheFightAndLeavesAtTheEnd) {
    connect();
    fighting();
    resultList({member(1, "A", 0, 1, 1, 1)});
    press(ui->resultRoot()->findUI("Button11"));
    EXPECT_EQ(gameuitest::boxText(), "T886");
    gameuitest::answer(enMSG_No);
    // Closing during the fight only closes.
    press(ui->resultRoot()->findUI("CloseButton1"));
    EXPECT_EQ(sentOf(1045).size(), 0u);
    press(ui->resultRoot()->findUI("Button11"));
    gameuitest::answer(enMSG_Yes);
    EXPECT_EQ(sentOf(1045, 1).size(), 1u);
    // At the end each button leaves at once, without asking, and the leave countdown still
    // leaves when it runs out.
    pk::GS2U_BattleEnd end;
    pk::OnGS2U_BattleEnd(&end);
    press(ui->resultRoot()->findUI("Button11"));
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    EXPECT_EQ(sentOf(1045, 2).size(), 2u);
    press(ui->resultRoot()->findUI("CloseButton1"));
    EXPECT_EQ(sentOf(1045, 3).size(), 3u);
    for (int i = 0; i < 40; ++i) ui->Update(1.f);
    EXPECT_EQ(sentOf(1045, 4).size(), 4u);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_NONE);
    // A new battle's end leaves again, here through the close button.
    ui->ChangeState(CBattleUI::BATTLE_STATE_FIGHTING);
    pk::OnGS2U_BattleEnd(&end);
    press(ui->resultRoot()->findUI("CloseButton1"));
    EXPECT_EQ(sentOf(1045, 5).size(), 5u);
}

TEST_F(BattleResultTest, GatherObjectsReplaceTheMapsDynamicObjects) {
    MapCfg::instance()->init(&MapSettingCfg::instance()->getMap());
    MapData* data = MapCfg::instance()->getMapCfgData(kMap);
    ASSERT_NE(data, nullptr);
    pk::GS2U_BattleGatherObj m;
    m.mapDataId = kMap;
    pk::battleGatherObj a;
    a.objectId = 501;
    a.dataId = 12;
    a.actorType = 9;
    a.x = 300;
    a.y = 400;
    a.params = {1, 2};
    pk::battleGatherObj b = a;
    b.objectId = 502;
    m.objects = {a, b};
    pk::OnGS2U_BattleGatherObj(&m);
    ASSERT_EQ(data->dynamicObjects.size(), 2u);
    EXPECT_EQ(data->dynamicObjects[0].kind, 9);
    EXPECT_EQ(data->dynamicObjects[0].dataId, 12);
    EXPECT_EQ(data->dynamicObjects[0].x, 300);
    EXPECT_EQ(data->dynamicObjects[0].y, 400);
    EXPECT_EQ(data->dynamicObjects[1].value, 502);
    EXPECT_TRUE(data->dynamicObjects[0].params.empty());
    // The second message's objects alone remain; an empty one empties the map.
    m.objects = {b};
    pk::OnGS2U_BattleGatherObj(&m);
    ASSERT_EQ(data->dynamicObjects.size(), 1u);
    EXPECT_EQ(data->dynamicObjects[0].value, 502);
    m.objects.clear();
    pk::OnGS2U_BattleGatherObj(&m);
    EXPECT_TRUE(data->dynamicObjects.empty());
    // A map without data is ignored.
    m.mapDataId = 4321;
    m.objects = {a};
    pk::OnGS2U_BattleGatherObj(&m);
    EXPECT_EQ(MapCfg::instance()->getMapCfgData(4321), nullptr);
}

}  // namespace
