// The automatic-play buttons of the main screen and the one stop of automatic play.
#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/CProgressBar.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/HeroMount.h"
#include "game/Map/Map.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/Target.h"
#include "protocol/friend.h"

namespace {

constexpr const char* kButtons = "main_gj.ui";

// The bath activity's map, where both buttons stay hidden.
bool inBathMap() {
    return world::mapId() == CHeroMount::kBathMapId;
}

}  // namespace

void OnBtnHangUpStart(UI*, void*) {
    // Nothing during the wedding procession (the map's question, which the marriage system
    // answers).
    if (const auto& wedding = Map::hooks().isInWedding; wedding && wedding()) return;
    CGameHangUp* h = CGameHangUp::GetInstance();
    h->StartAuto(true);
    h->setAutoMapOpen(world::mapId());
}

void OnBtnClickHangUp(UI*, void*) {
    if (CProgressBar* bar = gMainUI.getProgressBar(); bar && bar->isVisible()) bar->setVisible(false);
    CGameHangUp::GetInstance()->StartAuto(true);
}

void OnBtnStopHangUp(UI*, void*) {
    CGameHangUp* h = CGameHangUp::GetInstance();
    h->setFanJi(false);
    h->setGuaji(false);
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    SkillFilterModule::instance().FilterFinish();
    gMainUI.hideHangUping();
    h->stopAutoMapOpen();
    pk::U2GS_SetOnHookState state{};
    state.autoPlayState = 0;
    state.Send();
}

void CGameMainUI::showHangUping() {
    UI* root = UIManager::Instance()->findUI(kButtons);
    if (!root) return;
    if (UI* start = root->findUI("BtnHangUp")) start->setVisible(false);
    if (UI* running = root->findUI("HangUping1")) running->setVisible(!inBathMap());
}

void CGameMainUI::hideHangUping() {
    Target::object().clearTarget();
    if (UI* root = UIManager::Instance()->findUI(kButtons)) {
        if (UI* start = root->findUI("BtnHangUp")) {
            start->setVisible(!inBathMap());
            if (UI* running = root->findUI("HangUping1")) running->setVisible(false);
        }
    }
    // The flags and the running effect go even without the buttons: a stop must not leave
    // automatic play half running.
    CGameHangUp* h = CGameHangUp::GetInstance();
    if (h->getGoOnGuaji()) h->setFuHuo(false);
    h->setGuaji(false);
    h->setGoOnGuaji(false);
    h->CloseAnim();
}

void CGameMainUI::showHangUpBtn(bool show) {
    UI* root = UIManager::Instance()->findUI(kButtons);
    if (!root) return;
    if (UI* start = root->findUI("BtnHangUp")) start->setVisible(show);
}
