// The activity hubs: the gameplay menu's entries by level, panel and flags, the one-key finish
// offer and results, the timed prompt's line, the pushed notice's choice, the liveness window's
// list and boxes, the challenge hub's tabs and the kind tips' counting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseModule/Target/TargetState.h"
#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/ActiVariant.h"
#include "common/GrowUpCfg.h"
#include "common/PromptCfg.h"
#include "common/Variant.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/ActivePromptUI/ActivePromptUI.h"
#include "gameui/ChanllengePanelUi/ChanllengePanelUi.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/HotActiveTip/HotActiveTip.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/PushActiveUI/PushActiveUI.h"
#include "gameui/VitalityConvert/VitalityConvert.h"
#include "graphics/ActorType.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::plainTips;

std::string poolText(int n) {
    switch (n) {
        case 2449:
            return "Opens at level %d";
        case 1189:
            return "Level %d";
        case 114:
            return "d";
        case 115:
            return "h";
        case 116:
            return "m";
        case 1678:
            return "s";
        case 2524:
            return "Finish %d hunts";
        case 2527:
            // A pool text with a wrong placeholder must not read past its argument.
            return "Finish %s rounds";
        default:
            return "T" + std::to_string(n);
    }
}

class HubsTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3000, poolText);
        hero = testsupport::enterTestHero(registry, 20);
    }
    void TearDown() override {
        mainPlayGuild::releaseIfBuilt();
        CVitalityConvert::releaseIfBuilt();
        ChanllengePanelUi::releaseIfBuilt();
        CHotActiveTip::releaseIfBuilt();
        CPushActiveUI::releaseIfBuilt();
        CActivePromptUI::releaseIfBuilt();
        gameuitest::clearTips();
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

PlayGuildMenuData entry(int id, int level, int panel, const std::string& name = "") {
    PlayGuildMenuData e;
    e.buttonID = e.widgetTag = id;
    e.name = name.empty() ? "b" + std::to_string(id) : name;
    e.Level = level;
    e.mianban = panel;
    e.iconPath = "menu_shop.png";
    return e;
}

// The buttons of the menu's container in child order: tag, cell column and row, locked text.
struct Cell {
    int tag;
    int column, row;
    std::string lock;
};

std::vector<Cell> cells(mainPlayGuild* menu) {
    std::vector<Cell> out;
    UI* box = menu->container();
    if (!box) return out;
    const int height = box->getHeight();
    for (eng::Node* n : box->getChildren()) {
        UI* b = dynamic_cast<UI*>(n);
        if (!b) continue;
        const int left = static_cast<int>(b->getPositionX());
        const int top = height - static_cast<int>(b->getPositionY()) - 70;
        UI* lock = dynamic_cast<UI*>(b->getChildByTag(b->getTag()));
        out.push_back({b->getTag(), (left - 5) / 75, (top - 15) / 82, lock ? lock->getText() : ""});
    }
    return out;
}

TEST_F(HubsTest, MenuLaysOutOpenAndLockedEntriesOfItsPanelInTableOrder) {
    mainPlayGuild* menu = mainPlayGuild::instance();
    ASSERT_NE(menu->currentPanel(), nullptr) << "layouts";
    // Row order, not ids, decides the cells; the other panel's rows, hidden ids and ids the
    // server switched off take no cell.
    menu->setEntries({entry(8, 1, 1), entry(3, 30, 1), entry(9, 1, 2), entry(5, 0, 1), entry(13, 1, 1),
                      entry(4, 20, 1), entry(2, 21, 1), entry(6, 1, 1)});
    menu->HideIcon(13);
    Variant::instance()->setWorldVariant(1, 1 << 16);  // entry 6 switched off
    menu->show(true, 1);
    const std::vector<Cell> got = cells(menu);
    ASSERT_EQ(got.size(), 5u);
    const Cell want[] = {{8, 0, 0, ""},
                         {3, 1, 0, "Opens at level 30"},
                         {5, 2, 0, ""},
                         {4, 3, 0, ""},
                         {2, 0, 1, "Opens at level 21"}};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].tag, want[i].tag) << i;
        EXPECT_EQ(got[i].column, want[i].column) << i;
        EXPECT_EQ(got[i].row, want[i].row) << i;
        EXPECT_EQ(got[i].lock, want[i].lock) << i;
    }
    // Level 0 or 1 uses the short lock text.
    menu->setEntries({entry(7, 1, 1)});
    hero->setLevel(0);
    menu->show(true, 1);
    ASSERT_EQ(cells(menu).size(), 1u);
    EXPECT_EQ(cells(menu)[0].lock, "Level 1");
    Variant::instance()->setWorldVariant(1, 0);
}

