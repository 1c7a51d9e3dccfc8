#pragma once
// Scripted scenes on the sample layout "Scenario.ui": the scene table written by the table
// writer, a hero in a registry of its own, and a handler that records the end events.

#include <string>
#include <vector>

#include "BaseModule/Scenario/PlayBook.h"
#include "BaseModule/Scenario/PlayBookCfg.h"
#include "BaseModule/Scenario/ScenarioModule.h"
#include "PanelEnv.h"
#include "UI/UI/UIManager.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "support/TestHero.h"

namespace scenetest {

struct Row {
    int scene, index, head;
    std::string name;
    int side;
    std::string message;
};

class RecordingHandler : public IScenarioEventHandler {
public:
    void HandleScenarioEvent(ScenarioEventType type) override {
        events.push_back(type);
        inSceneDuringCall = ScenarioModule::instance()->IsInScenario();
    }
    std::vector<ScenarioEventType> events;
    bool inSceneDuringCall = false;
};

class SceneTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, 1);
        m_hero->setSex(1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
    }
    void TearDown() override {
        ScenarioModule::instance()->UnInitialize();
        m_registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    void writeScenes(const std::vector<Row>& rows) {
        std::string json =
            R"({"group": "Cutsence", "tables": [{"name": "Cutsence", "columns": )"
            R"(["CutsenceID", "Index", "HeadID", "Name", "Side", "Message", "sound"], "rows": [)";
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            json += (i ? ", [" : "[") + std::to_string(r.scene) + ", " + std::to_string(r.index) + ", " +
                    std::to_string(r.head) + ", \"" + r.name + "\", " + std::to_string(r.side) + ", \"" +
                    r.message + "\", 0]";
        }
        json += "]}]}";
        writeGroup(json);
        ASSERT_TRUE(PlayBookCfg::instance()->init("Cutsence"));
    }
    // Builds the layout and starts a scene.
    bool start(int scene, bool question = false) {
        ScenarioModule::instance()->Initialize();
        return ScenarioModule::instance()->EnterScenario(scene, &m_handler, question);
    }
    static ScenarioModule* module() { return ScenarioModule::instance(); }
    static UI* w(const char* name) { return module()->widget(name); }
    static PlayBook* book() { return module()->getCurrentPlayBook(); }
    // Frames of dt until the predicate holds; false when it never did within `limit` frames.
    template <class Pred>
    static bool runUntil(Pred pred, int limit = 2000, float dt = 0.01f) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            module()->Update(dt);
        }
        return pred();
    }
    // Until the bars stand at full width and the first line starts typing.
    static bool toFirstLine() {
        return runUntil([] { return book() && book()->getState() == PlayBookState_Typing; });
    }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
    RecordingHandler m_handler;
};

}  // namespace scenetest
