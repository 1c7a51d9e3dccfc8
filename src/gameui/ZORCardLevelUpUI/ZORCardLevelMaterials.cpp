// The put-in-materials list and the material count picker of the card level-up window.
#include <algorithm>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "game/Item/ClientItem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUIShared.h"

using namespace zorlevel;

namespace {

// Forgets a root this window loaded, when the UI layer still holds it.
void dropRoot(UI*& root, const char* layout) {
    UIManager* manager = UIManager::Instance();
    // The root is compared by address and not dereferenced, so a pointer to a root the manager has
    // already let go is simply forgotten. If another root now answers to the layout name, it stays
    // untouched.
    if (root && manager->findUI(layout) == root) {
        manager->removeUI(root);
        manager->dropRemovedRoot(layout);
    }
    root = nullptr;
}

// A fresh root of the layout (null when it does not load), never one waiting for removal.
UI* loadRoot(const char* layout) {
    UIManager* manager = UIManager::Instance();
    manager->dropRemovedRoot(layout);
    return manager->loadUIOrNull(layout, true, 0);
}

void setCountText(UI* label, int value) {
    if (!label) return;
    label->setText(std::to_string(value), 3, 34);
}

}  // namespace

// ---- the put-in-materials list ----

bool CZORCardLevelFangRuCaiLiaoUI::Init() {
    // A failed load sets m_failed, which stays set until UnInit clears it. On success the root
    // starts hidden, and ShowUI brings it up.
    m_root = loadRoot(kLayout);
    if (!m_root) {
        m_failed = true;
        return false;
    }
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    if (UI* list = m_root->findUI("null11")) {
        if (auto* scroll = dynamic_cast<UIScrollView*>(list)) scroll->SetScrollType(4);
        m_content = list->loadChild(kContent);
        if (m_content) m_content->setPosition(1, list->getHeight() - 872);
    }
    // The handler is shared with the material icons. Those carry the tag that iconChild gives
    // them, so -2 marks the close button alone.
    panelroot::bindTagged(m_root, "CloseButton1", &CZORCardLevelFangRuCaiLiaoUIBtn, -2);
    m_select = panelroot::child(m_content, "ItemSelect1");
    // What the frame is to mark is not settled: it stays hidden.
    if (m_select) m_select->setVisible(false);
    m_initialised = true;
    return true;
}

void CZORCardLevelFangRuCaiLiaoUI::UnInit() {
    // The manager notes which widget holds the loaded content; that widget goes with the root.
    UIManager* manager = UIManager::Instance();
    // This reads the parent of m_content, so it has to run before dropRoot takes the widget tree
    // away.
    if (m_content && m_content->getParent() && manager->findUIInChildMap(kContent) == m_content->getParent())
        manager->removeItemFromChildMap(kContent);
    dropRoot(m_root, kLayout);
    m_content = nullptr;
    m_select = nullptr;
    m_initialised = false;
    m_failed = false;
}

// Cells are numbered from 1 in the layout: cell(1) is "GridBase1".
UI* CZORCardLevelFangRuCaiLiaoUI::cell(int n) const {
    return panelroot::child(m_content, "GridBase" + std::to_string(n));
}

// The grid is refilled at each opening, so the counts follow what the bag holds at that moment.
// Hiding leaves the cells as they are.
void CZORCardLevelFangRuCaiLiaoUI::ShowUI(bool show) {
    if (!m_root) return;
    m_root->setVisible(show);
    if (m_select) m_select->setVisible(false);
    if (show) {
        m_root->Top();
        UpdateInfo();
    }
}

