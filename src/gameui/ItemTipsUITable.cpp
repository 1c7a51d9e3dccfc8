// The tooltip filled from a table row alone: rewards, shop goods, materials, buy-back entries,
// the companion and mount preview beside it, and buff tips.
#include <cmath>
#include <cstdint>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/PetCfg.h"
#include "common/Session/Session.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"

namespace {

// Only these two use types give setupPreview something to show; useParam1 is then the key into the
// companion or mount table.
constexpr int kUseTypePet = 5;
constexpr int kUseTypeMount = 7;

using panelroot::setShown;

// Closes the equipment tips by calling their show functions with null items and EquipInBag_Close,
// for the common and the suit panel in turn. The comparison pair is closed only on request, as the
// buy-back tooltip does.
void closeEquipmentTips(bool compareToo) {
    EquipmentTipsShowZOR* equip = EquipmentTipsShowZOR::Instance();
    if (compareToo) {
        equip->ShowEquipmentCompareTips(nullptr, nullptr, EquipInBag_Close, Tips_Common);
        equip->ShowEquipmentCompareTips(nullptr, nullptr, EquipInBag_Close, Tips_Suit);
    }
    equip->ShowTipsForCommon(nullptr, nullptr, EquipInBag_Close, nullptr, Tips_Common, 0);
    equip->ShowTipsForCommon(nullptr, nullptr, EquipInBag_Close, nullptr, Tips_Suit, 0);
}

// Rounding the clock down rounds a remaining time up: at server time 40.7 this gives 40, so an
// expiry of 100 leaves 60 seconds, not 59.
long long serverSeconds() {
    return static_cast<long long>(std::floor(Session::get().serverTime()));
}

// The preview panel from "Tips_preview.ui", built by hand, not registered with the UI manager.
UI* previewPanel() {
    return ::getUI("Tips_preview.ui");
}

UIAnimation* previewAnimation(const char* name) {
    UIData rec;
    rec.name = name;
    rec.type = 7;
    return dynamic_cast<UIAnimation*>(rec.createUI());
}

// The table row the tips show; none for an unknown id, and the tips hide for id 0.
const ItemData* rowOrHide(ItemTipsUI& tips, int itemDataId) {
    if (itemDataId == 0) {
        tips.show(false);
        return nullptr;
    }
    return ItemCfg::instance()->findItemDataByID(itemDataId);
}

}  // namespace

// Shows a bare table item beside a cell rectangle. A nonzero seconds value is a duration, printed
// as given, and adds a line to the type text; 0 hides the time widgets. The item identifiers are
// cleared before the early returns, so no earlier bag item stays selected even when nothing is
// shown.
void ItemTipsUI::setSelectedCell(int itemDataId, const eng::Rect& rect, int seconds) {
    m_curItemIdentifier = 0;
    m_nSelectedItemIdentifier = 0;
    if (!m_pRoot) return;
    const ItemData* row = rowOrHide(*this, itemDataId);
    if (!row) return;
    m_nLimitSeconds = seconds;
    closeEquipmentTips(false);
    m_pRoot->setVisible(true);
    setButtonsVisible(false, false, false, false);
    UI* p = frame();
    setShown(p, true);
    const int pw = p ? p->getWidth() : 0;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // One frame width right of the cell, or a quarter frame width left of its edge when that
    // passes the window. With a window of 1136, a frame of 300 and a cell 80 wide, a cell at 600
    // gives 980; one at 800 gives 1180 and falls back to 800 - 75 = 725.
    float x = rect.origin.x + rect.size.width + static_cast<float>(pw);
    if (x > win.width) x = rect.origin.x - static_cast<float>(pw / 4);
    m_pRoot->setPosition(x, win.height / 2, false);

    iconStep(*row);
    setTimeWidgetsVisible(m_nLimitSeconds != 0);
    if (m_nLimitSeconds != 0 && m_pTimeLine) {
        m_pTimeLine->setText(SafeFormat(CText::GetText(3007).c_str(), clockText(m_nLimitSeconds)));
    }
    setShown(m_pBindIcon, false);
    nameStep(*row);
    if (m_pBindLine) m_pBindLine->setText(std::string());
    levelLine(row->level, false);
    std::string type = typeLine(row->itemType);
    if (seconds != 0) type += "\n" + CText::GetText(3016);
    fillDescription(composeDescription(type, std::string(), row->id == 10000, row->desc));
    if (m_pPriceLine) m_pPriceLine->setText(SafeFormat("%d", row->price), 0, 33);
    setShown(m_pExtraLine, false);
    m_pRoot->Top();
    qualityTitleStep(*row);
    // Called for rows without a preview too, because it also removes the one left by the previous
    // item.
    setupPreview(row);
}

