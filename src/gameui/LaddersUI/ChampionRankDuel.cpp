// The ladder challenge and duel: the client-side checks, the arrival on the duel map behind the
// blocker, the duel screen (heads, health bars, buff strips, mounts), the start countdown; and
// the duel's end: the result panel with its countdown, leaving the duel map and the way back.
#include <algorithm>
#include <ctime>

#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/MountCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/Markers.h"
#include "game/Duel/DuelSides.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/LaddersUI/ChampionRankUI.h"
#include "gameui/Target.h"
#include "gameui/TodayPanicBuying/TodayPanicBuying.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"
#include "protocol/team.h"

namespace {

// Runs a ladder duel on the client from the challenge to the return. SendToFight checks the hero
// and passes the challenge to the chosen row; SendToFightReady then hides the panels behind the
// blocker and sets the start countdown. UpdatePerSecond drives both that countdown and the one of
// the result panel, while life and buff updates refresh the two heads. SendToLeaveMap asks to
// leave and undoes the duel state, and onLeaveMapResult brings the panels back. The fighters' ids
// come from LadderDuelState throughout, so they must stay set until the cleanup has used them.
constexpr const char* kBlocker = "111.ui";
constexpr const char* kMyHead = "PlayerHead3.ui";
constexpr const char* kEnemyHead = "PlayerHead2.ui";
constexpr const char* kPetHead = "Pet_Head.ui";
constexpr const char* kWinPanel = "TTfightsuccess.ui";
constexpr const char* kLosePanel = "TTfightfail.ui";
// Buffs whose table value has this bit are lost by entering the duel.
constexpr int kDuelLosesBuff = 8;

UIManager* ui() {
    return UIManager::Instance();
}

Map* currentMap() {
    ActorManager* actors = ActorManager::current();
    return actors ? actors->getMap() : nullptr;
}

// Id 0 stands for no actor, for example a fighter without a pet, and gives null just like an id
// that is not found.
Actor* actor(long long id) {
    ActorManager* actors = ActorManager::current();
    return actors && id != 0 ? actors->FindActor(id) : nullptr;
}

UI* findOrLoad(const char* name) {
    UI* root = ui()->findUI(name);
    return root ? root : ui()->loadUIOrNull(name, false, 0);
}

void closeMessageBoxes() {
    if (ui()->findUI("MessageBoxUI.ui")) MessageBoxUI::deleteAllBox();
}

// Replaces the first "-1" of the text by the seconds left.
std::string withSeconds(const std::string& text, int seconds) {
    // ShowFightEndUI formats its texts once with -1 in the seconds' place, and this puts the
    // current value there on each update: "-1" becomes "9" for 9 seconds. A text without the mark
    // is used as a format for the number instead.
    const size_t at = text.find("-1");
    if (at == std::string::npos) return SafeFormat(text.c_str(), seconds);
    std::string out = text;
    out.replace(at, 2, SafeFormat("%d", seconds));
    return out;
}

}  // namespace

// ---- challenge ----

bool CChampionRankUI::IsCanChallenge() {
    // The first failed check decides, and each refusal but the one for a missing hero shows its
    // own tip. SendToFight relies on a true result meaning that a hero exists.
    CHero* hero = currentHero();
    if (!hero) return false;
    if (hero->isDead()) {
        showTextTip(1754);
        return false;
    }
    Map* map = currentMap();
    const int id = map ? map->getMapID() : 0;
    const int type = map ? map->getMapType() : 0;
    if (type != MAP_TYPE_FIELD || id == 600 || (id >= 501 && id <= 510) || id == 39) {
        showTextTip(1755);
        return false;
    }
    const MapSettingData* setting = MapSettingCfg::instance()->getMapSettingCfgData(id);
    // The value 0 is the one that refuses; a map without a settings row passes.
    if (setting && setting->prohibit == 0) {
        showTextTip(559);
        return false;
    }
    // Without the player's own ladder data the remaining fights and the cooldown are not checked
    // here.
    if (m_myself) {
        if (m_myself->fightsLeft() <= 0) {
            showTextTip(1734);
            return false;
        }
        if (m_myself->info().inCoolDown) {
            showTextTip(1733);
            return false;
        }
    }
    if (ConvoySystem::Instance()->getConvoyFlag()) {
        showTextTip(1753);
        return false;
    }
    return true;
}

