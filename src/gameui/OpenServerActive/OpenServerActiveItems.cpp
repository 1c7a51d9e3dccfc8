/*
 * Builds the rows of the event window's list area and fills them with event or ranking data. A
 * row's constructor runs initUI, which loads the layout, looks up the widgets and binds the
 * clicks; setData then writes texts, rewards and button states and returns false when there is
 * nothing to show. Widgets missing from a layout stay null and are skipped, so lookups are tested
 * before use. Clicks find their target through what setData left on the button, such as its tag or
 * user data, so setData has to run before a click can mean anything.
 */
#include "gameui/OpenServerActive/OpenServerActiveItems.h"

#include <cstdint>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/OpenServerActiveCfg.h"
#include "common/SevenDaysItem.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/CheatsUI/GridIcon.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/OpenServerActive/BuyExchangeItemUI.h"
#include "gameui/OpenServerActive/OpenServerActive.h"
#include "gameui/SevenDaysGift/SevenDaysGift.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"

namespace {

using panelroot::dataInt;
using panelroot::intData;

using panelroot::setShown;

void emptyText(UI* w) {
    if (w) w->setText(std::string());
}

// The widget tree of a row, sized by its background child so that rows stack by height.
UI* buildRow(const char* layout, const char* sizeChild) {
    UI* root = getUI(layout);
    if (!root) return nullptr;
    // Without the named background child the root keeps the size its layout gave it.
    if (UI* back = root->findUI(sizeChild)) root->setSize(back->getWidth(), back->getHeight());
    return root;
}

// A reward cell's click shows the tooltip of the item id in its user data.
void bindCell(UI* cell) {
    if (cell) cell->setEvent(TEventType_TouchEnded, OnClickItem, nullptr);
}

// The reward cells "GridBase1".. with their bind locks "lock11".., the locks hidden.
void findCells(UI* root, UI** cells, UI** locks, int n) {
    for (int k = 0; k < n; ++k) {
        cells[k] = root->findUI(SafeFormat("GridBase%d", k + 1));
        bindCell(cells[k]);
        locks[k] = root->findUI(SafeFormat("lock1%d", k + 1));
        setShown(locks[k], false);
    }
}

// Null stands for a slot with nothing to show, either past the end of the list or holding item 0,
// and setItemInfo hides a cell given null. A row with two rewards therefore fills cells 0 and 1
// and hides 2 and 3.
const SevenDaysItem* rewardAt(const OpenServerActiveData* row, size_t k) {
    if (!row || k >= row->rewards.size() || row->rewards[k].item == 0) return nullptr;
    return &row->rewards[k];
}

}  // namespace

void setItemInfo(UI* cell, UI* lock, const SevenDaysItem* reward) {
    if (!cell) return;
    // Shown first because an earlier call with a null reward may have hidden this same cell.
    cell->setVisible(true);
    const ItemData* item = reward ? ItemCfg::instance()->findItemDataByID(reward->item) : nullptr;
    if (!item) {
        // The cell is left empty: no picture and no count.
        if (UI* icon = cell->findUI("item")) {
            icon->setImageByFullPath("", false);
            icon->setText(std::string());
        }
        cell->removeChildByTag(2, true);
        // The click reads its item id from here, so clearing it keeps an emptied cell from naming
        // the item it held before.
        cell->setUserData(nullptr);
        setShown(lock, false);
        if (!reward) cell->setVisible(false);
        return;
    }
    if (UI* icon = panelroot::namedSubImage(cell, 1, "item")) {
        icon->setImageByFullPath(itemrow::iconPath(*item), true);
        // The touch has to reach the cell underneath, which holds both the click handler and the
        // item id.
        icon->setIgnoreTouch(true);
        // Centres the picture by halving the spare room on each axis: a 64 wide icon in an 80 wide
        // cell starts at (80 - 64) / 2 = 8. This follows the image change, so the sizes read are
        // those after the new picture is set.
        icon->setPosition((static_cast<float>(cell->getWidth()) - icon->getWidth()) / 2.f,
                          (static_cast<float>(cell->getHeight()) - icon->getHeight()) / 2.f);
        SetQualityAnim(icon, nullptr, item, 2, 1.f, 1.f);
        icon->setText(SafeFormat("%d", reward->count), 24, 68);
    }
    setShown(lock, reward->bind != 0);
    cell->setUserData(intData(item->id));
}

bool COpenServerRow::build(const char* layout, const char* sizeChild, const char* descName) {
    // A tree that already exists is kept, and since each initUI returns on false, calling initUI
    // again neither builds a second tree nor binds the events twice.
    if (m_root) return false;
    m_root = buildRow(layout, sizeChild);
    if (!m_root) return false;
    if (descName) {
        m_desc = m_root->findUI(descName);
        emptyText(m_desc);
    }
    return true;
}

// ---- reward row ----

CActiveItem::CActiveItem() {
    initUI();
}

void CActiveItem::initUI() {
    if (!build(kLayout, "null1", "null3")) return;
    m_claim = m_root->findUI("button31");
    // The claim answers the finger's touch, before it is lifted.
    if (m_claim) m_claim->setEvent(TEventType_TouchBegan, OnBtnSendInfoToServer, intData(0));
    m_status = m_root->findUI("button41");
    if (m_status) m_status->setEnable(false);
    findCells(m_root, m_cells, m_locks, 4);
}

