// The automatic-play buttons of the main screen: the start and stop buttons, and the running
// marker that follows automatic play's state.
#include "BaseModule/Navigation/GatherState.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/HeroMount.h"
#include "game/HangUp/HangUpState.h"
#include "gameui/GameMainUI.h"
#include "gameui/Target.h"

namespace {

constexpr const char* kButtons = "main_gj.ui";

// The bath activity's map, where both buttons stay hidden.
bool inBathMap() {
    return world::mapId() == CHeroMount::kBathMapId;
}

}  // namespace

void OnBtnHangUpStart(UI*, void*) {
    // Nothing during the wedding procession.
    if (Session::get().inWedding()) return;
    HangUpState& h = HangUpState::get();
    h.StartAuto(true);
    h.setAutoMapOpen(world::mapId());
}

void OnBtnClickHangUp(UI*, void*) {
    GatherBar::get().setVisible(false);
    HangUpState::get().StartAuto(true);
}

void OnBtnStopHangUp(UI*, void*) {
    HangUpState::get().StopAuto();
}

void CGameMainUI::showHangUping() {
    UI* root = UIManager::Instance()->findUI(kButtons);
    if (!root) return;
    if (UI* start = root->findUI("BtnHangUp")) start->setVisible(false);
    if (UI* running = root->findUI("HangUping1")) running->setVisible(!inBathMap());
}

void CGameMainUI::showHangUpStopped() {
    if (UI* root = UIManager::Instance()->findUI(kButtons)) {
        if (UI* start = root->findUI("BtnHangUp")) {
            start->setVisible(!inBathMap());
            if (UI* running = root->findUI("HangUping1")) running->setVisible(false);
        }
    }
}

void CGameMainUI::hideHangUping() {
    Target::object().clearTarget();
    showHangUpStopped();
    // The flags and the running effect go even without the buttons: a stop must not leave
    // automatic play half running.
    HangUpState::get().clearRunning();
}

void CGameMainUI::showHangUpBtn(bool show) {
    UI* root = UIManager::Instance()->findUI(kButtons);
    if (!root) return;
    if (UI* start = root->findUI("BtnHangUp")) start->setVisible(show);
}
