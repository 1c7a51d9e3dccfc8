/*
 * Brings the shared singletons behind the companion pages into one known state before a test and
 * clears them after it. The fixture first writes and loads the configuration tables, then
 * registers the hero, then fills the bag and the companion roster that belong to him, and resets
 * the pages last. A test gets a visible page from shownPage, which needs the companion window in
 * place before the page is built. Server answers go straight to their handlers, and the small
 * readers return tips and widget texts for comparison.
 */
#pragma once
// The companion personality on the widget harness: the sample layouts, a stand-in companion
// window root "ZOR_BASE.ui" written by the test, a text pool whose entry n reads "T<n>" (the
// trial conditions take one string), the personality tables, a hero with one companion and a
// game-server stand-in on 127.0.0.1.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/OpenFunctionConfig.h"
#include "common/Variant.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace lrtest {

// The four entries with %s let a test see the string that was filled in; the others show just
// which text was chosen.
inline std::string poolText(int n) {
    switch (n) {
        case 2066:
        case 2067:
        case 2068:
        case 2069:
            return "T" + std::to_string(n) + " %s";
        default:
            return "T" + std::to_string(n);
    }
}

// A layout file of plain widgets (name, x, y, w, h) in the layout format.
inline std::string layoutBytes(const std::vector<std::tuple<std::string, int, int, int, int>>& widgets) {
    // The result is two numbers, the first being the widget count, followed by the records. A
    // record takes 54 bytes plus the letters of its name, so the single widget "frame" makes a
    // file of 8 + 59 = 67 bytes.
    std::string out;
    // Copies the number's bytes as they lie in memory, so the byte order of the file is that of
    // the machine running the test.
    auto i32 = [&](int32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto i16 = [&](int16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    // A text is its length in four bytes and then its letters, without a closing zero. An empty
    // text is just four zero bytes.
    auto str = [&](const std::string& s) {
        i32(static_cast<int32_t>(s.size()));
        out += s;
    };
    i32(static_cast<int32_t>(widgets.size()));
    i32(0);
    for (const auto& [name, x, y, w, h] : widgets) {
        str(name);
        // Nothing in a record marks where a field begins, so order and width must stay as they
        // are: one value too many, or of the wrong width, shifts everything behind it.
        for (int v : {x, y, w, h, 0, 0}) i32(v);
        for (int v : {0, 0, 0}) i16(static_cast<int16_t>(v));
        str("");
        str("");
        i16(0);
        i16(1);
        i32(10);
        i32(-1);
    }
    return out;
}

class LRTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        // The two petcharacter values differ between maps so that a test can tell them apart: 100
        // on both for most, 300 for 2002, and -100 on the first for 2006. Maps 2005 and 2007 are
        // listed in the next table but have no row here.
        writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
            "columns": ["id", "name", "petcharacter1", "petcharacter2"],
            "rows": [[2000, "c1", 100, 100], [2001, "a", 100, 100], [2002, "b", 300, 300],
                     [2003, "c", 100, 100], [2004, "d", 100, 100], [2006, "e", -100, 100]]}]})");
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        // The flagtype splits the maps into four groups: five in group 1, three in group 2, and
        // five each in groups 3 and 4.
        writeGroup(R"({"group": "petxgfb", "tables": [{"name": "petxgfb",
            "columns": ["flagtype", "instanceid", "mapname"],
            "rows": [[1, 2000, "Pool"], [1, 2001, "Grove"], [1, 2002, "Hall"], [1, 2003, "Stair"], [1, 2004, "Court"],
                     [2, 2005, "Gate"], [2, 2006, "Well"], [2, 2007, "Yard"],
                     [3, 2010, "x"], [3, 2011, "x"], [3, 2012, "x"], [3, 2013, "x"], [3, 2014, "x"],
                     [4, 2015, "x"], [4, 2016, "x"], [4, 2017, "x"], [4, 2018, "x"], [4, 2019, "x"]]}]})");
        CLRCharacterFBCfg::instance()->Init("petxgfb");
        // The single row is for player level 40, the value the hero is made with below. Its price
        // of 50 is well within the hero's 1000 money, and its buffs 1 and 2 are the two rows of
        // the buff table.
        writeGroup(R"({"group": "pettxjl", "tables": [{"name": "pettxjl",
            "columns": ["playerlevel", "petcharacter1", "petcharacter2", "max_talk_time", "Buy_Price",
                        "item1", "number1", "item2", "number2", "buff1", "buff2"],
            "rows": [[40, 500, 500, 3, 50, 0, 0, 0, 0, 1, 2]]}]})");
        CLRCharacterTXJLCfg::instance()->Init("pettxjl");
        writeGroup(R"({"group": "petmrtx", "tables": [{"name": "petmrtx",
            "columns": ["petcharacter1", "petcharacter2", "petlove", "problem1"],
            "rows": [[0, 0, 0, 7]]}]})");
        CLRCharacterMRTXCfg::instance()->Init("petmrtx");
        writeGroup(R"({"group": "buff", "tables": [{"name": "buff",
            "columns": ["Buff_id", "BUFF_ICON", "BuffName", "Buffdescribe"],
            "rows": [[1, 1, "Vigour", "Life rises."], [2, 2, "Calm", "Steady hands."]]}]})");
        BuffCfg::instance()->init("buff");
        // The table is loaded without rows, so no function has an opening level set by it.
        writeGroup(
            R"({"group": "gongneng", "tables": [{"name": "gongneng", "columns": ["id", "level"], "rows": []}]})");
        OpenFunctionConfig::instance()->init("gongneng");
        // The registry is made the current one before the hero is added, so that code looking up
        // the hero finds this test's.
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(1);
        hero->SetName("Hero");
        hero->setmoney(1000);
        hero->setmoneyBinded(0);
        hero->setmaxEnabledBagCells(40);
        registry.AddActor(hero);
        registry.SetHero(hero);
        // The bag is shared between tests. It is emptied and then set up again after the hero is
        // registered with his 40 cells.
        ItemBag::instance()->release();
        ItemBag::instance()->onHeroCreated();
        givePet(120);
        // The count of talks is kept in a shared store, so a test that talked would otherwise use
        // up the next one's allowance.
        Variant::instance()->setPlayerVariant(CLRCharacter::kTalksDoneVariant, 0);
        resetPage();
        MessageTips::instance()->unInit();
    }
    void TearDown() override {
        // The pages go first, while the companion, the bag, the hero and the texts they may refer
        // to still exist.
        resetPage();
        CHeroPet::instance()->unInit();
        ItemBag::instance()->release();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }

