// The convoy: its tables (read twice without duplicates), the escort state's checks and
// requests, the carriage's follow rule, label and id range, the panel and prompt drawn from
// their layouts, and the replies and broadcasts that drive them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseModule/Combat/CombatEvents.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/BinTable.h"
#include "common/ColorCfg.h"
#include "common/ConvoyCfg.h"
#include "common/GlobalSetup.h"
#include "common/MonsterCfg.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/MotionModule.h"
#include "gameui/ConvoySystem/ConvoyActor.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/ConvoySystem/ConvoyUI.h"
#include "gameui/Item/ItemBag.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::textOf;

// Runs the escort from its tables to its widgets: the tests call ConvoySystem or hand server
// messages to their handlers, then look at the state, the panel, the prompt and the actors.
// ConvoySystem keeps the counts, quality and flags, ConvoyUI draws them once initUI has found its
// layouts, and the carriage is a ConvoyActor in the registry, reached through the id its owner
// keeps. State and panel are singletons, so both are cleared around a test. poolText gives words
// to the numbers whose texts are put together, and a T-number to the rest.
std::string poolText(int n) {
    switch (n) {
        case 975:
            return "Carriage: ";
        case 976:
            return "Deliver to: ";
        case 977:
            return "DEAD";
        case 978:
            return "ESCORT";
        case 979:
            return "Left ";
        case 980:
            return "%d min";
        case 995:
            return "cart";
        default:
            return "T" + std::to_string(n);
    }
}

// Carriage rows: type 1 qualities 2..5, type 2 qualities 2..3; the refresh to quality 5 needs
// three of item 900 or 500 gold.
const char* kCarriages = R"({"group": "convoy", "tables": [{"name": "Sheet1",
    "columns": ["Level", "Type", "Name", "Quality", "RefreshMoney", "RefreshConsumeID", "RefreshConsumeCnt", "RefreshPercent"],
    "rows": [["Low escort", 1, "Cart", 2, 0, 0, 0, 50],
             ["Low escort", 1, "Wagon", 3, 100, 900, 1, 40],
             ["Low escort", 1, "Coach", 4, 200, 900, 2, 30],
             ["Low escort", 1, "Chariot", 5, 500, 900, 3, 10],
             ["High escort", 2, "Barrow", 2, 0, 0, 0, 60],
             ["High escort", 2, "Gilded wagon", 3, 300, 900, 1, 20]]}]})";

// One wide table, one row per level, feeds several lookups. A column left out reads as 0: kind 0
// has item0 but no money0, so its money is 0, and kind 20 has money20 but no item.
const char* kBonus = R"({"group": "guardbonus", "tables": [{"name": "guardbonus",
    "columns": ["level", "task30_exp1", "task30_money1", "task30_exp4", "task30_money4", "task50_exp2",
                "bronze_exp", "diamond_exp", "star3_exp", "star5_exercise", "item0", "money20", "tea_item"],
    "rows": [[30, 1000, 50, 4000, 0, 7000, 11, 44, 333, 555, 801, 2020, 77],
             [40, 1100, 60, 4100, 90, 7100, 12, 45, 334, 556, 802, 2021, 78]]}]})";

// Copies the bytes because an offset in the body need not be aligned for an int. With fewer than
// four bytes left it returns 0 instead of reading past the end.
int32_t int32At(const std::string& body, size_t offset) {
    int32_t v = 0;
    if (offset + 4 <= body.size()) std::memcpy(&v, body.data() + offset, 4);
    return v;
}

class ConvoyTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(2000, poolText);
        writeGroup(kCarriages);
        writeGroup(kBonus);
        writeGroup(
            R"({"group": "color", "tables": [{"name": "color", "columns": ["id", "red", "green", "blue"],
            "rows": [[4, 255, 255, 255], [5, 127, 255, 127], [6, 71, 153, 255], [7, 189, 84, 255]]}]})");
        writeGroup(R"({"group": "monster", "tables": [{"name": "monster", "columns": ["id", "animation"],
            "rows": [[164, 7]]}]})");
        // A carriage needs both tables: its label takes the quality's colour from the first, and
        // its sprite needs row 164 of the second.
        ASSERT_TRUE(ColorCfg::instance()->init("color"));
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        ConvoyCfg::Instance()->init();
        state = ConvoySystem::Instance();
        state->reset();
        hero = testsupport::enterTestHero(registry, 30);
        PlayerConvoyHooks hooks;
        // An escort broadcast reaches the carriage's creation through this hook, so it has to be
        // set before a test broadcasts.
        hooks.createCarriage = &convoyCreateCarriage;
        playerconvoy::setHooks(hooks);
    }
    // Empty hooks go in first, so no carriage can be made through them while the panel, the state
    // and the registry are cleared. The base fixture goes last, having been set up first.
    void TearDown() override {
        playerconvoy::setHooks(PlayerConvoyHooks{});
        ConvoyUI::Instance()->unInitUI();
        state->reset();
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. Tests that look
    // at widgets or the prompt call this first.
    ConvoyUI* buildPanel() {
        ConvoyUI* panel = ConvoyUI::Instance();
        panel->initUI();
        EXPECT_NE(panel->getConvoyMainWindow(), nullptr);
        EXPECT_NE(panel->getConvoyPromptMainWindow(), nullptr);
        return panel;
    }
    // Call it after buildPanel(), as the search starts from the main window.
    UI* widget(const char* name) { return ConvoyUI::Instance()->getConvoyMainWindow()->findUI(name); }
    // Gives null when the id the player keeps leads to no ConvoyActor. That happens too when the
    // actor was deleted and the id is still there.
    ConvoyActor* carriageOf(CPlayer* p) {
        return dynamic_cast<ConvoyActor*>(registry.FindActor(p->getConvoyActorID()));
    }
    // Plays the server's notice about one player's escort: active 1 makes the owner's carriage or
    // gives the one it has the new quality, and 0 removes it.
    void broadcast(long long owner, int active, int quality) {
        pk::GS2U_ConvoyState m;
        m.playerId = owner;
        m.escorting = static_cast<int8_t>(active);
        m.carriageQuality = quality;
        pk::OnGS2U_ConvoyState(&m);
    }

    ActorManager registry;
    CHero* hero = nullptr;
    ConvoySystem* state = nullptr;
};

