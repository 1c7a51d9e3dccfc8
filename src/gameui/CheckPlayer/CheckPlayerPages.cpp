// The inspection window's pages: the player with equipment, titles and look; the companion;
// the mount; the owned wings with their gems.
#include <algorithm>
#include <limits>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/PetCfg.h"
#include "common/TalismanCfg.h"
#include "common/TitleCfg.h"
#include "common/WingCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorWorld.h"
#include "gameui/CheckPlayer/CheckPlayerUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/MountSkill/MountSkill.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingUI/WingUI.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"

namespace {

// Fills the four pages from what the window holds about the inspected player: the base record, the
// item lists and the wings. The update methods look up table rows and write into widgets found by
// name, treating a missing item or row as empty. Items on the first three pages go through
// fillCell, and both character models share the rules for weapon and wing looks. On the wing page,
// setWingData builds the cards and totals, then selectWing marks a card and leads through
// updateWingData to the preview. The totals must exist before showWingData prints them.
constexpr int kQualityTag = 1;
// From this shenQiLevel on, the models carry the class's artifact look instead of the equipped
// weapon: 799 still shows the weapon, 800 the artifact.
constexpr int kArtifactLevel = 800;
constexpr const char* kPetCells[5] = {"GridBase3", "GridBase1", "GridBase2", "GridBase5", "GridBase4"};

// Carries a plain number through an event's data pointer; the result is not an address and must
// not be dereferenced.
void* asData(long v) {
    return reinterpret_cast<void*>(v);
}

using panelroot::child;

void setValue(UI* root, const char* name, int value) {
    // A null root is passed over, so callers can hand in a page or sheet that was not built.
    if (root) root->SetSubValue(name, SafeFormat("%d", value));
}

const ItemData* rowOf(const ClientItem* item) {
    // An empty slot and an item without a table row both come out as null, and callers treat them
    // alike.
    return item ? item->getItemData() : nullptr;
}

void hideQuality(UI* cell) {
    // The effect is hidden and stays on the cell, so fillCell can hand it to SetQualityAnim when
    // an item comes back.
    if (auto* q = dynamic_cast<UI*>(cell->getChildByTag(kQualityTag))) q->setVisible(false);
}

// The wing look for a gem grade and level: the gem look once both reach the row's bounds.
int wingLook(const WingBaseData& row, int gemGrade, int level) {
    // Both bounds have to be met: with bounds 5 and 300, grade 5 at level 299 still gives the
    // ordinary look.
    return gemGrade >= row.baoshitest_max && level >= row.ambit_max ? row.chibang_baoshiwaiguan
                                                                    : row.chibang_waiguan;
}

float wingScale(int wingId, int level) {
    const WingLevelData* lv = CChibangLevelCfg::instance()->getWingLevelCfgData(wingId, level);
    // A level without a row keeps the wing at its natural size.
    return lv ? lv->showscale : 1.f;
}

}  // namespace

using namespace inspect;

// ---- shared cells ----

void CCheckPlayerUI::fillCell(UI* cell, const ClientItem* item, UI* lock) {
    if (!cell) return;
    UI* icon = cell->findUI("item");
    const ItemData* row = rowOf(item);
    // A row proves that the item exists too, which is why the item is used below without a test of
    // its own.
    if (row) {
        if (icon) {
            icon->setImageByFullPath(SafeFormat("Icon/EquipmentIcon/%s", row->iconFile), false);
            icon->setVisible(true);
        }
        if (lock) lock->setVisible(item->getServerItem().binded);
        // Passes the effect already on the cell, or null if there is none, with the tag under
        // which hideQuality looks for it.
        SetQualityAnim(cell, dynamic_cast<UIAnimation*>(cell->getChildByTag(kQualityTag)), row, kQualityTag,
                       1.f, 1.f);
    } else {
        // Cells are reused from one filling to the next, so an empty slot has to hide the icon,
        // lock and effect left by an earlier item.
        if (icon) icon->setVisible(false);
        if (lock) lock->setVisible(false);
        hideQuality(cell);
    }
}

// ---- page 0: the player ----