public:
    // A table group written from a test's own arrangement.
    void writeTable(const std::string& json) { writeGroup(json); }

protected:
    // The pages are shared objects that outlive a test. Besides releasing them, this hands over an
    // empty list of passed maps and sets both axes to 0, so no progress is carried over.
    static void resetPage() {
        CLRCharacter* page = &CLRCharacter::object();
        page->UnInit();
        pk::GS2U_PlayerAcrossMapIds none;
        page->SetFBData(&none);
        page->setAxes(0, 0);
        CLRCharacterFB::object().UnInit();
        CBuffTips::object().UnInit();
    }
    // Gives the hero a roster of exactly one companion, Pip, with data id 11. A test can call it
    // again with another value; love travels as 16 bits, so it must fit that range.
    static void givePet(int love) {
        pk::PetProperty roster;
        roster.love = static_cast<int16_t>(love);
        roster.name = "Pip";
        pk::AssistantPetInfo card;
        card.petDataId = 11;
        roster.pets.push_back(card);
        CHeroPet::instance()->onPlayerAllPetInfo(roster);
    }
    // The stand-in companion window: a root with one plain widget.
    void companionWindow() {
        // ASSERT leaves the function it stands in, which works only where nothing is returned;
        // shownPage returns the page and so uses EXPECT instead. The file has to be written before
        // loadUI asks for it.
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("UI/ZOR_BASE.ui"), layoutBytes({{"frame", 0, 0, 960, 640}})));
        UI* base = manager().loadUI("ZOR_BASE.ui", true, 0);
        ASSERT_NE(base, nullptr);
        base->setVisible(true);
    }
    // The page, built under the stand-in window and shown.
    CLRCharacter* shownPage() {
        // The window comes first because the page is built under it when instance() is called.
        companionWindow();
        CLRCharacter* page = CLRCharacter::instance();
        EXPECT_TRUE(page->isLoaded());
        page->ShowLRCharacterUI(true);
        return page;
    }
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    static std::string text(UI* root, const char* name) {
        UI* w = root ? root->findUI(name) : nullptr;
        // A missing widget or root yields a marker text, so the comparison fails with a readable
        // message instead of a null access.
        return w ? w->getText() : "<missing>";
    }
    // Delivers the list of passed maps the way the server's message would, through its handler.
    static void passed(const std::vector<int16_t>& ids) {
        pk::GS2U_PlayerAcrossMapIds msg;
        msg.mapIds = ids;
        pk::OnGS2U_PlayerAcrossMapIds(&msg);
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace lrtest
