// The hero's aim and its panels: the candidate lists and the preferred target, the target frame
// (name, life bar, the four newest buffs), the buff list with its two rows, the head menu's
// fly-out and its capture checks, the life-bar trail and the hint bubbles.
#include <cmath>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "common/BuffCfg.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/OpenFunctionConfig.h"
#include "common/base/StringUtil.h"
#include "engine/Clock.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/Pet.h"
#include "game/Map/Map.h"
#include "gameui/BuffListUI.h"
#include "gameui/GuideSelfSetting.h"
#include "gameui/HpAnim.h"
#include "gameui/Target.h"
#include "gameui/TargetHeadMenu.h"
#include "protocol/player.h"
#include "protocol/toplist.h"
#include "support/SceneFileWriter.h"

// Own names: the folder's sources are compiled together.
namespace gameui_combat_target_test {

using namespace paneltest;

namespace {

class Being : public Charactor {
public:
    Being(long long id, ACTORTYPE type, int dataId, const std::string& name) {
        setActorID(id);
        setActorType(type);
        setDataID(dataId);
        SetName(name);
        Charactor::init();
    }
};

// Monster 10 is an ordinary kind, 11 a boss kind (monstertype 2).
const char* kMonsters = R"({"group": "monster", "tables": [{"name": "monster",
    "columns": ["id", "monstertype"], "rows": [[10, 0], [11, 2]]}]})";
// Buffs: 1-6 shown in the first row, 7 never shown, 8 in the second row.
const char* kBuffs = R"({"group": "buff", "tables": [{"name": "buff",
    "columns": ["Buff_id", "canBeenVisable", "BUFF_Type", "BUFF_ICON", "BuffName", "Buffdescribe"],
    "rows": [[1, 1, 0, 101, "Might", "Hits harder"], [2, 1, 0, 102, "Guard", "Takes less"],
             [3, 1, 0, 103, "Haste", "Moves faster"], [4, 1, 0, 104, "Focus", "Aims better"],
             [5, 1, 0, 105, "Calm", "Rests"], [6, 1, 0, 106, "Fury", "Rages"],
             [7, 0, 0, 107, "Hidden", "Not shown"], [8, 1, 1, 108, "Poison", "Hurts"]]}]})";

// Gives every test the monster and buff tables, its own actor registry and a hero with id 1. The
// panels and the aim are shared objects that outlive a test, so what a test builds or aims at has
// to be undone in TearDown.
class CombatPanels : public PanelTest {
protected:
    // The rows must be written before the init() calls that read them. A failed ASSERT ends SetUp
    // early; the test body is then skipped, but TearDown still runs.
    void SetUp() override {
        PanelTest::SetUp();
        writeGroup(kMonsters);
        writeGroup(kBuffs);
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        ASSERT_TRUE(BuffCfg::instance()->init("buff"));
        registry.makeCurrent();
        hero = add(1, ACTORTYPE_HERO, 0, "Hero");
        registry.SetHero(hero);
    }
    // The panels are released first, while the registry still holds the actors they may point at.
    // The frame goes before the aim is emptied, the same order as when the world is left.
    void TearDown() override {
        Target::releaseIfBuilt();
        Target::aim().leaveWorld();
        CTargetHeadMenu::releaseIfBuilt();
        BuffListUI::releaseIfBuilt();
        CGuideSelfSetting::instance()->UnInit();
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    // The creator's reference is dropped once the registry has the actor, so the returned pointer
    // is borrowed: it is good only while the actor stays registered and must not be used after
    // DelActor or released again.
    Being* add(long long id, ACTORTYPE type, int dataId, const std::string& name) {
        auto* b = new Being(id, type, dataId, name);
        registry.AddActor(b);
        b->release();
        return b;
    }
    // Sets only the dead flag. The actor stays in the registry, so a candidate rejected after this
    // is rejected for being dead, not for being missing.
    static void kill(Actor* a) { a->setStateFlag(ActorState_Dead); }
    // Whole seconds, the unit in which a buff's arrival and duration are compared.
    static long long now() { return eng::Clock::wallTimeMilliseconds() / 1000; }
    // Stamps the arrival with the current second, so a buff added with 125 starts with its full
    // 125 seconds left.
    static void addBuff(Charactor* c, int id, int duration) {
        CharactorBuff b;
        b.arriveTime = static_cast<int>(now());
        b.id = id;
        b.duration = duration;
        c->AddBuff(b);
    }
    ActorManager registry;
    Being* hero = nullptr;
};

}  // namespace

