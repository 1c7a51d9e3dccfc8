/*
 * Lets the player pick a count for an event row and sends the award request for it. The opening
 * handler reads the row from the pressed button, passes item, remaining count, unit price and row
 * id to the dialog's setters, then calls setMainUI, which depends on those values. While the
 * dialog is up, the slider knob's update function turns the slider position into the count and the
 * labels. The confirm handler sends that count with the row id from the button's tag and hides the
 * dialog, which stays loaded for the next row.
 */
#include "gameui/OpenServerActive/BuyExchangeItemUI.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScroll.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/OpenServerActiveCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/OpenServerActive/OpenServerActive.h"
#include "protocol/player.h"

namespace {

constexpr int kActionBuy = 1;
constexpr int kActionExchange = 2;

UIScroll* sliderOf(UI* root) {
    return panelroot::childAs<UIScroll>(root, "NpcTrade_NumSlider1");
}

// Loads and wires a dialog; null when the layout or one of its three buttons is missing.
UI* buildDialog(const char* layout, UIEventFun confirm, UIEventFun cancel, bool (*follow)(UI*, float),
                bool& initialised) {
    // Cleared first, so the early returns below leave the owner marked as not initialised.
    initialised = false;
    if (!UIManager::uiLayer()) return nullptr;
    UI* root = UIManager::Instance()->loadUIWithIndex(layout, 1, false, 0);
    if (!root) return nullptr;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    root->setPosition(win.width / 2, win.height / 2);
    root->setMonopolizeTouch(true);
    root->setVisible(false);
    UI* ok = root->findUI("Button11");
    UI* no = root->findUI("Button12");
    UI* close = root->findUI("CloseButton1");
    // A missing button does not stop the wiring of the others: the root is still returned and
    // initialised stays false.
    if (ok) ok->setEvent(TEventType_TouchEnded, confirm, nullptr);
    if (no) no->setEvent(TEventType_TouchEnded, cancel, nullptr);
    if (close) close->setEvent(TEventType_TouchEnded, cancel, nullptr);
    // The knob's update function is how a drag reaches the count and total; no other event is
    // wired to the slider here.
    if (UIScroll* slider = sliderOf(root))
        if (UI* knob = slider->getBar()) knob->setUpdateFunc(follow);
    initialised = ok && no && close;
    return root;
}

// Total gold is capped before it is narrowed to int, so 3,000,000,000 counts as 2,147,483,647
// instead of wrapping. Without a hero the result is 0, which makes a priced unit unaffordable.
int heroMoney() {
    CHero* hero = currentHero();
    if (!hero) return 0;
    return static_cast<int>(std::min<long long>(hero->allGold(), INT32_MAX));
}

void sendAward(int taskId, int action, int count) {
    pk::U2GS_RequestKFHDAward ask;
    ask.activityId = taskId;
    ask.kind = static_cast<int8_t>(action);
    ask.count = count;
    ask.Send();
    // Clearing the select tag makes the window's next updatePanleByType stay on the current small
    // tab instead of jumping to the first. The window may not exist, hence the test.
    if (COpenServerActive* w = COpenServerActive::existing()) w->setselectTag(false);
}

void setLabel(UI* root, const char* name, const std::string& text) {
    if (UI* w = panelroot::child(root, name)) w->setText(text, 20, 33);
}

// The item picture, its coloured name and the slider; false when nothing may be shown.
bool fillDialog(UI* root, const ItemData& item, int left, int price, int& chosen) {
    if (!root || left < 1) return false;
    // A free unit is limited only by what is left.
    const int affordable = price > 0 ? heroMoney() / price : left;
    if (affordable < 1) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1057), MessageBoxUI::kYesOnly);
        return false;
    }
    const int top = std::min(left, affordable);
    if (top < 1) return false;
    if (UIScroll* slider = sliderOf(root)) {
        // The slider counts from 0 and followSlider adds 1. With 5 left, 700 gold and price 200,
        // affordable is 3, top is 3 and the slider runs from 0 to 2.
        slider->setMaxNum(top - 1);
        slider->setCurrentNum(0);
        slider->setShowAddAndReduce(true);
    }
    // Matches slider position 0, and is the count that gets sent if the layout has no slider.
    chosen = 1;
    root->setVisible(true);
    root->Top();
    if (UI* frame = root->findUI("FrameBase1")) {
        // The dialog is reused for row after row, so the previous icon goes before a new one is
        // added.
        frame->removeAllChildrenWithCleanup(true);
        UIData record;
        record.name = "tips_icon";
        record.type = 4;
        record.image = "Item.png";
        // Eight less than the frame, placed at 4,4 below, leaves a border of 4 on each side; the
        // clamp keeps a tiny frame from giving a negative size.
        record.width = std::max(0, frame->getWidth() - 8);
        record.height = std::max(0, frame->getHeight() - 8);
        if (UI* icon = record.createUI()) {
            frame->addChild(icon);
            icon->setPosition(4.f, 4.f);
            icon->setImageByFullPath(itemrow::iconPath(item), false);
            SetQualityAnim(icon, nullptr, &item, 1, 1.f, 1.f);
        }
    }
    if (UI* name = root->findUI("ItemName"))
        name->setText(itemrow::colouredOrWhite(item.quality, item.name), 20, 34);
    return true;
}

