/*
 * Keeps the hero's worn pieces, draws them into the ten cells, and decides for each slot which
 * hint to show. UpdatePlayerEquipUI is the centre: it takes a snapshot of the bag's hero
 * equipment, compares it with the worn pieces and stores the resulting hint as the cell's tag. A
 * tap goes through OnBtnEquipShowTips to onChangeEquipedSel, which acts on that tag, so worn
 * pieces or bag contents that change need a redraw before taps match them. loadEquipUI must have
 * bound the cells first; the worn pieces live in FightPointState, not in the panel.
 */
#include <cstdint>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "common/WingCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipChoseBag.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentBagForPlayer.h"
#include "gameui/EquipmentSuitTips.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/HotActiveTip/HotActiveTip.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/WingUI/WingUI.h"
#include "graphics/Animation.h"

namespace {

// The bath map keeps every player in the same look.
constexpr int kBathMapId = 600;
// The artifact (the camp's own wing record) dresses the weapon from this level on.
constexpr int kArtifactLookLevel = 800;
constexpr int kArtifactIdBase = 101;

// Values 0 to 4 are also indexes into the markers array of UpdatePlayerEquipUI, so the two orders
// must stay the same. Hint_None lies just past that array and means no marker, while Hint_Nothing
// is a real hint for an empty slot with nothing to put in it.
enum CellHint {
    Hint_Nothing = 0,
    Hint_CanEquip = 1,
    Hint_CanChange = 2,
    Hint_CanImprove = 3,
    Hint_CanRaise = 4,
    Hint_None = 5,
};

UI* makeWidget(int type, const char* name, int w, int h) {
    return panelroot::plainWidget(name, w, h, type, "Null.png");
}

// The recommended piece for the hero's level in the slot, in the hero's camp; null without one.
const ItemData* recommendedPiece(const CHero& hero, int slot) {
    ItemCfg* items = ItemCfg::instance();
    // The key packs level and slot into one number: level 35 and slot 4 give 354. This holds for
    // slots 0 to 9; a slot of 10 would run into slot 0 of the next level.
    const int id = CGetEquipWayCfg::Instance()->getItemIdById(hero.getLevel() * 10 + slot);
    if (!id || !items->findItemDataByID(id)) return nullptr;
    // The table's piece is then exchanged for its counterpart in the hero's camp. An id of 0 at
    // either step, or an id without a row, means there is no recommendation.
    const int camp = TackEquipChangeCfg::Instance()->GetTaskEquipItemByCamp(id, hero.getCamp());
    return camp ? items->findItemDataByID(camp) : nullptr;
}

// Raises the widget as well as showing it, so of two markers shown in turn the later one lies on
// top.
void showMarker(UI* marker) {
    if (!marker) return;
    marker->setVisible(true);
    marker->Top();
}

// The better-equipment tip of the main screen for a slot.
void setEquipActive(int kind, int slot) {
    CHotActiveTip::instance()->setEquipActive(kind, slot);
}

}  // namespace

// Stores the piece first and dresses the hero second, so a piece that arrives before the hero
// exists is still kept. An item without a row also returns true, though nothing is stored. The
// cells are not redrawn here; that takes UpdatePlayerEquipUI.
bool CPlayerEquipAtrUI::setPlayerEquipInfo(const ClientItem* item) {
    if (!item) return false;
    const ItemData* row = item->getItemData();
    if (!row) return true;
    FightPointState::get().setPlayerEquipInfo(*item);
    CHero* hero = currentHero();
    // On the bath map the piece counts as worn but the hero's look is left alone.
    if (!hero || hero->getCurMap() == kBathMapId) return true;
    const int camp = hero->getCamp(), sex = hero->getSex();
    // Just slot types 0 and 2 change the hero's sprites, weapon and body; the other slots end here
    // with the piece stored.
    if (row->detailedType == 0) {
        // An artifact of level 800 or more shows its own look instead of the worn weapon.
        if (const int artifact = CWingUI::registry()->getArtifactLook(camp))
            hero->addAnimationSprite(camp, ACTORTYPE_WEAPON, sex, artifact, false, -1);
        else
            hero->addAnimationSprite(camp, ACTORTYPE_WEAPON, sex, row->UseSpriteID, true, -1);
    } else if (row->detailedType == 2) {
        hero->addAnimationSprite(camp, ACTORTYPE_HERO, sex, row->UseSpriteID, true, -1);
    }
    return true;
}