void CCheckPlayerUI::updatePlayerInfo() {
    UI* page = m_playerPage;
    if (!page) return;
    for (int n = 0; n < 10; ++n) {
        UI* cell = m_equipCells[n];
        if (!cell) continue;
        const ClientItem* item = getClientItemData(0, static_cast<unsigned>(n));
        // Slots count from 0 and the lock widgets from 1: slot 0 belongs to "equiplocka1".
        fillCell(cell, item, child(page, SafeFormat("equiplocka%d", n + 1)));
        if (!rowOf(item)) cell->setText(std::string());
        // The enhancement is read by slot, not from the item, so a slot without an item can still
        // show its level.
        const pk::PlayerEquipEnhanceInfo* r = getEquipEnhanceInfo(n);
        if (r && r->level != 0) {
            const eng::Size box(static_cast<float>(cell->getWidth()), static_cast<float>(cell->getHeight()));
            cell->setText(SafeFormat("      <O=11>+%d</O>", r->level), 0, box, 68, "Font/ms_font.fnt", false);
        } else {
            cell->setText(std::string());
        }
    }
    // Names are the server's: shown as text, never as markup.
    page->SetSubValue("null1", StringUtil::escapeRichText(m_name));
    page->SetSubValue("guid", StringUtil::escapeRichText(m_guildName));
    setValue(page, "null3", m_base.panelValue);
    setValue(page, "BattlePoint", m_base.battlePoint);
    const struct {
        const char* name;
        int id;
    } values[] = {{"Strength", 2}, {"Intelligence", 3}, {"Dexterity", 4},  {"Vitality", 5},
                  {"life", 10},    {"Move_speed", 19},  {"Attack", 6},     {"Defence", 7},
                  {"Matk", 8},     {"Mdef", 9},         {"AbiPanel11", 13}};
    // The first argument selects whose values are read: 0 for the player, 1 for the companion and
    // 2 for the mount.
    for (const auto& v : values) setValue(page, v.name, getPropertyValueByType(0, v.id));
    if (auto* vip = dynamic_cast<UIAnimation*>(page->findUI("Vip"))) {
        vip->setVisible(m_base.vipLevel > 0);
        // The level's frame follows frame 59; a level from the server past every frame shows none.
        if (m_base.vipLevel <= std::numeric_limits<int>::max() - 59)
            vip->setAnimationInfo(8, ACTORTYPE_OBJECT, m_base.vipLevel + 59, 1.f, -1, 0, 1);
        else
            vip->setVisible(false);
    }
    loadPlayerAniamtion();
}

