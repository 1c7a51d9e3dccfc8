// The main menu of the main screen: entries from the menu table, their activation by level,
// quest and VIP level, the two function-button groups and their slide, the unlock marks, the
// short and social buttons, the control scheme and the stamina bar.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "common/AppDelegate.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/MenuCfg.h"
#include "common/Variant.h"
#include "engine/Director.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/DirectHandleUI.h"
#include "gameui/FirstRechargeGiftUI/FirstRechargeGiftUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/GetItemAnim.h"
#include "gameui/IconRemindPage.h"
#include "gameui/ItemGetUI.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORLevelPrompt.h"
#include "protocol/player.h"
#include "support/SceneCommandsRecord.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

struct GameMainUITestAccess {
    static void setToggleRoot(UI* root) { gMainUI.m_pGongNeng = root; }
    static void setPlayerHead(UI* root) {
        gMainUI.m_pPlayerHead = root;
        gMainUI.m_pInstanceNow = root ? root->findUI("InstanceNow1") : nullptr;
    }
};

namespace {

using paneltest::PanelTest;
using Access = GameMainUITestAccess;

struct Row {
    int id;
    const char* name;
    int showing, level, quest, parent, vip;
};

class MainMenu : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        m_registry.makeCurrent();
        Variant::instance()->Uninitialize();
        for (const char* name : {"MenuUI3.ui", "MenuUI2.ui", "Main_Map.ui", "Chat_MainUISmall.ui"})
            ASSERT_NE(manager().loadUI(name, false, 0), nullptr) << name;
        Access::setToggleRoot(manager().loadUI("Main_Gn.ui", false, 0));
        Access::setPlayerHead(manager().loadUI("PlayerHead.ui", false, 0));
    }
    void TearDown() override {
        gMainUI.UnLoad();
        Access::setToggleRoot(nullptr);
        Access::setPlayerHead(nullptr);
        CItemGetUI::release();
        CDirectHandleUI::release();
        Variant::instance()->Uninitialize();
        m_registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    void writeMenu(const std::vector<Row>& rows) {
        std::string json =
            R"({"group": "Menu", "tables": [{"name": "menu", "columns": ["buttonID", "name", "isShowing",
            "iconPath", "Level", "mission_ID", "parent", "viplevel"], "rows": [)";
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            json += (i ? ", [" : "[") + std::to_string(r.id) + ", \"" + r.name + "\", " +
                    std::to_string(r.showing) + ", \"icon" + std::to_string(r.id) + "\", " +
                    std::to_string(r.level) + ", " + std::to_string(r.quest) + ", " +
                    std::to_string(r.parent) + ", " + std::to_string(r.vip) + "]";
        }
        writeGroup(json + "]}]})");
        gMainUI.mainMenuInit();
        gMainUI.mainMenuUI();
        gMainUI.onFunctionRowHidden();
    }
    CHero* hero(int level, int vip = 0) {
        CHero* h = currentHero();
        if (!h) h = testsupport::makeTestHero(level);
        h->setLevel(level);
        h->setVIPLevel(static_cast<signed char>(vip));
        return h;
    }
    static std::vector<int> tags(UI* node) {
        std::vector<int> out;
        if (!node) return out;
        for (eng::Node* c : node->getChildren()) out.push_back(c->getTag());
        return out;
    }
    static UI* container(const char* root) { return manager().findUI(root)->findUI("null1"); }
    static std::vector<int> activatedIds() {
        std::vector<int> out;
        for (const MenuData& m : gMainUI.activatedMenu()) out.push_back(m.buttonID);
        return out;
    }
    static void tick(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            gMainUI.updateGongNengBtn(dt);
            gMainUI.updateShortBtnPos(dt);
            gMainUI.updateSheJiaoPos(dt);
        }
    }
    static UI* toggle(const char* name) { return manager().findUI("Main_Gn.ui")->findUI(name); }
    ActorManager m_registry;
};

TEST(MenuActivation, LevelQuestAndVipPaths) {
    struct Case {
        bool showing;
        int level, quest, vip;  // the entry's
        int heroLevel, heroVip;
        bool questDone, expected;
    };
    const Case cases[] = {
        {true, 5, 0, 0, 5, 0, false, true},      // level alone, exactly reached
        {true, 5, 0, 0, 4, 0, false, false},     // one level short
        {true, 5, 100, 0, 40, 0, false, false},  // quest not done, far above the level
        {true, 5, 100, 0, 5, 0, true, true},     // quest done
        {false, 1, 0, 0, 99, 0, true, false},    // not taking part in level activation
        {false, 50, 100, 3, 1, 3, false, true},  // VIP reaches the entry's own level
        {false, 50, 100, 3, 1, 7, false, true}, {false, 50, 0, 3, 1, 2, false, false},
        {false, 50, 0, 3, 80, 99, true, false},  // 99 counts as no VIP
        {false, 1, 0, 0, 80, 5, true, false},    // a VIP level of 0 on the entry is none
    };
    for (const Case& c : cases) {
        MenuData m;
        m.isShowing = c.showing;
        m.Level = c.level;
        m.mission_ID = c.quest;
        m.viplevel = c.vip;
        const bool done = c.questDone;
        EXPECT_EQ(CMenuCfg::isActivated(m, c.heroLevel, c.heroVip, [done](int) { return done; }), c.expected)
            << "entry level " << c.level << " quest " << c.quest << " vip " << c.vip << " hero "
            << c.heroLevel << "/" << c.heroVip;
    }
}

