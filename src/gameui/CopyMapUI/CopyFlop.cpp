// The dungeon clearance panel: the delayed show, the phases that run the rating page and the
// chests page, leaving the dungeon, the chest results and the unsettled clearances.
#include "gameui/CopyMapUI/CopyFlop.h"

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/NewShortcutPage.h"

namespace {
constexpr const char* kLayout = "FB_JsBack.ui";
constexpr const char* kChestsFile = "FB_JsBaoxiang.ui";
constexpr const char* kBannerFile = "FB_Massage1.ui";
constexpr const char* kNoticeFile = "InstanceEnd_Massge.ui";
constexpr int kBannerAnim = 45;
constexpr int kGlowAnim = 46;
constexpr float kGlowScale = 2.2f;

constexpr auto tip = &showTextTip;

using panelroot::child;

void sound(const char* file) {
    eng::AudioEngine::getInstance()->playEffect(file);
}
// The hero's map, else the scene's.
int heroMapId() {
    CHero* hero = currentHero();
    return hero ? hero->getCurMap() : world::mapId();
}
}  // namespace

// Looked up by layout name at each call instead of being kept, so no stale pointer can remain;
// null while the layout is not loaded.
UI* CCopyFlop::getRoot() const {
    return UIManager::Instance()->findUI(kLayout);
}

// The widget both pages are loaded into; clearing the panel removes all its children.
UI* CCopyFlop::holder() const {
    return child(getRoot(), "null1");
}

// Reuses a layout that is already loaded and starts hidden, with both page objects fresh and no
// phase running.
void CCopyFlop::init() {
    UI* root = getRoot();
    if (!root) root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (root) {
        root->setVisible(false);
        root->setMonopolizeTouch(true);
    }
    m_rating = CopyFlopSettlement{};
    m_chests = CopyFlopTreasureChest{};
    m_withRating = true;
    m_phase = 0;
    m_pending = false;
    m_delay = 0.f;
    m_initialised = true;
}

void CCopyFlop::unInit() {
    // The next access builds the panel again; the page objects forget their widgets.
    m_initialised = false;
    m_pending = false;
    m_phase = 0;
    m_withRating = true;
    m_rating = CopyFlopSettlement{};
    m_chests = CopyFlopTreasureChest{};
}

// A positive delay only stores the record; Update calls again with delay 0 once the wait is over.
// That second call, or a direct one without delay, loads the rating page or the chests page and
// starts the phases.
void CCopyFlop::ShowUI(bool show, const pk::GS2U_CopyMapSAData* record, float delay, bool withRating) {
    UI* root = getRoot();
    if (delay <= 0.f) {
        if (root) root->setVisible(show);
    } else if (show) {
        if (!record) return;
        m_delay = delay;
        // Copied because the caller's record need not outlive this call, while the wait spans
        // several updates.
        m_waiting = *record;
        m_pending = true;
        return;
    }
    UI* pages = holder();
    // Both hiding and a new record start from no pages.
    auto clearPages = [&] {
        // Phase and page pointers are reset before the children go, because the pages' widgets are
        // those children; otherwise the pages would keep pointers to removed widgets.
        m_phase = 0;
        m_chests.clearGrowing();
        m_chests.root = nullptr;
        m_rating.root = nullptr;
        m_rating.stamp = nullptr;
        if (pages) pages->removeAllChildrenWithCleanup(true);
    };
    if (!show) return clearPages();
    if (!record) return;
    clearPages();
    if (UI* banner = UIManager::Instance()->findUI(kBannerFile)) banner->setVisible(false);
    if (CNewShortcutPage* bar = CNewShortcutPage::existing()) {
        bar->CleanSkillRestrainTypeAnim();
        bar->CleanQTE2RestrainTypeAnim();
    }
    // The clearance banner and its glow, both from the effect sheet, loop while the panel shows.
    panelroot::setShown(root, "Through1", true);
    if (auto* glow = dynamic_cast<UIAnimation*>(child(root, "null2")))
        glow->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, kGlowAnim, kGlowScale, -1, 0, 1);
    if (auto* banner = dynamic_cast<UIAnimation*>(child(root, "Through1")))
        banner->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, kBannerAnim, 1.f, -1, 0, 1);
    // Stored even when only the chests page is loaded, since SendToLeaveMap takes the map and
    // settlement id from here.
    m_rating.record = *record;
    if (withRating) {
        m_rating.Load(pages);
        eng::AudioEngine::getInstance()->playBackgroundMusic("Music/ui_2.spd", true);
    } else {
        m_chests.Load(pages);
    }
    m_phase = 1;
    m_withRating = withRating;
    Log::GetInstance()->info_out("dungeon: clearance panel map %d", record->mapDataId);
}

