// The level-up prompts: the series of a level in id order, kind-3 rows without the camp's
// skill, flights, pauses and the close button moving on, the daily button's message, the level
// gift, and set-up retried until the table and the hero are there.

#include <string>
#include <vector>

#include "PromptsEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/services/LogLines.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "support/CachedSprite.h"
#include "support/TestHero.h"

using promptstest::PromptTest;

namespace {

// The hero is of camp 1: its skill column is "skillID2".
const char* kCues = R"({"group": "functionCue", "tables": [{"name": "functionCue",
    "columns": ["id", "level", "mold", "name", "iconName", "skillID1", "skillID2", "skillID3", "skillID4"],
    "rows": [[10, 10, 1, "Bag", "bag", 0, 0, 0, 0],
             [11, 10, 2, "Auto", "auto", 0, 0, 0, 0],
             [12, 10, 7, "Rest", "rest", 0, 0, 0, 0],
             [20, 11, 3, "Slash", "slash", 500, 0, 0, 0],
             [21, 11, 1, "Forge", "forge", 0, 0, 0, 0],
             [22, 11, 3, "Thrust", "thrust", 500, 0, 0, 0],
             [23, 11, 5, "Weekly", "weekly", 0, 0, 0, 0],
             [24, 11, 3, "Parry", "parry", 500, 0, 0, 0],
             [30, 12, 4, "Forest dungeon", "forest", 0, 0, 0, 0],
             [40, 13, 6, "Gift", "gift", 0, 0, 0, 0],
             [41, 13, 1, "Mount", "mount", 0, 0, 0, 0],
             [50, 14, 3, "Whirl", "whirl", 0, 777, 0, 0]]}]})";

// Fixture for the level prompts. SetUp leaves out the table and the hero, since the prompt's
// set-up depends on both; a test calls ready() for them, or brings them in one by one. After
// playerLevel() the prompt moves only when frame() passes time to it.
class LevelPrompt : public PromptTest {
protected:
    void SetUp() override {
        m_texts[1188] = "%s is open";
        PromptTest::SetUp();
        m_registry.makeCurrent();
        MessageBoxUI::deleteAllBox();
    }
    void TearDown() override {
        m_registry.onGameStateLeave();
        for (ASprite* sprite : m_sprites) sprite->release();
        PromptTest::TearDown();
    }
    // Writes the table and makes the hero of camp 1 before asking isInit(), which performs the
    // set-up and fails while either is absent.
    void ready(int level) {
        writeGroup(kCues);
        m_hero = testsupport::makeTestHero(level, 1);
        ASSERT_TRUE(prompt()->isInit());
    }
    static ZORLevelPrompt* prompt() { return ZORLevelPrompt::instance(); }
    static UI* panelChild(const char* name) {
        UI* panel = prompt()->getPanel();
        return panel ? panel->findUI(name) : nullptr;
    }
    static bool panelOpen() {
        const UIHandleData* d = CMainUIOpenCloseHandle::instance()->getUIHandleData(prompt()->getPanel());
        return d && d->m_bOpen;
    }
    static void frame(float dt = 0.05f) { prompt()->update(dt); }
    // The ids shown, each taken by the action button, until the series rests.
    static std::vector<int> takeAll() {
        std::vector<int> shown;
        for (int guard = 0; guard < 200; ++guard) {
            frame();
            if (panelOpen() && (shown.empty() || shown.back() != prompt()->currentId())) {
                shown.push_back(prompt()->currentId());
                click(panelChild("ButtonR1"));
            }
            if (!prompt()->isShowPending() && !prompt()->isFlying() && !prompt()->isWaiting() && !panelOpen())
                break;
        }
        return shown;
    }

    // The two highlight sprites: a 20-point square in each of 64 one-frame animations.
    void writeHighlightSprites() {
        for (const auto& [kind, id] :
             {std::pair{ACTORTYPE_OTHER_SFX, 10}, std::pair{ACTORTYPE_OTHER_SFX1, 0}}) {
            // Held in the cache as after an earlier use, so that set-up finds its frames.
            m_sprites.push_back(testsupport::cacheSquareSprite(m_dir, kind, id, 64, 20, 0));
            ASSERT_NE(m_sprites.back(), nullptr);
        }
    }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
    std::vector<ASprite*> m_sprites;
};