TEST_F(MainMenu, TableRowsBecomeEntriesAndAMissingTableLeavesTheMenuEmpty) {
    writeMenu({{5, "skill", 1, 3, 0, 0, 0}, {17, "social", 0, 1, 0, 0, 2}});
    const std::vector<MenuData>& t = gMainUI.menuTable();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].buttonID, 5);
    EXPECT_EQ(t[0].name, "skill");
    EXPECT_EQ(t[0].iconPath, "icon5.png");
    EXPECT_TRUE(t[0].isShowing);
    EXPECT_FALSE(t[1].isShowing);
    EXPECT_EQ(t[1].viplevel, 2);
    EXPECT_FALSE(t[0].isNewAnim || t[0].isNewFocus);

    BinTable::Clear();
    std::filesystem::remove(m_dir.file("Data/Menu.bin"));
    std::filesystem::remove(m_dir.file("Data/Menu.str"));
    gMainUI.mainMenuInit();
    EXPECT_TRUE(gMainUI.menuTable().empty());
    hero(30);
    gMainUI.findActivatedMenu();
    EXPECT_TRUE(gMainUI.activatedMenu().empty());
    EXPECT_EQ(gMainUI.gongNengDownCount() + gMainUI.gongNengLeftCount(), 0);
}

TEST_F(MainMenu, EachGroupHoldsItsOwnEntriesAndTheSocialEntryItsSubEntries) {
    writeMenu({{1, "bag", 1, 1, 0, 0, 0},
               {5, "skill", 1, 1, 0, 0, 0},
               {15, "setting", 1, 1, 0, 0, 0},
               {7, "autoplay", 1, 1, 0, 0, 0},
               {12, "quest", 1, 1, 0, 0, 0},
               {17, "social", 1, 1, 0, 0, 0},
               {9, "friend", 1, 1, 0, 17, 0},
               {13, "team", 1, 1, 0, 17, 0},
               {11, "mail", 1, 1, 0, 17, 0},
               {16, "quit", 1, 1, 0, 0, 0},
               {20, "artifact", 1, 9, 0, 0, 0}});
    hero(5);
    gMainUI.findActivatedMenu();
    EXPECT_EQ(activatedIds(), (std::vector<int>{1, 5, 15, 7, 12, 17, 9, 13, 11, 16}));
    EXPECT_EQ(tags(container("MenuUI3.ui")), (std::vector<int>{5, 12}));
    EXPECT_EQ(tags(container("MenuUI2.ui")), (std::vector<int>{15, 17}));
    ASSERT_EQ(gMainUI.gongNengDownCount(), 2);
    // Lower buttons stand 84 apart, one row under the holder's edge, hidden until slid in.
    EXPECT_FLOAT_EQ(gMainUI.gongNengDown(1).originX - gMainUI.gongNengDown(0).originX, 84.f);
    EXPECT_FALSE(gMainUI.gongNengDown(0).widget->isVisible());
    // The left column: each next button 84 higher.
    ASSERT_EQ(gMainUI.gongNengLeftCount(), 2);
    EXPECT_FLOAT_EQ(gMainUI.gongNengLeft(1).originY - gMainUI.gongNengLeft(0).originY, 84.f);

    UI* social = dynamic_cast<UI*>(container("MenuUI2.ui")->getChildByTag(17));
    ASSERT_NE(social, nullptr);
    std::vector<int> sub;
    for (const auto& s : gMainUI.socialButtons()) {
        ASSERT_EQ(s.widget->getParent(), social);
        sub.push_back(s.widget->getTag());
    }
    EXPECT_EQ(sub, (std::vector<int>{9, 13, 11}));
    // Folded in: all at -100; folded out: a row from the last entry to the first.
    tick(1);
    for (const auto& s : gMainUI.socialButtons()) EXPECT_FLOAT_EQ(s.widget->getPositionX(), -100.f);
    gMainUI.OnBtnMenuButton(17);
    tick(1);
    std::vector<float> xs;
    for (const auto& s : gMainUI.socialButtons()) xs.push_back(s.widget->getPositionX());
    EXPECT_EQ(xs, (std::vector<float>{245.f, 165.f, 85.f}));
}

TEST_F(MainMenu, ASixteenthLowerEntryIsBuiltInTheSecondRowButNeverSlides) {
    std::vector<Row> rows;
    static const char* names[16] = {"a", "b", "c", "d", "e", "f", "g", "h",
                                    "i", "j", "k", "l", "m", "n", "o", "p"};
    for (int i = 0; i < 16; ++i) rows.push_back({100 + i, names[i], 1, 1, 0, 0, 0});
    writeMenu(rows);
    hero(1);
    gMainUI.findActivatedMenu();
    EXPECT_EQ(gMainUI.gongNengDownCount(), CGameMainUI::GONGNENG_BTN_DOWN_SUM);
    UI* last = dynamic_cast<UI*>(container("MenuUI3.ui")->getChildByTag(115));
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ(last->getPositionX(), gMainUI.gongNengDown(0).originX);
    EXPECT_FLOAT_EQ(gMainUI.gongNengDown(0).originY - last->getPositionY(), 84.f);
    const float y = last->getPositionY();
    gMainUI.onShowGongNengBtn(nullptr, nullptr);
    tick(5);
    EXPECT_FLOAT_EQ(last->getPositionY(), y);
}

// An item gain whose notice cannot be made (its layout is missing here) shows nothing and flies
// no icon to the bag button: only a shown notice queues the flight.
TEST_F(MainMenu, AGainWithoutItsNoticeQueuesNoIconFlight) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "iconPath"], "rows": [[700, "Potion", 1, 12]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    CItemGetUI* gains = CItemGetUI::instance();
    ASSERT_NE(gains->getRoot(), nullptr);
    CGetItemAnim::instance()->UnInit();
    gains->addItem(700, 3);
    EXPECT_TRUE(gains->notices().empty());
    EXPECT_TRUE(CGetItemAnim::instance()->queued().empty());
    CGetItemAnim::instance()->UnInit();
}

