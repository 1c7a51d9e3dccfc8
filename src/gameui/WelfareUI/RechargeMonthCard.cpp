// The month-card page and its three messages.
#include "gameui/WelfareUI/RechargeMonthCard.h"

#include <cstdint>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/RechargeUI/CardWindow.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"

namespace {

// Drives the month-card page: showing it sends an info request, and UpdateInfo fills the page when
// the reply arrives. The state in that reply then rules the page, choosing which of three buttons
// is visible and what a tap on it does: claim, show a tip, or ask whether to go on to the recharge
// window. The page is a child of the back window, which must be loaded before init runs.
constexpr const char* kBackFile = "ZZJL_Back.ui";
constexpr const char* kPageFile = "ZZJL_Yueka.ui";
constexpr int kTagAction = 1;
constexpr int kTagClose = 2;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void openRecharge() {
    CRechargeUI::instance()->ShowUI(true);
}

}  // namespace

void CRechargeMonthCard::init() {
    UI* back = UIManager::Instance()->findUI(kBackFile);
    // Without the back window, or if the page fails to load, init leaves m_initialised false.
    if (!back) return;
    m_pPage = back->loadChild(kPageFile);
    if (!m_pPage) return;
    UI* root = m_pPage;
    panelroot::bindTagged(root, "CloseButton1", &CRechargeMonthCard::CRechargeMonthCardBtnFun, kTagClose,
                          TEventType_TouchBegan);
    // Shown by the card window's page switch.
    m_pPage->setVisible(false);
    // Slots and names are paired by index, so both lists must keep the same order. The buttons
    // share one tag and one handler because GetTodayMoney acts on the state, not on the button
    // tapped.
    UI** slots[3] = {&m_pBuyBtn, &m_pGetBtn, &m_pGotBtn};
    const char* names[3] = {"button_31", "button_32", "button_33"};
    for (int i = 0; i < 3; ++i) {
        *slots[i] = root->findUI(names[i]);
        if (!*slots[i]) continue;
        (*slots[i])->setTag(kTagAction);
        (*slots[i])->setEvent(TEventType_TouchBegan, &CRechargeMonthCard::CRechargeMonthCardBtnFun, nullptr);
    }
    m_pStateText = root->findUI("null1");
    m_initialised = true;
}

void CRechargeMonthCard::UnInit() {
    m_initialised = false;
    // Pointers are dropped without a release: init took no reference of its own, and the page
    // belongs to the back window's tree.
    m_pBuyBtn = m_pPage = m_pGetBtn = m_pStateText = m_pGotBtn = nullptr;
    m_nInfoValue = 0;
}

void CRechargeMonthCard::ShowMainUI(bool show) {
    if (!m_pPage) return;
    // The page appears at once with its previous contents; the reply fills in the new ones later.
    if (show) SendToOpenUI();
    m_pPage->setVisible(show);
}

void CRechargeMonthCard::SendToOpenUI() {
    pk::U2GS_RequestMonthCardInfo().Send();
}

void CRechargeMonthCard::SendToGet() {
    pk::U2GS_RequestGetMonthCardAward().Send();
}

void CRechargeMonthCard::SendToBuy() {
    pk::U2GS_RequestBuyMonthCard().Send();
}

void CRechargeMonthCard::GetTodayMoney() {
    // Acts on the state of the last info reply, or on 0 before the first one. State 0 sends
    // nothing to the server: the answer to the question goes to gShiFouHuaQianGouMain.
    switch (m_nState) {
        case 1:
            SendToGet();
            break;
        case 2:
            tip(2485);
            break;
        case 0:
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2484), MessageBoxUI::kYesNo,
                                       &gShiFouHuaQianGouMain, nullptr, nullptr, 34);
            break;
        default:
            break;
    }
}

void CRechargeMonthCard::fillCell(UI* cell, int itemId, int count) {
    if (!cell) return;
    // The children are named "item" and "number" only: neither name is a picture to look up.
    UI* image = panelroot::namedSubImage(cell, 20, "item");
    if (!image) return;
    // Touch has to be on for the tap event set below, which opens the item's tips.
    image->setIgnoreTouch(false);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (!item) return;
    // The folder follows from the icon's file name: one with "eq" anywhere in it is taken from the
    // equipment icons, the rest from the item icons.
    const bool equip = item->iconFile.find("eq") != std::string::npos;
    image->setImageByFullPath(
        SafeFormat(equip ? "Icon/EquipmentIcon/%s" : "Icon/ItemIcon/%s", item->iconFile), true);
    image->setPosition((cell->getWidth() - image->getWidth()) / 2,
                       (cell->getHeight() - image->getHeight()) / 2);
    image->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(item));
    SetQualityAnim(image, nullptr, item, 1, 1.f, 1.f);
    if (UI* label = panelroot::namedSubImage(image, 20, "number")) {
        label->setText(
            SafeFormat("%d", count), 18,
            eng::Size(static_cast<float>(label->getWidth()), static_cast<float>(label->getHeight())), 36,
            false);
        // Lines the label's right edge up with the icon's: an icon 60 wide and a label 40 wide
        // give x = 20.
        label->setPosition(image->getWidth() - label->getWidth(), 0);
    }
}