// Monsters and players are separate candidates, and a living player wins over monsters added
// earlier. getTarget() is not a plain getter: it throws out dead candidates while it chooses and
// can set the current target.
TEST_F(CombatPanels, ALegalPlayerIsPreferredAndDeadCandidatesGiveWay) {
    Target* t = Target::instance();
    ASSERT_TRUE(t->isInit());
    Being* wolf = add(20, ACTORTYPE_MONSTER, 10, "Wolf");
    Being* bear = add(21, ACTORTYPE_MONSTER, 10, "Bear");
    Being* rival = add(30, ACTORTYPE_PLAYER, 0, "Rival");
    t->addTarget(20);
    t->addTarget(21);
    // Among monsters the order of adding decides: 20 came before 21.
    EXPECT_EQ(t->getPreferredID(), 20);
    t->addTarget(30);
    t->addTarget(30);  // no duplicate
    EXPECT_EQ(t->getTarget_Player().size(), 1u);
    EXPECT_EQ(t->getTarget(), 30);
    EXPECT_EQ(t->getTargetID(), 30);  // a player becomes the current target

    kill(rival);
    EXPECT_EQ(t->getTarget(), 20);  // the first legal monster
    // The dead player was removed from its list by the getTarget() call just above, not by kill().
    EXPECT_TRUE(t->getTarget_Player().empty());
    kill(wolf);
    EXPECT_EQ(t->getTarget(), 21);
    kill(bear);
    // 0 is the answer when no candidate is left.
    EXPECT_EQ(t->getTarget(), 0);
    EXPECT_TRUE(t->isTargetEmpty());

    // The id is looked up when it is added, so an id without an actor never enters the list.
    t->addTarget(999);  // no such actor
    EXPECT_FALSE(t->isInTargetList(999));
}

// Three ways to reach the same thing: existing() only reports a built frame and gives null without
// one, object() gives the aim without building, and instance() builds the frame when it is not
// there.
TEST_F(CombatPanels, TheAimIsModelStateAndItsFrameExistsOnlyOnceBuilt) {
    // The hero's navigation aims before the frame is built: the candidates live in the object.
    EXPECT_EQ(Target::existing(), nullptr);
    add(20, ACTORTYPE_MONSTER, 10, "Wolf");
    Target::object().addTarget(20);
    EXPECT_EQ(Target::object().getPreferredID(), 20);
    EXPECT_EQ(Target::existing(), nullptr);
    Target* built = Target::instance();
    EXPECT_EQ(Target::existing(), built);
    // The frame is built onto the object that already holds the candidates, so nothing aimed at
    // before the build is lost.
    EXPECT_EQ(built, &Target::object());
    built->SetCurTargetID(20);
    // Leaving the world releases the frame and empties the aim.
    Target::releaseIfBuilt();
    Target::aim().leaveWorld();
    EXPECT_EQ(Target::existing(), nullptr);
    EXPECT_EQ(Target::object().getTargetID(), 0);
}

// Setting the target and showing it are two steps. SetCurTargetID fills in the name at once, but
// the frame stays hidden until refresh() makes it look at the aim again.
TEST_F(CombatPanels, TheFrameShowsWhatTheGameLayerAimsAt) {
    Target* t = Target::instance();
    add(21, ACTORTYPE_MONSTER, 11, "Ogre LV12");
    // As a tap on the actor does: the aim takes it and the frame is asked to look again.
    TargetState::get().SetCurTargetID(21);
    EXPECT_EQ(t->getRoot()->findUI("TargetName")->getText(), "Ogre");
    EXPECT_FALSE(t->getRoot()->isVisible());
    TargetState::get().refresh();
    EXPECT_TRUE(t->getRoot()->isVisible());
    EXPECT_EQ(t->getLastShownID(), 21);
    // The level label does not come from the name: the 12 in "Ogre LV12" is cut from the name and
    // does not turn up here.
    EXPECT_EQ(t->getRoot()->findUI("TargetLevel")->getText(), "0");

    // What the frame drops, the game layer no longer aims at: the actor leaves the registry.
    registry.DelActor(21);
    t->updataTargetHP();
    EXPECT_FALSE(t->getRoot()->isVisible());
    EXPECT_EQ(TargetState::get().getTargetID(), 0);
    EXPECT_EQ(TargetState::get().getTargetKind(), 0);
}

// A player's name is plain text in the frame.
TEST_F(CombatPanels, APlayersNameIsPlainTextInTheFrame) {
    // The name is shaped like a colour tag on purpose. Passed through unescaped, it would colour
    // the label instead of being shown as typed.
    Target* t = Target::instance();
    const std::string name = "<C=255,0,0>Rival";
    add(30, ACTORTYPE_PLAYER, 0, name);
    TargetState::get().SetCurTargetID(30);
    EXPECT_EQ(t->getRoot()->findUI("TargetName")->getText(), StringUtil::escapeRichText(name));
}

