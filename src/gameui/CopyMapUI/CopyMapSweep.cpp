// The sweep choice panel "Instance_Saodang.ui" (sweep once or all, at once) and the timed sweep
// panel "daily_sd.ui" (a count of sweeps run by the server over three minutes each).
#include <algorithm>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/ShopCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kChoiceLayout = "Instance_Saodang.ui";
constexpr const char* kRaidLayout = "daily_sd.ui";
constexpr int kVipFunFreeSweeps = 36;
constexpr int kFreeSweepsWithoutVip = 2;

constexpr auto tip = &showTextTip;

using panelroot::child;

// Both bounds are exclusive: 201 and 499 match, 200 and 500 do not. Matching maps are counted from
// player variants instead of the daily window's counts.
bool isPrisonBossMap(int mapId) {
    return mapId > 200 && mapId < 500;
}

// Starts from 5, adds player variant 48 and takes off variant 47: with 2 and 3 there, the result
// is 4. Nothing clamps it, so it can be zero or less.
int prisonBossCount() {
    const Variant* v = Variant::instance();
    return 5 + v->getPlayerVariant(48) - v->getPlayerVariant(47);
}

const MapSettingData* mapRow(int mapId) {
    return MapSettingCfg::instance()->getMapSettingCfgData(mapId);
}

// Zero also stands for a daily window that does not exist yet, so callers cannot tell that case
// from a count of zero.
int remainingOf(int mapId) {
    CDailyUI* daily = CDailyUI::existing();
    return daily ? daily->getCopyMapEnterCount(mapId) : 0;
}

// The choice travels as the event's user data, packed by intData in bindChoice and unpacked here.
void OnChoseWipeOut(UI*, void* type) {
    CWipeoutUI::instance()->selectWipeOutType(panelroot::dataInt(type));
}

// Only asks the question; the request goes out in OnMsgBoxWipeOut once the answer is yes.
void OnBeginWipeOut(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(929), CText::GetText(930), MessageBoxUI::kYesNo,
                               &OnMsgBoxWipeOut, nullptr, nullptr, 34);
}

void OnCloseQuit(UI*, void*) {
    CWipeoutUI::instance()->showWipeOutUI(false);
    // Forgets the chosen map, so code that still needs the id must read it before this runs, as
    // OnMsgBoxWipeOut does.
    if (UIManager::Instance()->findUI(kChoiceLayout)) CopyMapUI::instance()->setMapDataID(0);
}

void bindChoice(UI* root, const char* name, int type) {
    if (UI* c = child(root, name)) {
        c->setEvent(TEventType_TouchEnded, &OnChoseWipeOut, panelroot::intData(type));
        c->setPlayEffect(true);
        c->setUIEffectType(UIMusicEffect_Select);
    }
}

// Mode 2 comes from the timed button, mode 1 from the instant button, whether free sweeps cover it
// or gold was confirmed.
void sendMopUp(int mapId, int count, int mode) {
    pk::U2GS_MopUpCopyMap req;
    req.copyMapId = mapId;
    req.count = count;
    req.mode = mode;
    req.Send();
}

void onCloseRaid(UI*, void*) {
    CRaidCopyMap::Instace()->Show(false, 0);
}
void onReduceCount(UI*, void*) {
    CRaidCopyMap::Instace()->ChangeCount(false);
}
void onAddCount(UI*, void*) {
    CRaidCopyMap::Instace()->ChangeCount(true);
}
void onMaxNum(UI*, void*) {
    CRaidCopyMap::Instace()->maxCount();
}

// The shown count of "number", with the preconditions of both sweep buttons.
struct SweepAsk {
    CHero* hero = nullptr;
    const MapSettingData* row = nullptr;
    int n = 0;
};
// The widget is tested on its own because getInRaidingCount returns 0 both for a missing widget
// and for a shown 0. On false, ask may be partly filled and must not be used.
bool askOf(SweepAsk& ask) {
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    if (!raid->getRoot() || !child(raid->getRoot(), "number")) return false;
    ask.hero = currentHero();
    ask.row = mapRow(raid->getCopyMapID());
    ask.n = raid->getInRaidingCount();
    return ask.hero && ask.row;
}

void onRaidFree(UI*, void*) {
    SweepAsk ask;
    if (!askOf(ask)) return;
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    // Energy must cover the whole batch: with need_energy 6 and n 5 the hero needs 30, and exactly
    // 30 is enough.
    if (ask.hero->getPhyPower() < ask.row->need_energy * ask.n) {
        OnBtnBuyPhyPower(nullptr, nullptr);
        return;
    }
    if (raid->isInRaid()) {
        tip(2497);
        return;
    }
    sendMopUp(raid->getCopyMapID(), ask.n, 2);
    raid->Show(false, 0);
}