TEST_F(HubsTest, MenuPanelsOpenLevelsAndHintCounts) {
    mainPlayGuild* menu = mainPlayGuild::instance();
    menu->setEntries({entry(2, 35, 1, "stronger"), entry(12, 1, 2), entry(10, 1, 2), entry(19, 1, 2)});
    EXPECT_EQ(menu->GetOpenLevel(2), 35);
    EXPECT_EQ(menu->GetOpenLevel("stronger"), 35);
    EXPECT_EQ(menu->GetOpenLevel(99), 0);
    EXPECT_EQ(menu->GetOpenLevel("none"), 0);
    // "hd2" opens the second panel in the third place.
    menu->show(true, 3);
    EXPECT_EQ(menu->currentPanelNumber(), 2);
    EXPECT_EQ(menu->getCurPanelType(), 2);
    EXPECT_EQ(cells(menu).size(), 3u);
    menu->setShowAnim(12, true);
    menu->setShowAnim(19, true);
    menu->setShowAnim(77, true);
    EXPECT_EQ(menu->GetGuildNum(2), 2);
    EXPECT_EQ(menu->GetGuildNum(1), 0);
    // A tap on the online reward with none pending keeps the menu open with its tip.
    UI* online = nullptr;
    for (eng::Node* n : menu->container()->getChildren())
        if (UI* b = dynamic_cast<UI*>(n); b && b->getTag() == 12) online = b;
    ASSERT_NE(online, nullptr);
    // Every button carries its hint animation over its centre, and its lock and counts are
    // written centred.
    auto* hint = dynamic_cast<UIAnimation*>(online->findUI("tishi"));
    ASSERT_NE(hint, nullptr);
    EXPECT_NE(hint->getAnimation(), nullptr);
    EXPECT_FLOAT_EQ(hint->getPosition().x, online->getWidth() / 2.f);
    EXPECT_FLOAT_EQ(hint->getPosition().y, online->getHeight() / 2.f);
    EXPECT_EQ(online->getAlign(), UIAlignBits(4));
    OnBtnMenuButton(online, nullptr);
    const std::vector<std::string> tips = plainTips();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "T2575");
    EXPECT_TRUE(menu->isShown());
}

// A locked entry's lock and the corner buttons' count badge "jl_pic" are centre-aligned and
// centred on their button.
TEST_F(HubsTest, TheLockAndTheSecondPanelsBadgeAreCentredOnTheirButtons) {
    mainPlayGuild* menu = mainPlayGuild::instance();
    menu->setEntries({entry(3, 30, 1), entry(12, 1, 2)});
    menu->show(true, 1);
    UI* locked = nullptr;
    for (eng::Node* n : menu->container()->getChildren())
        if (UI* b = dynamic_cast<UI*>(n); b && b->getTag() == 3) locked = b;
    ASSERT_NE(locked, nullptr);
    UI* lock = UI::asUI(locked->getChildByTag(3));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getAlign(), UIAlignBits(4));
    EXPECT_EQ(lock->getWidth(), locked->getWidth());
    EXPECT_EQ(lock->getHeight(), locked->getHeight());
    EXPECT_FLOAT_EQ(lock->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(lock->getPositionY(), 0.f);

    UI* corner = UIManager::Instance()->loadUI("Main_Map.ui", true, 0);
    ASSERT_NE(corner, nullptr);
    menu->setShowAnim(12, true);
    menu->update(0.f);
    for (const char* name : {"hd1", "hd2"}) {
        SCOPED_TRACE(name);
        UI* button = corner->findUI(name);
        ASSERT_NE(button, nullptr);
        UI* badge = button->findUI("jl_pic");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getAlign(), UIAlignBits(4));
        EXPECT_EQ(badge->getWidth(), 38);
        EXPECT_EQ(badge->getHeight(), 38);
        EXPECT_FLOAT_EQ(badge->getPositionX(), static_cast<float>((button->getWidth() - 38) / 2));
        EXPECT_FLOAT_EQ(badge->getPositionY(), static_cast<float>((button->getHeight() - 38) / 2));
        EXPECT_EQ(badge->getText(), "1");
    }
    UIManager::Instance()->removeUI(corner);
}

