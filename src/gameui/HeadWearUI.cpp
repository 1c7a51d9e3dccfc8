/*
 * Server messages drive this panel: they fill the owned records and the worn index, and showChosen
 * then redraws the selection, dresses the hero and refreshes the strip. The wear, take-off and
 * upgrade buttons only send requests, so nothing local changes until an answer arrives. Two ids
 * are in use: the headwear index selects table rows together with camp and level, while clothesId
 * names the server's record and is what requests carry. Drawing needs init() to have loaded the
 * layout, but records are stored without it.
 */
#include "gameui/HeadWearUI.h"

#include <cstdio>
#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/Events/ModelEvents.h"
#include "common/ItemCfg.h"
#include "common/TalismanCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroAnimaHost.h"
#include "game/Item/ClientItem.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

const HeadWearData* headRow(int camp, int index, int level) {
    return CTouShiCfg::instance()->getTouShiData(camp, index, level);
}

// Bonuses are in hundredths of a percent; shown as whole percents, truncated toward zero.
std::string percent(int hundredths) {
    // For example 1299 gives "12%" and 99 gives "0%".
    return std::to_string(hundredths / 100) + "%";
}

// An empty slot, or an item without a table row, falls back to look 1.
int wornLook(int slotType) {
    ClientItem* item = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(slotType);
    const ItemData* row = item ? item->getItemData() : nullptr;
    return row ? row->UseSpriteID : 1;
}

using panelroot::setShown;

// The headwear look of (camp, index, level) on a player: model 0 without a table row.
void dressHead(CPlayer* player, int index, int level) {
    const HeadWearData* row = headRow(player->getCamp(), index, level);
    const int mod = row ? row->mod : 0;
    player->addAnimationSprite(player->getCamp(), ACTORTYPE_HEADWEAR, player->getSex(), mod, true, -1);
    player->setHeadModID(mod);
}

}  // namespace

// ---- one row ---------------------------------------------------------------------------

CHeadWearItem::CHeadWearItem() {
    init();
}

CHeadWearItem::~CHeadWearItem() {
    uninit();
    if (m_widget) m_widget->release();
}

void CHeadWearItem::init() {
    m_widget = getUI("shizhuang_list.ui");
    if (!m_widget) return;
    // The destructor gives this hold back, so the widget stays valid for the row even after the
    // list lets go of it.
    m_widget->retain();
    if (UI* grid = m_widget->findUI("GridBase")) {
        m_width = grid->getWidth();
        m_widget->setSize(grid->getWidth(), grid->getHeight());
    }
    // These two lie with the grid in one widget and must not take its touches: selection is bound
    // to "GridBase" in loadWearList.
    for (const char* name : {"ItemSelect01", "ItemLock1"})
        if (UI* w = m_widget->findUI(name)) w->setIgnoreTouch(true);
    setSelect(false);
}

void CHeadWearItem::setSelect(bool on) {
    if (m_widget)
        if (UI* frame = m_widget->findUI("ItemSelect01")) frame->setVisible(on);
}

// Position and index are stored even without a hero, so a later refresh can use them; the icon
// changes only when the table has a row for the level.
void CHeadWearItem::setData(int position, int index, int level) {
    m_position = position;
    m_index = index;
    CHero* hero = currentHero();
    const HeadWearData* row = hero ? headRow(hero->getCamp(), index, level) : nullptr;
    if (row && m_widget)
        if (UI* icon = m_widget->findUI("ItemLock1")) icon->setImageByFullPath(row->icon, false);
}

// ---- the panel -------------------------------------------------------------------------

CHeadWearUI::~CHeadWearUI() {
    for (CHeadWearItem* row : m_rows) delete row;
}

