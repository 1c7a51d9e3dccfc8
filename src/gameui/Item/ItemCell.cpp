/*
 * Draws one grid square from its item's current state and answers whether that item can be used or
 * piled. A cell stores just the item's identifier and looks the item up in ItemMgr at each use.
 * bindWidgets() has to run before drawing shows anything, and the setters that change what is
 * visible end in updateUI(), which paints a closed, empty or filled cell. ItemCDUpdateFun() goes
 * the other way, from a back widget's user data through ItemBag and its page to the cell, and
 * moves the cool-down cover. The free functions at the end build the quality frame and reward
 * slots for cells and other panels alike.
 */
#include "gameui/Item/ItemCell.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "UI/UI/CProgressBar.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIText.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/TackEquipChangeCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemCD.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipmentPropup.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/ZORUI/ZORUI.h"

namespace {

constexpr int kCountTextSize = 20;
constexpr int kCountAlign = 68;
constexpr int kCountTag = 20;
constexpr int kQualitySprite = 0;
constexpr int kQualityPart = 1;
constexpr int kEveryClass = 10;
constexpr int kEveryClassInUse = 5;

bool isEquipment(int itemType) {
    return itemType == ItemType_HeroEquip || itemType == ItemType_PetEquip || itemType == ItemType_MountEquip;
}

// Qualities 1 to 5 map to animations 9 to 13, so quality 3 plays 11; a value outside that range
// falls back to 8.
int qualityAnimation(int quality) {
    return quality >= 1 && quality <= 5 ? 8 + quality : 8;
}

void playQuality(UIAnimation* anim, int quality) {
    anim->setAnimationInfo(kQualitySprite, ACTORTYPE_OTHER_SFX1, qualityAnimation(quality), 1.0f, -1, 0,
                           kQualityPart);
}

// A remain_time of 0 means no time limit, so it must be ruled out first: compared with the server
// time alone, it would count as long expired.
bool hasReached(int remainTime) {
    return remainTime != 0 && remainTime <= Session::get().serverTime();
}

}  // namespace

// The forUse flag matters just for class 5: canUse() passes true and accepts it, while updateUI()
// passes false, so hero equipment of class 5 still gets the "nuuse.png" mark unless the camp
// itself is 5.
bool ItemClassFitsCamp(int usePlayerClass, int camp, bool forUse) {
    return usePlayerClass == camp || usePlayerClass == kEveryClass ||
           (forUse && usePlayerClass == kEveryClassInUse);
}

// Identifiers of 0 or below mean an empty cell and skip the lookup. Callers should test the result
// for null each time, since an item can leave the registry while the cell still holds its
// identifier.
ClientItem* ItemCell::getClientItem() const {
    return m_identifier > 0 ? ItemMgr::instance()->findClientItem(m_identifier) : nullptr;
}

const ItemData* ItemCell::getItemData() const {
    const ClientItem* item = getClientItem();
    return item ? item->getItemData() : nullptr;
}

// Whether the cell is open is left as it was. The redraw comes last because it depends on the
// cleared identifier: an open cell stays hidden, while a closed one gets its icon shown again with
// the closed picture.
void ItemCell::reset(int location, int cell) {
    m_identifier = 0;
    m_lockID = 0;
    m_cell = cell;
    m_page = location;
    m_selected = false;
    panelroot::setShown(m_icon, false);
    panelroot::setShown(m_lockMark, false);
    updateUI();
}

// With redraw false the widgets keep showing the previous item until something calls updateUI(),
// which lets a caller change several things and draw once.
void ItemCell::setIdentifier(int identifier, bool redraw) {
    m_identifier = identifier;
    if (redraw) updateUI();
}

void ItemCell::setEnable(bool enable) {
    m_enable = enable;
    updateUI();
}

void ItemCell::setLockID(int id) {
    m_lockID = id;
    panelroot::setShown(m_lockMark, id != 0);
}

