// The hero's buff slots and HP bar, the companion head, the PK mode, the kill counter and the
// fight-point roll.
#include <gtest/gtest.h>

#include <ctime>

#include "ReviveFixture.h"
#include "game/Actor/HeroEvents.h"

namespace revivetest {
namespace {

// The arrival time is the present second less the age, so duration 30 with age 100 gives a buff
// that ran out 70 seconds ago.
CharactorBuff buff(int id, int icon, int duration, int age = 0) {
    CharactorBuff b;
    b.id = id;
    b.icon = icon;
    b.duration = duration;
    b.arriveTime = static_cast<int>(std::time(nullptr)) - age;
    return b;
}

// Reads the slots from 1 to 4. The buff's id is carried in the widget's user data as a plain
// integer, not as a pointer to a record. A hidden slot reads as 0 whatever its user data still
// holds, so no test buff may use id 0.
std::vector<int> slotIds() {
    std::vector<int> ids;
    for (int i = 1; i <= 4; ++i) {
        UI* slot = headWidget("PlayerBufGrid" + std::to_string(i));
        ids.push_back(slot->isVisible() ? static_cast<int>(reinterpret_cast<intptr_t>(slot->getUserData()))
                                        : 0);
    }
    return ids;
}

std::string slotTime(int slot) {
    UI* w = headWidget("PlayerBufGrid" + std::to_string(slot));
    UI* icon = w ? w->findUI("headicon") : nullptr;
    return icon ? icon->getText() : "<none>";
}

TEST_F(MainScreenRevive, BuffSlotsShowTheFourNewestVisibleBuffsNewestFirst) {
    std::vector<CharactorBuff>& list = hero->getBuffList();
    // Arrival order: 11 oldest .. 17 newest; 13 is hidden by the table.
    for (int id : {11, 12, 13, 14, 15, 16, 17}) list.push_back(buff(id, id + 100, 0));
    // The list is the hero's own, held by reference, and editing it does not touch the widgets;
    // the slots are compared after a frame has refilled them.
    frame();
    EXPECT_EQ(slotIds(), (std::vector<int>{17, 16, 15, 14}));
    // Removing the newest moves every buff one slot up and brings 12 in, past the hidden 13.
    list.pop_back();
    frame();
    EXPECT_EQ(slotIds(), (std::vector<int>{16, 15, 14, 12}));
    // Only the oldest buff, 11, stays. The three slots behind it have to be hidden again, not left
    // showing their former buffs.
    list.resize(1);
    frame();
    EXPECT_EQ(slotIds(), (std::vector<int>{11, 0, 0, 0}));
    list.clear();
    frame();
    EXPECT_EQ(slotIds(), (std::vector<int>{0, 0, 0, 0}));
}

// SetUp has already loaded the screen once, so the Load here is a second one, run over a head that
// lost a widget in between.
TEST_F(MainScreenRevive, AHeadWithoutItsLevelStopsTheLoadAndItsFramesOnlyFillTheBuffSlots) {
    // A load that finds the head without its level (loaded layouts are taken as they are).
    UI* head = UIManager::Instance()->findUI("PlayerHead.ui");
    ASSERT_NE(head, nullptr);
    head->findUI("PlayerLevel")->removeFromParentAndCleanup(true);
    EXPECT_FALSE(hud().Load());

    // The load hid the companion head; a load run again by a frame would hide it again.
    UI* petHead = UIManager::Instance()->findUI("Pet_Head.ui");
    ASSERT_NE(petHead, nullptr);
    petHead->setVisible(true);
    hero->getBuffList().push_back(buff(11, 111, 0));
    // Several frames are run so that a load retried later than the first frame would show as well.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(petHead->isVisible());
    EXPECT_FALSE(hud().isLoaded());
    EXPECT_EQ(slotIds(), (std::vector<int>{11, 0, 0, 0}));
}

TEST_F(MainScreenRevive, BuffTimesShowHoursMinutesOrSeconds) {
    struct Case {
        int duration, age;
        const char* shown;
    };
    // More than 3600 seconds left shows whole hours, more than 60 whole minutes, the rest seconds.
    // Both limits are exclusive: 3600 reads as 60 minutes and 60 as 60 seconds. Fractions are cut,
    // so 9000 seconds, two and a half hours, shows 2. An overdue buff stops at 0 and does not go
    // negative.
    const Case cases[] = {
        {9000, 0, "2"}, {3601, 0, "1"}, {3600, 0, "60"}, {61, 0, "1"},
        {60, 0, "60"},  {45, 0, "45"},  {30, 100, "0"},  {0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        hero->getBuffList() = {buff(11, 111, c.duration, c.age)};
        frame();
        EXPECT_EQ(slotTime(1), c.shown);
    }
}

TEST_F(MainScreenRevive, TheHpBarIsClippedToTheLifeRatio) {
    UI* bar = headWidget("PlayerHP");
    // The expected widths rest on this layout width: 0.25 of 200 is 50. Ratios outside 0 to 1 are
    // held to the ends, so 1.5 clips at the full 200 and -1 at 0.
    ASSERT_EQ(bar->getWidth(), 200);
    for (const auto& [ratio, width] :
         {std::pair{0.25f, 50.f}, std::pair{1.5f, 200.f}, std::pair{-1.f, 0.f}}) {
        hud().updateHeroHPUI(false, ratio);
        ASSERT_NE(bar->getClip(), nullptr);
        EXPECT_FLOAT_EQ(bar->getClip()->size.width, width) << ratio;
    }
}

// Three states are walked in order: no roster hides the head, a roster with no companion out shows
// it bare, and a companion sent out fills it in.
TEST_F(MainScreenRevive, TheCompanionHeadFollowsTheRoster) {
    UI* head = hud().petHead();
    ASSERT_NE(head, nullptr);
    UI* level = head->findUI("TeamLevelMate1");
    hud().update(0.025f);
    EXPECT_FALSE(head->isVisible());

    pk::PetProperty roster;
    roster.level = 12;
    pk::AssistantPetInfo info;
    info.petId = 77;
    info.petDataId = 3;
    roster.pets = {info};
    CHeroPet::instance()->onPlayerAllPetInfo(roster);
    hud().update(0.025f);
    EXPECT_TRUE(head->isVisible());
    EXPECT_FALSE(level->isVisible());
    EXPECT_FALSE(head->findUI("MainSlot1")->isVisible());
    // With nobody out the head must carry no record, as its user data is otherwise a pointer to
    // the companion's data.
    EXPECT_EQ(head->getUserData(), nullptr);

    CHeroPet::instance()->setOutFightPetId(77);
    hud().update(0.025f);
    EXPECT_TRUE(level->isVisible());
    EXPECT_TRUE(head->findUI("TeamHp21")->isVisible());
    const PlayerPetData* data = CHeroPet::instance()->FindPlayerPetData(77);
    ASSERT_NE(data, nullptr);
    // The pointers themselves are compared: the head refers to the roster's own record, not to a
    // copy. The level shown below is the roster's 12, as the companion's info is given none here.
    EXPECT_EQ(head->getUserData(), data);
    EXPECT_EQ(level->getText(), "12");
    hud().UpdatePetHeadHPBar(0.5f);
    EXPECT_FLOAT_EQ(head->findUI("TeamHp21")->getClip()->size.width, 60.f);
}

TEST_F(MainScreenRevive, ThePKResultSetsTheModeAndTellsWhy) {
    struct Case {
        int result, mode;
        const char* tip;
    };
    // Results 1 to 5 each queue one text, while 0 and 6 are silent. The mode is taken from the
    // message in every case, even 9, for which the picture falls back to that of mode 0.
    const Case cases[] = {{1, 3, "T851"},  {2, 1, "T1662"}, {3, 2, "T1554"}, {4, 4, "T1555"},
                          {5, 5, "T2873"}, {0, 0, nullptr}, {6, 9, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The queue is emptied for each case, or the tips of earlier cases would be read along
        // with this one.
        MessageTips::instance()->unInit();
        pk::GS2U_PK_PKModeResult msg;
        msg.result = c.result;
        msg.pkMode = static_cast<int8_t>(c.mode);
        pk::OnGS2U_PK_PKModeResult(&msg);
        EXPECT_EQ(hero->getPKMode(), c.mode);
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
    EXPECT_STREQ(CGameMainUI::pkModePicture(9), CGameMainUI::pkModePicture(0));
}

TEST_F(MainScreenRevive, TheChooserOpensFromTheIconAndSendsTheChosenMode) {
    UI* chooser = UIManager::Instance()->findUI("main_battle.ui");
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->isVisible());
    tapWidget(headWidget("main_title41"));
    ASSERT_TRUE(chooser->isVisible());
    // While open, the chooser is the manager's only-message widget; closing it has to give that
    // up, which is checked at the end.
    EXPECT_EQ(UIManager::Instance()->getOnlyMessage(), chooser);
    tapWidget(chooser->findUI("null3"));
    // The request's body is a single byte holding the mode, here 2 for the third entry.
    EXPECT_EQ(sent(kPKChangeId, 1), std::vector<std::string>{std::string(1, '\2')});
    EXPECT_FALSE(chooser->isVisible());
    // The icon again toggles it open and closed without a request.
    CGameMainUI::OnBtnPlayerHead_PK(nullptr, nullptr);
    CGameMainUI::OnBtnPlayerHead_PK(nullptr, nullptr);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(UIManager::Instance()->getOnlyMessage(), nullptr);
    // Asking with 0 waits for every frame already sent, so a request caused by the toggling would
    // be counted here beside the first one.
    EXPECT_EQ(sent(kPKChangeId, 0).size(), 1u);
}

TEST_F(MainScreenRevive, TheKillCounterShowsItsLabelAndCount) {
    UI* button = headWidget("Pet_StateButton1");
    // The flag picks the label and its colour tag; the count goes on a second line, which is left
    // out when it is 0.
    hud().setPKKill(true, 3);
    EXPECT_EQ(button->getText(), "<O=8>Wanted</O>\n(3)");
    hud().setPKKill(false, 0);
    EXPECT_EQ(button->getText(), "Kills");
}

// The base info sets the kill counter from the hero's kill value, plain.
TEST_F(MainScreenRevive, TheBaseInfoShowsTheKillCount) {
    UI* button = headWidget("Pet_StateButton1");
    hero->setPK_Kill_Value(3);
    heroEvents().baseInfoArrived.emit(*hero);
    EXPECT_EQ(button->getText(), "Kills\n(3)");
    hero->setPK_Kill_Value(0);
    heroEvents().baseInfoArrived.emit(*hero);
    EXPECT_EQ(button->getText(), "Kills");
}

// Rolls a rise to its end and gives the seven digit texts.
std::vector<std::string> roll(CHero* hero, int old, int rise) {
    hero->setlastFightPoint(old);
    CGameMainUI& hud = CGameMainUI::object();
    hud.showPlayerFighting(rise);
    // The cap of 200 steps, 20 seconds of roll time, makes a roll that never stops fail its test
    // instead of hanging it.
    for (int i = 0; i < 200 && hud.fightRoll().running; ++i) hud.stepFightRoll(0.1f);
    std::vector<std::string> digits;
    UI* layout = UIManager::Instance()->findUI("FightChange.ui");
    for (int k = 1; k <= 7; ++k)
        digits.push_back(layout->findUI("changeFight" + std::to_string(k))->getText());
    return digits;
}

TEST_F(MainScreenRevive, TheRollEndsOnTheNewValueWithLeadingZerosBlank) {
    using V = std::vector<std::string>;
    // 9999 + 1 is 10000, five digits in seven places, so the first two stay blank while the zeros
    // after the 1 are shown.
    EXPECT_EQ(roll(hero, 9999, 1), (V{"", "", "1", "0", "0", "0", "0"}));
    EXPECT_TRUE(hud().fightResultShowing());
    EXPECT_EQ(UIManager::Instance()->findUI("FightChange.ui")->findUI("addFight")->getText(), "<O=11>+1</O>");
    // A rise while the result shows is dropped.
    hud().showPlayerFighting(50);
    EXPECT_FALSE(hud().fightRoll().running);
    // After a second the result and its layout go; the next rise loads the layout again.
    std::this_thread::sleep_for(std::chrono::milliseconds(1050));
    frame();
    EXPECT_FALSE(hud().fightResultShowing());
    UI* held = UIManager::Instance()->findUI("FightChange.ui");
    // The layout may be gone already or only marked for removal, and either counts as closed.
    EXPECT_TRUE(held == nullptr || held->isRemove());
    // 1234567 + 33 is 1234600: the carry changes the last three digits and leaves the first four
    // as they were.
    EXPECT_EQ(roll(hero, 1234567, 33), (V{"1", "2", "3", "4", "6", "0", "0"}));
    UI* second = UIManager::Instance()->findUI("FightChange.ui");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isRemove());
    EXPECT_TRUE(second->isVisible());
}

TEST_F(MainScreenRevive, EachDigitStepsAtItsOwnPace) {
    hero->setlastFightPoint(1234567);
    hud().showPlayerFighting(33);
    // A reference to the live state, so the checks after the steps see the digits as they have
    // moved.
    const CGameMainUI::FightRoll& r = hud().fightRoll();
    // Digits 0 to 3 roll in place and stop at their first step; 4 steps once, 5 and 6 wrap.
    EXPECT_EQ(std::vector<bool>(r.rolling, r.rolling + 7), std::vector<bool>(7, true));
    // Three steps make 0.3 s, which stops the roll midway: the digit at index 5 stands at 9 and
    // still has to wrap to its final 0.
    for (int i = 0; i < 3; ++i) hud().stepFightRoll(0.1f);
    EXPECT_EQ(r.digits[6], 0);  // 7 -> 8 -> 9 -> 0
    EXPECT_EQ(r.digits[5], 9);  // 6 -> 7 -> 8 -> 9
    EXPECT_EQ(r.digits[4], 6);  // one step at 0.2 s: 5 -> 6
}

}  // namespace
}  // namespace revivetest
