// The guide module: loading, triggers, finishing and chaining.
#include "BaseModule/Guide/GuideModule.h"

GuideModule::GuideModule() = default;
GuideModule::~GuideModule() = default;

int GuideModule::Initialize() {
    return 1;
}
void GuideModule::UnInitialize() {
    m_curItem = nullptr;
}
void GuideModule::Update(float) {}
void GuideModule::HandleTriggerEvent(GuideTriggerType, const TypeDataList&) {}
void GuideModule::HandleFinishEvent(GuideFinishType, const TypeDataList&) {}
void GuideModule::FinishGuideItem(int) {}
void GuideModule::EnterSkillGuide(long long) {}
bool GuideModule::ccTouchBegan(const eng::Point&) {
    return false;
}
bool GuideModule::ccTouchMoved(const eng::Point&) {
    return false;
}
bool GuideModule::ccTouchEnd(const eng::Point&) {
    return false;
}
