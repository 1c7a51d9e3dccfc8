#pragma once
// The NPC dialogue on the widget harness: its layout fixtures, the npc, map-setting and item
// tables and a text pool written into a scratch root, quests from the task file writer, a hero
// of a chosen level in a registry of its own, the hero's navigation module, the dialogue's
// model with the panel joined to its events, and a game-server stand-in on 127.0.0.1 for the
// requests.

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "PanelEnv.h"
#include "UI/UI/UIScrollView.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/Variant.h"
#include "engine/Ref.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"
#include "game/Task/NpcDialogState.h"
#include "game/Task/TaskMgr.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZhouHuanRenWuUI.h"
#include "protocol/player.h"
#include "support/TaskFileWriter.h"
#include "support/TestHero.h"

namespace dialoguetest {

using testsupport::TaskAimSpec;
using testsupport::TaskSpec;

constexpr int kNpc = 11;
constexpr int kOtherNpc = 12;

// A quest given by NPC 11 and taken back by NPC 12 with one kill aim.
inline TaskSpec quest(int id, int aimType = 2, int target = 501, int need = 5) {
    TaskSpec t;
    t.id = id;
    t.acceptNpcId = kNpc;
    t.acceptMapId = 3;
    t.acceptX = 120;
    t.acceptY = 140;
    t.deliverNpcId = kOtherNpc;
    t.deliverMapId = 4;
    t.deliverX = 220;
    t.deliverY = 240;
    t.name = "Quest " + std::to_string(id);
    t.acceptDesc = "Wolves again_I will go";
    t.commitDesc = "Well done";
    TaskAimSpec aim;
    aim.type = aimType;
    aim.targetId = target;
    aim.needCount = need;
    aim.mapId = 5;
    aim.x = 300;
    aim.y = 310;
    t.aims = {aim};
    return t;
}

// An NPC function entry of kind 5.
inline TaskSpec function(int id, int aimType, int param, int npc = kNpc) {
    TaskSpec t = quest(id, aimType, param, 1);
    t.kind = 5;
    t.acceptNpcId = npc;
    t.deliverNpcId = npc;
    return t;
}

inline int& trackerRefreshes() {
    static int n = 0;
    return n;
}
inline void countRefresh() {
    ++trackerRefreshes();
}
inline std::vector<int>& partyLevels() {
    static std::vector<int> levels;
    return levels;
}
inline std::vector<int> party() {
    return partyLevels();
}

using gameuitest::readLE;

class DialogueTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        Variant::instance()->Uninitialize();
        registry.makeCurrent();
        nav.makeCurrent();
        // The dialogue answers its model's events as in the game.
        NpcDialogState::get().reset();
        CNPCMissionUI::listenToModels();
        HangUpState::get().setGuaji(false);
        CTaskMgr::instance()->Uninit();
        writeGroup(R"({"group": "npc", "tables": [{"name": "npc",
            "columns": ["id", "name", "npcico", "commonTalk"],
            "rows": [[11, "Elder", 1, "Fine weather."], [12, "Smith", 0, "Hot iron."], [152, "Clerk", 2, "Next."]]}]})");
        ASSERT_TRUE(NpcCfg::instance()->init("npc"));
        writeGroup(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "iconPath"],
            "rows": [[700, "Potion", 1, 12], [701, "Blade", 15, 3]]}]})");
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        std::string pool;
        for (int i = 0; i < 3600; ++i) {
            if (i == 557)
                pool += "Wait a moment^";
            else if (i == 1547)
                pool += "Closed today^";
            else if (i == 2003)
                pool += "Come back at level %d^";
            else if (i == 2004)
                pool += "Every member needs level %d %s%n^";
            else
                pool += "T" + std::to_string(i) + "^";
        }
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("Data/Config/gameUTF8.text"), pool));
        CText::Instance()->Uninit();
        ASSERT_TRUE(CText::Instance()->Init());
        MessageTips::instance()->unInit();

        CNPCMissionUI* w = dialog();
        w->setMapState(false);
        w->setNpcActorID(0);
        w->setAutoRunTaskID(0);
        w->canClickTaskItem();
        CNPCMissionUI::setTrackerRefresher(nullptr);
        for (int i = 0; i <= CNPCMissionUI::kMaxPendingRefreshes; ++i) w->update(2.f);
        trackerRefreshes() = 0;
        partyLevels().clear();
        CNPCMissionUI::setPartyLevels(&party);
    }
    void TearDown() override {
        CNPCMissionUI::setTrackerRefresher(nullptr);
        CNPCMissionUI::setPartyLevels(nullptr);
        dialog()->UnLoad();
        CZhouHuanRenWuUI::UnInit();
        nav.CancelNavigation();
        worldlife::listening().clear();
        NpcDialogState::get().reset();
        HangUpState::get().setGuaji(false);
        CTaskMgr::instance()->unLoad();
        CTaskMgr::instance()->Uninit();
        CText::Instance()->Uninit();
        MessageTips::instance()->unInit();
        PanelTest::TearDown();
        registry.onGameStateLeave();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        Variant::instance()->Uninitialize();
    }

    static CNPCMissionUI* dialog() { return &CNPCMissionUI::object(); }
    // UI frames: the manager, the open and close animations, the tips.
    static void run(int n) { uitest::DialogTest::frames(n); }
    // The requests received, without the guild query that the hero's creation sends; waits
    // for `n` (with 0, until every frame sent before is in).
    std::vector<testsupport::SentFrame> requests(size_t n) {
        return m_server->framesMatching([](const testsupport::SentFrame& f) { return f.id != 304; }, n);
    }

    void load(const std::vector<TaskSpec>& quests) {
        const std::string bytes = testsupport::writeTaskFile(quests);
        CTaskMgr::instance()->LoadFromData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           bytes.size());
    }
    // Map-setting rows: id, min level, max level, faction, filtrate group.
    void mapSettings(const std::string& rows) {
        writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
            "columns": ["id", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel", "MapFaction", "filtrate"],
            "rows": [)" +
                   rows + "]}]}");
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    }
    CHero* makeHero(int level = 30, int camp = 1) { return testsupport::makeTestHero(level, camp); }
    static CTask* task(int id) { return CTaskMgr::GetTask(id); }
    static void setState(int id, TASKSTATE s) { task(id)->setTaskState(s); }

    static UI* root() { return dialog()->getRoot(); }
    static UIScrollView* view(const char* name) {
        return root() ? dynamic_cast<UIScrollView*>(root()->findUI(name)) : nullptr;
    }
    // The entry widgets of the list, top to bottom.
    static std::vector<UI*> entries() {
        std::vector<UI*> out;
        if (UIScrollView* list = view("tasklist")) {
            for (eng::Node* n : list->getChildren()) {
                if (UI* ui = dynamic_cast<UI*>(n)) out.push_back(ui);
            }
        }
        return out;
    }
    static std::vector<int> entryTags() {
        std::vector<int> tags;
        for (UI* e : entries()) tags.push_back(e->getTag());
        return tags;
    }
    static UI* entry(int tag) {
        for (UI* e : entries()) {
            if (e->getTag() == tag) return e;
        }
        return nullptr;
    }
    static std::string descText() {
        std::string text;
        if (UIScrollView* desc = view("MissionDesc")) {
            for (eng::Node* n : desc->getChildren()) {
                if (UI* ui = dynamic_cast<UI*>(n)) text += ui->getText();
            }
        }
        return text;
    }
    static std::vector<std::string> tips() {
        // Tips queue in the default colour's markup.
        std::vector<std::string> out;
        for (std::string t : MessageTips::instance()->getPendingTexts()) {
            const std::string open = "<C=255,255,255>", close = "</C>";
            if (t.rfind(open, 0) == 0) t = t.substr(open.size());
            if (t.size() >= close.size() && t.compare(t.size() - close.size(), close.size(), close) == 0)
                t.resize(t.size() - close.size());
            out.push_back(t);
        }
        return out;
    }
    // The queued navigation tasks as (type, map, x, y, actor type, data id).
    struct Walk {
        int type, map, x, y, actorType, dataId;
        bool operator==(const Walk&) const = default;
    };
    std::vector<Walk> walks() const {
        std::vector<Walk> out;
        for (NavigationTask* t : nav.GetTaskList()) {
            auto* p = dynamic_cast<NavigationPointTask*>(t);
            if (!p) continue;
            out.push_back({static_cast<int>(t->GetNavigationTaskType()), p->GetFirstMapID(),
                           static_cast<int>(p->GetFirstTaskPosition().x),
                           static_cast<int>(p->GetFirstTaskPosition().y), p->GetActorType(), p->GetDataID()});
        }
        return out;
    }

    ActorManager registry;
    NavigationModule nav;
};

}  // namespace dialoguetest