void CCheckPlayerUI::loadPlayerAniamtion() {
    UI* holder = child(m_playerPage, "Player");
    // Without a hero in the world the model is left as it is, while the suit glow further down is
    // still rebuilt.
    if (world::hero() && holder) {
        // The previous model goes first; otherwise a second call would stack another one in the
        // holder.
        if (m_model) holder->removeChild(m_model, true);
        m_model = newModel(holder);
        if (Animation* anim = m_model->getAnimation()) {
            const int cls = m_base.camp;
            const int sex = m_base.sex;
            // Slot 2 supplies the body sprite and slot 0 the weapon. With no item there, sprite 1
            // is loaded as the default.
            const ItemData* coat = rowOf(getClientItemData(0, 2));
            anim->LoadASprite(cls, ACTORTYPE_PLAYER, sex, coat ? coat->UseSpriteID : 1, true, nullptr, -1);
            const HeadWearData* head =
                CTouShiCfg::instance()->getTouShiData(cls, m_base.headwearId, m_base.headwearLevel);
            anim->LoadASprite(cls, static_cast<ACTORTYPE>(34), sex, head ? head->mod : 0, true, nullptr, -1);
            if (m_base.shenQiLevel < kArtifactLevel) {
                const ItemData* weapon = rowOf(getClientItemData(0, 0));
                anim->LoadASprite(cls, ACTORTYPE_WEAPON, sex, weapon ? weapon->UseSpriteID : 1, true, nullptr,
                                  -1);
            } else if (const WingBaseData* art = CChibangCfg::instance()->getArtifactWingData(cls)) {
                anim->LoadASprite(cls, ACTORTYPE_WEAPON, sex, art->chibang_waiguan, true, nullptr, -1);
            }
            // A wing type without a row loads no wing sprite and sets no scale.
            if (const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(m_base.wingType)) {
                anim->LoadASprite(wingLook(*wing, m_base.wingGemLevel, m_base.wingLevel), ACTORTYPE_WING, sex,
                                  1, true, nullptr, -1);
                anim->setWingScale(wingScale(m_base.wingType, m_base.wingLevel));
            }
            anim->SetCampAndSex(cls, sex);
            anim->setAnim(21, 0, -1, 0);
            anim->setScale(1.5f);
            anim->setPosition(eng::Point(static_cast<float>(holder->getWidth() / 2),
                                         static_cast<float>(holder->getHeight() / 4)));
        }
        holder->setIgnoreTouch(true);
    }
    // The full-suit glow: every worn piece at quality 3, 4 or 5 and above.
    if (!m_suitHolder) return;
    // Cleared before the returns below, so a glow from an earlier player does not remain when this
    // one has none.
    m_suitHolder->removeAllChildrenWithCleanup(true);
    if (m_equips.size() < 10) return;
    bool all3 = true, all4 = true, all5 = true;
    for (int n = 0; n < 10; ++n) {
        const ItemData* row = rowOf(getClientItemData(0, static_cast<unsigned>(n)));
        // An empty slot is passed over and does not break the suit.
        if (!row) continue;
        all3 = all3 && row->quality >= 3;
        all4 = all4 && row->quality >= 4;
        all5 = all5 && row->quality >= 5;
    }
    UIData record;
    record.name = "item11";
    record.type = 7;
    record.width = 234;
    record.height = 183;
    record.align = 4;
    record.image = "Null.png";
    auto* glow = dynamic_cast<UIAnimation*>(record.createUI());
    if (!glow) return;
    m_suitHolder->addChild(glow, 0, 2);
    glow->setPosition(0.f, 0.f, false);
    // The lowest quality among the pieces decides: qualities 5, 4 and 3 together give 24, and
    // nothing below 5 gives 26. With 0 the glow node stays without an animation.
    const int anim = all5 ? 26 : all4 ? 25 : all3 ? 24 : 0;
    if (anim) {
        glow->setAnimationInfo(1, static_cast<ACTORTYPE>(23), anim, 2.f, -1, 0, 1);
        // Placed by the size of the model's holder, not of the suit holder, so that it lines up
        // with the figure; without that holder it falls back to 0, 0.
        if (Animation* a = glow->getAnimation())
            a->setPosition(eng::Point(static_cast<float>(holder ? holder->getWidth() / 2 : 0),
                                      static_cast<float>(holder ? holder->getHeight() : 0)));
    }
}

void CCheckPlayerUI::setPlayerTitle(std::vector<int> titles) {
    // The six holders are emptied first, because the new list may be shorter than the one shown
    // before.
    for (int n = 1; n <= 6; ++n)
        if (UI* h = child(m_playerPage, SafeFormat("chehao%d", n))) h->removeAllChildrenWithCleanup(true);
    // Counts filled holders, not titles, and moves on after a title has been placed. If the second
    // of three titles is not to be shown, the third takes holder 2 and no gap appears.
    int k = 1;
    for (int id : titles) {
        UI* holder = k <= 6 ? child(m_playerPage, SafeFormat("chehao%d", k)) : nullptr;
        if (!holder) continue;
        // Reset before the row is checked, so that a skipped title does not leave an earlier id on
        // the holder.
        holder->setTag(0);
        const TitleData* row = CTitleCfg::instance()->getTitleDataById(id);
        if (!row || row->show_down == 0) continue;
        UIAnimation* icon = UIAnimation::node();
        icon->setType(7);
        icon->init();
        holder->setTag(id);
        // A title has one of two kinds of picture. They come from different animation sets and
        // need different offsets to sit right in the holder.
        if (row->numberIcon != 0) {
            icon->setAnimationInfo(0, ACTORTYPE_OTHER_SFX, row->numberIcon, 1.f, -1, 0, 1);
            if (Animation* a = icon->getAnimation()) a->setPosition(eng::Point(-38.f, 5.f));
        } else {
            icon->setAnimationInfo(8, ACTORTYPE_OBJECT, row->icon2, 1.f, -1, 0, 1);
            if (Animation* a = icon->getAnimation()) a->setPosition(eng::Point(0.f, 35.f));
        }
        icon->setVisible(true);
        holder->addChild(icon);
        holder->setEvent(TEventType_TouchBegan, &gPlayerMasterTiTleDown, nullptr);
        ++k;
    }
}

