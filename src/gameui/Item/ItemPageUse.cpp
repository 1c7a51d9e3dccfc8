/*
 * Turns the use of an item into a window, a tip or a request to the server. The Use button leads
 * through Openpage(), which judges the item's config row step by step and hands over to
 * OpenFunctionPage() or OtherOperate(); ordinary items end in useItem(), which makes the last
 * checks and sends. Items used on a target take a longer way: useItem() stores the request in
 * g_pending, useSpecificItem() starts the progress bar, and the bar's callback sends it.
 * AutouseItem() is a shorter entry with fewer questions.
 */
#include <string>

#include "BaseModule/Navigation/GatherState.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/WingCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/PartyMonster.h"
#include "game/Item/ItemCD.h"
#include "game/Item/ItemMgr.h"
#include "game/Map/Map.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/FindServerPerson/FindServerPerson.h"
#include "gameui/GameMainUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/Item/ItemUseResult.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ItemUseUI.h"
#include "gameui/NewZORZP/NewZORZP.h"
#include "gameui/NpcStore/NpcStore.h"
#include "gameui/PlayerSkill.h"
#include "gameui/ResolveEquipment.h"
#include "gameui/SkillPanel.h"
#include "gameui/Target.h"
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/WingLevelUpUI.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {

constexpr int kTargetUseType = 54;
constexpr int kPotionType = 2;
constexpr int kFunctionItemType = 4;
constexpr int kSkillItemType = 11;
constexpr int kConfirmType = 22;
constexpr int kGuildItemType = 33;
constexpr int kGuildPrizeType = 37;
constexpr int kKeyBoxType = 68;
// Compared with the row's useType, while the type numbers above are compared with itemType.
constexpr int kStoreUseType = 34;
constexpr int kCompanionWheelItem = 4127;
constexpr int kFindPlayerItem = 7311;
// Refused by AutouseItem() only; the player can still use it by hand.
constexpr int kNoAutoUseItem = 7402;
// Rows with one of these two values in usePlayerClass suit a hero of whatever camp.
constexpr int kAnyClassA = 5, kAnyClassB = 10;
constexpr const char* kPotionSound = "Music/ui_16.spd";

// The use waiting for its progress bar: one at a time, a new one replaces it.
struct PendingTargetUse {
    // Outlives the duration: useSpecificItem() sets that to 0 when it takes up the use, while the
    // bar's callback still reads this request.
    pk::PlayerRequestUseItem request;
    int itemDataId = 0;
    int duration = 0;  // seconds; 0: nothing pending
};
PendingTargetUse g_pending;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

bool inCrossServer() {
    return CCrossServerSystem::Instace()->isInCross();
}

// Guild items need a guild.
bool inGuild() {
    CHero* hero = currentHero();
    return hero && hero->getGuildID() > 0;
}

// Without an actor manager or a map the answer is 0, which lies outside the range that refuses
// potions.
int currentMapId() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    return map ? map->getMapID() : 0;
}

// Potions are refused on the maps of these numbers.
bool potionRefusedHere(const ItemData& row) {
    const int map = currentMapId();
    // Both ends count: 201 and 499 refuse, 200 and 500 do not.
    return row.itemType == kPotionType && map >= 201 && map <= 499;
}

bool coolingDown(const ItemData& row) {
    // Looked up by the row's cooldown type, so items that share a type wait together. A type
    // without an entry is not cooling down.
    const ItemCDData* cd = CItemCD::instance()->getItemCDData(row.cdTypeID);
    return cd && cd->remain > 0.f;
}

// Within the row's limit the asked count goes out; above it, one.
pk::PlayerRequestUseItem useRequest(const ClientItem& item, const ItemData& row, int count, bool shortcut) {
    pk::PlayerRequestUseItem req;
    req.fromShortcut = shortcut ? 1 : 0;
    req.location = static_cast<int16_t>(item.getServerItem().location);
    req.cell = static_cast<int16_t>(item.getServerItem().cell);
    // Above the limit the count falls to one, not to the limit: with a limit of 10, asking for 5
    // sends 5 and asking for 12 sends 1.
    req.count = static_cast<int16_t>(count <= row.useMaxCount ? count : 1);
    req.targetId = 0;
    req.combatId = 0;
    return req;
}

