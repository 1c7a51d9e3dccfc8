// The territory war page: the five war maps, the selected map's detail, the owner list, the
// war time, entering a war map and taking its award.
#include "gameui/ChampionUI/ChampionSituation.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/CrossServerCfg.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/ChampionUI/ContestParts.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"

namespace {

// OnEnterSituationMap produces -7, -6, -5, -2 and -1 from its own checks; -4 and -3 are not among
// them. The table's length is repeated by hand in enterMapResult, so a new row needs both changed.
constexpr contest::CodeText kEnterTips[] = {{-7, 1717}, {-6, 806},  {-5, 1718}, {-4, 1770},
                                            {-3, 1760}, {-2, 1716}, {-1, 1719}};

// Slots count from 0 and the widgets from 1: slot 0 with "mapName" gives "mapName1", slot 4 gives
// "mapName5".
std::string slotName(const char* stem, int slot) {
    return SafeFormat("%s%d", stem, slot + 1);
}

// A guild name from the server in the owner colour, text 1705 when empty.
std::string ownerText(const std::string& name) {
    if (name.empty()) return CText::GetText(1705);
    return SafeFormat("<C=0,201,87>%s</C>", StringUtil::escapeRichText(name));
}

// The cell must not be null, and callers empty it first: each call adds another child, so icons
// would otherwise pile up.
UI* putIcon(UI* cell, const ItemData& item) {
    UIData rec;
    rec.type = UIType_Plain;
    rec.name = "awardIcon";
    rec.width = 58;
    rec.height = 58;
    UI* icon = rec.createUI();
    if (!icon) return nullptr;
    icon->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", item.iconFile), false);
    icon->setPosition(5, 5);
    cell->addChild(icon);
    SetQualityAnim(cell, nullptr, &item, 1, 1.f, 1.f);
    return icon;
}

// Gives 0 without a hero, which callers treat like a hero who has no guild.
long long heroGuild() {
    CHero* hero = currentHero();
    return hero ? hero->getGuildID() : 0;
}

}  // namespace

void CChampionSituation::SetUI(UI* page) {
    m_page = page;
}

void CChampionSituation::init() {
    // With no page nothing is bound and m_initialised is not set, so the hub can call this even
    // when the territory layout does not exist.
    if (!m_page) return;
    m_initialised = true;
    UIManager* ui = UIManager::Instance();
    // Searched for before loading, so a countdown panel the UI manager already holds is used
    // again.
    m_countdownPanel = ui->findUI("timecountdown.ui");
    if (!m_countdownPanel) m_countdownPanel = ui->loadUI("timecountdown.ui", false, -1);
    if (m_countdownPanel) m_countdownPanel->setVisible(false);
    m_shownMinutes = -1;
    m_rulePanel = ui->loadUI("Lingdizhan_guize.ui", true, 0);
    if (m_rulePanel) {
        m_rulePanel->setVisible(false);
        contest::bindTouch(m_rulePanel, "CloseButton1", OnShowRuleUI, nullptr);
    }
    contest::bindTouch(m_page, "button32", OnJoinGuild, nullptr);
    if (UI* award = m_page->findUI("button33")) {
        award->setText(CText::GetText(3020));
        award->setEvent(TEventType_TouchEnded, OnReceiveAward, nullptr);
        // Stays hidden until SetSelectMapInfo finds that the hero's guild owns the selected map.
        award->setVisible(false);
    }
    if (UI* other = m_page->findUI("button41")) other->setText(CText::GetText(3020));
    contest::bindTouch(m_page, "itembuttonz1", OnEnterSituationMap, nullptr);
    contest::bindTouch(m_page, "button31", OnShowRuleUI, nullptr);
    if (UI* mark = m_page->findUI("title_lingqu1")) {
        mark->setVisible(false);
        mark->setIgnoreTouch(true);
    }
    for (int i = 0; i < kSlots; ++i) {
        if (UI* area = m_page->findUI(slotName("select", i))) {
            // The tag is the slot index, which OnSelectMap turns into a map id through GetMapID.
            area->setTag(i);
            area->setEvent(TEventType_TouchBegan, OnSelectMap, nullptr);
        }
    }
    SetSituationMapInfo();
    // 0 stands for no selection; OnReceiveAward refuses it with text 1717.
    m_selectedMap = 0;
    m_countdown = 0.f;
    ContestState::get().setHolderGuild(0);
    m_initialised = true;
    setTerriorWarState(false);
    setTerriorWarOpen(false);
}

void CChampionSituation::unInit() {
    // The owners, the selection and the flags outlive the page: only a new owner list
    // replaces them.
    m_page = nullptr;
    m_countdownPanel = nullptr;
    m_rulePanel = nullptr;
    m_initialised = false;
}