TEST_F(HubsTest, OneKeyTypesAndResultTexts) {
    struct Case {
        int daily, type;
    } types[] = {{1, 1}, {8, 2}, {15, 3}, {13, 4}, {18, 5}, {3, 6}, {2, 0}, {0, 0}, {-1, 0}};
    for (const Case& c : types) EXPECT_EQ(CDailyUI::oneKeyTypeOf(c.daily), c.type) << c.daily;
    struct Result {
        int type, code, text;
    } results[] = {{1, 0, 2564},  {1, -5, 2569}, {1, -6, 0}, {2, -6, 2563}, {3, -3, 2554}, {5, 0, 2545},
                   {4, -1, 2540}, {6, 0, 0},     {1, 1, 0},  {2, -7, 0},    {0, 0, 0}};
    for (const Result& r : results)
        EXPECT_EQ(CDailyUI::oneKeyResultText(r.type, r.code), r.text) << r.type << " " << r.code;
}

TEST_F(HubsTest, OneKeyOfferAskedOnlyForItsRowsAndShownInTheBox) {
    connect();
    EXPECT_FALSE(CDailyUI::askOneKeyFinish(2));
    EXPECT_TRUE(CDailyUI::askOneKeyFinish(15));
    const auto sent = gameuitest::framesWithId(*m_server, 1374);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].body.size(), 1u);
    EXPECT_EQ(sent[0].body[0], 3);

    pk::GS2U_OnekeyCompleteInfo offer;
    offer.kind = 7;
    CDailyUI::instance()->OpenOneKeyFinishUI(&offer);
    UI* box = UIManager::Instance()->findUI("onekey.ui");
    EXPECT_TRUE(!box || !box->isVisible()) << "type 7 opens nothing";
    offer.kind = 1;
    offer.times = 2;
    offer.goldCost = 40;
    offer.descValue = 6;
    offer.exp = 900;
    CDailyUI::instance()->OpenOneKeyFinishUI(&offer);
    box = UIManager::Instance()->findUI("onekey.ui");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(gameuitest::textOf(box, "miaoshu"), "Finish 6 hunts");
    EXPECT_EQ(gameuitest::textOf(box, "cishu"), "2");
    EXPECT_EQ(gameuitest::textOf(box, "yuanbao"), "40");
    EXPECT_EQ(gameuitest::textOf(box, "exp"), "900");
    EXPECT_EQ(box->getParam64(), 1);
    // A pool text whose placeholder does not fit its number is shown without reading past it.
    offer.kind = 2;
    CDailyUI::instance()->OpenOneKeyFinishUI(&offer);
    EXPECT_EQ(box->getParam64(), 2);
    // Confirming finishes the offer on display.
    CDailyUI::OnOneKetFinishAgreeBtnUP(nullptr, nullptr);
    const auto done = gameuitest::framesWithId(*m_server, 1376);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].body[0], 2);
}

TEST_F(HubsTest, PromptLineCountsDownToTheStart) {
    struct Case {
        int now, start;
        std::string line;
    } cases[] = {
        {36000, 37800, "<C=0,255,0>Soon: 30m"},
        {36000, 36045, "<C=0,255,0>Soon: 45s</C>"},
        {36000, 39600, "<C=0,255,0>Soon: 1h0s</C>"},
        {36000, 43330, "<C=0,255,0>Soon: 2h2m"},
    };
    for (const Case& c : cases) {
        ActivePromptInfo row;
        row.text = "Soon: %s";
        row.timeshuaxin1 = c.start;
        EXPECT_EQ(CActivePromptUI::promptLine(0, c.now, row), c.line) << c.start;
    }
    // A row text with a number placeholder gets no pointer read as a number.
    ActivePromptInfo bad;
    bad.text = "%d%d%n";
    bad.timeshuaxin1 = 36060;
    const std::string line = CActivePromptUI::promptLine(0, 36000, bad);
    EXPECT_EQ(line.rfind("<C=0,255,0>", 0), 0u);
}