TEST_F(MainMenu, TheGroupsSlideInAndOutWithTheChatAndTheGainColumn) {
    writeMenu({{5, "skill", 1, 1, 0, 0, 0}, {15, "setting", 1, 1, 0, 0, 0}});
    UI* chat = manager().findUI("Chat_MainUISmall.ui");
    UI* gains = CItemGetUI::instance()->getRoot();
    ASSERT_NE(gains, nullptr);
    hero(1);
    gMainUI.findActivatedMenu();
    tick(1);  // settles the hidden layout
    EXPECT_EQ(gMainUI.getGongNengState(), CGameMainUI::GONGNENG_IDLE);
    EXPECT_FLOAT_EQ(chat->getPositionY(), 0.f);
    EXPECT_FLOAT_EQ(gains->getPositionY(), 100.f);
    EXPECT_TRUE(gMainUI.IsGongnengDown());
    EXPECT_EQ(gMainUI.functionRowState(), 2);
    const CGameMainUI::GongNengBtn down = gMainUI.gongNengDown(0);
    const CGameMainUI::GongNengBtn left = gMainUI.gongNengLeft(0);
    // The buttons' places, read from the screen's own records each time.
    const auto downY = [] { return gMainUI.gongNengDown(0).widget->getPositionY(); };
    const auto leftX = [] { return gMainUI.gongNengLeft(0).widget->getPositionX(); };

    CGameMainUI::onShowGongNeng(nullptr, nullptr);
    EXPECT_FALSE(toggle("XS")->isVisible());
    EXPECT_TRUE(toggle("YC")->isVisible());
    EXPECT_FALSE(toggle("XS")->isEnable() || toggle("YC")->isEnable());
    tick(1);  // 0.1 s: 48 units
    EXPECT_FLOAT_EQ(downY(), down.originY + 48.f);
    EXPECT_FLOAT_EQ(leftX(), left.originX + 48.f);
    EXPECT_FLOAT_EQ(chat->getPositionY(), 48.f);
    tick(3);
    EXPECT_EQ(gMainUI.getGongNengState(), CGameMainUI::GONGNENG_IDLE);
    EXPECT_FLOAT_EQ(downY(), down.originY + 84.f);
    EXPECT_FLOAT_EQ(leftX(), left.originX + 84.f);
    EXPECT_FLOAT_EQ(chat->getPositionY(), 84.f);
    EXPECT_FLOAT_EQ(gains->getPositionY(), 184.f);
    EXPECT_TRUE(toggle("XS")->isEnable() && toggle("YC")->isEnable());
    EXPECT_FALSE(gMainUI.IsGongnengDown());
    EXPECT_EQ(gMainUI.functionRowState(), 1);

    CGameMainUI::onDissapperGongNeng(nullptr, nullptr);
    tick(4);
    EXPECT_EQ(gMainUI.getGongNengState(), CGameMainUI::GONGNENG_IDLE);
    EXPECT_FLOAT_EQ(downY(), down.originY);
    EXPECT_FLOAT_EQ(leftX(), left.originX);
    EXPECT_FALSE(down.widget->isVisible());
    EXPECT_FLOAT_EQ(chat->getPositionY(), 0.f);
    EXPECT_FLOAT_EQ(gains->getPositionY(), 100.f);
    EXPECT_TRUE(toggle("XS")->isVisible());
}

TEST_F(MainMenu, SlidingTheGroupsAwayGivesThePadItsTouchesOnlyInThePadScheme) {
    writeMenu({{5, "skill", 1, 1, 0, 0, 0}, {15, "setting", 1, 1, 0, 0, 0}});
    hero(1);
    gMainUI.findActivatedMenu();
    tick(1);
    for (int mode : {CGameMainUI::HandleMode_Touch, CGameMainUI::HandleMode_Pad}) {
        gMainUI.ChangeHandleMode(mode);
        CGameMainUI::onShowGongNeng(nullptr, nullptr);
        tick(4);
        EXPECT_EQ(CDirectHandleUI::instance()->getHandleState(), 0) << mode;
        CGameMainUI::onDissapperGongNeng(nullptr, nullptr);
        EXPECT_EQ(CDirectHandleUI::instance()->getHandleState(), mode) << "the slide starts " << mode;
        tick(4);
        EXPECT_EQ(gMainUI.getGongNengState(), CGameMainUI::GONGNENG_IDLE);
        EXPECT_EQ(CDirectHandleUI::instance()->getHandleState(), mode) << "settled " << mode;
    }
    gMainUI.ChangeHandleMode(CGameMainUI::HandleMode_Touch);
}

TEST_F(MainMenu, ARebuildWhileTheGroupsAreOutPutsThemBackOutOfView) {
    writeMenu({{5, "skill", 1, 1, 0, 0, 0}, {15, "setting", 1, 1, 0, 0, 0}, {12, "quest", 1, 2, 0, 0, 0}});
    hero(1);
    gMainUI.findActivatedMenu();
    tick(1);
    CGameMainUI::onShowGongNeng(nullptr, nullptr);
    tick(4);
    ASSERT_FALSE(gMainUI.IsGongnengDown());
    hero(2);
    gMainUI.findActivatedMenu();
    EXPECT_EQ(gMainUI.getGongNengState(), CGameMainUI::GONGNENG_HIDDEN);
    EXPECT_TRUE(toggle("XS")->isVisible());
    tick(1);
    EXPECT_TRUE(gMainUI.IsGongnengDown());
    EXPECT_FLOAT_EQ(manager().findUI("Chat_MainUISmall.ui")->getPositionY(), 0.f);
}

