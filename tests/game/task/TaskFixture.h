#pragma once
// A quest table written by the task file writer, a hero of a chosen level and camp in a
// registry of its own, the dialogue's state (NpcDialogState) and a record of the dialogue's
// events, which the quest manager raises for the panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableWriter.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"
#include "game/Task/NpcDialogState.h"
#include "game/Task/TaskEvents.h"
#include "game/Task/TaskMgr.h"
#include "protocol/player.h"
#include "support/BagItems.h"
#include "support/TaskFileWriter.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

namespace tasktest {

using testsupport::TaskSpec;

// A quest given by NPC 11 and taken back by NPC 12 with one aim.
inline TaskSpec quest(int id, int aimType = 2, int target = 501, int need = 5) {
    TaskSpec t;
    t.id = id;
    t.acceptNpcId = 11;
    t.deliverNpcId = 12;
    t.name = "Quest " + std::to_string(id);
    t.aims = {{aimType, target, need}};
    return t;
}

struct Calls {
    std::vector<int> autoRun, aimChanged, dialogAck, scenes, questLog, dialogs;
    int trackerRefreshes = 0, hides = 0;
};

// The fixture's record, for the quest events' plain-function listeners.
inline Calls* g_calls = nullptr;

class TaskFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Variant::instance()->Uninitialize();
        registry.makeCurrent();
        HangUpState::get().setGuaji(false);
        NpcDialogState::get().reset();
        g_calls = &calls;
        NpcDialogEvents& dialog = npcDialogEvents();
        listening.add(dialog.dealTaskAutoRun, [](int id) { g_calls->autoRun.push_back(id); });
        listening.add(dialog.dealAcceptTaskAim, [](int id) { g_calls->aimChanged.push_back(id); });
        listening.add(dialog.processTaskDialogAck, [](int id) { g_calls->dialogAck.push_back(id); });
        listening.add(dialog.goAction, [](int id) { g_calls->scenes.push_back(id); });
        listening.add(dialog.loadDialog, [](int id) { g_calls->dialogs.push_back(id); });
        listening.add(dialog.hideDialog, [] { ++g_calls->hides; });
        listening.add(taskEvents().questGivenUp, [](int id) { g_calls->questLog.push_back(id); });
        listening.add(taskEvents().acceptedQuestsChanged, [] { ++g_calls->trackerRefreshes; });
        CTaskMgr::instance()->Uninit();
        CTaskMgr::instance()->unLoad();
    }
    void TearDown() override {
        testsupport::clearItems();
        HangUpState::get().setGuaji(false);
        listening.clear();
        NpcDialogState::get().reset();
        g_calls = nullptr;
        CTaskMgr::instance()->unLoad();
        CTaskMgr::instance()->Uninit();
        registry.onGameStateLeave();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        Variant::instance()->Uninitialize();
    }
    // Loads the quests into the run's manager (the acceptance rules read that one).
    CTaskMgr* load(const std::vector<TaskSpec>& quests) {
        const std::string bytes = testsupport::writeTaskFile(quests);
        CTaskMgr* m = CTaskMgr::instance();
        m->LoadFromData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        return m;
    }
    CHero* makeHero(int level = 30, int camp = 1, int faction = 0) {
        return testsupport::makeTestHero(level, camp, faction);
    }

    // The bag of the item model holds `count` of that row (written into the item table), in
    // ten open cells of the hero's; collect aims count it.
    void holdInBag(int itemId, int count) {
        testsupport::TempDir dir;
        eng::FileUtils* files = eng::FileUtils::getInstance();
        const std::string savedRoot = files->getResourceRoot();
        files->setResourceRoot(dir.path());
        ASSERT_TRUE(tablewriter::writeGroup(
            dir.path(),
            tablewriter::Group{"item", {tablewriter::Table{"item", {"id", "itemType"}, {{itemId, 10}}}}}));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        files->setResourceRoot(savedRoot);
        ASSERT_TRUE(currentHero());
        currentHero()->setmaxEnabledBagCells(10);
        testsupport::clearItems();
        ASSERT_TRUE(testsupport::layItem(1, itemId, count));
    }

    ActorManager registry;
    Calls calls;
    ModelSubscriptions listening;
};

}  // namespace tasktest