// Everything is cleared before the search, so a null back or a partial layout can't leave pointers
// to the widgets of an earlier grid. The lock mark is cleared too but not searched for here;
// setLockMark() supplies it. The remembered quality returns to 0 because a newly bound animation
// has to be started even for the quality drawn last.
void ItemCell::bindWidgets(UI* back) {
    m_uiBack = back;
    m_animQuality = 0;
    m_icon = m_lockMark = m_bindMark = m_arrow = m_limitBadge = nullptr;
    m_qualityAnim = nullptr;
    m_cdBar = nullptr;
    if (!back) return;
    for (eng::Node* child : back->getChildren()) {
        if (auto* bar = dynamic_cast<CProgressBar*>(child)) {
            m_cdBar = bar;
            break;
        }
    }
    m_icon = back->findUI(back->getName());
    if (!m_icon) return;
    m_qualityAnim = dynamic_cast<UIAnimation*>(m_icon->findUI("ItemQualityIcon"));
    m_bindMark = m_icon->findUI("ItemBindLockIcon");
    // Both widgets share one name, so child order alone tells them apart: the first becomes the
    // arrow, the second the time-limit badge, and swapping them in the layout would swap their
    // roles.
    for (eng::Node* child : m_icon->getChildren()) {
        UI* w = UI::asUI(child);
        if (!w || w->getName() != "ArrowIcon") continue;
        if (!m_arrow) {
            m_arrow = w;
        } else {
            m_limitBadge = w;
            break;
        }
    }
}

// The closed state is tested before the item, so a closed cell shows its picture whatever
// identifier it holds. For an open cell, a missing item and an item without a data row are both
// drawn as empty.
void ItemCell::updateUI() {
    if (!m_enable) {
        if (m_icon) {
            m_icon->setImage("Bagclock1.png", false);
            m_icon->setVisible(true);
        }
        panelroot::setShown(m_bindMark, false);
        return;
    }
    if (!m_icon) return;
    const ClientItem* item = getClientItem();
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) {
        m_icon->setVisible(false);
        panelroot::setShown(m_bindMark, false);
        return;
    }
    const ClientItem::ServerItem& s = item->getServerItem();
    // Both marks are hidden first because the cell may have shown another item before; the code
    // below turns on just those that this item needs.
    panelroot::setShown(m_arrow, false);
    panelroot::setShown(m_limitBadge, false);
    if (s.remain_time != 0 && m_limitBadge) {
        m_limitBadge->setImageByFullPath("UI/LRes/xian.png", false);
        m_limitBadge->setPosition(0, 0);
        m_limitBadge->setVisible(true);
    }
    const bool equipment = isEquipment(row->itemType);
    std::string path;
    if (equipment) {
        if (m_arrow) {
            m_arrow->setImage("", false);
            m_arrow->setVisible(true);
        }
        path = "Icon/EquipmentIcon/" + row->iconFile;
        const ClientItem* worn = EquipmentPropup::counterpartOf(*row);
        const CHero* hero = currentHero();
        // The up arrow is the default and stays when nothing is worn for comparison. A class that
        // doesn't fit the hero's camp takes precedence over the comparison. Otherwise fight points
        // decide: 120 against a worn 150 gives the down arrow, 150 against 120 the up arrow, and
        // equal points give null, which hides the arrow.
        const char* mark = "arrowup.png";
        if (row->itemType == ItemType_HeroEquip && hero &&
            !ItemClassFitsCamp(row->usePlayerClass, hero->getCamp(), false)) {
            mark = "nuuse.png";
        } else if (worn) {
            const int mine = CaculateFightPoint(item), theirs = CaculateFightPoint(worn);
            mark = mine < theirs ? "arrowdown.png" : mine > theirs ? "arrowup.png" : nullptr;
        }
        if (m_arrow) {
            if (mark)
                m_arrow->setImage(mark, false);
            else
                m_arrow->setVisible(false);
        }
    } else {
        path = "Icon/ItemIcon/" + row->iconFile;
    }
    m_icon->setImageByFullPath(path, true);
    if (m_qualityAnim) {
        m_qualityAnim->setVisible(row->quality != 0);
        // The frame of the same quality keeps playing: no reload of its sprite.
        if (row->quality != 0 && row->quality != m_animQuality) playQuality(m_qualityAnim, row->quality);
        if (row->quality != 0) m_animQuality = row->quality;
    }
    panelroot::setShown(m_bindMark, s.binded);
    std::string count;
    // Equipment gets an empty text, which also wipes the count of a stack shown here before.
    // Amounts up to 999 get a trailing space, so 999 becomes "999 " while 1000 stays "1000".
    if (!equipment) count = std::to_string(s.amount) + (s.amount <= 999 ? " " : "");
    const eng::Size box(static_cast<float>(m_icon->getWidth() + 8), static_cast<float>(m_icon->getHeight()));
    m_icon->setText(count, kCountTextSize, box, kCountAlign, true);
    m_icon->setVisible(true);
}

