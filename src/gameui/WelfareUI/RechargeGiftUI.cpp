// The cumulative-recharge gifts page and its rows.
#include "gameui/WelfareUI/RechargeGiftUI.h"

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/RechargeGiftCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Geometry.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

// Builds the gift page on first request: each gift of the table becomes a row with item cells, an
// amount and a claim button. A row needs initUI before setData, because setData writes into the
// widgets that initUI looked up. A claim leaves as a message; its reply and a change of the hero's
// recharge total both end in updateUI, which redraws the total and the button captions. Each row
// and the page retain their own root widget and give it back in the destructor and in uninit.
constexpr int kBackTag = 3;
constexpr int kIconTag = 2;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Looks the child up by tag first, so filling the same cell again reuses the widget instead of
// stacking another. A new one is autoreleased and then held by the cell, and it ignores touch so
// that taps reach the cell beneath.
UI* childOrMake(UI* cell, int tag, const char* name, const char* image) {
    if (UI* c = UI::asUI(cell->getChildByTag(tag))) return c;
    UI* c = new UI();
    c->autorelease();
    c->setName(name);
    c->setSize(cell->getWidth(), cell->getHeight());
    if (image) c->setImage(image, false);
    c->setIgnoreTouch(true);
    cell->addChild(c, 0, tag);
    return c;
}

}  // namespace

// ---- a row ----

CRechargeGiftItem::~CRechargeGiftItem() {
    // Balances the retain in initUI. The root is detached first, since the parent list would
    // otherwise go on holding and drawing it.
    if (m_pRoot) {
        if (m_pRoot->getParent()) m_pRoot->removeFromParentAndCleanup(true);
        m_pRoot->release();
    }
}

UI* CRechargeGiftItem::getUI(const char* file) {
    return ::getUI(file);
}

void CRechargeGiftItem::initUI() {
    m_pRoot = getUI("GiftBag_List.ui");
    if (!m_pRoot) return;
    // The loaded tree has no parent yet, so this retain keeps it alive until the page adds it to
    // the list.
    m_pRoot->retain();
    // The page stacks rows by root height, so the extra 6 becomes the gap between two panels.
    if (UI* panel = m_pRoot->findUI("PanelType11"))
        m_pRoot->setSize(panel->getWidth(), panel->getHeight() + 6);
    m_pClaim = m_pRoot->findUI("PageButton2");
    m_pAmount = m_pRoot->findUI("NumGridBase1");
    // Layout names count from 1 and the array from 0: index 0 takes PetHead1, index 5 takes
    // PetHead6.
    for (int i = 0; i < 6; ++i) m_pCells[i] = m_pRoot->findUI(SafeFormat("PetHead%d", i + 1));
}

// The gift and its item entries go to the touch callbacks as raw pointers, so the gift table must
// outlive the row's widgets. A null gift is stored and leaves the widgets as they were.
void CRechargeGiftItem::setData(const CGiftInfo* gift) {
    m_pGift = gift;
    if (!gift) return;
    if (m_pClaim)
        m_pClaim->setEvent(TEventType_TouchEnded, &CRechargeGiftItem::onBtnGetGiftClick,
                           const_cast<CGiftInfo*>(gift));
    CHero* hero = currentHero();
    const int camp = hero ? hero->getCamp() : -1;
    // Bounded by both the gift and the six cells: a gift with eight items shows the first six, one
    // with two leaves four cells untouched.
    for (size_t i = 0; i < gift->items.size() && i < 6; ++i) {
        UI* cell = m_pCells[i];
        if (!cell) continue;
        const CGiftInfo::SItemInfo& entry = gift->items[i];
        cell->setEvent(TEventType_TouchEnded, &CRechargeGiftItem::onBtnItemClick,
                       const_cast<CGiftInfo::SItemInfo*>(&entry));
        cell->setPlayEffect(true);
        childOrMake(cell, kBackTag, "back", "UI/LRes/GridBase.png");
        UI* icon = childOrMake(cell, kIconTag, "item", nullptr);
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(entry.item)) {
            const ItemData* shown = item;
            // Items of this type are shown as the variant for the hero's camp. With no variant, or
            // one missing from the item table, the icon is emptied and the count and lock are
            // skipped too.
            if (item->itemType == 15) {
                const int variant = TackEquipChangeCfg::Instance()->GetTaskEquipItemByCamp(item->id, camp);
                shown = variant ? ItemCfg::instance()->findItemDataByID(variant) : nullptr;
                if (!shown) {
                    icon->setImage("", false);
                    icon->setText("");
                    icon->removeChildByTag(1, true);
                    continue;
                }
            }
            // onBtnItemClick finds the item through this tag; the entry pointer serves there just
            // as a null check.
            cell->setTag(entry.item);
            icon->setImageByFullPath(itemrow::iconPath(*shown), true);
            icon->setPosition((cell->getWidth() - icon->getWidth()) / 2,
                              (cell->getHeight() - icon->getHeight()) / 2);
            SetQualityAnim(icon, nullptr, shown, 1, 1.f, 1.f);
        }
        UI* count = new UI();
        count->autorelease();
        count->setName("count");
        count->setIgnoreTouch(true);
        const std::string amount = SafeFormat("%d", entry.count);
        count->setText(amount);
        // The count ends at the cell's right edge.
        const float textWidth = count->getUIText() ? count->getUIText()->getTextWidth(amount) : 0.f;
        // The text width is cut to a whole number first: a cell 64 wide with text 17.6 wide puts
        // the count at x = 47.
        count->setPosition(cell->getWidth() - static_cast<int>(textWidth), 0);
        cell->addChild(count);
        if (entry.bind) {
            UI* lock = new UI();
            lock->autorelease();
            lock->setName("ItemBindLockIcon");
            lock->setSize(24, 24);
            lock->setPosition(4, 4);
            lock->setImage("UI/LRes/PlayerTrade_Lock.png", false);
            lock->setIgnoreTouch(true);
            cell->addChild(lock);
        }
    }
    if (m_pAmount) m_pAmount->setText(SafeFormat("%d", gift->ammount), 20);
}