void CChampionRankUI::SendToFight(int index) {
    ChallengeRankPlayerInfo* target = row(index);
    if (!target || !target->hasInfo() || !IsCanChallenge()) return;
    CHeroMount::instance()->MountDownRequest();
    // Kept for later: SendToFightReady and SendToFightStart find the opponent's row again by this
    // index. It is set before the message box is answered.
    m_selected = index;
    CHero* hero = currentHero();
    bool losesBuff = false;
    for (const CharactorBuff& b : hero->getBuffList()) {
        const BuffData* data = BuffCfg::instance()->getBuffCfgData(b.id);
        // Tests one bit of the table value: 12 contains 8 and warns, 7 does not.
        if (data && (data->Buff_deathdel & kDuelLosesBuff)) losesBuff = true;
    }
    if (losesBuff) {
        // The row travels through the box as a plain pointer and is used when the answer comes, so
        // it has to stay alive until then.
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2980), MessageBoxUI::kYesNo,
                                   &MessageSendToRankUI, target, nullptr, 34);
        return;
    }
    target->SendToFight();
}

void gChampionFightUIBtn(UI* widget, void*) {
    if (widget) CChampionRankUI::Instance()->SendToFight(widget->getTag());
    pk::CSRequestSit stand;
    stand.action = 2;
    stand.partnerId = 0;
    stand.Send();
}

void MessageSendToRankUI(enMSG answer, void* row, void*) {
    if (answer == enMSG_Yes && row)
        static_cast<CChampionRankUI::ChallengeRankPlayerInfo*>(row)->SendToFight();
}

void CChampionRankUI::ChallengeRankPlayerInfo::SendToFightStart() {
    CGameHangUp::GetInstance()->setFanJi(false);
    pk::U2GS_LadderstChallengeStart ask;
    ask.targetId = m_info.playerId;
    ask.targetRank = m_info.rank;
    ask.Send();
}

// ---- arrival and the duel screen ----

void CChampionRankUI::SendToFightReady() {
    LoadBlockScreen(true);
    if (ChallengeRankPlayerInfo* target = row(m_selected)) target->SendToFightReady();
}

void CChampionRankUI::LoadBlockScreen(bool on) {
    // Switching off hides the blocker but does not bring the hidden panels back; that waits for
    // ShowPanelIcon(true) in onLeaveMapResult.
    if (!on) {
        if (UI* blocker = ui()->findUI(kBlocker)) blocker->setVisible(false);
        m_startCountdown = -2.f;
        return;
    }
    // Has to come before the blocker is shown, since it hides every visible root and would
    // otherwise hide the blocker and put it on the restore list.
    ShowPanelIcon(false);
    // UpdatePerSecond sets the image only when its name changes, so the name left from the last
    // duel is cleared to make the first update draw again.
    m_startImageName.clear();
    UI* blocker = findOrLoad(kBlocker);
    if (blocker) {
        blocker->setVisible(true);
        if (UI* catcher = blocker->findUI("null1"))
            catcher->setEvent(TEventType_TouchBegan, &gBlockRankScreen, nullptr);
        if (UI* quit = blocker->findUI("QuitInstance21"))
            quit->setEvent(TEventType_TouchBegan, &gLeaveRankPkMap, nullptr);
        m_startImage = blocker->findUI("null2");
        if (m_startImage) m_startImage->setVisible(true);
    }
    m_startCountdown = kStartCountdown;
}

void CChampionRankUI::ShowPanelIcon(bool show) {
    if (!show) {
        // Stores names and not pointers, so a root removed during the duel is simply not found
        // when the panels are restored. Roots that were already invisible are left out and stay
        // hidden afterwards.
        m_hidden.clear();
        for (auto& [name, root] : ui()->GetUIMap()) {
            if (!root || !root->isVisible()) continue;
            root->setVisible(false);
            m_hidden.push_back(name);
        }
        SetPetHeadVisible(false);
        for (const char* head : {kEnemyHead, kMyHead})
            if (UI* h = ui()->findUI(head)) h->setVisible(true);
        return;
    }
    // An empty list means that nothing was hidden, so the duel heads and the pet head are left as
    // they are.
    if (m_hidden.empty()) return;
    for (const std::string& name : m_hidden)
        if (UI* root = ui()->findUI(name)) root->setVisible(true);
    // Runs after the restore loop on purpose: a duel head that was visible when the panels were
    // hidden is on the list too and would otherwise stay on screen.
    for (const char* head : {kEnemyHead, kMyHead})
        if (UI* h = ui()->findUI(head)) h->setVisible(false);
    SetPetHeadVisible(true);
}