// The pointer leads into the shared map, so it is valid until that slot is erased, and its content
// changes when another piece is stored there. Don't keep it past such a call.
ClientItem* CPlayerEquipAtrUI::GetPlayerEquipInfoByType(int slotType) {
    if (slotType < 0 || slotType >= kSlotCount) return nullptr;
    auto it = equips().find(slotType);
    if (it == equips().end() || !it->second.getItemData()) return nullptr;
    return &it->second;
}

// Erasing an empty slot does nothing. Neither the cells nor the hero's sprites are touched, so the
// old icon stays until the next redraw.
void CPlayerEquipAtrUI::DeletePlayerEquipmentByType(int slotType) {
    if (slotType > 10) return;
    equips().erase(slotType);
}

// Adds to the caller's map without clearing it, and keys each copy by its row's detailedType.
// Pieces without a row are left out.
void CPlayerEquipAtrUI::GetPlayerEquipments(std::map<int, ClientItem>& out) const {
    for (const auto& [slot, item] : equips())
        if (const ItemData* row = item.getItemData()) out[row->detailedType] = item;
}

// Suit id 0 stands for no suit, so asking for 0 counts the pieces that belong to none; callers
// check for that first.
int CPlayerEquipAtrUI::getEquipSuitCount(int suitId) const {
    int n = 0;
    for (const auto& [slot, item] : equips()) {
        const ItemData* row = item.getItemData();
        if (row && row->suitid == suitId) ++n;
    }
    return n;
}

// Expects an empty map, because counts are added to entries already there. Pieces in slot order
// with suits 12, 0, 12 and qualities 3, 2, 4 give one entry: suit 12, count 2, quality 3.
void CPlayerEquipAtrUI::getEquipSuitInfo(std::map<int, EquipSuitInfo>& out) const {
    for (const auto& [slot, item] : equips()) {
        const ItemData* row = item.getItemData();
        if (!row || row->suitid == 0) continue;
        auto it = out.find(row->suitid);
        if (it != out.end())
            ++it->second.count;
        else
            out[row->suitid] = EquipSuitInfo{row->suitid, 1, row->quality};
    }
}

UI* CPlayerEquipAtrUI::getEquipCell(int slotType) const {
    return slotType >= 0 && slotType < kCells ? m_cells[slotType] : nullptr;
}

// Binds the widgets to the slot arrays and hides all hints; the contents come later from
// UpdatePlayerEquipUI. Widget names count from 1 and slots from 0, so slot 0 is "GridBase1".
void CPlayerEquipAtrUI::loadEquipUI() {
    if (!m_equipPage) return;
    for (int i = 0; i < kCells; ++i) {
        UI* cell = m_cells[i] = m_equipPage->findUI(SafeFormat("GridBase%d", i + 1));
        if (cell) {
            // The callback data is the slot plus 2, which OnBtnEquipShowTips takes off again;
            // change both together.
            cell->setEvent(TEventType_TouchBegan, &OnBtnEquipShowTips,
                           reinterpret_cast<void*>(intptr_t{i + 2}));
            cell->setUIEffectType(UIMusicEffect_Select);
            // The icon is created once per cell. Without this test a repeated load would put a
            // second "item" on top of the first.
            if (!cell->findUI("item")) {
                if (UI* item =
                        makeWidget(UIType_Plain, "item", cell->getWidth() - 13, cell->getHeight() - 13)) {
                    cell->addChild(item, 1);
                    // Half of the 13 taken off the size, which leaves the same margin on each side
                    // of the icon.
                    item->setPosition(6.5f, 6.5f, false);
                    item->setVisible(false);
                    // The icon covers most of the cell, so it must let touches through to the
                    // cell, which has the callback.
                    item->setIgnoreTouch(true);
                }
            }
        }
        struct Marker {
            const char* name;
            UI** slot;
            bool front;
        };
        const Marker markers[] = {{"weizb%d", &m_canEquip[i], false},
                                  {"wuzb%d", &m_noEquip[i], true},
                                  {"kts%d", &m_canImprove[i], true},
                                  {"ksp%d", &m_canRaise[i], true},
                                  {"kgh%d", &m_canChange[i], true}};
        for (const Marker& m : markers) {
            // The slot is written even when the lookup fails, so a missing marker becomes null and
            // not a pointer from an earlier load.
            UI* w = *m.slot = m_equipPage->findUI(SafeFormat(m.name, i + 1));
            if (!w) continue;
            w->setVisible(false);
            if (m.front) w->Top();
        }
    }
    if (UI* spare = m_equipPage->findUI("GridBase11")) spare->setVisible(false);
    // Nothing is selected until a cell is tapped.
    if (UI* frame = m_equipPage->findUI("ItemSelect1")) frame->setVisible(false);
}

