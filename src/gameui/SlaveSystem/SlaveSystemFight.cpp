// The coolie fight on map 888: the ready request on arrival, the duel screen with both heads and
// health bars, the fight start, the win or fail panel with its countdown and leaving the map.
#include <algorithm>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Duel/DuelSides.h"
#include "game/Map/Routing.h"
#include "gameui/GameMainUI.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"
#include "graphics/SFXModule.h"
#include "protocol/player.h"
#include "protocol/toplist.h"

namespace {

// Takes the coolie duel from arrival to departure. The answer to the ready request fills the
// level, camp and sex fields and puts the fighter ids in CoolieFightState. LoadBlockScreen builds
// both heads from those fields and hides the panels on screen, SendToFightStart marks the
// fighters, and onFighterLife passes life changes to the two bars. A result panel starts a
// countdown that ends in SendToLeaveMap, which takes the duel screen down again. The ready answer
// must be stored before the heads are loaded, and the fighter ids must last until leaving has
// unmarked the actors.
constexpr const char* kBlocker = "222.ui";
constexpr const char* kMyHead = "PlayerHead3.ui";
constexpr const char* kEnemyHead = "PlayerHead2.ui";
constexpr const char* kPetHead = "Pet_Head.ui";
constexpr const char* kWinFile = "kg_shengli.ui";
constexpr const char* kFailFile = "kg_shibai.ui";
// Where the hero waits for the duel on the fight map.
const eng::Point kArrival(766, 609);

UIManager* ui() {
    return UIManager::Instance();
}

UI* findOrLoad(const char* name) {
    UI* root = ui()->findUI(name);
    return root ? root : ui()->loadUIOrNull(name, false, 0);
}

Actor* actor(long long id) {
    ActorManager* actors = ActorManager::current();
    return actors && id != 0 ? actors->FindActor(id) : nullptr;
}

// The health bar of a head that is still loaded, else null.
UI* barOf(const char* head) {
    UI* root = ui()->findUI(head);
    return panelroot::child(root, "PlayerHP");
}

UI* loadHead(const char* file, int camp, int sex, int level) {
    UI* head = findOrLoad(file);
    if (!head) return nullptr;
    // The picture number is camp * 2 + sex + 1, so camp 1 with sex 0 shows ph3.png.
    if (UI* icon = head->findUI("HeroIcon"))
        icon->setSubImage(1, SafeFormat("Icon/PlayerIcon/ph%d.png", camp * 2 + sex + 1));
    for (int i = 1; i <= 5; ++i)
        if (UI* grid = head->findUI(SafeFormat("BuffGrid%d", i))) grid->setVisible(false);
    if (UI* text = head->findUI("PlayerLevel")) text->setText(SafeFormat("%d", level), 16, 34);
    return head;
}

// Gives -1 for a reason without a text; showResult then leaves the panel's line as it was.
int resultText(int reason, bool won) {
    switch (reason) {
        case SlaveSystemInfo_Catch:
            return won ? 2335 : 2336;
        case SlaveSystemInfo_Rescue:
            return won ? 2411 : 2412;
        case SlaveSystemInfo_AskHelp:
            return won ? 2413 : 2414;
        case SlaveSystemInfo_Revolt:
            return won ? 2409 : 2410;
        default:
            return -1;
    }
}

}  // namespace

void CSlaveSystemMainUI::SendToFightReady() {
    pk::U2GS_SlaveSystemFightReady ready;
    ready.targetId = gSlaveSystemTargetID;
    ready.Send();
    Log::GetInstance()->info_out("coolie: ready sent on the fight map");
    ShowMainUI(false);
    CHero* hero = currentHero();
    // A sitting hero sends this request before the walk to the arrival point starts.
    if (hero && hero->getSitDownSate() > 0) {
        pk::CSRequestSit stand;
        stand.action = 2;
        stand.partnerId = 0;
        stand.Send();
    }
    CRouting::instance()->runNavigation(0, kArrival);
}

void CSlaveSystemMainUI::SetSlaveSystemFightReadyData(const pk::GS2U_SlaveSystemFightReadyResult* msg) {
    if (!msg) return;
    // The attacker fills the "my" fields and the target the enemy ones, without comparing either
    // id with the hero's. onFighterLife relies on the same pairing, so the two must change
    // together.
    m_cReadyResult = msg->result;
    m_cMyLevel = msg->attackerLevel;
    m_cMyCamp = msg->attackerCamp;
    m_cMySex = msg->attackerSex;
    CoolieFightState::get().setAttacker(msg->attackerId, msg->attackerPetId);
    m_cTargetLevel = msg->targetLevel;
    m_cTargetCamp = msg->targetCamp;
    m_cTargetSex = msg->targetSex;
    CoolieFightState::get().setTarget(msg->targetId, msg->targetPetId);
}

