// The companion window's equipment-card page (the seven card positions and the bonuses of
// positions 2 to 7) and the companion's worn equipment with its put-on effect.
#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/ZORCard/ZORCardItem.h"
#include "gameui/ZORCard/ZORListUI.h"
#include "gameui/ZORUI/ZORPosLevel.h"
#include "gameui/ZORUI/ZORUI.h"
#include "gameui/ZORUI/ZORUIParts.h"
#include "graphics/Animation.h"

namespace {

// Draws the seven card positions with the summed bonuses of positions 2 to 7, and keeps the
// companion's worn equipment as copies keyed by detailedType. Cards come from CHeroPet and
// position levels from CZORPosLevelGS2UData, so both must be current before the page is redrawn.
// The put-on effect spans several frames: SetSFXPutOnEquip adds it to a cell of the overview page
// and sets its duration, and UpdatePutOn takes it away later. A duration above zero is the sign
// that an effect is running.
constexpr const char* kPutOnAnim = "ItemAnim";

std::string positionText(const PetCombineData& row) {
    return row.description;
}

}  // namespace

// Stores a copy, so later changes to the caller's item do not show here. An item of the same
// detailedType is overwritten; a null item or one without a table row is ignored.
void ZORUI::setEquip(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (row) m_equips[row->detailedType] = *item;
}

// The pointer leads into the map and stays valid until that type is erased or the map is cleared.
// A later setEquip of the same type changes the item behind it.
ClientItem* ZORUI::get_ZOR_Equip_by_Type(int slotType) {
    auto it = m_equips.find(slotType);
    return it == m_equips.end() ? nullptr : &it->second;
}

// Erases by type, whichever item is stored there. When one item replaces another, the old one must
// be removed before the new one is set, or the new one is lost.
void ZORUI::delEquip(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (row) m_equips.erase(row->detailedType);
}

void ZORUI::onClientEquipBtn(int detailedType) {
    const ClientItem* item = get_ZOR_Equip_by_Type(detailedType);
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    EquipmentTipsShowZOR::Instance()->ShowTipsForCommon(item, nullptr, EquipInBag_Worn, nullptr,
                                                        row->suitid != 0 ? Tips_Suit : Tips_Common, 0);
}

void ZORUI::onClickEquipCardBtn(int position) {
    CHero* hero = currentHero();
    if (!hero) return;
    // Level 0 is the position's opening row, and its level field is what the hero must have
    // reached.
    const PetCombineData* row = CPetCombineCfg::instance()->getPetCombineData(position, 0);
    Log::GetInstance()->info_out("companion window: card position %d tapped%s", position,
                                 row ? "" : " (no opening row)");
    // A position without its opening row stays closed.
    if (!row) return;
    if (hero->getLevel() < row->level) {
        zorui::tip(2688);
        return;
    }
    // The cool-down blocks just the fighting place; the other positions can be opened during it.
    if (position == PetFightLocation_Fight && m_changeCoolTime > 0.f) {
        Log::GetInstance()->info_out("companion window: the fighting place is cooling down, %d s left",
                                     static_cast<int>(m_changeCoolTime));
        zorui::tip(2694);
        return;
    }
    CZORListUI::instance()->Show(true, static_cast<PetFightLocation_Type>(position), 0);
}

// Must run while the roster still holds the cards, since the image names are found through it.
// Empty positions and cards without a table row are skipped.
void ZORUI::clearEquipCardRes() {
    ImageCenter* images = ImageCenter::instance();
    CHeroPet* roster = CHeroPet::instance();
    for (int p = 1; p <= 7; ++p) {
        const PlayerPetData* pet = roster->FindPetDataByLocation(p);
        const petInitialData* row = pet ? PetInitialCfg::instance()->getPetCfgData(pet->dataId) : nullptr;
        if (!row) continue;
        images->UnLoadResource(row->card_Name.c_str());
        if (const PetQualityObtData* q = PetQualityObtCfg::instance()->getPetCfgData(pet->rank / 100)) {
            images->UnLoadResource(q->Pet_Quality_Kuang.c_str());
            images->UnLoadResource(q->Pet_Quality_back.c_str());
        }
    }
}

