/*
 * Gives the refine and quality-up pages one way to reach worn items, fill item cells and show
 * model previews. A list kind picks the owner that is asked for a worn item or given a changed
 * one, and also the cell names. Cells are prepared once with an "item" icon child, which the later
 * drawing and clean-up steps find again by that name. Bag cells carry their list index as tag,
 * with -1 for an empty one. The previews share one animation widget type, placed on the page's
 * "null11" anchor.
 */
#include "gameui/EquipUpgradeLists.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIText.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/PetCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroAnimaHost.h"
#include "game/Actor/HeroPet.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"
#include "protocol/player.h"

namespace equiplists {

namespace {

// setStrengthenLabel adds its label under this tag and uses the same tag to remove the previous
// one.
constexpr int kLabelTag = 99;

// A divisor of 0 means the top edge, y = 0, and also avoids dividing by zero. With 8, an anchor
// 400 high gives y = 50.
void centreOnAnchor(UI* anchor, UIAnimation* show, int heightDivisor) {
    const int y = heightDivisor ? anchor->getHeight() / heightDivisor : 0;
    show->setPosition(anchor->getWidth() / 2, y);
}

}  // namespace

// The range check comes before the table is read, so the bag kind 3 and negative kinds give 0.
int wornCellCount(int kind) {
    static const int counts[] = {10, 5, 4};
    return kind >= 0 && kind < 3 ? counts[kind] : 0;
}

std::string wornCellName(int kind, int n) {
    switch (kind) {
        case 0:
            return SafeFormat("equipitemw%d", n);
        case 1:
            return SafeFormat("GridBase%d", n);
        case 2:
            // The cell number sits before a fixed 1: cell 2 is "mount_title21".
            return SafeFormat("mount_title%d1", n);
        default:
            return std::string();
    }
}

ClientItem* wornItem(int kind, int slot) {
    switch (kind) {
        case 0:
            return CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(slot);
        case 1:
            return ZORUI::instance()->get_ZOR_Equip_by_Type(slot);
        case 2:
            return CHorseGrowUI::instance()->getMonutEquipInfoByType(slot);
        default:
            return nullptr;
    }
}

// True means the item was handed to an owner; whether the owner accepted it is not reported.
bool replaceWorn(int kind, const ClientItem* item) {
    if (!item) return false;
    switch (kind) {
        case 0:
            CPlayerEquipAtrUI::object().setPlayerEquipInfo(item);
            return true;
        case 1:
            ZORUI::instance()->setEquip(item);
            return true;
        case 2:
            CHorseGrowUI::instance()->SetHorseEquipments(item);
            return true;
        default:
            return false;
    }
}

// The child must be named "item", since drawBagCell and cleanUpBagCells look it up by that name. A
// z of 0 adds it without an explicit order. Null is returned when the cell is missing or the
// widget cannot be created.
UI* addIconChild(UI* cell, int width, int height, float x, float y, int z, bool visible) {
    if (!cell) return nullptr;
    UIData record;
    record.name = "item";
    record.type = UIType_Plain;
    record.align = 4;
    record.image = "Null.png";
    record.width = width;
    record.height = height;
    UI* icon = record.createUI();
    if (!icon) return nullptr;
    icon->setSize(width, height);
    icon->setIgnoreTouch(true);
    icon->setPosition(x, y, false);
    icon->setVisible(visible);
    if (z) {
        cell->addChild(icon, z);
    } else {
        cell->addChild(icon);
    }
    return icon;
}

UI* addWornIcon(UI* cell) {
    if (!cell) return nullptr;
    // The 13 pixels taken off the size are split into a margin of 6.5 on each side: a cell 90 wide
    // gets an icon 77 wide, and 6.5 + 77 + 6.5 = 90.
    return addIconChild(cell, cell->getWidth() - 13, cell->getHeight() - 13, 6.5f, 6.5f, 1, false);
}

void drawWornIcon(UI* icon, const ItemData& row) {
    icon->setVisible(true);
    icon->setImageByFullPath("Icon/EquipmentIcon/" + row.iconFile, false);
    SetQualityAnim(icon, nullptr, &row, 1, 1.f, 1.f);
}

void setStrengthenLabel(UI* icon, int slotType) {
    const pk::PlayerEquipEnhanceInfo* record =
        EquipStrengthUIZOR::instance()->GetEquipEnhanceInfoByType(slotType);
    if (!record || record->level == 0) {
        icon->setText(std::string());
        return;
    }
    // The previous label has to go first, otherwise each refresh would stack another "+level" text
    // on the icon.
    if (icon->findUI("levelname")) icon->removeChildByTag(kLabelTag, true);
    UIText* label = UIText::initUITextWithString(SafeFormat("<O=11>+%d</O>", record->level), 18,
                                                 eng::Size(100, 0), 68, true);
    if (!label) return;
    label->setName("levelname");
    icon->addChild(label, 0, kLabelTag);
    // Right-aligns the label: an icon 77 wide with a label 30 wide puts it at x = 47.
    label->setPosition(icon->getWidth() - label->getWidth(), 0);
    label->setIgnoreTouch(true);
}

// Cells must be numbered without gaps from 1, row after row: the first missing cell ends the loop,
// while a failed icon only skips its own cell.
void prepareBagCells(UI* parent, int rows, int cols, void (*onClick)(UI*, void*)) {
    if (!parent) return;
    for (int n = 1; n <= rows * cols; ++n) {
        UI* cell = parent->findUI(SafeFormat("GridBase%d", n));
        if (!cell) return;
        cell->setEvent(TEventType_TouchEnded, onClick, nullptr);
        cell->setPlayEffect(true);
        cell->setUIEffectType(UIMusicEffect_Select);
        UI* icon = addIconChild(cell, 64, 64, 0.f, 0.f, 0, true);
        if (!icon) continue;
        // Replaces the 0, 0 given at creation with a centred position; a cell 80 wide puts the
        // 64-pixel icon at x = 8.
        icon->setPosition((cell->getWidth() - icon->getWidth()) / 2,
                          (cell->getHeight() - icon->getHeight()) / 2);
        icon->setAlign(2);
    }
}

void cleanUpBagCells(UI* listPage) {
    if (!listPage) return;
    if (UI* frame = listPage->findUI("ItemSelect21")) frame->setVisible(false);
    for (int n = 1; n <= kBagCells; ++n) {
        UI* cell = listPage->findUI(SafeFormat("GridBase%d", n));
        UI* icon = panelroot::child(cell, "item");
        if (!icon) return;
        icon->setImage(std::string(), false);
        icon->setSubImage(1, std::string());
        icon->setVisible(true);
        // drawBagCell passes index + 1 as the tag of the quality frame, which equals this cell's
        // n, so the frame of the earlier item is found and removed here.
        if (icon->getChildByTag(n)) icon->removeChildByTag(n, true);
        // Index 0 is a valid item, so an empty cell needs a value outside the list.
        cell->setTag(-1);
    }
}

// `index` is 0-based and the cell names are 1-based: index 0 draws into "GridBase1". False tells
// drawBagCells to stop, so an item without a cell is neither recorded nor counted.
bool drawBagCell(UI* listPage, int index, const ItemData& row) {
    UI* cell = listPage->findUI(SafeFormat("GridBase%d", index + 1));
    UI* icon = panelroot::child(cell, "item");
    if (!icon) return false;
    icon->setImageByFullPath("Icon/EquipmentIcon/" + row.iconFile, true);
    icon->setVisible(true);
    cell->setTag(index);
    SetQualityAnim(icon, nullptr, &row, index + 1, 1.f, 1.f);
    return true;
}

// The returned widget is what the show functions below expect as `show`. The anchor is changed
// only after the widget has been created with the right type.
UIAnimation* addPreview(UI* listPage) {
    UI* anchor = panelroot::child(listPage, "null11");
    if (!anchor) return nullptr;
    UIData record;
    record.name = "PlayerEquipmentShow";
    record.type = UIType_Animation;
    auto* show = dynamic_cast<UIAnimation*>(record.createUI());
    if (!show) return nullptr;
    anchor->setIgnoreTouch(true);
    anchor->addChild(show);
    return show;
}

void showHeroPreview(UI* listPage, UIAnimation* show) {
    UI* anchor = panelroot::child(listPage, "null11");
    CHero* h = currentHero();
    if (!anchor || !h || !show || !show->getAnimation()) return;
    Animation* anim = show->getAnimation();
    // Slot 2 supplies the body model and slot 0 the weapon model. An empty slot, or an item
    // without a table row, falls back to sprite 1, so the hero is still drawn.
    const ClientItem* body = wornItem(0, 2);
    const ClientItem* weapon = wornItem(0, 0);
    const ItemData* bodyRow = body ? body->getItemData() : nullptr;
    const ItemData* weaponRow = weapon ? weapon->getItemData() : nullptr;
    anim->LoadASprite(h->getCamp(), ACTORTYPE_PLAYER, h->getSex(), bodyRow ? bodyRow->UseSpriteID : 1, true,
                      nullptr, -1);
    anim->LoadASprite(h->getCamp(), ACTORTYPE_WEAPON, h->getSex(), weaponRow ? weaponRow->UseSpriteID : 1,
                      true, nullptr, -1);
    anim->SetHostEventHandler(heroAnimaHost());
    anim->setAnim(21, 0, -1, 0);
    anim->setScale(1.5f);
    centreOnAnchor(anchor, show, 8);
}

void showCompanionPreview(UI* listPage, UIAnimation* show) {
    UI* anchor = panelroot::child(listPage, "null11");
    const PlayerPetData* pet = CHeroPet::instance()->FindPetDataByLocation(1);
    if (!anchor || !pet || !show) return;
    // Without a table row for the pet the widget keeps the model it had, but it is still centred
    // on the anchor.
    if (const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(pet->dataId))
        show->setAnimationInfo(row->model_ID, ACTORTYPE_PET, 6, 1.5f, -1, 0, 1);
    centreOnAnchor(anchor, show, 8);
}

void showMountPreview(UI* listPage, UIAnimation* show) {
    UI* anchor = panelroot::child(listPage, "null11");
    const MountData* row = MountCfg::instance()->getMountCfgData(CHorseGrowUI::object().getHorseLevel());
    if (!anchor || !show || !row) return;
    // Placement comes before the animation check, so the widget is positioned even when it has no
    // animation yet.
    centreOnAnchor(anchor, show, 0);
    Animation* anim = show->getAnimation();
    if (!anim) return;
    SpriteInfo info;
    info.type = ACTORTYPE_MOUNT;
    info.id = row->MountModelID;
    info.part = 1;
    anim->AddASprite(spriteCache()->LoadSprite(info, true, false, false), ACTORTYPE_PLAYER);
    anim->setAnim(1, 0, -1, 0);
    anim->setScale(1.2f);
    // This offset moves the model inside the widget; the widget itself stays at y = 0 of the
    // anchor.
    anim->setPositionY(100.f);
}

}  // namespace equiplists