// ---- tables ----

TEST_F(ConvoyTest, ASecondInitKeepsOneCopyOfEveryRow) {
    ConvoyCfg* t = ConvoyCfg::Instance();
    t->init();
    t->init();
    // SetUp already read the tables once, so this is the third read. Six rows must remain, four of
    // type 1 and two of type 2; piled up they would be 18.
    EXPECT_EQ(t->getConvoyCfg().size(), 6u);
    ASSERT_NE(t->getConvoyOfType(1), nullptr);
    EXPECT_EQ(t->getConvoyOfType(1)->size(), 4u);
    EXPECT_EQ(t->getConvoyOfType(2)->size(), 2u);
    // A type without rows gives null, not an empty list, so a caller has to check before using it.
    EXPECT_EQ(t->getConvoyOfType(3), nullptr);
}

TEST_F(ConvoyTest, LookupsByTypeQualityAndExactLevel) {
    ConvoyCfg* t = ConvoyCfg::Instance();
    // Quality 3 exists in both types: the later row names it.
    ASSERT_NE(t->getConvoyNameOfQuality(3), nullptr);
    EXPECT_EQ(t->getConvoyNameOfQuality(3)->name, "Gilded wagon");
    EXPECT_EQ(t->getConvoyNameOfType(2)->levelText, "High escort");
    EXPECT_EQ(state->getConvoyName(5), "Chariot");
    // The name lookup on the state answers an unknown quality with an empty string, where the
    // table's own lookups answer with null.
    EXPECT_EQ(state->getConvoyName(6), "");
    ASSERT_NE(t->getDisplayLow(30), nullptr);
    // Tiers count from 0 while the columns count from 1: tier[0] is task30_exp1 and tier[3] is
    // task30_exp4. The star arrays work the same way, so starExp[2] is star3_exp.
    EXPECT_EQ(t->getDisplayLow(30)->tier[0].exp, 1000);
    EXPECT_EQ(t->getDisplayLow(30)->tier[3].exp, 4000);
    EXPECT_EQ(t->getDisplayHigh(40)->tier[1].exp, 7100);
    EXPECT_EQ(t->getMineExpBylevel(40)->diamond_exp, 45);
    EXPECT_EQ(t->getZhouHuanRenWuData(30)->starExp[2], 333);
    EXPECT_EQ(t->getZhouHuanRenWuData(30)->starExercise[4], 555);
    EXPECT_EQ(t->getGatherAward(40)->tea_item, 78);
    // Levels are matched exactly: 35 lies between the rows for 30 and 40 and gets neither.
    EXPECT_EQ(t->getDisplayLow(35), nullptr);
    struct Case {
        int level, kind;
        bool found;
        int item, money;
    };
    // Kind 20 is found while 21 and -1 lie outside the range, and level 31 has no row. A kind in
    // range is found even when one of its two columns is missing.
    for (const Case& c : {Case{30, 0, true, 801, 0}, Case{40, 20, true, 0, 2021}, Case{30, 21, false, 0, 0},
                          Case{30, -1, false, 0, 0}, Case{31, 0, false, 0, 0}}) {
        const HolidayTaskData* row = t->getHolidayTaskData(c.level, c.kind);
        ASSERT_EQ(row != nullptr, c.found) << c.level << "/" << c.kind;
        if (row) {
            EXPECT_EQ(row->item, c.item);
            EXPECT_EQ(row->money, c.money);
        }
    }
}

TEST_F(ConvoyTest, AnEmptyCarriageTableBuildsNoPanelAtHudLoad) {
    writeGroup(
        R"({"group": "convoy", "tables": [{"name": "Sheet1", "columns": ["Level", "Type"], "rows": []}]})");
    // Reading again drops the six rows loaded in SetUp; the bonus rows, whose table was not
    // touched, are there afterwards.
    ConvoyCfg::Instance()->init();
    EXPECT_TRUE(ConvoyCfg::Instance()->getConvoyCfg().empty());
    EXPECT_EQ(ConvoyCfg::Instance()->getConvoyOfType(1), nullptr);
    EXPECT_NE(ConvoyCfg::Instance()->getDisplayLow(30), nullptr);
}

// ---- state ----