void CZORCardLevelFangRuCaiLiaoUI::UpdateInfo() {
    if (!CZORCardLevelUpUI::instance()->getCard()) return;
    // The cells are emptied before the row and the bag are tested, so a missing one of them leaves
    // an empty grid and no icons of an earlier card.
    for (int n = 1; n <= kCells; ++n) {
        if (UI* c = cell(n)) {
            c->setVisible(true);
            c->removeAllChildrenWithCleanup(true);
        }
    }
    const PetAmbitData* row = shownCardRow();
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    if (!row || !bag) return;
    int filled = 0;
    // Owned materials are packed without gaps, because `filled` grows only when an icon was
    // placed. With columns 1 and 4 in the bag, column 1 goes to cell 1 and column 4 to cell 2.
    // Once the cells run out, cell() gives null and the rest is skipped.
    for (int m = 0; m < kMaterials; ++m) {
        ClientItem* found = bag->getClientItemByItemID(row->item_ID[m]);
        const ItemData* item = found ? found->getItemData() : nullptr;
        UI* c = item ? cell(filled + 1) : nullptr;
        if (!c) continue;
        c->setVisible(true);
        c->removeAllChildrenWithCleanup(true);
        UI* icon = iconChild(c, "item");
        icon->setImageByFullPath(itemIconPath(*item), true);
        centreIn(icon, c);
        icon->setIgnoreTouch(false);
        // The item row travels as the event argument and comes back in the handler, which reads
        // its id. The const_cast just fits the row to a void pointer; the handler casts it back to
        // const.
        icon->setEvent(TEventType_TouchEnded, &CZORCardLevelFangRuCaiLiaoUIBtn, const_cast<ItemData*>(item));
        if (UIText* count = UIText::initUITextWithString(std::to_string(bag->getItemCount(item->id)), 18.f,
                                                         eng::Size(0, 100), 68, true)) {
            // The number lies on the icon, so it must not take the tap meant for the icon.
            count->setIgnoreTouch(true);
            count->setName("count");
            icon->addChild(count);
            count->setPosition(icon->getWidth() - count->getWidth(), 0);
        }
        SetQualityAnim(icon, nullptr, item, 20, 1.f, 1.f);
        ++filled;
    }
}

void CZORCardLevelFangRuCaiLiaoUI::CZORCardLevelFangRuCaiLiaoUIBtn(UI* widget, void* itemRow) {
    if (!widget) return;
    CZORCardLevelFangRuCaiLiaoUI* list = instance();
    if (widget->getTag() == -2) {
        list->ShowUI(false);
        return;
    }
    // An icon tap closes the list first and then opens the picker for that item. A tap without an
    // item row does nothing.
    if (!itemRow) return;
    list->ShowUI(false);
    CZORCardLevelNumMaxUI::instance()->Show(static_cast<const ItemData*>(itemRow)->id);
}

// ---- the count picker ----

bool CZORCardLevelNumMaxUI::Init() {
    m_direction = kAtRest;
    m_holding = false;
    m_root = loadRoot(kLayout);
    if (!m_root) {
        m_failed = true;
        return false;
    }
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    struct Bind {
        const char* name;
        int tag;
        UIEventFun began;
        bool repeats;
    };
    // The tag is the step direction: "itemadd1" lowers the count with -1 and "itemaddb1" raises it
    // with 1. Tag 0 of "itemmax1" makes UpdateNumber jump to the maximum, while the close handler
    // does not look at its tag.
    const Bind binds[] = {{"itemadd1", -1, &ZORCardLevelNumUpStart, true},
                          {"itemaddb1", 1, &ZORCardLevelNumUpStart, true},
                          {"itemmax1", 0, &ZORCardLevelNumMaxUIPage, false},
                          {"CloseButton1", 0, &ZORCardLevelNumMaxUIClose, false}};
    for (const Bind& b : binds) {
        UI* w = m_root->findUI(b.name);
        if (!w) continue;
        w->setTag(b.tag);
        w->setEvent(TEventType_TouchBegan, b.began, nullptr);
        // Only a click ends the hold: a release after the finger moved lets it run on to 1 or the
        // maximum.
        if (b.repeats) w->setEvent(TEventType_TouchEnded, &ZORCardLevelNumUpStop, nullptr);
    }
    m_initialised = true;
    return true;
}

void CZORCardLevelNumMaxUI::UnInit() {
    dropRoot(m_root, kLayout);
    m_initialised = false;
    m_failed = false;
    m_holding = false;
    m_direction = kAtRest;
    m_item = nullptr;
}

void CZORCardLevelNumMaxUI::Show(int itemId) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    // An unknown item, or a picker whose root did not load, leaves the picker as it was.
    if (!item || !m_root) return;
    m_item = item;
    // A hold left from the last use would otherwise keep changing the new item's count in Update.
    endHold();
    m_root->setVisible(true);
    m_root->Top();
    UpdateInfo();
}