// Shows either the status or the claim button, never both. finishState 0 gives the status with
// text 1270; a finished row with awardState 0 gives the claim button; a finished row already
// awarded gives the status with text 1743. A closed row (openState 0) returns false before any
// widget is touched.
bool CActiveItem::setData(OpenServerActiveData* row) {
    m_row = row;
    if (!row || !m_root || row->openState == 0) return false;
    if (m_claim && m_status) {
        if (row->finishState == 0) {
            m_status->setText(CText::GetText(1270));
            m_status->setVisible(true);
            m_claim->setVisible(false);
        } else if (row->awardState == 0) {
            // The tag carries the row's id to OnBtnSendInfoToServer, which sends it as activityId.
            m_claim->setTag(row->id);
            m_claim->setText(SafeFormat("<C=0,255,0>%s</C>", CText::GetText(1742)));
            m_claim->setVisible(true);
            m_status->setVisible(false);
        } else {
            m_claim->setVisible(false);
            m_status->setText(CText::GetText(1743));
            m_status->setVisible(true);
        }
    }
    for (int k = 0; k < 4; ++k) setItemInfo(m_cells[k], m_locks[k], rewardAt(row, k));
    if (m_desc) m_desc->setText(row->description);
    return true;
}

// ---- exchange row ----

CExhangeItem::CExhangeItem() {
    initUI();
}

void CExhangeItem::initUI() {
    if (!build(kLayout, "null1", "null3")) return;
    m_exchange = m_root->findUI("button31");
    if (m_exchange) m_exchange->setEvent(TEventType_TouchEnded, OnBtnToOpenExhangeUI, intData(2));
    m_status = m_root->findUI("button41");
    if (m_status) m_status->setEnable(false);
    findCells(m_root, &m_cell, &m_lock, 1);
}

bool CExhangeItem::setData(OpenServerActiveData* row) {
    if (!m_root) return false;
    // Set ahead of the checks below, so that a null row also replaces the pointer left by an
    // earlier call. The button holds the plain pointer, so the row has to outlive its use there.
    if (m_exchange) m_exchange->setUserData(row);
    if (!row || row->openState == 0) return false;
    // The flag reads the other way round from the reward row: here 0 keeps the exchange button on
    // offer, and anything else replaces it with the status text.
    if (row->finishState == 0) {
        if (m_exchange) {
            m_exchange->setText(CText::GetText(2116));
            m_exchange->setVisible(true);
        }
        setShown(m_status, false);
    } else {
        setShown(m_exchange, false);
        if (m_status) {
            m_status->setText(CText::GetText(2115));
            m_status->setVisible(true);
        }
    }
    if (m_desc) m_desc->setText(row->description);
    setItemInfo(m_cell, m_lock, rewardAt(row, 0));
    return true;
}

// ---- purchase row ----

CBuyItem::CBuyItem() {
    initUI();
}

void CBuyItem::initUI() {
    if (!build(kLayout, "null5", "null4")) return;
    m_buy = m_root->findUI("button_31");
    if (m_buy) m_buy->setEvent(TEventType_TouchEnded, OnBtnToOpenBuyUI, intData(1));
    findCells(m_root, &m_cell, &m_lock, 1);
}

bool CBuyItem::setData(OpenServerActiveData* row) {
    if (!row || !m_root || row->openState == 0) return false;
    UI* soldOut = m_root->findUI("button_311");
    // Hidden first, since the picture belongs only to a row whose finishState is set, where it
    // takes the buy button's place.
    setShown(soldOut, false);
    if (row->finishState != 0) {
        setShown(soldOut, true);
        setShown(m_buy, false);
    }
    if (m_buy) m_buy->setUserData(row);
    if (m_desc) m_desc->setText(row->description);
    setItemInfo(m_cell, m_lock, rewardAt(row, 0));
    return true;
}

// ---- level-rush row ----

CLevelItem::CLevelItem() {
    initUI();
}

void CLevelItem::initUI() {
    if (!build(kLayout, "null1", "null3")) return;
    m_holder = m_root->findUI("null4");
    emptyText(m_holder);
    findCells(m_root, m_cells, m_locks, 4);
}

// Unlike the reward, exchange and purchase rows, this one does not look at openState. A null entry
// means no holder is known: the goal and its rewards are still filled in, while the holder line
// keeps its text, which initUI made empty.
bool CLevelItem::setData(OpenServerActiveData* row, const pk::ChongBangData* entry) {
    if (!row || !m_root) return false;
    if (m_desc) m_desc->setText(row->description);
    if (m_holder && entry) {
        // The player's name is data, never a format.
        const std::string value = SafeFormat(CText::GetText(1809).c_str(), entry->number);
        m_holder->setText(SafeFormat("<C=255,135,0>%s</C>       <C=0,255,0>%s</C>", value,
                                     StringUtil::escapeRichText(entry->playerName)));
    }
    for (int k = 0; k < 4; ++k) setItemInfo(m_cells[k], m_locks[k], rewardAt(row, k));
    return true;
}

