// Placeholders until the growth guide, the survey, phone binding and the update notice are built.
#include "gameui/BoundPhone/BoundPhone.h"
#include "gameui/GrowUpUI.h"
#include "gameui/OnlineSurveyUI/OnlineSurveyUI.h"
#include "gameui/UpdateMessage/UpdateMessage.h"

// The object is built on the first call and lives until the program ends, so the pointer stays
// valid between calls.
OnlineSurveyUI* OnlineSurveyUI::instance() {
    static OnlineSurveyUI ui;
    return &ui;
}
void OnlineSurveyUI::show() {}
void OnlineSurveyUI::uninit() {}

CBoundPhone* CBoundPhone::instance() {
    static CBoundPhone ui;
    return &ui;
}
void CBoundPhone::show(bool) {}
void CBoundPhone::unInit() {}

UpdateMessage* UpdateMessage::instance() {
    static UpdateMessage ui;
    return &ui;
}
void UpdateMessage::show(bool) {}
bool UpdateMessage::isWarnUpdate() {
    return false;
}

CGrowUpUI* CGrowUpUI::instance() {
    static CGrowUpUI ui;
    return &ui;
}
void CGrowUpUI::Open() {}
// The flag is kept although Open does nothing, so m_isAward holds the last value set.
void CGrowUpUI::setIsAward(bool award) {
    m_isAward = award;
}
void CGrowUpUI::UpdateAnim(float) {}
void CGrowUpUI::unInit() {}
