/*
 * Builds the recharge grid from the platform's rebate row, the hero's card flags and the store's
 * pay list, then hands the chosen product to the money manager. LoadList drops the old entries,
 * adds cards and gold amounts, sorts them, and only then binds and fills the cells. A tap goes
 * through SelectType to UpdateSelect, and the recharge button closes the window before OnRecharge
 * pays. m_entries owns the entries while m_selected only points at one, so a rebuild drops the
 * selection. Opening the window does not rebuild the list; UpdateInfo does.
 */
#include "gameui/RechargeUI/RechargeUI.h"

#include <algorithm>

#include "MoneyManager/android/MoneyManager.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/RebateCfg.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/RechargeUI/PresentFriendGoldUI.h"

namespace {

constexpr const char* kLayout = "Chongzhinew.ui";
constexpr const char* kEntryLayout = "Chongzhinew_list.ui";
constexpr int kTagRecharge = 1;
constexpr int kTagClose = 2;

// The first product whose whole price equals the card's price wins. The result -1 makes OnRecharge
// stop before it opens a payment.
int payIndexByPrice(int money) {
    const auto& list = CPlatformInterface::instance()->getPayDataList();
    for (size_t i = 0; i < list.size(); ++i)
        if (static_cast<int>(list[i].price) == money) return static_cast<int>(i);
    return -1;
}

// Matches on the exact gold amount; the price would be ambiguous, as amounts of 400 and 500 both
// give a money of 2.
int payIndexByAmount(int amount) {
    const auto& list = CPlatformInterface::instance()->getPayDataList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].amount == amount) return static_cast<int>(i);
    return -1;
}

// The position counts cards too. Behind two cards the first gold entry has position 2 and gets
// GameGold2.png, the next two get GameGold3.png, and from position 7 on the last icon repeats.
const char* goldIcon(int position) {
    if (position <= 2) return "GameGold2.png";
    if (position <= 4) return "GameGold3.png";
    if (position <= 6) return "GameGold4.png";
    return "GameGold5.png";
}

}  // namespace

int getRechargePlatformID() {
    return Session::get().operationPlatformId();
}

// ---- one entry -------------------------------------------------------------------------

void CRechargeUIList::Init() {
    // Without a loaded cell the widget pointers stay null, which UpdateInfo and UpdateSelect test
    // for before use.
    if (!root) return;
    panelroot::bindTouch(root, "Button1", &CRechargeUIListBtnFun, this);
    select = root->findUI("ItemSelect1");
    if (select) {
        select->setVisible(false);
        select->setIgnoreTouch(true);
    }
    icon = root->findUI("null2");
    amount = root->findUI("NumGridBase1");
    note = root->findUI("null1");
    badge = root->findUI("title_ylq21");
}

// Needs Init and the final position first, since the widgets and the gold icon depend on them. A
// missing hero counts as a card not bought.
void CRechargeUIList::UpdateInfo() {
    const CHero* hero = currentHero();
    switch (type) {
        case RechargeUIType_MonthCard: {
            const bool bought = hero && hero->getBuyMonthCard();
            if (icon) icon->setImage("YkIcom.png", true);
            if (amount) amount->setText(SafeFormat(CText::GetText(3133).c_str(), data.money));
            if (note) note->setText(CText::GetText(bought ? 2922 : 2904));
            break;
        }
        case RechargeUIType_SupremeCard: {
            const bool bought = hero && hero->getBuyZhiZunCard();
            if (icon) icon->setImage("zunxiangka.png", true);
            if (amount) amount->setText(SafeFormat(CText::GetText(3133).c_str(), data.money));
            if (note) note->setText(bought ? std::string() : CText::GetText(3100));
            break;
        }
        case RechargeUIType_Gold:
            if (icon) icon->setImage(goldIcon(position), true);
            if (amount) amount->setText(SafeFormat(CText::GetText(3134).c_str(), data.yuanbao));
            // With a bonus of 0 the note is not written and keeps the text it has from the layout.
            if (note && data.bonus != 0)
                note->setText(SafeFormat(CText::GetText(data.highlight ? 2758 : 2706).c_str(), data.bonus));
            break;
    }
    if (badge) badge->setVisible(data.highlight);
}