ItemPage* bagPage() {
    return ItemBag::instance()->getBagPage();
}

// The function gate of a row: the tip when its function is not open.
struct FunctionGate {
    // Both ids belong to the range; a single item has the same number twice.
    int firstId, lastId, function, text;
};

// Openpage() tests these before the item's type leads anywhere. An id may be gated here and again
// in kFunctionItems: 5008 needs function 29 first and then 17.
constexpr FunctionGate kOpenGates[] = {
    {5045, 5045, 1, 2211}, {5058, 5058, 1, 2211},  {5046, 5046, 13, 2209}, {5059, 5059, 13, 2209},
    {5047, 5047, 3, 2210}, {5008, 5008, 29, 2212}, {7021, 7038, 30, 2897},
};

// Function items: the function that must be open and its tip (function 0: no gate).
struct FunctionItem {
    int firstId, lastId, function, text;
    enum Opens {
        Companion,
        CompanionRename,
        CompanionPage3,
        Mount,
        Strengthen,
        Refine,
        QualityUp,
        Wing,
        Gem
    };
    Opens opens;
};

// The first range that holds the id decides. Wing and gem rows carry no gate because function 30
// already covers 7021 to 7038 in kOpenGates. An id between the ranges, such as 7027, goes on to
// OtherOperate().
constexpr FunctionItem kFunctionItems[] = {
    {4003, 4003, 1, 1857, FunctionItem::CompanionRename},
    {4004, 4004, 15, 1859, FunctionItem::Companion},
    {4005, 4005, 13, 1861, FunctionItem::Companion},
    {4007, 4007, 1, 1862, FunctionItem::Mount},
    {4008, 4008, 3, 1863, FunctionItem::Strengthen},
    {4060, 4061, 16, 1860, FunctionItem::Companion},
    {5008, 5008, 17, 1864, FunctionItem::CompanionPage3},
    {7011, 7013, 20, 2204, FunctionItem::Refine},
    {7014, 7016, 21, 2204, FunctionItem::QualityUp},
    {7021, 7026, 0, 0, FunctionItem::Wing},
    {7032, 7038, 0, 0, FunctionItem::Gem},
};

// The equipment window on its strengthen, refine or quality-up page, the page's list on the
// hero's equipment; the other pages keep their data.
void openEquipmentWindowOn(int page) {
    EquipmentMainUI* window = EquipmentMainUI::instance();
    window->showEquipMainUI();
    UI* tabs[4] = {window->getTagBtn1(), window->getTagBtn2(), window->getTagBtn3(), window->getTagBtn4()};
    // The page number doubles as an index into the tabs, so the EquipPage values must keep the
    // order of the four buttons.
    for (int i = 0; i < 4; ++i)
        if (tabs[i]) tabs[i]->setDown(i == page);
    // Each page is told to show or hide, not just the wanted one, so that the page open before
    // does not stay on top of the new one.
    EquipStrengthUIZOR::instance()->IsShowStrengthUI(page == EquipPage_Strength);
    EquipQualityUpUIZOR* quality = &EquipQualityUpUIZOR::object();
    quality->IsShowEquipQualityMainUI(page == EquipPage_QualityUp);
    if (page == EquipPage_QualityUp) quality->SwicthPageShow(0, false);
    EquipChangeUIZOR* refine = &EquipChangeUIZOR::object();
    refine->IsShowEquipChangeMainUI(page == EquipPage_Refine);
    if (page == EquipPage_Refine) refine->SwicthPageShow(0);
    CResolveEquipment::object().IsShowResolveUI(false);
    window->setCurrentPage(page);
}