TEST_F(LevelPrompt, AFlightLightsItsButtonAndATapOnTheLitHeadPutsItOut) {
    // The sprites and the two layouts must exist before ready(), as the set-up attaches the
    // highlights to them.
    writeHighlightSprites();
    UI* head = manager().loadUI("PlayerHead.ui", false, 0);
    UI* map = manager().loadUI("Main_Map.ui", false, 0);
    ASSERT_TRUE(head && map);
    ready(10);
    const PromptAnimationInfo* lit = prompt()->highlight(ZORLevelPrompt::Pos_HeroHead);
    ASSERT_NE(lit, nullptr);
    ASSERT_NE(prompt()->highlight(ZORLevelPrompt::Pos_MapCorner), nullptr);
    ASSERT_NE(prompt()->highlight(ZORLevelPrompt::Pos_Daily), nullptr);
    EXPECT_EQ(lit->widget->getParent(), head->findUI("HeroIcon"));
    EXPECT_FALSE(lit->widget->isVisible());

    prompt()->playerLevel();
    // playerLevel() only marks the series as pending; the panel and its button appear with the
    // next update.
    frame();
    click(panelChild("ButtonR1"));
    // About a second on the way, whatever the distance.
    int frames = 0;
    while (prompt()->isFlying() && frames < 100) {
        frame(0.05f);
        ++frames;
    }
    // 18 to 23 frames of 0.05 are 0.9 to 1.15 seconds.
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 23);
    EXPECT_TRUE(lit->widget->isVisible());
    EXPECT_EQ(prompt()->currentId(), 11);
    EXPECT_FALSE(prompt()->getFlyingIcon()->isVisible());

    // The map corner's target lights nothing.
    frame();
    click(panelChild("ButtonR1"));
    frames = 0;
    while (prompt()->isFlying() && frames < 100) {
        frame(0.05f);
        ++frames;
    }
    // Fewer than 100 frames means the flight ended by itself and not through the loop's bound.
    EXPECT_LT(frames, 100);
    EXPECT_FALSE(prompt()->highlight(ZORLevelPrompt::Pos_MapCorner)->widget->isVisible());
    EXPECT_EQ(prompt()->currentId(), 12);

    click(lit->widget);
    EXPECT_FALSE(lit->widget->isVisible());
}

TEST_F(LevelPrompt, ALevelsPromptsFollowOneAnotherAndTheSeriesEnds) {
    ready(10);
    prompt()->playerLevel();
    frame();
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(prompt()->currentId(), 10);
    EXPECT_EQ(panelChild("null1")->getText(), "<C=255,255,0>Bag</C>");
    EXPECT_EQ(panelChild("null2")->getText(), "T1683");
    EXPECT_EQ(panelChild("ButtonR1")->getText(), "T1191");
    ASSERT_NE(prompt()->currentPrompt(), nullptr);
    EXPECT_EQ(prompt()->currentPrompt()->iconPath, "UI/Menu/bag.png");

    // The action sends the icon off; its arrival shows the next prompt.
    click(panelChild("ButtonR1"));
    EXPECT_TRUE(prompt()->isFlying());
    EXPECT_FALSE(panelOpen());
    // Waits up to two seconds, about twice a flight, and stops as soon as the id changes. The
    // frame after the loop then opens the next panel.
    for (int i = 0; i < 40 && prompt()->currentId() == 10; ++i) frame();
    frame();
    EXPECT_EQ(prompt()->currentId(), 11);
    EXPECT_TRUE(panelOpen());
    // The icon's folder depends on the kind: kind 1 takes UI/Menu, kind 2 takes UI/LRes.
    EXPECT_EQ(prompt()->currentPrompt()->iconPath, "UI/LRes/auto.png");

    // Kind 7 has no flight: a one-second pause, then the series ends at its last id.
    click(panelChild("ButtonR1"));
    for (int i = 0; i < 40 && prompt()->currentId() == 11; ++i) frame();
    frame();
    ASSERT_EQ(prompt()->currentId(), 12);
    click(panelChild("ButtonR1"));
    EXPECT_TRUE(prompt()->isWaiting());
    frame(0.5f);
    EXPECT_TRUE(prompt()->isWaiting());
    // 0.5 and 0.6 make 1.1 seconds, just past the pause of one second.
    frame(0.6f);
    EXPECT_FALSE(prompt()->isWaiting());
    EXPECT_FALSE(prompt()->isShowPending());
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(prompt()->currentId(), 12);
    // Further frames must not start the series over; the id stays at 12, its last.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FALSE(panelOpen());
}