void CChampionRankUI::SetPetHeadVisible(bool show) {
    CGameMainUI::object().SetControlPet(show);
    if (UI* head = findOrLoad(kPetHead)) head->setVisible(show);
}

void CChampionRankUI::setMySet(const pk::GS2U_LadderstChallengeReadyResult* msg) {
    if (!msg) return;
    // The message is stored first because LoadHorseAnimition reads both mount ids from the duel
    // state.
    LadderDuelState::get().setMySet(*msg);
    LoadHorseAnimition();
}

void CChampionRankUI::LoadHorseAnimition() {
    // Removes the effects of an earlier call, whose pointers would be overwritten below.
    UnLoadHorseAnimition();
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    if (!effects) return;
    auto make = [&](int mountId, bool mirrored, float x, float y) -> AnimSFX* {
        // Mount id 0 or an id without a table row gives null, and that side is shown without a
        // mount.
        const MountData* row = mountId ? MountCfg::instance()->getMountCfgData(mountId) : nullptr;
        if (!row) return nullptr;
        auto* fx = new AnimSFX();
        fx->Initialize();
        Animation* anim = fx->GetAnimation();
        anim->LoadASprite(row->MountModelID, static_cast<ACTORTYPE>(13), 0, 1, false, nullptr, -1);
        anim->setAnim(1, mirrored ? 1 : 0, -1, 0);
        fx->SetSFXLocation(SFXLocation_Ground);
        fx->SetLifeStyle(LifeStyle_Forever);
        fx->SetOriginPosition(eng::Point(x, y));
        fx->SetPosition(x, y);
        // The effect is handed to the scene's module. The returned pointer is kept so that
        // UnLoadHorseAnimition can take it out again through DelSFX.
        effects->AddSFX(fx);
        return fx;
    };
    m_myMount = make(LadderDuelState::get().duel().attackerMountDataId, false, 585.f, 728.f);
    m_enemyMount = make(LadderDuelState::get().duel().targetMountDataId, true, 928.f, 728.f);
}

void CChampionRankUI::UnLoadHorseAnimition() {
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    for (AnimSFX** fx : {&m_myMount, &m_enemyMount}) {
        // Without an effects module the pointers are only forgotten.
        if (*fx && effects) effects->DelSFX(*fx);
        *fx = nullptr;
    }
}

void CChampionRankUI::LoadMyHead() {
    UI* head = findOrLoad(kMyHead);
    CHero* hero = currentHero();
    if (!head || !hero) return;
    m_myHp = head->findUI("PlayerHP");
    // Two icons per camp, chosen by sex and numbered from 1: camp 1 with sex 0 gives 1 * 2 + 0 +
    // 1, which is ph3.png.
    if (UI* icon = head->findUI("HeroIcon"))
        icon->setSubImage(1,
                          SafeFormat("Icon/PlayerIcon/ph%d.png", hero->getCamp() * 2 + hero->getSex() + 1));
    if (UI* level = head->findUI("PlayerLevel")) level->setText(SafeFormat("%d", hero->getLevel()), 16, 34);
    if (m_myHp) m_myHp->SetClip(eng::Rect(0, 0, m_myHp->getWidth(), m_myHp->getHeight()));
}

void CChampionRankUI::LoadEnemyHead() {
    UI* head = findOrLoad(kEnemyHead);
    if (!head) return;
    m_enemyHp = head->findUI("PlayerHP");
    // Uses the same numbering as the player's own icon, but takes the values from the duel
    // message, so the opponent's actor need not be present.
    if (UI* icon = head->findUI("HeroIcon"))
        icon->setSubImage(
            1, SafeFormat("Icon/PlayerIcon/ph%d.png", LadderDuelState::get().duel().targetCamp * 2 +
                                                          LadderDuelState::get().duel().targetSex + 1));
    if (UI* level = head->findUI("PlayerLevel"))
        level->setText(SafeFormat("%d", LadderDuelState::get().duel().targetLevel), 16, 34);
    // The enemy head is mirrored, which is why UpdateEnemyHp cuts its bar from the left while
    // UpdateMyHp cuts from the right.
    for (const char* name : {"MainPlayHead1", "InstanceNow1", "PlayerHP"})
        if (UI* w = head->findUI(name)) w->setReverseTex(true);
    if (m_enemyHp) m_enemyHp->SetClip(eng::Rect(0, 0, m_enemyHp->getWidth(), m_enemyHp->getHeight()));
}