// The first failing test decides the code: -1 for no hero or no item row, -3 for a locked cell, -2
// for a level above the hero's, -4 for a class that doesn't fit. An item level of 0 or less sets
// no level requirement.
int ItemCell::canUse() const {
    const CHero* hero = currentHero();
    const ItemData* row = getItemData();
    if (!hero || !row) return -1;
    if (isLocked()) return -3;
    if (row->level > 0 && row->level > hero->getLevel()) return -2;
    if (!ItemClassFitsCamp(row->usePlayerClass, hero->getCamp(), true)) return -4;
    return 0;
}

// Works out how much of the other cell's stack fits onto this one, without changing either. Both
// stacks need the same data id and the same bound state, and this one must have room. The two
// outputs are written only when the result is true, so callers must not read them after false.
bool ItemCell::canPileByItemCell(ItemCell* other, int& moved, int& left) const {
    if (!other) return false;
    const ClientItem* mine = getClientItem();
    const ClientItem* theirs = other->getClientItem();
    if (!mine || !theirs) return false;
    const ClientItem::ServerItem& a = mine->getServerItem();
    const ClientItem::ServerItem& b = theirs->getServerItem();
    if (a.item_data_id != b.item_data_id || a.binded != b.binded) return false;
    const ItemData* row = mine->getItemData();
    if (!row || !theirs->getItemData() || a.amount <= 0 || b.amount <= 0 || a.amount >= row->maxAmount)
        return false;
    // With a maximum of 99 and 90 here, 9 are free: a stack of 20 gives moved 9 and left 11, while
    // a stack of 5 gives moved 5 and left 0.
    const int free = row->maxAmount - a.amount;
    if (free < b.amount) {
        moved = free;
        left = b.amount - free;
    } else {
        moved = b.amount;
        left = 0;
    }
    return true;
}

// Fills the cover once the item's time is up but doesn't set the expired flag; ItemCDUpdateFun()
// does that, and from then on this returns at once.
void ItemCell::update(float) {
    if (m_expired) return;
    const ClientItem* item = getClientItem();
    if (item && item->getItemData() && hasReached(item->getServerItem().remain_time) && m_cdBar)
        m_cdBar->setPercentage(100.f);
}

eng::Vec2 ItemCell::getCellPos() const {
    return m_uiBack ? m_uiBack->getRealPos() : eng::Vec2();
}