void onRaidYuanBao(UI*, void*) {
    SweepAsk ask;
    if (!askOf(ask)) return;
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    if (ask.hero->getPhyPower() < ask.row->need_energy * ask.n) {
        tip(1556);
        OnBtnBuyPhyPower(nullptr, nullptr);
        return;
    }
    if (raid->isInRaid()) {
        tip(2497);
        return;
    }
    // Free sweeps go first: with 2 free and 5 asked for, 2 are sent at once. The gold question
    // comes up only when instantCount returns 0.
    const int count = CRaidCopyMap::instantCount(raid->getFreeCount(), ask.n);
    if (count > 0) {
        sendMopUp(raid->getCopyMapID(), count, 1);
    } else {
        const int gold = CRaidCopyMap::kGoldPerSweep * ask.n;
        MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(2480).c_str(), gold, gold),
                                   MessageBoxUI::kYesNo, &MsgRaidYuanBao, nullptr, nullptr, 34);
    }
    // Id 0 makes Show leave m_mapId and the "number" text alone. MsgRaidYuanBao reads both when
    // the player answers, after this panel is already hidden.
    raid->Show(false, 0);
}

}  // namespace

// ---- the sweep choice ----

void CWipeoutUI::init() {
    // Forgets the widget pointers without touching the widgets themselves. wipeOutUIInit has to
    // look them up again before showWipeOutUI has any effect or isShown can be true.
    m_initialised = true;
    m_type = 0;
    m_remaining = m_shown = m_used = 0;
    m_root = m_mark1 = m_mark2 = nullptr;
}

void CWipeoutUI::unInit() {
    init();
    // Must come after init(), which sets the flag to true.
    m_initialised = false;
}

// A layout that is already loaded is only looked up again and put back to choice 1; a first load
// also registers the panel and binds its buttons. If loading fails, m_root keeps its earlier
// value.
void CWipeoutUI::wipeOutUIInit() {
    m_type = 1;
    if (UI* root = UIManager::Instance()->findUI(kChoiceLayout)) {
        m_root = root;
        m_mark1 = child(root, "ChooseUI11");
        m_mark2 = child(root, "ChooseUI12");
        if (m_mark1) m_mark1->setVisible(true);
        if (m_mark2) m_mark2->setVisible(false);
        UI* dis = child(root, "DIS1");
        if (!dis) return;
        bindChoice(root, "ChooseUI2", 2);
        dis->setVisible(false);
        return;
    }
    UI* root = UIManager::Instance()->loadUIOrNull(kChoiceLayout, true, 0);
    if (!root) return;
    root->setMonopolizeTouch(true);
    root->setVisible(false);
    // Registered here because showWipeOutUI opens and closes the panel through this handler rather
    // than with setVisible.
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
    m_root = root;
    panelroot::bindTouch(root, "CloseButton2", &OnCloseQuit);
    panelroot::bindTouch(root, "Button12", &OnBeginWipeOut);
    panelroot::setShown(root, "Button12", true);
    bindChoice(root, "ChooseUI1", 1);
    bindChoice(root, "ChooseUI2", 2);
    m_mark1 = child(root, "ChooseUI11");
    m_mark2 = child(root, "ChooseUI12");
    for (UI* m : {m_mark1, m_mark2})
        if (m) m->setIgnoreTouch(true);
    if (m_mark1) m_mark1->setVisible(true);
    if (m_mark2) m_mark2->setVisible(false);
    panelroot::setShown(root, "DIS1", false);
}

// m_used is the table's limit less m_remaining: a limit of 3 with 1 gives 2. For maps 201 to 499
// m_shown comes from the variants instead, and without a hero it keeps its previous value.
void CWipeoutUI::setRemainWipeOutCount(int mapId) {
    const MapSettingData* row = mapRow(mapId);
    if (!row) return;
    m_remaining = remainingOf(mapId);
    m_used = row->PlayerEnter_Times - m_remaining;
    if (!isPrisonBossMap(mapId))
        m_shown = m_remaining;
    else if (currentHero())
        m_shown = prisonBossCount();
}

