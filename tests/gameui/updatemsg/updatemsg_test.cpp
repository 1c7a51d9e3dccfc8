// The update notice: the stage of the running build, the warning level, the size texts, the
// claim and download buttons, the claimed and can-be-claimed marks, and the reward tips.

#include <gtest/gtest.h>

#include "GuideEnv.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/IconRemindPage.h"
#include "gameui/UpdateMessage/UpdateMessage.h"
#include "support/SceneCommandsRecord.h"

namespace {

// Rows 2 and 4 share a build: the lower row decides. Row 3 is the newest stage.
const char* kStages = R"({"group": "updategift", "tables": [{"name": "updategift",
    "columns": ["id", "build", "content", "size", "gift1", "amount1", "gift2", "amount2", "level", "flag"],
    "rows": [[11, "1.0", "base", 1023, 500, 2, 501, 1, 1, 1],
             [12, "2.0", "maps", 1024, 502, 1, 9999, 1, 30, 2],
             [13, "3.0", "all", 2047, 503, 5, 0, 0, 50, 3],
             [14, "2.0", "dup", 0, 0, 0, 0, 0, 0, 9]]}]})";

// Drives the shared notice with a four-row stage table and a build string the test can change at
// will. The tests check the widgets, the frames sent and the reminder icon.
class UpdateMessageTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        writeGroup(kStages);
        ASSERT_TRUE(CUpdateGiftCfg::instance()->init("updategift"));
        // The reader captures the fixture and looks at the member anew on every call, so assigning
        // version is enough to switch builds. TearDown has to take it out again, because the
        // notice outlives the fixture.
        UpdateMessage::setVersionReader([this] { return version; });
        notice = &UpdateMessage::object();
    }
    void TearDown() override {
        // A test's load subscribed the notice to the hero's level-ups; the next test counts them.
        notice->release();
        UpdateMessage::setVersionReader(nullptr);
        GuideTest::TearDown();
    }
    // Plays the server's answer with the number of claimed stages, which redraws the marks.
    void info(int claimed) {
        pk::GS2U_ResponseUpdateAwardInfo m;
        m.claimedCount = static_cast<int8_t>(claimed);
        pk::OnGS2U_ResponseUpdateAwardInfo(&m);
    }
    // Returns the stages from 1 to 3 whose mark is visible; the format takes the stage number, so
    // "title_lingqu%d" becomes title_lingqu2 for stage 2.
    std::vector<int> marks(const char* format) {
        std::vector<int> on;
        for (int j = 1; j <= 3; ++j)
            if (shown(root("Messageupdata.ui"), SafeFormat(format, j))) on.push_back(j);
        return on;
    }
    // Compared as an exact string with the build column.
    std::string version = "2.0";
    UpdateMessage* notice = nullptr;
};

TEST_F(UpdateMessageTest, SizesAreKilobytesBelowOneMegabyte) {
    // Whole megabytes, rounded down: 2047 / 1024 gives 1 and 5000 / 1024 gives 4.
    const std::pair<int, const char*> cases[] = {
        {1023, "1023K"}, {1024, "1M"}, {2047, "1M"}, {0, "0K"}, {5000, "4M"}};
    for (const auto& [kb, shownText] : cases) EXPECT_EQ(UpdateMessage::sizeText(kb), shownText) << kb;
    notice->load();
    UI* ui = root("Messageupdata.ui");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(text(ui, "DX1"), "1023K");
    EXPECT_EQ(text(ui, "BB2"), "2.0");
    EXPECT_EQ(text(ui, "null3"), "2.0");
    // A reward the item table lacks leaves its cell empty.
    EXPECT_NE(ui->findUI("skillgrid21")->findUI("ItemIcon"), nullptr);
    // Stage 2, second gift: item 9999, which has no item row.
    EXPECT_EQ(ui->findUI("skillgrid22")->findUI("ItemIcon"), nullptr);
}