// ---- page 1: the companion ----

void CCheckPlayerUI::updatePetInfo() {
    UI* page = m_petPage;
    if (!page) return;
    // The companion's cells have no lock mark, hence the null.
    for (int n = 0; n < 5; ++n)
        fillCell(m_petCells[n], getClientItemData(1, static_cast<unsigned>(n)), nullptr);
    UI* model = page->findUI("PanelBase41");
    // Ids below 1 mean that there is no companion. An id without a row takes neither branch and
    // leaves the model widget as it was.
    if (m_base.petDataId < 1) {
        if (model) model->setVisible(false);
    } else if (const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(m_base.petDataId)) {
        if (auto* anim = dynamic_cast<UIAnimation*>(model)) {
            if (Animation* a = anim->getAnimation()) {
                a->LoadASprite(row->model_ID, ACTORTYPE_PET, 0, 1, false, nullptr, -1);
                a->setAnim(6, 0, -1, 0);
                a->setScale(1.5f);
                a->setPosition(eng::Point(100.f, 0.f));
            }
            // Needed because an earlier call without a companion may have hidden the widget.
            anim->setVisible(true);
        }
    }
    page->SetSubValue("Pet_Name", StringUtil::escapeRichText(m_petName));
    setValue(page, "null4", m_base.petPanelValue);
    if (UI* title = page->findUI("null2")) {
        // The value is also the picture's number, so 3 loads "title_lv3.png"; 0 or less hides the
        // title.
        if (m_base.extra7 > 0) {
            title->setImage(SafeFormat("title_lv%d.png", m_base.extra7), false);
            title->setVisible(true);
        } else {
            title->setVisible(false);
        }
    }
    // The page takes HP from the base record, while the sheet's HP is property 10, which the page
    // shows under "EN".
    setValue(page, "HP", m_base.petHp);
    const struct {
        const char* name;
        int id;
    } pageValues[] = {{"EN", 10},  {"Atk1", 6},     {"En2", 8},     {"Adef", 7},
                      {"PDef", 9}, {"ATKDEF1", 13}, {"POWDEF2", 15}},
      sheetValues[] = {{"HP", 10},      {"Atk1", 6},     {"En2", 8},    {"Adef", 7},   {"PDef", 9},
                       {"ATKDEF1", 13}, {"POWDEF2", 15}, {"LLGJ2", 28}, {"TLGJ2", 34}, {"SLGJ2", 22},
                       {"HLGJ2", 25},   {"FLGJ2", 31},   {"LLFY2", 29}, {"TLFY2", 35}, {"SLFY2", 23},
                       {"HLFY2", 26},   {"FLFY2", 32}};
    for (const auto& v : pageValues) setValue(page, v.name, getPropertyValueByType(1, v.id));
    for (const auto& v : sheetValues) setValue(m_petSheet, v.name, getPropertyValueByType(1, v.id));
}

void CCheckPlayerUI::showPetDataUI(bool on) {
    // Just switches visibility; the sheet's numbers were written by updatePetInfo. The two buttons
    // swap, so the one on show leads to the other view.
    if (m_petSheet) m_petSheet->setVisible(on);
    panelroot::setShown(m_petPage, "button_shuxing1", !on);
    panelroot::setShown(m_petPage, "button_waiguan1", on);
}

// ---- page 2: the mount ----