// Runs the delay, then the phases: 1 and 2 each take one update, 3 drives the rating page and 4
// the chests page. Phase 0 means no page is running.
void CCopyFlop::Update(float dt) {
    if (m_pending) {
        // The wait ends at 0.1 or below, not at 0, and the show comes one update later. A delay of
        // 1.0 with steps of 0.5 falls to 0.5, then 0, and the third update shows the panel.
        if (m_delay > 0.1f) {
            m_delay -= dt;
        } else {
            m_delay = 0.f;
            m_pending = false;
            const pk::GS2U_CopyMapSAData record = m_waiting;
            // A delayed show opens with the rating page; the withRating argument of the delayed
            // call is not stored.
            ShowUI(true, &record, 0.f, true);
        }
    }
    if (m_phase == 0) return;
    // The banner step: one update to settle, one to start the first page.
    if (m_phase == 1) {
        m_phase = 2;
    } else if (m_phase == 2) {
        if (m_withRating) {
            m_phase = 3;
            m_rating.state = CopyFlopSettlement::Started;
        } else {
            m_phase = 4;
            m_chests.state = 1;
        }
    }
    // Separate tests, not part of the chain above, so a page gets its first update in the same
    // call that starts it.
    if (m_phase == 3) m_rating.Update(dt);
    if (m_phase == 4) m_chests.Update(dt);
}

// Moves from the rating page to the chests by setting phase and state directly, without the two
// banner updates; other types are ignored.
void CCopyFlop::TabType(CopyFlopType type) {
    if (type != CopyFlop_Chests) return;
    m_phase = 4;
    m_chests.state = 1;
}

// The leave request goes out only when the map's row has a nonzero leave value. The panel is
// hidden either way.
void CCopyFlop::SendToLeaveMap() {
    const int map = heroMapId();
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(map);
    if (row && row->leave != 0) {
        // Drops a show that is still waiting, so the panel does not open after the hero has left.
        m_pending = false;
        pk::U2GS_LeaveCopyMap leave;
        leave.reserved = 0;
        leave.Send();
        // Hang-up stops only when the record is of this map; a clearance kept from another map
        // does not interrupt it.
        if (m_rating.record.mapDataId == map && CGameHangUp::GetInstance()->getGuaji())
            OnBtnStopHangUp(nullptr, nullptr);
        m_withRating = true;
        m_phase = 0;
        CUnSettleCopyFlop::object().RomoveData(m_rating.record.settlementId);
        Log::GetInstance()->info_out("dungeon: leave map %d", map);
    }
    ShowUI(false, nullptr, 0.f, true);
}

void CCopyFlop::UpdateSettleAccountsList(const pk::GS2U_SettleAccountsList* msg) {
    m_chests.UpdateSettleAccountsList(msg);
}

// Frees the chests page after a refused choice and offers the way on. The next button replaces the
// leave button only if there is a hero, the panel was opened without the rating page and unsettled
// clearances remain.
void CCopyFlop::refuse() {
    m_chests.busy = false;
    UI* root = getRoot();
    if (!root || !root->isVisible()) return;
    UI* page = child(holder(), kChestsFile);
    UI* leave = child(page, "itembutton_f1");
    if (!leave) return;
    UI* next = child(page, "next1");
    const bool toNext =
        currentHero() && !m_withRating && CUnSettleCopyFlop::object().GetSettleAccountsCount() > 0;
    leave->setVisible(!toNext);
    if (next) next->setVisible(toNext);
    m_chests.state = 6;
}

void CCopyFlopBtnFun(UI* widget, void*) {
    if (!widget) return;
    CCopyFlop* panel = CCopyFlop::instance();
    switch (widget->getTag()) {
        case 1:
            panel->SendToLeaveMap();
            break;
        case 2:
            panel->TabType(CopyFlop_Chests);
            break;
        case 3:
            CUnSettleCopyFlop::object().OpenList();
            break;
        default:
            break;
    }
    ItemTipsUI::instance()->showItemTips(nullptr, nullptr);
}

void onCopyTrayAgain(UI*, void*) {
    CCopyFlop::instance()->ShowUI(false, nullptr, 0.f, true);
}