void openFunctionPanel(FunctionItem::Opens opens, int itemDataId) {
    switch (opens) {
        case FunctionItem::Mount:
            CHorseGrowUI::instance()->Show(true);
            break;
        case FunctionItem::Companion:
            ZORUI::instance()->open();
            break;
        case FunctionItem::CompanionRename: {
            ZORUI* window = ZORUI::instance();
            window->open();
            window->switchPage(ZOR_PAGE_QUANLAN);
            window->openChangeName();
            break;
        }
        case FunctionItem::CompanionPage3: {
            ZORUI* window = ZORUI::instance();
            window->open();
            window->switchPage(ZOR_PAGE_HUDONG);
            break;
        }
        case FunctionItem::Strengthen:
        case FunctionItem::Refine:
        case FunctionItem::QualityUp:
            openEquipmentWindowOn(opens == FunctionItem::Strengthen ? EquipPage_Strength
                                  : opens == FunctionItem::Refine   ? EquipPage_Refine
                                                                    : EquipPage_QualityUp);
            break;
        case FunctionItem::Wing:
        case FunctionItem::Gem: {
            // The wing window on its level-up page, with the wing whose first get-way is this
            // row (7026: wing 6) or the equipped wing's gem level-up window.
            CWingUI* wings = CWingUI::Instace();
            wings->Show(true, WingPanelType_LevelUp);
            if (opens == FunctionItem::Gem) {
                // Without an equipped wing only the wing window opens, on its level-up page.
                if (wings->getEquipWingID() > 0)
                    CGemLevelUpUI::instance()->Show(true, wings->getEquipWingID());
                break;
            }
            constexpr int kWingSixItem = 7026, kWingSix = 6;
            for (int id = 1; id <= 6; ++id) {
                const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(id);
                // For 7026 the table is not consulted: wings 1 to 5 are passed over and 6 matches
                // by number. Any other id, say 7022, needs a wing row whose first get-way equals
                // it; a missing row is passed over.
                const bool match =
                    itemDataId == kWingSixItem ? id == kWingSix : row && row->getWayType_ID[0] == itemDataId;
                if (!match) continue;
                wings->selectWing(id);
                // The wing is selected in any case, but its level-up window needs data for that
                // wing.
                if (wings->findWingData(id)) CWingLevelUpUI::instance()->Show(true, id);
                break;
            }
            break;
        }
    }
}

}  // namespace

void OnBtnPlayerBagUseItem(UI*, void*) {
    ItemPage* page = bagPage();
    ItemCell* cell = page ? page->getSelectedCell() : nullptr;
    if (!cell || cell->getIdentifier() == 0) return;
    ClientItem* item = cell->getClientItem();
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    // Hidden before ShowSecUI(), because both calls go to the same ItemTipsUI and the question has
    // to be the one left showing.
    ItemTipsUI::instance()->show(false);
    if (GlobalSetup::instance()->isValuablesItem(row->id)) {
        ItemTipsUI::instance()->ShowSecUI(cell);
        return;
    }
    page->Openpage(item, cell);
}