TEST_F(MainMenu, WithNoButtonTheToggleStillCompletes) {
    writeMenu({{5, "skill", 1, 50, 0, 0, 0}});
    hero(1);
    gMainUI.findActivatedMenu();
    CGameMainUI::onShowGongNeng(nullptr, nullptr);
    tick(2);
    EXPECT_EQ(gMainUI.getGongNengState(), CGameMainUI::GONGNENG_IDLE);
    EXPECT_TRUE(toggle("YC")->isEnable());
}

TEST_F(MainMenu, TheCountingPassKeepsTheOldListWhenTheCountIsUnchanged) {
    // One entry drops out (the VIP one) while another comes in (level 12): same count.
    writeMenu({{5, "skill", 1, 1, 0, 0, 0}, {20, "artifact", 0, 99, 0, 0, 3}, {12, "quest", 1, 12, 0, 0, 0}});
    hero(11, 3);
    gMainUI.findActivatedMenu();
    EXPECT_EQ(activatedIds(), (std::vector<int>{5, 20}));
    hero(12, 0);
    gMainUI.findZorActivatedMenu(12);
    EXPECT_EQ(activatedIds(), (std::vector<int>{5, 20}));
    gMainUI.findActivatedMenu();
    EXPECT_EQ(activatedIds(), (std::vector<int>{5, 12}));
}

TEST_F(MainMenu, AnEffectSpriteWithoutAnimationEightAddsNoUnlockHighlight) {
    // Animations 0 to 7 only: the frame box of animation 8 is missing.
    ASprite* sheet = cacheEffectSheet(ACTORTYPE_OTHER_SFX, 8);
    ASSERT_NE(sheet, nullptr);
    writeMenu({{12, "quest", 1, 3, 0, 0, 0}});
    hero(2);
    gMainUI.findActivatedMenu();
    hero(3);
    gMainUI.showMenu(false, 0);
    UI* quest = dynamic_cast<UI*>(container("MenuUI3.ui")->getChildByTag(12));
    ASSERT_NE(quest, nullptr);
    const unsigned icons = quest->getChildrenCount();
    gMainUI.showMenu(false, 3);
    EXPECT_EQ(quest->findUI("MenuUnlockAnimation"), nullptr);
    EXPECT_EQ(quest->getChildrenCount(), icons + 1);  // the focus animation alone
    sheet->release();
}

TEST_F(MainMenu, UnlockMarksFollowTheLevelAndHighlightsNeedAPromptLevel) {
    ASprite* sheet = cacheEffectSheet(ACTORTYPE_OTHER_SFX, 18);
    ASSERT_NE(sheet, nullptr);
    writeMenu({{5, "skill", 1, 1, 0, 0, 0}, {12, "quest", 1, 3, 0, 0, 0}});
    hero(2);
    gMainUI.findActivatedMenu();
    hero(3);
    gMainUI.showMenu(false, 0);
    EXPECT_EQ(activatedIds(), (std::vector<int>{5, 12}));
    EXPECT_TRUE(gMainUI.menuTable()[1].isNewAnim && gMainUI.menuTable()[1].isNewFocus);
    EXPECT_FALSE(gMainUI.menuTable()[0].isNewAnim);
    EXPECT_EQ(gMainUI.focusAnimation(), nullptr);
    UI* quest = dynamic_cast<UI*>(container("MenuUI3.ui")->getChildByTag(12));
    ASSERT_NE(quest, nullptr);
    const unsigned icons = quest->getChildrenCount();

    gMainUI.showMenu(false, 3);
    ASSERT_NE(gMainUI.focusAnimation(), nullptr);
    EXPECT_EQ(gMainUI.focusAnimation()->getParent(), quest);
    EXPECT_EQ(gMainUI.focusAnimation()->getTag(), 12);
    EXPECT_EQ(quest->getChildrenCount(), icons + 2);  // the unlock and the focus animation
    EXPECT_EQ(dynamic_cast<UI*>(container("MenuUI3.ui")->getChildByTag(5))->getChildrenCount(), icons);

    hero(4);
    gMainUI.showMenu(false, 0);
    EXPECT_FALSE(gMainUI.menuTable()[1].isNewAnim || gMainUI.menuTable()[1].isNewFocus);
    sheet->release();
}

TEST_F(MainMenu, TheQuitEntryAsksAndOnlyYesLeaves) {
    testsupport::SceneCommandsRecord scene;
    for (enMSG answer : {enMSG_No, enMSG_Yes}) {
        gMainUI.OnBtnMenuButton(16);
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
        MessageBoxUI* box = MessageBoxUI::getBoxs().back();
        ASSERT_NE(box->GetMSGFun(), nullptr);
        box->GetMSGFun()(answer, box->GetUserData(), nullptr);
        MessageBoxUI::deleteAllBox();
        EXPECT_EQ(scene.acts.size(), answer == enMSG_Yes ? 1u : 0u);
    }
    // Ids outside the dispatch do nothing, also those of windows other menus open.
    for (int id : {22, 23, 26, 29, 31, 47, 48, 49, 53, 99}) {
        gMainUI.OnBtnMenuButton(id);
        EXPECT_EQ(worldlife::menuButton(id), nullptr) << id;
    }
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}

