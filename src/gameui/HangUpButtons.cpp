/*
 * Starts and stops automatic play: both start handlers make the same StartAuto call, while the
 * stop handler ends the local activities first and then reports state 0 to the server.
 */
#include "gameui/HangUpButtons.h"

#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "gameui/GameHangUp.h"
#include "protocol/friend.h"

void OnBtnStopHangUp(UI*, void*) {
    CGameHangUp* h = CGameHangUp::GetInstance();
    h->setFanJi(false);
    h->setGuaji(false);
    // Without this a route already under way would go on after the stop.
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    SkillFilterModule::instance().FilterFinish();
    // The main screen hides its running marker here.
    // owner: src/gameui/GameMainUI
    h->CloseAnim();
    h->stopAutoMapOpen();
    pk::U2GS_SetOnHookState state;
    state.autoPlayState = 0;
    state.Send();
}

void OnBtnClickHangUp(UI*, void*) {
    CGameHangUp::GetInstance()->StartAuto(true);
}

void OnBtnHangUpStart(UI*, void*) {
    CGameHangUp::GetInstance()->StartAuto(true);
}