const char* ItemCell::getLogString(bool full) const {
    // One shared text, overwritten by the next call (log lines only).
    static std::string text;
    const ClientItem* item = getClientItem();
    const ItemData* row = item ? item->getItemData() : nullptr;
    // A missing item is replaced by a default record, so an empty cell can be logged without a
    // null test on each field.
    const ClientItem::ServerItem s = item ? item->getServerItem() : ClientItem::ServerItem{};
    text = SafeFormat("{ Item[%s %d] m_identifier[%d] id[%lld] location[%d] cell[%d]",
                      row ? row->name.c_str() : "NULL", s.item_data_id, m_identifier, s.id, m_page, m_cell);
    if (full)
        text += SafeFormat(
            " m_lockID[%d] m_enable[%d] owner_type[%d] owner_id[%lld] amount[%d] param1[%d] "
            "param2[%d] binded[%d] remain_time[%d]",
            m_lockID, m_enable ? 1 : 0, s.owner_type, s.owner_id, s.amount, s.param1, s.param2,
            s.binded ? 1 : 0, s.remain_time);
    text += " }";
    return text.c_str();
}

void onBtnItemCellDown(UI* widget, void* identifier) {
    const int id = static_cast<int>(reinterpret_cast<intptr_t>(identifier));
    if (id == 0) return;
    ItemCell* cell = ItemBag::findItemCell(id);
    // The identifier may by now be shown by another cell than the one tapped. Selection changes
    // only if the cell found still owns the touched widget, though the cell is logged either way.
    if (cell && cell->getUIBack() == widget) {
        ItemBag* bag = ItemBag::existing();
        if (ItemPage* page = bag ? bag->getItemPage(cell->getPage()) : nullptr) page->onSelectedChange(cell);
    }
    if (cell) Log::GetInstance()->debug_out("onBtnItemCellDown %s", cell->getLogString(false));
}

void SetQualityAnim(UI* parent, UIAnimation*, const ItemData* item, int tag, float scaleX, float scaleY) {
    if (!parent) return;
    // Removing the old frame first keeps repeated calls from stacking frames, and it is also how a
    // null item or quality 0 clears one.
    parent->removeChildByTag(tag, true);
    if (!item || item->quality == 0) return;
    UIAnimation* anim = UIAnimation::node();
    anim->setName("qualityIcon");
    anim->setType(7);
    anim->setSize(static_cast<int>(static_cast<float>(parent->getWidth()) * scaleY),
                  static_cast<int>(static_cast<float>(parent->getHeight()) * scaleX));
    anim->setIgnoreTouch(true);
    anim->setPosition(0, 0);
    // Makes the player, centred in the box just set.
    anim->init();
    parent->addChild(anim, 0, tag);
    playQuality(anim, item->quality);
    anim->setScale(scaleX, scaleY);
    anim->setPosition(parent->getWidth() - anim->getWidth(), parent->getHeight() - anim->getHeight());
    anim->setVisible(true);
}

// A null item counts 0 and a missing row adds no base. For example, base 100 with refine values 1,
// 2, 3, 4, 5, 6 gives 100 + 10 + 2 * 11 = 132.
int CaculateFightPoint(const ClientItem* item) {
    if (!item) return 0;
    const ItemData* row = item->getItemData();
    const auto& r = item->getServerItem().refine_values;
    return (row ? row->Base_point : 0) + r[0] + r[1] + r[2] + r[3] + 2 * (r[4] + r[5]);
}

UI* getUI(const char* layoutFile) {
    if (!layoutFile) return nullptr;
    UIDataGroup group;
    if (!group.Load(layoutFile)) return nullptr;
    // Built by hand, record by record: the records keep their layout places on any window
    // (no shift for the window's edges).
    return group.buildByHand();
}

