// The first-recharge gift window.
#include "gameui/FirstRechargeGiftUI/FirstRechargeGiftUI.h"

#include <cstdint>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/GameMainUI.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/VIPZORUI/GiftTips.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "ShouChong.ui";
constexpr int kEntries = 6;
constexpr int kFocusAnim = 63;

struct GiftFlags {
    TGiftType type;
    int availableBit;  // of player variant 3
    int claimedBit;    // of player variant 1
    const char* tab;
};
// Each row ties a gift to its two server bits and its tab. The second gift, for example, is open
// when bit 30 of variant 3 is set and claimed when bit 30 of variant 1 is set. The order matters:
// open picks the first unclaimed row, and init pairs the rows with the day callbacks by index.
constexpr GiftFlags kGifts[] = {
    {TGiftType_FirstRecharge1, 29, 1, "button_31"},
    {TGiftType_FirstRecharge2, 30, 30, "button_32"},
    {TGiftType_FirstRecharge3, 31, 31, "button_33"},
};

// Returns a pointer into kGifts itself, not a copy, which lets setButtonState find the current tab
// by comparing addresses. A type outside the table gives null, and then isAvailable and isClaimed
// answer false.
const GiftFlags* flagsOf(TGiftType type) {
    for (const GiftFlags& g : kGifts)
        if (g.type == type) return &g;
    return nullptr;
}

// A missing hero counts as level 0. Both 0 and kNoVip mean that nothing has been recharged yet, so
// the window offers the recharge button.
bool heroRecharged() {
    CHero* hero = currentHero();
    const int level = hero ? hero->getVIPInfo()->level : 0;
    return level > 0 && level != VIPZORUI::kNoVip;
}

using panelroot::child;

}  // namespace

bool CFirstRechargeGiftUI::getIsSet() {
    return object().m_isSet;
}
void CFirstRechargeGiftUI::setIsSet(bool set) {
    object().m_isSet = set;
}

bool CFirstRechargeGiftUI::isAvailable(TGiftType type) {
    const GiftFlags* g = flagsOf(type);
    return g && Variant::instance()->getPlayerVariantFlag(3, g->availableBit) != 0;
}

bool CFirstRechargeGiftUI::isClaimed(TGiftType type) {
    const GiftFlags* g = flagsOf(type);
    return g && Variant::instance()->getPlayerVariantFlag(1, g->claimedBit) != 0;
}

void CFirstRechargeGiftUI::init() {
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    // The callbacks and the window handle are set up once per life of the window; uninit clears
    // the flag, so the next open does this work again.
    if (m_initialised) return;
    m_initialised = true;
    if (m_root) {
        m_root->setVisible(false);
        m_root->setMonopolizeTouch(true);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
        if (UI* b = child(m_root, "chongzhi"))
            b->setEvent(TEventType_TouchEnded, &onBtn_RechargeClick, nullptr);
        if (UI* b = child(m_root, "SC_AN21"))
            b->setEvent(TEventType_TouchEnded, &onBtn_RecievePrize, nullptr);
        if (UI* b = child(m_root, "wait")) b->setEvent(TEventType_TouchEnded, &onBtn_Close, nullptr);
        const UIEventFun days[] = {&onBtn_FirstDay, &onBtn_SecondDay, &onBtn_ThirdDay};
        // Tab i gets callback i, so days must keep the order of kGifts.
        for (int i = 0; i < 3; ++i) {
            if (UI* tab = child(m_root, kGifts[i].tab)) {
                tab->setEvent(TEventType_TouchEnded, days[i], nullptr);
                tab->setPlayEffect(true);
                tab->setUIEffectType(UIMusicEffect_Close);
            }
        }
    }
    init_gift(TGiftType_FirstRecharge1);
}

// The gift is chosen before anything is drawn, because both setButtonState and init_gift depend on
// m_curGiftType. If all three are claimed, the loop changes nothing and the last viewed gift stays
// selected.
void CFirstRechargeGiftUI::open() {
    if (!m_initialised) init();
    for (const GiftFlags& g : kGifts) {
        if (!isClaimed(g.type)) {
            m_curGiftType = g.type;
            break;
        }
    }
    setButtonState();
    init_gift(m_curGiftType);
    if (m_root) CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    m_shown = true;
}

void CFirstRechargeGiftUI::close() {
    // The item tooltip is hidden along with the window, so it does not stay on screen without the
    // frame it belongs to.
    ItemTipsUI::instance()->show(false);
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    m_shown = false;
}

void CFirstRechargeGiftUI::uninit() {
    m_root = nullptr;
    m_shown = false;
    m_initialised = false;
    // With the baseline flag cleared, the next value of variant 1 is taken as a new starting point
    // and is not compared as a change.
    m_isSet = false;
    m_curGiftType = TGiftType_FirstRecharge1;
}