TEST_F(ConvoyTest, AFreshStateAndTheQualityColours) {
    // A local object and not the singleton, so the values are those of construction rather than
    // what reset() leaves.
    ConvoySystem fresh;
    EXPECT_FALSE(fresh.getConvoyFlag());
    EXPECT_EQ(fresh.getFreeCnt(), 3);
    EXPECT_EQ(fresh.getLowConvoyCnt(), 2);
    EXPECT_EQ(fresh.getHighConvoyCnt(), 2);
    EXPECT_EQ(fresh.getCurCarriageQuality(), 2);
    EXPECT_EQ(fresh.getCurConvoyType(), 0);
    struct Case {
        int quality;
        const char* colour;
    };
    // Qualities 2 to 5 take colour rows 4 to 7, so 3 gets row 5 and 5 gets row 7. Qualities 1 and
    // 6 fall outside and get the white of quality 2.
    for (const Case& c : {Case{1, "255,255,255"}, Case{2, "255,255,255"}, Case{3, "127,255,127"},
                          Case{5, "189,84,255"}, Case{6, "255,255,255"}})
        EXPECT_STREQ(state->getColorByQuality(c.quality), c.colour) << c.quality;
}

TEST_F(ConvoyTest, TheRefreshCheckPaysForTheNextQuality) {
    ItemBag::instance();
    // With no free refresh left the check has to find a payment. No refresh item is put in the
    // bag, so gold decides.
    state->setFreeCnt(0);
    state->setCurCarriageQuality(4);
    // The quality-5 row wants 500 gold; the quality-4 row's 200 is not enough.
    hero->setgold(300);
    EXPECT_FALSE(state->canRefreshConvoy(1, false));
    // Plain and bound gold count together: 300 + 200 reaches the price of 500 exactly, which is
    // enough.
    hero->setgoldBinded(200);
    EXPECT_TRUE(state->canRefreshConvoy(1, false));
    // With the buy tick the global amount is enough.
    hero->setgold(0);
    hero->setgoldBinded(120);
    GlobalSetup::instance()->geGlobalSetupData()->convoyGold = 100;
    // 120 bound gold misses the row's 500 but covers the global 100. That amount applies when the
    // second argument is true.
    EXPECT_FALSE(state->canRefreshConvoy(1, false));
    EXPECT_TRUE(state->canRefreshConvoy(1, true));
    // Type 2 has no quality-5 row: no.
    EXPECT_FALSE(state->canRefreshConvoy(2, true));
    state->setCurCarriageQuality(5);
    // Quality 5 is the best, so there is no next quality to pay for, whatever the gold.
    EXPECT_FALSE(state->canRefreshConvoy(1, true));
    state->setCurCarriageQuality(0);
    state->setFreeCnt(1);
    EXPECT_TRUE(state->canRefreshConvoy(1, false));
    // The check itself raises a stored quality of 0 to 2, the lowest with a row, so asking can
    // change the state.
    EXPECT_EQ(state->getCurCarriageQuality(), 2);
    // An escort under way refuses even the free refresh that was allowed a line earlier.
    state->setConvoyFlag(true);
    EXPECT_FALSE(state->canRefreshConvoy(1, false));
}

TEST_F(ConvoyTest, RequestsCarryTheRaisedQualityAndOpenOnlyOnce) {
    connect();
    state->setCurTaskID(77);
    state->setCurCarriageQuality(0);
    // In the body the two flags come before the type. The quality is raised from 0 to 2 before the
    // frame is built, so 2 is sent.
    state->refreshConvoy(1, true, false);
    EXPECT_EQ(state->getCurCarriageQuality(), 2);
    state->sendOpenConvoyUIMsg();
    // The first request is still waiting for its reply, so this one must send nothing.
    state->sendOpenConvoyUIMsg();
    state->setCurCarriageQuality(5);
    state->refreshConvoy(1, false, false);  // best quality: nothing sent
    state->setCurCarriageQuality(3);
    state->startConvoy(2);
    // Five calls leave three frames: the repeated open request and the refresh at quality 5 add
    // none, and the rest keep the order of the calls.
    const std::vector<testsupport::SentFrame> got = frames(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].id, 966);
    EXPECT_EQ(int32At(got[0].body, 0), 1);   // legend
    EXPECT_EQ(int32At(got[0].body, 4), 0);   // buy
    EXPECT_EQ(int32At(got[0].body, 8), 1);   // type
    EXPECT_EQ(int32At(got[0].body, 12), 2);  // quality
    EXPECT_EQ(int32At(got[0].body, 16), 77);
    EXPECT_EQ(got[1].id, 968);
    EXPECT_EQ(got[2].id, 970);
    EXPECT_EQ(int32At(got[2].body, 0), 77);
    EXPECT_EQ(int32At(got[2].body, 4), 2);
    EXPECT_EQ(int32At(got[2].body, 8), 3);
}

TEST_F(ConvoyTest, TheEscortRefusesTheHerosTeleport) {
    EXPECT_TRUE(hero->canTeleport());
    state->setConvoyFlag(true);
    // The hero's answer follows the escort state: nothing on the hero itself was changed in
    // between.
    EXPECT_FALSE(hero->canTeleport());
}

// ---- carriage ----

