/*
 * Runs the prompt that buys one item from the bazaar. Open with an item id only asks the server
 * for the price; the answer goes to the other Open, which fills the labels and shows either the
 * prompt or the panel of other ways to get the item. While the prompt is up the picker's frame
 * callback keeps count and total current, and onBuy sends the purchase once the gold password
 * allows it. A caller can register its own "held/needed" label beforehand, and updateShowUI
 * rewrites it after a purchase.
 */
#include "gameui/BazzarItem.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScroll.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Item/BagState.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/Shop/Shop.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

constexpr const char* kLayout = "MassageChongZhi.ui";
constexpr const char* kWayLayout = "itemyindao.ui";
constexpr int kIconSize = 55;
constexpr int kTipsBox = 66;

// Kept for the run, not stored: a new run starts asking again.
bool g_buyWithoutAsking = false;

void bind(UI* w, TEventType type, UIEventFun fn) {
    if (w) w->setEvent(type, fn, nullptr);
}
void setLabel(UI* w, const std::string& text) {
    if (w) w->setText(text);
}

// A registered widget is written only while its chain of parents still reaches the UI layer:
// a panel that was released or taken off the layer cuts its widgets off.
bool stillAttached(UI* w) {
    const eng::Node* layer = UIManager::uiLayer();
    for (const eng::Node* n = w; n; n = n->getParent())
        if (n == layer) return layer != nullptr;
    return false;
}

}  // namespace

CBazzarItem::~CBazzarItem() = default;

