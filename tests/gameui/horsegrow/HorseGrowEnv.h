/*
 * Gives the mount window tests one shared fixture. Set-up builds the hero, writes and loads the
 * mount, feed and item tables, and fetches the window last, so that it is built over finished
 * data. A test then shapes its case by calling items() again for another bag and by handing
 * record() to the window. The window, tips, message boxes and item manager are singletons that
 * outlive a test, so tear-down empties them before the base class takes the harness down.
 */
#pragma once
// The mount window on the widget harness: the sample layouts, a text pool whose entry n reads
// "T<n>" (formats where the code fills them), mount levels 1 to 70 and five feed steps, a hero
// with a bag, and a game-server stand-in on 127.0.0.1 for the requests.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "graphics/AspriteManager.h"
#include "protocol/player.h"
#include "protocol_server/player.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

namespace horsegrowtest {

// The item and feed tables below spell these two ids out as numbers, so a change here must be made
// there as well. The mount rows take kMaterial from here.
constexpr int kMaterial = 501;
constexpr int kFeedItem = 502;

// A label in a test names its pool entry: poolText(552) gives "T552". Entries 3268 and 3507 carry
// format marks in the number and order of the arguments their callers pass.
inline std::string poolText(int n) {
    switch (n) {
        case 3268:
            return "T3268 %d-%d-%d %d:%d";
        case 3507:
            return "T3507 %d";
        default:
            return "T" + std::to_string(n);
    }
}

class HorseGrowTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        hero = testsupport::enterTestHero(registry, 40);
        mountTables();
        items({});
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
        window = CHorseGrowUI::instance();
    }
    void TearDown() override {
        // The sheet exists only in tests that called effectSprite(), hence the null check.
        if (m_effect) m_effect->release();
        m_effect = nullptr;
        CHorseGrowUI::object().unInit();
        // The bless value is put back by hand, so that the next test does not start with the last
        // record's progress.
        CHorseGrowUI::object().setBlessValue(0);
        MessageBoxUI::deleteAllBox();
        MessageTips::instance()->unInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Level n: cost 100 n, material kMaterial x (n % 10 + 1), bless max 100, attributes 10 n...,
    // 5 star slots below rank 3 and 10 from rank 3 on; level 70 is the top.
    void mountTables() {
        std::string rows;
        for (int n = 1; n <= 70; ++n) {
            // Integer division makes the rank, so levels 30 to 39 are rank 3. Level 35 gets 10
            // star slots, 6 of the material, cost 3500, Atk 350, Def 385, life 420, speed 35 and
            // point factor 1035; the tests expect these numbers.
            const int rank = n / 10;
            // The first row gets no leading comma, which keeps the JSON valid. The std::string
            // around the bracket turns the chain into string concatenation, since two character
            // pointers cannot be added.
            rows += (rows.empty() ? "" : ", ") + std::string("[") + std::to_string(n) + ", " +
                    std::to_string(rank < 3 ? 5 : 10) + ", \"Horse" + std::to_string(n) + "\", 1, " +
                    std::to_string(rank) + ", " + std::to_string(kMaterial) + ", " +
                    std::to_string(n % 10 + 1) + ", " + std::to_string(100 * n) + ", 100, " +
                    std::to_string(10 * n) + ", " + std::to_string(11 * n) + ", " + std::to_string(12 * n) +
                    ", " + std::to_string(13 * n) + ", " + std::to_string(14 * n) + ", " + std::to_string(n) +
                    ", " + std::to_string(1000 + n) + ", " + std::to_string(rank % 6 + 1) + ", " +
                    std::to_string(2 * n) + "]";
        }
        writeGroup(R"({"group": "mount", "tables": [{"name": "mount",
            "columns": ["mount_level", "starnum", "MountName", "MountModelID", "MountHeadIco", "mount_item",
                        "mount_number", "mount_money", "mountluckly_max", "Atk", "Def", "max_life", "Matk", "Mdef",
                        "move_speed", "Point_factor", "quality", "MountHeight"],
            "rows": [)" +
                   rows + "]}]}");
        writeGroup(R"({"group": "mount_feed", "tables": [{"name": "mount_feed",
            "columns": ["id", "mountlevel", "factor", "item", "itemnum", "life", "Atk", "Def", "Matk", "Mdef",
                        "decelerate", "Immobilized", "repel", "Blackout", "fighting"],
            "rows": [[1005, 1, 1, 502, 3, 100, 10, 10, 10, 10, 150, 50, 99, 0, 20],
                     [1006, 1, 1, 502, 4, 200, 20, 20, 20, 20, 200, 60, 100, 0, 40],
                     [2000, 8, 1, 502, 5, 300, 30, 30, 30, 30, 100, 0, 0, 101, 60],
                     [2001, 8, 1, 502, 6, 400, 40, 40, 40, 40, 100, 0, 0, 0, 80],
                     [4012, 11, 1, 502, 7, 500, 50, 50, 50, 50, 0, 0, 0, 0, 100]]}]})");
        // A failed ASSERT leaves only this helper: the feed table is then not loaded, but SetUp
        // goes on.
        ASSERT_TRUE(MountCfg::instance()->init("mount"));
        MountCfg::instance()->initFeedMount("mount_feed");
    }
    // The item table (material, feed item, mount equipment of slot types 0, 2, 4 and 5) and a
    // bag holding these (data id, amount) stacks.
    void items(const std::vector<std::pair<int, int>>& stacks) {
        writeGroup(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "maxAmount", "Base_point"],
            "rows": [[501, "Hay", 1, 0, 1, 501, 99, 0], [502, "Oats", 1, 0, 2, 502, 99, 0],
                     [601, "Saddle", 17, 0, 2, 601, 1, 50], [602, "Reins", 17, 2, 3, 602, 1, 70],
                     [603, "Bell", 17, 4, 3, 603, 1, 1000], [604, "Charm", 17, 5, 3, 604, 1, 500],
                     [4007, "Blessing stone", 1, 0, 1, 4007, 999, 0]]}]})");
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        // The bag is made anew on each call, so a second items() replaces the stacks of the first
        // instead of adding to them.
        gameuitest::freshBag(hero);
        std::vector<pk::ItemInfo> bag;
        int cell = 0;
        for (const auto& [id, amount] : stacks) {
            // Ids and cells both follow the list order: {{501, 3}, {4007, 10}} gives item 9000 in
            // cell 0 and item 9001 in cell 1. Two stacks of the same data id therefore stay
            // separate items.
            bag.push_back(gameuitest::bagItem(9000 + cell, id, amount, cell));
            ++cell;
        }
        gameuitest::loadBag(std::move(bag));
    }
    // The effect sheet (sprite kind 22): 30 animations of two frames, two ticks each, held in
    // the sprite cache as the resident effects are.
    void effectSprite() {
        // The pointer is kept because TearDown has to release it.
        m_effect = writeSprite(ACTORTYPE_OTHER_SFX1, 4);
        ASSERT_NE(m_effect, nullptr);
    }
    // A sheet of 30 animations of two frames as sprite id of the kind, written and loaded.
    ASprite* writeSprite(ACTORTYPE type, int id) {
        testsupport::BSpriteDesc d;
        // Two 16 x 16 pictures side by side fill the 32 x 16 texture below; frame f draws picture
        // f.
        d.modules = {{0, 0, 0, 16, 16}, {0, 16, 0, 16, 16}};
        for (int f = 0; f < 2; ++f) {
            testsupport::BFrame frame;
            frame.fmodules = {{f, 0, 0, 0}};
            d.frames.push_back(frame);
        }
        d.anims.assign(30, testsupport::BAnim{{{0, 2, 0, 0, 0}, {1, 2, 0, 0, 0}}});
        // Four bytes a pixel, all 255, make the sheet opaque white.
        std::vector<uint8_t> px(32 * 16 * 4, 255);
        AspriteManager* cache = spriteCache();
        SpriteInfo info;
        info.type = type;
        info.id = id;
        info.part = 1;
        // The cache itself names the file, so the load below looks where the sheet was written.
        // The data and the texture share this stem and differ in their endings.
        const std::string rel = cache->GetSpritePath(info.type) + cache->GetSpriteName(info, ResName_Data);
        // EXPECT is used because ASSERT needs a function returning void.
        EXPECT_TRUE(testsupport::writeFile(m_dir.file(rel + ".bsprite"), testsupport::writeBSprite(d)));
        EXPECT_TRUE(
            testsupport::writeFile(m_dir.file(rel + "_TEXTURE.tex"), testsupport::encodeTex(32, 16, px)));
        return cache->LoadSprite(info, true, true, true);
    }
    // The level must fit a signed byte, so 127 is the highest a test can ask for. The id is 77 for
    // all records, and the growth requests are checked against it.
    static pk::mountInfo record(int level, int bless = 0, std::vector<pk::mountExModel> models = {}) {
        pk::mountInfo m;
        m.mountId = 77;
        m.level = static_cast<int8_t>(level);
        m.equipped = 1;
        m.progress = bless;
        m.modelLevel = static_cast<int16_t>(level);
        m.exModels = std::move(models);
        return m;
    }
    // The item id is 7000 plus the data id, so worn(601) is item 7601 and stays clear of the bag's
    // ids from 9000 up.
    static ClientItem worn(int dataId, bool locked = false) {
        pk::ItemInfo i;
        i.id = 7000 + dataId;
        i.item_data_id = dataId;
        i.amount = 1;
        i.location = 7;
        i.binded = locked ? 1 : 0;
        return ClientItem(1, i);
    }
    // Only a colour around a whole tip comes off.
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    // Null for a page that has not been built yet, as the preview page is until its tab is
    // pressed.
    UI* page(HorseGrowPanel_Type p) const { return window->getPage(p); }
    ActorManager registry;
    CHero* hero = nullptr;
    CHorseGrowUI* window = nullptr;
    ASprite* m_effect = nullptr;
};

}  // namespace horsegrowtest