void CFirstRechargeGiftUI::viewGift(TGiftType type) {
    if (type == m_curGiftType) return;
    m_curGiftType = type;
    init_gift(type);
}

// Fills up to kEntries frames: a gift with 4 items fills 4, one with 9 fills the first 6. It
// redraws only the items; the buttons and tabs are the work of setButtonState.
void CFirstRechargeGiftUI::init_gift(TGiftType type) {
    const CGiftInfo* gift = CRechargeGift::instance()->getGift(type);
    if (!m_root || !gift) return;
    const int n =
        static_cast<int>(gift->items.size()) < kEntries ? static_cast<int>(gift->items.size()) : kEntries;
    for (int i = 0; i < n; ++i) {
        const CGiftInfo::SItemInfo& entry = gift->items[i];
        UI* frame = child(m_root, SafeFormat("FrameBase%d", i + 1).c_str());
        if (!frame) continue;
        // The id, not the entry: a reloaded table must not leave the frame pointing at freed rows.
        frame->setEvent(TEventType_TouchEnded, &onBtn_ItemClick,
                        reinterpret_cast<void*>(static_cast<intptr_t>(entry.item)));
        // The quality animation, count, lock and focus effect are all added as children below, so
        // the old ones must go first or they would pile up with each change of tab.
        frame->removeAllChildrenWithCleanup(true);
        frame->setSubImage(3, "UI/LRes/GridBase.png");
        const ItemData* data = giftui::campRow(ItemCfg::instance()->findItemDataByID(entry.item));
        // An id without a usable row leaves the frame with its base image and click event, but no
        // icon, count or effects.
        if (!data) continue;
        frame->setSubImage(
            2, (data->itemType == 15 ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + data->iconFile);
        frame->setTag(entry.item);
        drawQualityEffect(frame, data->quality);
        if (UIText* count = UIText::initUITextWithString(SafeFormat("%d", entry.count), 18.f, eng::Size(0, 0),
                                                         68, true)) {
            // Aligns the count with the right edge: in a frame 64 wide, a label 20 wide starts at
            // x 44.
            count->setPosition(frame->getWidth() - count->getWidth(), 0);
            frame->addChild(count);
        }
        if (entry.bind) {
            UIData rec;
            rec.name = "ItemBindLockIcon";
            rec.width = 24;
            rec.height = 24;
            rec.align = UIAlignBits(4);
            if (UI* lock = rec.createUI()) {
                lock->setPosition(4, 4);
                lock->setIgnoreTouch(true);
                lock->setImageByFullPath("UI/LRes/PlayerTrade_Lock.png", false);
                frame->addChild(lock);
            }
        }
        if (entry.flash) {
            UIData rec;
            rec.type = UIType_Animation;
            rec.name = "FocusRectAnimation";
            if (auto* focus = dynamic_cast<UIAnimation*>(rec.createUI())) {
                focus->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, kFocusAnim, 1.f, -1, 0, 1);
                // The animation is fitted to the frame's size and then placed at the frame's
                // centre.
                focus->coverBox(kFocusAnim, static_cast<float>(frame->getWidth()),
                                static_cast<float>(frame->getHeight()));
                focus->setPosition(frame->getWidth() / 2, frame->getHeight() / 2);
                frame->addChild(focus);
            }
        }
    }
}

// Works on the shared object, so it can be called from events as well as from open. For a
// recharged hero exactly one of three widgets is shown: claimed is tested first, then available,
// and otherwise the not-yet widget. Without a recharge only the recharge button is visible.
void CFirstRechargeGiftUI::setButtonState() {
    CFirstRechargeGiftUI* self = &object();
    UI* root = self->m_root;
    if (!root) return;
    UI* recharge = child(root, "chongzhi");
    UI* claim = child(root, "SC_AN21");
    UI* notYet = child(root, "SC_AN31");
    UI* claimed = child(root, "SC_AN32");
    if (heroRecharged()) {
        // Everything is hidden first, so the branch below has to show just the one widget that
        // applies.
        for (UI* w : {recharge, claim, notYet, claimed}) panelroot::setShown(w, false);
        for (UI* w : {notYet, claimed})
            if (w) w->setEnable(false);
        const TGiftType type = self->m_curGiftType;
        if (isClaimed(type))
            panelroot::setShown(claimed, true);
        else if (isAvailable(type))
            panelroot::setShown(claim, true);
        else
            panelroot::setShown(notYet, true);
    } else {
        panelroot::setShown(recharge, true);
        for (UI* w : {claim, notYet, claimed}) panelroot::setShown(w, false);
    }
    const GiftFlags* current = flagsOf(self->m_curGiftType);
    if (!current) return;
    // Both sides point into kGifts, so the addresses match for exactly one row and one tab is
    // drawn pressed.
    for (const GiftFlags& g : kGifts)
        if (UI* tab = child(root, g.tab)) tab->setDown(&g == current);
}