void CCheckPlayerUI::updateMountInfo() {
    UI* page = m_mountPage;
    if (!page) return;
    // The number sits before a fixed 1 in the lock names: slot 0 uses "lock11" and slot 1
    // "lock21".
    for (int n = 0; n < 4; ++n)
        fillCell(m_mountCells[n], getClientItemData(2, static_cast<unsigned>(n)),
                 child(page, SafeFormat("lock%d1", n + 1)));
    const MountData* row = MountCfg::instance()->getMountCfgData(m_base.mountLevel);
    UI* title = page->findUI("title_lv11");
    auto* model = dynamic_cast<UIAnimation*>(page->findUI("Animation1"));
    if (row) {
        page->SetSubValue("curHorseName", row->MountName);
        if (title) {
            // Integer division groups the levels by ten: level 37 loads "title_lv3.png", and
            // levels 0 to 9 share number 0.
            title->setImage(SafeFormat("title_lv%d.png", m_base.mountLevel / 10), false);
            title->setVisible(true);
        }
        if (model) {
            model->setVisible(true);
            if (Animation* a = model->getAnimation()) playMountSprite(a, row->MountModelID);
        }
    } else {
        // Clears the name, title and model together, so nothing of a mount shown earlier remains.
        page->SetSubValue("curHorseName", std::string());
        if (title) title->setVisible(false);
        if (model) model->setVisible(false);
    }
    setValue(page, "null1", m_base.extra9);
    const struct {
        const char* name;
        int id;
    } values[] = {{"data21", 10}, {"data31", 6}, {"data41", 8}, {"data51", 7}, {"data61", 9}, {"data71", 19}};
    for (const auto& v : values) setValue(page, v.name, getPropertyValueByType(2, v.id));
}

// ---- page 3: the wings ----

void CCheckPlayerUI::setWingData() {
    // The map holds plain pointers to the cards that the next line removes, so the two have to be
    // emptied together.
    m_wingCards.clear();
    if (m_wingList) m_wingList->removeAllChildrenWithCleanup(true);
    m_wingHp = m_wingFight = 0;
    // Stays -1 until the worn wing is found, which keeps "not found" apart from position 0.
    int select = -1;
    // Kept apart from i, because a wing without a row or without a layout takes no place in the
    // list. Cards stand 80 apart, so the third is at x 165.
    int cards = 0;
    for (int i = 0; i < static_cast<int>(m_wings.size()); ++i) {
        const CheckWingData& w = m_wings[static_cast<size_t>(i)];
        const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(w.wingId);
        // An unknown wing gets no card and adds nothing to the totals.
        if (!row) continue;
        if (w.wingId == m_base.wingType) select = i;
        // A card layout that cannot be read leaves the wing without a card; it still counts.
        if (UI* card = ::getUI("ZOR_LYList.ui")) {
            if (UI* mark = card->findUI("ItemSelect21")) {
                mark->setIgnoreTouch(true);
                mark->setVisible(false);
                // The card takes the width of its selection mark and keeps its own height.
                card->setSize(mark->getWidth(), card->getHeight());
            }
            if (m_wingList) m_wingList->addChild(card);
            if (UI* face = card->findUI("null1")) {
                // Passes the position in m_wings, not the wing id; m_wingCards and selectWing use
                // the same key.
                face->setEvent(TEventType_TouchEnded, &onClickWing, asData(i));
                face->setImageByFullPath(row->card_Name, true);
                // Prints full hundreds of the level: 250 shows as 2.
                face->setText(SafeFormat("<C=0,255,0>%d</C>", w.level / 100), 0, 68);
            }
            card->setPosition(static_cast<float>(cards * 80 + 5), 5.f, false);
            m_wingCards[i] = card;
            ++cards;
        }
        // The totals run over the owned wings, not just the worn one. Health goes to m_wingHp and
        // the point factor to m_wingFight.
        if (const WingLevelData* lv = CChibangLevelCfg::instance()->getWingLevelCfgData(w.wingId, w.level)) {
            m_wingHp += lv->hp;
            m_wingFight += lv->pointFactor;
        }
        for (int g = 0; g < 10; ++g)
            if (const GemData* gem = CGemCfg::instance()->getGemCfgData(row->baoshi[g], w.gemLevels[g]))
                m_wingFight += gem->pointFactor;
        // The ten gems form two sets of five, and the weakest gem of a set decides its health
        // bonus: levels 3, 4, 5, 3 and 6 are looked up as 3.
        const int low1 = *std::min_element(w.gemLevels, w.gemLevels + 5);
        const int low2 = *std::min_element(w.gemLevels + 5, w.gemLevels + 10);
        for (int low : {low1, low2})
            if (const GemLevelData* gl = CGemLevelCfg::instance()->getGemLevelCfgData(low))
                m_wingHp += gl->baseMax_HP;
    }
    // Draws the worn wing first. selectWing below replaces this preview when its position has a
    // wing with a row, so the drawing remains when the list is empty.
    updateWingAnimation(m_base.wingType, m_base.wingLevel, m_base.wingGemLevel);
    setValue(m_wingPage, "null4", m_wingFight);
    // Falls back to the first position when the worn wing is not in the list. With an empty list,
    // updateWingData empties the gem cells and stops at its range check.
    selectWing(select >= 0 ? select : 0);
}