namespace {

// The owned amounts changed: the shown head-wear follows (heard while the panel is built).
void onHeadWearItemsChanged() {
    if (CHeadWearUI* panel = CHeadWearUI::existing()) panel->updateUI();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CHeadWearUI::init() {
    m_root = UIManager::Instance()->loadUI("shizhuang.ui", true, 0);
    if (!m_root) return;
    // Subscribed only once the layout is there; uninit clears the subscription before it takes the
    // rows apart.
    g_listening.add(modelevents::itemsChanged(), &onHeadWearItemsChanged);
    m_root->setVisible(false);
    panelroot::bindTouch(m_root, "BtnClose", &onCloseHeadWear);
    panelroot::bindTouch(m_root, "huanzhuang", &onChangeWear);
    panelroot::bindTouch(m_root, "xiexia", &onTakeOffWear);
    panelroot::bindTouch(m_root, "peiyang", &onUpWear);
    m_list = m_root->findUI("list");
    if (UI* help = m_root->findUI("help1")) {
        help->setEvent(TEventType_TouchBegan, &SetHelpDesc, nullptr);
        help->setTag(3564);
    }
    // Needs m_list from above. Without a hero no rows are made here, and the next server record
    // tries again through showChosen.
    loadWearList();
    m_selectHead = -1;
    m_equipHead = 0;
    m_initialised = true;
}

void CHeadWearUI::uninit() {
    g_listening.clear();
    // The rows give back their holds while the list still has the widgets as children; clearing
    // the vector then keeps the destructor from deleting them twice.
    for (CHeadWearItem* row : m_rows) delete row;
    m_rows.clear();
    if (m_list) m_list->removeAllChildrenWithCleanup(true);
    m_list = nullptr;
    m_root = nullptr;
    m_initialised = false;
}

void CHeadWearUI::show(bool on) {
    if (!m_root) return;
    m_root->setVisible(on);
    if (on) {
        // Each opening asks for the list afresh; the answer reaches updatePlayerHeadList, which
        // redraws the panel.
        pk::U2GS_ClothesList req;
        req.Send();
    }
}

// Builds the strip on the first successful call and afterwards only updates the icons, so the
// widgets and their selection frames survive a refresh.
void CHeadWearUI::loadWearList() {
    CHero* hero = currentHero();
    if (!hero) return;
    auto ownedLevel = [this](int index) {
        const pk::Clothes* rec = getHeadServerData(index);
        // Headwear the hero does not own is shown with its level 1 icon.
        return rec ? static_cast<int>(rec->level) : 1;
    };
    if (!m_rows.empty()) {
        for (CHeadWearItem* row : m_rows)
            row->setData(row->position(), row->index(), ownedLevel(row->index()));
        return;
    }
    const CTouShiCfg::HeadWearMap* kinds = CTouShiCfg::instance()->getTouShiByCareer(hero->getCamp());
    if (!kinds || !m_list) return;
    int position = 1;
    for (const auto& [id, levels] : *kinds) {
        if (levels.empty()) continue;
        // The index comes from the first level's row, not from the map key.
        const int index = levels.begin()->second.clotheid;
        auto* row = new CHeadWearItem();
        // A layout that fails to load ends the whole build; rows made before it stay in the strip.
        if (!row->widget()) {
            delete row;
            return;
        }
        row->setData(position, index, ownedLevel(index));
        // Positions count from 1: with a width of 80 the rows start at x 10, 100 and 190. The
        // count rises only when a row is added, so a kind without levels leaves no gap.
        row->widget()->setPosition((row->width() + 10) * (position - 1) + 10, 0);
        if (UI* grid = row->widget()->findUI("GridBase"))
            grid->setEvent(TEventType_TouchEnded, &onSelectHead,
                           reinterpret_cast<void*>(static_cast<intptr_t>(index)));
        m_list->addChild(row->widget());
        m_rows.push_back(row);
        ++position;
    }
}

void CHeadWearUI::selectHead(int index) {
    CHero* hero = currentHero();
    // An index without a level 1 row for the hero's camp is refused, and the former selection and
    // its drawing stay.
    if (!hero || !headRow(hero->getCamp(), index, 1)) return;
    for (CHeadWearItem* row : m_rows) row->setSelect(row->index() == index);
    m_selectHead = index;
    updatePlayerData(index);
}

void CHeadWearUI::updateUI() {
    selectHead(m_selectHead);
}

void CHeadWearUI::updatePlayerData(int index) {
    CHero* hero = currentHero();
    if (!hero || !m_root) return;
    int level = 1, f1 = 0, f2 = 0;
    const pk::Clothes* owned = getHeadServerData(index);
    if (owned) {
        level = owned->level;
        f1 = owned->factor1;
        // A second factor of 0 repeats the first: 30 and 0 are shown as 30 and 30.
        f2 = owned->factor2 != 0 ? owned->factor2 : owned->factor1;
    }
    // Ownership decides between the wearing controls and the "weijihuo" widget. This has to come
    // before the last-level check, which hides two of these widgets again.
    for (const char* w : {"peiyang", "GridBase", "xiexia", "huanzhuang"})
        setShown(m_root, w, owned != nullptr);
    setShown(m_root, "weijihuo", owned == nullptr);
    const HeadWearData* cur = headRow(hero->getCamp(), index, level);
    if (!cur) return;
    const HeadWearData* next = headRow(hero->getCamp(), index, level + 1);
    // The last level is recognised by the table having no row for level + 1. Pointing next at cur
    // makes both columns equal and spares the code below a null check.
    if (!next) {
        // The last level: no upgrade.
        next = cur;
        setShown(m_root, "peiyang", false);
        setShown(m_root, "GridBase", false);
    }
    m_root->SetSubValue("factor1", std::to_string(f1));
    m_root->SetSubValue("factor2", std::to_string(f2));
    const struct {
        const char* name;
        int HeadWearData::*field;
    } kBonus[] = {{"hp", &HeadWearData::hp},
                  {"atk", &HeadWearData::atk},
                  {"matk", &HeadWearData::matk},
                  {"def", &HeadWearData::def},
                  {"mdef", &HeadWearData::mdef}};
    // Each name gets a suffix: "hp1" shows the current level's bonus and "hp2" the next one's.
    for (const auto& b : kBonus) {
        m_root->SetSubValue(std::string(b.name) + "1", percent(cur->*b.field));
        m_root->SetSubValue(std::string(b.name) + "2", percent(next->*b.field));
    }
    m_root->SetSubValue("name1", cur->clothename);
    m_root->SetSubValue("name2", next->clothename);
    // The material and its amount are read from the current level's row, not from the next one's.
    if (UI* cell = m_root->findUI("GridBase")) setBonusItem(cell, cur->item, cur->num, true);
    updatePlayerWear(m_root->findUI("mod1"), index, cur->lv);
    updatePlayerWear(m_root->findUI("mod2"), index, next->lv);
}

void CHeadWearUI::updatePlayerWear(UI* container, int index, int level) {
    CHero* hero = currentHero();
    if (!container || !hero) return;
    // Clears the former preview, which would otherwise stay beneath the new one at every
    // selection.
    container->removeAllChildrenWithCleanup(true);
    UIData record;
    record.type = UIType_Animation;
    record.name = "playerAnimation";
    auto* anim = dynamic_cast<UIAnimation*>(record.createUI());
    if (!anim) return;
    anim->setPosition(0, 0);
    container->addChild(anim);
    if (Animation* a = anim->getAnimation()) {
        const HeadWearData* row = headRow(hero->getCamp(), index, level);
        const int camp = hero->getCamp(), sex = hero->getSex();
        // Body and weapon use the looks of the hero's own equipment in slots 2 and 0, so the two
        // previews can differ only in the headwear. Without a table row the headwear is model 0.
        a->LoadASprite(camp, ACTORTYPE_PLAYER, sex, wornLook(2), true, nullptr, -1);
        a->LoadASprite(camp, ACTORTYPE_WEAPON, sex, wornLook(0), true, nullptr, -1);
        a->LoadASprite(camp, ACTORTYPE_HEADWEAR, sex, row ? row->mod : 0, true, nullptr, -1);
        a->SetHostEventHandler(heroAnimaHost());
        a->setAnim(21, 0, -1, 0);
    }
    anim->setAnimScaleX(1.5f);
    anim->setAnimScaleY(1.5f);
    // Replaces the position set at creation: a container of 200 by 240 puts the figure at 100, 60.
    anim->setPosition(container->getWidth() / 2, container->getHeight() / 4);
    container->setIgnoreTouch(true);
}

// The pointer leads into m_owned and is good only until the list is replaced or grows, so callers
// use it at once and do not keep it.
const pk::Clothes* CHeadWearUI::getHeadServerData(int index) const {
    for (const pk::Clothes& c : m_owned)
        if (c.headwearId == index) return &c;
    return nullptr;
}

void CHeadWearUI::showChosen() {
    // The player's own selection comes first, then the worn headwear, then index 1: with -1
    // selected and 3 worn, 3 is shown.
    selectHead(m_selectHead >= 1 ? m_selectHead : m_equipHead >= 1 ? m_equipHead : 1);
    updateHeroHeadAnimation();
    loadWearList();
}

void CHeadWearUI::updatePlayerHeadList(const pk::GS2U_ClothesList* msg) {
    if (!msg) return;
    m_owned = msg->clothes;
    for (const pk::Clothes& c : m_owned)
        if (c.worn == 1) m_equipHead = c.headwearId;
    showChosen();
}

// Takes a single changed or new record. It is matched by clothesId; a known one is overwritten in
// place and an unknown one appended, so a repeated message adds no duplicate.
void CHeadWearUI::updatePlayerHead(const pk::Clothes* rec) {
    if (!rec) return;
    if (rec->worn == 1) m_equipHead = rec->headwearId;
    bool found = false;
    for (pk::Clothes& c : m_owned) {
        if (c.clothesId == rec->clothesId) {
            c = *rec;
            found = true;
        }
    }
    if (!found) m_owned.push_back(*rec);
    showChosen();
}

// Result 0 confirms wearing, 1 a take-off, and -1 shows a tip without touching the worn index;
// other values show nothing. The message names a clothesId, so the headwear index has to be looked
// up among the owned records.
void CHeadWearUI::equipHead(const pk::GS2U_EquipClothesResult* msg) {
    if (!msg) return;
    int text = 0;
    switch (msg->result) {
        case 0:
            for (const pk::Clothes& c : m_owned) {
                if (c.clothesId == msg->clothesId) {
                    m_equipHead = c.headwearId;
                    break;
                }
            }
            text = 3556;
            break;
        case 1:
            m_equipHead = 0;
            text = 3565;
            break;
        case -1:
            text = 3557;
            break;
        default:
            break;
    }
    updateHeroHeadAnimation();
    if (text != 0) MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void CHeadWearUI::updateHeroHeadAnimation() {
    CHero* hero = currentHero();
    const pk::Clothes* worn = getHeadServerData(m_equipHead);
    // Nothing worn (also after a take-off) leaves the drawn look as it is.
    if (!hero || m_equipHead == 0 || !worn) return;
    dressHead(hero, m_equipHead, worn->level);
}

// ---- callbacks and messages -----------------------------------------------------------

void onCloseHeadWear(UI*, void*) {
    CHeadWearUI::instance()->show(false);
}

// Sends nothing when the selected headwear is not owned, as there is then no record to take a
// clothesId from.
void onChangeWear(UI*, void*) {
    CHeadWearUI* panel = CHeadWearUI::instance();
    if (const pk::Clothes* rec = panel->getHeadServerData(panel->getSelectHead())) {
        pk::U2GS_EquipClothes req;
        req.clothesId = rec->clothesId;
        req.Send();
    }
}

void onTakeOffWear(UI*, void*) {
    pk::U2GS_EquipClothes req;
    // The value -1 in place of a record id asks for the take-off; equipHead sets the worn index to
    // 0 when result 1 comes back.
    req.clothesId = -1;
    req.Send();
}

void onUpWear(UI*, void*) {
    CHeadWearUI* panel = CHeadWearUI::instance();
    if (const pk::Clothes* rec = panel->getHeadServerData(panel->getSelectHead())) {
        pk::U2GS_LevelClothes req;
        req.clothesId = rec->clothesId;
        req.Send();
    }
}

void onSelectHead(UI*, void* data) {
    CHeadWearUI::instance()->selectHead(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

void pk::OnGS2U_ClothesList(pk::GS2U_ClothesList* msg) {
    CHeadWearUI::instance()->updatePlayerHeadList(msg);
}

void pk::OnClothes(pk::Clothes* msg) {
    CHeadWearUI::instance()->updatePlayerHead(msg);
}

void pk::OnGS2U_EquipClothesResult(pk::GS2U_EquipClothesResult* msg) {
    CHeadWearUI::instance()->equipHead(msg);
}

void pk::OnGS2U_LevelClothesResult(pk::GS2U_LevelClothesResult* msg) {
    if (!msg) return;
    static const int kTexts[] = {3558, 3559, 3560, 3561};
    // Results run from 0 downwards: 0 picks text 3558 and -3 picks 3561. Positive values and those
    // below -3 fall outside the table and show nothing.
    const int code = -msg->result;
    if (code >= 0 && code < 4) MessageTips::instance()->showMessageTips(CText::GetText(kTexts[code]));
}

void pk::OnBroadCast_Clothes(pk::BroadCast_Clothes* msg) {
    ActorManager* reg = ActorManager::current();
    if (!msg || !reg) return;
    // The look comes straight from the message, not from the owned records, which belong to the
    // hero. An id that finds no actor, or one that is not a player, is ignored.
    if (auto* player = dynamic_cast<CPlayer*>(reg->FindActor(msg->playerId)))
        dressHead(player, msg->kind, msg->level);
}