// Appends to out without clearing it. It reads m_bagEquips, the snapshot made by
// UpdatePlayerEquipUI, so items gained since that redraw are not seen.
void CPlayerEquipAtrUI::IsHaveValuableEquipInBag(int slotType, std::vector<ClientItem>* out) const {
    const CHero* hero = currentHero();
    if (!hero || !out) return;
    for (const auto& [id, item] : m_bagEquips) {
        const ItemData* row = item.getItemData();
        if (row && ItemClassFitsCamp(row->usePlayerClass, hero->getCamp(), false) &&
            row->detailedType == slotType && row->level <= hero->getLevel())
            out->push_back(item);
    }
}

bool CPlayerEquipAtrUI::isEquipCanChange(const ItemData* worn) const {
    const CHero* hero = currentHero();
    if (!worn || !hero) return false;
    for (const auto& [id, item] : m_bagEquips) {
        const ItemData* row = item.getItemData();
        if (!row || row->detailedType != worn->detailedType || row->level > hero->getLevel() ||
            !ItemClassFitsCamp(row->usePlayerClass, hero->getCamp(), false))
            continue;
        // Against a worn piece of level 30 and quality 2, a level 40 piece needs quality 2 or
        // more, and a level 30 piece needs quality 3 or more. A higher level at quality 1 doesn't
        // count, nor does a lower level at any quality.
        if ((row->level > worn->level && row->quality >= worn->quality) ||
            (row->level == worn->level && row->quality > worn->quality))
            return true;
    }
    return false;
}

void CPlayerEquipAtrUI::setEquipCellData(const ItemData* row) {
    if (!row || !m_equipPage) return;
    // The slot comes from the row itself. Type 10 still gets its frame, "equiplocka11", but
    // getEquipCell gives null for it and the method stops there.
    const int s = row->detailedType;
    showMarker(m_equipPage->findUI(SafeFormat("equiplocka%d", s + 1)));
    UI* item = panelroot::child(getEquipCell(s), "item");
    if (!item) return;
    item->setVisible(true);
    item->setImageByFullPath("Icon/EquipmentIcon/" + row->iconFile, false);
    SetQualityAnim(item, nullptr, row, 1, 1.f, 1.f);
    const pk::PlayerEquipEnhanceInfo* record = EquipStrengthUIZOR::instance()->GetEquipEnhanceInfoByType(s);
    if (record && record->level > 0)
        item->setText(SafeFormat("<O=11>+%d</O>", record->level), 0, 68);
    else
        item->setText(std::string());
}