// Without the layout it returns before m_initialised is set. Single widgets may be missing: each
// is tested before use, here and later.
void CBazzarItem::init() {
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    m_picker = dynamic_cast<UIScroll*>(m_root->findUI("NumGridBase4"));
    if (m_picker) {
        m_picker->setShowAddAndReduce(true);
        m_picker->setUpdateFunc(&BazzarItemUIScrollUpdate);
    }
    bind(m_root->findUI("YES"), TEventType_TouchEnded, &onBazzarItemBuyBtnUP);
    if (UI* no = m_root->findUI("NO")) {
        no->setEvent(TEventType_TouchEnded, &onBazzarItemCancelBtnUP, nullptr);
        // Hidden although it is bound; "CloseButton1" has the same handler and remains the way to
        // cancel.
        no->setVisible(false);
    }
    if (UI* close = m_root->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchEnded, &onBazzarItemCancelBtnUP, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    m_title = m_root->findUI("Text1");
    m_unitPrice = m_root->findUI("NumGridBase1");
    m_countLabel = m_root->findUI("NumGridBase3");
    m_total = m_root->findUI("NumGridBase2");
    UI* frame = m_root->findUI("TeamHead1");
    bind(frame, TEventType_TouchEnded, &BazzarItemShowItemTips);
    m_wayButton = m_root->findUI("PageButton2");
    bind(m_wayButton, TEventType_TouchEnded, &OnBtnShowGetWay);
    m_bazaarButton = m_root->findUI("PageButton1");
    m_tickBox = m_root->findUI("dot11");
    bind(m_tickBox, TEventType_TouchBegan, &OnSelectDeafultBazzar);
    if (frame) {
        UIData rec;
        rec.type = UIType_Drawable;
        rec.width = kIconSize;
        rec.height = kIconSize;
        m_icon = rec.createUI();
        if (m_icon) {
            m_icon->setSize(kIconSize, kIconSize);
            m_icon->setPosition(5, 5);
            // The icon covers much of the frame, and the tap that opens the item tips is bound to
            // the frame, so the icon must not take it.
            m_icon->setIgnoreTouch(true);
            frame->addChild(m_icon, 0);
        }
    }
    // Remembered because Open may move this button onto the place of the other one; show puts it
    // back from here.
    if (m_bazaarButton) m_bazaarHomeX = m_bazaarButton->getPositionX();
    // The tick only displays the setting; the touch is handled by the box "dot11".
    if (UI* tick = m_root->findUI("dot21")) tick->setIgnoreTouch(true);
    m_initialised = true;
    m_refreshCaller = false;
    m_purchasePending = false;
}

// Nothing appears yet: the mode and the id are kept, and the prompt is filled when the price
// arrives.
void CBazzarItem::Open(int itemDataId, int openMode) {
    m_openMode = openMode;
    m_askedItem = itemDataId;
    pk::U2GS_RequestBazzarItemPrice ask;
    ask.itemDataId = itemDataId;
    ask.Send();
}

void CBazzarItem::Open(pk::U2GS_RequestBazzarItemPrice_Result* result) {
    // An empty answer keeps the previous entry and opens nothing. Of a longer one only the first
    // item is used.
    if (!result || result->items.empty()) return;
    m_entry = result->items.front();
    const ItemData* row = ItemCfg::instance()->findItemDataByID(m_entry.itemDataId);
    if (!row) return;
    if (m_picker) {
        m_picker->setCurrentNum(0);
        // The picker counts from 0 and the purchase from 1: a maxAmount of 99 gives picker values
        // 0 to 98 and counts 1 to 99. The lower bound of 0 still allows one piece when maxAmount
        // is 0.
        m_picker->setMaxNum(std::max(0, row->maxAmount - 1));
    }
    m_count = 1;
    const std::string name = itemrow::colouredOrPlain(row->quality, "[" + row->name + "]");
    setLabel(m_title, SafeFormat(CText::GetText(814).c_str(), name));
    setLabel(m_unitPrice, std::to_string(m_entry.price));
    setLabel(m_countLabel, std::to_string(m_count));
    setLabel(m_total, std::to_string(m_count * m_entry.price));
    if (m_icon) m_icon->setImageByFullPath("Icon/ItemIcon/" + row->iconFile, true);
    if (UI* frame = panelroot::child(m_root, "TeamHead1")) SetQualityAnim(frame, nullptr, row, 2, 1.0f, 1.0f);
    const bool hasWays = row->getway >= 1;
    if (m_wayButton) m_wayButton->setVisible(hasWays);
    // With no other way to get the item its button is hidden, and the bazaar button moves into the
    // gap.
    if (!hasWays && m_wayButton && m_bazaarButton) m_bazaarButton->setPosition(m_wayButton->getPosition());
    // The prompt comes up directly if the player chose not to be asked or there is no alternative;
    // otherwise the panel of ways is shown first.
    if (g_buyWithoutAsking || !hasWays)
        show();
    else
        CItemGetWayPanel::instance()->show(m_entry.itemDataId, true);
}

void CBazzarItem::show() {
    if (!m_root) return;
    // Equal x positions mean an earlier item without other ways moved the bazaar button. Now that
    // both buttons are visible they would overlap, so it goes back to its own x.
    if (m_bazaarButton && m_wayButton && !g_buyWithoutAsking && m_wayButton->isVisible() &&
        m_bazaarButton->getPositionX() == m_wayButton->getPositionX())
        m_bazaarButton->setPositionX(m_bazaarHomeX, false);
    if (m_bazaarButton) m_bazaarButton->setDown(true);
    if (m_wayButton) m_wayButton->setDown(false);
    if (UI* tick = m_root->findUI("dot21")) tick->setVisible(g_buyWithoutAsking);
    m_root->setVisible(true);
}

// Also clears the selected tips cell, since tips opened from the icon would otherwise outlast the
// prompt.
void CBazzarItem::Close() {
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    if (m_root) m_root->setVisible(false);
}

void CBazzarItem::updateScroll() {
    // The picker calls this per frame, even before a price has arrived; an id of 0 means there is
    // no entry to multiply yet.
    if (m_entry.bazaarItemId == 0 || !m_picker) return;
    m_count = m_picker->getCurrentNum() + 1;
    setLabel(m_countLabel, std::to_string(m_count));
    setLabel(m_total, std::to_string(m_count * m_entry.price));
}

void CBazzarItem::onShowItemTips() {
    if (!m_icon) return;
    const eng::Point at = m_icon->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(m_entry.itemDataId, eng::Rect(at.x, at.y, kTipsBox, kTipsBox), 0);
}

void CBazzarItem::onBuy() {
    CShop* shop = CShop::instance();
    // Settled once, while the shop doesn't know yet whether a password exists. Having none counts
    // as unlocked, so such a player goes straight on to the purchase.
    if (shop->GetIsHaveGoldPassword() == HaveGoldPassWord_Unset) {
        // Only whether a password exists is known here, never the password itself.
        CHero* hero = currentHero();
        const bool hasPassword = hero && hero->getgoldPasswordSet();
        shop->SetIsHaveGoldPassword(hasPassword ? HaveGoldPassWord_Yes : HaveGoldPassWord_No);
        shop->SetIsUnlocking(!hasPassword);
    }
    // Still locked: the password window opens and nothing is sent. The prompt stays up with its
    // count, so the player can press buy again afterwards.
    if (!shop->GetIsUnlocking()) {
        shop->ShowImortPassWordUI();
        return;
    }
    Close();
    CWaitingUI::instance()->Open();
    pk::BazzarBuyRequest ask;
    ask.bazaarItemId = m_entry.bazaarItemId;
    ask.reserved = 0;
    ask.count = static_cast<int16_t>(m_count);
    ask.Send();
    // Lets the next updateShowUI through; without a purchase sent from here that method does
    // nothing.
    m_purchasePending = true;
    if (m_openMode == 1) ItemBag::instance()->getBagPage()->show(true);
}

// Gives back the references taken in setNumberChangeData. Clearing the pointers keeps a second
// call from releasing them twice.
void CBazzarItem::releaseCaller() {
    if (m_callerLabel) m_callerLabel->release();
    if (m_callerShortage) m_callerShortage->release();
    m_callerLabel = nullptr;
    m_callerShortage = nullptr;
}

void CBazzarItem::setNumberChangeData(UI* countLabel, UI* shortage, int needed, int itemDataId, bool styled) {
    // The new widgets are retained before the old ones are released. If a caller registers the
    // same label again, releasing first could drop its last reference and destroy it.
    if (countLabel) countLabel->retain();
    if (shortage) shortage->retain();
    releaseCaller();
    m_callerLabel = countLabel;
    m_callerShortage = shortage;
    m_needed = needed;
    m_countedItem = itemDataId;
    m_styled = styled;
}

void CBazzarItem::updateShowUI() {
    if (!m_purchasePending) return;
    // Cleared before the other tests, so each purchase is used up by one call even when no caller
    // wants a refresh.
    m_purchasePending = false;
    if (!m_refreshCaller) return;
    const int held = BagState::getItemCount(ItemLocation_Bag, m_countedItem);
    // Holding exactly the needed number is enough: 3 of 5 shows the shortage widget and "3/5",
    // while 5 of 5 hides it and shows "5/5" in the other colour.
    const bool shortOf = held < m_needed;
    // The reference keeps the widget's memory valid but says nothing about its panel, hence the
    // check that it is still on the layer.
    if (stillAttached(m_callerShortage)) m_callerShortage->setVisible(shortOf);
    const std::string text =
        SafeFormat(shortOf ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0,0>%d/%d</C>", held, m_needed);
    if (!stillAttached(m_callerLabel)) return;
    if (m_styled)
        m_callerLabel->setText(text, 18,
                               eng::Size(static_cast<float>(m_callerLabel->getWidth()),
                                         static_cast<float>(m_callerLabel->getHeight())),
                               68, false);
    else
        m_callerLabel->setText(text);
}

// The prompt's own widgets are just forgotten, as no reference to them was taken; the caller's two
// were retained and have to be released. A null m_picker also makes a late updateScroll return at
// once.
void CBazzarItem::unInit() {
    m_initialised = false;
    m_bazaarHomeX = 0.f;
    m_root = nullptr;
    m_picker = nullptr;
    m_title = m_unitPrice = m_countLabel = m_total = m_icon = nullptr;
    m_wayButton = m_bazaarButton = m_tickBox = nullptr;
    releaseCaller();
}

bool CBazzarItem::isBazzarDefault() {
    return g_buyWithoutAsking;
}

// The prompt and the ways panel each have a tick for this one setting, so both are updated
// together. The ways layout is loaded if it isn't there yet, so that its tick already matches when
// it is first shown.
void CBazzarItem::setBazzarDefault(bool on) {
    if (UI* root = UIManager::Instance()->findUI(kLayout))
        if (UI* tick = root->findUI("dot21")) tick->setVisible(on);
    UI* way = UIManager::Instance()->findUI(kWayLayout);
    if (!way) way = UIManager::Instance()->loadUIOrNull(kWayLayout, true, 0);
    panelroot::setShown(way, "dot21", on);
    g_buyWithoutAsking = on;
}

void onBazzarItemBuyBtnUP(UI*, void*) {
    CBazzarItem::instance()->onBuy();
}

void onBazzarItemCancelBtnUP(UI*, void*) {
    CBazzarItem::instance()->Close();
}

bool BazzarItemUIScrollUpdate(UI*, float) {
    // A frame may still run an old root's callback after unInit: it must not build the prompt
    // again onto a layer about to be emptied.
    CBazzarItem::object().updateScroll();
    return false;
}

void BazzarItemShowItemTips(UI*, void*) {
    CBazzarItem::instance()->onShowItemTips();
}

// Switches from the prompt to the panel of other ways. An item without a data row opens no panel,
// but the prompt closes all the same.
void OnBtnShowGetWay(UI*, void*) {
    CBazzarItem* prompt = CBazzarItem::instance();
    if (ItemCfg::instance()->findItemDataByID(prompt->getItemID()))
        CItemGetWayPanel::instance()->show(prompt->getItemID(), true);
    prompt->Close();
}

// The tick's visibility serves as the current value and is inverted: visible turns the setting
// off, hidden or missing turns it on.
void OnSelectDeafultBazzar(UI*, void*) {
    UI* root = UIManager::Instance()->findUI(kLayout);
    UI* tick = panelroot::child(root, "dot21");
    CBazzarItem::setBazzarDefault(!(tick && tick->isVisible()));
}

void CBazzarItem::listenToModels() {
    worldlife::listening().add(heroEvents().renameCardLacking, [](int itemId) {
        CBazzarItem::instance()->setIsUpdataUI(true);
        // Mode 0, so buying the card does not bring up the bag page as mode 1 does in onBuy.
        CBazzarItem::instance()->Open(itemId, 0);
    });
}
