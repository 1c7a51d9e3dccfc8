// The level-stage gift window and the claim reply.
#include "gameui/LevelGiftUI/LevelGiftUI.h"

#include <cstdint>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/LevelGiftUI/LevelGiftCfg.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/VIPZORUI/GiftTips.h"
#include "protocol/player.h"

namespace {

// The name serves both for loading the layout and for removing it in updateUI, so the two can't
// drift apart.
constexpr const char* kLayout = "LevelUpJiangli.ui";
constexpr const char* kPack = "Origin/Loli.png";
// Marks the amount label in a frame so that the next redraw can find and remove it.
constexpr int kAmountTag = 20;
constexpr int kLevelsPerStage = 5;
constexpr int kTextReached = 951, kTextNotReached = 2600;
// Slot 0 is "TeamHead5" and slot 4 is "TeamHead1": rewards fill the frames against the layout's
// numbering.
const char* const kFrameNames[CLevelGiftUI::kSlots] = {"TeamHead5", "TeamHead4", "TeamHead3", "TeamHead2",
                                                       "TeamHead1"};

// Packs the item id into the pointer value itself, so there is nothing to allocate or free. A null
// pointer reads back through idOf as 0, which stands for an empty slot.
void* idData(int id) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}
int idOf(const UI* w) {
    return static_cast<int>(reinterpret_cast<intptr_t>(w->getUserData()));
}

}  // namespace