bool ItemCDUpdateFun(UI* back, float) {
    if (!back) return false;
    // The user data packs the location in the upper 16 bits and the cell index in the lower 16, so
    // 0x00010005 is cell 5 of location 1, the storage. Whoever sets the user data has to keep to
    // this layout.
    const auto data = static_cast<unsigned>(reinterpret_cast<uintptr_t>(back->getUserData()));
    ItemBag* bag = ItemBag::existing();
    ItemPage* page = bag ? bag->getItemPage(static_cast<int>(data >> 16)) : nullptr;
    ItemCell* cell = page ? page->getCell(static_cast<int>(data & 0xFFFF)) : nullptr;
    if (!cell) return false;
    CProgressBar* bar = cell->getCDBar();
    const ClientItem* item = cell->getClientItem();
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) {
        if (bar) bar->setPercentage(0.f);
        return false;
    }
    if (!hasReached(item->getServerItem().remain_time)) {
        const ItemCDData* cd = CItemCD::instance()->getItemCDData(row->cdTypeID);
        // The cover shows the share of time still to run: 3 left of 12 gives 25 percent. The test
        // on the total avoids dividing by zero, and a group without a timer shows no cover.
        if (bar) bar->setPercentage(cd && cd->total > 0.f ? cd->remain / cd->total * 100.f : 0.f);
        return false;
    }
    // The bar is checked along with the flag, so a cover that dropped below full after the item
    // expired is filled again.
    if (!cell->isExpired() || (bar && bar->getPercentage() < 100.f)) {
        cell->setExpired(true);
        if (bar) bar->setPercentage(100.f);
    }
    return false;
}

void setBonusItem(UI* slot, int itemDataId, int count, bool showOwned) {
    if (!currentHero() || !slot) return;
    // Slots are reused, so the previous icon goes first, and its count label goes with it as a
    // child. An unknown item id then leaves the slot without icon and frame.
    if (UI* old = slot->findUI("icon")) slot->removeChild(old, true);
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemDataId);
    if (!row) {
        SetQualityAnim(slot, nullptr, nullptr, 1, 1.f, 1.f);
        return;
    }
    UI* icon = UI::node();
    icon->setName("icon");
    icon->setSize(slot->getWidth() - 8, slot->getHeight() - 8);
    icon->setIgnoreTouch(true);
    slot->addChild(icon, 0);
    icon->setPosition((slot->getWidth() - icon->getWidth()) / 2, (slot->getHeight() - icon->getHeight()) / 2);
    if (row->itemType == ItemType_HeroEquip) {
        // Hero equipment shows the variant of the hero's camp; a camp without one shows nothing.
        const int variant =
            TackEquipChangeCfg::Instance()->GetTaskEquipItemByCamp(row->id, currentHero()->getCamp());
        row = ItemCfg::instance()->findItemDataByID(variant);
    }
    // The row can have become null in the camp lookup above. The icon then gets an empty path, the
    // tap callback gets null as its data, and the quality frame is removed.
    if (row) {
        icon->setImageByFullPath(
            (isEquipment(row->itemType) ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + row->iconFile, false);
    } else {
        icon->setImageByFullPath(std::string(), false);
    }
    slot->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(row));
    SetQualityAnim(slot, nullptr, row, 1, 1.f, 1.f);
    if (count <= 0) return;
    icon->removeChildByTag(kCountTag, true);
    std::string text;
    // Red marks too few and green enough: owning 3 of 5 reads "3/5" in red, owning 5 or more is
    // green. Only the bag is counted here, not the temporary bag.
    if (showOwned) {
        const int owned = BagState::getItemCount(ItemLocation_Bag, itemDataId);
        text = std::string(owned < count ? "<C=255,0,0>" : "<C=0,255,0>") + std::to_string(owned) + "/" +
               std::to_string(count) + "</C>";
    } else {
        text = std::to_string(count);
    }
    UIText* label = UIText::initUITextWithString(text);
    icon->addChild(label, 0, kCountTag);
    if (!showOwned) {
        label->setPosition(icon->getWidth() - 20, 0);
        return;
    }
    // "owned/needed" is wider than a lone count: it ends at the icon's right edge, not past it.
    const float width = label->getLines().empty() ? 0.f : label->getLines().front().mWidth;
    // An icon 80 wide with a text 30 wide puts the label at 50. A text wider than the icon would
    // give a negative place, so it starts at 0 and runs over the right edge instead.
    label->setPosition(std::max(0.f, static_cast<float>(icon->getWidth()) - width), 0);
}