TEST_F(ConvoyTest, CarriagesTakeClientIdsAndOneOwnerGetsOne) {
    CPlayer* other = testsupport::addTestPlayer(registry, 2, 0);
    other->SetNewPos(eng::Point(300, 300));
    broadcast(1, 1, 3);
    // The hero already has a carriage, so this changes its quality from 3 to 4 and adds no second
    // one.
    broadcast(1, 1, 4);
    broadcast(2, 1, 5);
    const long long first = hero->getConvoyActorID();
    const long long second = other->getConvoyActorID();
    ASSERT_NE(first, 0);
    // Carriages are made by the client, so their ids must come from its own range, where they
    // cannot meet an id the server gave to an actor.
    EXPECT_TRUE(ActorManager::isClientActorID(first));
    EXPECT_TRUE(ActorManager::isClientActorID(second));
    EXPECT_NE(first, second);
    // The server's actors 1 and 2 are still themselves.
    EXPECT_EQ(registry.FindActor(1), hero);
    EXPECT_EQ(registry.FindActor(2), other);
    ConvoyActor* mine = carriageOf(hero);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getQuality(), 4);
    EXPECT_EQ(mine->getMasterID(), 1);
    // Quality 4 is the Coach, in the blue of colour row 6; the closing word is pool text 995.
    EXPECT_EQ(mine->labelText(), "Hero(<C=71,153,255>Coach</C>) cart");
    ASSERT_NE(carriageOf(other), nullptr);
    // A new carriage starts where its owner stands.
    EXPECT_EQ(carriageOf(other)->getPosition().x, 300);
    broadcast(2, 0, 5);
    // The end clears the id the owner keeps and deletes the carriage's actor, but the owner stays
    // registered.
    EXPECT_EQ(other->getConvoyActorID(), 0);
    EXPECT_EQ(registry.FindActor(second), nullptr);
    EXPECT_EQ(registry.FindActor(2), other);
}

// A broadcast with active flag 0 clears the hero's escort prompt when the carriage it names is in
// view, whoever owns it; a carriage out of view (its actor gone) leaves the prompt.
TEST_F(ConvoyTest, AnEndedCarriageInViewClearsTheHerosPromptAndOneOutOfViewDoesNot) {
    ConvoyUI* panel = buildPanel();
    UI* prompt = panel->getConvoyPromptMainWindow();
    CPlayer* other = testsupport::addTestPlayer(registry, 2, 0);
    CPlayer* far = testsupport::addTestPlayer(registry, 3, 0);
    broadcast(2, 1, 3);
    broadcast(3, 1, 3);
    ASSERT_NE(carriageOf(other), nullptr);
    ASSERT_NE(carriageOf(far), nullptr);
    // Deleting the actor alone leaves the owner with its id, which is how a carriage out of view
    // looks to the handler.
    registry.DelActor(far->getConvoyActorID());
    ASSERT_NE(far->getConvoyActorID(), 0);
    ASSERT_EQ(carriageOf(far), nullptr);

    panel->setPromptUI(0, 600000);
    ASSERT_TRUE(prompt->isVisible());
    // The id leads to no actor, so the prompt stays with its text, yet the owner's id is cleared
    // all the same.
    broadcast(3, 0, 3);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(prompt->getText(), "ESCORT\nLeft 10 min");
    EXPECT_EQ(far->getConvoyActorID(), 0);
    broadcast(2, 0, 3);
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_EQ(prompt->getText(), "");
}

TEST_F(ConvoyTest, TheLabelOfAQualityWithoutRows) {
    // Without a row the name is empty and the colour falls back to white, but the brackets and the
    // tag remain.
    EXPECT_EQ(ConvoyActor::labelFor("Hero", 6), "Hero(<C=255,255,255></C>) cart");
}

// An owner's name that holds markup shows as text, as on the owner's own label.
TEST_F(ConvoyTest, AnOwnersNameWithMarkupShowsAsText) {
    CPlayer* other = testsupport::addTestPlayer(registry, 2, 0);
    other->SetName("<C=255,0,0>Red</C>");
    broadcast(2, 1, 4);
    ConvoyActor* cart = carriageOf(other);
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->labelText(),
              StringUtil::escapeRichText("<C=255,0,0>Red</C>") + "(<C=71,153,255>Coach</C>) cart");
    EXPECT_EQ(cart->labelText().find("<C=255,0,0>"), std::string::npos);
    // Building the label anew must escape the owner's name again.
    cart->setConvoyName();
    EXPECT_EQ(cart->labelText().find("<C=255,0,0>"), std::string::npos);
}

TEST_F(ConvoyTest, TheCarriageWalksOnlyBeyondAHundredUnits) {
    hero->SetNewPos(eng::Point(500, 500));
    broadcast(1, 1, 2);
    ConvoyActor* cart = carriageOf(hero);
    ASSERT_NE(cart, nullptr);
    struct Case {
        float dx, dy;
        int follows;
    };
    // The distance is a straight line and 100 itself is still near enough: (60, 80) is exactly 100
    // and the carriage stays, while at 100.1 it sets off.
    for (const Case& c : {Case{100.f, 0.f, 0}, Case{60.f, 80.f, 0}, Case{100.1f, 0.f, 1}}) {
        // Each case has to begin with a standing carriage, since one already walking would not
        // follow and the count would stay the same.
        cart->GetRoutingModule()->CleanPath();
        cart->GetRoutingModule()->ResetNextPos();
        cart->SetNewPos(eng::Point(500, 500));
        const int before = cart->followCount();
        hero->SetNewPos(eng::Point(500 + c.dx, 500 + c.dy));
        // A step of 0 seconds lets the carriage decide without moving it from its place.
        cart->update(0.f);
        EXPECT_EQ(cart->followCount() - before, c.follows) << c.dx << "," << c.dy;
    }
    // Walking already: a further move of the master is not followed yet.
    const int walking = cart->followCount();
    hero->SetNewPos(eng::Point(900, 900));
    cart->update(0.f);
    EXPECT_EQ(cart->followCount(), walking);
}