void CChampionRankUI::UpdateMyHp(float f) {
    if (!m_myHp) return;
    f = std::clamp(f, 0.f, 1.f);
    m_myHp->SetClip(eng::Rect(0, 0, m_myHp->getWidth() * f, m_myHp->getHeight()));
}

void CChampionRankUI::UpdateEnemyHp(float f) {
    if (!m_enemyHp) return;
    f = std::clamp(f, 0.f, 1.f);
    const float w = m_enemyHp->getWidth();
    // The left edge of the clip moves right as life falls: for a width of 200 and a fraction of
    // 0.25 it starts at 150 and leaves the last 50.
    m_enemyHp->SetClip(eng::Rect(w * (1 - f), 0, w, m_enemyHp->getHeight()));
}

void CChampionRankUI::onFighterLife(long long id, float fraction) {
    // Without this test an id of 0 would match a side that has no fighter set and change its bar.
    if (id == 0) return;
    if (id == GetTargetID())
        UpdateEnemyHp(fraction);
    else if (id == GetAttactID())
        UpdateMyHp(fraction);
}

void CChampionRankUI::UpdatePerSecond(float dt) {
    if (m_endRunning) {
        m_endCountdown -= dt;
        // The cast cuts the fraction, so 4.9 seconds left is shown as 4.
        if (m_rankChange && m_rankChange->isVisible())
            m_rankChange->setText(withSeconds(m_endText, static_cast<int>(m_endCountdown)));
        if (m_endCountdown <= 0) {
            // Closing a shown panel asks to leave too: the request then goes out twice.
            closeFightEnd();
            // closeFightEnd returns early when there is no result panel, for example because its
            // layout did not load. This call makes sure that the map is left in that case too.
            SendToLeaveMap();
            m_endRunning = false;
        }
    }
    if (!m_startRunning || !m_startImage) return;
    // Tested before the time is taken off, so the fight starts on the update after the one that
    // fell below -1.
    if (m_startCountdown < -1) {
        m_startCountdown = -2.f;
        m_startRunning = false;
        m_startImage->setVisible(false);
        SendToFightStart();
        return;
    }
    m_startCountdown -= dt;
    // From 1 upward the whole seconds pick the image, so 2.7 gives "one2". Below 1 "start.png"
    // takes over and stays for about two seconds, until the value has passed -1.
    const std::string image = m_startCountdown >= 1 ? SafeFormat("one%d", static_cast<int>(m_startCountdown))
                                                    : std::string("start.png");
    if (image != m_startImageName) {
        m_startImageName = image;
        m_startImage->setImage(image, false);
    }
}

void CChampionRankUI::ShowEnemyHp(long long id, bool on) {
    if (Actor* a = actor(id)) a->setTianTiFight(on);
}

void CChampionRankUI::SendToFightStart() {
    // Each flag set here is taken back in SendToLeaveMap, so a change to one list has to be made
    // in the other. An actor that is not present is skipped.
    ShowEnemyHp(LadderDuelState::get().duel().targetId, true);
    ShowEnemyHp(LadderDuelState::get().duel().targetPetId, true);
    ShowEnemyHp(LadderDuelState::get().duel().attackerId, true);
    ShowEnemyHp(LadderDuelState::get().duel().attackerPetId, true);
    if (CHero* hero = currentHero()) hero->setTianTiFight(true);
    if (ChallengeRankPlayerInfo* target = row(m_selected)) target->SendToFightStart();
}