TEST_F(HubsTest, PromptStaysHiddenUntilItsFlagIsSet) {
    CActivePromptUI* prompt = CActivePromptUI::Instance();
    ASSERT_NE(prompt->root(), nullptr);
    // Nothing ticks the prompt in this game: it is hidden as soon as it is built.
    EXPECT_FALSE(prompt->root()->isVisible());
    prompt->update(0.1f);
    EXPECT_FALSE(prompt->root()->isVisible());
    EXPECT_EQ(prompt->text(), nullptr);

    // Built again over the root the UI manager still holds, a line still finds its strip.
    UI* held = prompt->root();
    prompt->UnInit();
    prompt = CActivePromptUI::Instance();
    ASSERT_EQ(prompt->root(), held);
    ActivePromptInfo row;
    row.text = "Soon: %s";
    row.timeshuaxin1 = 37800;
    prompt->SetShowText(0, 36000, &row);
    ASSERT_NE(prompt->text(), nullptr);
    EXPECT_EQ(prompt->text()->getParent(), held->findUI("panel_dg1"));
    EXPECT_TRUE(held->isVisible());
}

TEST_F(HubsTest, PushedNoticeTakesTheFirstAvailableEventByWeight) {
    writeGroup(R"({"group": "playgonggao", "tables": [{"name": "playgonggao",
        "columns": ["ID", "name", "iconPath", "Level", "weight", "Index"],
        "rows": [[1, "open", "menu_guild", 1, 5, 2], [2, "seven", "menu_weekly", 1, 3, 1]]}]})");
    CPushActiveInfoCfg::Instance()->Init("playgonggao");
    CPushActiveInfoCfg::Instance()->SortActive();
    ASSERT_EQ(CPushActiveInfoCfg::Instance()->getMap().size(), 2u);
    mainPlayGuild* menu = mainPlayGuild::instance();
    menu->setEntries({});
    // The hero's base info hid both entries (neither event runs for the test hero): the seven-day
    // entry stays hidden, the open-server one comes back.
    menu->HideIcon(11);
    menu->ShowIcon(14);
    // The hero's base info chose already (with no rows); the notice chooses again once built anew.
    CPushActiveUI::releaseIfBuilt();
    CPushActiveUI* notice = CPushActiveUI::Instance();
    ASSERT_NE(notice->root(), nullptr);
    UI* icon = notice->root()->findUI("null1");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTag(), 2);
    EXPECT_TRUE(notice->hasRow());
    notice->Update(0.1f);
    EXPECT_TRUE(notice->root()->isVisible());
    // A candidate of the hero's fight hides it at once; the target gone shows it on the next
    // frame.
    Actor* wolf = Actor::node();
    wolf->setActorID(77);
    wolf->setActorType(ACTORTYPE_MONSTER);
    registry.AddActor(wolf);
    TargetState::get().addTarget(77);
    EXPECT_FALSE(notice->getIsCanShowUI());
    notice->Update(0.1f);
    EXPECT_FALSE(notice->root()->isVisible());
    TargetState::get().leaveWorld();
    notice->setIsCanShowUI(true);
    notice->Update(0.1f);
    EXPECT_TRUE(notice->root()->isVisible());
    // Map 24 hides it.
    hero->setCurMap(24);
    notice->Update(0.1f);
    EXPECT_FALSE(notice->root()->isVisible());
    menu->ShowIcon(11);
}

TEST_F(HubsTest, PushedNoticeWithoutAnAvailableEventShowsItsLayoutIcon) {
    writeGroup(R"({"group": "playgonggao", "tables": [{"name": "playgonggao",
        "columns": ["ID", "name", "iconPath", "Level", "weight", "Index"],
        "rows": [[1, "seven", "menu_weekly", 1, 3, 1]]}]})");
    CPushActiveInfoCfg::Instance()->Init("playgonggao");
    mainPlayGuild* menu = mainPlayGuild::instance();
    menu->setEntries({});
    menu->HideIcon(11);
    // The hero's base info chose already (with no rows); the notice chooses again once built anew.
    CPushActiveUI::releaseIfBuilt();
    CPushActiveUI* notice = CPushActiveUI::Instance();
    notice->Update(0.1f);
    ASSERT_NE(notice->root(), nullptr);
    EXPECT_FALSE(notice->hasRow());
    // No row taken: the icon keeps its layout look and opens nothing, yet it is shown.
    EXPECT_TRUE(notice->root()->isVisible());
    UI* icon = notice->root()->findUI("null1");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->getTag(), 1);
    EXPECT_NE(icon->getTag(), 2);
    menu->ShowIcon(11);
}

