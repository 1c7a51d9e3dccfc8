// The revive box: what a death opens by map and auto-play, the countdown, the two revives and
// the requests they send.
#include <gtest/gtest.h>

#include "ReviveFixture.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UIScrollView.h"
#include "common/base/StringUtil.h"
#include "game/Chat/Chat.h"
#include "game/Contest/ContestState.h"
#include "gameui/StrengthGrowUp.h"

namespace revivetest {
namespace {

// The killer's name is plain text in the box.
TEST_F(MainScreenRevive, TheKillersNameIsPlainText) {
    const std::string name = "<C=255,0,0>Wolf";
    hud().crate_deathUI(name);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(boxWidget("text2")->getText(), "Killed by " + StringUtil::escapeRichText(name));
}

// The time left starts at 15. 0.1 takes it to 14.9, 0.85 to 14.05 and fourteen whole seconds to
// 0.05, so nothing may be sent yet. The next 0.1 passes zero, and that step sends the request.
TEST_F(MainScreenRevive, TheBoxCountsDownAndRevivesInTownWhenTimeRunsOut) {
    hud().crate_deathUI("Wolf");
    ASSERT_TRUE(box()->isVisible());
    // While open, the box is also registered as the UI manager's only message. Reviving has to
    // clear that registration as well as hide the box, which the end of the test checks.
    EXPECT_EQ(UIManager::Instance()->getOnlyMessage(), box());
    EXPECT_EQ(boxWidget("text2")->getText(), "Killed by Wolf");
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // line is left unchecked.
    EXPECT_EQ(boxWidget("text1")->getText().rfind("Died at ", 0), 0u);
    EXPECT_EQ(boxWidget("textBox1")->getText(), "15 s");

    // 14 shows during the whole second between 15 and 14 seconds left.
    hud().updateReborn(0.1f);
    EXPECT_EQ(boxWidget("textBox1")->getText(), "14 s");
    hud().updateReborn(0.85f);
    EXPECT_EQ(boxWidget("textBox1")->getText(), "14 s");
    for (int i = 0; i < 14; ++i) hud().updateReborn(1.f);
    EXPECT_TRUE(sent(kRebornId, 0).empty());
    hud().updateReborn(0.1f);
    EXPECT_EQ(boxWidget("textBox1")->getText(), "0 s");
    // The body is a single byte: 0 asks for a revive in town, 1 for one in place. The string is
    // built with a count because the literal "\0" would convert to an empty string.
    EXPECT_EQ(sent(kRebornId, 1), std::vector<std::string>{std::string(1, '\0')});
    // A negative countdown means stopped. Later updates must leave it alone, or each of them would
    // send another request.
    EXPECT_LT(hud().reviveCountdown(), 0.f);
    // One request only, and the box waits for the server's revive.
    hud().updateReborn(1.f);
    // The list holds every request sent since the test began, so a size of 1 proves that the extra
    // second added none. The 0 passed here does not limit what is returned.
    EXPECT_EQ(sent(kRebornId, 0).size(), 1u);
    EXPECT_TRUE(box()->isVisible());

    hud().onHeroRevived();
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(UIManager::Instance()->getOnlyMessage(), nullptr);
}

// The killer's chosen name is shown as typed: markup in it is not taken as markup.
TEST_F(MainScreenRevive, TheKillersNameIsShownAsTyped) {
    const std::string name = "<C=255,0,0>Wolf";
    // Escaping must change this name. If it did not, the comparison below would also pass for a
    // name shown raw.
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    hud().crate_deathUI(name);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(boxWidget("text2")->getText(), "Killed by " + StringUtil::escapeRichText(name));
}

// The killer's chosen name is shown as typed in the death line of the system channel too.
TEST_F(MainScreenRevive, TheKillersNameIsShownAsTypedInTheDeathLine) {
    const std::string name = "<C=255,0,0>Wolf";
    const std::string shown = " slain by " + StringUtil::escapeRichText(name);
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    hud().crate_deathUI(name);
    const std::list<ChatText>& lines = CChat::instance()->getChatTexts();
    ASSERT_FALSE(lines.empty());
    const ChatText& line = lines.front();
    EXPECT_EQ(line.channel, ChatChannel_System);
    // Eight characters stand in front of the text, and their content is not compared. Checking the
    // full length first rules out extra text and keeps substr(8) from throwing on a shorter line.
    ASSERT_EQ(line.text.size(), 8 + shown.size()) << line.text;
    EXPECT_EQ(line.text.substr(8), shown);
}

// Map 1 offers both revives, map 705 only the one in town. Map 6 offers neither button and no
// remark, and counts from 3 instead of 15, so there the countdown is the way out of the box.
TEST_F(MainScreenRevive, TheMapDecidesTheButtonsTheRemarkAndTheCountdown) {
    struct Case {
        int map;
        bool inPlace, inTown;
        const char* remark;
        const char* countdown;
    };
    const Case cases[] = {
        {1, true, true, "Revive soon", "15 s"},
        {6, false, false, "", "3 s"},
        {705, false, true, "Revive soon", "15 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        hero->setCurMap(c.map);
        hud().crate_deathUI("Wolf");
        EXPECT_TRUE(box()->isVisible());
        EXPECT_EQ(boxWidget("YES")->isVisible(), c.inPlace);
        EXPECT_EQ(boxWidget("Button11")->isVisible(), c.inTown);
        EXPECT_EQ(boxWidget("text3")->getText(), c.remark);
        EXPECT_EQ(boxWidget("textBox1")->getText(), c.countdown);
        // Closes the box before the next row, so each map is judged on a newly opened one.
        hud().onHeroRevived();
    }
}

// Whole steps from 3 leave exactly 2, 1 and 0, and a whole number is shown as itself. The fourth
// step keeps "0 s" instead of going negative, and one request in all has gone out by then.
TEST_F(MainScreenRevive, ACountdownOfThreeSecondsShowsEachSecondAndRevivesInTown) {
    hero->setCurMap(6);
    hud().crate_deathUI("Wolf");
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        hud().updateReborn(1.f);
        shown.push_back(boxWidget("textBox1")->getText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2 s", "1 s", "0 s", "0 s"}));
    EXPECT_EQ(sent(kRebornId, 1), std::vector<std::string>{std::string(1, '\0')});
}

// Arena map 605 and map 124 skip the box whatever auto-play does. Elsewhere three things must hold
// together: auto-play on, a stone in the bag and a map whose revive value is 0. The three
// auto-play rows take away one condition at a time.
TEST_F(MainScreenRevive, SomeDeathsReviveWithoutABox) {
    struct Case {
        const char* what;
        int map;
        bool autoPlay;
        int items;
        bool boxless;
    };
    const Case cases[] = {
        {"arena map", 605, false, 0, true},
        {"map 124", 124, false, 0, true},
        {"auto-play with stones where revive is 0", 1, true, 3, true},
        {"auto-play without stones", 1, true, 0, false},
        {"auto-play where revive is 1", 2, true, 3, false},
        {"a plain death", 1, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->setCurMap(c.map);
        // The stones have to be in the bag before the death, because crate_deathUI decides at once
        // between the box and the delayed revive.
        if (c.items) giveReviveItems(c.items);
        CGameHangUp* h = CGameHangUp::GetInstance();
        h->setGuaji(c.autoPlay);
        h->setFuHuo(c.autoPlay);
        h->setGoOnGuaji(c.autoPlay);
        hud().crate_deathUI("Wolf");
        EXPECT_EQ(hud().delayedRevivePending(), c.boxless);
        EXPECT_EQ(box()->isVisible(), !c.boxless);
        // A box means auto-play is off; without one it runs on to revive by itself.
        EXPECT_EQ(h->getGuaji(), c.boxless && c.autoPlay);
        // From here on the case is undone: the delayed revive is run, the box closed, auto-play
        // reset and the bag rebuilt empty with 40 cells. Without that, the three stones of one row
        // would still be there for "auto-play without stones" and make it boxless.
        hud().renwufuhuo();
        hud().onHeroRevived();
        resetAutoPlay();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
    }
}

// The two delayed revives differ in what they ask for: yanchifuhuo sends 1, in place, and
// renwufuhuo sends 0, in town. The first also clears the pending mark and swaps the revive flag
// for the one that resumes auto-play.
TEST_F(MainScreenRevive, TheBoxlessRevivesAskInTownOrInPlaceAndResumeAutoPlay) {
    giveReviveItems(3);
    CGameHangUp* h = CGameHangUp::GetInstance();
    h->setGuaji(true);
    h->setFuHuo(true);
    hud().crate_deathUI("Wolf");
    ASSERT_TRUE(hud().delayedRevivePending());
    hud().yanchifuhuo();
    EXPECT_FALSE(hud().delayedRevivePending());
    EXPECT_EQ(sent(kRebornId, 1), std::vector<std::string>{std::string(1, '\1')});
    EXPECT_FALSE(h->getFuHuo());
    EXPECT_TRUE(h->getGoOnGuaji());

    hero->setCurMap(605);
    hud().crate_deathUI("Wolf");
    hud().renwufuhuo();
    // The first part of the test already sent one request, so two are expected and the new one is
    // at index 1.
    const auto bodies = sent(kRebornId, 2);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1], std::string(1, '\0'));
}

TEST_F(MainScreenRevive, ReviveInPlaceWantsTheStoneAndStopsTheCountdown) {
    hud().crate_deathUI("Wolf");
    tapWidget(boxWidget("YES"));
    EXPECT_EQ(tips(), std::vector<std::string>{"No Revive Stone left"});
    EXPECT_TRUE(sent(kRebornId, 0).empty());
    // The refused revive leaves the countdown running.
    EXPECT_GT(hud().reviveCountdown(), 10.f);
    // 15 less 1 is 14, which shows that the refused tap neither stopped nor restarted the
    // countdown.
    hud().updateReborn(1.f);
    EXPECT_EQ(boxWidget("textBox1")->getText(), "14 s");

    giveReviveItems(2);
    tapWidget(boxWidget("YES"));
    EXPECT_EQ(sent(kRebornId, 1), std::vector<std::string>{std::string(1, '\1')});
    EXPECT_LT(hud().reviveCountdown(), 0.f);
    // Twenty seconds are more than the 14 that were left. A countdown still running would pass
    // zero here and add a town request to the one in place.
    for (int i = 0; i < 20; ++i) hud().updateReborn(1.f);
    EXPECT_EQ(sent(kRebornId, 0).size(), 1u);
}

TEST_F(MainScreenRevive, RevivesRefusedOnTheMapSendNothing) {
    // With stones in the bag, a refusal can only come from the map and not from the missing-stone
    // check.
    giveReviveItems(2);
    struct Case {
        int map;
        bool inPlace;
    };
    // In place: not on type-6 maps nor on maps 201 to 499; in town: not on type-6 maps.
    for (const Case& c : {Case{6, true}, Case{250, true}, Case{6, false}}) {
        SCOPED_TRACE(c.map);
        hero->setCurMap(c.map);
        // Drops the tip of the previous row, since the comparison below expects exactly one.
        MessageTips::instance()->unInit();
        // The handlers are called directly because map 6 hides both buttons. They have to refuse
        // by themselves and not rely on the button being out of reach.
        if (c.inPlace)
            CGameMainUI::RebornByPos(nullptr, nullptr);
        else
            CGameMainUI::RebornBycity(nullptr, nullptr);
        EXPECT_EQ(tips(), std::vector<std::string>{"T896"});
    }
    EXPECT_TRUE(sent(kRebornId, 0).empty());
}

TEST_F(MainScreenRevive, InTheTerritoryWarTheInPlaceButtonOffersOneAnswerThatRevivesInTown) {
    giveReviveItems(2);
    hud().crate_deathUI("Wolf");
    ContestState::get().setTerriorWarState(true);
    tapWidget(boxWidget("YES"));
    // The war state is shared by the whole process, so it is put back before the first assertion
    // that could end the test early.
    ContestState::get().setTerriorWarState(false);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI* war = MessageBoxUI::getBoxs().back();
    EXPECT_EQ(war->getTitleText()->getText(), "T36");
    EXPECT_EQ(war->getContentText()->getText(), "T1729");
    EXPECT_TRUE(war->getRoot()->findUI("YES")->isVisible());
    EXPECT_FALSE(war->getRoot()->findUI("NO")->isVisible());
    // The refusal leaves the box and its countdown running.
    EXPECT_TRUE(sent(kRebornId, 0).empty());
    EXPECT_GT(hud().reviveCountdown(), 10.f);

    // Any answer revives in town and stops the countdown.
    MSGFun answer = war->GetMSGFun();
    MessageBoxUI::deleteBox(war);
    answer(enMSG_No, nullptr, nullptr);
    EXPECT_EQ(sent(kRebornId, 1), std::vector<std::string>{std::string(1, '\0')});
    EXPECT_LT(hud().reviveCountdown(), 0.f);
}

TEST_F(MainScreenRevive, TheTownButtonRevivesInTownAndMarksTheArrivalOnMapSeven) {
    hero->setCurMap(7);
    hud().crate_deathUI("Wolf");
    tapWidget(boxWidget("Button11"));
    EXPECT_EQ(sent(kRebornId, 1), std::vector<std::string>{std::string(1, '\0')});
    EXPECT_TRUE(hero->getGangGangDead());
    EXPECT_LT(hud().reviveCountdown(), 0.f);
}

// A tag of -1 marks a suggestion slot as empty; SetPictureShow stores the chosen index as the tag,
// here 2. The last call passes a null widget, which must simply be tolerated.
TEST_F(MainScreenRevive, SuggestionsWithoutAListAreEmptyAndTaggedNone) {
    hud().crate_deathUI("Wolf");
    for (const char* name : {"null1", "null2", "null3"}) {
        UI* hint = boxWidget(name);
        EXPECT_EQ(hint->getTag(), -1) << name;
        EXPECT_EQ(hint->getIconTex(), nullptr) << name;
        EXPECT_EQ(hint->getRenderBatch(), nullptr) << name;
    }
    CGameMainUI::SetPictureShow(boxWidget("null1"), 2);
    EXPECT_EQ(boxWidget("null1")->getTag(), 2);
    // A click on a suggestion opens its growth area.
    EventFunData* click = boxWidget("null1")->getUIEvent(TEventType_TouchEnded);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->fun, &OnSelectBtnToStrength);
    CGameMainUI::SetPictureShow(nullptr, 2);
}

}  // namespace
}  // namespace revivetest