void CRechargeGiftItem::updateUI() {
    if (!m_pClaim || !m_pGift) return;
    CRechargeGift* gifts = CRechargeGift::instance();
    // An unreached gift shows caption 680 in grey, a reached one the same caption uncoloured, and
    // a claimed one 681. The button is never disabled here, so the click handler checks again.
    if (gifts->isGetable(m_pGift->id))
        m_pClaim->setText(CText::GetText(gifts->isGeted(m_pGift->id) ? 681 : 680));
    else
        m_pClaim->setText("<C=195,195,195>" + CText::GetText(680) + "</C>");
}

void CRechargeGiftItem::onBtnGetGiftClick(UI*, void* data) {
    const auto* gift = static_cast<const CGiftInfo*>(data);
    if (!gift) return;
    CRechargeGift* gifts = CRechargeGift::instance();
    // Uses the same two tests as updateUI, in the same order, so that the tip agrees with the
    // caption. The request names the gift by its type, not by its id.
    if (!gifts->isGetable(gift->id)) {
        tip(685);
    } else if (gifts->isGeted(gift->id)) {
        tip(686);
    } else {
        pk::U2GS_RequestRechargeGift msg{};
        msg.giftType = static_cast<int8_t>(gift->type);
        msg.Send();
    }
}

void CRechargeGiftItem::onBtnItemClick(UI* cell, void* entry) {
    if (!cell || !entry) return;
    const ItemData* item = ItemCfg::instance()->findItemDataByID(cell->getTag());
    if (!item) return;
    itemrow::showTips(*item, nullptr, itemrow::screenRect(cell));
}

// ---- the page ----

UI* CRechargeGiftUI::getUI() {
    // If the layout could not be loaded the root stays null, and the next call tries init again.
    if (!m_pRoot) init();
    return m_pRoot;
}

void CRechargeGiftUI::init() {
    m_pRoot = CRechargeGiftItem::getUI("GiftBag.ui");
    if (m_pRoot) {
        m_pRoot->retain();
        m_pTotal = m_pRoot->findUI("NumGridBase1");
        m_pList = m_pRoot->findUI("GiftBagList");
        auto* list = dynamic_cast<UIScrollView*>(m_pList);
        if (list) {
            list->SetScrollType(4);
            list->SetSpace(2);
        }
        int i = 0;
        for (const auto& gift : CRechargeGift::instance()->getGifts()) {
            auto* row = new CRechargeGiftItem();
            row->initUI();
            row->setData(gift.get());
            if (UI* r = row->root(); r && m_pList) {
                // Rows are placed from the top down. In a list 400 high with rows 90 high, the
                // first lands at y = 400 - 90 - 2 = 308 and the second at 218.
                r->setPosition(r->getWidth() / 2 + 2, m_pList->getHeight() - (i + 1) * r->getHeight() - 2);
                m_pList->addChild(r);
            }
            // Stored even when its layout failed to load, so that releaseRows deletes it.
            m_rows.push_back(row);
            ++i;
        }
        panelroot::bindTouch(m_pRoot, "PageButton1", &CRechargeGiftUI::onBtnRechargeClick);
        m_initialised = true;
    }
    updateUI();
    onTotalRechargeChanged();
}

CRechargeGiftUI::~CRechargeGiftUI() {
    releaseRows();
}

void CRechargeGiftUI::releaseRows() {
    for (CRechargeGiftItem* row : m_rows) delete row;
    m_rows.clear();
}

void CRechargeGiftUI::uninit() {
    // Rows go first, so each takes its root out of the list while the page tree is still retained.
    // The cleared pointers make a later getUI build everything anew.
    releaseRows();
    if (m_pRoot) {
        if (m_pRoot->getParent()) m_pRoot->removeFromParentAndCleanup(true);
        m_pRoot->release();
    }
    m_pRoot = m_pTotal = m_pList = nullptr;
    m_initialised = false;
}

void CRechargeGiftUI::updateUI() {
    onTotalRechargeChanged();
    for (CRechargeGiftItem* row : m_rows) row->updateUI();
}

void CRechargeGiftUI::onTotalRechargeChanged() {
    CHero* hero = currentHero();
    if (m_pTotal && hero) m_pTotal->setText(SafeFormat("%d", hero->getRechargeAmmount()));
}

void CRechargeGiftUI::onRecvGetGiftResponse(const pk::U2GS_RequestRechargeGift_Ret* reply) {
    if (!reply) return;
    // Results 0 to 5 map to texts 683 to 688. Result 2, for example, gives 685, the text a click
    // on an unreached gift shows locally. Other results give no tip but still refresh the page.
    if (reply->result >= 0 && reply->result <= 5) tip(683 + reply->result);
    updateUI();
    CGameMainUI::object().updateRechargeGift();
}

void CRechargeGiftUI::onBtnRechargeClick(UI*, void*) {
    CRechargeUI::instance()->ShowUI(true);
}

void CRechargeGiftUI::listenToModels() {
    // Before the page is built this does no harm: updateUI then finds no total widget and no rows.
    worldlife::listening().add(heroEvents().rechargeTotalChanged,
                               [] { CRechargeGiftUI::object().updateUI(); });
}