TEST_F(LevelPrompt, SkillRowsWithoutTheCampsSkillBoundNoSeriesButShowInside) {
    ready(11);
    prompt()->playerLevel();
    // Rows 20, 22 and 24 are of kind 3 with 0 in "skillID2". At the edges, 20 and 24 are passed
    // over, so the series runs from 21 to 23; inside it, 22 is shown all the same.
    EXPECT_EQ(takeAll(), (std::vector<int>{21, 22, 23}));
    // A second level-up starts from the new level's first id.
    m_hero->setLevel(14);
    prompt()->playerLevel();
    // Row 50 is of kind 3 as well, but has skill 777 for this camp, so it may bound a series by
    // itself.
    EXPECT_EQ(takeAll(), (std::vector<int>{50}));
}

TEST_F(LevelPrompt, ClosingMovesOnAtOnceWithoutAFlight) {
    ready(10);
    prompt()->playerLevel();
    frame();
    ASSERT_EQ(prompt()->currentId(), 10);
    click(panelChild("CloseButton1"));
    EXPECT_FALSE(prompt()->isFlying());
    // The id changes within the click, with no frame in between, whereas the action button first
    // sends the icon on its way.
    EXPECT_EQ(prompt()->currentId(), 11);
    frame();
    EXPECT_TRUE(panelOpen());
    click(panelChild("ButtonR2"));
    EXPECT_EQ(prompt()->currentId(), 12);
}

TEST_F(LevelPrompt, TheDailyButtonAfterADungeonPromptTellsItsName) {
    ready(12);
    prompt()->playerLevel();
    // The dungeon prompt has to be taken first: the daily button's message draws on the row kept
    // in dailyData().
    EXPECT_EQ(takeAll(), (std::vector<int>{30}));
    EXPECT_EQ(prompt()->dailyData().id, 30);
    UI* daily = uitest::widget("glow", 0, 0, 60, 60);
    daily->setTag(ZORLevelPrompt::Pos_Daily);
    ZORLevelPrompt::onBtnClick_HeroHead(daily, nullptr);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    bool named = false;
    UI* root = MessageBoxUI::getBoxs().front()->getRoot();
    // The message is searched for among all the children of the box by its final text, entry 1188
    // with the prompt's name put in.
    for (eng::Node* n : root->getChildren())
        if (UI* ui = UI::asUI(n)) named = named || ui->getText() == "Forest dungeon is open";
    EXPECT_TRUE(named);
}

TEST_F(LevelPrompt, ALevelGiftOpensNoPanelAndHoldsTheSeries) {
    ready(13);
    prompt()->playerLevel();
    for (int i = 0; i < 5; ++i) frame();
    // The series stands at gift row 40 and does not go on to row 41, though that is an ordinary
    // prompt of the same level.
    EXPECT_EQ(prompt()->currentId(), 40);
    EXPECT_FALSE(prompt()->isShowPending());
    EXPECT_FALSE(panelOpen());
}

TEST_F(LevelPrompt, SetUpWaitsForTheTableAndTheHero) {
    // Without the table the set-up fails with the game's error line.
    const std::vector<std::string> lines = logLinesOf([this] { EXPECT_FALSE(prompt()->isInit()); });
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("DailyCfg::init false GetTable pszItemCfgName[question]"), std::string::npos)
        << lines[0];
    writeGroup(kCues);
    BinTable::Clear();
    // The table can be read now, but there is no hero yet, so the set-up must fail once more. The
    // same instance succeeds below as soon as the hero exists, without being released.
    EXPECT_FALSE(prompt()->isInit());
    m_hero = testsupport::makeTestHero(10, 1);
    EXPECT_TRUE(prompt()->isInit());
    // All twelve rows are kept, those without the camp's skill too; the choice among them is made
    // per level.
    EXPECT_EQ(prompt()->allPrompts().size(), 12u);
    EXPECT_NE(prompt()->getFlyingIcon(), nullptr);
    // A level with no rows shows nothing.
    m_hero->setLevel(60);
    prompt()->playerLevel();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(prompt()->levelPrompts().empty());
}

}  // namespace