void CCheckPlayerUI::selectWing(int position) {
    m_selectedWing = position;
    // A wing without a card simply has no mark to switch; the gem cells and the preview still
    // follow the position.
    for (auto& [i, card] : m_wingCards)
        if (UI* mark = card->findUI("ItemSelect21")) mark->setVisible(i == position);
    updateWingData(position);
}

void CCheckPlayerUI::updateWingData(int position) {
    // Gem-slot records outlive the bindings that point at them.
    static GemTipsArg s_slots[10];
    UI* cells[10] = {};
    // The ten cells are emptied before the checks below, so a bad position shows empty cells, not
    // another wing's gems. The loops repeat the search because it returns one match at a time.
    for (int g = 0; g < 10; ++g) {
        cells[g] = child(m_wingPage, SafeFormat("bs%d", g + 1));
        if (!cells[g]) continue;
        while (UI* icon = cells[g]->findUI("icon")) cells[g]->removeChild(icon, true);
        while (UI* shadow = cells[g]->findUI("shadow")) cells[g]->removeChild(shadow, true);
        cells[g]->setText(std::string());
    }
    if (position < 0 || position >= static_cast<int>(m_wings.size())) return;
    const CheckWingData& w = m_wings[static_cast<size_t>(position)];
    const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(w.wingId);
    if (!row) return;
    int lowest = w.gemLevels[0];
    for (int g = 0; g < 10; ++g) {
        // Taken before the cell can be skipped, so a gem without a row or widget still lowers the
        // grade that selects the wing's look.
        lowest = std::min(lowest, w.gemLevels[g]);
        const GemData* gem = CGemCfg::instance()->getGemCfgData(row->baoshi[g], w.gemLevels[g]);
        // A level without its own row falls back to the gem's level 0 row, which supplies an icon
        // for a slot not yet raised.
        if (!gem) gem = CGemCfg::instance()->getGemCfgData(row->baoshi[g], 0);
        UI* cell = cells[g];
        if (!gem || !cell) continue;
        UI* icon = UI::node();
        icon->setName("icon");
        // Being 8 smaller and placed at 4, the icon is centred: a cell 60 wide holds a 52 wide
        // icon. The shadow does the same with 12 and 6.
        icon->setSize(cell->getWidth() - 8, cell->getHeight() - 8);
        icon->setIgnoreTouch(true);
        icon->setImageByFullPath(gem->gem_icon, false);
        cell->addChild(icon);
        icon->setPosition(4.f, 4.f, false);
        // Level 0 shows no number and lays a shadow over the icon.
        if (w.gemLevels[g] > 0) {
            cell->setText(SafeFormat("<C=0,255,0>%d</C>", w.gemLevels[g]), 0, 68);
        } else {
            cell->setText(std::string());
            UI* shadow = UI::node();
            shadow->setName("shadow");
            shadow->setSize(cell->getWidth() - 12, cell->getHeight() - 12);
            shadow->setIgnoreTouch(true);
            shadow->setImageByFullPath("UI/LRes/Bs2.png", false);
            cell->addChild(shadow);
            shadow->setPosition(6.f, 6.f, false);
        }
        // Another player's wing: the tips show no buttons.
        s_slots[g] = GemTipsArg{w.wingId, g, w.gemLevels[g], 0};
        // The tap reads the record later, through its address. Selecting another wing rewrites
        // these same records, so the tips follow the current selection.
        cell->setEvent(TEventType_TouchEnded, &onShowGemTips, &s_slots[g]);
    }
    // The lowest of the ten levels serves as the gem grade, so a single weak gem keeps the
    // ordinary wing look.
    updateWingAnimation(w.wingId, w.level, lowest);
}