// A companion's name is its owner's typing and stays text; a crop's name is the crop's own
// markup (the owner's line in the quality's colour) and keeps its colour.
TEST_F(CombatPanels, TheFrameShowsACropsColouredNameAndACompanionsNameAsText) {
    Target* t = Target::instance();
    const std::string crop = "<C=30,200,30>Ann's Berry bush\n</C>";
    // The companion's angle brackets become the look-alike characters U+2039 and U+203A. Its
    // expected text is split into two literals because a hex escape takes in every hex digit after
    // it: written in one piece, the C after \xB9 would be read as part of the escape.
    const struct {
        long long id;
        ACTORTYPE type;
        std::string name;
        std::string shown;
    } cases[] = {
        {40, ACTORTYPE_PET, "<C=1,2,3>Rex",
         "\xE2\x80\xB9"
         "C=1,2,3\xE2\x80\xBARex"},
        {41, ACTORTYPE_PLANT, crop, crop},
    };
    // No refresh() is needed in the loop, as the name label is filled by SetCurTargetID itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        add(c.id, c.type, 0, c.name);
        TargetState::get().SetCurTargetID(c.id);
        EXPECT_EQ(t->getRoot()->findUI("TargetName")->getText(), c.shown);
    }
}

TEST_F(CombatPanels, AReleasedOrOrphanedFrameHearsNothing) {
    TargetEvents& events = targetEvents();
    // The counts are taken before the frame is built and compared as differences, so listeners
    // that are already there do not disturb the test.
    const size_t changed = events.targetChanged.listeners();
    const size_t refresh = events.refresh.listeners();
    const size_t offered = events.useItemOffered.listeners();
    Target* t = Target::instance();
    EXPECT_EQ(events.targetChanged.listeners(), changed + 1);
    EXPECT_EQ(events.refresh.listeners(), refresh + 1);
    EXPECT_EQ(events.useItemOffered.listeners(), offered + 1);
    Target::instance();  // built once: subscribed once
    EXPECT_EQ(events.refresh.listeners(), refresh + 1);
    Target::releaseIfBuilt();
    EXPECT_EQ(events.targetChanged.listeners(), changed);
    EXPECT_EQ(events.refresh.listeners(), refresh);
    EXPECT_EQ(events.useItemOffered.listeners(), offered);

    // The aim goes on without its frame.
    add(21, ACTORTYPE_MONSTER, 11, "Ogre");
    TargetState::get().SetCurTargetID(21);
    TargetState::get().refresh();
    EXPECT_EQ(TargetState::get().getTargetID(), 21);
    // Release takes the root and the subscriptions, but the object itself stays, so t may still be
    // asked for its root and answers null.
    EXPECT_EQ(t->getRoot(), nullptr);

    // A frame whose UI layer was emptied under it is dropped when an event asks for it, before
    // it touches a widget of the gone root.
    t = Target::instance();
    ASSERT_NE(t->getRoot(), nullptr);
    // Both calls take the widgets away without telling Target, which is therefore still subscribed
    // when the next event arrives.
    manager().clear();
    layer()->removeAllChildrenWithCleanup(true);
    // 21 is already the current target, and setting the same living id again changes nothing. The
    // aim is cleared first so that the next line is a real change.
    TargetState::get().clearCurrent();
    TargetState::get().SetCurTargetID(21);
    TargetState::get().refresh();
    EXPECT_EQ(Target::existing(), nullptr);
    // Dropping the orphaned frame also ends its subscription, so the count is back where it was
    // before the first build.
    EXPECT_EQ(events.refresh.listeners(), refresh);
    EXPECT_EQ(TargetState::get().getTargetID(), 21);
    // The next ask builds it again on a root of its own.
    t = Target::instance();
    EXPECT_EQ(t->getRoot(), UIManager::Instance()->findUI(Target::kFile));
    EXPECT_EQ(events.refresh.listeners(), refresh + 1);
}

