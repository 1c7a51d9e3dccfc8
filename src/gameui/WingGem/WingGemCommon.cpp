/*
 * Holds the lookups, texts and drawing steps that the wing-gem windows and tooltips share. Wing
 * data comes from ownedWing, which reads either a list set through useOwnedWings or the wing
 * window's own data, and slotGem turns a wing row, slot and level into a gem row. The effect
 * texts, slot pictures and hero preview build on these two. Results are pointers into tables or
 * lists owned elsewhere, with null for anything not found, so callers test them before drawing.
 */
#include "gameui/WingGem/WingGemCommon.h"

#include <cstdint>

#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "common/ItemCfg.h"
#include "common/WingCfg.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroAnimaHost.h"
#include "game/Item/ClientItem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingUI/WingUI.h"

namespace winggem {

namespace {

// Borrowed, not owned. Null means that the wing window's data is used.
const std::vector<WingServerData>* g_owned = nullptr;

// Compared with "greater than", so the artifact look starts at level 800.
constexpr int kArtifactWeaponLevel = 799;

// Gives the sprite of the item worn in that place, or 1 when nothing is worn or the item has no
// table row, so the preview has a look to load either way.
int wornLook(int slotType) {
    ClientItem* item = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(slotType);
    const ItemData* row = item ? item->getItemData() : nullptr;
    return row ? row->UseSpriteID : 1;
}

}  // namespace

// Keeps only the pointer: the list must stay alive until another one, or null, is set.
void useOwnedWings(const std::vector<WingServerData>* list) {
    g_owned = list;
}

// With a list set, the result points into that vector and is invalid once the vector grows or is
// replaced, so look it up again and don't store it. A set list is the only source: a wing missing
// from it counts as not owned.
const WingServerData* ownedWing(int wingId) {
    if (!g_owned) return CWingUI::Instace()->findWingData(wingId);
    for (const WingServerData& w : *g_owned)
        if (w.wingID == wingId) return &w;
    return nullptr;
}

// Returns 0 for a wing that is not owned.
int64_t wingServerID(int wingId) {
    const WingServerData* w = ownedWing(wingId);
    return w ? w->serverID : 0;
}

// The wing row gives the gem kind of each slot, and kind and level together select the gem row. A
// non-null result proves that the wing exists and the slot is 0 to 9; callers rely on this to
// index the wing's arrays afterwards.
const GemData* slotGem(const WingBaseData* wing, int slot, int level) {
    if (!wing || slot < 0 || slot > 9) return nullptr;
    return CGemCfg::instance()->getGemCfgData(wing->baoshi[slot], level);
}

std::string gemEffectText(int wingId, int slot, int level) {
    if (slot < 0 || slot > 9) return {};
    int water = 0, flame = 0, thunder = 0, wind = 0, soil = 0;
    if (const GemData* g = slotGem(CChibangCfg::instance()->getWingBaseCfgData(wingId), slot, level)) {
        water = g->water;
        flame = g->flame;
        thunder = g->tunder;
        wind = g->wind;
        soil = g->soil;
    }
    // Attack lines first, then the defence lines; each value shows in both.
    const struct {
        int value;
        int text;
    } kLines[] = {{water, 2785}, {flame, 2781}, {thunder, 2783}, {wind, 2782},    {soil, 2784},
                  {soil, 2790},  {water, 2786}, {flame, 2788},   {thunder, 2787}, {wind, 2789}};
    std::string out;
    // Values of 0 are skipped. A gem with only water 5 gives two lines, text 2785 and text 2786,
    // both with 5; a missing gem row gives an empty string.
    for (const auto& line : kLines)
        if (line.value > 0) out += poolText(line.text, line.value);
    return out;
}

void tip(int number) {
    MessageTips::instance()->showMessageTips(CText::GetText(number));
}

UI* putCellPicture(UI* cell, const char* name, int inset, const std::string& path) {
    if (!cell) return nullptr;
    // The old picture is found by name and removed first, so repeated drawing replaces it and does
    // not stack pictures.
    if (UI* old = cell->findUI(name)) cell->removeChild(old, true);
    UI* pic = UI::node();
    pic->setName(name);
    // The inset is the total for both sides: with 8, a cell 60 wide gets a picture 52 wide, placed
    // 4 from the edge.
    pic->setSize(cell->getWidth() - inset, cell->getHeight() - inset);
    // Lets a touch reach the cell below, which carries the click event.
    pic->setIgnoreTouch(true);
    cell->addChild(pic, 0);
    pic->setPosition((cell->getWidth() - pic->getWidth()) / 2.f,
                     (cell->getHeight() - pic->getHeight()) / 2.f);
    pic->setImageByFullPath(path, false);
    return pic;
}

std::string materialText(const std::string& name, int held, int need) {
    // Red while the bag holds too few, green from the exact amount on: 3 held of 5 needed is red,
    // 5 of 5 green.
    return SafeFormat(held < need ? "<C=255,0,0>%s:%d/%d</C>" : "<C=0,255,0>%s:%d/%d</C>", name, held, need);
}

// Tells whether the item table knows the id; it says nothing about what the bag holds.
bool hasItem(int itemId) {
    return ItemCfg::instance()->findItemDataByID(itemId) != nullptr;
}

bool drawMaterial(UI* cell, UI* count, int itemId, int need) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    // Decided before anything is drawn, so false means the cell is unchanged. The count widget is
    // optional.
    if (!item || !cell) return false;
    putCellPicture(cell, "icon", 8, "Icon/ItemIcon/" + item->iconFile);
    // The item id itself travels as the pointer value, so no argument object has to be kept alive.
    cell->setEvent(TEventType_TouchEnded, &OnShowItemTips,
                   reinterpret_cast<void*>(static_cast<intptr_t>(itemId)));
    SetQualityAnim(cell, nullptr, item, 1, 1.f, 1.f);
    ItemPage* bag = ItemBag::instance()->getBagPage();
    const int held = bag ? bag->getItemCount(itemId) : 0;
    if (count) count->setText(materialText(item->name, held, need));
    return true;
}

