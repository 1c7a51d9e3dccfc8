// The expedition's companion selection, matched fights and the fight overlay on the map.
#include <algorithm>
#include <cstdint>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/MonsterCfg.h"
#include "common/PetCfg.h"
#include "common/StaminaCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/Pet.h"
#include "game/Map/Routing.h"
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/ZORExpedition/ZORExpedition.h"
#include "gameui/ZORExpedition/ZORExpeditionParts.h"

using namespace zorexp;

namespace {

constexpr const char* kSelectLayout = "zor_pvelist.ui";
constexpr const char* kCellLayout = "zor_pvplist.ui";
constexpr const char* kBarLayout = "333.ui";
constexpr const char* kPetHeadLayout = "Pet_Head.ui";
constexpr const char* kKeepHidden = "FB_JsBack.ui";
constexpr int kCellDx = 100;
constexpr int kCellDy = 160;
constexpr int kColumns = 5;
constexpr int kScrollVertical = 4;
// This text and the next are the ones operResultText gives for results -6 and -8, so BuyChallenge
// refuses with the same wording before anything is sent.
constexpr int kAllLeftText = 3378;
constexpr int kNoMorePurchaseText = 3380;
constexpr int kBuyAskText = 3353;
constexpr int kCombatText = 3390;
constexpr int kLeaveAskText = 3381;
constexpr int kTitleText = 36;
constexpr int kBoxAlign = 34;
constexpr int kBuyTag = 5;
// Activity variants: matched-fight challenges used, challenges bought.
constexpr int kUsedVariant = 27;
constexpr int kBoughtVariant = 28;
const eng::Point kFightSpot(750.f, 530.f);

UI* barWindow(bool load) {
    UIManager* ui = UIManager::Instance();
    UI* bar = ui->findUI(kBarLayout);
    if (!bar && load) bar = ui->loadUIOrNull(kBarLayout, false, 0);
    return bar;
}

void sendLeave() {
    pk::U2GS_LeaveCopyMap leave;
    leave.reserved = 0;
    leave.Send();
}

}  // namespace

// Pictures come in pairs per class: class 2 gives 5 for sex 0 and 6 otherwise. A class outside
// 0..3, such as the -1 of a monster, gives 1 and the sex is ignored.
std::string CZORExpedition::opponentHead(int job, int sex) {
    const int base = job >= 0 && job <= 3 ? job * 2 + 1 : 1;
    const int n = job >= 0 && job <= 3 && sex != 0 ? base + 1 : base;
    return SafeFormat("Head/NpcHead/%d.png", n);
}

// ---- companion selection ----

void CZORExpedition::InitSelectZORUI() {
    m_selectPanel = UIManager::Instance()->loadUIOrNull(kSelectLayout, true, 0);
    if (!m_selectPanel) return;
    m_selectPanel->setVisible(false);
    m_selectPanel->setMonopolizeTouch(true);
    if (UI* close = child(m_selectPanel, "button2"))
        close->setEvent(TEventType_TouchEnded, &ZORCloseBtn, nullptr);
    if (UI* off = child(m_selectPanel, "button1")) off->setEvent(TEventType_TouchEnded, &ZORXiaZhen, nullptr);
}

// Looks at the team of the current page. Pass a real companion id, since 0 marks an empty slot and
// would match one.
bool CZORExpedition::isShangZhang(int petID) const {
    const int(&t)[kSlots + 1] = team(m_stageMode);
    for (int i = 1; i <= kSlots; ++i)
        if (t[i] == petID) return true;
    return false;
}

// Closing the panel is what saves: every close sends the current page's whole team, changed or
// not, so callers edit the team before closing. Without a panel nothing happens, the save
// included.
void CZORExpedition::ShowSelectZOR(bool on) {
    if (!m_selectPanel) return;
    if (on) {
        m_selectPanel->setVisible(true);
        UpdateSelectHead();
        return;
    }
    m_selectPanel->setVisible(false);
    saveTeam();
}

void CZORExpedition::saveTeam() {
    if (m_stageMode) {
        pk::U2GS_PveExpedition save;
        save.operation = 2;
        save.team = teamList(true);
        save.Send();
    } else {
        pk::U2GS_PvpExpedition save;
        save.operation = 2;
        save.targetId = 0;
        save.team = teamList(false);
        save.Send();
    }
}