// Fills up to five grids of a head with the fighter's running buffs. A fighter who is not present,
// or is not a Charactor, leaves the strip as it was.
void CChampionRankUI::buffStrip(UI* head, long long fighterId) {
    auto* ch = dynamic_cast<Charactor*>(actor(fighterId));
    if (!ch || !head) return;
    int n = 1;
    const long long now = static_cast<long long>(std::time(nullptr));
    for (const CharactorBuff& b : ch->getBuffList()) {
        if (b.duration <= 0 || n > 5) continue;
        // arriveTime is compared with the local clock in seconds: an arrival at 1000 with a
        // duration of 60 leaves 30 at 1030. A buff past its end is skipped without using up a
        // grid, so the strip has no gaps.
        const long long remaining = static_cast<long long>(b.arriveTime) + b.duration - now;
        UI* grid = head->findUI(SafeFormat("BuffGrid%d", n));
        if (remaining < 0 || !grid) continue;
        grid->setVisible(true);
        if (UI* icon = grid->setSubImage(1, SafeFormat("Icon/SkillIcon/s%d.png", b.icon))) {
            icon->setSize(grid->getWidth(), grid->getHeight());
            icon->setPosition(0, 0);
            // Shows hours above 3600 seconds, minutes above 60 and seconds otherwise, cut to whole
            // numbers and without a unit: 7300 gives 2, 90 gives 1, and exactly 60 stays 60.
            const long long shown = remaining > 3600 ? remaining / 3600
                                    : remaining > 60 ? remaining / 60
                                                     : remaining;
            icon->setText(SafeFormat("%ld", shown), 14, eng::Size(grid->getWidth(), grid->getHeight()), 68,
                          false);
        }
        ++n;
    }
    // n now stands on the first unused grid; from there on, icons of buffs that have ended are
    // hidden.
    for (; n <= 5; ++n)
        if (UI* grid = head->findUI(SafeFormat("BuffGrid%d", n)); grid && grid->isVisible())
            grid->setVisible(false);
}

void CChampionRankUI::UpdateBuff(float) {
    if (GetTargetID() == 0 && GetAttactID() == 0) return;
    buffStrip(ui()->findUI(kEnemyHead), GetTargetID());
    buffStrip(ui()->findUI(kMyHead), GetAttactID());
}

void CChampionRankUI::StopHeroAtk() {
    Target::instance()->clearTarget();
    CGameHangUp::GetInstance()->setFanJi(false);
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    SkillFilterModule::instance().FilterFinish();
}

void gBlockRankScreen(UI*, void*) {
    showTextTip(1738);
}

void gLeaveRankPkMap(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1829), MessageBoxUI::kYesNo,
                               &OnLeavePKMapAsk, nullptr, nullptr, 34);
}

void OnLeavePKMapAsk(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CChampionRankUI::Instance()->SendToLeaveMap();
}

void gTTLeaveTeam(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::teamQuitRequest quit;
    quit.reserved = 0;
    quit.Send();
}

// ---- the duel's end ----

void CChampionRankUI::ShowFightEndUI(const pk::GS2U_LaddersChallengeResult* msg, bool show) {
    if (!show) {
        closeFightEnd();
        return;
    }
    // This cleanup also happens for a null message or an unknown result, as both are sorted out
    // only afterwards.
    LoadBlockScreen(false);
    closeMessageBoxes();
    StopHeroAtk();
    if (!msg) return;
    const char* file = nullptr;
    if (msg->result == 0) {
        // A smaller rank is better, so 12 to 8 is a rise. An old rank of 0 needs its own test,
        // since no positive new rank is below it. The -1 marks the place that withSeconds fills.
        m_endText = msg->newRank < msg->oldRank || msg->oldRank == 0
                        ? SafeFormat(CText::GetText(1764).c_str(), msg->newRank, -1)
                        : SafeFormat(CText::GetText(1815).c_str(), -1);
        file = kWinPanel;
    } else if (msg->result == 1) {
        // A loss that keeps the rank has a text without a rank number; otherwise the new rank is
        // named.
        m_endText = msg->newRank == msg->oldRank ? SafeFormat(CText::GetText(1765).c_str(), -1)
                                                 : SafeFormat(CText::GetText(1816).c_str(), msg->newRank, -1);
        file = kLosePanel;
    } else {
        return;
    }
    Log::GetInstance()->info_out("ladder: duel result %s, rank %d to %d", msg->result == 0 ? "win" : "lose",
                                 static_cast<int>(msg->oldRank), static_cast<int>(msg->newRank));
    // The countdown starts before the panel is loaded, so the player is taken off the map even if
    // the layout is missing.
    m_endCountdown = kEndCountdown;
    m_endRunning = true;
    // Still set when a second result arrives before the first panel was closed.
    if (m_endPanel) {
        // A panel of the other outcome goes too, so that only this result is shown.
        m_endPanel->setVisible(false);
        for (const char* shown : {kWinPanel, kLosePanel}) {
            if (!ui()->findUI(shown)) continue;
            ui()->removeUI(std::string(shown));
            ui()->dropRemovedRoot(shown);
        }
    }
    m_endPanel = ui()->loadUIOrNull(file, true, 0);
    m_rankChange = panelroot::child(m_endPanel, "paimingchange");
    if (!m_endPanel) return;
    m_endPanel->setMonopolizeTouch(true);
    if (UI* close = m_endPanel->findUI("button31"))
        close->setEvent(TEventType_TouchBegan, &gCloseRankEndUI, nullptr);
    if (UI* catcher = m_endPanel->findUI("null2"))
        catcher->setEvent(TEventType_TouchBegan, &gBlockRankScreen, nullptr);
    if (UI* w = m_endPanel->findUI("mun1")) w->setText(SafeFormat("%d", msg->panelValue1));
    if (UI* w = m_endPanel->findUI("mun2")) w->setText(SafeFormat("%d", msg->panelValue2));
}