void CPlayerEquipAtrUI::UpdatePlayerEquipUI() {
    // The main screen's better-equipment tips are rebuilt below.
    CHotActiveTip::instance()->clearEquipActive();
    // First pass: wipes all cells, tags and markers before anything is drawn. If there is no hero
    // the second pass doesn't run, and the panel stays in this blank state.
    for (int j = 0; j < kCells; ++j) {
        if (UI* item = panelroot::child(m_cells[j], "item")) {
            item->setVisible(false);
            item->setImage(std::string(), false);
        }
        if (UI* frame = panelroot::child(m_equipPage, SafeFormat("equiplocka%d", j + 1)))
            frame->setVisible(false);
        if (m_cells[j]) m_cells[j]->setTag(Hint_None);
        for (UI* m : {m_noEquip[j], m_canEquip[j], m_canChange[j], m_canImprove[j], m_canRaise[j]}) {
            if (!m) continue;
            m->setVisible(false);
            m->setIgnoreTouch(true);
        }
    }
    // Taken anew before the hints are worked out, because both bag checks below read it. Without a
    // bag page it stays empty, and no slot can get the equip or change hint.
    m_bagEquips.clear();
    if (ItemPage* bag = ItemBag::instance()->getBagPage())
        bag->getClientItemByItemType(ItemType_HeroEquip, m_bagEquips);
    const CHero* hero = currentHero();
    std::vector<ClientItem> candidates;
    for (int j = 0; j < kCells && hero; ++j) {
        UI* frame = panelroot::child(m_equipPage, SafeFormat("equiplocka%d", j + 1));
        // Shown for each slot first and hidden again below if nothing is worn, so the frame ends
        // up around filled slots only.
        showMarker(frame);
        candidates.clear();
        IsHaveValuableEquipInBag(j, &candidates);
        UI* cell = m_cells[j];
        const ClientItem* worn = GetPlayerEquipInfoByType(j);
        int hint = Hint_None;
        if (!worn) {
            panelroot::setShown(cell, "item", false);
            if (frame) frame->setVisible(false);
            hint = candidates.empty() ? Hint_Nothing : Hint_CanEquip;
        } else {
            // Needs no null check: GetPlayerEquipInfoByType gives null for a piece without a row.
            const ItemData* row = worn->getItemData();
            setEquipCellData(row);
            const ItemData* recommended = recommendedPiece(*hero, j);
            // The order is the priority, and the first match wins: a better piece in the bag, then
            // a recommended piece of higher level, then low quality. The last case takes quality 1
            // or less up to level 20 and 2 or less from level 21, so level 20 at quality 2 gets no
            // hint while level 21 at quality 2 does.
            if (isEquipCanChange(row))
                hint = Hint_CanChange;
            else if (recommended && row->level < recommended->level)
                hint = Hint_CanImprove;
            else if ((row->level <= 20 && row->quality <= 1) || (row->level >= 21 && row->quality <= 2))
                hint = Hint_CanRaise;
        }
        // The tag carries the decision to the tap handler, which doesn't work it out again.
        if (cell) cell->setTag(hint);
        UI* const markers[] = {m_noEquip[j], m_canEquip[j], m_canChange[j], m_canImprove[j], m_canRaise[j]};
        if (hint < Hint_None) showMarker(markers[hint]);
        // The main screen hears only of hints that offer something to do, 1 to 4, and not of slots
        // for which there is nothing to wear.
        if (hint != Hint_Nothing && hint != Hint_None) setEquipActive(hint, j);
    }
    onHeroCreated();
}