// The attack choice and the current target are different things: getTarget() returns any legal
// monster, but makes it the current target, and so shows the frame, only if its table row is a
// boss kind.
TEST_F(CombatPanels, OnlyBossKindsBecomeTheCurrentTargetThroughTheAttackChoice) {
    Target* t = Target::instance();
    add(20, ACTORTYPE_MONSTER, 10, "Wolf LV3");
    add(21, ACTORTYPE_MONSTER, 11, "Ogre LV12");
    t->addTarget(20);
    EXPECT_EQ(t->getTarget(), 20);
    // Monster 10 has monstertype 0, so it is chosen for the attack while the current target stays
    // 0.
    EXPECT_EQ(t->getTargetID(), 0);
    EXPECT_FALSE(t->getRoot()->isVisible());

    // Without this, 20 would still be first in the list and getTarget() would go on choosing it
    // instead of the boss.
    t->clearTarget();
    t->addTarget(21);
    EXPECT_EQ(t->getTarget(), 21);
    EXPECT_EQ(t->getTargetID(), 21);
    EXPECT_TRUE(t->getRoot()->isVisible());
    EXPECT_EQ(t->getRoot()->findUI("TargetName")->getText(), "Ogre");

    // clearTarget leaves the frame and the current target alone.
    t->clearTarget();
    EXPECT_EQ(t->getTargetID(), 21);
    EXPECT_TRUE(t->getRoot()->isVisible());
}

TEST_F(CombatPanels, NamesLoseTheirLevelSuffixOnlyAfterAWord) {
    // The suffix goes together with the space before it. "LV9 King" keeps its LV9 because no word
    // stands in front of it.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Wolf LV10", "Wolf"}, {"LV9 King", "LV9 King"}, {"Ogre", "Ogre"}, {"Old Boar LV3", "Old Boar"}};
    for (const auto& c : cases) EXPECT_EQ(Target::nameWithoutLevel(c.name), c.shown) << c.name;
}

// The time left is the duration minus the elapsed seconds, divided down without rounding. Above
// 3600 it is shown in hours, above 60 in minutes, otherwise in seconds: 7300 gives 2 hours, 125
// gives 2 minutes, 59 stays 59. The limits belong to the smaller unit, so 3600 shows as 60 minutes
// and 60 as 60 seconds.
TEST_F(CombatPanels, BuffTimesShowWholeHoursMinutesOrSeconds) {
    // Two cases look alike but differ: a duration of 0 gives no text at all, while a buff past its
    // end (30 seconds long, 45 elapsed) gives "0" and not a negative number.
    const struct {
        int duration;
        long long elapsed;
        const char* text;
    } cases[] = {{7300, 0, "2"}, {125, 0, "2"}, {59, 0, "59"},   {0, 0, ""},     {60, 0, "60"},
                 {30, 45, "0"},  {61, 0, "1"},  {3600, 0, "60"}, {3601, 0, "1"}, {1, 0, "1"}};
    for (const auto& c : cases)
        EXPECT_EQ(Target::buffTimeText(1000, c.duration, 1000 + c.elapsed), c.text) << c.duration;
}

// The frame reads its target's life in updataTargetHP() and sets the width of the bar's clip from
// it. The same call notices a target that is dead or gone and hides the frame.
TEST_F(CombatPanels, TheFrameFollowsItsTargetsLifeAndDropsAGoneTarget) {
    Target* t = Target::instance();
    Being* ogre = add(21, ACTORTYPE_MONSTER, 11, "Ogre");
    ogre->setperlife(0.f, 1);
    t->SetCurTargetID(21);
    t->update();
    UI* bar = t->getRoot()->findUI("TargetHp");
    ASSERT_NE(bar->getClip(), nullptr);
    EXPECT_FLOAT_EQ(bar->getClip()->size.width, 200.f);  // a life of 0 draws full on update
    t->updataTargetHP();
    EXPECT_FLOAT_EQ(bar->getClip()->size.width, 0.f);  // and empties from the next frame
    ogre->setperlife(0.5f, 2);
    t->updataTargetHP();
    // Half a life on a bar 200 wide leaves 100 visible.
    EXPECT_FLOAT_EQ(bar->getClip()->size.width, 100.f);

    // The same id again changes nothing while it lives, and clears the id once it is dead.
    t->SetCurTargetID(21);
    EXPECT_EQ(t->getTargetID(), 21);
    kill(ogre);
    t->SetCurTargetID(21);
    EXPECT_EQ(t->getTargetID(), 0);
    // Setting a dead target again only clears the id. The frame is still on screen until the next
    // updataTargetHP() hides it.
    EXPECT_TRUE(t->getRoot()->isVisible());
    t->updataTargetHP();
    EXPECT_FALSE(t->getRoot()->isVisible());

    // A target that leaves the registry hides the frame.
    add(22, ACTORTYPE_MONSTER, 11, "Imp");
    t->SetCurTargetID(22);
    t->update();
    ASSERT_TRUE(t->getRoot()->isVisible());
    registry.DelActor(22);
    t->updataTargetHP();
    EXPECT_FALSE(t->getRoot()->isVisible());
    EXPECT_EQ(t->getTargetID(), 0);
}

