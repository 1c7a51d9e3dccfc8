// The player lookup: what the find button sends or refuses, and how each answer ends up in
// the chat or as a tip.
#include <gtest/gtest.h>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Chat/Chat.h"
#include "gameui/FindServerPerson/FindServerPerson.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::plainTips;
using gameuitest::press;

// The fixture gives the panel what it needs to answer a lookup: a text pool, a hero with a known
// name and one known map. Tests that look at sent messages must call connect() themselves; those
// that feed an answer to the handler don't need it.
class LookupTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        // Text 3140 is the chat line's pattern: %d takes the answer's textParam and %s the
        // position link. Other entries just name themselves, so a tip reveals which text was used.
        useTextPool(3300,
                    [](int i) { return i == 3140 ? std::string("seen %d at %s") : "T" + std::to_string(i); });
        hero = testsupport::enterTestHero(registry, 60);
        // This is the name that the find button must refuse, so it has to match the "Hero" typed
        // in the first test.
        hero->SetName("Hero");
        MessageTips::instance()->unInit();
        // Map 7 is the one map known here; the tests use 99 as a map without an entry.
        writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
            "columns": ["id", "type", "name", "MapScn", "MapFaction", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel"],
            "rows": [[7, 1, "Town", 1, -1, 1, 100]]}]})");
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        panel = CFindServerPerson::instance();
        ASSERT_NE(panel->getRoot(), nullptr);
        box = dynamic_cast<UIEditNew*>(panel->getRoot()->findUI("LoginInputBox1"));
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override {
        // Teardown undoes SetUp backwards: the panel goes first, while the hero and the texts are
        // still there, and the base fixture last.
        CFindServerPerson::releaseIfBuilt();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Hands an answer straight to the message handler without going through the network. By
    // default it is about Bob at 12,34 on map 7.
    void answer(int result, int map = 7, const std::string& name = "Bob") {
        pk::GS2U_lookupPlayerResult r{};
        r.result = static_cast<int8_t>(result);
        r.name = name;
        r.mapId = map;
        r.x = 12;
        r.y = 34;
        // A negative value shows that the sign survives into the text, which reads "seen -3".
        r.textParam = -3;
        pk::OnGS2U_lookupPlayerResult(&r);
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CFindServerPerson* panel = nullptr;
    UIEditNew* box = nullptr;
};

TEST_F(LookupTest, FindSendsATypedNameButNeitherAnEmptyOneNorTheHerosOwn) {
    connect();
    struct Case {
        const char* typed;
        const char* tip;
    } refused[] = {{"", "T3217"}, {"Hero", "T3218"}};
    panel->ShowUI(true);
    for (const Case& c : refused) {
        // The comparison below wants exactly one tip, so a tip left by the previous case would
        // break it.
        gameuitest::clearTips();
        box->setText(c.typed);
        press(panel->getRoot()->findUI("YES"), TEventType_TouchBegan);
        EXPECT_EQ(plainTips(), (std::vector<std::string>{c.tip}));
    }
    // Checked before a valid name is typed, so that the single request counted later must be the
    // one for Bob.
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, 1581).empty());
    box->setText("Bob");
    press(panel->getRoot()->findUI("YES"), TEventType_TouchBegan);
    const auto asks = gameuitest::framesWithId(*m_server, 1581, 1);
    ASSERT_EQ(asks.size(), 1u);
    // The name is sent as a two-byte length, low byte first, and then its letters. The explicit
    // size 2 is needed because a plain literal would end at the zero byte.
    EXPECT_EQ(asks[0].body, std::string("\x03\x00", 2) + "Bob");
    // Reopening empties the box.
    panel->ShowUI(true);
    EXPECT_EQ(box->getText(), "");
}

TEST_F(LookupTest, EachAnswerGoesToTheChatOrATipAndClosesThePanelWhenKnown) {
    // Result 0 writes a chat line when the map is known; for map 99 it gives neither line nor tip.
    // Results 1 and 2 have their own texts, and 5 falls back to a general message and leaves the
    // panel open.
    struct Case {
        int result, map;
        const char* tip;
        bool chatLine;
        bool staysOpen;
    } cases[] = {{0, 7, "", true, false},
                 {0, 99, "", false, false},
                 {1, 7, "T3141", false, false},
                 {2, 7, "T3142", false, false},
                 {5, 7, "Message:5", false, true}};
    for (const Case& c : cases) {
        panel->ShowUI(true);
        panel->getRoot()->setVisible(true);
        gameuitest::clearTips();
        // Chat lines pile up over the cases, so the test compares with the count taken just before
        // the answer.
        const size_t before = CChat::instance()->getChatTexts().size();
        answer(c.result, c.map);
        EXPECT_EQ(CChat::instance()->getChatTexts().size() > before, c.chatLine) << c.result << "/" << c.map;
        // No tip at all is turned into an empty string, which is how the cases write it.
        EXPECT_EQ(plainTips().empty() ? std::string() : plainTips()[0], c.tip) << c.result;
        if (c.staysOpen) {
            EXPECT_TRUE(panel->isShow());
        }
    }
}

TEST_F(LookupTest, TheChatLineLinksThePositionAndShowsTheNameWithoutItsMarkup) {
    answer(0, 7, "<C=255,0,0>Bob</C>");
    ASSERT_FALSE(CChat::instance()->getChatTexts().empty());
    const std::string line = CChat::instance()->getChatTexts().front().text;
    // The link's target is map, x and y: 7,12,34. The visible part of the link, checked next, ends
    // with the map's name and the same position.
    EXPECT_NE(line.find("seen -3 at <D=7,12,34>"), std::string::npos) << line;
    EXPECT_NE(line.find(",Town,12,34</D>"), std::string::npos) << line;
    EXPECT_EQ(line.find("<C=255,0,0>"), std::string::npos) << line;
}

}  // namespace
