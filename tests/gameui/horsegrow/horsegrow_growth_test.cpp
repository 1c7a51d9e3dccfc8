// The mount window's frame and growth page: a mount record drawn, the money and material
// checks before a growth request, the results' tips, the close warning and a rebuild.
#include <memory>

#include "HorseGrowEnv.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/WaitingUI.h"
#include "gameui/HotActiveTip/HotActiveTip.h"
#include "gameui/SpecialBuffList.h"
#include "graphics/Animation.h"
#include "support/WorldStep.h"

namespace horsegrowtest {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class HorseGrowthTest : public HorseGrowTest {};

TEST_F(HorseGrowthTest, BuildsHiddenOnTheGrowthPage) {
    ASSERT_TRUE(window->isInit());
    UI* root = window->getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isVisible());
    ASSERT_NE(page(HorseGrowPanel_Grow), nullptr);
    ASSERT_NE(page(HorseGrowPanel_Transformation), nullptr);
    // The preview and feed pages are not built with the window, so code that reaches for them must
    // expect null.
    EXPECT_EQ(page(HorseGrowPanel_Preview), nullptr);
    EXPECT_EQ(page(HorseGrowPanel_Feed), nullptr);
    EXPECT_TRUE(root->findUI("PageBtnGrow")->isDown());
    EXPECT_FALSE(root->findUI("PageBtnYL")->isDown());
    EXPECT_EQ(window->getSelectTransformationID(), -1);
}

TEST_F(HorseGrowthTest, RecordDrawsStarsAttributesAndTheNextRank) {
    // Level 35 is rank 3 with five stars lit, out of the ten slots that rank 3 has.
    window->Update(record(35, 50));
    UI* grow = page(HorseGrowPanel_Grow);
    // From level 0 the stars 1 to 5 pulse; the redraw follows when the last pulse ends.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(shown(grow, ("starOpen" + std::to_string(i)).c_str()), i <= 5) << i;
    // Stands in for the end of the last pulse, so the test need not step the frames up to it.
    window->UpdateStar();
    EXPECT_EQ(window->getHorseLevel(), 35);
    EXPECT_EQ(window->getHorseID(), 77);
    // Rank 3, pool text 1537, star 5 and pool text 1538, joined without spaces.
    EXPECT_EQ(text(grow, "horseLevel"), "3T15375T1538");
    EXPECT_EQ(text(grow, "curStar"), "5");
    EXPECT_EQ(text(grow, "nextStar"), "6");
    EXPECT_EQ(text(grow, "curHorseName"), "Horse35");
    // The right-hand side shows the first level of the next rank, not the next level: from 35 that
    // is 40.
    EXPECT_EQ(text(grow, "nextHorseName"), "Horse40");
    // Point factor, life, attack, magic attack, defence, magic defence, speed.
    EXPECT_EQ(text(grow, "data11"), "1035");
    // The first column is the row of level 35: life 12 x 35 = 420 and attack 10 x 35 = 350.
    EXPECT_EQ(text(grow, "data21"), "420");
    EXPECT_EQ(text(grow, "data31"), "350");
    EXPECT_EQ(text(grow, "data71"), "35");
    // The second column is the row of level 40, hence 1000 + 40 and 10 x 40.
    EXPECT_EQ(text(grow, "data12"), "1040");
    EXPECT_EQ(text(grow, "data32"), "400");
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(shown(grow, ("starClose" + std::to_string(i)).c_str())) << i;
    // Half the bless value fills half the bar.
    EXPECT_EQ(grow->findUI("slot_grow11")->getWidth(), grow->findUI("slot_grow1")->getWidth() / 2);
    EXPECT_EQ(window->getBlessValue(), 50);
    EXPECT_NE(grow->findUI("Animation1")->findUI("mountAnimation"), nullptr);
    EXPECT_NE(grow->findUI("Animation2")->findUI("mountAnimation"), nullptr);
}