TEST_F(UpdateMessageTest, TheStageOfTheBuildDecidesTheWarningAndTheClaim) {
    connect();
    EXPECT_FALSE(notice->isWarnUpdate());  // no hero
    // One level short of row 3's 50. Build 2.0 therefore gives no warning, build 1.0 does because
    // row 2 asks for 30, and build 3.0 has no later row to warn about.
    addHero(49);
    struct Case {
        const char* build;
        int stage;
        bool warn;
    } cases[] = {{"2.0", 2, false}, {"1.0", 1, true}, {"3.0", 3, false}, {"9.9", 1, true}, {"2.0 ", 1, true}};
    for (const Case& c : cases) {
        version = c.build;
        // Builds without a row, such as "9.9" or "2.0 " with its trailing blank, come out as stage
        // 1 here.
        EXPECT_EQ(UpdateMessage::currentStage(1), c.stage) << c.build;
        EXPECT_EQ(notice->isWarnUpdate(), c.warn) << c.build;
        notice->claim();
    }
    // One claim per case, also where no warning is due; the first body byte carries the stage.
    const auto claims = sentOf(1296);
    ASSERT_EQ(claims.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(gameuitest::readLE<int8_t>(claims[i].body, 0), cases[i].stage) << i;
    version = "2.0";
    // The hero of level 49 has to go before one of level 50 takes his place; that single level
    // turns the warning on for build 2.0.
    registry.onGameStateLeave();
    addHero(50);
    EXPECT_TRUE(notice->isWarnUpdate());
}

// Stages up to the claimed count are marked claimed, and those above it up to the build's stage
// can be claimed. Build 2.0 with 1 claimed gives {1} and {2}. A count of 5 still marks just three,
// and an unknown build offers nothing.
TEST_F(UpdateMessageTest, TheMarksShowClaimedAndReachedStages) {
    notice->load();
    struct Case {
        const char* build;
        int claimed;
        std::vector<int> got, ready;
    } cases[] = {{"2.0", 0, {}, {1, 2}},    {"2.0", 1, {1}, {2}}, {"3.0", 3, {1, 2, 3}, {}},
                 {"3.0", 5, {1, 2, 3}, {}}, {"9.9", 0, {}, {}},   {"2.0", 2, {1, 2}, {}}};
    for (const Case& c : cases) {
        // Set before the answer, since the marks are worked out when it arrives.
        version = c.build;
        info(c.claimed);
        EXPECT_EQ(marks("title_lingqu%d"), c.got) << c.build << " " << c.claimed;
        EXPECT_EQ(marks("title_kelingqu%d"), c.ready) << c.build << " " << c.claimed;
        for (int j : c.got)
            EXPECT_EQ(root("Messageupdata.ui")->findUI(SafeFormat("title_lingqu%d", j))->getLevel(), 1) << j;
    }
}

// Follows the download button through three builds: offered on 2.0, gone on 3.0, pressed on 1.0.
TEST_F(UpdateMessageTest, ShowingAsksForTheClaimsAndHidesDownloadOnTheNewestBuild) {
    connect();
    notice->load();
    UI* ui = root("Messageupdata.ui");
    notice->show(true);
    run();
    EXPECT_TRUE(ui->isVisible());
    EXPECT_TRUE(shown(ui, "button_32"));
    EXPECT_EQ(sentOf(1304).size(), 1u);
    testsupport::SceneCommandsRecord scene;
    // The panel is still open with its button from build 2.0, so the press must check the build
    // itself and start nothing.
    version = "3.0";
    press(ui->findUI("button_32"));
    EXPECT_TRUE(scene.acts.empty());
    // The button's visibility is brought up to date on showing.
    notice->show(true);
    EXPECT_FALSE(shown(ui, "button_32"));
    // No thanks on the newest build closes at once.
    press(ui->findUI("CloseButton1"));
    run();
    EXPECT_FALSE(ui->isVisible());
    version = "1.0";
    notice->show(true);
    run();
    press(ui->findUI("button_32"));
    run();
    EXPECT_EQ(scene.acts, std::vector<std::string>{"startNextBaseUpdate"});
    EXPECT_TRUE(notice->IsRequestUpdate());
    EXPECT_FALSE(ui->isVisible());
    notice->UpdateRewardUse();
}

// The reminder needs a next stage, a hero who has reached its level and the server's switch left
// open; the steps meet these one after another.
TEST_F(UpdateMessageTest, ALevelUpAddsTheReminderOnceWhenTheNextStageApplies) {
    CIconRemindPage* icons = CIconRemindPage::instance();
    addHero(20);
    version = "2.0";  // stage 2: row 3 asks for level 50
    notice->remindOnLevelUp();
    EXPECT_FALSE(icons->isHaveIcon(Icon_UpdateMessage));
    version = "1.0";  // stage 1: row 2 asks for level 30
    notice->remindOnLevelUp();
    EXPECT_FALSE(icons->isHaveIcon(Icon_UpdateMessage));
    hero->setLevel(30);
    // The server's switch keeps the notice off.
    Variant::instance()->setWorldVariant(1, 1 << 6);
    notice->remindOnLevelUp();
    EXPECT_FALSE(icons->isHaveIcon(Icon_UpdateMessage));
    Variant::instance()->setWorldVariant(1, 0);
    notice->remindOnLevelUp();
    // A second call must not add a second icon, which the size check proves.
    notice->remindOnLevelUp();
    EXPECT_TRUE(icons->isHaveIcon(Icon_UpdateMessage));
    EXPECT_EQ(icons->icons().size(), 1u);
    // The icon page is shared, so its icon is removed before another test looks for it.
    icons->unInit();
}

TEST_F(UpdateMessageTest, TwoLoadsHearALevelUpOnceAndTheReleaseHearsNothing) {
    CIconRemindPage* icons = CIconRemindPage::instance();
    ModelEvent<int>& levelUp = heroEvents().levelChanged;
    // Others may be listening already, so the counts are compared with this one and not with zero.
    const std::size_t before = levelUp.listeners();
    addHero(30);
    version = "1.0";  // stage 1: row 2 asks for level 30
    notice->load();
    notice->load();
    EXPECT_EQ(levelUp.listeners(), before + 1);
    notice->release();
    EXPECT_EQ(levelUp.listeners(), before);
    // Level and build would earn the reminder here, so a missing icon means the notice no longer
    // listens.
    levelUp.emit(30);
    EXPECT_FALSE(icons->isHaveIcon(Icon_UpdateMessage));
    // The next entry hears it again.
    notice->load();
    levelUp.emit(30);
    EXPECT_TRUE(icons->isHaveIcon(Icon_UpdateMessage));
    notice->release();
    icons->unInit();
}

TEST_F(UpdateMessageTest, RewardResultsTip) {
    // Success is text 2082 and the failures -1 to -4 follow as 2083 to 2086; 0 and 2 are unknown
    // results and give no tip.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"T2082"}}, {-1, {"T2083"}}, {-2, {"T2084"}}, {-3, {"T2085"}}, {-4, {"T2086"}}, {0, {}}, {2, {}}};
    for (const auto& [r, want] : cases) {
        clearTips();
        pk::GS2U_ResponseUpdateAward m;
        m.result = static_cast<int8_t>(r);
        pk::OnGS2U_ResponseUpdateAward(&m);
        EXPECT_EQ(tips(), want) << r;
    }
}

}  // namespace