void ZORUI::Update_EquipCard_Page() {
    UI* page = m_pages[ZOR_PAGE_EQUIPCARD];
    CHero* hero = currentHero();
    if (!page || !hero) return;
    float atk = 0, mAtk = 0, def = 0, mDef = 0, hp = 0, crit = 0, tenacity = 0;
    CHeroPet* roster = CHeroPet::instance();
    // Position 1 is the fighting place and adds no bonus, so the sums start at 2.
    for (int p = 2; p <= 7; ++p) {
        const PlayerPetData* pet = roster->FindPetDataByLocation(p);
        // The bonus row depends on the position and its current level, not on the card in it.
        const PetCombineData* bonus =
            CPetCombineCfg::instance()->getPetCombineData(p, CZORPosLevelGS2UData::instance()->GetLevel(p));
        const std::string text = "null11" + std::to_string(p);
        if (!bonus) continue;
        // Text 2686 serves as the format, so it must take exactly one whole number.
        const std::string required = SafeFormat(CText::GetText(2686).c_str(), bonus->level);
        if (pet) {
            zorui::setText(page, text.c_str(),
                           hero->getLevel() < bonus->level ? required : positionText(*bonus));
            const PetAmbitData* a = PetInitialCfg::instance()->getPetCfgData(pet->dataId)
                                        ? PetAmbitCfg::instance()->getPetAmbitCfgData(pet->dataId, pet->rank)
                                        : nullptr;
            if (a) {
                atk += bonus->atk * a->atk;
                mAtk += bonus->mAtk * a->mAtk;
                def += bonus->def * a->def;
                mDef += bonus->mDef * a->mDef;
                hp += bonus->hp * a->hp;
                crit += bonus->criticalValue * a->criticalValue;
                tenacity += bonus->tenacity * a->tenacity;
            }
        } else {
            // An empty position shows its "Z_ksj" mark once the hero's level is reached. Before
            // that the mark is hidden and the required level is written instead.
            const bool closed = hero->getLevel() < bonus->level;
            zorui::setShown(page, ("Z_ksj" + std::to_string(p)).c_str(), !closed);
            zorui::setText(page, ("knull1" + std::to_string(p)).c_str(), closed ? required : std::string());
            zorui::setText(page, text.c_str(), positionText(*bonus));
        }
    }
    // The sums keep their fractions and are cut once, when shown: 12.6 and 7.6 give 20, where
    // cutting each first would give 19.
    const std::pair<const char*, float> totals[] = {{"WG", atk}, {"NG", mAtk}, {"WF", def},     {"NF", mDef},
                                                    {"SM", hp},  {"BJ", crit}, {"RX", tenacity}};
    for (const auto& [name, value] : totals)
        page->SetSubValue(name, SafeFormat("%d", static_cast<int>(value)));

    // The cells are built anew on every redraw, and this vector owns them.
    for (CZORCardItem* cell : m_equipCardCells) delete cell;
    m_equipCardCells.clear();
    for (int k = 1; k <= 7; ++k) {
        UI* slot = page->findUI("null" + std::to_string(k));
        if (!slot) continue;
        // Emptied before the card is looked up, so a position that has lost its card does not keep
        // the old picture.
        slot->removeAllChildrenWithCleanup(true);
        const PlayerPetData* pet = roster->FindPetDataByLocation(k);
        if (!pet || !PetInitialCfg::instance()->getPetCfgData(pet->dataId)) continue;
        auto* cell = new CZORCardItem();
        cell->setData(k, pet);
        if (UI* root = cell->getRoot()) {
            root->setPosition(0, 0);
            // The position's own button under the card takes the touch.
            root->setIgnoreTouch(true);
            zorui::bind(root->findUI("null2"), TEventType_TouchEnded, &onClickEquipCard, zorui::intData(k));
            // The card is fitted to the slot by width: a card 180 wide in a slot of 90 gets scale
            // 0.5. The check keeps a width of zero out of the division.
            if (root->getWidth() > 0) root->setScale(static_cast<float>(slot->getWidth()) / root->getWidth());
            slot->addChild(root);
        }
        // Kept even without a root, so that the next redraw deletes it.
        m_equipCardCells.push_back(cell);
    }
}

// Slots 0 to 5 stand for the widgets GridBase1 to GridBase6; other numbers are ignored.
void ZORUI::SetSFXPutOnEquip(int slot) {
    if (slot < 0 || slot > 5) return;
    UI* page = m_pages[ZOR_PAGE_QUANLAN];
    UI* cell = panelroot::child(page, "GridBase" + std::to_string(slot + 1));
    if (!cell) return;
    cell->Top();
    auto* anim = dynamic_cast<UIAnimation*>(zorui::plainWidget(kPutOnAnim, 63, 63, UIType_Animation));
    if (!anim) return;
    anim->setImage("Null.png", false);
    anim->setPosition(0, 2);
    anim->setIgnoreTouch(true);
    anim->setVisible(true);
    cell->addChild(anim);
    anim->setAnimationInfo(4, static_cast<ACTORTYPE>(22), 8, 1.0f, -1, 0, 1);
    Animation* a = anim->getAnimation();
    // The 8 must match the action set above, because its length decides how long the effect stays:
    // 0.8 s keeps it for 1.6 s.
    const float length = a ? a->getAnimTime(8) : 0.f;
    // An effect without a length still ends on the next visible frame.
    m_putOnDuration = length > 0.f ? 2.f * length : 0.01f;
    cell->setVisible(true);
    m_putOnCell = cell;
}

void ZORUI::UpdatePutOn(float dt) {
    if (m_putOnDuration <= 0.f) return;
    m_putOnElapsed += dt;
    // Time also counts while the cell is hidden, but the removal waits until it is visible, so an
    // overdue effect ends on the first visible frame.
    if (m_putOnElapsed < m_putOnDuration || !m_putOnCell || !m_putOnCell->isVisible()) return;
    m_putOnDuration = 0.f;
    m_putOnElapsed = 0.f;
    if (UI* anim = m_putOnCell->findUI(kPutOnAnim)) m_putOnCell->removeChild(anim, true);
    m_putOnCell = nullptr;
    // A second put-on moved the remembered cell: sweep the others too.
    UI* page = m_pages[ZOR_PAGE_QUANLAN];
    for (int k = 1; k <= 6 && page; ++k) {
        UI* cell = page->findUI("GridBase" + std::to_string(k));
        if (UI* anim = panelroot::child(cell, kPutOnAnim)) cell->removeChild(anim, true);
    }
}