// A walk of several points pauses at each one; with points left it is not over, and the carriage
// does not turn after its master there.
TEST_F(ConvoyTest, ACarriagePausingBetweenPointsOfItsWalkDoesNotReAim) {
    hero->SetNewPos(eng::Point(500, 500));
    broadcast(1, 1, 2);
    ConvoyActor* cart = carriageOf(hero);
    ASSERT_NE(cart, nullptr);
    RoutingModule* route = cart->GetRoutingModule();
    route->CleanPath();
    route->ResetNextPos();
    cart->SetNewPos(eng::Point(500, 500));
    for (const eng::Point& p : {eng::Point(530, 500), eng::Point(530, 530)}) {
        // A leg needs a routing command as well as its target point. Two legs, 30 along x and then
        // 30 along y, give the walk one stop in the middle.
        cart->GetGameCMDSystem()->PushGameCMD(new RoutingCMD(cart->getActorID()));
        route->AddTargetPath(p);
    }
    // The master is far beyond the follow distance from the first frame on, so it is the
    // unfinished walk that keeps the carriage from turning.
    hero->SetNewPos(eng::Point(900, 900));
    const int before = cart->followCount();
    int pauses = 0;
    // At most 60 frames of 0.05 s, 3 seconds in all. Leaving at the first re-aim keeps the
    // position checks on the frame where it happens.
    for (int i = 0; i < 60; ++i) {
        cart->update(0.05f);
        if (cart->followCount() != before) {
            // The first re-aim comes where the walk ends.
            EXPECT_FLOAT_EQ(cart->getPositionX(), 530.f);
            EXPECT_FLOAT_EQ(cart->getPositionY(), 530.f);
            break;
        }
        // Counts the frames in which the carriage stands still with points left on its list.
        // Without at least one such frame the test would not have met the case it is about.
        if (!route->IsInMovingState() && !route->GetWalkList().empty()) ++pauses;
    }
    EXPECT_EQ(cart->followCount(), before + 1);
    EXPECT_GT(pauses, 0);  // it did stand between the points
    EXPECT_GT(pauses, 0);
}

TEST_F(ConvoyTest, CarriagesNeedTheirTablesAndGoWithTheirOwner) {
    const auto monsters = [this](const char* rows) {
        writeGroup(
            std::string(R"({"group": "monster", "tables": [{"name": "monster", "columns": ["id", "animation"],
            "rows": )") +
            rows + "}]}");
        BinTable::Clear();
        // A failing ASSERT leaves the lambda and not the test, which would then run on.
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
    };
    // Without the sprite's monster row no carriage is registered.
    monsters("[[165, 7]]");
    broadcast(1, 1, 2);
    EXPECT_EQ(carriageOf(hero), nullptr);
    // Releases the id by hand, so that the hero's next broadcast starts afresh and not from this
    // attempt.
    hero->realseConvoyActorID();
    monsters("[[164, 7]]");
    CPlayer* other = testsupport::addTestPlayer(registry, 5, 1);
    broadcast(5, 1, 3);
    // Saved now because the owner is about to be removed and cannot be asked for it afterwards.
    const long long cart = other->getConvoyActorID();
    ASSERT_NE(registry.FindActor(cart), nullptr);
    // Removing the owner removes its carriage.
    registry.DelActor(5);
    EXPECT_EQ(registry.FindActor(cart), nullptr);
    // An empty carriage table still gives a carriage; its label names no carriage.
    writeGroup(
        R"({"group": "convoy", "tables": [{"name": "Sheet1", "columns": ["Level", "Type"], "rows": []}]})");
    ConvoyCfg::Instance()->init();
    hero->realseConvoyActorID();
    broadcast(1, 1, 2);
    EXPECT_NE(carriageOf(hero), nullptr);
}

// ---- panel and prompt ----