// For callers that already hold the row: no lookup is done, and a null row or anchor hides the
// tooltip.
void ItemTipsUI::showItemTips(const ItemData* row, UI* anchor) {
    if (!m_pRoot) return;
    if (!row || !anchor) {
        show(false);
        return;
    }
    UI* p = frame();
    const float pw = p ? static_cast<float>(p->getWidth()) : 0.f;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    float x = static_cast<float>(anchor->getWidth()) + pw;
    // The test takes x as the middle of the frame: half a frame must fit to its right, or x
    // becomes half a frame width. With a frame of 300 and a window of 1136, x = 1000 would reach
    // 1150, so it becomes 150. showBuffTips follows the same rule.
    if (x + pw / 2 > win.width) x = pw / 2;
    setShown(m_pLimitMark, false);
    // A bag item's countdown would otherwise keep writing the hidden time line.
    m_curItemIdentifier = 0;
    m_nSelectedItemIdentifier = 0;
    setShown(m_pTimeLine, false);
    setShown(m_pTimeFrame, false);
    m_pRoot->setPosition(x, 330.f, false);
    m_pRoot->setVisible(true);
    setButtonsVisible(false, false, false, false);
    iconStep(*row);
    qualityTitleStep(*row);
    nameStep(*row);
    if (m_pBindLine) m_pBindLine->setText(std::string());
    setShown(m_pBindIcon, false);
    levelLine(row->level, true);
    fillDescription(composeDescription(typeLine(row->itemType), std::string(), false, row->desc));
}

// Here expiry is a moment in server seconds, not a duration as in setSelectedCell, and 0 means no
// time limit. The entry is shown as bound whatever the row says.
void ItemTipsUI::showIteminfoBackBuyList(int itemDataId, const eng::Rect& rect, int price, int expiry) {
    if (!m_pRoot) return;
    const ItemData* row = rowOrHide(*this, itemDataId);
    if (!row) return;
    closeEquipmentTips(true);
    m_curItemIdentifier = 0;
    m_nSelectedItemIdentifier = 0;
    m_pRoot->setVisible(true);
    UI* p = frame();
    const int pw = p ? p->getWidth() : 0;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The left side is tried first. A cell at 400, 80 wide, with a frame of 300 gives x = 250; a
    // whole frame width less is below 0, so x becomes 400 + 80 + 150 = 630 on the right.
    float x = rect.origin.x - static_cast<float>(pw / 2);
    if (x - static_cast<float>(pw) < 0) x = rect.origin.x + rect.size.width + static_cast<float>(pw / 2);
    m_pRoot->setPosition(x, win.height / 2, false);

    setTimeWidgetsVisible(expiry != 0);
    if (expiry != 0 && m_pTimeLine) {
        const long long left = static_cast<long long>(expiry) - serverSeconds();
        // An expiry equal to the current second already counts as over: left is 0 and text 2977
        // replaces the clock.
        m_pTimeLine->setText(left > 0
                                 ? SafeFormat(CText::GetText(3007).c_str(), clockText(static_cast<int>(left)))
                                 : CText::GetText(2977));
    }
    iconStep(*row);
    if (m_pBindIcon) {
        m_pBindIcon->setImageByFullPath("UI/LRes/lock1.png", false);
        m_pBindIcon->setVisible(true);
    }
    setButtonsVisible(false, false, false, false);
    nameStep(*row);
    if (m_pBindLine) m_pBindLine->setText(SafeFormat("<C=255,255,255>%s</C>", CText::GetText(579)), 0, 33);
    levelLine(row->level, false);
    fillDescription(composeDescription(typeLine(row->itemType), std::string(), false, row->desc));
    // A price of 0 falls back to the table: with price 0 and a row price of 250 the line reads
    // 250.
    if (m_pPriceLine) m_pPriceLine->setText(SafeFormat("%d", price != 0 ? price : row->price), 0, 33);
    m_pRoot->Top();
}