void CRechargeUIList::CRechargeUIListBtnFun(UI*, void* entry) {
    CRechargeUI::instance()->SelectType(entry);
}

// A strict order, as std::stable_sort requires: equal entries give false both ways and keep their
// table order. Gold of 200 plain, 1000 highlighted and 600 highlighted comes out as 600, 1000,
// 200.
bool SortCRechargeUIList(const CRechargeUIList* a, const CRechargeUIList* b) {
    const bool aCard = a->type != RechargeUIType_Gold, bCard = b->type != RechargeUIType_Gold;
    if (aCard || bCard) {
        if (aCard && bCard) return a->type < b->type;
        return aCard;
    }
    if (a->data.highlight != b->data.highlight) return a->data.highlight;
    return a->data.yuanbao < b->data.yuanbao;
}

// ---- the window ------------------------------------------------------------------------

CRechargeUI::~CRechargeUI() {
    for (CRechargeUIList* e : m_entries) delete e;
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onRechargeCardsChanged() {
    // A change of card flags can drop the supreme card entry or change a highlight, so the whole
    // list is rebuilt rather than one cell refreshed.
    CRechargeUI::instance()->UpdateInfo();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CRechargeUI::Init() {
    g_listening.add(heroEvents().rechargeCardsChanged, &onRechargeCardsChanged);
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI(kLayout);
    if (!m_root) m_root = ui->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    m_root->setMonopolizeTouch(true);
    m_grid = dynamic_cast<UIScrollView*>(m_root->findUI("PanelType31"));
    if (m_grid) m_grid->SetScrollType(4);
    m_summary = m_root->findUI("g_RechargeRMBS");
    m_button = m_root->findUI("Button11");
    if (m_button) {
        m_button->setEvent(TEventType_TouchEnded, &CRechargeUIBtnFun, nullptr);
        m_button->setTag(kTagRecharge);
    }
    if (UI* close = m_root->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchEnded, &CRechargeUIBtnFun, nullptr);
        close->setTag(kTagClose);
    }
    m_initialised = true;
}

namespace {
RechargeUIHooks& rechargeHooks() {
    static RechargeUIHooks hooks;
    return hooks;
}
}  // namespace

void CRechargeUI::setHooks(const RechargeUIHooks& hooks) {
    rechargeHooks() = hooks;
}

const RechargeUIHooks& CRechargeUI::hooks() {
    return rechargeHooks();
}

void CRechargeUI::sceneRecharge() {
    if (rechargeHooks().recharge) rechargeHooks().recharge();
}

void CRechargeUI::ShowUI(bool show) {
    if (!m_root) return;
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        Log::GetInstance()->info_out("Recharge window opened entries=%d", static_cast<int>(m_entries.size()));
        // Opening resets the choice to the first entry, so a call to AutoSelect before this would
        // be overwritten.
        if (!m_entries.empty()) SelectType(m_entries.front());
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void CRechargeUI::UpdateInfo() {
    LoadList();
}

void CRechargeUI::clearEntries() {
    // The cells go first because their buttons hold the entry addresses; then the entries can be
    // deleted. The selection is cleared as it would point at freed memory.
    if (m_grid) m_grid->removeAllChildrenWithCleanup(true);
    for (CRechargeUIList* e : m_entries) delete e;
    m_entries.clear();
    m_selected = nullptr;
}

CRechargeUIList* CRechargeUI::addEntry(RechargeUIType type) {
    auto* e = new CRechargeUIList;
    e->type = type;
    if (m_grid) e->root = m_grid->loadChild(kEntryLayout);
    m_entries.push_back(e);
    return e;
}

void CRechargeUI::LoadList() {
    const int platform = getRechargePlatformID();
    // Cleared before the checks below, so without a rebate row, a hero or a window the list ends
    // up empty instead of stale.
    clearEntries();
    const RebateCfgData* row = CRebateCfg::instance()->GetData(platform);
    const CHero* hero = currentHero();
    if (!row || !hero || !m_root) return;
    if (UI* present = m_root->findUI("button_31")) {
        present->setVisible(row->present == 1);
        present->setEvent(TEventType_TouchEnded, &OnBtnToOpenFriendUI, nullptr);
    }
    const Variant* v = Variant::instance();
    // The month card stays listed once bought, just without highlight; the supreme card below
    // disappears. The two world flags work in opposite senses: a set flag hides the month card but
    // is needed to show the supreme card.
    if (row->monthCardPrice != 0 && v->getWorldVariantFlag(11, 0) == 0) {
        CRechargeUIList* e = addEntry(RechargeUIType_MonthCard);
        e->data.money = row->monthCardPrice;
        e->data.yuanbao = row->monthcardgold;
        e->data.highlight = !hero->getBuyMonthCard();
        e->data.payIndex = payIndexByPrice(e->data.money);
    }
    if (row->honorCardPrice != 0 && !hero->getBuyZhiZunCard() && v->getWorldVariantFlag(11, 1) != 0) {
        CRechargeUIList* e = addEntry(RechargeUIType_SupremeCard);
        e->data.money = row->honorCardPrice;
        e->data.yuanbao = row->forevercardgold;
        e->data.highlight = true;
        e->data.payIndex = payIndexByPrice(e->data.money);
    }
    // Bounds n to 0 to 9 whatever the table says, since n indexes the row's arrays and the
    // first-recharge bits.
    const int shown = std::clamp(row->ShowNum, 0, 10);
    const int firstBits = hero->getRechargeFirst();
    for (int n = 0; n < shown; ++n) {
        const int gold = row->ammount[n];
        // A skipped slot still uses up its n, so the bits keep matching the table slots.
        if (gold == 0) continue;
        CRechargeUIList* e = addEntry(RechargeUIType_Gold);
        // Integer division: 6000 gold gives 30, and 500 gives 2.
        e->data.money = gold / 200;
        e->data.yuanbao = gold;
        // Bit n tells whether slot n was bought before: a value of 5 marks slots 0 and 2. The
        // unsigned cast makes a negative value shift in zeros.
        const bool boughtOnce = (static_cast<unsigned>(firstBits) >> n) & 1u;
        if (boughtOnce || row->first[n] == 0) {
            // The rate is a percentage and the fraction is dropped: 6000 gold at 10 gives 600, 250
            // at 5 gives 12. The double keeps the product from overflowing an int.
            e->data.bonus = static_cast<int>(static_cast<double>(row->rebate[n]) * gold / 100.0);
            e->data.highlight = false;
        } else {
            e->data.bonus = static_cast<int>(static_cast<double>(row->first[n]) * gold / 100.0);
            e->data.highlight = true;
        }
        e->data.payIndex = payIndexByAmount(gold);
    }
    // Sorting must come before the positions are given out, because the place and the gold icon
    // follow from the sorted index.
    std::stable_sort(m_entries.begin(), m_entries.end(), &SortCRechargeUIList);
    const int gridHeight = m_grid ? m_grid->getHeight() : 0;
    for (size_t p = 0; p < m_entries.size(); ++p) {
        CRechargeUIList* e = m_entries[p];
        e->Init();
        e->position = static_cast<int>(p);
        // Three cells per row: position 4 is column 1 of row 1, so x is 307 and y is the grid
        // height minus 223.
        if (e->root)
            e->root->setPosition((e->position % 3) * 280 + 27, gridHeight - 115 - 108 * (e->position / 3));
        e->UpdateInfo();
    }
}

void CRechargeUI::SelectType(void* entry) {
    auto* chosen = static_cast<CRechargeUIList*>(entry);
    // A tap from a cell of a list that was rebuilt meanwhile selects nothing.
    if (std::find(m_entries.begin(), m_entries.end(), chosen) == m_entries.end()) return;
    m_selected = chosen;
    UpdateSelect();
}

// If the list has no entry of this kind, the current selection stays as it is.
void CRechargeUI::AutoSelect(RechargeUIType type) {
    for (CRechargeUIList* e : m_entries) {
        if (e->type == type) {
            SelectType(e);
            return;
        }
    }
}

void CRechargeUI::UpdateSelect() {
    if (!m_selected) return;
    for (CRechargeUIList* e : m_entries)
        if (e->select) e->select->setVisible(e == m_selected);
    const CHero* hero = currentHero();
    auto card = [&](bool bought, int openText) {
        if (bought) {
            if (m_summary) m_summary->setText(CText::GetText(2923));
            if (m_button) m_button->setVisible(false);
        } else {
            // One button serves all entries, so the branches that allow a payment must show it
            // again after a bought card hid it.
            if (m_button) m_button->setVisible(true);
            if (m_summary) m_summary->setText(CText::GetText(openText));
        }
    };
    switch (m_selected->type) {
        case RechargeUIType_MonthCard:
            if (hero) card(hero->getBuyMonthCard(), 2905);
            break;
        case RechargeUIType_SupremeCard:
            if (hero) card(hero->getBuyZhiZunCard(), 3111);
            break;
        case RechargeUIType_Gold:
            if (m_button) m_button->setVisible(true);
            if (m_summary)
                m_summary->setText(SafeFormat(CText::GetText(677).c_str(), m_selected->data.money,
                                              m_selected->data.yuanbao));
            break;
    }
}

void CRechargeUI::CRechargeUIBtnFun(UI* widget, void*) {
    CRechargeUI* window = instance();
    // The window closes for either button; ShowUI leaves the selection alone, so OnRecharge can
    // still read it.
    window->ShowUI(false);
    if (widget && widget->getTag() == kTagRecharge) window->OnRecharge();
}

void CRechargeUI::OnRecharge() {
    if (!m_selected) return;
    const int index = m_selected->data.payIndex;
    Log::GetInstance()->info_out("Recharge pay started index=%d gold=%d money=%d", index,
                                 m_selected->data.yuanbao, m_selected->data.money);
    // An entry without a matching product is logged but opens no payment.
    if (index < 0) return;
    // The window pays for the player's own account; only the friend window pays for another.
    CMoneyManager::GetInstance()->setFriendRoleId("0");
    CMoneyManager::GetInstance()->OpenChargeByIndexShow(index);
}

int CRechargeUI::GetMoney() const {
    return m_selected ? m_selected->data.money : 0;
}

int CRechargeUI::GetYuanBao() const {
    return m_selected ? m_selected->data.yuanbao : 0;
}

int CRechargeUI::GetIndex() const {
    return m_selected ? m_selected->data.payIndex : -1;
}

void CRechargeUI::UnInit() {
    // The subscriptions end first, so a later card event no longer calls into this window.
    g_listening.clear();
    for (CRechargeUIList* e : m_entries) delete e;
    m_entries.clear();
    m_selected = nullptr;
    m_initialised = false;
    // The layout manager forgets the roots with the game state; a later Init finds or loads it again.
    m_root = nullptr;
    m_grid = nullptr;
    m_button = nullptr;
    m_summary = nullptr;
}

void OnBtnToOpenFriendUI(UI*, void*) {
    CPresentFriendGoldUI::Instance()->ShowMainUI(true);
}

void rechargeOnPayListChanged() {
    // The reload must come first, since LoadList takes prices and rates from this table.
    CRebateCfg::instance()->Reload();
    // The pay-list listener does not build the window.
    if (CRechargeUI* window = CRechargeUI::existing()) window->UpdateInfo();
}