// Count and total follow the slider.
int followSlider(UI* root, int price) {
    UIScroll* slider = sliderOf(root);
    // Zero tells the callers to keep their count; a slider at its lowest position already gives 1.
    if (!slider) return 0;
    const int n = slider->getCurrentNum() + 1;
    setLabel(root, "NpcTrade_NumText1", SafeFormat("<C=255,255,255>  %d</C>", n));
    setLabel(root, "GoldNum1", SafeFormat("<C=255,255,255>  %d</C>", static_cast<long long>(n) * price));
    return n;
}

// The user data must be an OpenServerActiveData or null, since the cast cannot check it.
OpenServerActiveData* rowOf(UI* button) {
    return button ? static_cast<OpenServerActiveData*>(button->getUserData()) : nullptr;
}

int firstRewardItem(const OpenServerActiveData& row) {
    return row.rewards.empty() ? 0 : row.rewards[0].item;
}

}  // namespace

// ---- purchase ----

void CBuyItemUI::init() {
    m_root = buildDialog(kLayout, OnBtnBuyUI, OnbBitCloseM_buyUI, OnBtnBuyUIScrollDrag, m_initialised);
}

void CBuyItemUI::uninit() {
    buyItemID = buyItemCount = maxCount = perPrice = taskID = 0;
    m_root = nullptr;
    m_initialised = false;
}

void CBuyItemUI::setMainUI() {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(buyItemID);
    if (!item || !m_root) return;
    // OnBtnBuyUI takes the id from this tag, so it has to be set before the dialog shows.
    if (UI* ok = m_root->findUI("Button11")) ok->setTag(taskID);
    if (!fillDialog(m_root, *item, maxCount, perPrice, buyItemCount)) return;
    setLabel(m_root, "GoldNum", SafeFormat("<C=255,255,255>  %d</C>", perPrice));
    changeNumberOfBuy();
}

void CBuyItemUI::changeNumberOfBuy() {
    if (const int n = followSlider(m_root, perPrice)) buyItemCount = n;
}

// ---- exchange ----

void CExchangeItemUI::init() {
    m_root = buildDialog(kLayout, OnBtnExchangeUI, OnbBitCloseM_exchangeUI, OnBtnExchangeUIScrollDrag,
                         m_initialised);
}

void CExchangeItemUI::uninit() {
    exchangeItemID = echangeItemCount = maxCount = perPrice = exchangeTaskID = 0;
    m_root = nullptr;
    m_initialised = false;
}

void CExchangeItemUI::setMainUI() {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(exchangeItemID);
    if (!item || !m_root) return;
    if (UI* ok = m_root->findUI("Button11")) ok->setTag(exchangeTaskID);
    if (perPrice == 0) {
        // A free exchange needs no count: one unit at once.
        sendAward(exchangeTaskID, kActionExchange, 1);
        m_root->setVisible(false);
        return;
    }
    if (!fillDialog(m_root, *item, maxCount, perPrice, echangeItemCount)) return;
    changeNumberOfExchange();
}

void CExchangeItemUI::changeNumberOfExchange() {
    if (const int n = followSlider(m_root, perPrice)) echangeItemCount = n;
}

// ---- callbacks ----

void OnBtnToOpenBuyUI(UI* button, void*) {
    OpenServerActiveData* row = rowOf(button);
    if (!row) return;
    CBuyItemUI* d = CBuyItemUI::instance();
    d->setbuyItemID(firstRewardItem(*row));
    // Need 10 with progress 7 leaves 3; when nothing is left, fillDialog returns without showing
    // the dialog.
    d->setmaxCount(row->needCount - row->progress);
    d->setperPrice(row->activityValue1);
    d->settaskID(row->id);
    d->setMainUI();
}

void OnBtnToOpenExhangeUI(UI* button, void*) {
    OpenServerActiveData* row = rowOf(button);
    if (!row) return;
    CExchangeItemUI* d = CExchangeItemUI::instance();
    d->setexchangeItemID(firstRewardItem(*row));
    d->setmaxCount(row->needCount - row->progress);
    d->setperPrice(row->activityValue1);
    d->setexchangeTaskID(row->id);
    d->setMainUI();
}

void OnBtnBuyUI(UI* button, void*) {
    CBuyItemUI* d = &CBuyItemUI::object();
    sendAward(button ? button->getTag() : d->gettaskID(), kActionBuy, d->getbuyItemCount());
    if (d->getRoot()) d->getRoot()->setVisible(false);
}

void OnBtnExchangeUI(UI* button, void*) {
    CExchangeItemUI* d = &CExchangeItemUI::object();
    sendAward(button ? button->getTag() : d->getexchangeTaskID(), kActionExchange, d->getechangeItemCount());
    if (d->getRoot()) d->getRoot()->setVisible(false);
}

// Cancelling leaves the chosen count in place; fillDialog puts it back to 1 when the dialog is
// next shown.
void OnbBitCloseM_buyUI(UI*, void*) {
    if (UI* root = CBuyItemUI::object().getRoot()) root->setVisible(false);
}

void OnbBitCloseM_exchangeUI(UI*, void*) {
    if (UI* root = CExchangeItemUI::object().getRoot()) root->setVisible(false);
}

bool OnBtnBuyUIScrollDrag(UI*, float) {
    CBuyItemUI::object().changeNumberOfBuy();
    return false;
}

// The count is read afresh from the slider, so a skipped update does no harm: the next call
// catches up.
bool OnBtnExchangeUIScrollDrag(UI*, float) {
    CExchangeItemUI::object().changeNumberOfExchange();
    return false;
}
