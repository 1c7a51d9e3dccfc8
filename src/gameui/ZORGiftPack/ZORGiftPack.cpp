// The wheel bag window: taking one or all prizes into the main bag.
#include "gameui/ZORGiftPack/ZORGiftPack.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "game/Item/BagState.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ZORGift/ZORGift.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "ZOR_XZPBG.ui";

// A negative index from getFirstFreeCell counts as a full bag; cell 0 is a valid free cell, hence
// >= 0.
bool mainBagHasRoom() {
    return BagState::getFirstFreeCell(ItemLocation_Bag) >= 0;
}

void bind(UI* root, const char* name, int tag) {
    panelroot::bindTagged(root, name, &CZORGiftPack::ZORGiftPackBtn, tag);
}

}  // namespace

// m_initialised is set last, so it stays false when the panel or its list is not found, even
// though m_root may already be kept.
void CZORGiftPack::Init() {
    m_root = panelroot::handledPanel(kLayout, false, true);
    if (!m_root) return;
    m_list = dynamic_cast<UIScrollView*>(m_root->findUI("PanelBase31"));
    if (!m_list) return;
    m_list->SetScrollType(4);
    bind(m_root, "button_31", ZORGiftBtn_TakeOne);
    bind(m_root, "button_32", ZORGiftBtn_TakeAll);
    bind(m_root, "button_33", ZORGiftBtn_ShowWheel);
    m_initialised = true;
}

void CZORGiftPack::UnInit() {
    m_root = nullptr;
    m_list = nullptr;
    m_initialised = false;
}

void CZORGiftPack::Show(bool show) {
    if (!m_root) return;
    if (!show) {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
        return;
    }
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    if (m_list) m_list->resetStartPos();
    if (ItemBag* bag = ItemBag::existing())
        if (ItemPage* page = bag->getZORBagPage()) page->show(true);
}

void CZORGiftPack::ZORGiftPackBtn(UI* widget, void*) {
    if (!widget) return;
    CZORGiftPack* p = &object();
    switch (widget->getTag()) {
        case ZORGiftBtn_TakeOne:
            // One free cell is enough for either button. Take-all uses the same test and does not
            // compare the number of prizes with the room left.
            if (!mainBagHasRoom()) return showTextTip(2505);
            p->SendSoloGet();
            break;
        case ZORGiftBtn_TakeAll:
            if (!mainBagHasRoom()) return showTextTip(2505);
            p->SendAllGet();
            break;
        case ZORGiftBtn_ShowWheel:
            p->CloseSelectCell();
            CZORGift::object().SwichPage(ZORGiftBtn_ShowWheel);
            break;
        default:
            break;
    }
}

// -1 means no cell is chosen and gets a tip, while another index outside the bag is dropped
// silently: 0 to 48 are sent, 49 is not.
void CZORGiftPack::SendSoloGet() {
    if (m_selectedCell == -1) return showTextTip(2135);
    if (m_selectedCell < 0 || m_selectedCell >= kCells) return;
    pk::RequestMoveWheelBagItem m;
    m.cellIndex = m_selectedCell;
    m.Send();
    // Forgetting the choice right after sending makes a second tap show the tip instead of asking
    // for the same cell again.
    CloseSelectCell();
}

void CZORGiftPack::SendAllGet() {
    pk::RequestMoveAllWheelBagItem m;
    m.Send();
    Log::GetInstance()->info_out("wheel bag: take all sent");
    CloseSelectCell();
}

// The index is reset before the list is checked, so the choice is forgotten even when there is no
// widget whose mark could be hidden.
void CZORGiftPack::CloseSelectCell() {
    m_selectedCell = -1;
    if (!m_list) return;
    UI* tree = m_list->findUI("ZOR_ZPBG2.ui");
    panelroot::setShown(tree, "Selected", false);
}