namespace {

// What the hero tells this panel (subscribed while it is built).
void onLevelGiftStage() {
    CLevelGiftUI::instance()->updateUI();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CLevelGiftUI::init() {
    // Subscribed before the layout is loaded. If the load fails, a stage change still arrives, and
    // updateUI returns because m_root is null.
    g_listening.add(heroEvents().levelGiftStageChanged, &onLevelGiftStage);
    ImageCenter::instance()->LoadResource(kPack);
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    for (int k = 0; k < kSlots; ++k) {
        m_frames[k] = m_root->findUI(kFrameNames[k]);
        m_icons[k] = nullptr;
        if (!m_frames[k]) continue;
        // The layout has frames but no icons, so a plain 56 by 57 widget is created in each. It
        // ignores touches to let the tap reach the frame, which carries the event and the item id.
        UIData rec;
        rec.type = UIType_Plain;
        rec.width = 56;
        rec.height = 57;
        rec.align = UIAlignBits(4);
        if (UI* icon = rec.createUI()) {
            icon->setIgnoreTouch(true);
            icon->setPosition(5, 5);
            m_frames[k]->addChild(icon);
            m_icons[k] = icon;
        }
        m_frames[k]->setEvent(TEventType_TouchEnded, &OnLevelGiftGiftItemClick, nullptr);
    }
    // Both of these buttons claim the gift, "CloseButton1" included; "CloseButton2" is the one
    // that merely closes the window.
    for (const char* name : {"CloseButton1", "YES"}) panelroot::bindTouch(m_root, name, &OnGetGiftBtnUP);
    panelroot::bindTouch(m_root, "CloseButton2", &OnLevelGiftColseBtnUP);
    m_initialised = true;
}

void CLevelGiftUI::unInit() {
    // Ends the subscription so that stage changes no longer reach a panel without widgets, and so
    // that the next init doesn't subscribe a second time.
    g_listening.clear();
    if (m_initialised) ImageCenter::instance()->UnLoadResource(kPack);
    m_initialised = false;
    // The layout's widgets go with the UI manager's roots; none is kept past this point.
    m_root = nullptr;
    for (int k = 0; k < kSlots; ++k) m_icons[k] = m_frames[k] = nullptr;
}

// Opening takes a load of the image pack and closing gives one back, apart from the load that init
// takes. The two branches must stay paired.
void CLevelGiftUI::show(bool open) {
    if (!m_root) return;
    if (open) {
        ImageCenter::instance()->LoadResource(kPack);
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        // May close the window again at once: when no further stage exists, updateUI calls
        // show(false) and tears the panel down.
        updateUI();
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
        // Drops the selected cell so that the item tips keep no selection from a closed window.
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        ImageCenter::instance()->UnLoadResource(kPack);
    }
}

void CLevelGiftUI::updateUI() {
    CHero* hero = currentHero();
    if (!hero || !m_root) return;
    // The hero holds the last granted stage and the window shows the one after it: with 2 granted,
    // stage 3 is shown, which needs level 5 x 3 = 15.
    const int stage = hero->getLevelGiftStage() + 1;
    const LevelGiftData* row = LevelGiftCfg::instance()->getLevelGiftCfg(stage);
    // Every slot is emptied before any is filled. Otherwise a stage with fewer rewards would keep
    // icons, amounts and item ids from the one before.
    for (int k = 0; k < kSlots; ++k) {
        if (m_icons[k]) m_icons[k]->setVisible(false);
        if (m_frames[k]) {
            m_frames[k]->setUserData(nullptr);
            m_frames[k]->removeChildByTag(kAmountTag, true);
        }
    }
    if (!row) {
        // Every stage is granted: the window goes until a later use loads it afresh.
        show(false);
        // The order matters: show(false) needs m_root, so it runs before the layout is removed,
        // and unInit then clears the pointers to the removed widgets. The return keeps the code
        // below from using them or the null row.
        UIManager::Instance()->removeUI(kLayout);
        unInit();
        return;
    }
    const int needed = kLevelsPerStage * stage;
    if (UI* line = m_root->findUI("Text12")) {
        const bool reached = hero->getLevel() >= needed;
        // The picture alone tells the two states apart. The button's event stays bound, and the
        // verdict on a claim comes with the server's reply.
        if (UI* yes = m_root->findUI("YES")) yes->setImage(reached ? "button_3" : "button4", false);
        line->setText(
            SafeFormat(CText::GetText(reached ? kTextReached : kTextNotReached).c_str(), needed, needed));
    }
    int slot = 0;
    // Pairs with an unknown item or a count of 0 take no slot, so the rewards close up: if pairs 0
    // and 2 are valid, they fill slots 0 and 1. After five filled slots the remaining pairs are
    // not shown.
    for (int pair = 0; pair < 10 && slot < kSlots; ++pair) {
        const ItemData* data = ItemCfg::instance()->findItemDataByID(row->itemId[pair]);
        if (!data || row->itemCount[pair] == 0) continue;
        // Hero equipment shows the piece of the hero's camp; without one, the row's own piece.
        if (const ItemData* variant = giftui::campRow(data)) data = variant;
        UI* icon = m_icons[slot];
        UI* frame = m_frames[slot];
        // Advanced before the widget check, so a reward whose frame is missing uses up that slot
        // and the next reward goes to the next frame.
        ++slot;
        if (!icon || !frame) continue;
        icon->setVisible(true);
        icon->setImageByFullPath(itemrow::iconPath(*data), false);
        SetQualityAnim(icon, nullptr, data, 1, 1.f, 1.f);
        // The first nine pairs print their amount in yellow, the tenth in the label's default
        // colour.
        const std::string amount = pair < 9 ? SafeFormat("<C=255,255,0>%d</C>", row->itemCount[pair])
                                            : SafeFormat("%d", row->itemCount[pair]);
        if (UIText* label = UIText::initUITextWithString(amount, 18.f, eng::Size(0, 0), 68, true)) {
            label->setTextAlignType(68);
            label->setTag(kAmountTag);
            // Aligns the amount with the frame's right edge: in a frame 66 wide, a label of 20
            // starts at 46. The label must exist first, since its width is needed.
            label->setPosition(frame->getWidth() - label->getWidth(), 0);
            label->setIgnoreTouch(true);
            frame->addChild(label, 0);
        }
        // Stores the id after the camp's piece was chosen, so the tips opened by a tap describe
        // the item that is drawn.
        frame->setUserData(idData(data->id));
    }
}

void OnLevelGiftGiftItemClick(UI* frame, void*) {
    if (!frame) return;
    const int id = idOf(frame);
    // An empty slot hides any open tips instead of showing new ones.
    if (id == 0) {
        ItemTipsUI::instance()->show(false);
        return;
    }
    const ItemData* data = ItemCfg::instance()->findItemDataByID(id);
    if (!data) return;
    giftui::showRewardTips(*data, frame, true);
}

// The request names no stage, and the window stays open until OnGS2U_GetLevelGiftResult decides
// whether to close it.
void OnGetGiftBtnUP(UI*, void*) {
    pk::U2GS_GetLevelGift ask;
    ask.reserved = 0;
    ask.Send();
    Log::GetInstance()->info_out("level gift: claim sent");
}

void OnLevelGiftColseBtnUP(UI*, void*) {
    CLevelGiftUI::instance()->show(false);
}

void pk::OnGS2U_GetLevelGiftResult(pk::GS2U_GetLevelGiftResult* msg) {
    if (!msg) return;
    const int result = msg->result;
    // 0 means no message, which is what an unknown result code keeps.
    int text = 0;
    switch (result) {
        case 0:
            text = 947;
            break;
        case -1:
            text = 948;
            break;
        case -2:
            text = 949;
            break;
        case -3:
            text = 950;
            break;
        default:
            break;
    }
    if (text) MessageTips::instance()->showMessageTips(CText::GetText(text));
    Log::GetInstance()->info_out("level gift claim result: %d", result);
    // The strip's level-gift shortcut waits for the next stage.
    if (result == 0) CGameMainUI::object().upateLevelGiftBtnAnimation();
    // Result -2 leaves the window open. The others close it, success and unknown codes included.
    if (result != -2) OnLevelGiftColseBtnUP(nullptr, nullptr);
}