void CZORExpedition::UpdateSelectHead() {
    UIScrollView* list = dynamic_cast<UIScrollView*>(child(m_selectPanel, "list"));
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(kScrollVertical);
    list->resetStartPos();
    int n = 0;
    for (const PlayerPetData& card : CHeroPet::instance()->getPetList()) {
        const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(card.dataId);
        if (!row) continue;
        UI* cell = list->loadChild(kCellLayout);
        if (!cell) break;
        cell->setName(SafeFormat("name_UI%d", n));
        // Five cells a row, filled from the top with y measured upwards: cell 7 is column 2, row
        // 1, so x is 200 and y is the list height minus 320. n grows only for companions that have
        // a config row, so a skipped one leaves no gap.
        cell->setPosition((n % kColumns) * kCellDx, list->getHeight() - (n / kColumns) * kCellDy - kCellDy);
        ++n;
        const float fraction = getPetHpPrecent(card.dataId);
        if (UI* mark = child(cell, "choose")) {
            mark->setVisible(isShangZhang(card.dataId));
            mark->setIgnoreTouch(true);
        }
        if (UI* icon = child(cell, "touxiang")) {
            showPetIcon(icon, card.dataId);
            icon->setIgnoreTouch(true);
            drawQuality(icon, card.dataId);
        }
        UI* cover = child(cell, "PanelBase41");
        panelroot::setShown(cover, false);
        panelroot::setShown(child(cell, "hp1"), false);
        panelroot::setShown(child(cell, "nullhp1"), false);
        if (fraction <= 0.f) panelroot::setShown(cover, true);
        if (m_stageMode) {
            if (UI* hp = child(cell, "hp")) {
                hp->setText("<C=255,0,0>" + SafeFormat("%d%%", static_cast<int>(fraction * 100.f)));
                hp->setIgnoreTouch(true);
            }
        }
        if (UI* button = child(cell, "GridBase1")) {
            button->setTag(card.dataId);
            button->setEvent(TEventType_TouchEnded, &ZORSelectBtn, nullptr);
        }
        panelroot::setText(cell, "null2", SafeFormat("%d", petPoints(card.dataId)));
    }
}

// A companion can hold one slot only, so it leaves its old slot before it gets the current one.
// With A in slot 1 and B in slot 2, choosing A for slot 2 empties slot 1 and drops B. The change
// is local until ShowSelectZOR(false) sends it.
void CZORExpedition::SelectZOR(int petID) {
    if (m_curSlot < 1 || m_curSlot > kSlots) return;
    int(&t)[kSlots + 1] = team(m_stageMode);
    for (int i = 1; i <= kSlots; ++i)
        if (t[i] == petID) t[i] = 0;
    t[m_curSlot] = petID;
}

// A slot below 1 leaves the panel open and the team alone. Above 5 no slot is cleared, but the
// page is still redrawn and the panel closes with its save.
void CZORExpedition::TakeOff() {
    if (m_curSlot < 1) return;
    if (m_curSlot <= kSlots) team(m_stageMode)[m_curSlot] = 0;
    UpdateCurPage();
    ShowSelectZOR(false);
}

void CZORExpedition::ZORSelectUIShowBtn(UI* widget, void*) {
    if (!widget) return;
    CZORExpedition* e = existing();
    e->m_curSlot = widget->getTag();
    e->ShowSelectZOR(true);
}

void CZORExpedition::ZORSelectBtn(UI* widget, void*) {
    if (!widget) return;
    CZORExpedition* e = existing();
    // Outside slots 1 to 5 the choice changes no slot; the panel still closes with the save.
    e->SelectZOR(widget->getTag());
    e->ShowSelectZOR(false);
    e->UpdateCurPage();
}

void CZORExpedition::ZORCloseBtn(UI*, void*) {
    existing()->ShowSelectZOR(false);
}

void CZORExpedition::ZORXiaZhen(UI*, void*) {
    existing()->TakeOff();
}

// ---- matched fights ----

void CZORExpedition::SendToRefresh(bool startCooldown) {
    // The team goes along with the request for opponents. The cooldown swaps Button7 for the
    // button_7 label for 5 seconds, until update swaps them back; SwichPage passes false, which
    // neither starts nor stops it.
    pk::U2GS_expeditionMatch ask;
    ask.team = teamList(false);
    ask.Send();
    if (!startCooldown) return;
    panelroot::setShown(child(m_matchPage, "button_7"), true);
    panelroot::setShown(child(m_matchPage, "Button7"), false);
    m_refreshCooldown = kRefreshCooldown;
}