TEST_F(MainMenu, ShortButtonsStandInOneRowInTypeOrder) {
    hero(30);
    gMainUI.initMainShortBtn();
    using C = CGameMainUI;
    gMainUI.showMainShortBtn(C::eMainShortBtn_Hdbf, false);
    gMainUI.showMainShortBtn(C::eMainShortBtn_Yueka, false);
    tick(1);
    EXPECT_FLOAT_EQ(gMainUI.shortButton(C::eMainShortBtn_Shop).widget->getPositionX(), -70.f);
    EXPECT_FLOAT_EQ(gMainUI.shortButton(C::eMainShortBtn_FirstCharge).widget->getPositionX(), -135.f);
    EXPECT_FLOAT_EQ(gMainUI.shortButton(C::eMainShortBtn_Mail).widget->getPositionX(), -200.f);
    EXPECT_FLOAT_EQ(gMainUI.shortButton(C::eMainShortBtn_Mail).widget->getPositionY(), -140.f);
    gMainUI.showMainShortBtn(C::eMainShortBtn_FirstCharge, false);
    tick(1);
    EXPECT_FLOAT_EQ(gMainUI.shortButton(C::eMainShortBtn_Mail).widget->getPositionX(), -135.f);
    ASSERT_NE(gMainUI.wingShortButton(), nullptr);
    EXPECT_NE(gMainUI.wingShortButton()->findUI("time"), nullptr);
    // Out-of-range types are ignored.
    gMainUI.showMainShortBtn(8, true);
    gMainUI.showMainShortBtnAnimation(-1, true);
}

TEST_F(MainMenu, ShortButtonRulesFollowTheLevelAndTheWorldFlags) {
    using C = CGameMainUI;
    struct Case {
        int type, level, world11;
        bool ask, shown;
    };
    const Case cases[] = {
        {C::eMainShortBtn_Hdbf, 29, 0, true, false},
        {C::eMainShortBtn_Hdbf, 30, 0, true, true},
        {C::eMainShortBtn_Hdbf, 30, 1 << 3, true, false},
        {C::eMainShortBtn_Yueka, 30, 1 << 0, true, false},
        {C::eMainShortBtn_Yueka, 30, 0, true, true},
        {C::eMainShortBtn_FirstCharge, 30, 1 << 6, true, false},
        {C::eMainShortBtn_Wing, 30, 0, true, true},
        {C::eMainShortBtn_Wing, 30, 0, false, false},
    };
    hero(30);
    gMainUI.initMainShortBtn();
    for (const Case& c : cases) {
        hero(c.level);
        Variant::instance()->setWorldVariant(11, c.world11);
        gMainUI.showMainShortBtn(c.type, c.ask);
        EXPECT_EQ(gMainUI.shortButton(c.type).widget->isVisible(), c.shown)
            << "type " << c.type << " level " << c.level << " flags " << c.world11;
    }
}

int g_dailyRechargeCalls = 0;

// Player variable 1: the first batch only sets the baseline; a later change of bit 31 (the first
// recharge done) hides the first-recharge button, and only a batch that leaves bit 31 as it was
// lets the daily recharge set its buttons (which could show the first-recharge button again).
TEST_F(MainMenu, PlayerVariableOneHidesTheFirstRechargeButtonOrSetsTheDailyButtonsNeverBoth) {
    using C = CGameMainUI;
    hero(30);
    gMainUI.initMainShortBtn();
    CFirstRechargeGiftUI::setIsSet(false);
    CFirstRechargeGiftUI::listenToModels();
    ModelSubscriptions daily;
    g_dailyRechargeCalls = 0;
    daily.add(heroEvents().dailyRechargeFlagsChanged, [] { ++g_dailyRechargeCalls; });
    const int top = static_cast<int>(1u << 31);
    struct Step {
        std::vector<int> values;  // entries of index 1 in one batch
        bool shown;
        int dailyCalls;
    };
    const Step steps[] = {
        {{top}, true, 1},            // the baseline, even with bit 31 set
        {{top | 1 << 28}, true, 2},  // bit 31 unchanged
        {{0}, false, 2},             // bit 31 changed: hidden, no daily buttons
        {{0, top}, false, 3},        // the first entry leaves it, the second changes it
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.dailyCalls);
        gMainUI.showMainShortBtn(C::eMainShortBtn_FirstCharge, true);
        pk::GS2U_VariantDataSet batch;
        batch.kind = 1;
        for (int v : s.values) batch.variants.push_back({1, v});
        pk::OnGS2U_VariantDataSet(&batch);
        EXPECT_EQ(gMainUI.shortButton(C::eMainShortBtn_FirstCharge).widget->isVisible(), s.shown);
        EXPECT_EQ(g_dailyRechargeCalls, s.dailyCalls);
    }
    worldlife::listening().clear();
    CFirstRechargeGiftUI::setIsSet(false);
}

// The trial wing's buff shows the wing button, also with no time on it; its removal hides it.
TEST_F(MainMenu, TheTrialWingShowsItsButtonWhileItIsHeld) {
    using C = CGameMainUI;
    hero(30);
    gMainUI.Load();  // the main screen hears the hero while it is loaded
    gMainUI.initMainShortBtn();
    for (const float seconds : {0.f, 90.f}) {
        heroEvents().trialWingChanged.emit(true, seconds);
        EXPECT_TRUE(gMainUI.shortButton(C::eMainShortBtn_Wing).widget->isVisible()) << seconds;
        heroEvents().trialWingChanged.emit(false, 0.f);
        EXPECT_FALSE(gMainUI.shortButton(C::eMainShortBtn_Wing).widget->isVisible()) << seconds;
    }
}

