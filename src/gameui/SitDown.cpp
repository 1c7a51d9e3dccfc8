/*
 * Runs the hero's sitting, from the request to standing up again. A request starts from the HUD
 * button, from a minute of idleness or from picking a player in the partner list; the server's
 * answer arrives in SitDown, and broadcasts about any player's sit state arrive in SitDownBC. The
 * update method ties these together each frame: it advances the clock, asks to join a partner once
 * the walk is over, counts idle time and notices a sit that ended elsewhere. An elapsed time above
 * zero marks a running sit, so enterSitDown starts it at 0.01 and standUp clears it.
 */
#include "gameui/SitDown.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "BaseModule/Guide/GuideModule.h"
#include "BaseModule/Navigation/GatherState.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Scenario/ScenarioEvents.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/MotionModule.h"
#include "game/Actor/Pet.h"
#include "game/Actor/Player.h"
#include "game/Map/Routing.h"
#include "gameui/Bath/Bath.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/Target.h"
#include "protocol/player.h"

// Counts up from 0.01 towards kIdleSeconds. It is static and neither init nor unInit touches it;
// update puts it back when the idleness ends.
float CSitDown::s_idleTimer = 0.01f;

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Partners are remembered by id and looked up on each use, so one who has left the map comes back
// as null instead of as a stale pointer. An actor of another type gives null too.
CPlayer* findPlayer(int64_t id) {
    ActorManager* actors = ActorManager::current();
    Actor* a = actors ? actors->FindActor(id) : nullptr;
    if (!a || a->getActorType() != ACTORTYPE_PLAYER) return nullptr;
    return dynamic_cast<CPlayer*>(a);
}

Charactor* fightingCompanion() {
    // An id of 0 means that no companion is out.
    const long long id = CHeroPet::instance()->getOutFightPetId();
    if (id == 0) return nullptr;
    ActorManager* actors = ActorManager::current();
    return actors ? dynamic_cast<Charactor*>(actors->FindActor(id)) : nullptr;
}

bool visible(UI* ui) {
    return ui && ui->isVisible();
}

using panelroot::setShown;
using panelroot::setText;

// The range runs from 3500 to 3700 inclusive: 3499 and 3701 are outside it.
bool noAutoSitMap(int map) {
    return map == 888 || (map > 3499 && map <= 3700);
}

}  // namespace

// A toggle: any non-zero sit state asks to stand up, state 0 asks to sit. The hero's state is not
// changed here, only when the server's messages come in. While the hang-up mode runs the press is
// ignored, and on the bath map it gives just a tip.
void onRequestSitDown() {
    if (CGameHangUp::GetInstance()->getGuaji()) return;
    if (CBath* bath = CBath::existing(); bath && bath->isInBathMap()) {
        MessageTips::instance()->showMessageTips(CText::GetText(2030));
        return;
    }
    GatherBar::get().setVisible(false);
    CHero* hero = currentHero();
    if (hero && hero->getSitDownSate() != 0) {
        requestBreakSitDown();
    } else {
        requestSitDown();
    }
}

namespace {

void onSitMarker(bool show, int state) {
    CSitDown::instance()->setAnimation(show, state);
}

ModelSubscriptions g_listening;  // what the sit panel hears while it is built

}  // namespace

void CSitDown::unInit() {
    // Drops the sitMarker subscription made in init, so that events no longer reach setAnimation
    // after the teardown and a later init does not subscribe twice.
    g_listening.clear();
    m_initialised = false;
}