void CCheckPlayerUI::updateWingAnimation(int wingId, int level, int gemGrade) {
    UI* holder = child(m_wingPage, "yulan");
    if (!holder) return;
    // This page's model is found by its name, since m_model belongs to the player page. Without
    // the removal the previews would pile up.
    if (UI* old = holder->findUI("PlayerShow")) holder->removeChild(old, true);
    UIAnimation* model = newModel(holder);
    Animation* anim = model->getAnimation();
    if (!anim) return;
    const int cls = m_base.camp;
    const int sex = m_base.sex;
    const ItemData* coat = rowOf(getClientItemData(0, 2));
    anim->LoadASprite(cls, ACTORTYPE_PLAYER, sex, coat ? coat->UseSpriteID : 1, true, nullptr, -1);
    // The same weapon rule as in loadPlayerAniamtion; a change to one has to be made in the other,
    // or the two pages show different weapons.
    if (m_base.shenQiLevel < kArtifactLevel) {
        const ItemData* weapon = rowOf(getClientItemData(0, 0));
        anim->LoadASprite(cls, ACTORTYPE_WEAPON, sex, weapon ? weapon->UseSpriteID : 1, true, nullptr, -1);
    } else if (const WingBaseData* art = CChibangCfg::instance()->getArtifactWingData(cls)) {
        anim->LoadASprite(cls, ACTORTYPE_WEAPON, sex, art->chibang_waiguan, true, nullptr, -1);
    }
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    // The class's artifact wing is shown as the weapon, not on the back. It therefore passes -1 in
    // place of a wing look, as does an id without a row.
    if (wing && wingId != CChibangCfg::artifactWingId(cls)) {
        anim->LoadASprite(wingLook(*wing, gemGrade, level), ACTORTYPE_WING, sex, 1, true, nullptr, -1);
        anim->setWingScale(wingScale(wingId, level));
    } else {
        anim->LoadASprite(-1, ACTORTYPE_WING, sex, 1, true, nullptr, -1);
    }
    anim->SetCampAndSex(cls, sex);
    anim->setAnim(21, 0, -1, 0);
    anim->setScale(1.5f);
    // Half the width and a quarter of the height: a holder of 200 by 400 puts the model at 100,
    // 100.
    anim->setPosition(
        eng::Point(static_cast<float>(holder->getWidth() / 2), static_cast<float>(holder->getHeight() / 4)));
    holder->setIgnoreTouch(true);
}

void CCheckPlayerUI::showWingData() {
    if (!m_wingSheet) return;
    // Works as a toggle: the same call opens and closes the sheet, and the values are written just
    // on opening.
    const bool on = !m_wingSheet->isVisible();
    m_wingSheet->setVisible(on);
    if (!on) return;
    const struct {
        const char* name;
        int id;
    } values[] = {{"LLGJ", 28}, {"LLFY", 29}, {"TLGJ", 34}, {"TLFY", 35}, {"SLGJ", 22},
                  {"SLFY", 23}, {"HLGJ", 25}, {"HLFY", 26}, {"FLGJ", 31}, {"FLFY", 32}};
    for (const auto& v : values) setValue(m_wingSheet, v.name, getPropertyValueByType(0, v.id));
    // Prints the sum left by the last setWingData, whichever wing is selected.
    setValue(m_wingSheet, "SM1", m_wingHp);
}