// The map corner binds its wheel button only together with the automatic-play start and stop
// buttons and the daily button; without the automatic-play layout the wheel stays unbound.
TEST_F(MainMenu, TheWheelButtonIsBoundOnlyWithTheAutomaticPlayButtons) {
    hero(30);
    for (const bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay);
        for (const char* name : {"Main_Map.ui", "main_gj.ui"}) {
            manager().removeUI(name);
            manager().dropRemovedRoot(name);
        }
        if (autoPlay) {
            UI* buttons = UI::node();
            buttons->setName("main_gj.ui");
            manager().addUI(buttons, false);
            for (const char* name : {"BtnHangUp", "HangUping1"}) {
                UI* b = UI::node();
                b->setName(name);
                buttons->addChild(b);
            }
        }
        gMainUI.mainUITop();
        UI* corner = manager().findUI("Main_Map.ui");
        ASSERT_NE(corner, nullptr);
        UI* wheel = corner->findUI("lrzp1");
        ASSERT_NE(wheel, nullptr);
        EventFunData* tap = wheel->getUIEvent(TEventType_TouchEnded);
        EXPECT_EQ(tap != nullptr && tap->fun != nullptr, autoPlay);
        EventFunData* daily = corner->findUI("BtnDaily")->getUIEvent(TEventType_TouchEnded);
        EXPECT_EQ(daily != nullptr && daily->fun != nullptr, autoPlay);
    }
}

TEST_F(MainMenu, TheMapCornerCollapsesAndRestoresWhatWasVisible) {
    UI* corner = manager().findUI("Main_Map.ui");
    corner->findUI("BtnDaily")->setVisible(false);
    gMainUI.initMainShortBtn();
    UI* hide = corner->findUI("buttonHide");
    EventFunData* e = hide->getUIEvent(TEventType_TouchEnded);
    ASSERT_TRUE(e && e->fun);
    e->fun(hide, e->data);
    EXPECT_FALSE(gMainUI.getMainShortBtnShowState());
    tick(2);
    for (const char* n : {"MapP1", "hd1", "shenmitianlao", "BtnDaily", "lrzp1"})
        EXPECT_FALSE(corner->findUI(n)->isVisible()) << n;
    e->fun(hide, e->data);
    tick(2);
    EXPECT_TRUE(corner->findUI("MapP1")->isVisible());
    EXPECT_TRUE(corner->findUI("lrzp1")->isVisible());
    EXPECT_FALSE(corner->findUI("BtnDaily")->isVisible());
    EXPECT_FALSE(corner->findUI("hlqt1")->isVisible());
}

TEST_F(MainMenu, TheControlSchemeMovesTheChatTheGainColumnAndTheExperienceBar) {
    UI* exp = manager().loadUI("Main_Exp.ui", false, 0);
    UI* chat = manager().findUI("Chat_MainUISmall.ui");
    UI* gains = CItemGetUI::instance()->getRoot();
    ASSERT_TRUE(exp && gains);
    const float w = eng::Director::getInstance()->getWinSize().width;
    gMainUI.ChangeHandleMode(CGameMainUI::HandleMode_Pad);
    EXPECT_EQ(gMainUI.getHandleMode(), CGameMainUI::HandleMode_Pad);
    EXPECT_FLOAT_EQ(exp->getPositionX(), w / 2);
    EXPECT_FLOAT_EQ(chat->getPositionX(), w / 2 + 140);
    EXPECT_FLOAT_EQ(gains->getPositionX(), 200.f);
    EXPECT_FLOAT_EQ(gains->getPositionY(), 140.f);
    gMainUI.ChangeHandleMode(CGameMainUI::HandleMode_Touch);
    EXPECT_FLOAT_EQ(exp->getPositionX(), w / 2 - 105);
    EXPECT_FLOAT_EQ(chat->getPositionX(), w);
    EXPECT_FLOAT_EQ(gains->getPositionX(), 140.f);
    EXPECT_FLOAT_EQ(gains->getPositionY(), 100.f);
    gMainUI.ChangeHandleMode(2);
    EXPECT_EQ(gMainUI.getHandleMode(), CGameMainUI::HandleMode_Touch);
    EXPECT_FLOAT_EQ(exp->getPositionX(), w / 2 - 105);
}

TEST_F(MainMenu, TheStaminaBarIsClippedToTheShareOfTheMaximum) {
    struct Case {
        int max, body;
        float share;
    };
    const Case cases[] = {{100, 50, 0.5f}, {100, 150, 1.f}, {100, 0, 0.f}, {100, -20, 0.f}, {0, 30, 0.f}};
    UI* bar = manager().findUI("PlayerHead.ui")->findUI("InstanceNow1");
    ASSERT_NE(bar, nullptr);
    CHero* h = hero(10);
    for (const Case& c : cases) {
        writeGroup(R"({"group": "globalSetup", "tables": [{"name": "globalSetup",
            "columns": ["base_physical_power"], "rows": [[)" +
                   std::to_string(c.max) + "]]}]}");
        ASSERT_TRUE(GlobalSetup::instance()->init("globalSetup"));
        h->setBodyValue(c.body);
        gMainUI.updatePlayerPower(0.025f);
        ASSERT_NE(bar->getClip(), nullptr);
        EXPECT_FLOAT_EQ(bar->getClip()->size.width, c.share * bar->getWidth()) << c.body << "/" << c.max;
        EXPECT_FLOAT_EQ(bar->getClip()->size.height, static_cast<float>(bar->getHeight()));
    }
}

TEST_F(MainMenu, ALockedEntryShowsItsLevelWithoutTakingTheTextAsAFormat) {
    // The content text is data: conversions other than %d stay as they are.
    useTextPool(1200,
                [](int i) { return i == 1189 ? std::string("Lv.%d %s%n 100%%") : "T" + std::to_string(i); });
    writeMenu({{5, "skill", 1, 1, 0, 0, 0}, {0, "locked", 1, 1, 0, 0, 0}});
    hero(7);
    gMainUI.findActivatedMenu();
    UI* locked = dynamic_cast<UI*>(container("MenuUI3.ui")->getChildByTag(0));
    ASSERT_NE(locked, nullptr);
    UI* cover = dynamic_cast<UI*>(locked->getChildByTag(0));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getText(), "Lv.1 %s%n 100%");
    CText::Instance()->Uninit();
}