// ---- recharge ranking row ----

CRechargeItem::CRechargeItem() {
    initUI();
}

void CRechargeItem::initUI() {
    if (!build(kLayout, "panel_21", nullptr)) return;
    for (int k = 0; k < 2; ++k) {
        m_cells[k] = m_root->findUI(SafeFormat("GridBase%d", k + 1));
        if (!m_cells[k]) continue;
        CreateGirdIconChild(m_cells[k]);
        // A ranking reward's tooltip compares equipment with what the hero wears.
        m_cells[k]->setEvent(TEventType_TouchEnded, OnBtnSlelectItem, nullptr);
    }
    m_claim = m_root->findUI("itembuttonz1");
    m_status = m_root->findUI("button41");
    // Both start hidden and stay so until setData knows whether this place belongs to the hero.
    if (m_claim && m_status) {
        m_claim->setVisible(false);
        m_status->setVisible(false);
        m_claim->setEvent(TEventType_TouchEnded, OnBtnToAwaredItem, nullptr);
    }
}

// Place 7 gives 0 and 7, place 12 gives 1 and 2. Each part is a single digit up to place 99. On
// false the outputs are left untouched.
bool CRechargeItem::rankDigits(int place, int& tens, int& ones) {
    if (place < 1) return false;
    tens = place < 10 ? 0 : place / 10;
    ones = place < 10 ? place : place % 10;
    return true;
}

bool CRechargeItem::setData(const pk::rechargeRank* entry, bool running) {
    if (!entry || !m_root) return false;
    const ItemData* items[2] = {ItemCfg::instance()->findItemDataByID(entry->awardItemId1),
                                ItemCfg::instance()->findItemDataByID(entry->awardItemId2)};
    const int counts[2] = {entry->awardCount1, entry->awardCount2};
    UI* icons[2] = {panelroot::child(m_cells[0], "item"), panelroot::child(m_cells[1], "item")};
    // The two rewards are filled together or not at all: if either item is unknown or either icon
    // is missing, both cells stay as they were.
    if (items[0] && items[1] && icons[0] && icons[1]) {
        for (int k = 0; k < 2; ++k) {
            icons[k]->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", items[k]->iconFile), false);
            SetQualityAnim(m_cells[k], nullptr, items[k], 1, 1.f, 1.f);
            m_cells[k]->setUserData(intData(items[k]->id));
            m_cells[k]->setText(SafeFormat("%d", counts[k]), 0, 68);
        }
    }
    UI* tens = m_root->findUI("number1");
    UI* ones = m_root->findUI("number2");
    int high = 0, low = 0;
    if (tens && ones && rankDigits(entry->rank, high, low)) {
        tens->setImageByFullPath(SafeFormat("UI/LRes/vip_level%d", high), false);
        ones->setImageByFullPath(SafeFormat("UI/LRes/vip_level%d", low), false);
    }
    if (UI* name = m_root->findUI("name"))
        name->setText(SafeFormat("<C=0,255,0>%s</C>", StringUtil::escapeRichText(entry->playerName)));
    if (UI* gold = m_root->findUI("gold")) gold->setText(SafeFormat("%d", entry->rechargeGold));
    if (UI* desc = m_root->findUI("null1")) {
        if (entry->rank > 3) {
            desc->setText(std::string());
        } else {
            // Ranks 2 and 3 have their own texts and rank 1 falls to 3512. Each text is a format
            // that receives the rank first and the gold threshold second.
            const int textId = entry->rank == 2 ? 3513 : entry->rank == 3 ? 3514 : 3512;
            desc->setText(
                SafeFormat(CText::GetText(textId).c_str(), static_cast<int>(entry->rank), entry->minGold));
        }
    }
    if (m_claim && m_status) {
        CHero* hero = currentHero();
        // Only the hero's own place can offer a claim, once the event is over and the recharged
        // gold reaches the threshold. With minGold 1000, an entry of 1000 qualifies and one of 999
        // shows neither button nor status.
        const bool mine = !running && hero && entry->playerId == hero->getActorID() &&
                          entry->rechargeGold >= entry->minGold;
        const bool claimed = Variant::instance()->getPlayerVariantFlag(59, 10) != 0;
        // For a qualifying place the claimed flag picks exactly one of the two; for the others
        // both are hidden.
        m_claim->setVisible(mine && !claimed);
        m_status->setVisible(mine && claimed);
    }
    return true;
}

void OnBtnToAwaredItem(UI*, void*) {
    // The request carries no place or player id from this side.
    pk::U2GS_getRechargeRankAward ask;
    ask.Send();
}

void OnBtnSendInfoToServer(UI* button, void* data) {
    if (!button) return;
    pk::U2GS_RequestKFHDAward ask;
    ask.activityId = button->getTag();
    ask.kind = static_cast<int8_t>(dataInt(data));
    ask.count = 0;
    ask.Send();
    // The flag is cleared only if a window exists; the request has already gone out either way.
    if (COpenServerActive* w = COpenServerActive::existing()) w->setselectTag(false);
}
