/*
 * Runs the daily recharge window as a request and a reply: showing it only sends a request, and
 * the server's gift message fills the cells and the progress bar before the panel opens. The
 * recharge and claim buttons follow player variant flags, refreshed through a subscription that
 * Init() adds and UnInit() clears. The recharged amount is not part of the gift message; it is
 * whatever setAmount() last stored, so it has to be set before the gift is handled.
 */
#include "gameui/EverydayRecharge/EverydayRecharge.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/GameMainUI.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"

namespace {
constexpr const char* kLayout = "meirishouchong.ui";
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onDailyRechargeFlags() {
    CEverydayRecharge::instance()->setButtonState();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CEverydayRecharge::Init() {
    g_listening.add(heroEvents().dailyRechargeFlagsChanged, &onDailyRechargeFlags);
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI(kLayout);
    if (m_root) {
        m_initialised = true;
        return;
    }
    m_root = ui->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    for (int i = 0; i < 5; ++i) {
        // Widget names count from 1 and m_cells from 0, so GridBase1 is m_cells[0]. A missing
        // widget leaves a null entry, which setItemInfo() skips.
        UI* cell = m_root->findUI(SafeFormat("GridBase%d", i + 1));
        m_cells[i] = cell;
        if (!cell) continue;
        UI* icon = panelroot::plainWidget("ItemIcon", cell->getWidth(), cell->getHeight(), UIType_Drawable,
                                          "Item.png");
        if (!icon) continue;
        icon->setPosition((cell->getWidth() - icon->getWidth()) / 2,
                          (cell->getHeight() - icon->getHeight()) / 2);
        // The icon is created at the cell's full size, so it has to let touches through to the
        // cell, which carries the handler.
        icon->setIgnoreTouch(true);
        cell->addChild(icon);
        cell->setEvent(TEventType_TouchEnded, &OnBtnSlelectItem, nullptr);
    }
    panelroot::bindTouch(m_root, "SC_AN1", &onBtn_RechargeClick1);
    panelroot::bindTouch(m_root, "SC_AN21", &OnBtnGetEverdayAwared);
    panelroot::bindTouch(m_root, "CloseButton1", &OnBtnCloseEverydayUI);
    m_initialised = true;
}

void CEverydayRecharge::showEverydayRechargeUI(bool show) {
    if (!m_root) return;
    if (show) {
        pk::U2GS_RechargeEverDayGif{}.Send();
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void CEverydayRecharge::setItemInfo(int cell, int item, int count) {
    if (cell < 0 || cell >= 5 || !m_cells[cell]) return;
    UI* icon = m_cells[cell]->findUI("ItemIcon");
    const ItemData* row = ItemCfg::instance()->findItemDataByID(item);
    // An item id without a table row leaves the cell as it was, including its old icon, tag and
    // count.
    if (!icon || !row) return;
    // These three item types have their pictures in the equipment icon folder; the rest use the
    // item folder.
    const bool equipment = row->itemType == 15 || row->itemType == 16 || row->itemType == 17;
    icon->setImageByFullPath(
        SafeFormat(equipment ? "Icon/EquipmentIcon/%s" : "Icon/ItemIcon/%s", row->iconFile.c_str()), false);
    icon->setVisible(true);
    m_cells[cell]->setTag(item);
    SetQualityAnim(icon, nullptr, row, 1, 1.0f, 1.0f);
    // A count of 0 clears the text instead of printing "0".
    icon->setText(count != 0 ? SafeFormat("%d", count) : std::string(), 0, 68);
}

void CEverydayRecharge::setRechargeAmout(int target) {
    UI* bar = panelroot::child(m_root, "slot_grow11");
    UI* text = panelroot::child(m_root, "null3");
    if (!bar || !text) return;
    // The server sends a positive target; a zero one shows a full bar instead of dividing by it.
    double ratio = target > 0 ? static_cast<double>(m_amount) / target : 1.0;
    // Amount 30 of target 60 clips the bar to half its width; 80 of 60 gives 1.33 and is cut to a
    // full bar, and a negative amount gives an empty one.
    if (ratio > 1.0) ratio = 1.0;
    if (ratio < 0.0) ratio = 0.0;
    bar->SetClip(
        eng::Rect(0, 0, static_cast<float>(bar->getWidth() * ratio), static_cast<float>(bar->getHeight())));
    // The cap is stored, not just displayed: with 80 of 60 the text reads "60 / 60" and
    // getAmount() returns 60 from then on.
    if (target < m_amount) m_amount = target;
    text->setText(SafeFormat("%d / %d", m_amount, target));
}

void CEverydayRecharge::InitItemInfo(const pk::GS2U_RechargeEverDayGift* gift) {
    if (!gift || !m_root) return;
    const int pairs[5][2] = {{gift->itemId1, gift->count1},
                             {gift->itemId2, gift->count2},
                             {gift->itemId3, gift->count3},
                             {gift->itemId4, gift->count4},
                             {gift->itemId5, gift->count5}};
    for (int i = 0; i < 5; ++i) setItemInfo(i, pairs[i][0], pairs[i][1]);
    setRechargeAmout(gift->targetAmount);
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
}

// Reached but not claimed shows only the claim button, neither flag shows only the recharge
// button, and once claimed both are hidden. If either button is missing, the method returns before
// it gets to the HUD shortcut.
void CEverydayRecharge::setButtonState() {
    UI* recharge = panelroot::child(m_root, "SC_AN1");
    UI* claim = panelroot::child(m_root, "SC_AN21");
    if (!recharge || !claim) return;
    const Variant* v = Variant::instance();
    const bool reached = v->getPlayerVariantFlag(1, 28) != 0;
    const bool claimed = v->getPlayerVariantFlag(1, 29) != 0;
    recharge->setVisible(!reached && !claimed);
    claim->setVisible(reached && !claimed);
    // The HUD shortcut is touched only while flag 31 is set; otherwise it keeps its present state.
    if (v->getPlayerVariantFlag(1, 31) != 0)
        CGameMainUI::object().showMainShortBtn(CGameMainUI::eMainShortBtn_FirstCharge, !claimed);
}

void CEverydayRecharge::UnInit() {
    // Unsubscribe first, so that no flag change calls setButtonState() once the root is gone.
    g_listening.clear();
    m_initialised = false;
    m_isGetAwared = false;
    m_amount = 0;
    m_root = nullptr;
    for (UI*& c : m_cells) c = nullptr;
}

void onBtn_RechargeClick1(UI*, void*) {
    CEverydayRecharge::instance()->showEverydayRechargeUI(false);
    CRechargeUI::instance()->ShowUI(true);
}

void OnBtnGetEverdayAwared(UI*, void*) {
    // The window closes without waiting for the reply, whose handler does nothing; the buttons
    // change when the daily flags do.
    pk::U2GS_GetRechargeEverDayGif{}.Send();
    CEverydayRecharge::instance()->showEverydayRechargeUI(false);
}

void OnBtnCloseEverydayUI(UI*, void*) {
    CEverydayRecharge::instance()->showEverydayRechargeUI(false);
}

namespace pk {

void OnGS2U_RechargeEverDayGift(GS2U_RechargeEverDayGift* msg) {
    if (msg) CEverydayRecharge::instance()->InitItemInfo(msg);
}

void OnGS2U_GetRechargeEverDayGif(GS2U_GetRechargeEverDayGif*) {}

void OnGS2U_RechargeEverDayTip(GS2U_RechargeEverDayTip*) {
    CIconRemindPage::instance()->addIcon(Icon_EverydayRecharge, nullptr);
}

}  // namespace pk
