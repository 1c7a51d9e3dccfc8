// The scenario module: the scene layout, entering, playing and leaving a scene.
#include "BaseModule/Scenario/ScenarioModule.h"

ScenarioModule::ScenarioModule() = default;
ScenarioModule::~ScenarioModule() = default;

void ScenarioModule::Initialize() {}
void ScenarioModule::UnInitialize() {
    m_inScenario = false;
}
void ScenarioModule::Update(float) {}
void ScenarioModule::EnterScenario(int, IScenarioEventHandler* handler, bool) {
    // Until scenes play, the caller hears the end at once.
    if (handler) handler->HandleScenarioEvent(ScenarioEvent_End);
}
void ScenarioModule::ExitScenario() {
    m_inScenario = false;
}