TEST_F(MainMenu, ALevelChangeWritesTheHeadLevel) {
    writeMenu({{5, "skill", 1, 1, 0, 0, 0}});
    hero(17);
    gMainUI.activatingMenuByPlayerLevel();
    EXPECT_EQ(manager().findUI("PlayerHead.ui")->findUI("PlayerLevel")->getText(), "17");
}

// A level that reaches a locked entry exactly (its quest done or none) takes that entry and
// leaves the level's prompts for later; a level one below or above it asks for them at once.
TEST_F(MainMenu, ALevelReachingALockedEntryLeavesTheLevelsPromptsForLater) {
    writeMenu({{5, "skill", 1, 1, 0, 0, 0}, {0, "locked", 1, 7, 0, 0, 0}});
    ZORLevelPrompt* prompt = ZORLevelPrompt::instance();
    for (const auto& [level, asked] : {std::pair{7, false}, std::pair{6, true}, std::pair{8, true}}) {
        prompt->nextPrompt();  // no series: nothing pending
        ASSERT_FALSE(prompt->isShowPending());
        hero(level);
        gMainUI.findActivatedMenu();
        gMainUI.activatingMenuByPlayerLevel();
        EXPECT_EQ(prompt->isShowPending(), asked) << level;
    }
    prompt->nextPrompt();
    ZORLevelPrompt::release();
}

// The sample content's menu through the client's own pass: at every level a hero can have, the
// lower row, slid in, ends inside the screen and left of the sample combat bar's attack button on
// a wide screen and on a 4:3 one (in the units the client draws them in): the combat bar stays on
// screen while the row is out, so every entry can be tapped and none covers the attack.
TEST_F(MainMenu, TheContentsLowerRowFitsBesideTheAttackButtonAtEveryLevel) {
    const std::string table =
        testsupport::readFile(std::string(TOLVANE_SOURCE_DIR) + "/content/data/tables/Menu.json");
    ASSERT_FALSE(table.empty());
    // The content's own row and combat bar in place of the small fixture row.
    for (const auto& [from, to] :
         {std::pair{MENU_ROW_LAYOUT, "UI/MenuUI3.ui"}, std::pair{COMBAT_BAR_LAYOUT, "UI/Skill_Map.ui"}}) {
        const std::string layout = testsupport::readFile(from);
        ASSERT_FALSE(layout.empty()) << from;
        ASSERT_TRUE(testsupport::writeFile(m_dir.file(to), layout)) << to;
    }
    struct Screen {
        int w, h;
    };
    // On 4:3 the attack button starts at 904: a row of more than nine entries reaches it.
    const Screen screens[] = {{1280, 720}, {1024, 768}};
    for (const auto& [w, h] : screens) {
        const eng::Size design = chooseDesignResolution(static_cast<float>(w), static_cast<float>(h));
        const std::string screen = std::to_string(w) + "x" + std::to_string(h);
        setWindow(design.width, design.height);
        // Both roots are built anew for this screen, from the content's files.
        for (const char* name : {"MenuUI3.ui", "Skill_Map.ui"}) {
            manager().removeUI(name);
            manager().dropRemovedRoot(name);
        }
        ASSERT_NE(manager().loadUI("MenuUI3.ui", false, 0), nullptr);
        UI* combat = manager().loadUI("Skill_Map.ui", false, 0);
        ASSERT_NE(combat, nullptr);
        UI* attack = combat->findUI("Control_ButtonAtk");
        ASSERT_NE(attack, nullptr);
        const eng::Point attackLow = attack->convertToWorldSpace(eng::Point(0, 0));
        const float attackTop = attack->convertToWorldSpace(eng::Point(0, attack->getHeight())).y;
        writeGroup(table);
        gMainUI.mainMenuInit();
        gMainUI.mainMenuUI();
        gMainUI.onFunctionRowHidden();
        unsigned widest = 0;
        for (int level = 1; level <= 100; ++level) {
            hero(level, 0);
            gMainUI.findActivatedMenu();
            gMainUI.GonengNengOrigin_show();
            UI* row = container("MenuUI3.ui");
            ASSERT_NE(row, nullptr);
            std::string names;
            float right = 0.f;
            for (eng::Node* c : row->getChildren()) {
                UI* button = dynamic_cast<UI*>(c);
                ASSERT_NE(button, nullptr);
                names += " " + button->getName();
                const eng::Point low = button->convertToWorldSpace(eng::Point(0, 0));
                const eng::Point high =
                    button->convertToWorldSpace(eng::Point(button->getWidth(), button->getHeight()));
                right = std::max(right, high.x);
                // A button beside the attack button in height ends left of it.
                if (high.y > attackLow.y && low.y < attackTop) {
                    EXPECT_LE(high.x, attackLow.x)
                        << screen << " level " << level << ": " << button->getName();
                }
            }
            widest = std::max(widest, row->getChildrenCount());
            // Every built button is registered, so none waits in a second row.
            EXPECT_EQ(static_cast<unsigned>(gMainUI.gongNengDownCount()), row->getChildrenCount())
                << screen << " level " << level;
            EXPECT_LE(right, design.width) << screen << " level " << level << ":" << names;
        }
        // A table that opened nothing would pass the loop: the check has measured a real row.
        EXPECT_GE(widest, 8u) << screen;
    }
}

}  // namespace