void CSitDown::init() {
    g_listening.add(scenarioEvents().sitMarker, &onSitMarker);
    UIManager* ui = UIManager::Instance();
    // The sit bar and the marker are looked up, not loaded, so the HUD must have loaded them
    // before this runs. Each use below tests for null.
    m_pSitBar = ui->findUI("main_dazuo.ui");
    m_pMarker = ui->findUI("main_dazuo4.ui");
    m_pPartnerList = ui->loadUI("main_dazuo1.ui", true, 0);
    m_pInfo = ui->loadUI("main_dazuo2.ui", false, -1);
    for (UI*& row : m_rows) row = nullptr;
    for (int64_t& id : m_rowIds) id = 0;
    if (m_pPartnerList && m_pSitBar) {
        // Puts the partner list directly at the bar's upper edge on the y axis: a bar at y 100
        // with height 40 gives 140.
        m_pPartnerList->setPosition(m_pSitBar->getPositionX(),
                                    m_pSitBar->getPositionY() + static_cast<float>(m_pSitBar->getHeight()));
    }
    for (UI* root : {m_pSitBar, m_pMarker, m_pPartnerList, m_pInfo})
        if (root) root->setVisible(false);
    if (m_pSitBar) {
        if (UI* list = m_pSitBar->findUI("PanelBase21")) {
            CHero* hero = currentHero();
            list->setText(CText::GetText(hero && hero->getSex() == 0 ? 1599 : 1598));
            list->setEvent(TEventType_TouchEnded, &OnClickSitDownList, nullptr);
        }
        for (const char* name : {"Ah_CloseList1", "Ah_OpenList1"})
            if (UI* w = m_pSitBar->findUI(name)) w->setIgnoreTouch(true);
    }
    if (m_pInfo)
        if (UI* w = m_pInfo->findUI("panel_chat1")) w->setIgnoreTouch(true);
    if (m_pMarker) {
        if (UI* w = m_pMarker->findUI("null1")) w->setIgnoreTouch(true);
        panelroot::bindTouch(m_pMarker, "button31", &OnBtnSitDownInfo);
    }
    // Clears what is left of an earlier session, so that update sees no running sit, no pending
    // join and no state change on its first frame.
    m_fElapsed = 0.f;
    for (int& g : m_gains) g = 0;
    m_bRequest = false;
    m_requestId = 0;
    m_partnerId = 0;
    m_candidates.clear();
    m_lastState = 0;
    m_initialised = true;
}

void CSitDown::update(float dt) {
    if (m_fElapsed > 0.f && m_pInfo) {
        m_fElapsed += dt;
        // Whole seconds are split into hours, minutes and seconds: 3725.4 becomes 3725 and reads
        // 01:02:05. The buffer also has room for hours of more than two digits.
        const int t = static_cast<int>(m_fElapsed);
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", t / 3600, t % 3600 / 60, t % 60);
        setText(m_pInfo, "null9", CText::GetText(1624) + clock);
        setText(m_pInfo, "null3", CText::GetText(4) + ":" + std::to_string(m_gains[0]));
        setText(m_pInfo, "null4", CText::GetText(1606) + ":" + std::to_string(m_gains[1]));
        setText(m_pInfo, "null11", CText::GetText(4) + ":" + std::to_string(m_gains[2]));
        setText(m_pInfo, "null12", CText::GetText(1606) + ":" + std::to_string(m_gains[3]));
    }

    CHero* hero = currentHero();
    RoutingModule* routing = hero ? hero->GetRoutingModule() : nullptr;
    // A pending join is settled once, when the hero stands still and its route has ended. The
    // request is cleared afterwards whether or not the hero got there.
    if (hero && m_bRequest && hero->getState() == 0 && !(routing && routing->IsInMovingState())) {
        if (CPlayer* partner = findPlayer(m_requestId)) {
            const eng::Point p = partner->getPosition();
            const eng::Point h = hero->getPosition();
            // Measured against the partner's present position, so a partner who has moved off is
            // not joined. With the partner at x 500 and a hero of sex 0 the seat is at 440: a hero
            // at 433 is 7 away and asks to sit, one at 430 is 10 away, beyond kSeatReach, and does
            // not.
            const int dx = seatX(static_cast<int>(p.x), hero->getSex()) - static_cast<int>(h.x);
            const int dy = static_cast<int>(p.y) - static_cast<int>(h.y);
            if (std::abs(dx) <= kSeatReach && std::abs(dy) <= kSeatReach) sitBeside(m_requestId);
        }
        m_bRequest = false;
    }

    // Ladder fights, the bath map and cross-server maps also hold the timer; a wedding walk only
    // keeps a full minute from asking.
    const int map = world::mapId();
    // All of these must hold on every frame of the minute, since one frame without them sends the
    // code to the last branch and restarts the count.
    const bool idle = !CCrossServerSystem::Instace()->isInCross() && hero && hero->getSitDownSate() == 0 &&
                      hero->getState() == 0 && !CGameHangUp::GetInstance()->getGuaji() &&
                      !hero->getTianTiFight() && !hero->isDead() && map != kBathMap &&
                      (map <= 3499 || map > 3700);
    if (idle && s_idleTimer < kIdleSeconds && !noAutoSitMap(map)) {
        s_idleTimer += dt;
    } else if (idle && s_idleTimer >= kIdleSeconds && !WedingSystem::isInWedding()) {
        // Asked again on every frame until the server's answer seats the hero.
        sitDownNow();
    } else {
        // Reached when the hero is not idle, on map 888 while the minute is not yet full, and when
        // the minute fills up during a wedding walk. In each case the count begins again.
        s_idleTimer = 0.01f;
    }

    if (hero && hero->getSitDownSate() == 0 && visible(m_pSitBar)) m_pSitBar->setVisible(false);

    // The hero's own moves stand it up in the movement code; the sit ends here as well.
    const int state = hero ? hero->getSitDownSate() : 0;
    // Catches a change from sitting to standing that did not pass through standUp. The previous
    // state is handed over because the hero's own is already 0 and could no longer select the
    // right tip.
    if (state == 0 && m_lastState != 0 && m_fElapsed > 0.f) {
        standUp(m_lastState);
    }
    m_lastState = state;
}

