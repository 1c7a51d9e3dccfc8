// The function-unlock announcer on the sample layouts: what opens at load, what is announced and
// in which order, the panel, the flying icon, the arrow, the locks and the guide trigger.

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/OpenFunctionConfig.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Map/Map.h"
#include "gameui/OpenFunctionUi.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

// One row of the test tables.
struct Fn {
    explicit Fn(int atLevel = 1, int ofKind = 1, std::string button = "", int ofType = 1)
        : type(ofType), kind(ofKind), level(atLevel), child(std::move(button)) {}
    Fn& named(const std::string& n) { return name = n, *this; }
    Fn& arrival(const std::string& text) { return describe = text, *this; }
    Fn& lockText(const std::string& text) { return closeText = text, *this; }
    Fn& vipAt(int level) { return vip = level, *this; }
    int type;
    int kind;
    int level;
    std::string child;  // the button on Main_Map.ui ("" for none)
    std::string name = "Fn";
    std::string describe;
    std::string closeText;
    int vip = 0;
};

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

std::string tableOf(const std::vector<Fn>& rows) {
    std::string out = R"({"group": "gongneng", "tables": [{"name": "gongneng",
        "columns": ["id", "type", "isShowPanel", "level", "targetx", "targety", "name", "describe", "iconPath",
                    "UiName", "UiBitBten", "RootUIName", "ChildName", "closemassage", "UIdescribe", "arrowstext",
                    "viplevel"], "rows": [)";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Fn& f = rows[i];
        const std::string root = f.child.empty() ? "" : "Main_Map.ui";
        out += (i ? ", [" : "[") + std::to_string(i + 1) + ", " + std::to_string(f.type) + ", " +
               std::to_string(f.kind) + ", " + std::to_string(f.level) + ", 120, 80, " + quoted(f.name) +
               ", " + quoted(f.describe) + ", " + quoted("icon" + std::to_string(i) + ".png") + ", " +
               quoted(root) + ", " + quoted(f.child) + ", " + quoted(root) + ", " + quoted(f.child) + ", " +
               quoted(f.closeText) + ", " + quoted("About " + f.name) + ", " + quoted("Tap " + f.name) +
               ", " + std::to_string(f.vip) + "]";
    }
    return out + "]}]}";
}

class Announcer : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        m_registry.makeCurrent();
        m_map = Map::create();
        m_map->retain();
        m_map->setActorManager(&m_registry);
        m_map->setMapID(1);
        m_registry.setMap(m_map);
        m_hero = testsupport::makeTestHero(1, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        MessageTips::instance()->unInit();
        OpenFunctionUi::setGuideTrigger([this](int param) { m_triggers.push_back(param); });
        m_hud = manager().loadUI("Main_Map.ui", true, 0);
        ASSERT_NE(m_hud, nullptr);
        m_hud->setVisible(true);
    }
    void TearDown() override {
        OpenFunctionUi::instance()->unLoad();
        OpenFunctionUi::setGuideTrigger({});
        OpenFunctionConfig::instance()->init("");
        m_registry.onGameStateLeave();
        m_registry.setMap(nullptr);
        m_map->release();
        PanelTest::TearDown();
    }
    void useTable(const std::vector<Fn>& rows) {
        writeGroup(tableOf(rows));
        ASSERT_TRUE(OpenFunctionConfig::instance()->init("gongneng"));
        OpenFunctionConfig::instance()->groupOrderData();
    }
    // The announcer as the game state has it: loaded on first use, then one update a frame.
    static OpenFunctionUi* announcer() { return OpenFunctionUi::instance(); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            announcer()->update(0.025f);
            step();
        }
    }
    static UI* root(const char* name) { return UIManager::Instance()->findUI(name); }
    static UI* panel() { return root("yindaoUI.ui"); }
    static UI* arrow() { return root("gongnengJT.ui"); }
    static UI* icon() { return root("moveimgui"); }
    static bool shown(UI* w) { return w && w->isVisible(); }
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            out.push_back(std::regex_replace(t, std::regex("<[^>]*>"), ""));
        MessageTips::instance()->unInit();
        return out;
    }
    static const OpenFunctionItemData& fn(int p) {
        return *OpenFunctionConfig::instance()->getOpenFunctionItem(p);
    }
    // The button on the panel is tapped; the icon then flies until it lands.
    void tapPanelAndFly() {
        ASSERT_TRUE(shown(panel()));
        tapWidget(panel()->findUI("button_31"));
        ASSERT_FALSE(shown(panel()));
        ASSERT_TRUE(shown(icon()));
        tick(51);
        ASSERT_FALSE(shown(icon()));
    }
    // A tap at the centre of a widget, handed to the UI manager as the window gives it.
    void tapWidget(UI* w) {
        ASSERT_NE(w, nullptr);
        const eng::Rect r = w->getGlobalRect();
        eng::Touch touch;
        touch.setTouchInfo(1, r.origin.x + r.size.width / 2.f, 640.f - (r.origin.y + r.size.height / 2.f));
        eng::Event event;
        UIManager::Instance()->ccTouchesBegan(eng::TouchSet{&touch}, &event);
        UIManager::Instance()->ccTouchesEnded(eng::TouchSet{&touch}, &event);
        pause();
        step();
    }

    ActorManager m_registry;
    Map* m_map = nullptr;
    CHero* m_hero = nullptr;
    UI* m_hud = nullptr;
    std::vector<int> m_triggers;
};

