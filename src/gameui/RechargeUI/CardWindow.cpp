/*
 * Shows a frame window with two tabs, of which one page is visible at a time, and runs the second
 * page itself. Opening the frame picks a page from a world flag; SwichPage() then shows one page,
 * hides the other and presses the matching tab. Each switch also makes CZhiZunCard request its
 * state, and the answer comes back through the handler at the end into UpdateInfo(), which fills
 * the award slots and picks the button. The page is a child of the frame, so the frame has to be
 * loaded first and both are released together.
 */
#include "gameui/RechargeUI/CardWindow.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/WelfareUI/RechargeMonthCard.h"
#include "protocol/player.h"

namespace {

constexpr const char* kFrame = "ZZJL_Back.ui";
constexpr const char* kPage = "ZZJL_Zunxiangka.ui";
constexpr int kTagClose = 2;

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

// A result code's text from (code, text) pairs; "Messsage:%d" for a code not listed.
template <size_t N>
std::string resultText(int code, const int (&pairs)[N][2]) {
    // The first matching pair wins. Code -3 gives text 3135 with the claim handler's table, but
    // "Messsage:-3" with the buy handler's, which has no such row.
    for (const auto& p : pairs)
        if (p[0] == code) return CText::GetText(p[1]);
    return SafeFormat("Messsage:%d", code);
}

}  // namespace

// ---- the frame -------------------------------------------------------------------------