// The tests run in a fixed order and the first that applies ends the call, so one tap gives at
// most one tip. Items of the confirm type leave before the function gates are looked at.
void ItemPage::Openpage(ClientItem* item, ItemCell* cell) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    const int id = row->id;
    if (row->itemType == kGuildItemType && !inGuild()) return tip(2156);
    if (row->itemType == kConfirmType) return ItemTipsUI::instance()->ShowSecUI(cell);
    for (const FunctionGate& g : kOpenGates)
        if (id >= g.firstId && id <= g.lastId && !isCanOpenPage(g.function)) return tip(g.text);
    // The box's useParam1 names its key item, and one in the bag is enough to go on. The tip needs
    // the key's own row for its name; without that row the call ends silently.
    if (row->itemType == kKeyBoxType && ItemBag::instance()->getItemCountInBag(row->useParam1) <= 0) {
        if (const ItemData* key = ItemCfg::instance()->findItemDataByID(row->useParam1))
            MessageTips::instance()->showMessageTips(
                SafeFormat(CText::GetText(3391).c_str(), key->name, key->name));
        return;
    }
    const CHero* hero = currentHero();
    // Without a hero the camp is 0, and only rows for 0 or for the two any-class values pass.
    const int camp = hero ? hero->getCamp() : 0;
    if (camp != row->usePlayerClass && row->usePlayerClass != kAnyClassA && row->usePlayerClass != kAnyClassB)
        return tip(1856);
    if (row->itemType == kFunctionItemType) return OpenFunctionPage(item, cell);
    if (row->itemType == kSkillItemType) {
        // Detailed type 0 opens the skill panel on the first skill the item lists, and 2 to 4 open
        // the companion window. Other values do nothing; no skill item reaches OtherOperate() from
        // here.
        if (row->detailedType == 0) {
            if (const UseItemData* skills = UseItemCfg::instance()->getUseItemCfgData(id)) {
                CSkillPanel::instance()->ShowSkillPanel(true);
                CPlayerSkill::instance()->SelectSkillBySkillId(skills->Skill_id[0]);
            }
        } else if (row->detailedType >= 2 && row->detailedType <= 4) {
            if (!isCanOpenPage(12)) return tip(1858);
            ZORUI::instance()->open();
        }
        return;
    }
    OtherOperate(cell);
}

void ItemPage::OpenFunctionPage(ClientItem* item, ItemCell* cell) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    for (const FunctionItem& f : kFunctionItems) {
        if (row->id < f.firstId || row->id > f.lastId) continue;
        if (f.function != 0 && !isCanOpenPage(f.function)) return tip(f.text);
        return openFunctionPanel(f.opens, row->id);
    }
    // A function item that no range covers is used like an ordinary one.
    OtherOperate(cell);
}

void ItemPage::OtherOperate(ItemCell* cell) {
    ClientItem* item = cell ? cell->getClientItem() : nullptr;
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    const int amount = item->getServerItem().amount;
    // One piece goes straight out when the stack or the row allows no more: 20 pieces with a limit
    // of 1 use one without asking. With a limit of 5 the same stack opens the count window. An
    // amount of 0 does nothing unless the limit is 1.
    if (amount == 1 || row->useMaxCount == 1) {
        if (ItemPage* bag = bagPage()) bag->useItem(item, 1, false);
    } else if (amount >= 2) {
        ItemUseUI::show(item, amount, row->useMaxCount, &UseItem, nullptr, false);
    }
}

int UseItem(const ClientItem* item, int count, void* data) {
    // The data pointer is not an address here: the value 1 marks a use from the shortcut, and
    // null, as OtherOperate() passes, an ordinary one.
    if (ItemPage* bag = bagPage()) bag->useItem(item, count, reinterpret_cast<intptr_t>(data) == 1);
    return 0;
}