namespace revivetest {
namespace {

// The order matters: a roll is running, the screen is unloaded, and then the widgets go. A pointer
// or a roll that survived UnLoad would be used by the calls that follow.
TEST_F(MainScreenRevive, BetweenLeavingAndEnteringTheGameTheScreenIgnoresTheHero) {
    // Leaving the game in the middle of a roll: UnLoad and the leave steps, then the UI manager
    // drops every root.
    hero->setlastFightPoint(100);
    hud().showPlayerFighting(5);
    ASSERT_TRUE(hud().fightRoll().running);
    hud().UnLoad();
    worldlife::run(WorldPhase::Leave);
    UIManager::Instance()->clear();
    if (eng::Node* l = layer()) l->removeAllChildrenWithCleanup(true);
    // Objects held by the autorelease pool live until it is emptied. Clearing it makes sure that
    // the old widgets are not kept alive by the pool while the calls below run.
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    // What the hero's messages reach meanwhile touches none of the old widgets.
    hud().updateHeroHPUI(false, 0.5f);
    hud().UpdatePetHeadHPBar(0.5f);
    hud().crate_deathUI("Wolf");
    hud().onHeroRevived();
    hud().setPKKill(true, 2);
    hud().OnPKModeChange(1, 2);
    // Without a screen a new fight value must not start a roll; the same call after Load does.
    hud().showPlayerFighting(10);
    EXPECT_FALSE(hud().fightRoll().running);
    EXPECT_FALSE(hud().delayedRevivePending());
    EXPECT_TRUE(sent(kRebornId, 0).empty());
    // Entering again builds the screen afresh.
    ASSERT_TRUE(hud().Load());
    hud().crate_deathUI("Wolf");
    EXPECT_TRUE(box()->isVisible());
    hud().showPlayerFighting(10);
    EXPECT_TRUE(hud().fightRoll().running);
}

}  // namespace
}  // namespace revivetest

namespace revivetest {
namespace {

TEST_F(MainScreenRevive, TheSuperSkillListIsLoadedHiddenAndScrollsVertically) {
    UI* layout = UIManager::Instance()->findUI("main_superskill.ui");
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(layout->isVisible());
    // The cast gives null both for a missing widget and for one of another type, so the next check
    // covers both.
    auto* list = dynamic_cast<UIScrollView*>(layout->findUI("pageequipmentz1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetScrollType(), ScrollViewType_Vertical);
}

}  // namespace
}  // namespace revivetest
