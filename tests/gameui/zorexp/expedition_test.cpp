// The expedition window: the stages page drawn from the stage reply (chapter, current stage,
// HP bars and covers, rewards), the client's own checks before a fight, the page chosen on
// opening, the companion selection and its saves, the matched-fight page, purchases and the
// operation result texts.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "ZorExpEnv.h"
#include "common/base/StringUtil.h"
#include "engine/FileUtils.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"

namespace {

using zorexptest::click;
using zorexptest::hp;
using zorexptest::member;

// Starts with three companions whose ambit levels match rows of the ambit table, and with the
// layout loaded. No stage reply has been sent yet, so a test sends one before it looks at page
// contents.
class ExpeditionTest : public zorexptest::ZorExpTest {
protected:
    void SetUp() override {
        ZorExpTest::SetUp();
        roster(
            {zorexptest::card(11, 101, 300), zorexptest::card(12, 102, 100), zorexptest::card(13, 103, 100)});
        exp = CZORExpedition::instance();
        ASSERT_TRUE(exp->isLoaded());
    }
    // The lookups start at a page and not at the window, because both pages use some of the same
    // widget names, "null2" and "GridBase1" among them.
    UI* stage(const std::string& name) const { return exp->getStagePage()->findUI(name); }
    UI* match(const std::string& name) const { return exp->getMatchPage()->findUI(name); }
    CZORExpedition* exp = nullptr;
};

TEST_F(ExpeditionTest, StageReplyDrawsTheChapterOfItsStage) {
    // The two items are the drops of map 3507 and must be known before the reply, which draws the
    // reward cells at once.
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[6001, "Shard", 3, 1, 2, "i6001", 0, 99], [6002, "Scale", 3, 1, 1, "i6002", 0, 99]]}]})");
    // Stage 3507 lies 7 past 3500. 7 / 5 + 1 gives chapter 2 and 7 % 5 + 1 gives stage 3, so the
    // rows are maps 3505 to 3509 and the third is marked as current.
    stageReply(3507, {}, {member(101, 1)});
    ASSERT_TRUE(exp->isShow());
    EXPECT_EQ(exp->getCurPage(), ZORExpedition_PVE);
    const char* names[] = {"Gate", "Bridge", "Tower", "Keep", "Throne"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(stage("name" + std::to_string(i))->getText(), names[i - 1]);
        EXPECT_EQ(stage("smtbxz" + std::to_string(i))->isVisible(), i == 3) << i;
    }
    EXPECT_EQ(stage("nul3")->getText(), "T3352 2-3");
    // Rewards of map 3507: items in cells 1 and 3 only, each the shared reward icon with its
    // tooltip.
    for (int j : {1, 3}) {
        // The reward icon is the cell's child with tag 1. The second drop of the map is 0, which
        // leaves its cell without a child.
        UI* icon = UI::asUI(stage("Grid" + std::to_string(j))->getChildByTag(1));
        ASSERT_NE(icon, nullptr) << j;
        const EventFunData* tap = icon->getUIEvent(TEventType_TouchEnded);
        EXPECT_TRUE(tap && tap->fun == &gShowShenMiTips) << j;
    }
    EXPECT_EQ(stage("Grid2")->getChildrenCount(), 0u);
    // The team's points: companion 101 at ambit level 300 counts 40.
    EXPECT_EQ(stage("null2")->getText(), "40");
}

TEST_F(ExpeditionTest, StageAtTheIntLimitsShowsItsChapterWithoutRows) {
    const struct {
        int stageId;
        // The labels follow the usual sum without wrapping. INT_MIN - 3500 is -2147487148; divided
        // by 5 it truncates to -429497429 with remainder -3, and adding 1 to each gives -429497428
        // and -2. The subtraction does not fit in an int, so the wider result is what these labels
        // pin down.
        const char* label;
    } cases[] = {{INT_MIN, "T3352 -429497428--2"}, {INT_MAX, "T3352 429496030-3"}};
    for (const auto& c : cases) {
        stageReply(c.stageId, {}, {member(101, 1)});
        EXPECT_EQ(stage("nul3")->getText(), c.label) << c.stageId;
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(stage("name" + std::to_string(i))->getText(), "") << c.stageId;
    }
}