// Recomputes the counts before anything is written, so callers need only pass the row. With no
// hero or no panel the counts are still refreshed, but no text is.
void CWipeoutUI::update(const MapSettingData* row) {
    if (!row) return;
    setRemainWipeOutCount(row->id);
    CHero* hero = currentHero();
    if (!hero || !m_root) return;
    m_root->SetSubValue("InstanceName", row->name);
    // Style 34 is used for a hero below the required level and 33 otherwise, so a level equal to
    // the minimum counts as enough.
    const char* levelStyle = hero->getLevel() < row->laminate_Minlevel ? "<O=34>%d</O>" : "<O=33>%d</O>";
    m_root->SetSubValue("NeedLevel", SafeFormat(levelStyle, row->laminate_Minlevel));
    CopyMapUI* entry = CopyMapUI::instance();
    if (!isPrisonBossMap(row->id)) {
        const int total = row->PlayerEnter_Times;
        std::string text;
        if (hero->getVIPInfo()->level != 0)
            text = SafeFormat("<O=33>%d/%d</O>", total - m_shown, total);
        else if (m_shown > 0)
            text = SafeFormat("<O=33>%d/%d</O>", m_shown, total);
        else
            text = SafeFormat("<O=34>%d/%d</O>", 3, total);
        m_root->SetSubValue("RemainingCount", text);
        // OnMsgBoxWipeOut reads this back through getRemainCount as the number of sweeps for
        // choice 2, so update() must have run before that answer. A total of 3 with m_shown 1
        // stores 2.
        entry->setRemainCount(total - m_shown);
    } else {
        const int n = prisonBossCount();
        // The style is picked from m_shown and the number from n; both come from prisonBossCount,
        // since setRemainWipeOutCount has just run with a hero present.
        m_root->SetSubValue("RemainingCount", SafeFormat(m_shown < 1 ? "<O=34>%d</O>" : "<O=33>%d</O>", n));
        entry->setRemainCount(n);
    }
}

// An unknown map leaves even m_type as it was. A type other than 1 or 2 is stored and the texts
// are refreshed, but the marks do not move.
void CWipeoutUI::selectWipeOutType(int type) {
    const MapSettingData* row = mapRow(CopyMapUI::instance()->getMapDataID());
    if (!row) return;
    m_type = type;
    update(row);
    if (type != 1 && type != 2) return;
    if (m_mark1) m_mark1->setVisible(type == 1);
    if (m_mark2) m_mark2->setVisible(type == 2);
}

