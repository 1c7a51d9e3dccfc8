#pragma once
// The guide's tests: guide rows written as table "guide" of a scratch resource root beside the
// overlay layouts, a hero of a chosen level in a registry of its own, and the module rebuilt
// from the rows with its overlay.

#include <string>
#include <vector>

#include "BaseModule/Guide/GuideCondition.h"
#include "BaseModule/Guide/GuideItem.h"
#include "BaseModule/Guide/GuideModule.h"
#include "PanelEnv.h"
#include "common/Events/ModelEvents.h"
#include "common/Session/GameStates.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "support/TestHero.h"

namespace guidetest {

// One row of table "guide", counted from 1 as the table stores its enumerations.
struct Row {
    int id = 1;
    int guideType = 1;  // GuideType + 1
    int trigger = 5;    // GuideTriggerType + 1
    int finish = 1;     // GuideFinishType + 1
    int key = 1;        // the trigger's key, written to the column of its trigger type
    int x = 100, y = 200, w = 200, h = 60, side = 0;
    int levelDown = 0, levelUpper = 0;
    int lifeTime = 0, lastId = 0;
    int itemId = 0, showAnima = 0;
    std::string text = "Tap here";
    std::string window = {};
    std::string button = {};
};

inline std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

inline std::string guideGroup(const std::vector<Row>& rows) {
    // The key columns follow trigger types 0..7; the special trigger is keyed by "guide_ID".
    std::string json =
        R"({"group": "guide", "tables": [{"name": "guide", "columns": ["guide_ID", "guidetype", "trigger",
        "finish_type", "trigger_task", "trigger_taskover", "trigger_leve", "trigger_ID", "instance_ID",
        "trigger_openfun", "trigger_UI", "trigger_taskfinish", "guidetype_X", "guidetype_Y", "guidetype_wide",
        "guidetype_heigh", "side", "leveldown", "levelupper", "life_time", "last_ID", "item_ID", "showAnima",
        "guide_text", "Ui_name", "Ui_BitBten"], "rows": [)";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        int keys[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        if (r.trigger >= 1 && r.trigger <= 8) keys[r.trigger - 1] = r.key;
        json += i ? ", [" : "[";
        for (int v : {r.id, r.guideType, r.trigger, r.finish}) json += std::to_string(v) + ", ";
        for (int k : keys) json += std::to_string(k) + ", ";
        for (int v : {r.x, r.y, r.w, r.h, r.side, r.levelDown, r.levelUpper, r.lifeTime, r.lastId, r.itemId,
                      r.showAnima})
            json += std::to_string(v) + ", ";
        json += quoted(r.text) + ", " + quoted(r.window) + ", " + quoted(r.button) + "]";
    }
    return json + "]}]}";
}

class GuideTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        m_registry.makeCurrent();
        setHeroLevel(10);
    }
    void TearDown() override {
        m_uiListening.clear();
        Session::get().setGameState(GAME_STATE_NONE);
        module().Destroy();
        m_registry.SetHero(nullptr);
        PanelTest::TearDown();
    }
    static GuideModule& module() { return *GuideModule::instance(); }
    void setHeroLevel(int level) {
        if (!m_hero) {
            m_hero = testsupport::makeTestHero(level, 1);
            m_registry.AddActor(m_hero);
            m_registry.SetHero(m_hero);
        }
        m_hero->setLevel(level);
    }
    void removeHero() { m_registry.SetHero(nullptr); }
    // The module hears the UI's touches and shown widgets as the game wires it, in this state.
    void listenToUI(int state = GAME_STATE_GAME) {
        Session::get().setGameState(state);
        GuideModule::listenToUI(m_uiListening);
    }
    // The module rebuilt from the rows, with its overlay.
    void load(const std::vector<Row>& rows) {
        writeGroup(guideGroup(rows));
        module().Destroy();
        ASSERT_TRUE(module().LoadCfg("guide"));
        module().Initialize();
        ASSERT_TRUE(module().HasOverlay());
    }
    static int current() {
        const GuideItem* item = module().GetCurGuideItem();
        return item ? item->GetGuideID() : 0;
    }
    static void update(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) module().Update(dt);
    }

    ActorManager m_registry;
    ModelSubscriptions m_uiListening;
    CHero* m_hero = nullptr;
};

}  // namespace guidetest