// Each call adds another animation child, so a caller that redraws a widget must clear its
// children beforehand, as init_gift does.
void drawQualityEffect(UI* widget, int quality) {
    if (!widget) return;
    UIData rec;
    rec.type = UIType_Animation;
    rec.name = "qualityIcon";
    rec.width = widget->getWidth();
    rec.height = widget->getHeight();
    rec.align = UIAlignBits(4);
    auto* anim = dynamic_cast<UIAnimation*>(rec.createUI());
    if (!anim) return;
    anim->setPosition(0, 0);
    anim->setIgnoreTouch(true);
    widget->addChild(anim, 0);
    // For quality 0 the animation is already attached but stays hidden and gets no animation data.
    if (quality == 0) {
        anim->setVisible(false);
        return;
    }
    // Qualities 1 to 5 map to ids 9 to 13, so quality 3 plays 11. Any other value that gets here,
    // such as 7 or a negative one, falls back to 8.
    const int id = quality >= 1 && quality <= 5 ? 8 + quality : 8;
    anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, id, 1.f, -1, 0, 1);
    anim->setVisible(true);
}

// ---- callbacks ----

void onBtn_RechargeClick(UI*, void*) {
    CFirstRechargeGiftUI::object().close();
    CRechargeUI::instance()->ShowUI(true);
}

// Sends the request for the gift on display and changes nothing locally. The buttons are redrawn
// when a change of variant 3 arrives through listenToModels.
void onBtn_RecievePrize(UI*, void*) {
    pk::U2GS_RequestRechargeGift ask;
    ask.giftType = static_cast<int8_t>(CFirstRechargeGiftUI::object().getCurGiftType());
    ask.Send();
    Log::GetInstance()->info_out("first-recharge gift %d: claim sent", static_cast<int>(ask.giftType));
}

void onBtn_Close(UI*, void*) {
    CFirstRechargeGiftUI::object().close();
}

namespace {
// The buttons are refreshed after viewGift because they depend on the gift it selects. They are
// refreshed even if the same day was touched, which puts the pressed tab right again.
void showDay(TGiftType type) {
    CFirstRechargeGiftUI::object().viewGift(type);
    CFirstRechargeGiftUI::setButtonState();
}
}  // namespace

void onBtn_FirstDay(UI*, void*) {
    showDay(TGiftType_FirstRecharge1);
}
void onBtn_SecondDay(UI*, void*) {
    showDay(TGiftType_FirstRecharge2);
}
void onBtn_ThirdDay(UI*, void*) {
    showDay(TGiftType_FirstRecharge3);
}

// The item id travels in the data pointer and is looked up anew at each click, then mapped through
// campRow again so that the tooltip matches the icon drawn by init_gift.
void onBtn_ItemClick(UI* frame, void* data) {
    const ItemData* row =
        ItemCfg::instance()->findItemDataByID(static_cast<int>(reinterpret_cast<intptr_t>(data)));
    onTipsColse(nullptr, nullptr);
    if (!row) return;
    row = giftui::campRow(row);
    if (!row) return;
    // Equipment has its own tooltip, so this branch returns before the ordinary item tooltip would
    // be shown.
    if (itemrow::isEquipment(*row)) {
        giftui::showRewardTips(*row, frame, false);
        return;
    }
    ItemTipsUI::instance()->showItemTips(row, frame);
    OnEquipTipsCloseUp(nullptr, nullptr);
}

void CFirstRechargeGiftUI::listenToModels() {
    // Variant 3 holds the window's available and claimed bits. For variant 1 the first value is
    // the baseline; a later change of its bit 31 (the first recharge done) takes the
    // first-recharge shortcut away, and otherwise the daily recharge sets its buttons.
    worldlife::listening().add(heroEvents().rechargeGiftsChanged, [](int index, int previous, int value) {
        if (index == 3) {
            CFirstRechargeGiftUI::setButtonState();
            return;
        }
        if (index != 1) return;
        bool done = false;
        // The first value only sets the flag; done stays false, so the daily recharge buttons are
        // still informed.
        if (!CFirstRechargeGiftUI::getIsSet())
            CFirstRechargeGiftUI::setIsSet(true);
        else
            done = (static_cast<uint32_t>(previous ^ value) >> 31) != 0;
        if (done)
            CGameMainUI::object().showMainShortBtn(CGameMainUI::eMainShortBtn_FirstCharge, false);
        else
            heroEvents().dailyRechargeFlagsChanged.emit();
    });
}
