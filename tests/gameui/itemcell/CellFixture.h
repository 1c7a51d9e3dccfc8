#pragma once
// An item table and pictures told apart by their width in a scratch resource root, a hero of
// camp 1 and level 30 with 40 open bag and storage cells, the bag built, and a cell whose
// widgets are made the way the grid builders make them.

#include <gtest/gtest.h>

#include <string>

#include "PanelEnv.h"
#include "UI/UI/CProgressBar.h"
#include "UI/UI/UIAnimation.h"
#include "common/ItemCfg.h"
#include "engine/Texture2D.h"
#include "game/Actor/ActorManager.h"
#include "game/Item/ItemCD.h"
#include "game/Item/ItemMgr.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"
#include "support/SessionClock.h"
#include "support/TestHero.h"

namespace celltest {

namespace tw = tablewriter;

// Rows: potions (quality 0 and 6), a timed scroll, hero equipment for camp 1, camp 2, every
// class (10), companion and mount equipment, an elixir, and a quest item that may not be
// discarded (operate bit 2).
enum Rows {
    kPotion = 1001,
    kRarePotion = 1002,
    kScroll = 1003,
    kSword = 2001,
    kOtherSword = 2002,
    kAnySword = 2003,
    kPetRing = 2101,
    kSaddle = 2201,
    kElixir = 3001,
    kRelic = 3002,
};
constexpr int kCamp = 1;
constexpr int kLevel = 30;
constexpr int kCdGroup = 3;

// Picture widths that name the pictures in the tests.
enum Widths {
    kClosedW = 10,
    kUpW = 12,
    kDownW = 14,
    kNoUseW = 16,
    kBadgeW = 18,
    kPotionIconW = 20,
    kSwordIconW = 22,
};

inline pk::ItemInfo info(long long id, int dataId, int amount, int location = 0, int cell = 0) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = amount;
    i.location = static_cast<int8_t>(location);
    i.cell = static_cast<int16_t>(cell);
    return i;
}

// The width of the picture a widget shows, 0 for none.
inline int pictureWidth(const UI* w) {
    const eng::Texture2D* t = w ? w->getIconTex() : nullptr;
    return t ? static_cast<int>(t->getContentSize().width) : 0;
}

class CellTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        useCurrentContext();
        registry.makeCurrent();
        ASSERT_TRUE(tw::writeGroup(
            m_dir.path(),
            tw::Group{"item",
                      {tw::Table{
                          "item",
                          {"id", "name", "itemType", "detailedType", "usePlayerClass", "maxAmount", "quality",
                           "iconPath", "level", "cdTypeID", "Base_point", "elixirValue", "operate"},
                          {{kPotion, "Potion", 1, 0, 10, 999, 0, 1, 0, kCdGroup, 0, 0, 0},
                           {kRarePotion, "Rare", 1, 0, 10, 99, 6, 1, 0, 0, 0, 0, 0},
                           {kScroll, "Scroll", 1, 0, 10, 99, 1, 1, 0, kCdGroup, 0, 0, 0},
                           {kSword, "Sword", 15, 2, kCamp, 1, 3, 1, 0, 0, 100, 0, 0},
                           {kOtherSword, "Axe", 15, 2, 2, 1, 3, 1, 0, 0, 100, 0, 0},
                           {kAnySword, "Staff", 15, 2, 10, 1, 3, 1, 0, 0, 100, 0, 0},
                           {kPetRing, "Ring", 16, 1, 10, 1, 2, 1, 0, 0, 50, 0, 0},
                           {kSaddle, "Saddle", 17, 0, 10, 1, 2, 1, 0, 0, 40, 0, 0},
                           {kElixir, "Elixir", 1, 0, 10, 99, 0, 1, 0, 0, 0, 5, 0},
                           {kRelic, "Relic", 10, 0, 10, 1, 4, 1, 0, 0, 0, 0, 2}}}}}));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        writePictures();
        now.apply();
        clearWorn();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        bag = ItemBag::instance();
        hero = testsupport::makeTestHero(kLevel, kCamp);
        hero->setmaxEnabledBagCells(40);
        hero->setmaxEnabledStorageBagCells(40);
        bag->onHeroCreated();
    }
    void TearDown() override {
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        CItemCD::instance()->unInit();
        clearWorn();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    static void clearWorn() {
        CPlayerEquipAtrUI::object().clear();
        ZORUI::instance()->clear();
        CHorseGrowUI::instance()->clear();
    }
    void picture(const std::string& path, int w) {
        ASSERT_TRUE(testsupport::writeFile(
            m_dir.file(path), testsupport::encodePvrCcz(w, w, testsupport::solidRgba(w, w, 9, 9, 9))));
    }
    void writePictures() {
        picture("Origin/Bagclock1.pvr.ccz", kClosedW);
        picture("Origin/arrowup.pvr.ccz", kUpW);
        picture("Origin/arrowdown.pvr.ccz", kDownW);
        picture("Origin/nuuse.pvr.ccz", kNoUseW);
        picture("UI/LRes/xian.pvr.ccz", kBadgeW);
        picture("Icon/ItemIcon/i1.pvr.ccz", kPotionIconW);
        picture("Icon/EquipmentIcon/eq1.pvr.ccz", kSwordIconW);
        picture("Origin/cover.pvr.ccz", 8);
    }

    // A cell's widgets as a grid builder makes them: the back "GridBase<n>" with its cover bar
    // and the icon of the same name, which holds the quality animation, the bound lock and the
    // two "ArrowIcon"s. The back carries (location << 16) | cell.
    UI* makeCellWidgets(int location, int cell) {
        const std::string name = "GridBase" + std::to_string(cell + 1);
        UI* back = uitest::widget(name, 0, 0, 70, 70);
        back->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>((location << 16) | cell)));
        back->addChild(CProgressBar::initPB("Origin/cover.pvr.ccz", eng::Size(68, 68), 1, false));
        UI* icon = uitest::widget(name, 3, 3, 64, 64);
        back->addChild(icon);
        UIAnimation* quality = UIAnimation::node();
        quality->setName("ItemQualityIcon");
        quality->setSize(64, 64);
        icon->addChild(quality);
        icon->addChild(uitest::widget("ItemBindLockIcon", 4, 4, 24, 24));
        icon->addChild(uitest::widget("ArrowIcon", 40, 4, 24, 24));
        icon->addChild(uitest::widget("ArrowIcon", 40, 4, 24, 24));
        layer()->addChild(back);
        return back;
    }
    // Cell n of a page, given its widgets.
    ItemCell* boundCell(int location, int n) {
        ItemCell* cell = bag->getItemCell(location, n);
        cell->bindWidgets(makeCellWidgets(location, n));
        return cell;
    }
    // An item gained into a cell of a page (the page draws it).
    ClientItem* gain(long long id, int dataId, int amount, int location = 0, int cell = 0) {
        pk::PlayerGetItem m;
        m.info = info(id, dataId, amount, location, cell);
        pk::OnPlayerGetItem(&m);
        return ItemMgr::instance()->findClientItemByDBID(id);
    }
    // A copy of an item worn in its slot.
    void wear(int dataId, int refine0, int location) {
        ClientItem worn(0, info(900 + dataId, dataId, 1, location, 0));
        worn.getServerItem().refine_values[0] = refine0;
        ItemPage* any = bag->getBagPage();
        any->setClientItem(&worn);
    }

    // Pictures upload into a context of the test's own.
    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
    ActorManager registry;
    ItemBag* bag = nullptr;
    CHero* hero = nullptr;
    testsupport::SessionClock now{1000.0};
};

}  // namespace celltest