// 0 means either an index outside the five slots or a slot without a map.
int CChampionSituation::GetMapID(int slot) const {
    return slot >= 0 && slot < kSlots ? m_slotMaps[slot] : 0;
}

void CChampionSituation::SetSituationMapInfo() {
    for (int& id : m_slotMaps) id = 0;
    int slot = 0;
    for (const auto& [mapId, row] : TerritoryWarCfg::instance()->getMap()) {
        if (slot >= kSlots) break;  // five slots: further rows have no place on the page
        const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
        // A row without map settings uses up no slot: if the second of three rows lacks them, the
        // first and third fill slots 0 and 1.
        if (!map) continue;
        m_slotMaps[slot] = mapId;
        contest::setText(m_page, slotName("mapName", slot).c_str(), map->name);
        contest::setText(m_page, slotName("level", slot).c_str(), SafeFormat("%d", row.level));
        // Every map starts with the no-owner text; updateGuildInfo writes the names once an owner
        // list arrives.
        contest::setText(m_page, slotName("guildName", slot).c_str(), CText::GetText(1705));
        const ItemData* item = ItemCfg::instance()->findItemDataByID(row.awardItem);
        UI* cell = panelroot::child(m_page, slotName("GridBase", slot));
        if (item && cell) {
            cell->removeAllChildrenWithCleanup(true);
            putIcon(cell, *item);
            contest::setText(m_page, slotName("itemName", slot).c_str(),
                             SafeFormat("<C=189,84,255>%s</C>", item->name));
        }
        ++slot;
    }
}

void CChampionSituation::SetSelectMapInfo(int mapId) {
    const TerritoryWarData* row = TerritoryWarCfg::instance()->getData(mapId);
    const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    // An unknown map id leaves the previous selection and its texts untouched.
    if (!row || !map) return;
    m_selectedMap = mapId;
    contest::setText(m_page, "null24", map->name);
    contest::setText(m_page, "null25", SafeFormat(CText::GetText(1704).c_str(), row->level));
    const auto found = m_owners.find(mapId);
    if (found != m_owners.end()) {
        contest::setText(m_page, "null27", ownerText(found->second.guildName));
        contest::setText(m_page, "null29", ownerText(found->second.secondName));
        const long long guild = heroGuild();
        // The test above 0 matters: without it, an unowned map with guild id 0 would match a hero
        // without a guild, whose id is also 0, and offer the award.
        if (found->second.guildId > 0 && found->second.guildId == guild) {
            contest::setShown(m_page, "button33", true);
            setAwardState();
        } else {
            contest::setShown(m_page, "button33", false);
            contest::setShown(m_page, "title_lingqu1", false);
        }
    } else {
        contest::setText(m_page, "null27", CText::GetText(1705));
        contest::setText(m_page, "null29", CText::GetText(1705));
        contest::setShown(m_page, "button33", false);
    }
    contest::setText(m_page, "null30", map->descript);
    UI* cell = panelroot::child(m_page, "GridBase6");
    // The award count is written further down, so without this cell it is left out along with the
    // icon.
    if (!cell) return;
    cell->removeAllChildrenWithCleanup(true);
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(row->awardItem)) {
        if (UI* icon = putIcon(cell, *item)) {
            // Carries the award's item id to the touch callback.
            icon->setTag(row->awardItem);
            icon->setEvent(TEventType_TouchBegan, OnShowItemTips, nullptr);
        }
        contest::setText(m_page, "null32", SafeFormat("%d", row->awardCount));
    }
}

// Replaces all known owners with the new list and refreshes the slots that show those maps.
// SetSituationMapInfo must have filled m_slotMaps before, or no record finds its slot. A null list
// changes nothing.
void CChampionSituation::updateGuildInfo(const pk::GS2U_MapOwnerInfoList* list) {
    if (!list) return;
    OpenWarTime(list->warStartTime);
    m_owners.clear();
    // At most five records are used: of a list of seven the last two are ignored, though the log
    // line below still reports seven.
    const size_t count = std::min<size_t>(kSlots, list->owners.size());
    for (size_t r = 0; r < count; ++r) {
        const pk::MapOwnerInfo& rec = list->owners[r];
        for (int slot = 0; slot < kSlots; ++slot) {
            // Empty slots hold 0 and are skipped, so a record with map id 0 cannot match them.
            if (m_slotMaps[slot] == 0 || m_slotMaps[slot] != rec.mapId) continue;
            contest::setText(m_page, slotName("guildName", slot).c_str(), ownerText(rec.guildName));
            // Stored before SetSelectMapInfo is called, because that method reads the owner from
            // m_owners.
            m_owners.emplace(rec.mapId, rec);
            const long long guild = heroGuild();
            // On a visible page the selection jumps to the map held by the hero's own guild. If
            // the guild holds several, the last one in the list stays selected.
            if (guild > 0 && guild == rec.guildId && m_page && m_page->isVisible())
                SetSelectMapInfo(rec.mapId);
        }
    }
    Log::GetInstance()->info_out("territory: owners %d", static_cast<int>(list->owners.size()));
}