void CSlaveSystemMainUI::LoadMyHead() {
    loadHead(kMyHead, m_cMyCamp, m_cMySex, m_cMyLevel);
    m_pMyHp = barOf(kMyHead);
    if (m_pMyHp) m_pMyHp->SetClip(eng::Rect(0, 0, m_pMyHp->getWidth(), m_pMyHp->getHeight()));
}

void CSlaveSystemMainUI::LoadEnemyHead() {
    UI* head = loadHead(kEnemyHead, m_cTargetCamp, m_cTargetSex, m_cTargetLevel);
    m_pEnemyHp = barOf(kEnemyHead);
    // The enemy head is drawn mirrored, which is why UpdateEnemyHp cuts its bar from the other
    // side.
    if (head)
        for (const char* name : {"MainPlayHead1", "InstanceNow1", "PlayerHP"})
            if (UI* w = head->findUI(name)) w->setReverseTex(true);
    if (m_pEnemyHp) m_pEnemyHp->SetClip(eng::Rect(0, 0, m_pEnemyHp->getWidth(), m_pEnemyHp->getHeight()));
}

// With false, hides the visible root panels and records their names; with true, shows the recorded
// ones again. Because names are kept rather than pointers, a panel unloaded during the duel is
// simply not found on the way back.
void CSlaveSystemMainUI::ShowPanelIcon(bool show) {
    if (!show) {
        m_vecHiddenPanels.clear();
        for (auto& [name, root] : ui()->GetUIMap()) {
            if (!root || !root->isVisible()) continue;
            root->setVisible(false);
            m_vecHiddenPanels.push_back(name);
        }
        // Comes after the loop because it may load the pet head, and loading a panel while the UI
        // map is being walked could upset the iteration.
        SetPetHeadVisible(false);
        // The duel heads are root panels too, so the loop above may just have hidden them.
        for (const char* head : {kEnemyHead, kMyHead})
            if (UI* h = ui()->findUI(head)) h->setVisible(true);
        return;
    }
    // An empty record means nothing was hidden. The return also skips hiding the duel heads, so
    // SendToLeaveMap hides them itself.
    if (m_vecHiddenPanels.empty()) return;
    for (const std::string& name : m_vecHiddenPanels)
        if (UI* root = ui()->findUI(name)) root->setVisible(true);
    m_vecHiddenPanels.clear();
    for (const char* head : {kEnemyHead, kMyHead})
        if (UI* h = ui()->findUI(head)) h->setVisible(false);
    SetPetHeadVisible(true);
}

void CSlaveSystemMainUI::SetPetHeadVisible(bool show) {
    CGameMainUI::object().SetControlPet(show);
    if (UI* head = findOrLoad(kPetHead)) head->setVisible(show);
}

void CSlaveSystemMainUI::LoadBlockScreen(bool on) {
    if (!on) {
        ShowPanelIcon(true);
        if (ui()->findUI(kBlocker)) ui()->removeUI(std::string(kBlocker));
        return;
    }
    // The heads are loaded before ShowPanelIcon so that it can find and show them. The blocker is
    // loaded after it, so that a newly loaded one is not recorded among the panels to restore.
    LoadMyHead();
    LoadEnemyHead();
    ShowPanelIcon(false);
    UI* blocker = findOrLoad(kBlocker);
    if (!blocker) return;
    blocker->setVisible(true);
    if (UI* catcher = blocker->findUI("null1"))
        catcher->setEvent(TEventType_TouchBegan, &gBlockSlaveSystem, nullptr);
    if (UI* quit = blocker->findUI("QuitInstance21"))
        quit->setEvent(TEventType_TouchBegan, &gSlaveSystemLeaveMap, nullptr);
    Log::GetInstance()->info_out("coolie: duel screen up");
}

// Sets the catch-slave mark on an actor of either side, pets included. An id of 0 or an actor that
// is not found is passed over.
void CSlaveSystemMainUI::ShowEnemyHp(long long id, bool show) {
    if (Actor* a = actor(id)) a->setCatchSlave(show);
}

void CSlaveSystemMainUI::SendToFightStart() {
    for (long long id : {GetTargetID(), GetTargetPetID(), GetAttactID(), GetAttactPetID()})
        ShowEnemyHp(id, true);
    if (CHero* hero = currentHero()) hero->setCatchSlave(true);
    pk::U2GS_SlaveSystemFightStart start;
    start.targetId = gSlaveSystemTargetID;
    start.Send();
}