void CRechargeMonthCard::UpdateInfo(const pk::GS2U_ResponseMonthCardInfo* info) {
    if (!info) return;
    // Stored before the page check, so the state is up to date even when a reply comes while no
    // page is built.
    m_nInfoValue = info->cardValue;
    m_nState = info->cardState;
    if (!m_pPage) return;
    UI* root = m_pPage;
    if (UI* days = root->findUI("null2")) {
        // Green marks a claimable day and red the other states. State 1 with 12 of 30 gives a
        // green "12/30", followed by text 114.
        const char* format = info->cardState == 1 ? "<C=0,255,0>%d/%d" : "<C=255,0,0>%d/%d";
        days->setText(SafeFormat(format, info->dayCount, info->dayTotal) + CText::GetText(114));
    }
    fillCell(root->findUI("null3"), info->awardItemId1, info->awardCount1);
    if (UI* second = root->findUI("GridBase1")) {
        // A later reply with a second item shows the cell again.
        second->setVisible(info->awardItemId2 != 0);
        if (info->awardItemId2 != 0) fillCell(second, info->awardItemId2, info->awardCount2);
    }
    if (m_pBuyBtn) m_pBuyBtn->setVisible(m_nState == 0);
    if (m_pGetBtn) m_pGetBtn->setVisible(m_nState == 1);
    if (m_pGotBtn) m_pGotBtn->setVisible(m_nState == 2);
    if (m_pStateText) {
        // A state outside 0 to 2 hides all three buttons and falls to text id 0.
        const int text = m_nState == 0 ? 2500 : m_nState == 1 ? 2498 : m_nState == 2 ? 2499 : 0;
        m_pStateText->setText(CText::GetText(text));
    }
}

void CRechargeMonthCard::CRechargeMonthCardBtnFun(UI* widget, void*) {
    if (!widget) return;
    if (widget->getTag() == kTagAction)
        instance()->GetTodayMoney();
    else if (widget->getTag() == kTagClose)
        instance()->ShowMainUI(false);
}

void gShiFouHuaQianGouMain(enMSG answer, void*, void*) {
    // An answer other than yes leaves the windows as they are. On yes the card window is closed
    // first, then the recharge window is opened, and AutoSelect picks the month card in it.
    if (answer != enMSG_Yes) return;
    CZhiZunCard::instance()->ShowUI(false);
    openRecharge();
    CRechargeUI::instance()->AutoSelect(RechargeUIType_MonthCard);
}

void gShiFouGouMaiVip(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) VIPZORUI::instance()->IsShowUI(true, VIPPanel_Welfare);
}

void pk::OnGS2U_ResponseMonthCardInfo(pk::GS2U_ResponseMonthCardInfo* msg) {
    if (msg) CRechargeMonthCard::instance()->UpdateInfo(msg);
}

void pk::OnGS2U_ResponseGetMonthCardAward(pk::GS2U_ResponseGetMonthCardAward* msg) {
    if (!msg) return;
    // Pairs each claim result with its text, so a new result code needs just one more entry. A
    // result of -3 shows 2505; one not in the table leaves the id at 0.
    static const struct {
        int result;
        int text;
    } kTips[] = {{0, 2487}, {-1, 2485}, {-2, 2486}, {-3, 2505}, {-4, 2506}, {-5, 2491}};
    int text = 0;
    for (const auto& t : kTips)
        if (t.result == msg->result) text = t.text;
    tip(text);
}

void pk::OnGS2U_ResponseBuyMonthCard(pk::GS2U_ResponseBuyMonthCard* msg) {
    if (!msg) return;
    // Result -2 also opens the recharge window after its tip. Unlike the claim reply, an unknown
    // result is shown with its raw number.
    switch (msg->result) {
        case 0:
            tip(2488);
            break;
        case -1:
            tip(2489);
            break;
        case -2:
            tip(2490);
            openRecharge();
            break;
        case -3:
            tip(2491);
            break;
        default:
            MessageTips::instance()->showMessageTips(SafeFormat("Error:%d", static_cast<int>(msg->result)));
            break;
    }
}