TEST_F(ExpeditionTest, HpBarsFollowTheStageReplyAndAreFullOnTheMatchPage) {
    // One companion for each case: 101 has fallen, 102 is at half, 103 is not in the HP list, and
    // slot 4 stays empty, which hides its bar altogether.
    stageReply(3500, {hp(101, 0), hp(102, 50)}, {member(101, 1), member(102, 2), member(103, 3)},
               {member(101, 1)});
    // The widget's own width does not shrink with its clip, so it can be read from a bar that is
    // drawn empty. The test takes it as the full width of the other bars too.
    const float width = static_cast<float>(stage("hp1")->getWidth());
    EXPECT_FLOAT_EQ(clipWidth(stage("hp1")), 0.f);
    EXPECT_TRUE(stage("PanelBase1")->isVisible());
    EXPECT_FLOAT_EQ(clipWidth(stage("hp2")), width * 0.5f);
    EXPECT_FALSE(stage("PanelBase2")->isVisible());
    // Absent from the list: a full bar.
    EXPECT_FLOAT_EQ(clipWidth(stage("hp3")), width);
    EXPECT_FALSE(stage("hp4")->isVisible());
    EXPECT_FLOAT_EQ(exp->getPetHpPrecent(101), 0.f);
    // The HP list applies to the stages only. On the match page the same fallen companion counts
    // as full.
    exp->SwichPage(ZORExpedition_PVP);
    EXPECT_FLOAT_EQ(exp->getPetHpPrecent(101), 1.f);
}

// The current page's button shows its selected look (the down image), the other its normal one,
// on opening and after each page change; the touch's pressed flag, which hides that image, is
// left clear.
TEST_F(ExpeditionTest, OnlyTheCurrentPagesButtonIsLit) {
    stageReply(3500, {}, {member(101, 1)});
    // Joins the names of the lit buttons, so two lit at once give "PageButton1PageButton2" and
    // fail the comparison just as none would.
    const auto lit = [&] {
        std::string out;
        for (const char* name : {"PageButton1", "PageButton2"}) {
            UI* b = exp->getWindow()->findUI(name);
            if (!b) continue;
            if (b->isDown()) out += name;
            EXPECT_FALSE(b->isPressed()) << name;
        }
        return out;
    };
    EXPECT_EQ(lit(), "PageButton1");
    // Goes there, back and there again, so that each button is seen both gaining and losing its
    // lit look.
    const struct {
        ZORExpeditionType page;
        const char* lit;
    } cases[] = {{ZORExpedition_PVP, "PageButton2"},
                 {ZORExpedition_PVE, "PageButton1"},
                 {ZORExpedition_PVP, "PageButton2"}};
    for (const auto& c : cases) {
        exp->SwichPage(c.page);
        EXPECT_EQ(lit(), c.lit) << c.page;
    }
}

TEST_F(ExpeditionTest, EnteringNeedsAMemberWithHp) {
    connect();
    stageReply(3500, {hp(101, 0)}, {});
    // The first try has no team and gives T3383. The second has only 101, who is at 0 HP, and
    // gives T3392. Adding 102, who is not in the HP list and so counts as full, lets the third
    // through.
    exp->SendToEnterMap();
    exp->setTeamMember(true, 2, 101);
    exp->SendToEnterMap();
    EXPECT_EQ(tips(), (std::vector<std::string>{"T3383", "T3392"}));
    EXPECT_TRUE(exp->isShow());
    exp->setTeamMember(true, 4, 102);
    exp->SendToEnterMap();
    EXPECT_FALSE(exp->isShow());
    // The refused tries would have put their frames ahead of this one, so a single frame also
    // shows that they sent nothing.
    auto sent = sentOf(pk::U2GS_PveExpedition::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    auto ask = decode<pk::U2GS_PveExpedition>(sent[0]);
    // Operation 1 asks for the fight, while the saves further down carry 2. The fallen 101 is sent
    // along with the rest of the team, in slot order.
    EXPECT_EQ(ask.operation, 1);
    ASSERT_EQ(ask.team.size(), 2u);
    EXPECT_EQ(ask.team[0].petDataId, 101);
    EXPECT_EQ(ask.team[0].slot, 2);
    EXPECT_EQ(ask.team[1].slot, 4);
}

TEST_F(ExpeditionTest, ALaterReplyRebuildsBothTeamsAndSkipsBadSlots) {
    // Valid slots are 1 to 5. The members for slots 6 and 0 are dropped while the good one beside
    // them is kept.
    stageReply(3500, {}, {member(101, 1), member(102, 6), member(103, 0)}, {member(102, 5)});
    EXPECT_EQ(exp->teamMember(true, 1), 101);
    EXPECT_EQ(exp->teamMember(false, 5), 102);
    // A change made only on the client does not survive the next reply: the empty lists clear this
    // slot as well. An empty slot reads 0.
    exp->setTeamMember(true, 3, 103);
    stageReply(3500, {}, {});
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(exp->teamMember(true, slot), 0);
        EXPECT_EQ(exp->teamMember(false, slot), 0);
    }
}

