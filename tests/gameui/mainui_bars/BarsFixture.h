/*
 * Builds a small game around the main screen so its bars and tracker can run without a server: a
 * text pool on disk, a task manager filled from generated quest data, and a registry and
 * navigation module made current for each test. Tests normally call load with quests first, then
 * accepted to report their progress, and read the outcome from the tracker's slots. The HUD, task
 * manager, text pool and tips are shared by the whole process, so SetUp resets what an earlier
 * test may have left and TearDown unloads it again.
 */
#pragma once
// The main screen's bars and tracker on the widget harness: their layout fixtures, a text pool
// and tables written into a scratch root, quests from the task file writer, and a hero of a
// chosen level in a registry of its own with its navigation module.

#include <filesystem>
#include <string>
#include <vector>

#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "engine/Ref.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"
#include "gameui/GameMainUI.h"
#include "gameui/NPCMissionUI.h"
#include "protocol/task.h"
#include "support/TaskFileWriter.h"
#include "support/TestHero.h"

namespace barstest {

using testsupport::TaskAimSpec;
using testsupport::TaskSpec;

// A quest of the given kind with one kill aim; NPC 11 gives it on map 3, NPC 12 takes it on map 4.
inline TaskSpec quest(int id, int kind = 1, int aimType = 2, int target = 501) {
    TaskSpec t;
    t.id = id;
    t.kind = kind;
    t.acceptNpcId = 11;
    t.acceptMapId = 3;
    t.acceptX = 120;
    t.acceptY = 140;
    t.deliverNpcId = 12;
    t.deliverMapId = 4;
    t.deliverX = 220;
    t.deliverY = 240;
    t.name = "Quest " + std::to_string(id);
    TaskAimSpec aim;
    aim.type = aimType;
    aim.targetId = target;
    // The count that accepted has to report for the aim to be finished; with 4 it is still open.
    aim.needCount = 5;
    aim.mapId = 5;
    aim.x = 300;
    aim.y = 310;
    t.aims = {aim};
    return t;
}

class BarsTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        registry.makeCurrent();
        nav.makeCurrent();
        // Drops quests left in the shared manager, so a test sees only those it loads.
        CTaskMgr::instance()->Uninit();
        std::string pool;
        // A text's index is its place in the file, with ^ ending each entry, so none may be left
        // out. The entries without a case read T and their number, which lets a test tell from the
        // screen which text was asked for.
        for (int i = 0; i < 3000; ++i) {
            switch (i) {
                case 36:
                    pool += "Notice^";
                    break;
                case 829:
                    pool += " Line %d^";
                    break;
                case 861:
                    pool += "Fast net^";
                    break;
                case 862:
                    pool += "Normal net^";
                    break;
                case 863:
                    pool += "Slow net^";
                    break;
                case 2432:
                    pool += "In a dungeon^";
                    break;
                case 2681:
                    pool += "Needs level %d^";
                    break;
                case 2682:
                    // The doubled backslash puts a backslash and an n into the file, not a line
                    // break.
                    pool += "Dailies\\n%d of %d^";
                    break;
                case 2683:
                    pool += "Dailies done^";
                    break;
                default:
                    pool += "T" + std::to_string(i) + "^";
            }
        }
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("Data/Config/gameUTF8.text"), pool));
        // The pool is emptied and read again, since the file has only just been written.
        CText::Instance()->Uninit();
        ASSERT_TRUE(CText::Instance()->Init());
        MessageTips::instance()->unInit();
        CNPCMissionUI::object().setMapState(false);
    }
    void TearDown() override {
        // Removed first, so that none of the steps below can call back into a test's refresher.
        CNPCMissionUI::setTrackerRefresher(nullptr);
        // Navigation stops while the registry and the hero are still there.
        nav.CancelNavigation();
        hud()->UnLoad();
        CTaskMgr::instance()->unLoad();
        CTaskMgr::instance()->Uninit();
        CText::Instance()->Uninit();
        MessageTips::instance()->unInit();
        PanelTest::TearDown();
        registry.onGameStateLeave();
        // The pool is cleared last, when the windows and the registry have let go of their
        // objects.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
    }

    static CGameMainUI* hud() { return &CGameMainUI::object(); }
    static UI* layout(const char* name) { return manager().findUI(name); }
    // Gives null both for a layout that is not loaded and for a name it does not contain.
    static UI* child(const char* root, const char* name) {
        UI* r = layout(root);
        return r ? r->findUI(name) : nullptr;
    }
    CHero* makeHero(int level = 30, int camp = 1) { return testsupport::makeTestHero(level, camp); }

    // Replaces a fixture layout by one of the other fixture folders.
    void useLayoutFrom(const std::string& folder, const std::string& file) {
        // The scratch root may already hold a file of that name, hence the overwriting. Call this
        // before the layout is loaded; a missing source file throws.
        std::filesystem::copy_file(std::string(UI_FIXTURE_DIR) + "/" + folder + "/UI/" + file,
                                   m_dir.file("UI/" + file),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    void load(const std::vector<TaskSpec>& quests) {
        // The buffer lives only until load returns.
        const std::string bytes = testsupport::writeTaskFile(quests);
        CTaskMgr::instance()->LoadFromData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           bytes.size());
    }
    // The server's accepted list: (id, kill count) in order; a count of 5 finishes the aim.
    static void accepted(const std::vector<std::pair<int, int>>& tasks) {
        pk::GS2U_AcceptedTaskList list;
        for (const auto& [id, count] : tasks) {
            pk::AcceptTask t;
            // The id is narrowed to 16 bits, so quest ids in tests must stay within 32767.
            t.taskId = static_cast<int16_t>(id);
            // One progress entry, to match the single aim that quest builds.
            t.progress.push_back(pk::TaskProgess{count});
            list.tasks.push_back(t);
        }
        pk::OnGS2U_AcceptedTaskList(&list);
    }

    // Hidden slots are included and the order is that of the list's children. The result is empty
    // while the tracker is not loaded.
    static std::vector<UI*> slots() {
        std::vector<UI*> out;
        UI* list = child("TaskShortCutUI.ui", "TaskShortCutList");
        if (!list) return out;
        for (eng::Node* n : list->getChildren()) {
            if (UI* ui = dynamic_cast<UI*>(n)) out.push_back(ui);
        }
        return out;
    }
    static UI* entryButton(UI* slot) { return slot->findUI("taskShortCut"); }
    // The tags of the shown entries in slot order.
    static std::vector<int> shownTags() {
        std::vector<int> tags;
        for (UI* s : slots()) {
            // Each visible slot must contain its button, because the tag is read without a check.
            if (s->isVisible()) tags.push_back(entryButton(s)->getTag());
        }
        return tags;
    }
    static std::string labelOf(UI* slot) {
        UI* label = slot->findUI("taskShortCutLabel");
        return label ? label->getText() : std::string();
    }

    // Declared before nav and therefore destroyed after it.
    ActorManager registry;
    NavigationModule nav;
};

}  // namespace barstest