TEST_F(Announcer, FunctionsOpenAtLoadAreNeverAnnouncedAndGateNothing) {
    useTable({Fn(3), Fn(8), Fn(1).vipAt(2)});
    m_hero->setLevel(5);
    VIPInfo vip;
    vip.level = 99;  // counts as no VIP level
    m_hero->setVIPInfo(vip);
    announcer()->load();
    tick(5);
    EXPECT_TRUE(fn(0).isOpen);
    EXPECT_FALSE(fn(1).isOpen);
    EXPECT_TRUE(fn(2).isOpen);  // by level
    EXPECT_FALSE(shown(panel()));
    EXPECT_TRUE(announcer()->getPendingList().empty());
    EXPECT_TRUE(m_triggers.empty());
    EXPECT_TRUE(isCanOpenPage(0));
    EXPECT_FALSE(isCanOpenPage(1));
    // A position the table has no row for gates nothing.
    EXPECT_TRUE(isCanOpenPage(3));
    EXPECT_EQ(OpenFunctionUi::getVipLevel(), 0);
}

TEST_F(Announcer, FunctionsOpeningTogetherAreAnnouncedHighestFirstEachAfterAFlightOf51Frames) {
    useTable({Fn(1), Fn(3).named("Low"), Fn(3).named("High").arrival("High is open.")});
    announcer();
    tick();
    EXPECT_TRUE(fn(0).isOpen);
    m_hero->setLevel(3);
    tick();
    EXPECT_EQ(announcer()->getCurrentPosition(), 2);
    EXPECT_EQ(announcer()->getPendingList(), std::vector<int>{1});
    ASSERT_TRUE(shown(panel()));
    EXPECT_EQ(panel()->findUI("null3")->getText(), "About High");
    EXPECT_EQ(panel()->findUI("null1")->getImageName(), "icon2.png");
    // The panel waits for its button; the icon then flies 50 frames and lands on the 51st.
    tick(10);
    EXPECT_TRUE(shown(panel()));
    tapWidget(panel()->findUI("button_31"));
    EXPECT_FALSE(shown(panel()));
    ASSERT_TRUE(shown(icon()));
    EXPECT_EQ(icon()->getImageName(), "icon2.png");
    tick(50);
    EXPECT_TRUE(shown(icon()));
    EXPECT_TRUE(m_triggers.empty());
    EXPECT_FALSE(fn(2).isOpen);
    tick();
    EXPECT_FALSE(shown(icon()));
    EXPECT_EQ(m_triggers, std::vector<int>{3});
    EXPECT_TRUE(fn(2).isOpen);
    EXPECT_FALSE(fn(1).isOpen);
    EXPECT_EQ(tips(), std::vector<std::string>{"High is open."});
    // Then the other one.
    tick();
    EXPECT_EQ(announcer()->getCurrentPosition(), 1);
    EXPECT_EQ(panel()->findUI("null3")->getText(), "About Low");
    tapPanelAndFly();
    EXPECT_EQ(m_triggers, (std::vector<int>{3, 2}));
    EXPECT_TRUE(fn(1).isOpen);
}

