/*
 * Polls the bag and shows one use-all notice at a time. Update picks the kind, setImage draws its
 * icon and binds the tap with a small number for that kind, and Show opens or closes the panel.
 * That number travels as user data through the tap and the question box into the request. The
 * server's answer hides the notice, after which the next Update looks at the bag afresh.
 */
#include "gameui/ItemBagNotifyUI.h"

#include <cstdint>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Actor.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Item/BagState.h"
#include "gameui/Target.h"
#include "protocol/player.h"

namespace {

constexpr int kHandleStyle = 16;
constexpr int kTextTitle = 36, kTextQuestion = 2517, kTextCoinBags = 2515, kTextGiftCards = 2516;
constexpr int kAskAlign = 34;

UI* noticeIcon(UI* root) {
    UI* base = panelroot::child(root, "GridBase1");
    return panelroot::child(base, "notifyui");
}

bool inCrossServer() {
    return CrossServerState::get().isInCrossServerMap();
}

}  // namespace

// A second call with the panel already built keeps the widgets and resets just the shown flag.
void ItemBagNotifyUI::init() {
    if (!m_root) {
        m_root = UIManager::Instance()->loadUI(kFile, false, -1);
        if (UI* base = panelroot::child(m_root, "GridBase1")) {
            // The layout's own children give way to one widget as large as the base; noticeIcon
            // later finds it by the name set here.
            base->removeAllChildrenWithCleanup(true);
            UIData record;
            record.name = "notifyui";
            record.width = base->getWidth();
            record.height = base->getHeight();
            if (UI* icon = record.createUI()) base->addChild(icon);
        }
        if (m_root) {
            m_root->setVisible(false);
            CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, kHandleStyle, false);
        }
    }
    m_shown = false;
}

void ItemBagNotifyUI::uninit() {
    if (m_root) {
        // Unregistered before the widget is removed, so the handle does not keep an entry for a
        // removed panel.
        CMainUIOpenCloseHandle::instance()->DelHandleUI(m_root);
        m_root->removeFromParentAndCleanup(true);
        m_root = nullptr;
    }
    m_kind = 0;
    m_shown = false;
}

bool ItemBagNotifyUI::CanNotify(int useType) const {
    return BagState::isItemInItemPage(ItemLocation_Bag, useType);
}

void ItemBagNotifyUI::Update(float) {
    // While a notice is up, only its own kind is checked. Gift cards gained during a coin bag
    // notice wait until that one closes, and a later Update picks them up.
    if (m_shown) {
        if ((m_kind == kGiftCards && !CanNotify(kGiftCards)) ||
            (m_kind == kCoinBags && !CanNotify(kCoinBags))) {
            m_kind = 0;
            Show(false);
        }
        return;
    }
    // Gift cards win when the bag holds both kinds.
    const int kind = CanNotify(kGiftCards) ? kGiftCards : CanNotify(kCoinBags) ? kCoinBags : 0;
    if (!kind) return;
    m_kind = kind;
    setImage(kind);
    Show(true);
}

void ItemBagNotifyUI::setImage(int kind) {
    UI* icon = noticeIcon(m_root);
    if (!icon) return;
    icon->removeAllChildrenWithCleanup(true);
    drawQualityEffectt(icon);
    icon->setImageByFullPath(kind == kGiftCards ? "Icon/ItemIcon/i69.png" : "Icon/ItemIcon/i597.png", false);
    // The number is stored in the pointer itself, so nothing is allocated or freed: use type 16
    // becomes 1 and use type 10 becomes 2.
    const intptr_t useAll = kind == kGiftCards ? 1 : 2;
    icon->setEvent(TEventType_TouchEnded, &UseItemNeedShow, reinterpret_cast<void*>(useAll));
}

void ItemBagNotifyUI::Show(bool open) {
    // Set before the root and map checks, so the flag records what was asked for. On a
    // cross-server map the panel is closed even when open is true.
    m_shown = open;
    if (!m_root) return;
    if (open && !inCrossServer())
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

void UseItemNeedShow(UI*, void* useAllKind) {
    // A value other than 2 reads as gift cards.
    const int word = reinterpret_cast<intptr_t>(useAllKind) == 2 ? kTextCoinBags : kTextGiftCards;
    const std::string what = CText::GetText(word);
    MessageBoxUI::UIMessageBox(CText::GetText(kTextTitle),
                               SafeFormat(CText::GetText(kTextQuestion).c_str(), what, what), 3, &UseItemReq,
                               nullptr, useAllKind, kAskAlign);
}

void UseItemReq(enMSG answer, void*, void* useAllKind) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_UseAllGiftCardsOrCoinBags ask;
    ask.itemKind = static_cast<int8_t>(reinterpret_cast<intptr_t>(useAllKind));
    ask.Send();
}

void pk::OnGS2U_UseAllGiftCardsOrCoinBagsResult(pk::GS2U_UseAllGiftCardsOrCoinBagsResult*) {
    // The result's content is not read. If the bag still holds either kind, Update opens the
    // notice again.
    ItemBagNotifyUI::object().Show(false);
}