TEST_F(ExpeditionTest, OpeningAfterAMatchedFightShowsTheMatchPage) {
    struct Case {
        bool fromMap;
        int last;
        int cur;
        ZORExpeditionType page;
    } cases[] = {
        {true, 3700, 1, ZORExpedition_PVP},
        {true, 1, 3700, ZORExpedition_PVP},
        {true, 3502, 1, ZORExpedition_PVE},
        {false, 3700, 3700, ZORExpedition_PVE},
    };
    for (const Case& c : cases) {
        hero->setLastMapID(c.last);
        hero->setCurMap(c.cur);
        // The flag is given with the request, but the page is checked only after the reply, which
        // opens the window. There is no connection here; the test supplies the reply itself.
        exp->SendToOpen(c.fromMap);
        stageReply(3500, {}, {});
        EXPECT_EQ(exp->getCurPage(), c.page) << c.fromMap << " " << c.last << " " << c.cur;
        EXPECT_EQ(exp->getMatchPage()->isVisible(), c.page == ZORExpedition_PVP);
        EXPECT_EQ(exp->getStagePage()->isVisible(), c.page == ZORExpedition_PVE);
        // Hides the window so that the next case goes through a fresh opening.
        exp->ShowUI(false);
    }
}

TEST_F(ExpeditionTest, ChoosingMovesACompanionWithinItsTeamAndSaves) {
    connect();
    // Companion 101 sits in both teams at different slots, so the test can tell a move within one
    // team from a change to both.
    stageReply(3500, {}, {member(101, 4)}, {member(101, 1)});
    click(stage("GridBase2"));
    EXPECT_EQ(exp->getCurSlot(), 2);
    ASSERT_TRUE(exp->getSelectPanel()->isVisible());
    UI* cell = exp->getSelectPanel()->findUI("list")->findUI("name_UI0");
    ASSERT_NE(cell, nullptr);
    // The mark shows that this companion is already in the team of the current page.
    EXPECT_TRUE(cell->findUI("choose")->isVisible());
    click(cell->findUI("GridBase1"));
    EXPECT_FALSE(exp->getSelectPanel()->isVisible());
    EXPECT_EQ(exp->teamMember(true, 2), 101);
    // The old slot is emptied, which keeps a companion from standing twice in one team.
    EXPECT_EQ(exp->teamMember(true, 4), 0);
    // The match team keeps it.
    EXPECT_EQ(exp->teamMember(false, 1), 101);
    auto sent = sentOf(pk::U2GS_PveExpedition::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    auto save = decode<pk::U2GS_PveExpedition>(sent[0]);
    EXPECT_EQ(save.operation, 2);
    // Only filled slots are sent, so the move leaves one entry, now for slot 2.
    ASSERT_EQ(save.team.size(), 1u);
    EXPECT_EQ(save.team[0].slot, 2);
}

TEST_F(ExpeditionTest, ClosingWithoutAChoiceStillSavesTheMatchTeam) {
    connect();
    stageReply(3500, {}, {}, {member(102, 3)});
    exp->SwichPage(ZORExpedition_PVP);
    click(match("GridBase1"));
    // Closing is enough to trigger the save. The team goes out unchanged, and target 0 stands for
    // no opponent, since this is a save and not a challenge.
    click(exp->getSelectPanel()->findUI("button2"));
    auto sent = sentOf(pk::U2GS_PvpExpedition::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    auto save = decode<pk::U2GS_PvpExpedition>(sent[0]);
    EXPECT_EQ(save.operation, 2);
    EXPECT_EQ(save.targetId, 0);
    ASSERT_EQ(save.team.size(), 1u);
    EXPECT_EQ(save.team[0].petDataId, 102);
}

TEST_F(ExpeditionTest, TakeOffEmptiesTheSlotOnlyWithASlotChosen) {
    stageReply(3500, {}, {member(102, 3)});
    // Slot 0 means that none is chosen. Taking off then does nothing and leaves the panel open;
    // with slot 3 chosen the same button empties the slot and closes the panel.
    exp->setCurSlot(0);
    exp->ShowSelectZOR(true);
    click(exp->getSelectPanel()->findUI("button1"));
    EXPECT_TRUE(exp->getSelectPanel()->isVisible());
    EXPECT_EQ(exp->teamMember(true, 3), 102);
    exp->setCurSlot(3);
    click(exp->getSelectPanel()->findUI("button1"));
    EXPECT_FALSE(exp->getSelectPanel()->isVisible());
    EXPECT_EQ(exp->teamMember(true, 3), 0);
}

TEST_F(ExpeditionTest, AChoiceWithoutASlotChangesNoSlotAndStillClosesWithTheSave) {
    connect();
    stageReply(3500, {}, {member(102, 3)});
    // Unlike taking off, picking a companion without a slot closes the panel. The save that
    // follows carries the team as it was, with 102 still in slot 3.
    exp->setCurSlot(0);
    exp->ShowSelectZOR(true);
    UI* cell = exp->getSelectPanel()->findUI("list")->findUI("name_UI0");
    ASSERT_NE(cell, nullptr);
    click(cell->findUI("GridBase1"));
    EXPECT_FALSE(exp->getSelectPanel()->isVisible());
    EXPECT_EQ(exp->teamMember(true, 3), 102);
    auto sent = sentOf(pk::U2GS_PveExpedition::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    auto save = decode<pk::U2GS_PveExpedition>(sent[0]);
    ASSERT_EQ(save.team.size(), 1u);
    EXPECT_EQ(save.team[0].slot, 3);
}

TEST_F(ExpeditionTest, TwelveCompanionsFillThreeRowsAndZeroHpShowsItsCover) {
    std::vector<pk::AssistantPetInfo> cards;
    for (int id = 101; id <= 112; ++id) cards.push_back(zorexptest::card(id, id, 100));
    roster(cards);
    stageReply(3500, {hp(104, 0)}, {});
    exp->setCurSlot(1);
    exp->ShowSelectZOR(true);
    UIScrollView* list = dynamic_cast<UIScrollView*>(exp->getSelectPanel()->findUI("list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getChildrenCount(), 12u);
    UI* last = list->findUI("name_UI11");
    ASSERT_NE(last, nullptr);
    // The place fits five cells to a row, 100 apart and 160 high: index 11 is row 11 / 5 = 2 and
    // column 11 % 5 = 1. The y value counts up from the bottom, so lower rows subtract more, and
    // the last 160 is the cell's own height.
    EXPECT_FLOAT_EQ(last->getPosition().x, 100.f);
    EXPECT_FLOAT_EQ(last->getPosition().y, static_cast<float>(list->getHeight() - 2 * 160 - 160));
    // Cells follow the roster's order from 0, so index 3 is companion 104, the one at 0 HP. Its
    // percentage is compared together with the red colour markup.
    UI* fallen = list->findUI("name_UI3");
    EXPECT_TRUE(fallen->findUI("PanelBase41")->isVisible());
    EXPECT_EQ(fallen->findUI("hp")->getText(), "<C=255,0,0>0%");
    EXPECT_FALSE(list->findUI("name_UI0")->findUI("PanelBase41")->isVisible());
}

pk::pvpPetTeam foe(long long id, const std::string& name, int job, int sex, int points) {
    pk::pvpPetTeam f;
    f.playerId = id;
    f.name = name;
    f.job = job;
    f.sex = sex;
    f.combatPower = points;
    return f;
}

TEST_F(ExpeditionTest, MatchReplyFillsSixRowsAndNamesMonsterTeams) {
    stageReply(3500, {}, {});
    exp->SwichPage(ZORExpedition_PVP);
    pk::GS2U_expeditionMatchUI m;
    // Job -1 makes the entry a monster team whose id is a monster id. The name and points then
    // come from the monster table, "Stone Troll" and 880, and the "x" and 1 sent here are not
    // shown.
    m.opponents.push_back(foe(3051, "x", -1, 0, 1));
    m.opponents.push_back(foe(77, "Ana<C=255,0,0>", 2, 1, 500));
    // Makes eight opponents for six rows. The number in the name equals the position, so "P6" in
    // the last row shows that the order is kept and the rest are left out.
    for (int i = 3; i <= 8; ++i) m.opponents.push_back(foe(i, "P" + std::to_string(i), 0, 0, i));
    m.team.push_back(member(102, 2));
    pk::OnGS2U_expeditionMatchUI(&m);
    EXPECT_EQ(match("name1")->getText(), "Stone Troll");
    EXPECT_EQ(match("combat1")->getText(), "T3390 880/880");
    // The row's button carries the opponent's id as its parameter.
    EXPECT_EQ(match("button1")->getParam64(), 3051);
    EXPECT_EQ(match("name2")->getText(), StringUtil::escapeRichText("Ana<C=255,0,0>"));
    // Guards the line before it: if escaping returned the name unchanged, that comparison would
    // pass with the markup still active.
    EXPECT_NE(match("name2")->getText(), "Ana<C=255,0,0>");
    EXPECT_EQ(match("name6")->getText(), "P6");
    EXPECT_EQ(exp->teamMember(false, 2), 102);
    EXPECT_EQ(match("null2")->getText(), "25");
    // Five challenges less the count in variant 27, which is 0 here. With 3 used the same label
    // reads 2.
    EXPECT_EQ(match("null")->getText(), "5");
}

// An opponent's portrait loads its picture's pack before it is drawn.
TEST_F(ExpeditionTest, OpponentPortraitsLoadTheirPicturesFirst) {
    testsupport::GLTestContext gl{8, 8};  // the pictures become textures
    ASSERT_TRUE(gl.ok()) << gl.error();
    // The two opponents below need exactly these pictures: job 2 with sex 1 gives 2 * 2 + 1 + 1 =
    // 6, and job 0 with sex 0 gives 1.
    for (int n : {1, 6})
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("Head/NpcHead/" + std::to_string(n) + ".pvr.ccz"),
                                   testsupport::encodePvrCcz(4, 4, testsupport::solidRgba(4, 4, 9, 9, 9))));
    auto held = [](const char* key) {
        const ImageResource* pack = ImageCenter::instance()->FindResource(key);
        return pack && pack->GetResourceState() == ResourceState_Loaded;
    };
    ASSERT_FALSE(held("6"));
    stageReply(3500, {}, {});
    exp->SwichPage(ZORExpedition_PVP);
    pk::GS2U_expeditionMatchUI m;
    m.opponents.push_back(foe(77, "Ana", 2, 1, 500));
    m.opponents.push_back(foe(78, "Bo", 0, 0, 400));
    pk::OnGS2U_expeditionMatchUI(&m);
    EXPECT_TRUE(held("6"));
    EXPECT_TRUE(held("1"));
}

TEST_F(ExpeditionTest, RefreshCooldownShowsWholeSecondsAndReturnsTheButton) {
    stageReply(3500, {}, {});
    exp->SwichPage(ZORExpedition_PVP);
    click(match("Button7"));
    EXPECT_FALSE(match("Button7")->isVisible());
    // The cooldown lasts 5 s. After one step 4.975 s remain, shown as 4 because fractions are cut
    // off. The 199 steps that follow bring the total to 200 * 0.025 = 5 s.
    exp->update(0.025f);
    EXPECT_EQ(match("button_7")->getText(), "00:00:04");
    for (int i = 0; i < 199; ++i) exp->update(0.025f);
    EXPECT_TRUE(match("Button7")->isVisible());
    EXPECT_FALSE(match("button_7")->isVisible());
}

TEST_F(ExpeditionTest, BuyingAChallengeChecksCountsThenQuotesThePrice) {
    struct Case {
        int used, bought;
        std::string tip, box;
    } cases[] = {
        {0, 0, "T3378", ""},
        {2, 10, "T3380", ""},
        {2, 3, "", "T3353 45/45"},
        // The edges: one challenge used is enough, and the tenth purchase is still offered.
        {1, 3, "", "T3353 45/45"},
        {2, 9, "", "T3353 99/99"},
    };
    stageReply(3500, {}, {});
    exp->SwichPage(ZORExpedition_PVP);
    for (const Case& c : cases) {
        // Tips and boxes pile up, so both are cleared before each case; otherwise the text of an
        // earlier case would be read again.
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
        CActiVariant::instance().setActVariant(27, c.used);
        // Variant 28 counts the purchases made, and the price is that of the next one: 3 bought
        // reads row 4 and quotes 45, 9 bought reads row 10 and quotes 99.
        CActiVariant::instance().setActVariant(28, c.bought);
        click(match("Add"));
        EXPECT_EQ(tips(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        EXPECT_EQ(zorexptest::boxText(), c.box);
    }
}

TEST_F(ExpeditionTest, ChallengeNeedsAMatchTeam) {
    connect();
    stageReply(3500, {}, {});
    exp->SwichPage(ZORExpedition_PVP);
    exp->SendToChallenge(42);
    EXPECT_EQ(tips(), std::vector<std::string>{"T3383"});
    // One member in the last slot is enough for a challenge. The window then closes and the target
    // id goes out as given.
    exp->setTeamMember(false, 5, 103);
    exp->SendToChallenge(42);
    EXPECT_FALSE(exp->isShow());
    auto sent = sentOf(pk::U2GS_PvpExpedition::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    auto ask = decode<pk::U2GS_PvpExpedition>(sent.back());
    EXPECT_EQ(ask.operation, 1);
    EXPECT_EQ(ask.targetId, 42);
    ASSERT_EQ(ask.team.size(), 1u);
    EXPECT_EQ(ask.team[0].slot, 5);
}

// Stands on the common fixture and not on ExpeditionTest, whose SetUp would load the layout before
// the test could take it away.
class MissingLayoutTest : public zorexptest::ZorExpTest {};

TEST_F(MissingLayoutTest, IsNotReadAgainUntilTheStateEnds) {
    const std::string layout = m_dir.file("UI/ZOR_yuanzheng.ui");
    const std::string kept = layout + ".kept";
    std::filesystem::rename(layout, kept);
    EXPECT_FALSE(CZORExpedition::instance()->isLoaded());
    std::filesystem::rename(kept, layout);
    eng::FileUtils::noteFileWritten(layout);  // the layout arrives
    // Removes the empty root that the failed load left behind, so the second refusal can come only
    // from the remembered failure.
    UIManager::Instance()->dropRemovedRoot("ZOR_yuanzheng.ui");
    // The next accesses remember the failure: the layout, now readable, is not read.
    EXPECT_FALSE(CZORExpedition::instance()->isLoaded());
    EXPECT_EQ(CZORExpedition::instance()->getWindow(), nullptr);
    // The next game state, once the empty root of the failed load is gone, reads it again.
    CZORExpedition::object().UnInit();
    UIManager::Instance()->dropRemovedRoot("ZOR_yuanzheng.ui");
    EXPECT_TRUE(CZORExpedition::instance()->isLoaded());
}

TEST_F(ExpeditionTest, OpponentPortraitsByClassAndSex) {
    // The number is job * 2 + 1, plus 1 for a sex other than 0: job 3 gives 7 and 8, and sex 2
    // counts like 1. A job outside 0 to 3 falls back to picture 1 whatever the sex.
    struct Case {
        int job, sex;
        const char* path;
    } cases[] = {{0, 0, "Head/NpcHead/1.png"}, {0, 1, "Head/NpcHead/2.png"}, {2, 1, "Head/NpcHead/6.png"},
                 {3, 0, "Head/NpcHead/7.png"}, {3, 2, "Head/NpcHead/8.png"}, {-1, 1, "Head/NpcHead/1.png"},
                 {4, 0, "Head/NpcHead/1.png"}};
    for (const Case& c : cases)
        EXPECT_EQ(CZORExpedition::opponentHead(c.job, c.sex), c.path) << c.job << c.sex;
}

TEST_F(ExpeditionTest, OperationResultsShowTheirTexts) {
    struct Case {
        int result;
        // Known results are negative and have a text of their own. The others, 0 and positive
        // values included, show the number itself, so an unexpected code stays readable.
        const char* text;
    } cases[] = {
        {-1, "T3373"},        {-5, "T3377"}, {-9, "T3383"}, {0, "MessageError:0"}, {-10, "MessageError:-10"},
        {3, "MessageError:3"}};
    for (const Case& c : cases) EXPECT_EQ(CZORExpedition::operResultText(c.result), c.text) << c.result;
}

TEST_F(ExpeditionTest, VariantTwentySevenRedrawsOnlyAnOpenWindow) {
    stageReply(3500, {}, {});
    exp->SwichPage(ZORExpedition_PVP);
    pk::ActVariantData v;
    v.index = 27;
    v.value = 3;
    pk::OnActVariantData(&v);
    EXPECT_EQ(match("null")->getText(), "2");
    exp->ShowUI(false);
    v.value = 4;
    pk::OnActVariantData(&v);
    // A redraw would have shown 5 - 4 = 1. The old 2 shows that the hidden window was left alone.
    EXPECT_EQ(match("null")->getText(), "2");
}

}  // namespace