TEST_F(Announcer, APointingRowWithoutItsButtonEndsAtOnceAndStillRaisesTheTrigger) {
    useTable({Fn(2, 3, "NoSuchButton")});
    announcer();
    m_hero->setLevel(2);
    tick();
    EXPECT_EQ(m_triggers, std::vector<int>{1});
    EXPECT_TRUE(fn(0).isOpen);
    EXPECT_EQ(announcer()->getCurrentPosition(), -1);
    EXPECT_FALSE(shown(panel()));
    EXPECT_FALSE(shown(arrow()));
}

TEST_F(Announcer, LocksCoverClosedButtonsAndTheArrowWaitsForTheTapOnTheNewFunction) {
    useTable({Fn(1, 2, "hd1", 5), Fn(4, 2, "hd2", 5).named("Arena").lockText("Opens at level 4."),
              Fn(6, 5, "Battle1", 5)});
    UI* hd1 = m_hud->findUI("hd1");
    UI* hd2 = m_hud->findUI("hd2");
    UI* battle = m_hud->findUI("Battle1");
    ASSERT_TRUE(hd1 && hd2 && battle);
    battle->setVisible(true);
    announcer();
    tick();
    // One lock per button, named by position: hidden over the open one; the closed kind-5
    // function's button is hidden until it opens.
    UI* lock0 = hd1->findUI("0");
    UI* lock1 = hd2->findUI("1");
    ASSERT_TRUE(lock0 && lock1);
    EXPECT_FALSE(lock0->isVisible());
    EXPECT_TRUE(lock1->isVisible());
    EXPECT_NE(battle->findUI("2"), nullptr);
    EXPECT_FALSE(battle->isVisible());
    // A tap on a lock tells when the function opens, and the button's own tap does not run.
    tapWidget(hd2);
    EXPECT_EQ(tips(), std::vector<std::string>{"Opens at level 4."});

    m_hero->setLevel(4);
    tick();
    tapPanelAndFly();
    // The arrow stands on the button's top centre (its alignment point) and jumps 10 to either
    // side every half second.
    ASSERT_TRUE(shown(arrow()));
    const eng::Point p = hd2->getRealPos();
    const eng::Point top(p.x + hd2->getWidth() / 2, p.y + hd2->getHeight());
    EXPECT_EQ(announcer()->getTargetPoint().x, top.x);
    EXPECT_EQ(announcer()->getTargetPoint().y, top.y);
    EXPECT_EQ(arrow()->getPosition().x, top.x);
    EXPECT_EQ(arrow()->getPosition().y, top.y);
    EXPECT_EQ(arrow()->findUI("null1")->getText(), "Tap Arena");
    tick(17);
    EXPECT_EQ(arrow()->getPosition().x, top.x);
    tick(3);
    EXPECT_EQ(arrow()->getPosition().x, top.x + 10.f);
    tick(20);
    EXPECT_EQ(arrow()->getPosition().x, top.x - 10.f);
    EXPECT_TRUE(m_triggers.empty());
    // The lock made way for the tap the arrow asks for.
    EXPECT_FALSE(lock1->isVisible());
    tapWidget(hd2);
    EXPECT_FALSE(shown(arrow()));
    EXPECT_EQ(m_triggers, std::vector<int>{2});
    EXPECT_TRUE(fn(1).isOpen);
    // A later tap on the button is the button's own again: nothing more is announced.
    tapWidget(hd2);
    EXPECT_EQ(m_triggers, std::vector<int>{2});

    // The kind-5 function shows its button at once and ends.
    m_hero->setLevel(6);
    tick();
    EXPECT_TRUE(battle->isVisible());
    EXPECT_FALSE(battle->findUI("2")->isVisible());
    EXPECT_EQ(m_triggers, (std::vector<int>{2, 3}));
}