// Each reward cell holds a built drawable "item" (image "null") of the cell's size; filled again
// after its item left the item table, the cell loses its count and its quality frame (tag 1),
// and the next reward takes that cell.
TEST_F(HubsTest, LivenessRewardCellsAreDrawablesAndAMissingRewardClearsItsCell) {
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[500, "Feather", 3, 1, 4, 500, 0, 99], [501, "Stone", 3, 1, 2, 501, 0, 99]]}]})");
    writeGroup(R"({"group": "activereward", "tables": [{"name": "activereward",
        "columns": ["id", "Active_value", "Item1", "ItemCount1", "Item2", "ItemCount2"],
        "rows": [[1, 20, 500, 3, 501, 2]]}]})");
    CVitalityConvertCfg::instance()->initCovertItem("activereward");
    CVitalityConvert* window = CVitalityConvert::instance();
    ASSERT_NE(window->root(), nullptr);
    UI* first = window->root()->findUI("skillgrid1");
    UI* second = window->root()->findUI("skillgrid2");
    ASSERT_TRUE(first && second);
    UI* icon = first->findUI("item");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(dynamic_cast<UIDrawable*>(icon), nullptr);
    EXPECT_EQ(icon->getType(), UIType_Drawable);
    EXPECT_EQ(icon->getImageName(), "null");
    EXPECT_TRUE(icon->isIgnoreTouch());
    EXPECT_EQ(icon->getText(), "3");
    ASSERT_NE(icon->getChildByTag(1), nullptr);
    EXPECT_EQ(second->findUI("item")->getText(), "2");

    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[501, "Stone", 3, 1, 2, 501, 0, 99]]}]})");
    window->setConvertItemInfo();
    // The missing reward leaves the cursor on the first cell, which the next reward fills.
    EXPECT_EQ(icon->getText(), "2");
    EXPECT_EQ(first->getUserData(), reinterpret_cast<void*>(intptr_t{501}));

    writeGroup(R"({"group": "activereward", "tables": [{"name": "activereward",
        "columns": ["id", "Active_value", "Item1", "ItemCount1"], "rows": [[1, 20, 500, 3]]}]})");
    CVitalityConvertCfg::instance()->initCovertItem("activereward");
    window->setConvertItemInfo();
    EXPECT_EQ(icon->getText(), "");
    EXPECT_EQ(icon->getChildByTag(1), nullptr);
    writeGroup(R"({"group": "activereward", "tables": []})");
    CVitalityConvertCfg::instance()->initCovertItem("activereward");
}