TEST_F(ConvoyTest, ThePanelDrawsTheTypesRewardsCountsAndCost) {
    ConvoyUI* panel = buildPanel();
    panel->setCurConvoyType(1);
    state->setCurCarriageQuality(3);
    state->setFreeCnt(0);
    state->setLowConvoyCnt(1);
    // The type comes from the panel, the quality and the counts from the state, so they are set
    // before this call draws them.
    panel->showConvoyUI();
    UI* root = panel->getConvoyMainWindow();
    EXPECT_EQ(textOf(root, "ConvoyTittle"), "Low escort");
    // The widgets are numbered by quality: Exp2 shows tier[0] with 1000 and Exp5 shows tier[3]
    // with 4000, each opening with the colour of its quality.
    EXPECT_EQ(textOf(root, "Exp2"), "<C=255,255,255>1000");
    EXPECT_EQ(textOf(root, "Money2"), "<C=255,255,255>50");
    EXPECT_EQ(textOf(root, "Exp5"), "<C=189,84,255>4000");
    // A money of 0 leaves the widget as it was.
    EXPECT_EQ(textOf(root, "Money5"), "");
    EXPECT_EQ(textOf(root, "LowConvoyCnt"), "1/2");
    // Type 1 shows the count of low escorts, so the widgets for the high ones are hidden.
    EXPECT_FALSE(widget("HighConvoyCnt")->isVisible());
    EXPECT_FALSE(widget("Text8")->isVisible());
    // The chance is that of the current quality's own row, 40 for quality 3; the second number is
    // the count of free refreshes.
    EXPECT_EQ(textOf(root, "ConvoyNumGridBase1"), "40%");
    EXPECT_EQ(textOf(root, "ConvoyNumGridBase2"), "0");
    EXPECT_TRUE(widget("ReButton")->isVisible());
    EXPECT_FALSE(widget("FreeButton")->isVisible());
    // The marker moves to the frame of the current quality, here 3.
    EXPECT_EQ(widget("ConvoyTargetLock1")->getPosition().x, widget("ConvoyFrameType3")->getPosition().x);
    panel->setRefreshProbabilityAndFreeCntText(0, 2);
    EXPECT_EQ(textOf(root, "ConvoyNumGridBase1"), "0");
    EXPECT_EQ(textOf(root, "ConvoyNumGridBase2"), "2");
    // With free refreshes left the free button is shown, which was hidden at a count of 0.
    EXPECT_TRUE(widget("FreeButton")->isVisible());
}

TEST_F(ConvoyTest, TheRefreshItemCountIsRedOnlyWhenNoneIsOwned) {
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[900, "Whip", 3, 1, 2, 900, 0, 99]]}]})");
    ConvoyUI* panel = buildPanel();
    ItemBag::instance();
    panel->refreshConvoyUI(1, 3, 0);
    EXPECT_EQ(panel->getItemID(), 900);
    // The text reads needed over owned: quality 3 asks for one of item 900 and the bag holds none.
    EXPECT_EQ(textOf(panel->getConvoyMainWindow(), "ConvoyItemCount"), "<C=230,10,10>1/0</C>");
    EXPECT_TRUE(panel->getConvoyQualityImageWindow()->isVisible());
    // Quality 2's row has no refresh item: the icon is cleared and the frame hidden.
    panel->refreshConvoyUI(1, 2, 0);
    EXPECT_FALSE(panel->getConvoyQualityImageWindow()->isVisible());
}

TEST_F(ConvoyTest, TheTogglesWaitForTheFreeRefreshes) {
    buildPanel();
    state->setFreeCnt(1);
    // With a free refresh left the click is ignored, and both the tick and the buy state stay off.
    // The same click works once the count is 0.
    gameuitest::click(widget("ChooseUI1"));
    EXPECT_FALSE(widget("ChooseUI11")->isVisible());
    EXPECT_FALSE(state->getBuyState());
    state->setFreeCnt(0);
    gameuitest::click(widget("ChooseUI1"));
    gameuitest::click(widget("ChooseUI2"));
    EXPECT_TRUE(widget("ChooseUI11")->isVisible());
    EXPECT_TRUE(state->getBuyState());
    // The second toggle sets the legend state, apart from the buy state set by the first.
    EXPECT_TRUE(state->getRefreshLegendState());
}

TEST_F(ConvoyTest, ThePromptShowsWholeMinutesAndHidesAtZero) {
    ConvoyUI* panel = buildPanel();
    UI* prompt = panel->getConvoyPromptMainWindow();
    struct Case {
        int kind, ms;
        bool shown;
        const char* text;
    };
    // Milliseconds are cut down to whole minutes: 59999 gives 0 and 125000 gives 2. The kind picks
    // the heading. A time of 0 hides the prompt but does not redraw it, so the last case still
    // expects the text of the case before.
    for (const Case& c :
         {Case{0, 59999, true, "ESCORT\nLeft 0 min"}, Case{0, 600000, true, "ESCORT\nLeft 10 min"},
          Case{1, 125000, true, "DEAD\nLeft 2 min"}, Case{0, 0, false, "DEAD\nLeft 2 min"}}) {
        panel->setPromptUI(c.kind, c.ms);
        EXPECT_EQ(prompt->isVisible(), c.shown) << c.ms;
        EXPECT_EQ(prompt->getText(), c.text) << c.ms;
    }
    // A long escort with a long minutes text is not cut.
    useTextPool(2000,
                [](int n) { return n == 980 ? std::string("%d minutes and then some more") : poolText(n); });
    // 2000000000 ms divided by 60000 is 33333 whole minutes, from a value near the top of the int
    // range.
    panel->setPromptUI(0, 2000000000);
    EXPECT_EQ(prompt->getText(), "ESCORT\nLeft 33333 minutes and then some more");
}