// Unlike SetPVEData this doesn't empty the team first, so a slot the reply doesn't list keeps its
// companion. The opponents are replaced as a whole.
void CZORExpedition::SetPVPData(const pk::GS2U_expeditionMatchUI* reply) {
    if (!reply) return;
    m_matchData = *reply;
    for (const pk::teamPetData& e : reply->team)
        if (e.slot >= 1 && e.slot <= kSlots) m_matchTeam[e.slot] = e.petDataId;
    UpdatePVP();
}

void CZORExpedition::drawOpponent(int row, pk::pvpPetTeam& foe) {
    UI* page = m_matchPage;
    if (foe.job == -1) {
        // For a monster the low 32 bits of playerId are its data id: 0x100000FA1 gives 0xFA1,
        // which is 4001. Name and power are written through the reference into m_matchData;
        // without a monster row the reply's values stay.
        const int monster = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(foe.playerId)));
        if (const MonsterData* m = MonsterCfg::instance()->getMonsterCfgData(monster)) {
            foe.name = m->name;
            foe.combatPower = m->base_point;
        }
    }
    // Other players' names are shown as text, never as markup.
    if (UI* name = child(page, "name%d", row)) name->setText(StringUtil::escapeRichText(foe.name));
    if (UI* combat = child(page, "combat%d", row))
        combat->setText(SafeFormat(CText::GetText(kCombatText).c_str(), foe.combatPower, foe.combatPower));
    if (UI* button = child(page, "button%d", row)) {
        button->setParam64(foe.playerId);
        button->setEvent(TEventType_TouchEnded, &ZORSendToFight, nullptr);
    }
    if (UI* head = child(page, "head%d", row)) {
        const std::string picture = opponentHead(foe.job, foe.sex);
        ImageCenter::instance()->LoadResource(picture.c_str());
        head->setImageByFullPath(picture, false);
    }
}

void CZORExpedition::UpdatePVP() {
    UI* page = m_matchPage;
    if (!page) return;
    CActiVariant& vars = CActiVariant::instance();
    if (UI* left = panelroot::child(page, "null"))
        left->setText(kMatchChallenges - vars.getActVariant(kUsedVariant));
    for (int i = 1; i <= kSlots; ++i) drawSlot(page, i, m_matchTeam[i], false, "AAAA");
    if (UI* points = panelroot::child(page, "null2")) points->setText(teamPoints(m_matchTeam));
    // The page has six rows numbered from 1, so a reply with eight opponents fills rows 1 to 6 and
    // the rest aren't drawn.
    const size_t rows = m_matchData.opponents.size() < static_cast<size_t>(kOpponentRows)
                            ? m_matchData.opponents.size()
                            : static_cast<size_t>(kOpponentRows);
    for (size_t i = 0; i < rows; ++i) drawOpponent(static_cast<int>(i) + 1, m_matchData.opponents[i]);
}

void CZORExpedition::SendToChallenge(long long targetId) {
    pk::U2GS_PvpExpedition ask;
    ask.operation = 1;
    ask.targetId = targetId;
    ask.team = teamList(false);
    if (!teamCanFight(ask.team)) return;
    ask.Send();
    ShowUI(false);
}

void CZORExpedition::SendAddChallengeTime() {
    pk::U2GS_BuyExpeditionNum ask;
    ask.Send();
}

void CZORExpedition::BuyChallenge() {
    CActiVariant& vars = CActiVariant::instance();
    // True while no challenge has been used: with 0 used, 5 >= 5 gives the tip, and with 2 used, 3
    // >= 5 is false and the purchase goes on.
    if (kMatchChallenges - vars.getActVariant(kUsedVariant) >= kMatchChallenges) {
        tip(kAllLeftText);
        return;
    }
    const int bought = vars.getActVariant(kBoughtVariant);
    if (bought >= kMaxPurchases) {
        tip(kNoMorePurchaseText);
        return;
    }
    // Rows count purchases from 1, so with 3 bought the price comes from row 4. The box only asks;
    // OnBuyYuanZhengAsk sends the purchase on Yes.
    const BuyPhyPowerData* row = CBuyPhyPowerData::instance()->getBuyPhyPowerData(bought + 1);
    if (!row) return;
    const std::string text =
        SafeFormat(CText::GetText(kBuyAskText).c_str(), row->yuanzhenggold, row->yuanzhenggold);
    MessageBoxUI::UIMessageBox(CText::GetText(kTitleText), text, MessageBoxUI::kYesNo, &OnBuyYuanZhengAsk,
                               reinterpret_cast<void*>(static_cast<intptr_t>(kBuyTag)), nullptr, kBoxAlign);
}

void CZORExpedition::OnBuyYuanZhengAsk(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) existing()->SendAddChallengeTime();
}