// World variable 11's switches: a clear bit shows its feature, a set one hides it.
TEST_F(MainMenu, TheFeatureSwitchesShowOrHideTheirButtonsAndEntries) {
    using C = CGameMainUI;
    hero(30);
    gMainUI.initMainShortBtn();
    UI* wheel = manager().findUI("Main_Map.ui")->findUI("lrzp1");
    ASSERT_NE(wheel, nullptr);
    mainPlayGuild* menu = mainPlayGuild::instance();
    for (const int flags : {0, (1 << 0) | (1 << 3) | (1 << 4) | (1 << 6) | (1 << 9), 1 << 1}) {
        SCOPED_TRACE(flags);
        const auto on = [flags](int bit) { return (flags & (1 << bit)) == 0; };
        Variant::instance()->setWorldVariant(11, flags);
        gMainUI.checkFunctionOpen();
        EXPECT_EQ(gMainUI.shortButton(C::eMainShortBtn_Yueka).widget->isVisible(), on(0));
        EXPECT_EQ(menu->isHideBtn(15), !on(0));
        EXPECT_EQ(gMainUI.shortButton(C::eMainShortBtn_Hdbf).widget->isVisible(), on(3));
        EXPECT_EQ(wheel->isVisible(), on(4));
        EXPECT_EQ(gMainUI.shortButton(C::eMainShortBtn_FirstCharge).widget->isVisible(), on(6));
        EXPECT_EQ(menu->isHideBtn(28), !on(9));
    }
}

// The first entry into map 1 presses the short buttons' expand/collapse button once; entering
// map 24 with them expanded lets the next entry press it again.
TEST_F(MainMenu, MapOnePressesTheShortButtonToggleOnceUntilTheBareMapClearsIt) {
    hero(30);
    gMainUI.initMainShortBtn();
    if (!gMainUI.getMainShortBtnShowState()) gMainUI.ChangeMainShortBtnShowState();
    gMainUI.ShowPanelIcon(24);  // expanded: the mark is cleared
    gMainUI.ShowPanelIcon(1);
    EXPECT_FALSE(gMainUI.getMainShortBtnShowState());
    gMainUI.ShowPanelIcon(1);
    EXPECT_FALSE(gMainUI.getMainShortBtnShowState());
    gMainUI.ChangeMainShortBtnShowState();
    gMainUI.ShowPanelIcon(5);  // other maps never press it
    EXPECT_TRUE(gMainUI.getMainShortBtnShowState());
    gMainUI.ShowPanelIcon(24);
    gMainUI.ShowPanelIcon(1);
    EXPECT_FALSE(gMainUI.getMainShortBtnShowState());
}

// The groups count as unfolded while their first lower button shows: then a map change leaves
// the sit-down, automatic-play and ride layouts as they are.
TEST_F(MainMenu, UnfoldedGroupsKeepTheSideLayoutsOfAMapChangeAsTheyAre) {
    writeMenu({{5, "skill", 1, 1, 0, 0, 0}, {15, "setting", 1, 1, 0, 0, 0}});
    hero(1);
    gMainUI.findActivatedMenu();
    ASSERT_GT(gMainUI.gongNengDownCount(), 0);
    UI* first = gMainUI.gongNengDown(0).widget;
    ASSERT_NE(first, nullptr);
    std::vector<UI*> side;
    for (const char* name : {"main_dazuo3.ui", "main_gj.ui", "Main_mountUI.ui"}) {
        UI* layout = manager().loadUI(name, false, 0);
        ASSERT_NE(layout, nullptr) << name;
        side.push_back(layout);
    }
    for (const bool unfolded : {true, false}) {
        SCOPED_TRACE(unfolded);
        first->setVisible(unfolded);
        EXPECT_EQ(gMainUI.functionGroupsUnfolded(), unfolded);
        for (UI* layout : side) layout->setVisible(false);
        gMainUI.ShowPanelIcon(5);
        for (UI* layout : side) EXPECT_EQ(layout->isVisible(), !unfolded);
        EXPECT_TRUE(manager().findUI("MenuUI3.ui")->isVisible());
    }
}

// Player variable 58 and the month card: the month-card button glows when the value is 1 or
// the hero has no month card.
TEST_F(MainMenu, TheMonthCardGlowsWhileItIsToBeBoughtOrTheServerSaysSo) {
    using C = CGameMainUI;
    CHero* h = hero(30);
    gMainUI.initMainShortBtn();
    UI* glow = gMainUI.shortButton(C::eMainShortBtn_Yueka).highlight;
    ASSERT_NE(glow, nullptr);
    struct Case {
        int value;
        bool card, glows;
    };
    for (const Case& c :
         {Case{0, false, true}, Case{0, true, false}, Case{1, true, true}, Case{2, false, true}}) {
        SCOPED_TRACE(c.value * 10 + c.card);
        h->setBuyMonthCard(c.card);
        Variant::instance()->setPlayerVariant(58, c.value);
        gMainUI.onPlayerVariableChanged(58);
        EXPECT_EQ(glow->isVisible(), c.glows);
    }
}

// World variable 9 above 0 adds the holiday icon, unless the hero is below level 20.
TEST_F(MainMenu, AHolidayValueAboveZeroAddsTheHolidayIconFromLevelTwenty) {
    struct Case {
        int value, level;
        bool icon;
    };
    for (const Case& c : {Case{-5, 30, false}, Case{0, 30, false}, Case{4, 19, false}, Case{4, 20, true}}) {
        SCOPED_TRACE(c.value * 100 + c.level);
        CIconRemindPage::instance()->unInit();
        CIconRemindPage* strip = CIconRemindPage::instance();
        hero(c.level);
        Variant::instance()->setWorldVariant(9, c.value);
        gMainUI.onWorldVariableChanged(9);
        EXPECT_EQ(strip->isHaveIcon(Icon_Holiday), c.icon);
    }
    CIconRemindPage::instance()->unInit();
}