void CChampionSituation::OpenWarTime(int time) {
    contest::setText(m_page, "null22", contest::eventDate(time, 60));
}

// One flag drives the page's enter button and the floating button, the latter still subject to the
// hero's level. OnEnterSituationMap tests it again on the tap.
void CChampionSituation::setTerriorWarOpen(bool open) {
    m_warOpen = open;
    contest::setShown(m_page, "itembuttonz1", open);
    CChampionMainUI::instance()->showTerriorBtn(open);
}

// The state is stored first because showTerriorAnim reads it back: entering the war turns the
// button's animation off, leaving it turns it on.
void CChampionSituation::setTerriorWarState(bool inWar) {
    ContestState::get().setTerriorWarState(inWar);
    CChampionMainUI::instance()->showTerriorAnim();
}

void CChampionSituation::enterMapResult(int code) {
    Log::GetInstance()->info_out("territory: enter result %d", code);
    contest::tipOfCode(kEnterTips, 7, code);
}

void CChampionSituation::RequestAwardResult(const pk::GS2U_TerritoryWarAward* reply) {
    if (!reply) return;
    Log::GetInstance()->info_out("territory: award result %d", reply->result);
    switch (reply->result) {
        case 1:
            contest::tip(1706);
            // The mark follows a player flag and not this reply, so it appears here only if the
            // flag is already set when the reply is handled.
            setAwardState();
            break;
        case 0:
            contest::tip(1708);
            break;
        case -1:
            contest::tip(1707);
            break;
        // Other results are only logged; the player sees no tip.
        default:
            break;
    }
}

void CChampionSituation::setAwardState() {
    contest::setShown(m_page, "title_lingqu1", Variant::instance()->getPlayerVariantFlag(3, 7) != 0);
}

// Each showing asks the server for the war's information again, while hiding drops the selected
// item cell, so its tips do not stay tied to a hidden page.
void CChampionSituation::ShowSituation(bool show) {
    if (!m_page) return;
    if (show)
        pk::U2GS_GetTerrtoryWarInfo().Send();
    else
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    // The button that opens the guild window is offered only while the hero has no guild.
    contest::setShown(m_page, "button32", heroGuild() <= 0);
    m_page->setVisible(show);
}

void OnSelectMap(UI* widget, void*) {
    if (!widget) return;
    CChampionSituation* page = &CChampionSituation::object();
    page->SetSelectMapInfo(page->GetMapID(widget->getTag()));
}

// The first failing check decides the tip. A level 20 hero without a guild who picks a level 30
// map while the war is closed gets -2, not -1 or -6. The row test must stay first, since a later
// check reads row->level.
void OnEnterSituationMap(UI*, void*) {
    CChampionSituation* page = &CChampionSituation::object();
    const int mapId = page->getSelectMap();
    const TerritoryWarData* row = TerritoryWarCfg::instance()->getData(mapId);
    CHero* hero = currentHero();
    int code = 0;
    if (!row || !MapSettingCfg::instance()->getMapSettingCfgData(mapId))
        code = -7;
    else if (!page->isTerriorWarOpen())
        code = -2;
    else if (world::mapId() == mapId)
        code = -5;
    else if (!hero || row->level > hero->getLevel())
        code = -1;
    else if (hero->getGuildID() <= 0)
        code = -6;
    if (code != 0) {
        page->enterMapResult(code);
        return;
    }
    pk::U2GS_EnterTerrtoryWarMap ask;
    ask.mapId = mapId;
    ask.Send();
    // The hub closes as soon as the request is sent, without waiting for an answer.
    OnBtnCloseChampion(nullptr, nullptr);
}

void OnReceiveAward(UI*, void*) {
    const int mapId = CChampionSituation::object().getSelectMap();
    if (mapId <= 0) {
        contest::tip(1717);
        return;
    }
    pk::U2GS_GetTerrtoryWarAward ask;
    ask.mapId = mapId;
    ask.Send();
}

void OnJoinGuild(UI*, void*) {
    CGuildUI::instance()->show(true);
}

// A toggle, so the page's rule button and the panel's own close button can share it. The panel is
// found by its file name, and nothing happens if it was not loaded.
void OnShowRuleUI(UI*, void*) {
    if (UI* rule = UIManager::Instance()->findUI("Lingdizhan_guize.ui")) rule->setVisible(!rule->isVisible());
}