void CWipeoutUI::showWipeOutUI(bool show) {
    if (!m_root) return;
    if (show)
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

bool CWipeoutUI::isShown() const {
    return m_root && m_root->isVisible();
}

// The map id is read at the start because OnCloseQuit at the end sets it back to 0. An answer
// other than yes skips the requests but still refreshes and closes the panel, while the isShowTong
// refusal returns early and leaves it open.
void OnMsgBoxWipeOut(enMSG answer, void*, void*) {
    CopyMapUI* entry = CopyMapUI::instance();
    const int mapId = entry->getMapDataID();
    CWipeoutUI* panel = CWipeoutUI::instance();
    if (answer == enMSG_Yes) {
        if (!CLRCharacter::instance()->isShowTong(mapId)) {
            tip(2186);
            return;
        }
        pk::U2GS_MopUp req;
        req.mapDataId = mapId;
        if (panel->getWipeOutType() == 2) {
            req.times = entry->getRemainCount();
            req.Send();
            CWaitingUI::instance()->Open();
        } else {
            req.times = 1;
            req.Send();
        }
        // Has to follow the sweep request; asked for earlier, the counts would not include it.
        pk::U2GS_QueryMyCopyMapCD query;
        query.reserved = 0;
        query.Send();
    }
    if (const MapSettingData* row = mapRow(mapId)) panel->update(row);
    OnCloseQuit(nullptr, nullptr);
}

// ---- the timed sweep ----

UI* CRaidCopyMap::getRoot() const {
    return UIManager::Instance()->findUI(kRaidLayout);
}

// A second call reuses the loaded layout but hides it and clears the map id, the free sweeps and
// the countdown. The state is reset even when the layout cannot be loaded.
void CRaidCopyMap::init() {
    UI* root = getRoot();
    if (!root) root = UIManager::Instance()->loadUIOrNull(kRaidLayout, true, 0);
    if (root) {
        panelroot::bindTouch(root, "CloseButton2", &onCloseRaid);
        panelroot::bindTouch(root, "ReduceButton11", &onReduceCount);
        panelroot::bindTouch(root, "AddButton12", &onAddCount);
        panelroot::bindTouch(root, "Button12", &onRaidFree);
        panelroot::bindTouch(root, "Button13", &onRaidYuanBao);
        panelroot::bindTouch(root, "AddButton11", &OnBtnBuyPhyPower);
        panelroot::bindTouch(root, "button_zuida", &onMaxNum);
        root->setVisible(false);
    }
    m_usedFree = m_mapId = m_freeLeft = 0;
    m_secondsLeft = 0.f;
    m_sweeping = false;
    m_initialised = true;
}

// Clears only the flag; the map id and a running countdown stay as they are until init().
void CRaidCopyMap::uninit() {
    m_initialised = false;
}

bool CRaidCopyMap::isInRaid() const {
    return m_sweeping;
}

int CRaidCopyMap::getCopyMapID() const {
    return m_mapId;
}

// The widget's text is itself the stored count, so whatever writes "number" also changes what the
// sweep buttons send. A missing widget or text that is not a number gives 0.
int CRaidCopyMap::getInRaidingCount() const {
    UI* n = child(getRoot(), "number");
    return n ? std::atoi(n->getText().c_str()) : 0;
}

int CRaidCopyMap::remainingEntries() const {
    return remainingOf(m_mapId);
}

// Writes the count, its energy and its duration together so that they agree: 5 sweeps at
// need_energy 6 show 30 energy and, at three minutes each, 900 seconds.
void CRaidCopyMap::showCount(int n) {
    UI* root = getRoot();
    if (!root) return;
    // A running countdown writes its own count again on its next frame.
    m_shown = {};
    if (UI* w = child(root, "number")) w->setText(n);
    if (const MapSettingData* row = mapRow(m_mapId))
        if (UI* w = child(root, "jinglizhinunmber")) w->setText(row->need_energy * n);
    panelroot::setText(root, "time", panelroot::minutesText(2477, n * kSecondsPerSweep));
}

// Visibility changes first and does not depend on a hero. A positive id starts over with one
// sweep, hence the energy for one and a time of 3 and 0; an id of 0 keeps the current map and its
// texts.
void CRaidCopyMap::Show(bool open, int mapId) {
    UI* root = getRoot();
    panelroot::setShown(root, open);
    CHero* hero = currentHero();
    if (!hero || !root) return;
    if (mapId > 0) {
        // Has to be set before remainingEntries(), which reads this field and not the argument.
        m_mapId = mapId;
        m_shown = {};
        if (UI* w = child(root, "saodangnumber")) w->setText(remainingEntries());
        if (const MapSettingData* row = mapRow(mapId)) {
            if (UI* w = child(root, "jinglizhinunmber")) w->setText(row->need_energy);
            panelroot::setText(root, "null2", row->name);
        }
        if (UI* w = child(root, "number")) w->setText("1");
        panelroot::setText(root, "time", SafeFormat(CText::GetText(2477).c_str(), 3, 0));
        updatePhyPower();
    }
    if (open) updateFreeCount();
}

// The upper limit is the smaller of the remaining entries and kMaxSweeps. With 4 entries and 4
// shown, one more makes 5, which brings tip 2478 and leaves the text alone.
void CRaidCopyMap::ChangeCount(bool up) {
    if (!child(getRoot(), "number")) return;
    const int n = getInRaidingCount() + (up ? 1 : -1);
    const int max = std::min(remainingEntries(), kMaxSweeps);
    if (n < 1) {
        tip(2479);
        return;
    }
    if (n > max) {
        tip(2478);
        return;
    }
    showCount(n);
}

void CRaidCopyMap::maxCount() {
    // The outer max turns a negative entry count into 0. Unlike ChangeCount, this can put 0 on the
    // panel.
    showCount(std::max(0, std::min(remainingEntries(), kMaxSweeps)));
}

// A negative table value means no limit and is kept as -1. Otherwise the free sweeps used are
// taken off: 5 with 2 used leaves 3. A hero without VIP, or a VIP level with no row, gets the
// default of 2.
void CRaidCopyMap::updateFreeCount() {
    CHero* hero = currentHero();
    if (!hero) return;
    int base = kFreeSweepsWithoutVip;
    const int vip = hero->getVIPInfo()->level;
    if (vip > 0)
        if (const vipFunData* f = CVIPFunCfg::instance()->getVIPFunCfgData(kVipFunFreeSweeps, vip))
            base = f->value;
    UI* jiasu = child(getRoot(), "jiasu");
    if (base < 0) {
        m_freeLeft = -1;
        if (jiasu) jiasu->setText(CText::GetText(813));
        return;
    }
    m_freeLeft = base - m_usedFree;
    if (jiasu) jiasu->setText(m_freeLeft);
}

int CRaidCopyMap::getFreeCount() const {
    if (!currentHero()) return 0;
    // The unlimited mark must be returned before the tickets are added: with 3 tickets, -1 would
    // turn into an ordinary 2. A real allowance of 1 with 3 tickets gives 4.
    if (m_freeLeft == -1) return -1;
    return m_freeLeft + BagState::getItemCount(ItemLocation_Bag, kTicketItem);
}

// Wanting 5 gives 5 when free is -1, 2 when free is 2, and 0 when free is 0, which makes
// onRaidYuanBao ask for gold.
int CRaidCopyMap::instantCount(int free, int wanted) {
    if (free < 0) return wanted;
    if (free == 0) return 0;
    return std::min(free, wanted);
}

// The server's time replaces the local countdown, and 0 seconds ends the sweep. A message with map
// id 0 keeps the current map.
void CRaidCopyMap::setRaidInfo(const pk::GS2U_MopUpTime* msg) {
    if (!msg || !currentHero()) return;
    m_secondsLeft = static_cast<float>(msg->remainingSeconds);
    m_shown = {};
    // Rounds down: 540 seconds are 3 sweeps and 500 are 2. update() also counts the sweep under
    // way, so its next frame shows 500 as 3.
    const int count = msg->remainingSeconds / kSecondsPerSweep;
    if (msg->copyMapId > 0) m_mapId = msg->copyMapId;
    m_sweeping = m_secondsLeft > 0.f;
    if (UI* root = getRoot()) {
        panelroot::setText(root, "time", panelroot::minutesText(2477, msg->remainingSeconds));
        if (UI* w = child(root, "number")) w->setText(count);
        if (const MapSettingData* row = mapRow(m_mapId))
            if (UI* w = child(root, "jinglizhinunmber")) w->setText(row->need_energy * count);
    }
    // Comes after the map and the sweeping flag are set, so what the daily window reads from here
    // while redrawing is current.
    if (CDailyUI* daily = CDailyUI::existing(); daily && daily->isShow() && daily->getCurPanel() == 5)
        daily->openSelectActivity(5, daily->getSelectedCopyMap());
    Log::GetInstance()->info_out("dungeon: sweep time map %d seconds %d", m_mapId, msg->remainingSeconds);
}

// Counts down locally between server messages. Reaching zero here does not clear m_sweeping, so
// isInRaid() stays true until setRaidInfo or init() changes it.
void CRaidCopyMap::update(float dt) {
    if (m_secondsLeft > 0.f) {
        m_secondsLeft -= dt;
        // A long frame can carry the time below zero: 0.5 less 2.0 would read as -1 without the
        // max.
        const int whole = std::max(0, static_cast<int>(m_secondsLeft));
        // The texts change once a second; rewriting them every frame would lay them out again.
        // Whatever else writes them makes the next frame write them again.
        UI* root = getRoot();
        if (root && m_shown.due(root, whole)) {
            panelroot::setText(root, "time", panelroot::minutesText(2477, whole));
            // The added 1 is the sweep under way: 359 seconds give 1 + 1 = 2, and 179 give 0 + 1 =
            // 1.
            const int c = whole / kSecondsPerSweep + 1;
            if (UI* w = child(root, "number")) w->setText(c);
            if (const MapSettingData* row = mapRow(m_mapId))
                if (UI* w = child(root, "jinglizhinunmber")) w->setText(row->need_energy * c);
        }
    } else {
        m_secondsLeft = 0.f;
    }
    // Also runs with zero seconds, so the daily window learns that the countdown has ended.
    if (CDailyUI* daily = CDailyUI::existing()) daily->updateRaidTime(m_mapId, m_secondsLeft);
}

void CRaidCopyMap::updatePhyPower() {
    CHero* hero = currentHero();
    if (UI* w = child(getRoot(), "jinglizhinunmber1"); w && hero) w->setText(hero->getPhyPower());
}

// Reads the count and the map from the panel again instead of getting them through the message
// box, so both must survive the panel being hidden.
void MsgRaidYuanBao(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    CHero* hero = currentHero();
    if (!hero) return;
    const int n = raid->getInRaidingCount();
    // Both kinds of gold count together. The first is widened before the addition so that two
    // large balances do not overflow.
    if (static_cast<long long>(hero->getgold()) + hero->getgoldBinded() < CRaidCopyMap::kGoldPerSweep * n) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(691), MessageBoxUI::kYesNo,
                                   &onMsgBoxChonZhi, nullptr, nullptr, 34);
        return;
    }
    sendMopUp(raid->getCopyMapID(), n, 1);
}