void pk::OnGS2U_CopyMapSAData(pk::GS2U_CopyMapSAData* msg) {
    // Only negative ids are dropped; 0 counts as valid. The sound plays at once, while the panel
    // waits for kShowDelay.
    if (!msg || msg->settlementId < 0) return;
    sound("Music/zor_11.spd");
    CCopyFlop::instance()->ShowUI(true, msg, CCopyFlop::kShowDelay, true);
    Log::GetInstance()->info_out("dungeon: cleared map %d grade %d", msg->mapDataId, msg->grade);
}

void pk::OnGS2U_SettleAccountsResult(pk::GS2U_SettleAccountsResult* msg) {
    if (!msg) return;
    CCopyFlop* panel = CCopyFlop::instance();
    switch (msg->result) {
        case 0: {
            // The answer may arrive after the panel was closed, so the chest opens only while the
            // panel is visible.
            UI* root = panel->getRoot();
            if (root && root->isVisible()) panel->GetCopyFlopTreasureChest()->Open(msg);
            return;
        }
        case 1:
            tip(2027);
            // Result 1 closes the panel, so it returns without refuse(), which would only restore
            // buttons on a visible page. Results 2, 3 and unknown ones do reach refuse().
            panel->ShowUI(false, nullptr, 0.f, true);
            return;
        case 2:
            tip(2028);
            break;
        case 3:
            tip(2029);
            break;
        default:
            break;
    }
    panel->refuse();
}

void pk::OnGS2U_SettleAccountsList(pk::GS2U_SettleAccountsList* msg) {
    CCopyFlop::instance()->UpdateSettleAccountsList(msg);
}

// ---- the unsettled clearances ----

void CUnSettleCopyFlop::showNotice() {
    UI* root = UIManager::Instance()->findUI(kNoticeFile);
    // The touch handler is bound only when the layout is first loaded; later calls just update the
    // number.
    if (!root) {
        root = UIManager::Instance()->loadUIOrNull(kNoticeFile, false, 0);
        if (UI* b = child(root, "BossMassage1"))
            b->setEvent(TEventType_TouchEnded, &CUnSettleCopyFlopBtn, nullptr);
    }
    if (!root) return;
    if (UI* n = child(root, "null1")) {
        n->setText(GetSettleAccountsCount());
        // Keeps the number from taking touches, since the handler sits on BossMassage1.
        n->setIgnoreTouch(true);
    }
    root->setVisible(true);
}

void CUnSettleCopyFlop::SetData(const pk::GS2U_UnSettleAccountsList* msg) {
    if (!msg) return;
    // Replaces the whole list instead of adding to it, so entries missing from the message are
    // gone.
    m_list = msg->settlements;
    if (!m_list.empty()) showNotice();
}

// Removes the first entry with this id, then updates the notice even if none matched.
void CUnSettleCopyFlop::RomoveData(long long id) {
    for (auto it = m_list.begin(); it != m_list.end(); ++it) {
        if (it->settlementId == id) {
            m_list.erase(it);
            // The erase invalidates the iterator, so the loop must stop here.
            break;
        }
    }
    if (!m_list.empty()) {
        showNotice();
    } else if (UI* root = UIManager::Instance()->findUI(kNoticeFile)) {
        root->setVisible(false);
    }
}

void CUnSettleCopyFlop::OpenList() {
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(heroMapId());
    if (row && row->type == 2) {
        tip(2450);
        return;
    }
    if (!m_list.empty()) {
        // Copied before the erase, which would leave a reference to the front entry invalid. The
        // entry leaves the list when it is opened, and the panel starts at the chests page.
        const pk::GS2U_CopyMapSAData first = m_list.front();
        m_list.erase(m_list.begin());
        CCopyFlop::instance()->ShowUI(true, &first, 0.f, false);
    }
    if (UI* root = UIManager::Instance()->findUI(kNoticeFile)) {
        // Read after the erase, so with 3 waiting the notice now shows 2, and it is hidden once
        // the list is empty.
        if (UI* n = child(root, "null1")) n->setText(GetSettleAccountsCount());
        if (m_list.empty()) root->setVisible(false);
    }
}

void CUnSettleCopyFlopBtn(UI*, void*) {
    CUnSettleCopyFlop::object().OpenList();
}

void pk::OnGS2U_UnSettleAccountsList(pk::GS2U_UnSettleAccountsList* msg) {
    CUnSettleCopyFlop::object().SetData(msg);
}