TEST_F(CombatPanels, ATargetFadingOutAfterItsDeathHidesTheFrame) {
    Target* t = Target::instance();
    Being* ogre = add(21, ACTORTYPE_MONSTER, 10, "Ogre");
    Being* imp = add(22, ACTORTYPE_MONSTER, 10, "Imp");
    // Both actors are put in the dead state first, and that alone does not hide the frame: it is
    // still visible after the update below.
    for (Being* b : {ogre, imp}) b->setStateForce(CharactorState_Dead, 0);
    t->SetCurTargetID(21);
    t->update();
    ASSERT_TRUE(t->getRoot()->isVisible());
    imp->setStateForce(CharactorState_Vanish, 0);  // another actor: the frame stays
    EXPECT_TRUE(t->getRoot()->isVisible());
    ogre->setStateForce(CharactorState_Vanish, 0);
    // The frame hides within the state change itself. There is no update call in between.
    EXPECT_FALSE(t->getRoot()->isVisible());
    EXPECT_EQ(t->getTargetID(), 0);
}

// Buffs fill the slots from the newest to the oldest. A buff whose row says it is not visible is
// skipped without leaving a gap, and a buff without a row counts as visible.
TEST_F(CombatPanels, TheFrameShowsTheFourNewestVisibleBuffs) {
    Target* t = Target::instance();
    Being* ogre = add(21, ACTORTYPE_MONSTER, 11, "Ogre");
    for (int id : {1, 2, 7, 3, 4, 5}) addBuff(ogre, id, 125);
    // Buff 99 is put straight into the list with everything but its arrival and id at 0, so it is
    // the newest entry and has no duration.
    ogre->getBuffList().push_back(
        CharactorBuff{static_cast<int>(now()), 99, 0, 0, 0, 0, 0});  // no row: shown
    t->SetCurTargetID(21);
    t->update();
    t->updataTargetBuff(0.f);
    // Newest first: 99, 5, 4, 3; the hidden buff 7 takes no slot.
    for (int i = 0; i < Target::kBuffSlots; ++i) EXPECT_TRUE(t->getBuffGrid(i)->isVisible()) << i;
    // A buff without a duration gets no time text. Slot 1 holds buff 5, whose 125 seconds are
    // shown as 2 minutes; a few seconds lost while the test runs do not change that.
    EXPECT_EQ(t->getBuffIcon(0)->getText(), "");
    EXPECT_EQ(t->getBuffIcon(1)->getText(), "2");
    ogre->DelBuff(99);
    ogre->DelBuff(5);
    ogre->DelBuff(4);
    ogre->DelBuff(3);
    // Buffs 1, 2 and 7 are left. 2 and 1 move up into the first two slots, 7 is still skipped, and
    // the two unused slots have to be hidden again.
    t->updataTargetBuff(0.f);
    EXPECT_TRUE(t->getBuffGrid(0)->isVisible());
    EXPECT_TRUE(t->getBuffGrid(1)->isVisible());
    EXPECT_FALSE(t->getBuffGrid(2)->isVisible());
    EXPECT_FALSE(t->getBuffGrid(3)->isVisible());
}

// The cells are numbered through both rows: a row has twelve, so cell 0 starts the first row and
// cell 12 the second. The buff's type in the table decides the row.
TEST_F(CombatPanels, TheBuffListSplitsItsRowsClampsThemAndClosesWithoutItsCharacter) {
    BuffListUI* list = BuffListUI::instance();
    ASSERT_NE(list->getRoot(), nullptr);
    // Buff 8 is added after 1, and the later 7 is not visible, so 8 is the newest buff that can be
    // shown.
    for (int id : {1, 8, 7}) addBuff(hero, id, 30);
    list->Open(hero, 560, 370);
    EXPECT_TRUE(list->getRoot()->isVisible());
    list->update(0.f);
    EXPECT_EQ(list->gridBuff(0), 1);
    EXPECT_EQ(list->gridBuff(12), 8);
    EXPECT_FALSE(list->grid(1)->isVisible());
    // The first listed buff (the newest, in the second row) is selected by itself.
    EXPECT_TRUE(list->marker()->isVisible());
    EXPECT_EQ(list->nameLabel()->getText(), "Poison");
    // Picks by cell number, not by buff id: cell 0 holds buff 1, "Might".
    list->onSelectBuff(0);
    EXPECT_EQ(list->describeLabel()->getText(), "Hits harder");

    // More buffs than a row holds: twelve show, the oldest are left out.
    for (int i = 0; i < 14; ++i)
        hero->getBuffList().push_back(CharactorBuff{static_cast<int>(now()), 2, 0, 0, 0, 0, 0});
    // The first row now has fifteen candidates, fourteen of buff 2 and the older buff 1, for
    // twelve cells. Newest first, cell 11 still holds a 2 and buff 1 no longer has a cell.
    list->update(0.f);
    for (int i = 0; i < BuffListUI::kColumns; ++i) EXPECT_TRUE(list->grid(i)->isVisible()) << i;
    EXPECT_EQ(list->gridBuff(11), 2);

    // The list can lose its character while it is open. The update that follows finds none and
    // closes the list together with its selection marker.
    list->setShowBuffCharactor(nullptr);
    list->update(0.f);
    EXPECT_FALSE(list->getRoot()->isVisible());
    EXPECT_FALSE(list->marker()->isVisible());
    list->Open(nullptr, 0, 0);
    EXPECT_FALSE(list->getRoot()->isVisible());
}