void CZORExpedition::ZORSendToFight(UI* widget, void*) {
    if (widget) existing()->SendToChallenge(widget->getParam64());
}

// ---- the fight on the map ----

void CZORExpedition::PingBi(bool on) {
    UIManager* ui = UIManager::Instance();
    CGameMainUI* hud = &CGameMainUI::object();
    if (on) {
        // A second ready message while the overlay is up keeps the windows hidden by the first:
        // forgetting them would leave the main screen hidden after the fight.
        if (!m_inFight) m_hidden.clear();
        for (auto& [name, window] : ui->GetUIMap()) {
            if (!window || !window->isVisible()) continue;
            window->setVisible(false);
            // The HP panel and the bar are hidden like the rest but not remembered, since this
            // method shows and hides both itself. They are shown again after the loop, which would
            // otherwise hide them.
            if (window == m_hpPanel || name == kBarLayout) continue;
            if (std::find(m_hidden.begin(), m_hidden.end(), name) == m_hidden.end()) m_hidden.push_back(name);
        }
        hud->SetControlPet(false);
        if (UI* head = ui->loadUI(kPetHeadLayout, false, 0)) head->setVisible(false);
        if (UI* bar = barWindow(true)) {
            bar->setVisible(true);
            if (UI* quit = child(bar, "QuitInstance21"))
                quit->setEvent(TEventType_TouchEnded, &ZORSendToLiveMap, nullptr);
            m_countdownImage = child(bar, "null2");
            panelroot::setShown(m_countdownImage, true);
        }
        m_startCountdown = kStartCountdown;
        m_countdownRunning = true;
        if (m_hpPanel) {
            m_hpPanel->setVisible(true);
            for (int i = 1; i <= kSlots; ++i) drawSlot(m_hpPanel, i, team(m_stageMode)[i], true, "AAAAA");
        }
        // Set only now, because the check at the top uses the old value to tell a first ready
        // message from a repeated one.
        m_inFight = true;
        CRouting::instance()->runNavigation(0, kFightSpot);
        Log::GetInstance()->info_out("expedition fight ready: %zu windows hidden", m_hidden.size());
        return;
    }
    // An empty list means there is nothing to restore, and the server isn't asked to reopen the
    // window. m_inFight is not touched on this path. The list is not emptied after a restore, so
    // another call runs the restore again.
    if (m_hidden.empty()) return;
    for (const std::string& name : m_hidden) {
        if (name == kKeepHidden) continue;
        // Windows are found again by name, because one may have been unloaded during the fight and
        // a stored pointer would then dangle.
        auto it = ui->GetUIMap().find(name);
        if (it != ui->GetUIMap().end() && it->second) it->second->setVisible(true);
    }
    hud->SetControlPet(true);
    if (UI* head = ui->loadUI(kPetHeadLayout, false, 0)) head->setVisible(true);
    if (UI* bar = barWindow(false)) bar->setVisible(false);
    panelroot::setShown(m_hpPanel, false);
    m_inFight = false;
    // The reply opens the expedition window, and the true flag lets ShowUI return to the
    // matched-fight page when the hero fought on map 3700.
    SendToOpen(true);
}

// Doesn't depend on what made the hero leave. Since the whole range 3500 to 3700 counts, a move
// from one expedition map to another restores the screen too.
void CZORExpedition::onMapChanged(int lastMapId) {
    if (isExpeditionMap(lastMapId)) PingBi(false);
}

void CZORExpedition::SendToFightStart() {
    pk::U2GS_expeditionStart start;
    start.Send();
    Log::GetInstance()->info_out("expedition fight start sent");
}

void CZORExpedition::update(float dt) {
    if (m_countdownRunning && m_countdownImage) {
        if (m_startCountdown < -1.f) {
            m_startCountdown = -2.f;
            m_countdownRunning = false;
            m_countdownImage->setVisible(false);
            SendToFightStart();
        } else {
            m_startCountdown -= dt;
            if (m_startCountdown >= 1.f)
                m_countdownImage->setImage(SafeFormat("one%d.png", static_cast<int>(m_startCountdown)), true);
            else
                m_countdownImage->setImage("start.png", true);
        }
    }
    if (m_refreshCooldown > 0.f) {
        m_refreshCooldown -= dt;
        if (m_refreshCooldown <= 0.f) {
            panelroot::setShown(child(m_matchPage, "button_7"), false);
            panelroot::setShown(child(m_matchPage, "Button7"), true);
        } else if (UI* label = child(m_matchPage, "button_7")) {
            label->setText(SafeFormat("00:00:%02d", static_cast<int>(m_refreshCooldown)));
        }
    }
    if (m_inFight) updateFightHp();
}