// Collects the players the hero could join, then shows or hides the sit bar to match. SitDownBC
// calls this after each state it applies, so the list is as recent as the last broadcast.
void CSitDown::updatePlayerList() {
    m_candidates.clear();
    CHero* hero = currentHero();
    ActorManager* actors = ActorManager::current();
    // On kNoPartnerMap the list stays empty and the bar is not touched.
    if (!hero || !actors || world::mapId() == kNoPartnerMap) return;
    std::vector<Actor*> players;
    actors->getActors(ACTORTYPE_PLAYER, players);
    for (Actor* a : players) {
        auto* p = dynamic_cast<CPlayer*>(a);
        // The test for the other sex also keeps the hero itself out of the list.
        if (!p || p->isDead() || p->getSex() == hero->getSex()) continue;
        const int s = p->getSitDownSate();
        // State 0 is not sitting and state 3 already has a partner, so neither can be joined.
        if (s == 0 || s == 3) continue;
        m_candidates.push_back(p->getActorID());
    }
    const int mine = hero->getSitDownSate();
    // The bar is offered only to a hero who sits alone or with a companion.
    if (!m_pSitBar || (mine != 1 && mine != 2)) return;
    // The visibility test limits the arrow reset to the moment the bar appears; otherwise each
    // broadcast would bring back "Ah_CloseList1" while the list is open.
    if (!m_candidates.empty() && !m_pSitBar->isVisible()) {
        m_pSitBar->setVisible(true);
        setShown(m_pSitBar, "Ah_CloseList1", true);
        setShown(m_pSitBar, "Ah_OpenList1", true);
    } else if (m_candidates.empty() && m_pSitBar->isVisible()) {
        m_pSitBar->setVisible(false);
    }
}

void CSitDown::showPlayerList() {
    if (m_candidates.empty()) {
        tip(1664);
        return;
    }
    if (!m_pPartnerList) return;
    // Every row is visited, also those past the last candidate, to clear names from an earlier
    // opening. With three candidates rows 4 and 5 get id 0 and are hidden; a sixth candidate is
    // not shown.
    for (int i = 0; i < kRows; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "PlayerList%d", i + 1);
        UI* row = m_rows[i] = m_pPartnerList->findUI(name);
        if (!row) continue;
        CPlayer* p = i < static_cast<int>(m_candidates.size()) ? findPlayer(m_candidates[i]) : nullptr;
        // The row index travels as the handler's data, not the player's id, because a 64-bit id
        // need not fit into a pointer. OnClickPlayer turns the index back into an id through
        // getPlayerID.
        row->setEvent(TEventType_TouchEnded, &OnClickPlayer,
                      reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        row->setText(p ? StringUtil::escapeRichText(p->GetName()) : std::string());
        m_rowIds[i] = p ? p->getActorID() : 0;
        row->setVisible(p != nullptr);
    }
}

// Only stores the numbers; update writes them into the panel on its next frame if a sit is
// running.
void CSitDown::updateSitDownInfo(const pk::SCViewSitInfo* msg) {
    if (!msg) return;
    m_gains[0] = msg->line1First;
    m_gains[1] = msg->line1Second;
    m_gains[2] = msg->line2First;
    m_gains[3] = msg->line2Second;
}