// Acts on a tap: first what the hint offers, then, for a worn piece, its tips and the selection
// frame. The hint dates from the last redraw while the worn piece is looked up now, so the cases
// check again whether the slot is filled.
void CPlayerEquipAtrUI::onChangeEquipedSel(int slotType, UI* cell) {
    if (CGetEquipWayUI* way = CGetEquipWayUI::existing()) way->close();
    const CHero* hero = currentHero();
    if (!cell || !hero) return;
    const ClientItem* worn = GetPlayerEquipInfoByType(slotType);
    const int hint = cell->getTag();
    // The picker covers piece levels from minLevel to the hero's own. An empty slot starts at 1; a
    // worn level 30 piece on a level 45 hero gives 30 to 45, which includes same-level pieces of
    // higher quality.
    auto openPicker = [&](int minLevel) {
        EquipmentBagForPlayer* picker = EquipmentBagForPlayer::instance();
        picker->LoadBagUI();
        picker->SetBagTag(ShowTag_Bag);
        picker->SetBagCell(1, &onBagEqiupItemCellClick1);
        picker->CleanUpCellData();
        if (UIScrollView* v = picker->getEquipedCellUI()) v->setVisible(false);
        if (UIScrollView* v = picker->getEquipInBagCellUI()) v->setVisible(true);
        picker->SetUIBtn();
        picker->LoadEquipBigBag(slotType, minLevel, hero->getLevel(), 0);
    };
    switch (hint) {
        // The two empty-slot hints return instead of breaking, since there is no worn piece whose
        // tips could follow.
        case Hint_Nothing:
            if (const ItemData* row = recommendedPiece(*hero, slotType))
                CGetEquipWayUI::instance()->showGetWay(row, ShowType_LowerQuality);
            return;
        case Hint_CanEquip:
            if (!worn) openPicker(1);
            return;
        case Hint_CanChange:
            if (worn) openPicker(worn->getItemData()->level);
            break;
        case Hint_CanImprove:
            if (const ItemData* row = recommendedPiece(*hero, slotType))
                CGetEquipWayUI::instance()->showGetWay(row, ShowType_LowerQuality);
            break;
        case Hint_CanRaise:
            if (worn) {
                // The next quality is taken to be the row with the following id, if it is in the
                // same group: 1204 leads to 1205. At the end of a group the ids differ in Group_ID
                // and no window opens.
                const ItemData* next = ItemCfg::instance()->findItemDataByID(worn->getItemData()->id + 1);
                if (next && next->Group_ID == worn->getItemData()->Group_ID)
                    CGetEquipWayUI::instance()->showGetWay(next, ShowType_QualityUp);
            }
            break;
        default:
            break;
    }
    // The tips get the item manager's own item, found by identifier, and not the copy kept with
    // the worn pieces. If the manager doesn't have it, neither the tips nor the frame appear.
    const ClientItem* item = worn ? ItemMgr::instance()->findClientItem(worn->getIdentifier()) : nullptr;
    if (!item || !item->getItemData()) return;
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    if (EquipmentTipsZOR* t = tips->getCommonTips()) t->IsCloseShowEquipmentTips();
    if (CEquipmentSuitTips* t = tips->getCommonSuitTips()) t->IsCloseShowEquipmentSuitTips();
    const int suit = item->getItemData()->suitid;
    tips->ShowTipsForCommon(item, m_cells[0], EquipInBag_Worn, nullptr, suit ? Tips_Suit : Tips_Common,
                            suit ? getEquipSuitCount(suit) : 0);
    if (UI* frame = panelroot::child(m_equipPage, "ItemSelect1")) {
        frame->setIgnoreTouch(true);
        // Centres the frame on the cell by splitting the size difference: a 100 wide frame on an
        // 80 wide cell at x 200 goes to 190.
        const float x = cell->getPositionX() - (frame->getWidth() - cell->getWidth()) / 2.f;
        const float y = cell->getPositionY() - (frame->getHeight() - cell->getHeight()) / 2.f;
        frame->setPosition(x, y, false);
        frame->setVisible(true);
    }
}

// Takes slot types 0 to 10, one more than the cell array holds, so the cell is looked up by name
// and kept in m_sfxCell for the removal in Update.
void CPlayerEquipAtrUI::SetSFXPutOnEquip(int slotType) {
    if (slotType < 0 || slotType > 10 || !m_equipPage) return;
    if (UI* cell = m_equipPage->findUI(SafeFormat("GridBase%d", slotType + 1))) {
        // A put-on before the last effect ended replaces it instead of stacking another.
        if (UI* old = cell->findUI("item1")) cell->removeChildren(old);
        if (auto* fx = dynamic_cast<UIAnimation*>(makeWidget(UIType_Animation, "item1", 63, 63))) {
            fx->setPosition(5, 5);
            fx->setIgnoreTouch(true);
            cell->addChild(fx, 0, 1);
            fx->setAnimationInfo(4, ACTORTYPE_OTHER_SFX2, 27, 1.f, -1, 0, 1);
            fx->Top();
            // A duration above zero is what starts the countdown in Update; here it is twice the
            // animation's time. Without an animation it keeps its former value.
            if (Animation* a = fx->getAnimation()) m_sfxDuration = 2.f * a->getAnimTime(8);
        }
        cell->setVisible(true);
        m_sfxCell = cell;
    }
    showMarker(m_equipPage->findUI(SafeFormat("equiplocka%d", slotType + 1)));
}

int CPlayerEquipAtrUI::CaculatePlayerEquipFightPoint() const {
    return FightPointState::get().CaculatePlayerEquipFightPoint();
}

void OnBtnEquipShowTips(UI* cell, void* data) {
    CPlayerEquipAtrUI* panel = &CPlayerEquipAtrUI::object();
    // Undoes the offset from loadEquipUI: data 2 is slot 0.
    const int slot = static_cast<int>(reinterpret_cast<intptr_t>(data)) - 2;
    // Choosing another slot also resets the selection in the mount window to -1, so the two
    // windows don't both hold one. A second tap on the same slot skips this but still opens its
    // tips.
    if (slot != panel->GetSlelectType()) {
        panel->SetSelectType(slot);
        CHorseGrowUI::object().SetSelectEquipType(-1);
    }
    panel->onChangeEquipedSel(slot, cell);
}