TEST_F(Announcer, AnUnknownKindEndsAfterItsFlightSoThatLaterFunctionsAreAnnounced) {
    useTable({Fn(2, 7), Fn(2, 9)});
    announcer();
    m_hero->setLevel(2);
    tick();
    tapPanelAndFly();
    EXPECT_EQ(m_triggers, std::vector<int>{2});
    tick();
    tapPanelAndFly();
    EXPECT_EQ(m_triggers, (std::vector<int>{2, 1}));
}

TEST_F(Announcer, AReloadDuringAnAnnouncementDropsItAndCountsWhatIsOpenAsOpen) {
    useTable({Fn(2), Fn(2), Fn(9)});
    announcer();
    m_hero->setLevel(2);
    tick();
    ASSERT_TRUE(shown(panel()));
    // The completed-quest list arrives: the announcer loads again.
    announcer()->load();
    EXPECT_FALSE(shown(panel()));
    EXPECT_EQ(announcer()->getCurrentPosition(), -1);
    EXPECT_TRUE(announcer()->getPendingList().empty());
    EXPECT_TRUE(fn(0).isOpen && fn(1).isOpen);
    EXPECT_FALSE(fn(2).isOpen);
    // A stale tap on the hidden panel's button flies nothing.
    onOpenFunctionBtnUp(nullptr, nullptr);
    tick(60);
    EXPECT_FALSE(shown(icon()));
    EXPECT_TRUE(m_triggers.empty());
}

TEST_F(Announcer, AHeroAppearingAfterTheLoadIsTakenAsItIsNotAnnounced) {
    useTable({Fn(1), Fn(20)});
    m_registry.SetHero(nullptr);
    announcer()->load();
    tick(3);
    EXPECT_FALSE(fn(0).isOpen);
    m_hero->setLevel(20);
    m_registry.SetHero(m_hero);
    tick(3);
    EXPECT_TRUE(fn(0).isOpen && fn(1).isOpen);
    EXPECT_FALSE(shown(panel()));
    EXPECT_TRUE(m_triggers.empty());
}

TEST_F(Announcer, TheWingFunctionAsksTheServerToActivateTheWingWhenItsPanelIsTapped) {
    std::vector<Fn> rows(31, Fn());
    rows[30].level = 5;
    useTable(rows);
    connect();
    announcer();
    m_hero->setLevel(5);
    tick();
    ASSERT_EQ(announcer()->getCurrentPosition(), 30);
    EXPECT_TRUE(frames(0).empty());
    tapWidget(panel()->findUI("button_31"));
    const auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::U2GS_ActiveWing::kId);
    EXPECT_EQ(sent[0].body, std::string(1, '\x01'));
    tick(51);
    EXPECT_EQ(m_triggers, std::vector<int>{31});
}

TEST(AnnouncerShift, TheShiftFromAnAlignedPointToTheWidgetsCentre) {
    struct Case {
        int align;
        float x, y;
    };
    // Width 40, height 21: integer halves 20 and 10.
    const Case cases[] = {{1 | 8, 0, 0}, {2 | 16, 20, 10}, {4 | 32, 40, 21}, {0, 20, 10}, {3 | 24, 20, 10}};
    for (const Case& c : cases) {
        const eng::Point p = OpenFunctionUi::getPosShift(c.align, 40, 21);
        EXPECT_EQ(p.x, c.x) << c.align;
        EXPECT_EQ(p.y, c.y) << c.align;
    }
}

}  // namespace

namespace {

// A group looks its button panel up once, when the announcer loads: a panel built later gets no
// locks.
TEST_F(Announcer, APanelBuiltAfterTheAnnouncerLoadedGetsNoLocks) {
    useTable({Fn(1, 2, "hd1", 5), Fn(4, 2, "hd2", 5)});
    manager().removeUI("Main_Map.ui");
    manager().dropRemovedRoot("Main_Map.ui");
    ASSERT_EQ(root("Main_Map.ui"), nullptr);
    announcer();
    tick();
    m_hud = manager().loadUI("Main_Map.ui", true, 0);
    ASSERT_NE(m_hud, nullptr);
    m_hud->setVisible(true);
    tick(3);
    UI* hd2 = m_hud->findUI("hd2");
    ASSERT_NE(hd2, nullptr);
    EXPECT_EQ(hd2->findUI("1"), nullptr);
}

}  // namespace