// Items that only open a window are dealt with first. The potion, cooldown and location tests come
// after them, since those concern only a use that is sent to the server.
void ItemPage::useItem(const ClientItem* item, int count, bool shortcut) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    if (inCrossServer()) return tip(3314);
    if (row->itemType == kGuildPrizeType) {
        // The guild-zone prize box: its YES sends the hero to the guild zone.
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2468), MessageBoxUI::kYesNo,
                                   &AgreeToUseItemInGuildZone, nullptr, nullptr, 34);
        return;
    }
    if (row->id == kCompanionWheelItem && isCanOpenPage(32)) {
        CNewZORZP::instance()->ShowUI(true);
        return;
    }
    if (row->id == kFindPlayerItem) {
        CFindServerPerson::instance()->ShowUI(true);
        return;
    }
    // Reached only when function 32 is closed, because the test above has already taken the open
    // case.
    if (row->id == kCompanionWheelItem) return tip(2933);
    if (row->useType == kStoreUseType) {
        NpcStore::instance()->updateUI(row->useParam1);
        return;
    }
    if (potionRefusedHere(*row)) return tip(2107);
    if (coolingDown(*row)) return tip(574);
    if (item->getServerItem().location != ItemLocation_Bag) return;
    pk::PlayerRequestUseItem req = useRequest(*item, *row, count, shortcut);
    // The use is only prepared here. The server is asked about the target first, and the stored
    // request waits for useSpecificItem(); its combat id stays 0 until the bar is full.
    if (row->itemType == kTargetUseType) {
        req.targetId = Target::instance()->getTargetID();
        g_pending.request = req;
        g_pending.itemDataId = row->id;
        g_pending.duration = row->useParam1;
        pk::U2GS_BeforeCollecte ask;
        ask.targetId = req.targetId;
        ask.Send();
        return;
    }
    if (row->itemType == kPotionType) eng::AudioEngine::getInstance()->playEffect(kPotionSound);
    // Only this path opens the waiting window; uses on a target and AutouseItem() send without it.
    CWaitingUI::instance()->Open();
    req.Send();
}

// Takes the first stack with this id and passes the whole count to it; the count is not spread
// over further stacks. Without such a stack nothing happens.
void ItemPage::useItem(int itemDataId, int count) {
    for (int i = 0; i < getMaxCellCount(); ++i) {
        const ClientItem* item = getCellItem(i);
        if (item && item->getServerItem().item_data_id == itemDataId && item->getServerItem().amount > 0)
            return useItem(item, count, false);
    }
}

void ItemPage::AutouseItem(const ClientItem* item, int count, bool shortcut) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    // These cases end without a tip, unlike in useItem(), which tells the player about the
    // cross-server refusal.
    if (!row || row->id == kNoAutoUseItem || inCrossServer()) return;
    if (row->id == kCompanionWheelItem) {
        // The companion wheel opens, whatever the function table says.
        CNewZORZP::instance()->ShowUI(true);
        return;
    }
    if (potionRefusedHere(*row)) return tip(2107);
    if (coolingDown(*row)) return tip(574);
    if (item->getServerItem().location != ItemLocation_Bag) return;
    // Sent directly, with no sound, question or target step.
    useRequest(*item, *row, count, shortcut).Send();
}

void ItemPage::useSpecificItem(long long actorId) {
    // Duration 0 stands for nothing pending, so a row whose useParam1 is 0 never gets past this
    // line.
    if (g_pending.duration == 0) return;
    // The stored use is kept when the actor does not fit, so a later call can still take it up.
    if (!dynamic_cast<SpecificMonster*>(world::findActor(actorId))) return tip(2343);
    if (GatherBar& bar = GatherBar::get(); bar.isDrawn()) {
        bar.setAutoRun(true);
        bar.startProgress(static_cast<float>(g_pending.duration), 0.f);
        bar.setDisplayText(CText::GetText(2224));
        bar.setBarCompleteFun(&UseItemTohitMonsterCallBack);
    }
    CHero* hero = currentHero();
    if (hero && hero->getSitDownSate() != 0) {
        pk::CSRequestSit stand;
        stand.action = 2;
        stand.partnerId = 0;
        stand.Send();
    }
    // Cleared so that a second call does not start the same use again; the request itself stays
    // for the bar's callback.
    g_pending.duration = 0;
}

void UseItemTohitMonsterCallBack() {
    // Looked up again because the monster may have gone while the bar was running; then nothing is
    // sent.
    auto* monster = dynamic_cast<SpecificMonster*>(world::findActor(g_pending.request.targetId));
    if (!monster) return;
    Target::instance()->showUseItemButton(monster);
    CHero* hero = currentHero();
    // Drawn only now, so a bar that never completes takes no combat id.
    g_pending.request.combatId = hero ? hero->getNewCombatID() : 0;
    g_pending.request.Send();
}