void CZORCardLevelNumMaxUI::UpdateInfo() {
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    if (!bag || !m_root || !m_item) return;
    if (UI* icon = m_root->findUI("equipitemb1")) {
        icon->setImageByFullPath(itemIconPath(*m_item), true);
        SetQualityAnim(icon, nullptr, m_item, 20, 1.f, 1.f);
    }
    const int owned = bag->getItemCount(m_item->id);
    setCountText(m_root->findUI("null2"), owned);
    if (UI* name = m_root->findUI("null1")) name->setText(m_item->name);
    // Until the card's row is known, the bag count alone is the limit, and the choice starts again
    // at 1.
    m_maximum = owned;
    m_count = 1;
    const PetAmbitData* row = shownCardRow();
    if (!CZORCardLevelUpUI::instance()->getCard() || !row) return;
    // An item that is not among the row's materials, or one that gives no experience, may be used
    // once. Otherwise the cap is the number of pieces that reaches max_ItemExp: with 1000 and 300
    // per piece it is 4, and with 3 owned the maximum becomes 3.
    const int m = materialIndex(*row, m_item->id);
    const int e = m >= 0 ? row->item_Exp[m] : 0;
    const int cap = e == 0 ? 1 : std::max(1, ceilDiv(row->max_ItemExp, e));
    m_maximum = cap < owned ? cap : owned;
    showCount();
    panelroot::bindEvent(m_root, "itembuttontwo1", TEventType_TouchBegan, &ZORCardLevelNumMaxUISure, nullptr);
}

void CZORCardLevelNumMaxUI::showCount() {
    if (m_root) setCountText(m_root->findUI("pagetittlea1"), m_count);
}

void CZORCardLevelNumMaxUI::endHold() {
    m_holding = false;
    m_direction = kAtRest;
}

// The lower bound is applied last, so the count stays at 1 even when the maximum is 0: min(0, 2)
// gives 0, and max lifts it to 1. A jump to the maximum also ends a running hold.
void CZORCardLevelNumMaxUI::UpdateNumber(int how) {
    if (how == -1) {
        m_count = std::max(1, m_count - 1);
    } else if (how == 1) {
        m_count = std::max(1, std::min(m_maximum, m_count + 1));
    } else {
        m_count = std::max(1, m_maximum);
        endHold();
    }
    showCount();
}

void CZORCardLevelNumMaxUI::Close() {
    if (m_root) m_root->setVisible(false);
    endHold();
}

// A held button moves the count by one per call. From 1 with a maximum of 3, the count goes to 2
// and then 3, where the hold ends by itself. Lowering ends in the same way at 1.
void CZORCardLevelNumMaxUI::Update(float) {
    if (!m_holding) return;
    if (m_direction == -1)
        m_count = std::max(1, m_count - 1);
    else if (m_direction == 1)
        m_count = std::max(1, std::min(m_maximum, m_count + 1));
    if (m_count == 1 || m_count >= m_maximum) endHold();
    showCount();
}

void CZORCardLevelNumMaxUI::ZORCardLevelNumUpStart(UI* button, void*) {
    if (!button) return;
    CZORCardLevelNumMaxUI* p = instance();
    // This only notes the direction; the first step is taken by the next Update. Tags other than 1
    // and -1 start no hold.
    p->m_direction = button->getTag();
    if (p->m_direction == 1 || p->m_direction == -1) p->m_holding = true;
}

void CZORCardLevelNumMaxUI::ZORCardLevelNumUpStop(UI*, void*) {
    instance()->endHold();
}

void CZORCardLevelNumMaxUI::ZORCardLevelNumMaxUIPage(UI* button, void*) {
    if (button) instance()->UpdateNumber(button->getTag());
}

void CZORCardLevelNumMaxUI::ZORCardLevelNumMaxUIClose(UI*, void*) {
    instance()->Close();
}

void CZORCardLevelNumMaxUI::ZORCardLevelNumMaxUISure(UI*, void*) {
    CZORCardLevelNumMaxUI* p = instance();
    // Id 0 stands for no item, and then nothing is passed on. SelectItem limits the count again by
    // the bag and the row, so this count is a wish and not the final amount.
    const int itemId = p->m_item ? p->m_item->id : 0;
    const int count = p->m_count;
    p->Close();
    if (itemId) CZORCardLevelUpUI::instance()->SelectItem(itemId, count);
}