// Reads live HP from the actors on the map, not from the stage reply. A bar drops to 0 when no
// actor matches its slot, so a companion that is gone counts as fallen.
void CZORExpedition::updateFightHp() {
    if (!m_hpPanel) return;
    ActorManager* actors = ActorManager::current();
    CHero* hero = currentHero();
    const long long heroId = hero ? hero->getActorID() : 0;
    const long long following = CHeroPet::instance()->getOutFightPetId();
    if (actors)
        actors->getActors(ACTORTYPE_PET, m_actors);
    else
        m_actors.clear();
    const int(&t)[kSlots + 1] = team(m_stageMode);
    for (int i = 1; i <= kSlots; ++i) {
        if (t[i] == 0) continue;
        UI* bar = child(m_hpPanel, "hp%d", i);
        float fraction = 0.f;
        for (Actor* a : m_actors) {
            CPet* pet = dynamic_cast<CPet*>(a);
            // The companion following the hero is skipped by actor id, since it could share its
            // data id with a team member and its HP would then be shown instead. The master check
            // leaves out companions of anyone else.
            if (!pet || pet->getMasterID() != heroId || pet->getActorID() == following ||
                pet->getDataID() != t[i])
                continue;
            fraction = pet->isDead() ? 0.f : pet->getperlife();
            break;
        }
        clipBar(bar, fraction);
    }
}

void CZORExpedition::ShowFailUI() {
    panelroot::setShown(m_failUI, true);
    Log::GetInstance()->info_out("expedition fight lost");
}

// Awards fill GridBase1 to GridBase4; a fifth and later ones are not shown. ZORCloseWinBtn hides
// the window and clears m_inFight.
void CZORExpedition::ShowWinUI(const std::vector<pk::itemInfo>& awards) {
    panelroot::setShown(m_winUI, true);
    m_inFight = true;
    // Icon and tooltip, no count.
    for (size_t i = 0; i < awards.size() && i < 4; ++i)
        BinFengHuoDongUIPageData::UpdateItemIcon(child(m_winUI, "GridBase%d", static_cast<int>(i) + 1),
                                                 awards[i].itemDataId, 0);
    Log::GetInstance()->info_out("expedition fight won with %zu awards", awards.size());
}

void CZORExpedition::ZORCloseFailBtn(UI*, void*) {
    CZORExpedition* e = existing();
    panelroot::setShown(e->m_failUI, false);
    CHero* hero = currentHero();
    // Away from the expedition maps the callback just hides the window, because a leave request
    // sent from there would concern some other map.
    if (!hero || !isExpeditionMap(hero->getCurMap())) return;
    e->PingBi(false);
    // Needed because PingBi(false) returns before clearing the flag when no window was hidden;
    // update would otherwise go on refreshing the bars.
    e->m_inFight = false;
    sendLeave();
}

void CZORExpedition::ZORCloseWinBtn(UI*, void*) {
    CZORExpedition* e = existing();
    panelroot::setShown(e->m_winUI, false);
    e->PingBi(false);
    e->m_inFight = false;
    sendLeave();
}

void CZORExpedition::ZORSendToLiveMap(UI*, void*) {
    // Nothing is taken down here, so the overlay stays up while the question is open. If the hero
    // does leave, onMapChanged restores the screen.
    MessageBoxUI::UIMessageBox(CText::GetText(kTitleText), CText::GetText(kLeaveAskText),
                               MessageBoxUI::kYesNo, &OnLeaveCopyMapAsk, nullptr, nullptr, kBoxAlign);
}

void pk::OnGS2U_expeditionMatchUI(pk::GS2U_expeditionMatchUI* msg) {
    CZORExpedition::instance()->SetPVPData(msg);
}

void pk::OnGS2U_expeditionReady(pk::GS2U_expeditionReady*) {
    CZORExpedition::instance()->PingBi(true);
}

void pk::OnGS2U_ExpeditionResult(pk::GS2U_ExpeditionResult* msg) {
    // Only kind 1 with result 0 shows a loss; any other pair does nothing here. The win window is
    // opened only by the award handler below.
    if (msg->kind == 1 && msg->result == 0) CZORExpedition::instance()->ShowFailUI();
}

void pk::OnGS2U_PvpExpeditionAward(pk::GS2U_PvpExpeditionAward* msg) {
    if (msg->result == 1)
        CZORExpedition::instance()->ShowWinUI(msg->awards);
    else
        CZORExpedition::instance()->ShowFailUI();
}