// Closes the result panel and asks to leave the map. Returns false if no panel was open, in which
// case only the blocker and the message boxes were dealt with and no request was sent.
bool CChampionRankUI::closeFightEnd() {
    LoadBlockScreen(false);
    closeMessageBoxes();
    if (!m_endPanel) return false;
    m_endCountdown = -1.f;
    m_endRunning = false;
    m_endPanel->setVisible(false);
    if (ui()->findUI(kWinPanel)) ui()->removeUI(std::string(kWinPanel));
    // The presence of the losing panel tells that the duel was lost, so it has to be checked
    // before that panel is removed.
    if (ui()->findUI(kLosePanel)) {
        CTodayPanicBuying::instance()->RandomOpenUI(2);
        ui()->removeUI(std::string(kLosePanel));
    }
    m_endPanel = nullptr;
    m_rankChange = nullptr;
    SendToLeaveMap();
    return true;
}

void gCloseRankEndUI(UI*, void*) {
    CChampionRankUI::Instance()->ShowFightEndUI(nullptr, false);
}

// Sends the leave request and undoes the duel's local changes at once, without waiting for the
// answer. Without a hero nothing is sent or undone.
void CChampionRankUI::SendToLeaveMap() {
    CHero* hero = currentHero();
    if (!hero) return;
    LoadBlockScreen(false);
    StopHeroAtk();
    pk::U2GS_LaddersLeaveMap leave;
    leave.playerId = hero->getActorID();
    leave.Send();
    Log::GetInstance()->info_out("ladder: leave sent");
    hero->setTianTiFight(false);
    hero->setSpeed(m_heroSpeed);
    Actor* pet = actor(CHeroPet::instance()->getOutFightPetId());
    if (pet && pet->getActorType() == ACTORTYPE_PET) pet->setTianTiFight(false);
    UnLoadHorseAnimition();
    // These calls need the fighters' ids, which is why clearFighters comes last.
    ShowEnemyHp(LadderDuelState::get().duel().attackerId, false);
    ShowEnemyHp(LadderDuelState::get().duel().attackerPetId, false);
    ShowEnemyHp(LadderDuelState::get().duel().targetId, false);
    ShowEnemyHp(LadderDuelState::get().duel().targetPetId, false);
    LadderDuelState::get().clearFighters();
}

void CChampionRankUI::onLeaveMapResult(const pk::GS2U_LaddersLeaveMapResult* msg) {
    // Any result but 0 leaves the panels hidden, because they are restored only here.
    if (!msg || msg->result != 0) return;
    // The panels come back before the ladder hub is opened, and the hub is then switched to page
    // 2.
    ShowPanelIcon(true);
    CChampionMainUI* hub = CChampionMainUI::instance();
    if (UI* root = hub->GetMainUI()) CMainUIOpenCloseHandle::instance()->OpenUI(root);
    hub->ShowMainUI();
    hub->SwithPage(2);
    if (CHero* hero = currentHero()) {
        if (SFXModule* fx = hero->GetSFXModule()) fx->ShowAllISFX(true);
        hero->ShowEquipAnim(true);
        hero->GetAnimation()->setVisible(true);
        hero->ShowName(true);
        hero->setTianTiFight(false);
    }
}
