// The sharing gift window.
#include "gameui/ShareGift/ZORShareWeiboUI.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/UserDefault.h"
#include "game/Actor/Hero.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/VIPZORUI/GiftTips.h"

namespace {

constexpr const char* kLayout = "WeiBoShareGift.ui";
// A reward frame's widget name and the item it shows. The place in kRewards is the frame's tag, so
// the order of the entries ties init, rewardItem and btnAction together.
struct Reward {
    const char* frame;
    int item;
};
constexpr Reward kRewards[] = {{"TeamHead5", 9106}, {"TeamHead4", 9107}, {"TeamHead3", 9109}};

}  // namespace

int ZORShareWeiboUI::rewardItem(int tag) {
    return tag >= 0 && tag < 3 ? kRewards[tag].item : 0;
}

// Without a hero the role id is 0, so the key then belongs to no real character.
std::string ZORShareWeiboUI::storedKey() {
    CHero* hero = currentHero();
    const long long role = hero ? static_cast<long long>(hero->getActorID()) : 0;
    return SafeFormat("ShareGift_%s_%lld", ClientSetup::instance().getOldServerID(), role);
}

// A layout that is already loaded is taken over as it stands, without binding its buttons or
// adding the reward pictures a second time.
void ZORShareWeiboUI::init() {
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI(kLayout);
    if (m_root) return;
    m_root = ui->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    panelroot::bindTouch(m_root, "CloseButton1", &onBtnClick_WeiBoCancel);
    if (UI* b = m_root->findUI("YES")) {
        b->setEvent(TEventType_TouchEnded, &onBtnClick_YesFun, nullptr);
        b->setText(CText::GetText(1366));
    }
    if (UI* t = m_root->findUI("null1")) t->setText(CText::GetText(1365));
    if (UI* t = m_root->findUI("Text12")) t->setText(CText::GetText(1367));
    for (int tag = 0; tag < 3; ++tag) {
        if (UI* frame = m_root->findUI(kRewards[tag].frame)) {
            // Must come before generateGiftUI, which finds the reward item through this tag.
            frame->setTag(tag);
            generateGiftUI(frame);
        }
    }
}

// Puts two layers of equal size into the frame: the item's icon, and over it the quality picture
// with the count "1". Being 14 smaller than the frame and set at 7, they leave an even margin. An
// unknown item leaves both layers empty.
void ZORShareWeiboUI::generateGiftUI(UI* frame) {
    if (!frame) return;
    UIData rec;
    rec.width = frame->getWidth() - 14;
    rec.height = frame->getHeight() - 14;
    UI* icon = rec.createUI();
    UI* overlay = rec.createUI();
    if (!icon || !overlay) return;
    for (UI* w : {icon, overlay}) {
        w->setPosition(7, 7);
        w->setIgnoreTouch(true);
        frame->addChild(w);
    }
    // Bound to the frame because both layers ignore touches.
    frame->setEvent(TEventType_TouchEnded, &onBtnClick_Prize, nullptr);
    const ItemData* data = ItemCfg::instance()->findItemDataByID(rewardItem(frame->getTag()));
    if (!data) return;
    icon->setImageByFullPath("Icon/ItemIcon/" + data->iconFile, false);
    overlay->setText("1", 20, 68);
    overlay->setImageByFullPath(SafeFormat("UI/LRes/ItemLevel%d.png", data->quality), false);
}

// Opening is allowed only while the character's stored mark is 0. A successful opening and any
// closing both write the mark, a closing even when the window was not built.
void ZORShareWeiboUI::show(bool open) {
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    const std::string key = storedKey();
    if (open) {
        // Returns before the mark is written, so an attempt without a built window does not use up
        // the character's one showing.
        if (defaults->getIntegerForKey(key.c_str(), 0) != 0 || !m_root) return;
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    } else if (m_root) {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
    defaults->setIntegerForKey(key.c_str(), 1);
    defaults->flush();
}

// Equipment gets the reward tooltip for equipment; any other item gets the plain one, placed by
// the frame's rectangle on screen.
void ZORShareWeiboUI::btnAction(int tag) {
    if (!m_root || tag < 0 || tag > 2) return;
    UI* frame = m_root->findUI(kRewards[tag].frame);
    if (!frame) return;
    const ItemData* data = ItemCfg::instance()->findItemDataByID(kRewards[tag].item);
    if (!data) return;
    if (itemrow::isEquipment(*data)) {
        giftui::showRewardTips(*data, frame, false);
        return;
    }
    const eng::Point at = frame->getRealPos();
    ItemTipsUI::instance()->showIteminfoBackBuyList(
        data->id,
        eng::Rect(at.x, at.y, static_cast<float>(frame->getWidth()), static_cast<float>(frame->getHeight())),
        data->price, 0);
}

// Drops only the widget pointer and the built flag; the stored mark stays, so the window remains
// closed for that character in the next world.
void ZORShareWeiboUI::unInit() {
    m_root = nullptr;
    m_initialised = false;
}

void onBtnClick_WeiBoCancel(UI*, void*) {
    ZORShareWeiboUI::instance()->show(false);
}
void onBtnClick_YesFun(UI*, void*) {
    ZORShareWeiboUI::instance()->show(false);
}
void onBtnClick_Prize(UI* widget, void*) {
    if (widget) ZORShareWeiboUI::instance()->btnAction(widget->getTag());
}