TEST_F(HubsTest, LivenessListPutsFinishedActivitiesLastAndSkipsClosedOnes) {
    writeGroup(R"({"group": "active", "tables": [{"name": "active",
        "columns": ["id", "Active_name", "Active_num", "complete_num", "openui", "dstType", "dstDataID", "open", "level"],
        "rows": [[1, "A", 10, 2, 8, 0, 0, 0, 0], [2, "B", 5, -1, 0, 4, 1, 0, 0], [3, "C", 5, 0, 0, 0, 0, 0, 0],
                 [4, "D", 5, 1, 0, 0, 0, 0, 50], [5, "E", 5, 1, 0, 0, 0, 3, 10], [6, "F", 5, 3, 0, 0, 0, 0, 0]]}]})");
    writeGroup(R"({"group": "activereward", "tables": [{"name": "activereward",
        "columns": ["id", "Active_value", "Item1", "ItemCount1"],
        "rows": [[1, 20, 0, 0], [2, 40, 0, 0], [3, 60, 0, 0]]}]})");
    CVitalityConvertCfg::instance()->initTaskTable("active");
    CVitalityConvertCfg::instance()->initCovertItem("activereward");
    CVitalityConvert* window = CVitalityConvert::instance();
    ASSERT_NE(window->root(), nullptr);
    // A reward cell holds a full-size icon at its origin; a reward missing from the item table
    // leaves it empty, without a quality frame.
    UI* cell = window->root()->findUI("skillgrid1");
    ASSERT_NE(cell, nullptr);
    UI* icon = cell->findUI("item");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getWidth(), cell->getWidth());
    EXPECT_EQ(icon->getHeight(), cell->getHeight());
    EXPECT_FLOAT_EQ(icon->getPosition().x, 0.f);
    EXPECT_FLOAT_EQ(icon->getPosition().y, 0.f);
    EXPECT_EQ(icon->getChildByTag(1), nullptr);
    EXPECT_EQ(icon->getText(), "");
    pk::GS2U_OnlineLiveness all;
    pk::GS2U_OneLiveness one;
    one.activityId = 1;
    one.value = 2;
    all.activityList.push_back(one);
    window->setVitalityInfo(&all);
    // A count for an activity not yet stored appends it; a stored one changes.
    one.activityId = 6;
    one.value = 1;
    window->updateOneVitalityAct(&one);
    one.value = 3;
    window->updateOneVitalityAct(&one);
    ASSERT_EQ(window->getVitalityInfo().activityList.size(), 2u);
    EXPECT_EQ(window->getVitalityInfo().activityList[1].value, 3);
    std::vector<int> order;
    window->vitalityListFilter(order);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5, 1, 6}));
    window->show(true);
    // D needs level 50, E both an unlock row and a level: neither is listed.
    std::vector<int> listed;
    for (CListItemShow* row : window->rows()) listed.push_back(row->m_row->id);
    EXPECT_EQ(listed, (std::vector<int>{2, 3, 1, 6}));
    ASSERT_EQ(window->rows().size(), 4u);
    EXPECT_EQ(gameuitest::textOf(window->rows()[0]->m_root, "JD"), "<O=3>---</O>");
    EXPECT_EQ(gameuitest::textOf(window->rows()[1]->m_root, "JD"), "<O=1>0/0</O>");
    EXPECT_EQ(gameuitest::textOf(window->rows()[2]->m_root, "JD"), "<O=22>2/2</O>");
    EXPECT_TRUE(window->rows()[0]->m_start->isVisible());
    EXPECT_FALSE(window->rows()[2]->m_start->isVisible());
    EXPECT_EQ(window->getSelectedActivity(), 2);

    // Boxes: reached ones claimable or claimed, the rest closed; points past the top change
    // neither bar nor numbers.
    pk::GS2U_LivenessInfo info;
    info.liveness = 45;
    info.takenLevels = {1};
    window->updateActiveValueAndAwardedInfo(&info);
    UI* r = window->root();
    EXPECT_TRUE(gameuitest::shownIn(r, "title_lingqu1"));
    EXPECT_FALSE(gameuitest::shownIn(r, "button_31"));
    EXPECT_TRUE(gameuitest::shownIn(r, "button_32"));
    EXPECT_FALSE(gameuitest::shownIn(r, "HY2"));
    EXPECT_TRUE(gameuitest::shownIn(r, "HY3"));
    EXPECT_EQ(gameuitest::textOf(r, "null112"), "45/60");
    info.liveness = 99;
    window->updateActiveValueAndAwardedInfo(&info);
    EXPECT_EQ(gameuitest::textOf(r, "null112"), "45/60");
    EXPECT_TRUE(gameuitest::shownIn(r, "button_33"));
}

TEST_F(HubsTest, ChallengeHubShowsTheFieldBossPageWithItsTabPressed) {
    ChanllengePanelUi* hub = ChanllengePanelUi::instance();
    UI* root = hub->root();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isVisible());
    hub->setSelectBtnStateDown(3);
    hub->setVisible(true);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(hub->getSelectType(), 7);
    EXPECT_TRUE(root->findUI("PageButton13")->isDown());
    EXPECT_FALSE(root->findUI("PageButton15")->isDown());
    // Tab 7 again changes only the looks; the close button hides the hub.
    OnFieldBossBtnDown(root->findUI("PageButton13"), nullptr);
    EXPECT_EQ(hub->getSelectType(), 7);
    OnChanllengeCloseBtnUp(nullptr, nullptr);
    EXPECT_FALSE(root->isVisible());
}