// Blessing stones beyond the blessing the hero's mount can hold raise the mount's kind tip; a
// mount past 118 never does, and a mount without a row leaves the tip as it was.
TEST_F(HorseGrowthTest, BlessingStonesBeyondTheMountsNeedRaiseItsKindTip) {
    // This smaller table takes the place of the fixture's. For level 35 the limit is 5 x 30 = 150
    // stones, so 151 raise the tip and 150 do not. Level 119 has a limit of 1, and its 5 stones
    // would pass it if the level did not rule the tip out.
    writeGroup(R"({"group": "mount", "tables": [{"name": "mount",
        "columns": ["mount_level", "MountName", "mount_number", "mountzhufu_max"],
        "rows": [[35, "Horse35", 5, 30], [119, "Horse119", 1, 1]]}]})");
    ASSERT_TRUE(MountCfg::instance()->init("mount"));
    struct Case {
        int level;
        int stones;
        bool tip;
    };
    CHotActiveTip* tips = CHotActiveTip::instance();
    // The order matters: the case with 200 stones leaves the tip raised, and level 36, which has
    // no row, must then find it still raised.
    for (const Case& c : {Case{35, 151, true}, Case{35, 150, false}, Case{119, 5, false}, Case{35, 200, true},
                          Case{36, 1, true}}) {
        window->Update(record(c.level));
        items({{4007, c.stones}});
        tips->checkForBless(4007);
        // Checked first because at() throws on a missing key.
        ASSERT_TRUE(tips->tips().count(106)) << c.level;
        EXPECT_EQ(tips->tips().at(106), c.tip) << c.level << " " << c.stones;
    }
}

TEST_F(HorseGrowthTest, StarsFollowTheLevelWithinARank) {
    // The five stars are settled before the level rises, so the step to 36 has just one new star
    // to light.
    window->Update(record(35));
    window->UpdateStar();
    window->Update(record(36));
    UI* grow = page(HorseGrowPanel_Grow);
    // The sixth star pulses and lights; the others stay as they are until the redraw.
    EXPECT_TRUE(shown(grow, "starOpen6"));
    window->UpdateStar();
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(shown(grow, ("starOpen" + std::to_string(i)).c_str()), i <= 6) << i;
    // Rank 2 has five star slots.
    window->Update(record(1));
    window->Update(record(2));
    window->Update(record(22));
    window->UpdateStar();
    // Rank 3 had slots 6 to 10 on show, so this also checks that a lower rank hides them again.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(shown(grow, ("starClose" + std::to_string(i)).c_str()), i <= 5) << i;
}

// Level 70 is rank 7, and the next rank would begin at level 80, which has no row. The page has to
// leave the names, numbers and model of that side out instead of reading a missing row.
TEST_F(HorseGrowthTest, TopRankLeavesTheNextRankEmpty) {
    window->Update(record(70, 30));
    UI* grow = page(HorseGrowPanel_Grow);
    EXPECT_EQ(text(grow, "nextHorseName"), "");
    for (const char* name : {"data12", "data22", "data32", "data42", "data52", "data62", "data72"})
        EXPECT_EQ(text(grow, name), "") << name;
    EXPECT_EQ(grow->findUI("Animation2")->findUI("mountAnimation"), nullptr);
}

TEST_F(HorseGrowthTest, MoneyLineAndGrowthChecks) {
    connect();
    items({{kMaterial, 6}});
    window->Update(record(35));  // cost 3500, six of the material
    struct Case {
        int money, bound;
        const char* line;
        bool sent;
        const char* tip;
    };
    // Both kinds of money count together: 3000 + 500 meets the cost of 3500 exactly and is enough,
    // while one less turns the line red and stops the request.
    const Case cases[] = {
        {3000, 500, "<C=0,255,0>3500</C>", true, nullptr},
        {3000, 499, "<C=255,0,0>3500</C>", false, "T552"},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        hero->setmoney(c.money);
        hero->setmoneyBinded(c.bound);
        // The record was drawn before the money changed, so the line has to be redrawn by hand.
        window->UpdateMoney();
        EXPECT_EQ(text(page(HorseGrowPanel_Grow), "money"), c.line) << c.money + c.bound;
        // Old tips go first, so that the front one belongs to this press.
        clearTips();
        press(page(HorseGrowPanel_Grow)->findUI("btnGrow"));
        if (c.sent) ++sent;
        if (c.tip) {
            ASSERT_FALSE(tips().empty());
            EXPECT_EQ(tips().front(), c.tip);
        }
    }
    const auto asks = m_server->received<pk::U2GS_LevelUpRequest>(sent);
    // The refused press does not raise the count, so an equal size also shows that it sent
    // nothing.
    ASSERT_EQ(asks.size(), sent);
    EXPECT_EQ(asks[0].mountId, 77);
    // The plain button asks for a single growth; the automatic one is a separate button.
    EXPECT_EQ(asks[0].autoGrow, 0);
}