// Fills the two lines that depend on the kind of sit. The clock and the gains are written by
// update. In state 0 the old texts remain.
void CSitDown::SetSitDownInfo() {
    CHero* hero = currentHero();
    if (!hero || !m_pInfo) return;
    m_pInfo->setTop(true);
    switch (hero->getSitDownSate()) {
        case 1:
            setText(m_pInfo, "null7", CText::GetText(1600));
            setText(m_pInfo, "null6", CText::GetText(1603));
            break;
        case 2: {
            Charactor* pet = fightingCompanion();
            // A companion or partner that cannot be found gives an empty line, as there is no name
            // to put into the text.
            setText(m_pInfo, "null7",
                    pet ? SafeFormat(CText::GetText(1601).c_str(), StringUtil::escapeRichText(pet->GetName()))
                        : std::string());
            setText(m_pInfo, "null6", CText::GetText(1604));
            break;
        }
        case 3: {
            CPlayer* partner = findPlayer(m_partnerId);
            setText(m_pInfo, "null7",
                    partner ? SafeFormat(CText::GetText(1602).c_str(),
                                         StringUtil::escapeRichText(partner->GetName()))
                            : std::string());
            setText(m_pInfo, "null6", CText::GetText(fightingCompanion() ? 1605 : 1603));
            break;
        }
        default:
            break;
    }
}

void CSitDown::enterSitDown(int mode, int64_t partnerId) {
    // Not 0, because update takes only a value above zero as a running sit and would never advance
    // the clock.
    m_fElapsed = 0.01f;
    CHero* hero = currentHero();
    if (mode == 1) {
        if (hero) hero->setSitDownState(1);
        tip(1629);
    } else if (mode == 2) {
        if (Charactor* pet = fightingCompanion(); pet && hero) {
            const eng::Point h = hero->getPosition();
            // The companion goes to the side where a partner would be: seatX puts a hero of sex 0
            // to the left of the sitter, so here the companion is 60 to the right. A hero at x 440
            // gets it at 500.
            const int x = static_cast<int>(h.x) + (hero->getSex() == 0 ? kSeatOffset : -kSeatOffset);
            pet->SetNewPos(eng::Point(static_cast<float>(x), std::trunc(h.y)));
            pet->setSitDownState(2);
            hero->setSitDownState(2);
        }
        tip(1630);
    } else if (mode == 3) {
        if (CPlayer* partner = findPlayer(partnerId); partner && hero) {
            // Kept for SetSitDownInfo, which looks the partner up again to show the name.
            m_partnerId = partnerId;
            partner->setSitDownState(3);
            hero->setSitDownState(3);
        }
        tip(1631);
    }
    // Comes after the states are set, because setAnimation chooses the picture from the hero's
    // current state.
    setAnimation(mode != 0, mode);
}

void CSitDown::breakSitDown() {
    CHero* hero = currentHero();
    // The state is read before standUp sets it to 0, as the tip depends on it.
    standUp(hero ? hero->getSitDownSate() : 0);
}

// Ends the sit on this side: clock, gains, hero, companion and panels. A state of 0 in `was` gives
// no tip. The partner of a shared sit is not changed here; that player's state comes through
// SitDownBC.
void CSitDown::standUp(int was) {
    m_fElapsed = 0.f;
    for (int& g : m_gains) g = 0;
    if (was == 3) {
        tip(1668);
    } else if (was == 1 || was == 2) {
        tip(1667);
    }
    if (CHero* hero = currentHero()) hero->setSitDownState(0);
    if (Charactor* pet = fightingCompanion()) pet->setSitDownState(0);
    for (UI* root : {m_pSitBar, m_pInfo, m_pPartnerList})
        if (root) root->setVisible(false);
    setAnimation(false, 0);
    // Together with the cleared clock this keeps update from taking the same end for a new one and
    // showing the tip twice.
    m_lastState = 0;
}

void CSitDown::SitDown(const pk::SCRequestSit* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 0:
            enterSitDown(msg->sitKind, msg->partnerId);
            break;
        case 2:
            breakSitDown();
            break;
        case 5:
        case 6:
        case 7:
            // Results 5, 6 and 7 map to the texts 1626, 1627 and 1628.
            tip(1626 + msg->result - 5);
            break;
        default:
            break;
    }
}