// A root the UI manager dropped is found or loaded again by the next ask with only its own
// widgets forgotten; the tips the messages filled stay until the world's leave step.
TEST_F(HubsTest, KindTipsRebuildAGoneRootAndKeepTheirTipsUntilTheLeaveStep) {
    CHotActiveTip* tips = CHotActiveTip::instance();
    ASSERT_NE(tips->listRoot(), nullptr);
    ASSERT_NE(tips->badgeRoot(), nullptr);
    UI* badge = tips->badgeRoot();
    tips->setTip(3, true);
    UIManager::Instance()->removeUI("WXTS_Back.ui");
    EXPECT_EQ(CHotActiveTip::instance(), tips);
    ASSERT_NE(tips->listRoot(), nullptr);
    EXPECT_FALSE(tips->listRoot()->isRemove());
    EXPECT_EQ(UIManager::Instance()->findUI("WXTS_Back.ui"), tips->listRoot());
    EXPECT_EQ(tips->badgeRoot(), badge);
    EXPECT_TRUE(tips->tips().at(3));

    UIManager::Instance()->removeUI("Main_TS.ui");
    CHotActiveTip::instance();
    ASSERT_NE(tips->badgeRoot(), nullptr);
    EXPECT_FALSE(tips->badgeRoot()->isRemove());
    EXPECT_EQ(UIManager::Instance()->findUI("Main_TS.ui"), tips->badgeRoot());
    EXPECT_TRUE(tips->tips().at(3));

    CHotActiveTip::object().UnInit();
    EXPECT_EQ(CHotActiveTip::existing(), nullptr);
    EXPECT_TRUE(tips->tips().empty());
}

// Activity variable 15 reaches the kind tips from hero level 10 on; at level 9 it is only
// stored.
TEST_F(HubsTest, ActivityVariableFifteenMakesKindTipsFromLevelTen) {
    writeGroup(R"({"group": "wxts", "tables": [{"name": "wxts",
        "columns": ["id", "Active_name", "gongneng", "Loop", "loopLevel"],
        "rows": [[4, "four", 1, 0, 0]]}]})");
    CHotActiveTipCfg::Instance()->Init("wxts");
    CHotActiveTip* tips = CHotActiveTip::instance();
    for (const auto& [level, counted] :
         {std::pair{9, std::vector<int>{}}, std::pair{10, std::vector<int>{4}}}) {
        hero->setLevel(level);
        pk::ActVariantData msg;
        msg.index = 15;
        msg.value = 1 << 4;
        pk::OnActVariantData(&msg);
        EXPECT_EQ(CActiVariant::instance().getActVariant(15), 1 << 4) << level;
        EXPECT_EQ(tips->countedTips(), counted) << level;
    }
}

TEST_F(HubsTest, KindTipsCountByLevelBitsAndClicks) {
    writeGroup(R"({"group": "wxts", "tables": [{"name": "wxts",
        "columns": ["id", "Active_name", "gongneng", "Loop", "loopLevel"],
        "rows": [[0, "zero", 1, 0, 0], [1, "one", 1, 0, 0], [2, "two", 20, 0, 0], [3, "three", 30, 0, 0],
                 [4, "four", 1, 1, 25], [31, "top", 1, 0, 0], [100, "eq1", 1, 0, 0], [101, "eq2", 1, 0, 0],
                 [102, "eq3", 1, 0, 0]]}]})");
    CHotActiveTipCfg::Instance()->Init("wxts");
    CHotActiveTip* tips = CHotActiveTip::instance();
    pk::ActVariantData msg;
    msg.index = 15;
    // Bits 0 and 31 never make tips; 2 equals the hero's level and counts without being new.
    msg.value = static_cast<int32_t>(0x80000000u | (1u << 0) | (1u << 2) | (1u << 3));
    tips->SetActiveList(&msg);
    EXPECT_EQ(tips->countedTips(), (std::vector<int>{2}));
    EXPECT_FALSE(tips->hasNew());
    msg.value = (1 << 1) | (1 << 2) | (1 << 4);
    tips->SetActiveList(&msg);
    EXPECT_EQ(tips->countedTips(), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(tips->hasNew());
    // A plain tip clicked stays away; a looping one below its level comes back.
    tips->setClickActive(1);
    tips->setClickActive(4);
    EXPECT_EQ(tips->countedTips(), (std::vector<int>{2, 4}));
    EXPECT_EQ(tips->countedTips(), (std::vector<int>{2, 4}));
    hero->setLevel(25);
    tips->setClickActive(4);
    EXPECT_EQ(tips->countedTips(), (std::vector<int>{2}));
    // Better equipment: a lower kind wins.
    tips->setEquipActive(2, 5);
    tips->setEquipActive(3, 6);
    EXPECT_TRUE(tips->tips().at(101));
    EXPECT_FALSE(tips->tips().count(102) && tips->tips().at(102));
    EXPECT_EQ(tips->getEquipPos(), 5);
    tips->setEquipActive(1, 7);
    EXPECT_TRUE(tips->tips().at(100));
    EXPECT_FALSE(tips->tips().at(101));
    EXPECT_EQ(tips->getEquipPos(), 7);
}

}  // namespace

