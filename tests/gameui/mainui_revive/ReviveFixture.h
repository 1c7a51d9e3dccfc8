#pragma once
// The main screen built by its Load on the widget harness, with the revive box, the heads and
// the PK displays from layout fixtures, a text pool, the map-setting, item and buff tables, a
// hero in a registry of its own and a game-server stand-in on 127.0.0.1 for the requests.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "PanelEnv.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "engine/Ref.h"
#include "engine/TouchDispatcher.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Item/ItemMgr.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

namespace revivetest {

constexpr int kRebornId = 829;
constexpr int kPKChangeId = 933;
constexpr int kReviveItem = 5001;

inline UI* headWidget(const std::string& name) {
    UI* head = UIManager::Instance()->findUI("PlayerHead.ui");
    return head ? head->findUI(name) : nullptr;
}

class MainScreenRevive : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        registry.makeCurrent();
        useTextPool(3000, text);
        MessageTips::instance()->unInit();
        // id, type, revive, resurgence.
        writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
            "columns": ["id", "type", "revive", "resurgence"],
            "rows": [[1, 0, 0, 0], [2, 0, 1, 0], [6, 6, 0, 0], [7, 0, 0, 7], [124, 0, 0, 0],
                     [250, 0, 0, 0], [605, 0, 0, 0], [705, 0, 0, 0]]}]})");
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        writeGroup(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "maxAmount"],
            "rows": [[5001, "Revive Stone", 1, 99]]}]})");
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        writeGroup(R"({"group": "buff", "tables": [{"name": "buff",
            "columns": ["Buff_id", "canBeenVisable", "BUFF_ICON"],
            "rows": [[11, 1, 111], [12, 1, 112], [13, 0, 113], [14, 1, 114], [15, 1, 115], [16, 1, 116],
                     [17, 1, 117]]}]})");
        ASSERT_TRUE(BuffCfg::instance()->init("buff"));
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        CHeroPet::instance()->unInit();
        resetAutoPlay();
        connect();
        hero = testsupport::makeTestHero();
        hero->setCurMap(1);
        hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
        ASSERT_TRUE(CGameMainUI::object().Load());
    }
    void TearDown() override {
        CGameMainUI::object().UnLoad();
        // The main screen's load builds the world's panels: they leave as the in-game state's end
        // has them leave, before the layer is emptied, so that none keeps a freed root.
        worldlife::run(WorldPhase::Leave);
        // The layer empties at once, as there: a frame now would run the left screen's widget
        // updates, which build the screen again with roots the emptied layer then frees.
        UIManager::Instance()->clear();
        if (eng::Node* l = layer()) l->removeAllChildrenWithCleanup(true);
        resetAutoPlay();
        CText::Instance()->Uninit();
        MessageTips::instance()->unInit();
        PanelTest::TearDown();
        registry.onGameStateLeave();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
    }

    // The numbered texts the screen shows, in a form the tests can read back.
    static std::string text(int i) {
        switch (i) {
            case 722:
                return "Died at %02d:%02d:%02d";
            case 723:
                return "%02d:%02d:%02d slain by %s";
            case 724:
                return "%d s";
            case 750:
                return "Killed by %s";
            case 751:
                return "Revive soon";
            case 281:
                return "No %s left";
            case 527:
                return "Kills";
            case 528:
                return "Wanted";
            default:
                return "T" + std::to_string(i);
        }
    }
    static void resetAutoPlay() {
        CGameHangUp* h = CGameHangUp::GetInstance();
        h->setGuaji(false);
        h->setFuHuo(false);
        h->setGoOnGuaji(false);
        h->setFanJi(false);
    }
    void giveReviveItems(int count) {
        pk::PlayerBagInit m;
        pk::ItemInfo i;
        i.id = 900;
        i.item_data_id = kReviveItem;
        i.amount = count;
        m.items = {i};
        pk::OnPlayerBagInit(&m);
        ASSERT_EQ(ItemBag::instance()->getItemCountInBag(kReviveItem), count);
    }

    static CGameMainUI& hud() { return CGameMainUI::object(); }
    static UI* box() { return hud().reviveBox(); }
    static UI* boxWidget(const char* name) { return box() ? box()->findUI(name) : nullptr; }
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (const std::string& t : MessageTips::instance()->getPendingTexts()) {
            const std::string open = "<C=255,255,255>", close = "</C>";
            std::string s = t;
            if (s.rfind(open, 0) == 0) s = s.substr(open.size());
            if (s.size() >= close.size() && s.compare(s.size() - close.size(), close.size(), close) == 0)
                s.resize(s.size() - close.size());
            out.push_back(s);
        }
        return out;
    }
    // The bodies of the frames of one message id received so far; with `n` waits for that many,
    // with 0 until every frame sent before is in.
    std::vector<std::string> sent(int id, size_t n) {
        std::vector<std::string> out;
        const auto ofId = [id](const testsupport::SentFrame& f) { return f.id == id; };
        for (auto& f : m_server->framesMatching(ofId, n)) out.push_back(std::move(f.body));
        return out;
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
        // The manager runs the click; the tips stay queued for the test to read.
        step();
    }

    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace revivetest
