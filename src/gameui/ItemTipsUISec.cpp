// The small modal panel that confirms the use of a valuable item from the bag.
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ItemUseUI.h"

namespace {

// By this tag buildSecUI finds its icon again in a layout that is still loaded, and does not add a
// second one.
constexpr int kSecIconTag = 7001;
// Items of this type are asked about with text 2154, which also takes the row's useParam2; others
// get text 37 and the name.
constexpr int kTokenItemType = 22;

// Also removes a child under the preview tag, so that none is left for the next opening.
void hideSecUI(UI* sec) {
    if (!sec) return;
    sec->setVisible(false);
    sec->removeChildByTag(ItemTipsUI::kPreviewTag, true);
}

}  // namespace

// The last step of init; false leaves the tooltip uninitialised. Only a failed load counts as
// failure: a missing child stays null and is checked where it is used.
bool ItemTipsUI::buildSecUI() {
    m_pSecUI = UIManager::Instance()->loadUI("itemtipsb.ui", true, 0);
    if (!m_pSecUI) return false;
    // Keeps the root alive as long as its children are cached below; unInit releases it.
    m_pSecUI->retain();
    m_pSecUI->setVisible(false);
    if (UI* frame = m_pSecUI->findUI("equipitemw1")) {
        m_pSecIcon = static_cast<UI*>(frame->getChildByTag(kSecIconTag));
        if (!m_pSecIcon) {
            UIData rec;
            rec.name = "tips_icon";
            rec.width = 65;
            rec.height = 65;
            rec.align = UIAlignBits(4);
            rec.image = "Item.png";
            m_pSecIcon = rec.createUI();
            if (m_pSecIcon) frame->addChild(m_pSecIcon, 0, kSecIconTag);
        }
        if (m_pSecIcon) {
            m_pSecIcon->setPosition((frame->getWidth() - m_pSecIcon->getWidth()) / 2,
                                    (frame->getHeight() - m_pSecIcon->getHeight()) / 2);
        }
    }
    m_pSecBindIcon = m_pSecUI->findUI("equiplocka1");
    m_pSecText = m_pSecUI->findUI("null1");
    m_pSecOkBtn = m_pSecUI->findUI("itembuttontwo1");
    // Both buttons of this panel act as the touch begins, unlike the tooltip's buttons, which wait
    // for its end.
    if (m_pSecOkBtn) m_pSecOkBtn->setEvent(TEventType_TouchBegan, &OnUseItemSecBtn, nullptr);
    m_pSecCancelBtn = m_pSecUI->findUI("itembuttontwo3");
    if (m_pSecCancelBtn) m_pSecCancelBtn->setEvent(TEventType_TouchBegan, &CloseSecUI, nullptr);
    return true;
}

void ItemTipsUI::ShowSecUI(ItemCell* cell) {
    if (!m_pSecUI) return;
    const ItemData* row = cell ? cell->getItemData() : nullptr;
    const ClientItem* item = cell ? cell->getClientItem() : nullptr;
    if (!row || !item) {
        m_pSecUI->setVisible(false);
        return;
    }
    m_pSecUI->setVisible(true);
    m_pSecUI->Top();
    m_pSecUI->setMonopolizeTouch(true);
    // Clears the tooltip's identifiers too, so the rest of this method works from cell, row and
    // item alone.
    show(false);

    UI* p = m_pSecUI->findUI("pageequipmentz1");
    const int pw = p ? p->getWidth() : 0;
    const eng::Vec2 pos = cell->getCellPos();
    const int backW = cell->getUIBack() ? cell->getUIBack()->getWidth() : 0;
    const float winW = eng::Director::getInstance()->getWinSize().width;
    // With a panel 400 wide and a cell 80 wide at x 300, the panel goes to 300 + 200 + 80 = 580.
    // For a cell at 900 that gives 1180, whose right edge of 1380 passes a window of 1280, so it
    // goes to 900 - 200 = 700.
    float x = pos.x + static_cast<float>(pw / 2 + backW);
    if (x + static_cast<float>(pw) / 2 > winW) x = pos.x - static_cast<float>(pw / 2);
    m_pSecUI->setPosition(x, 330.f, false);

    if (m_pSecIcon) {
        m_pSecIcon->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", row->iconFile), true);
        SetQualityAnim(m_pSecIcon, nullptr, row, 1, 1.0f, 1.0f);
    }
    if (m_pSecBindIcon) m_pSecBindIcon->setVisible(item->getServerItem().binded);
    if (!m_pSecText) return;
    m_pSecText->setText(std::string());
    int r = 255, g = 255, b = 255;
    if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(row->quality)) {
        r = c->red;
        g = c->green;
        b = c->blue;
    }
    // Text 2154 comes from the text pool: checked against its arguments, never trusted.
    const std::string question =
        row->itemType == kTokenItemType
            ? SafeFormat(CText::GetText(2154).c_str(), row->useParam2, r, g, b, row->name)
            : SafeFormat("%s\n<C=%d,%d,%d>%s</C>?", CText::GetText(37), r, g, b, row->name);
    m_pSecText->setText(question, 34);
}

// Reads the bag's selected cell at the touch, as ShowSecUI stores no item. If the selection has no
// item or row by then, nothing is used and the panel stays open.
void OnUseItemSecBtn(UI*, void*) {
    ItemPage* page = ItemBag::instance()->getItemPage(ItemLocation_Bag);
    ItemCell* cell = page ? page->getSelectedCell() : nullptr;
    const ClientItem* item = cell ? cell->getClientItem() : nullptr;
    const ItemData* row = cell ? cell->getItemData() : nullptr;
    if (!item || !row) return;
    // An amount of 5 with useMaxCount 1 uses one piece at once; 5 with useMaxCount 3 opens the
    // count panel with both numbers.
    const int n = item->getServerItem().amount;
    // A row used one at a time is used at once; a stack below 1 of any other row uses nothing.
    if (n == 1 || row->useMaxCount == 1)
        page->useItem(item, 1, false);
    else if (n > 1)
        ItemUseUI::show(item, n, row->useMaxCount, &UseItem, nullptr, false);
    // Reached for an amount of 0 as well, so the panel closes even when nothing was used.
    hideSecUI(ItemTipsUI::instance()->getSecUI());
}

void CloseSecUI(UI*, void*) {
    hideSecUI(ItemTipsUI::instance()->getSecUI());
}