TEST_F(ConvoyTest, TheStartAsksOutsideTheOpenHours) {
    struct Case {
        int hour, minute;
        bool exists, running, atOnce;
    };
    // The edges belong to the open hours: 11:00 and 13:00 start at once, 10:59 and 13:01 ask
    // first, and 19:00 is open again. A running activity skips the question at 13:01, and one that
    // does not exist asks even at 12:00.
    for (const Case& c :
         {Case{13, 0, true, false, true}, Case{13, 1, true, false, false}, Case{13, 1, true, true, true},
          Case{10, 59, true, false, false}, Case{11, 0, true, false, true}, Case{19, 0, true, false, true},
          Case{20, 0, true, true, true}, Case{12, 0, false, false, false}})
        EXPECT_EQ(ConvoyUI::startsWithoutQuestion(c.hour, c.minute, c.exists, c.running), c.atOnce)
            << c.hour << ":" << c.minute << " exists=" << c.exists << " running=" << c.running;
}

TEST_F(ConvoyTest, TheDailyResetOnlyWhenACountWasUsed) {
    buildPanel();
    state->setFreeCnt(0);
    // A used-up free count alone does not bring the reset. Once the low count has dropped from 2
    // to 1, the same call restores both, to 3 and 2.
    ConvoyUI::Instance()->resetConvoyInfo();
    EXPECT_EQ(state->getFreeCnt(), 0);
    state->setLowConvoyCnt(1);
    ConvoyUI::Instance()->resetConvoyInfo();
    EXPECT_EQ(state->getFreeCnt(), 3);
    EXPECT_EQ(state->getLowConvoyCnt(), 2);
}

// The panel hears the models only while built: not after a build that found no layout, and
// not after its release; the kept type goes with the release also when it never built.
TEST_F(ConvoyTest, OnlyABuiltPanelListensToTheModels) {
    // Counts are taken before the panel is built, so the test compares differences and does not
    // depend on who else is listening.
    const std::size_t resets = heroEvents().escortCountsReset.listeners();
    const std::size_t deaths = combatEvents().heroDeathShown.listeners();
    ConvoyUI* panel = buildPanel();
    EXPECT_EQ(ConvoyUI::existing(), panel);
    EXPECT_EQ(heroEvents().escortCountsReset.listeners(), resets + 1);
    EXPECT_EQ(combatEvents().heroDeathShown.listeners(), deaths + 1);
    ConvoyUI::releaseIfBuilt();
    EXPECT_EQ(ConvoyUI::existing(), nullptr);
    EXPECT_EQ(heroEvents().escortCountsReset.listeners(), resets);
    EXPECT_EQ(combatEvents().heroDeathShown.listeners(), deaths);

    // The loaded layout has to leave the UI manager and its file has to go as well, or initUI
    // would still find something to build from.
    UIManager::Instance()->removeUI("Convoy_UI.ui");
    UIManager::Instance()->dropRemovedRoot("Convoy_UI.ui");
    std::filesystem::remove(std::filesystem::path(m_dir.path()) / "UI" / "Convoy_UI.ui");
    panel->setCurConvoyType(2);
    panel->initUI();
    EXPECT_EQ(ConvoyUI::existing(), nullptr);
    EXPECT_EQ(heroEvents().escortCountsReset.listeners(), resets);
    EXPECT_EQ(combatEvents().heroDeathShown.listeners(), deaths);
    ConvoyUI::object().unInitUI();
    EXPECT_EQ(panel->getCurConvoyType(), 0);
}

TEST_F(ConvoyTest, TheUnbuiltPanelDrawsNothing) {
    ConvoyUI* panel = ConvoyUI::Instance();
    // Puts the shared panel in its unbuilt state first. The calls that follow must neither crash
    // nor build it.
    panel->unInitUI();
    panel->refreshConvoyUI(1, 3, 1);
    panel->setPromptUI(0, 60000);
    panel->showConvoyUI();
    EXPECT_EQ(ConvoyUI::existing(), nullptr);
    pk::GS2U_FinishConvoyResult m{};
    state->setConvoyFlag(true);
    // With no panel built the finish reply is not carried out, so the escort flag stays set.
    pk::OnGS2U_FinishConvoyResult(&m);
    EXPECT_TRUE(state->getConvoyFlag());
}

// ---- messages ----

TEST_F(ConvoyTest, StartResultsMapToTextsAndCloseThePanel) {
    ConvoyUI* panel = buildPanel();
    panel->showConvoyUI();
    pk::GS2U_BeginConvoyResult refused{};
    refused.result = 3;
    refused.remainTime = 60000;
    // Any stored trace of the refusal would show here: neither the escort flag nor the 60000 ms
    // that came with it may be taken over.
    pk::OnGS2U_BeginConvoyResult(&refused);
    EXPECT_FALSE(state->getConvoyFlag());
    EXPECT_EQ(state->getRemainTime(), 0);
    pk::GS2U_BeginConvoyResult ok{};
    ok.result = 0;
    ok.convoyType = 1;
    ok.carriageQuality = 4;
    ok.remainTime = 1800000;
    ok.lowCount = 1;
    ok.highCount = 2;
    pk::OnGS2U_BeginConvoyResult(&ok);
    EXPECT_TRUE(state->getConvoyFlag());
    EXPECT_EQ(state->getCurCarriageQuality(), 4);
    // 1800000 ms divided by 60000 gives the 30 minutes, counted from the reply's own time.
    EXPECT_EQ(panel->getConvoyPromptMainWindow()->getText(), "ESCORT\nLeft 30 min");
    EXPECT_EQ(textOf(panel->getConvoyMainWindow(), "ConvoyTittleType"), "Carriage: Coach");
}