void ItemTipsUI::setupPreview(const ItemData* row) {
    if (!m_pRoot) return;
    // Removed before the row is examined, so a null row, another use type or a missing table entry
    // leaves no old preview standing.
    m_pRoot->removeChildByTag(kPreviewTag, true);
    if (!row) return;
    if (row->useType == kUseTypePet) {
        const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(row->useParam1);
        if (!pet) return;
        UIAnimation* anim = previewAnimation("FocusRnimation");
        UI* panel = previewPanel();
        if (!anim || !panel) return;
        if (Animation* a = anim->getAnimation()) {
            a->LoadASprite(pet->model_ID, ACTORTYPE_PET, 0, 1, false, nullptr, -1);
            a->setAnim(6, 0, -1, 0);
        }
        panel->addChild(anim);
        anim->setPosition(100, -150);
        panel->setPosition(275, 66);
        // The tag is how the next setupPreview or showBuffTips finds the panel and removes it.
        m_pRoot->addChild(panel, 0, kPreviewTag);
        // The companion preview always stands on the left of the tooltip.
        panel->setPosition(-275, 66);
        return;
    }
    if (row->useType == kUseTypeMount) {
        const MountData* mount = MountCfg::instance()->getMountCfgData(row->useParam1);
        if (!mount) return;
        UIAnimation* anim = previewAnimation("FocusRnition");
        UI* panel = previewPanel();
        if (!anim || !panel) return;
        if (Animation* a = anim->getAnimation()) {
            SpriteInfo info;
            info.type = ACTORTYPE_MOUNT;
            info.id = mount->MountModelID;
            // Drawn as the animation's body, like the equipment lists' mount preview.
            a->AddASprite(spriteCache()->LoadSprite(info, true, false, false), ACTORTYPE_PLAYER);
        }
        panel->addChild(anim);
        anim->setPosition(0, -60);
        panel->setPosition(275, 66);
        m_pRoot->addChild(panel, 0, kPreviewTag);
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        // Tested after addChild, when the panel's place on screen follows from the root's. With a
        // window of 1136, a real x of 1040 gives 1145, so the panel moves to the left side.
        if (panel->getRealPos().x + 105 > win.width) panel->setPosition(-275, 66);
    }
}

// Borrows the item tooltip's widgets for a buff, so whatever an item may have left in them is
// hidden, emptied or removed. A null buff or anchor returns without hiding the tooltip, unlike in
// showItemTips.
void ItemTipsUI::showBuffTips(const BuffData* buff, UI* anchor) {
    if (!m_pRoot || !buff || !anchor) return;
    UI* p = frame();
    const float pw = p ? static_cast<float>(p->getWidth()) : 0.f;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    float x = static_cast<float>(anchor->getWidth()) + pw;
    if (x + pw / 2 > win.width) x = pw / 2;
    m_pRoot->setPosition(x, 330.f, false);
    m_pRoot->setVisible(true);
    setButtonsVisible(false, false, false, false);
    setShown(m_pBindLine, false);
    // Nothing of a previous item tooltip stays beside the buff.
    m_curItemIdentifier = 0;
    m_nSelectedItemIdentifier = 0;
    setTimeWidgetsVisible(false);
    setShown(m_pBindIcon, false);
    setShown(m_pLevelLine, false);
    if (m_pPriceLine) m_pPriceLine->setText(std::string());
    m_pRoot->removeChildByTag(kPreviewTag, true);
    if (m_pIcon) {
        m_pIcon->setImageByFullPath(SafeFormat("Icon/SkillIcon/s%d.png", buff->BUFF_ICON), false);
        SetQualityAnim(m_pIcon, nullptr, nullptr, 1, 1.0f, 1.0f);
    }
    if (UI* holder = m_pRoot->findUI("null2")) holder->removeChildByTag(0, true);
    if (m_pNameLine) m_pNameLine->setText(buff->BuffName, 0, 33);
    if (m_pBindLine) m_pBindLine->setText(std::string());
    fillDescription(buff->Buffdescribe);
}

void OnShowItemTips(UI* widget, void* data) {
    if (!widget) return;
    const auto fromData = static_cast<int>(reinterpret_cast<intptr_t>(data));
    const auto fromUser = static_cast<int>(reinterpret_cast<intptr_t>(widget->getUserData()));
    // The first positive value wins, in the order handler data, user data, tag: with data 0, user
    // data 0 and tag 5021 the id is 5021. An id missing from the item table clears the selection
    // instead.
    const int id = fromData > 0 ? fromData : fromUser > 0 ? fromUser : widget->getTag();
    ItemTipsUI* tips = ItemTipsUI::instance();
    if (!ItemCfg::instance()->findItemDataByID(id)) {
        tips->setSelectedCell(nullptr, false);
        return;
    }
    eng::Point pos = widget->getRealPos();
    const float w = static_cast<float>(widget->getWidth());
    const float h = static_cast<float>(widget->getHeight());
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (pos.x + w > win.width) pos.x = win.width - w;
    if (pos.y + h > win.height) pos.y = win.height - h;
    tips->setSelectedCell(id, eng::Rect(pos.x, pos.y, w, h), 0);
}