// With no money at all, the buff turns the cost into a green 0. Five of the six materials still
// stop the growth with T551, and the sixth lets the request through.
TEST_F(HorseGrowthTest, FreeGrowthBuffSkipsOnlyTheMoneyCheck) {
    connect();
    hero->setmoney(0);
    hero->setmoneyBinded(0);
    pk::GS2U_PlayerSpeItemInfo buff;
    buff.itemId = CHorseGrowUI::kFreeGrowBuff;
    buff.value = 600;
    buff.buffType = 7;
    // The buff is in place before the record is drawn, because the money line checked below is
    // drawn by that update.
    CSpecialBuffList::instance()->setBuffInfoVec(&buff);
    items({{kMaterial, 5}});
    window->Update(record(35));  // six needed
    EXPECT_EQ(text(page(HorseGrowPanel_Grow), "money"), "<C=0,255,0>0</C>");
    EXPECT_FALSE(window->CanGrow());
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips().back(), "T551");
    items({{kMaterial, 6}});
    press(page(HorseGrowPanel_Grow)->findUI("btnGrow"));
    EXPECT_EQ(m_server->received<pk::U2GS_LevelUpRequest>(1).size(), 1u);
    // The fixture's tear-down does not touch the buff list, so the test drops it here; otherwise
    // the free growth would carry over into later tests.
    CSpecialBuffList::unInit();
}

TEST_F(HorseGrowthTest, MaterialShortOpensNoRequest) {
    connect();
    // Far above the cost of 3500, so that the material alone can refuse.
    hero->setmoney(100000);
    items({{kMaterial, 5}});
    window->Update(record(35));  // needs six
    EXPECT_EQ(text(page(HorseGrowPanel_Grow), "itemNum"), "<C=255,0,0>5/6</C>");
    EXPECT_FALSE(window->CanGrow());
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips().back(), "T551");
    items({{kMaterial, 6}});
    // Filling the bag does not redraw the page by itself in this test; the count line is refreshed
    // by this call.
    window->UpdateItem();
    EXPECT_EQ(text(page(HorseGrowPanel_Grow), "itemNum"), "<C=0,255,0>6/6</C>");
    // CanGrow only checks. The empty request list at the end covers this call too.
    EXPECT_TRUE(window->CanGrow());
    // The automatic growth asks first; only yes sends.
    press(page(HorseGrowPanel_Grow)->findUI("btnGrowAuto"));
    ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
    EXPECT_TRUE(m_server->received<pk::U2GS_LevelUpRequest>(0).empty());
}

TEST_F(HorseGrowthTest, ResultCodesShowTheirTips) {
    window->Update(record(35));
    // A null text marks a code that must stay silent, such as 3 and -8.
    const std::pair<int, const char*> cases[] = {
        {0, "T546"},   {2, "T749"},    {-1, "T1541"},  {-2, "T547"}, {-5, "T550"},  {-9, "T559"},
        {-10, "T720"}, {-14, "T1542"}, {-16, "T2222"}, {3, nullptr}, {-8, nullptr},
    };
    for (const auto& [code, want] : cases) {
        clearTips();
        pk::GS2U_MountOPResult msg;
        msg.mountId = 77;
        msg.result = static_cast<int8_t>(code);
        // The message handler is called directly, so this test needs no connection.
        pk::OnGS2U_MountOPResult(&msg);
        if (want) {
            ASSERT_EQ(tips().size(), 1u) << code;
            EXPECT_EQ(tips().front(), want) << code;
        } else {
            EXPECT_TRUE(tips().empty()) << code;
        }
    }
}

// The growth page shows the mount's model as its animation's body, the part an animation draws
// first and without which it draws nothing.
TEST_F(HorseGrowthTest, TheMountsModelIsTheBodyOfItsAnimation) {
    // The test's own reference to the sprite goes with the test.
    std::unique_ptr<ASprite, void (*)(ASprite*)> loaded(writeSprite(ACTORTYPE_MOUNT, 1),
                                                        [](ASprite* s) { s->release(); });
    ASSERT_NE(loaded, nullptr);
    // All mount rows name model 1, the id the sheet was written under, and the sheet is already
    // loaded when the record asks for it.
    window->Update(record(35));
    auto* model =
        dynamic_cast<UIAnimation*>(page(HorseGrowPanel_Grow)->findUI("Animation1")->findUI("mountAnimation"));
    ASSERT_NE(model, nullptr);
    Animation* a = model->getAnimation();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->GetSprite(AnimPart_Body), nullptr);
    EXPECT_TRUE(a->GetSprite(AnimPart_Body)->IsDataLoaded());
    EXPECT_EQ(a->GetSprite(AnimPart_Mount), nullptr);
}