void CYueKaZhiZunKaBack::Init() {
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI(kFrame);
    if (!m_root) m_root = ui->loadUIOrNull(kFrame, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    m_root->setMonopolizeTouch(true);
    // The position in this array becomes the widget's tag. Tags 0 and 1 must equal the page enum
    // and 2 must equal kTagClose, or the click handler would open the wrong page.
    const char* names[] = {"button_kedianji1", "button_kedianji2", "CloseButton1"};
    for (int tag = 0; tag < 3; ++tag) {
        panelroot::bindTagged(m_root, names[tag], &CYueKaZhiZunKaBackBtn, tag);
    }
    m_initialised = true;
    // The pages come after the frame is loaded, because CZhiZunCard::Init() looks the frame up in
    // the UI manager and gives up without it.
    CRechargeMonthCard::instance();
    CZhiZunCard::instance();
}

void CYueKaZhiZunKaBack::ShowUI(bool show) {
    if (!m_root) return;
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        SwichPage(Variant::instance()->getWorldVariantFlag(11, 1) != 0 ? CYueKaZhiZunKaBackType_ZhiZunKa
                                                                       : CYueKaZhiZunKaBackType_YueKa);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void CYueKaZhiZunKaBack::SwichPage(int page) {
    // The pages are switched even when the frame has no root; only the tabs need it. A value other
    // than 0 or 1 would hide both pages and release both tabs.
    CRechargeMonthCard::instance()->ShowMainUI(page == CYueKaZhiZunKaBackType_YueKa);
    CZhiZunCard::instance()->ShowUI(page == CYueKaZhiZunKaBackType_ZhiZunKa);
    if (!m_root) return;
    if (UI* tab = m_root->findUI("button_kedianji1")) tab->setDown(page == CYueKaZhiZunKaBackType_YueKa);
    if (UI* tab = m_root->findUI("button_kedianji2")) tab->setDown(page == CYueKaZhiZunKaBackType_ZhiZunKa);
}

void CYueKaZhiZunKaBack::isOpenZhunXiang(bool open) {
    panelroot::setShown(m_root, "button_kedianji2", open);
}

void CYueKaZhiZunKaBack::UnInit() {
    // The pages go with the frame: the supreme-card root is a child of it, and a pointer kept here
    // could outlive the widget.
    CRechargeMonthCard::instance()->UnInit();
    CZhiZunCard::object().UnInit();
    m_initialised = false;
    m_root = nullptr;
}

void CYueKaZhiZunKaBack::CYueKaZhiZunKaBackBtn(UI* widget, void*) {
    if (!widget) return;
    const int tag = widget->getTag();
    if (tag == kTagClose) {
        instance()->ShowUI(false);
    } else if (tag == CYueKaZhiZunKaBackType_YueKa || tag == CYueKaZhiZunKaBackType_ZhiZunKa) {
        instance()->SwichPage(tag);
    }
}

// ---- the supreme-card page -------------------------------------------------------------

void CZhiZunCard::Init() {
    UI* frame = UIManager::Instance()->findUI(kFrame);
    if (!frame) return;
    // A frame that is still held may already contain the page; looking for it first avoids loading
    // a second copy into the same frame.
    m_root = frame->findUI("ZZJL_Zunxiangka");
    if (!m_root) m_root = frame->loadChild(kPage);
    if (!m_root) return;
    m_root->setVisible(false);
    const char* names[] = {"button_31", "button_32", "button_33"};
    for (int tag = 0; tag < 3; ++tag) {
        panelroot::bindTagged(m_root, names[tag], &CZhiZunCardBtnFun, tag);
    }
    m_initialised = true;
}

void CZhiZunCard::ShowUI(bool show) {
    pk::U2GS_RequestPlayerEnjoyCardInfo{}.Send();
    if (m_root) m_root->setVisible(show);
}

// Answers that arrive before the page is built are dropped; ShowUI() asks again on the next
// switch.
void CZhiZunCard::UpdateInfo(const pk::GS2U_ResponsePlayerEnjoyCardInfo* info) {
    if (!info || !m_root) return;
    UI* first = m_root->findUI("null3");
    UI* second = m_root->findUI("GridBase1");
    if (first) BinFengHuoDongUIPageData::UpdateItemIcon(first, info->awardItemId, info->awardCount);
    if (second) {
        BinFengHuoDongUIPageData::UpdateItemIcon(second, info->bonusItemId, info->bonusCount);
        // Item id 0 means there is no bonus: the slot is emptied as well as hidden, so nothing of
        // an earlier bonus stays in it. A later answer with a bonus makes it visible again.
        if (info->bonusItemId == 0) {
            second->removeAllChildrenWithCleanup(true);
            second->setVisible(false);
        } else {
            second->setVisible(true);
        }
    }
    const char* names[] = {"button_31", "button_32", "button_33"};
    // The state is the index of the one button to show: state 1 shows button_32, whose tag 1
    // claims the award. A state outside 0 to 2 hides all three.
    for (int s = 0; s < 3; ++s)
        if (UI* b = m_root->findUI(names[s])) b->setVisible(info->state == s);
}

void CZhiZunCard::UnInit() {
    m_initialised = false;
    m_root = nullptr;
}

void CZhiZunCard::CZhiZunCardBtnFun(UI* widget, void*) {
    if (!widget) return;
    switch (widget->getTag()) {
        case 0:
            // Buying is left to the recharge window, opened here with the card's entry
            // preselected.
            CRechargeUI::instance()->ShowUI(true);
            CRechargeUI::instance()->AutoSelect(RechargeUIType_ZhiZunCard);
            break;
        case 1:
            pk::U2GS_RequestPlayerGetEnjoyCardAward{}.Send();
            break;
        default:
            break;
    }
}

// ---- handlers --------------------------------------------------------------------------

namespace pk {

void OnGS2U_ResponsePlayerEnjoyCardInfo(GS2U_ResponsePlayerEnjoyCardInfo* msg) {
    // A null message is passed on as it is, since UpdateInfo() checks for it.
    CZhiZunCard::instance()->UpdateInfo(msg);
}

void OnGS2U_ResponsePlayerGetEnjoyCardAward(GS2U_ResponsePlayerGetEnjoyCardAward* msg) {
    if (!msg) return;
    static const int texts[][2] = {{0, 3104}, {-1, 3105}, {-2, 3106}, {-3, 3135}};
    // Only the tip is shown here; the buttons change when the next card info reaches UpdateInfo().
    tip(resultText(msg->result, texts));
}

void OnGS2U_ResponsePlayerBuyEnjoyCard(GS2U_ResponsePlayerBuyEnjoyCard* msg) {
    if (!msg) return;
    static const int texts[][2] = {{0, 3101}, {-1, 3102}, {-2, 3103}};
    tip(resultText(msg->result, texts));
}

}  // namespace pk