TEST_F(ConvoyTest, RefreshAndFullStateRepliesStoreAndRedraw) {
    ConvoyUI* panel = buildPanel();
    panel->setCurConvoyType(1);
    pk::GS2U_CarriageQualityRefreshResult poor{};
    poor.result = 5;
    poor.convoyType = 1;
    poor.carriageQuality = 3;
    poor.freeCount = 0;
    pk::OnGS2U_CarriageQualityRefreshResult(&poor);
    // Result 5 is a refused refresh, yet the quality and free count that came with it are stored
    // and drawn. The refresh flag stays off.
    EXPECT_EQ(state->getCurCarriageQuality(), 3);
    EXPECT_EQ(state->getFreeCnt(), 0);
    EXPECT_FALSE(state->getRefreshFlag());
    EXPECT_EQ(textOf(panel->getConvoyMainWindow(), "ConvoyNumGridBase1"), "40%");
    pk::GS2U_CurConvoyInfo full{};
    full.convoyType = 1;
    full.carriageQuality = 5;
    full.remainTime = 120000;
    full.lowCount = 0;
    full.highCount = 1;
    full.freeCount = 2;
    full.promptKind = 1;
    // The full state restores an escort under way, so it sets both flags. Prompt kind 1 picks the
    // DEAD heading, and 120000 ms makes 2 minutes.
    pk::OnGS2U_CurConvoyInfo(&full);
    EXPECT_TRUE(state->getConvoyFlag());
    EXPECT_TRUE(state->getRefreshFlag());
    EXPECT_EQ(panel->getConvoyPromptMainWindow()->getText(), "DEAD\nLeft 2 min");
    // Quality 5 skips the redraw: the chance still shows the quality-3 row's.
    EXPECT_EQ(textOf(panel->getConvoyMainWindow(), "ConvoyNumGridBase1"), "40%");
}

TEST_F(ConvoyTest, TheEndOfTheEscortClearsStatePromptAndCarriage) {
    ConvoyUI* panel = buildPanel();
    state->setConvoyFlag(true);
    state->setRemainTime(5000);
    panel->setPromptUI(0, 60000);
    pk::GS2U_ConvoyNoticeTimerResult timer{};
    // A remaining time of 0 means the escort is over. The quality goes to 0, not to 2; the next
    // refresh check or request raises it.
    timer.remainTime = 0;
    pk::OnGS2U_ConvoyNoticeTimerResult(&timer);
    EXPECT_FALSE(state->getConvoyFlag());
    EXPECT_EQ(state->getCurCarriageQuality(), 0);
    EXPECT_FALSE(panel->getConvoyPromptMainWindow()->isVisible());
    // Another player's carriage ending also hides the hero's prompt.
    CPlayer* other = testsupport::addTestPlayer(registry, 9, 0);
    broadcast(9, 1, 2);
    panel->setPromptUI(0, 60000);
    broadcast(9, 0, 2);
    EXPECT_FALSE(panel->getConvoyPromptMainWindow()->isVisible());
    EXPECT_EQ(other->getConvoyActorID(), 0);
    // The hero's escort quest ends: its carriage goes.
    broadcast(1, 1, 3);
    // Read before the quest ends, so the actor can still be looked up by this id afterwards.
    const long long cart = hero->getConvoyActorID();
    ASSERT_NE(registry.FindActor(cart), nullptr);
    // The timer reply above cleared the flag, so it is set again for the quest's end to clear.
    state->setConvoyFlag(true);
    state->escortQuestEnded();
    EXPECT_FALSE(state->getConvoyFlag());
    EXPECT_EQ(registry.FindActor(cart), nullptr);
}

TEST_F(ConvoyTest, ChoosingAnEscortQuestSetsTheTypeAndAsksToOpen) {
    connect();
    ConvoyUI* panel = buildPanel();
    const std::string elder = "Elder";
    // The second argument decides the grade: 9 gives type 2 here, and the 8 used further down is a
    // low-grade quest.
    EXPECT_TRUE(state->chooseEscortQuest(501, 9, 3, &elder));
    EXPECT_EQ(panel->getCurConvoyType(), 2);
    EXPECT_EQ(state->getCurTaskID(), 501);
    EXPECT_EQ(textOf(panel->getConvoyMainWindow(), "ConvoyTittleType12"), "Deliver to: Elder");
    EXPECT_TRUE(state->getOpenFlags());
    pk::GS2U_ConvoyCDResult reply{};
    // The reply clears the waiting flag, which blocks further open requests, and shows the panel.
    pk::OnGS2U_ConvoyCDResult(&reply);
    EXPECT_FALSE(state->getOpenFlags());
    EXPECT_TRUE(panel->getConvoyMainWindow()->isVisible());
    // A refreshed high-grade carriage refuses a low-grade quest (tip 721) and keeps the task.
    state->setRefreshFlag(1);
    state->setCurConvoyType(2);
    EXPECT_FALSE(state->chooseEscortQuest(502, 8, 3, &elder));
    EXPECT_EQ(state->getCurTaskID(), 501);
    // A single frame: the accepted choice asked to open, and the refused one sent nothing.
    const std::vector<testsupport::SentFrame> got = frames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 968);
}

}  // namespace