namespace {

TEST_F(HubsTest, KindTipRowsOpenTheirFeatureAndDismissTheTip) {
    writeGroup(R"({"group": "wxts", "tables": [{"name": "wxts",
        "columns": ["id", "Active_name", "gongneng", "Loop", "loopLevel"],
        "rows": [[3, "Sign in", 1, 0, 0], [10, "Liveness", 1, 0, 0]]}]})");
    CHotActiveTipCfg::Instance()->Init("wxts");
    CVitalityConvert* liveness = CVitalityConvert::instance();
    ASSERT_NE(liveness->root(), nullptr);
    CHotActiveTip* tips = CHotActiveTip::instance();
    ASSERT_NE(tips->listContainer(), nullptr);
    pk::ActVariantData msg;
    msg.index = 15;
    msg.value = (1 << 3) | (1 << 10);
    tips->SetActiveList(&msg);
    tips->IsShowMainUI(true);
    std::vector<std::pair<int, std::string>> rows;
    for (eng::Node* n : tips->listContainer()->getChildren()) {
        UI* row = dynamic_cast<UI*>(n);
        UI* hit = row ? row->findUI("PanelBase36") : nullptr;
        if (hit) rows.emplace_back(hit->getTag(), gameuitest::textOf(row, "PlayerRank"));
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::pair<int, std::string>{3, "Sign in"}));
    EXPECT_EQ(rows[1], (std::pair<int, std::string>{10, "Liveness"}));
    EXPECT_EQ(gameuitest::textOf(tips->badgeRoot(), "null11"), "2");
    // The liveness row opens the liveness window and is not counted again.
    UI* tap = nullptr;
    for (eng::Node* n : tips->listContainer()->getChildren())
        if (UI* row = dynamic_cast<UI*>(n); row && row->findUI("PanelBase36")->getTag() == 10)
            tap = row->findUI("PanelBase36");
    ASSERT_NE(tap, nullptr);
    OnBtnToActiveUI(tap, nullptr);
    EXPECT_TRUE(liveness->isShow());
    EXPECT_EQ(tips->countedTips(), (std::vector<int>{3}));
    EXPECT_EQ(gameuitest::textOf(tips->badgeRoot(), "null11"), "1");
}

TEST_F(HubsTest, LivenessTabsHandThePageToItsOwner) {
    CVitalityConvert* liveness = CVitalityConvert::instance();
    UI* root = liveness->root();
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* tab;
        int tag;
    } cases[] = {{"PageButton11", 1},
                 {"PageButton12", 2},
                 {"PageButton17", 6},
                 {"PageButton16", 7},
                 {"PageButton18", 8}};
    for (const Case& c : cases) EXPECT_EQ(root->findUI(c.tab)->getTag(), c.tag) << c.tab;
    // Its own tab changes nothing; the field boss tab shows the challenge hub in its place.
    liveness->show(true);
    OnChangeTab(root->findUI("PageButton11"), nullptr);
    EXPECT_TRUE(liveness->isShow());
    OnChangeTab(root->findUI("PageButton16"), nullptr);
    EXPECT_FALSE(liveness->isShow());
    EXPECT_TRUE(ChanllengePanelUi::instance()->isVisible());
    // The hub's tab 1 comes back to the liveness window.
    OnActivyBtnDown(ChanllengePanelUi::instance()->root()->findUI("PageButton11"), nullptr);
    EXPECT_TRUE(liveness->isShow());
    EXPECT_FALSE(ChanllengePanelUi::instance()->isVisible());
}

}  // namespace