TEST_F(HorseGrowthTest, SuccessEffectRunsItsCourseAndEnds) {
    // The sheet has to be loaded before the success message starts the effect.
    effectSprite();
    window->Update(record(35));
    window->HorseMessgeTips(1);
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips().front(), "T1539");
    const float duration = window->getSuccessDuration();
    ASSERT_GT(duration, 0.f);
    UI* cell = page(HorseGrowPanel_Grow)->findUI("UIAnimation");
    EXPECT_TRUE(cell->isVisible());
    window->Update(duration / 2);
    EXPECT_TRUE(cell->isVisible());
    // The two steps add up to the whole duration; the extra 0.01 keeps float rounding from leaving
    // the effect just short of its end.
    window->Update(duration / 2 + 0.01f);
    EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(window->getSuccessDuration(), 0.f);
}

TEST_F(HorseGrowthTest, CloseAsksOnlyAboveRankFiveWithBless) {
    struct Case {
        int level, bless;
        bool asks;
    };
    // The warning needs both a rank above 5 and some bless. Level 59 is still rank 5 and closes at
    // once, level 60 with bless 0 has nothing to lose, and level 60 with bless 60 asks.
    const Case cases[] = {{35, 60, false}, {59, 60, false}, {60, 0, false}, {60, 60, true}};
    for (const Case& c : cases) {
        // A box left by an earlier case would otherwise count as this one's question.
        MessageBoxUI::deleteAllBox();
        window->Update(record(c.level, c.bless));
        // Shown anew in each case, because a close that does not ask hides the window.
        window->Show(true);
        press(window->getRoot()->findUI("CloseButton1"));
        EXPECT_EQ(!MessageBoxUI::getBoxs().empty(), c.asks) << c.level << " " << c.bless;
        // While the question is open the window stays up; the press alone does not close it.
        EXPECT_EQ(window->isShown(), c.asks) << c.level << " " << c.bless;
    }
}

TEST_F(HorseGrowthTest, TabsSwitchPagesAndOpeningStartsOnGrowth) {
    UI* root = window->getRoot();
    // The first press on the tab also builds the preview page, which was null until then.
    press(root->findUI("PageBtnYL"));
    ASSERT_NE(page(HorseGrowPanel_Preview), nullptr);
    EXPECT_TRUE(page(HorseGrowPanel_Preview)->isVisible());
    EXPECT_FALSE(page(HorseGrowPanel_Grow)->isVisible());
    EXPECT_TRUE(root->findUI("PageBtnYL")->isDown());
    EXPECT_FALSE(root->findUI("PageBtnGrow")->isDown());
    // Opening goes back to the growth page even though the preview tab was the last one chosen.
    window->Show(true);
    EXPECT_TRUE(page(HorseGrowPanel_Grow)->isVisible());
    EXPECT_FALSE(page(HorseGrowPanel_Preview)->isVisible());
}

TEST_F(HorseGrowthTest, UnInitForgetsTheWindowAndTheNextUseRebuildsIt) {
    window->Update(record(35));
    // The cast to a const reference lets the address of a temporary be taken. That temporary ends
    // with this statement, so the pointer is good for the length of the call and no longer. Item
    // 601 is of slot type 0, the slot read back below.
    window->SetHorseEquipments(&static_cast<const ClientItem&>(worn(601)));
    window->unInit();
    EXPECT_FALSE(window->isInit());
    EXPECT_EQ(window->getHorseLevel(), 0);
    // The worn pieces are the world's: the release keeps them, the world's leave forgets them.
    EXPECT_NE(window->getMonutEquipInfoByType(0), nullptr);
    // Leaving the world is what clears the worn pieces, through the step of this name.
    EXPECT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "FightPointState"), 1);
    EXPECT_EQ(window->getMonutEquipInfoByType(0), nullptr);
    // Frame steps after the release touch no widget of the old window.
    window->Update(1.f);
    window->updatePutOn(1.f);
    // After a release, instance() builds the window again with a new root, so widget pointers
    // taken earlier must not be used.
    CHorseGrowUI* again = CHorseGrowUI::instance();
    EXPECT_TRUE(again->isInit());
    ASSERT_NE(again->getRoot(), nullptr);
    EXPECT_EQ(again->getRoot()->findUI("ZOR_MountList1.ui"), again->getPage(HorseGrowPanel_Grow));
    // One growth page, not two.
    int pages = 0;
    // A search by name returns a single match and would hide a second page, so the root's direct
    // children are counted. The cast skips nodes that are not widgets.
    for (eng::Node* n : again->getRoot()->getChildren())
        if (auto* ui = dynamic_cast<UI*>(n); ui && ui->getName() == "ZOR_MountList1.ui") ++pages;
    EXPECT_EQ(pages, 1);
}

}  // namespace
}  // namespace horsegrowtest