// Builds a new figure on every call from the hero's camp, sex and worn items. The wing comes from
// the arguments, so a wing the hero does not wear can be previewed.
void heroPreview(UI* holder, int wingSprite, float wingScale, bool artifactWeapon) {
    CHero* hero = currentHero();
    if (!holder || !hero) return;
    // Removes the figure of the previous call, which would otherwise stay behind the new one.
    holder->removeAllChildrenWithCleanup(true);
    UIData record;
    record.type = UIType_Animation;
    record.name = "playerAnimation";
    auto* anim = dynamic_cast<UIAnimation*>(record.createUI());
    if (!anim) return;
    holder->addChild(anim);
    const int camp = hero->getCamp(), sex = hero->getSex();
    if (Animation* a = anim->getAnimation()) {
        a->LoadASprite(camp, ACTORTYPE_PLAYER, sex, wornLook(2), true, nullptr, -1);
        int weapon = wornLook(0);
        if (artifactWeapon) {
            const int artifact = CChibangCfg::artifactWingId(camp);
            const WingServerData* owned = ownedWing(artifact);
            const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(artifact);
            // The artifact wing replaces the weapon's look only if it is owned, has a table row
            // and is above the level limit; else the worn weapon stays.
            if (owned && row && owned->level > kArtifactWeaponLevel) weapon = row->chibang_waiguan;
        }
        a->LoadASprite(camp, ACTORTYPE_WEAPON, sex, weapon, true, nullptr, -1);
        if (wingSprite >= 0) {
            // For a wing the sprite id goes into the first argument, where body and weapon pass
            // the camp.
            a->LoadASprite(wingSprite, ACTORTYPE_WING, sex, 1, true, nullptr, -1);
            if (wingScale >= 0.f) a->setWingScale(wingScale);
        }
        a->SetHostEventHandler(heroAnimaHost());
        // The host stands in for the hero without its look, so the layer order of the hero's
        // camp and sex is set here: without it the body is drawn alone, and no wing shows.
        a->SetCampAndSex(camp, sex);
        a->setAnim(21, 0, -1, 0);
    }
    anim->setAnimScaleX(1.5f);
    anim->setAnimScaleY(1.5f);
    anim->setPosition(holder->getWidth() / 2, holder->getHeight() / 4);
    holder->setIgnoreTouch(true);
}

// When args is given it must hold at least ten entries and outlive the slots' click events, which
// keep pointers into it. With null the clicks already bound stay as they are.
void drawGemSlots(UI* root, int wingId, GemTipsArg* args) {
    const WingServerData* owned = ownedWing(wingId);
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    if (!root || !owned || !wing) return;
    for (int i = 0; i < 10; ++i) {
        UI* slot = root->findUI("bs" + std::to_string(i + 1));
        if (!slot) continue;
        const int value = owned->gemLevel[i];
        // A slot not open shows like an empty one.
        const int level = value < 0 ? 0 : value;
        const GemData* gem = slotGem(wing, i, level);
        if (!gem) continue;
        // Removed on every redraw and added again only for an empty slot, so a slot that has just
        // received a gem loses its shadow.
        if (UI* shadow = slot->findUI("shadow")) slot->removeChild(shadow, true);
        putCellPicture(slot, "icon", 8, gem->gem_icon);
        if (value >= 1) {
            slot->setText(SafeFormat("<C=0,255,0>%d</C>", level), 0, 68);
        } else {
            slot->setText(std::string(), 0, 68);
            putCellPicture(slot, "shadow", 12, "UI/LRes/Bs2.png");
        }
        if (args) {
            args[i].wingID = wingId;
            args[i].slot = i;
            // Passes the level after the clamp, so a slot not yet open reaches the tooltip as 0
            // and reads as empty there.
            args[i].gemValue = level;
            args[i].flag = 1;
            slot->setEvent(TEventType_TouchEnded, &onShowGemTips, &args[i]);
        }
    }
}

// Splits the level into hundreds and rest: 325 gives 3 and 25. No wing, or level 0, gives an empty
// text.
std::string stageText(const WingServerData* wing) {
    if (!wing || wing->level <= 0) return {};
    return poolText(2842, wing->level / 100, wing->level % 100);
}

// The gem kind picks the row and the value the column: kind 3 with value 4 gives text 2791 with
// the 4 filled in, with value 0 text 2822, with -1 text 2827. A kind outside 1 to 5 or a value
// below -1 gives an empty title.
std::string slotTitle(int gemId, int value) {
    // Active, empty, not open: per element 1 thunder, 2 soil, 3 flame, 4 wind, 5 water.
    static const int kTitles[5][3] = {
        {2793, 2824, 2829}, {2794, 2825, 2830}, {2791, 2822, 2827}, {2792, 2823, 2828}, {2795, 2826, 2831}};
    if (gemId < 1 || gemId > 5) return {};
    const int* row = kTitles[gemId - 1];
    if (value >= 1) return poolText(row[0], value);
    if (value == 0) return poolText(row[1]);
    if (value == -1) return poolText(row[2]);
    return {};
}

}  // namespace winggem