TEST_F(CombatPanels, TheHeadMenuFliesOutAndBackAndNeverShowsTheSeventhButton) {
    CTargetHeadMenu* menu = CTargetHeadMenu::instance();
    ASSERT_TRUE(menu->isInit());
    // A reference, so the checks below see the button's state change with each update.
    const TargetMenuData& first = menu->button(0);
    ASSERT_NE(first.button, nullptr);
    // show() makes the menu visible but moves nothing yet; the flight starts with the next update.
    menu->show(true, false);
    EXPECT_TRUE(menu->getRoot()->isVisible());
    EXPECT_EQ(first.state, TargetMenuData::Closed);
    menu->update(0.025f);  // starts the fly-out
    EXPECT_EQ(first.state, TargetMenuData::Opening);
    const eng::Point a = first.button->getPosition();
    menu->update(0.025f);
    const eng::Point b = first.button->getPosition();
    // 12.5 units in 0.025 seconds is a speed of 500 units a second. The distance is measured along
    // the path, so it holds whatever direction the button flies in.
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 12.5f, 0.01f);
    // 200 steps of 0.025 seconds are 5 seconds, enough for up to 2500 units at that speed.
    for (int i = 0; i < 200; ++i) menu->update(0.025f);
    EXPECT_EQ(first.state, TargetMenuData::Open);
    // The flight ends on openPos itself and does not overshoot by part of a step.
    EXPECT_EQ(first.button->getPosition(), first.openPos);
    EXPECT_FALSE(menu->button(CTargetHeadMenu::kHiddenButton).button->isVisible());

    menu->show(false, false);
    menu->show(false, false);  // a second close does nothing
    for (int i = 0; i < 200; ++i) menu->update(0.025f);
    EXPECT_EQ(first.state, TargetMenuData::Closed);
    EXPECT_FALSE(first.button->isVisible());
    EXPECT_FALSE(menu->button(CTargetHeadMenu::kHiddenButton).button->isVisible());
}

TEST_F(CombatPanels, ThePortraitOfAPlayerTogglesTheHeadMenu) {
    Target* t = Target::instance();
    add(30, ACTORTYPE_PLAYER, 0, "Rival");
    t->SetCurTargetID(30);
    t->update();
    UI* portrait = t->getPortrait();
    // The portrait has a touch handler once a player is shown. The handler function is then called
    // directly, without a simulated touch.
    ASSERT_NE(portrait->getUIEvent(TEventType_TouchBegan), nullptr);
    onTargetHeadUP(portrait, nullptr);
    EXPECT_TRUE(CTargetHeadMenu::instance()->isOpen());
    EXPECT_EQ(CTargetHeadMenu::instance()->getPlayerID(), 30);
    // Hiding the frame must take the menu with it, since the menu acts on the player the frame was
    // showing.
    t->HideTargetInfo();
    EXPECT_FALSE(CTargetHeadMenu::instance()->isOpen());
    EXPECT_EQ(t->getTargetID(), 0);
}