void CSlaveSystemMainUI::UpdateMyHp(float f) {
    if (!m_pMyHp) return;
    // The bar is looked up again by name on each change, because the head may have been unloaded
    // and the stored pointer would then dangle. The check above ignores life changes while no duel
    // head is set up.
    m_pMyHp = barOf(kMyHead);
    if (!m_pMyHp) return;
    f = std::clamp(f, 0.f, 1.f);
    // A bar 200 wide at fraction 0.25 keeps its first 50 units.
    m_pMyHp->SetClip(eng::Rect(0, 0, m_pMyHp->getWidth() * f, m_pMyHp->getHeight()));
}

void CSlaveSystemMainUI::UpdateEnemyHp(float f) {
    if (!m_pEnemyHp) return;
    m_pEnemyHp = barOf(kEnemyHead);
    if (!m_pEnemyHp) return;
    f = std::clamp(f, 0.f, 1.f);
    const float w = m_pEnemyHp->getWidth();
    // Here the left edge of the cut moves instead: a bar 200 wide at fraction 0.25 starts at 150,
    // so the part next to the right end stays.
    m_pEnemyHp->SetClip(eng::Rect(w * (1 - f), 0, w, m_pEnemyHp->getHeight()));
}

void CSlaveSystemMainUI::onFighterLife(long long id, float fraction) {
    // Without this check an id of 0 would match a fighter id that is itself 0.
    if (id == 0) return;
    if (id == GetTargetID())
        UpdateEnemyHp(fraction);
    else if (id == GetAttactID())
        UpdateMyHp(fraction);
}

void CSlaveSystemMainUI::showResult(UI*& panel, bool show, int reason, bool won) {
    // The panel parameter is a reference to m_pWin or m_pFail, so this clears the member itself
    // once its panel is no longer held.
    if (panel && !panelroot::held(panel, won ? kWinFile : kFailFile)) panel = nullptr;
    if (!show) {
        if (panel) panel->setVisible(false);
        // Both panels share one countdown, so hiding either of them stops it.
        m_bLeaveCountdown = false;
        m_pCountdown = nullptr;
        m_fLeaveTime = 0;
        return;
    }
    Log::GetInstance()->info_out("coolie: fight %s, reason %d", won ? "won" : "lost", reason);
    // Set before the null check below, so the hero still leaves the map when the panel could not
    // be loaded.
    m_bLeaveCountdown = true;
    m_fLeaveTime = 0;
    m_pCountdown = panelroot::child(panel, "paimingchange");
    if (!panel) return;
    panel->setVisible(true);
    const int text = resultText(reason, won);
    if (UI* line = panel->findUI("mun1"); line && text >= 0) line->setText(CText::GetText(text));
}

void CSlaveSystemMainUI::ShowWinUI(bool show, int reason) {
    showResult(m_pWin, show, reason, true);
}

void CSlaveSystemMainUI::ShowFailUI(bool show, int reason) {
    showResult(m_pFail, show, reason, false);
}

void CSlaveSystemMainUI::SendToLeaveMap() {
    // Hiding the panels clears the countdown flag, which keeps Update from calling this method
    // again on the next frame.
    ShowWinUI(false, 0);
    ShowFailUI(false, 0);
    LoadBlockScreen(false);
    pk::U2GS_SlaveSystemLeaveMap leave;
    leave.Send();
    Log::GetInstance()->info_out("coolie: leave sent");
    // Reads the fighter ids, so it has to run before clearFighters below.
    for (long long id : {GetAttactID(), GetAttactPetID(), GetTargetID(), GetTargetPetID()})
        ShowEnemyHp(id, false);
    if (CHero* hero = currentHero()) {
        hero->setCatchSlave(false);
        if (SFXModule* fx = hero->GetSFXModule()) fx->ShowAllISFX(true);
        hero->ShowEquipAnim(true);
        hero->setVisible(true);
        hero->ShowName(true);
    }
    for (const char* head : {kEnemyHead, kMyHead})
        if (UI* h = ui()->findUI(head)) h->setVisible(false);
    CoolieFightState::get().clearFighters();
    // With the bar pointers null, a late life change finds nothing to update.
    m_pMyHp = m_pEnemyHp = m_pCountdown = nullptr;
}

void SlaveSystemLeaveBtnFun(UI*, void*) {
    CSlaveSystemMainUI::instance()->SendToLeaveMap();
}

// Asks before leaving, whereas the button on a result panel leaves at once through
// SlaveSystemLeaveBtnFun.
void gSlaveSystemLeaveMap(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1829), MessageBoxUI::kYesNo,
                               &gLeaveSystemMapAsk, nullptr, nullptr, 34);
}

void gBlockSlaveSystem(UI*, void*) {
    MessageTips::instance()->showMessageTips(CText::GetText(2401));
}

void gLeaveSystemMapAsk(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CSlaveSystemMainUI::instance()->SendToLeaveMap();
}