void CSitDown::SitDownBC(const pk::SCSitBroadcast* msg) {
    ActorManager* actors = ActorManager::current();
    CHero* hero = currentHero();
    if (!msg || !actors || !hero) return;
    auto* actor = dynamic_cast<Charactor*>(actors->FindActor(msg->playerId));
    // A player who is not on this map has no actor to change, so the candidate list is not rebuilt
    // either.
    if (!actor) return;
    // Ahead of what the change sets off (the guide), so that a script's waits keep their order.
    if (actor == hero) Log::GetInstance()->info_out("sit: hero's sit state %d", msg->sitState);
    // For the hero a broadcast 0 only sets the state and hides the marker; update then sees the
    // change and calls standUp for the rest.
    actor->setSitDownState(msg->sitState);
    std::vector<Actor*> pets;
    actors->getActors(ACTORTYPE_PET, pets);
    // Companions take their master's state; they are matched by master id, so this works for other
    // players' companions as well.
    for (Actor* a : pets)
        if (auto* pet = dynamic_cast<CPet*>(a); pet && pet->getMasterID() == msg->playerId)
            pet->setSitDownState(msg->sitState);
    // Must follow the state changes above, because the candidates are chosen by sit state.
    updatePlayerList();
    if (actor == hero) setAnimation(msg->sitState != 0, msg->sitState);
}

void CSitDown::setAnimation(bool show, int) {
    if (!m_pMarker) return;
    m_pMarker->setVisible(show);
    CHero* hero = currentHero();
    const int state = hero ? hero->getSitDownSate() : 0;
    if (state < 1 || state > 3) return;
    // The animation number is one above the sit state: states 1, 2 and 3 use 2, 3 and 4.
    if (auto* anim = dynamic_cast<UIAnimation*>(m_pMarker->findUI("null1")))
        anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, state + 1, 1.f, -1, 0, 1);
}

// Opens or closes the partner list. "Ah_CloseList1" is shown while the list is closed and hidden
// while it is open.
void CSitDown::OnClickSitDownList(UI*, void*) {
    CSitDown* sit = instance();
    if (visible(sit->m_pPartnerList)) {
        sit->m_pPartnerList->setVisible(false);
        setShown(sit->m_pSitBar, "Ah_CloseList1", true);
        return;
    }
    sit->showPlayerList();
    if (sit->m_pPartnerList) sit->m_pPartnerList->setVisible(true);
    setShown(sit->m_pSitBar, "Ah_CloseList1", false);
}

void CSitDown::OnBtnSitDownInfo(UI*, void*) {
    CSitDown* sit = instance();
    if (!sit->m_pInfo) return;
    if (sit->m_pInfo->isVisible()) {
        sit->m_pInfo->setVisible(false);
        return;
    }
    sit->m_pInfo->setVisible(true);
    sit->SetSitDownInfo();
}

// Starts the walk to the chosen player; the sit itself is asked for later, by update. The id is
// the one stored when the list was filled, so if that player has left since then, the list just
// closes.
void CSitDown::OnClickPlayer(UI*, void* data) {
    CSitDown* sit = instance();
    if (visible(sit->m_pPartnerList)) sit->m_pPartnerList->setVisible(false);
    const int row = static_cast<int>(reinterpret_cast<intptr_t>(data));
    CPlayer* partner = findPlayer(sit->getPlayerID(row));
    CHero* hero = currentHero();
    if (!partner || !hero) return;
    Target::instance()->clearTarget();
    // The old navigation is cancelled before the new walk is started, so that the cancel cannot
    // hit the new one.
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    const eng::Point p = partner->getPosition();
    CRouting::instance()->runNavigation(
        0, eng::Point(static_cast<float>(seatX(static_cast<int>(p.x), hero->getSex())), std::trunc(p.y)));
    // Arms the check in update, which asks to sit beside this player once the hero has stopped.
    sit->setRequest(true, partner->getActorID());
}

// This handler and the two below pass the pointer on untested, as the methods they call return on
// null before reading it.
void pk::OnSCRequestSit(pk::SCRequestSit* msg) {
    CSitDown::instance()->SitDown(msg);
}

void pk::OnSCSitBroadcast(pk::SCSitBroadcast* msg) {
    CSitDown::instance()->SitDownBC(msg);
}

void pk::OnSCViewSitInfo(pk::SCViewSitInfo* msg) {
    CSitDown::instance()->updateSitDownInfo(msg);
}