// The bar is cut from the left: the clip's origin is the bar's width times the life that is
// missing. On 200 units, a life of 0.5 gives 100, 0.25 gives 150 and 0.75 gives 50.
TEST_F(CombatPanels, ALifeBarTrailsALossOneUnitAFrameAndFollowsARiseAtOnce) {
    UI* front = uitest::widget("front", 0, 0, 200, 20);
    UI* back = uitest::widget("back", 0, 0, 200, 20);
    layer()->addChild(front);
    layer()->addChild(back);
    CHpAnim* anim = CHpAnim::instance();
    anim->AddHpAndBack(AnimHpType_Target, front, back, true);
    anim->SetPerLife(AnimHpType_Target, 0.5f);  // no clip yet: nothing changes
    EXPECT_EQ(front->getClip(), nullptr);
    // SetPerLife only moves a clip that is already there, so both bars get one by hand, set to
    // half a life.
    front->SetClip(eng::Rect(100, 0, 200, 20));
    back->SetClip(eng::Rect(100, 0, 200, 20));
    anim->SetPerLife(AnimHpType_Target, 0.25f);
    EXPECT_FLOAT_EQ(front->getClip()->origin.x, 150.f);
    EXPECT_FLOAT_EQ(back->getClip()->origin.x, 100.f);
    // The back bar has 50 units to catch up, one per Update whatever time is passed in. After 49
    // updates it stands at 149, and the fiftieth ends the trail.
    for (int i = 0; i < 49; ++i) anim->Update(0.025f);
    EXPECT_FLOAT_EQ(back->getClip()->origin.x, 149.f);
    anim->Update(0.025f);
    EXPECT_FLOAT_EQ(back->getClip()->origin.x, 150.f);
    EXPECT_FALSE(anim->bar(AnimHpType_Target)->isTrailing());

    anim->SetPerLife(AnimHpType_Target, 0.75f);  // a rise moves both at once
    EXPECT_FLOAT_EQ(front->getClip()->origin.x, 50.f);
    EXPECT_FLOAT_EQ(back->getClip()->origin.x, 50.f);
    EXPECT_FALSE(anim->bar(AnimHpType_Target)->isTrailing());
    // The shared animation was given widgets that belong to this test's layer, so it has to let go
    // of them here.
    anim->UnInit();
}

// A bubble is known by its id: showing 20 a second time adds no second bubble. It hangs on the
// anchor as a child, so its position is relative to the anchor.
TEST_F(CombatPanels, HintBubblesAreUniqueBounceAndLeaveWhenStopped) {
    UI* anchor = uitest::widget("anchor", 300, 300, 64, 64);
    layer()->addChild(anchor);
    CGuideSelfSetting* guide = CGuideSelfSetting::instance();
    guide->Show(20, anchor, GuideShowMode_Left, 2606, false, true, 100000.f);
    guide->Show(20, anchor, GuideShowMode_Left, 2606, false, true, 100000.f);
    ASSERT_EQ(guide->bubbles().size(), 1u);
    UI* bubble = guide->bubbles().front().widget;
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->getPositionX(), -142.f);
    guide->Update(0.5f);
    // The bubble swings 40 units out in half a second and is back at its start after a full one.
    EXPECT_FLOAT_EQ(bubble->getPositionX(), -102.f);
    guide->Update(0.5f);
    EXPECT_FLOAT_EQ(bubble->getPositionX(), -142.f);

    // Mode 5, reached by a cast, adds no bubble, so the count stays at the one from id 20.
    guide->Show(21, anchor, static_cast<GuideShowMode>(5), 2606, false, false, 0.f);
    EXPECT_EQ(guide->bubbles().size(), 1u);

    guide->StopShow(20);
    // StopShow only marks the bubble. It is removed in the next Update, even one with no time
    // passed, so a stop cannot change the list in the middle of a pass over it.
    EXPECT_EQ(guide->bubbles().size(), 1u);
    guide->Update(0.f);
    EXPECT_TRUE(guide->bubbles().empty());
    EXPECT_TRUE(anchor->getChildren().empty());
}

TEST_F(CombatPanels, TheCaptureIsRefusedOnMapsThatForbidItAndAskedForElsewhere) {
    // One scene for every map; maps 501-510, 600 and 39 and maps of another type refuse with
    // text 2472, a map whose "prohibit" is 0 with text 559.
    testsupport::SceneSpec scene;
    // Every map row below names scene 1, so this one 16 by 16 scene has to be on disk before a map
    // is initialized.
    scene.rows.assign(16, std::string(16, '.'));
    ASSERT_TRUE(testsupport::writeFile(m_dir.file("Map/Map1.scn"), testsupport::writeSceneFile(scene)));
    writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
        "columns": ["id", "type", "name", "MapScn", "prohibit"],
        "rows": [[505, 1, "Arena", 1, 1], [600, 1, "Hall", 1, 1], [39, 1, "Keep", 1, 1],
                 [12, 2, "Dungeon", 1, 1], [7, 1, "Square", 1, 0], [8, 1, "Field", 1, 1]]}]})");
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    // The maps' scene data is read from the rows of its first use: an earlier test may have made
    // it from rows of its own.
    MapCfg::instance()->init(&MapSettingCfg::instance()->getMap());
    connect();
    add(30, ACTORTYPE_PLAYER, 0, "Rival");
    CTargetHeadMenu* menu = CTargetHeadMenu::instance();
    // Five maps refuse, each for a reason of its own: 505 by its range, 600 and 39 by their ids,
    // 12 by its type and 7 by its "prohibit" of 0. Map 8 has none of these and is the only one
    // that lets the request out.
    const struct {
        int map;
        bool sent;
    } cases[] = {{505, false}, {600, false}, {39, false}, {12, false}, {7, false}, {8, true}};
    for (const auto& c : cases) {
        Map* map = Map::create();
        // Holds the map through the round and is matched by the release() at its end. The registry
        // is told to forget the map before that, so it is not left with a pointer to a released
        // one.
        map->retain();
        map->setActorManager(&registry);
        registry.setMap(map);
        map->initialize(MapSettingCfg::instance()->getMapSettingCfgData(c.map));
        // Empties the pending texts, so the count below belongs to this map alone.
        MessageTips::instance()->unInit();
        menu->setPlayerIDAndName(30, "Rival");
        menu->show(true, false);
        menu->onIconClick(5);
        // A refusal leaves exactly one text and a sent request leaves none. The menu closes in
        // both cases.
        EXPECT_EQ(MessageTips::instance()->getPendingTexts().size(), c.sent ? 0u : 1u) << c.map;
        EXPECT_FALSE(menu->isOpen()) << c.map;
        registry.setMap(nullptr);
        map->unInitialize();
        map->release();
    }
    // Counted over all six maps, which proves that the refused clicks sent no request as well as
    // showing a text.
    int asked = 0;
    for (const auto& f : frames(1))
        if (f.id == pk::U2GS_HeroActive::kId) ++asked;
    EXPECT_EQ(asked, 1);

    // With the coolie function (row 28) locked, text 1616, and the menu closes at once.
    std::string rows;
    // Builds forty rows with ids 1 to 40, "[1, 1, 1, 1], [2, 1, 1, 1]" and so on, so that row 28
    // exists and can be locked by hand.
    for (int i = 0; i < 40; ++i) rows += (i ? ", [" : "[") + std::to_string(i + 1) + ", 1, 1, 1]";
    writeGroup(R"({"group": "gongneng", "tables": [{"name": "gongneng",
        "columns": ["id", "type", "isShowPanel", "level"], "rows": [)" +
               rows + "]}]}");
    ASSERT_TRUE(OpenFunctionConfig::instance()->init("gongneng"));
    OpenFunctionConfig::instance()->getOpenFunctionItem(28)->isOpen = false;
    Map* map = Map::create();
    map->retain();
    map->setActorManager(&registry);
    registry.setMap(map);
    // Map 8 allowed the capture above, so a refusal here can only come from the locked function.
    map->initialize(MapSettingCfg::instance()->getMapSettingCfgData(8));
    MessageTips::instance()->unInit();
    menu->show(true, false);
    // Brings the buttons out first. Otherwise the check that button 0 is hidden after the click
    // would prove nothing.
    menu->update(1.f);
    ASSERT_TRUE(menu->button(0).button->isVisible());
    menu->onIconClick(5);
    EXPECT_EQ(MessageTips::instance()->getPendingTexts().size(), 1u);
    EXPECT_FALSE(menu->isOpen());
    // No update runs after the click: this close skips the flight back that show(false, false)
    // makes.
    EXPECT_FALSE(menu->button(0).button->isVisible());
    OpenFunctionConfig::instance()->init("");
    registry.setMap(nullptr);
    map->unInitialize();
    map->release();
}

// The menu needs only the id it was given. No actor 31 is registered here, and the request still
// carries 31.
TEST_F(CombatPanels, TheLookIconAsksForTheWholeLookOfTheMenusPlayer) {
    connect();
    CTargetHeadMenu* menu = CTargetHeadMenu::instance();
    menu->setPlayerIDAndName(31, "Rival");
    menu->show(true, false);
    menu->onIconClick(0);
    auto look = m_server->received<pk::RequestLookPlayer>(1);
    ASSERT_EQ(look.size(), 1u);
    EXPECT_EQ(look[0].playerId, 31);
    EXPECT_EQ(look[0].lookType, 0);
}

TEST_F(CombatPanels, ACompanionInTheFrameShowsItsNewLevel) {
    Target* t = Target::instance();
    CPet* pet = CPet::node();
    pet->setActorID(31);
    pet->setLevel(4);
    registry.AddActor(pet);
    TargetState::get().SetCurTargetID(31);
    TargetState::get().refresh();
    ASSERT_TRUE(t->getRoot()->isVisible());
    EXPECT_EQ(t->getRoot()->findUI("TargetLevel")->getText(), "4");
    // The change is reported by id with the old and the new level. It has to reach both the actor
    // and the label, without a refresh() from the caller.
    CHeroPet::instance()->onPetLevelChange(31, 4, 5);
    EXPECT_EQ(pet->getLevel(), 5);
    EXPECT_EQ(t->getRoot()->findUI("TargetLevel")->getText(), "5");
}

}  // namespace gameui_combat_target_test
