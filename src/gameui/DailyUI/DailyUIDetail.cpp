// The selected row's detail pane, its reward stars, stamina cost and first-clear reward, and
// the general actions of the daily window: walk, fly, open the feature panel, close, tabs.
#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Navigation/AutoDialogTask.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/DailyCfg.h"
#include "common/DungeonCfg.h"
#include "common/ItemCfg.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Map/Routing.h"
#include "gameui/ChanllengePanelUi/ChanllengePanelUi.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/DailyItemMap/DailyItemMap.h"
#include "gameui/DailyUI/DailyListItem.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/Guild/GuildInvite.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/KnightIsland/KnightIsland.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/QuestionAndAnswerUI/QuestionAndAnswerUI.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/VitalityConvert/VitalityConvert.h"
#include "gameui/ZORUI/ZORUI.h"
#include "graphics/ActorType.h"

namespace {
// The map whose settings give rows of destination type 4 their arrival point.
constexpr int kMineMap = 59;
// Compared with the type of the map the hero stands on: flying to a daily row is refused from a
// map of this type.
constexpr int kDungeonType = 2;

using panelroot::child;

constexpr auto tip = &showTextTip;

// The first backslash-n pair becomes a line break; later ones stay as typed.
std::string firstBreak(const std::string& text) {
    // The search is for two typed characters, a backslash and an n, not for a real line break.
    const size_t at = text.find("\\n");
    if (at == std::string::npos) return text;
    // Skipping 2 drops both characters of the pair: with the pair at index 2 of a text, characters
    // 0-1 stay, the break follows, and the rest resumes at index 4.
    return text.substr(0, at) + '\n' + text.substr(at + 2);
}

// An icon centred in a reward slot, with the slot's tag and tooltip tap.
void drawSlot(UI* slot, const ItemData* item, const std::string& icon) {
    // Slots are reused from one selection to the next, so the former icon has to go before the new
    // one is added.
    slot->removeAllChildrenWithCleanup(true);
    UI* image = UI::node();
    image->setSize(slot->getWidth(), slot->getHeight());
    // The handler sits on the slot, so the icon lets touches through to it.
    image->setIgnoreTouch(true);
    slot->addChild(image);
    // The image has just taken the slot's size, so both offsets come out as 0 unless that size is
    // changed above.
    image->setPosition((slot->getWidth() - image->getWidth()) / 2,
                       (slot->getHeight() - image->getHeight()) / 2);
    image->setImageByFullPath(icon, false);
    // The tag carries the item id for the tap handler, which receives only the slot. Both callers
    // set it to 0 beforehand, so a slot without an item keeps 0.
    slot->setTag(item->id);
    slot->setUIEffectType(static_cast<UIMusicEffect_Type>(0));
    SetQualityAnim(slot, nullptr, item, 1, 1.f, 1.f);
}

// Adapts a destination to the global function of the same name. The leading :: is needed, since a
// plain call would find this one-argument version first.
void queueTalk(const DailyDestination& d) {
    ::queueTalk(d.mapId, eng::Point(static_cast<float>(d.x), static_cast<float>(d.y)), d.npcId);
}

// Asks the server for entry directly, with NPC id 0, so the hero need not walk to anyone. Used for
// rows of destination type 6, whose dstDataID is the dungeon's map id.
void sendEnterDungeon(int mapId) {
    pk::U2GS_EnterCopyMapRequest ask;
    ask.npcId = 0;
    ask.mapDataId = mapId;
    ask.Send();
}

// The refusal of a row that cannot be done now; true when refused.
bool refused(CDailyUI* w) {
    // With no row selected the state becomes NO_HERO, which lands in the default case: the tip is
    // 426 and the action is refused.
    CListItem* item = w->selectedItem();
    const int state = item ? item->isCando(nullptr, nullptr) : CListItem::NO_HERO;
    switch (state) {
        case CListItem::CANDO:
            return false;
        case CListItem::NOT_OPEN:
            tip(766);
            return true;
        case CListItem::NO_COUNT:
            tip(765);
            return true;
        case CListItem::LEVEL_OUT:
            tip(764);
            return true;
        default:
            tip(426);
            return true;
    }
}

// Answer of the box shown when a hero without a guild tries to fly to a type 5 row. Any answer
// other than Yes leaves things as they are.
void selectGuild(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CGuildUI::instance()->show(true);
}
}  // namespace

// Resolves only types 1, 2 and 4. Types 3, 5 and 6 come back with map 0, and the buttons treat
// them separately, so a caller must test mapId before using the point.
DailyDestination dailyDestination(const DailyData& row) {
    DailyDestination d;
    const ObjectPos* pos = nullptr;
    if (row.dstType == 1) pos = MapCfg::instance()->getNpcPosByID(row.dstDataID);
    if (row.dstType == 2) pos = MapCfg::instance()->getPilePosByID(row.dstDataID);
    if (pos) {
        d.mapId = pos->mapId;
        d.x = pos->x;
        d.y = pos->y;
    }
    // Set even when the NPC's position was not found; map 0 then still marks the result as leading
    // nowhere.
    if (row.dstType == 1) d.npcId = row.dstDataID;
    if (row.dstType == 4) {
        if (const MapSettingData* mine = MapSettingCfg::instance()->getMapSettingCfgData(kMineMap))
            d = {kMineMap, mine->initPosX, mine->initPosY, 0};
    }
    return d;
}

// Both ends of a band belong to it: level 50 gives 501, level 51 gives 502, while 29 and 121 give
// 0. The fly button takes 0 as no destination.
int hangUpMapOfLevel(int level) {
    if (level >= 30 && level <= 50) return 501;
    if (level >= 51 && level <= 70) return 502;
    if (level >= 71 && level <= 90) return 503;
    if (level >= 91 && level <= 120) return 504;
    return 0;
}

bool dungeonEntryRefused(const MapSettingData& map, CHero* hero) {
    // The result is 0 when entry is allowed, otherwise the id of the text that explains the
    // refusal, so one value serves as both the verdict and the tip.
    const int refused = mapEntryRefusal(map, hero->getLevel(), hero->getFaction());
    if (refused) tip(refused);
    return refused != 0;
}

void CDailyUI::fillInfo(UI* info, const std::string& text) {
    // The cast also turns a null widget into null, so callers may pass the result of a child
    // lookup without testing it.
    auto* view = dynamic_cast<UIScrollView*>(info);
    if (!view) return;
    view->removeAllChildrenWithCleanup(true);
    view->SetScrollType(ScrollViewType_Vertical);
    // Without this reset a new text could open at the scroll position left by the previous one.
    view->resetStartPos();
    UIText* body = UIText::initUITextWithString(
        text, 20.f, eng::Size(static_cast<float>(view->getWidth() - 8), 0.f), 17, true);
    if (!body) return;
    // Keeps a margin of 6 at the left and at the top. In a view 200 high, a body 150 high gets y
    // 44 and ends at 194; a body 300 high gets y -106, also ends at 194 and runs out of the view
    // at the other end.
    body->setPosition(6, view->getHeight() - body->getHeight() - 6);
    view->addChild(body);
}

// The argument is ignored: the row comes from m_selectedActivity, so the selection must be set
// before the call. An unknown id is no error; it gives level 0, an empty description and empty
// reward slots.
void CDailyUI::updateDetailUI(int) {
    UI* r = root();
    if (!r) return;
    const DailyData* row = DailyCfg::instance()->findDailyDataByID(m_selectedActivity);
    CHero* hero = currentHero();
    const int level = row ? row->level : 0;
    // Colour 1 marks a level the hero has not reached yet; colour 3 is used otherwise, and also
    // when there is no hero.
    if (UI* text = child(r, "Level"))
        text->setText(SafeFormat("<O=%d>%d</O>", hero && hero->getLevel() < level ? 1 : 3, level));
    fillInfo(child(r, "Info"), firstBreak(row ? row->briefDesc : std::string()));
    // Widget names count from 1 and the row's array from 0, so bonus1 shows bonus[0].
    for (int n = 1; n <= 8; ++n) {
        UI* slot = child(r, SafeFormat("bonus%d", n).c_str());
        if (!slot) continue;
        // Cleared before the lookup so that a slot left without an item does not keep the id of
        // the former selection.
        slot->setTag(0);
        slot->setEvent(TEventType_TouchEnded, &clickActivityBonus, nullptr);
        const ItemData* item = row ? ItemCfg::instance()->findItemDataByID(row->bonus[n - 1]) : nullptr;
        if (!item) {
            slot->removeAllChildrenWithCleanup(true);
            continue;
        }
        // Items of type 15 depend on the hero's camp: the configured id is only a key, and the
        // item shown is the one the table gives for that camp.
        if (item->itemType == 15 && hero) {
            const int swapped =
                TackEquipChangeCfg::Instance()->GetTaskEquipItemByCamp(item->id, hero->getCamp());
            item = ItemCfg::instance()->findItemDataByID(swapped);
            if (!item) continue;
        }
        drawSlot(slot, item, itemrow::iconPath(*item));
    }
    updateDailyStar(m_selectedActivity);
    // Daily rows show no stamina cost, so the widgets a dungeon may have left visible are hidden
    // here.
    showPhyPower(false, 0);
}

// Unlike updateDetailUI this one does use its argument. For an unknown map the level, text, drops
// and stamina stay as they were, while the entry count and the first-clear part are still
// refreshed.
void CDailyUI::updateCopyMapDetailUI(int mapId) {
    UI* r = root();
    if (!r) return;
    const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    if (map) {
        UI* levelText = child(r, "Level");
        UI* info = child(r, "Info");
        if (levelText && info) {
            CHero* hero = currentHero();
            const int level = hero ? hero->getLevel() : 0;
            // Both limits are inclusive: for a 40-60 dungeon, levels 40 and 60 fit and 61 turns
            // the range red. Without a hero the level counts as 0.
            const bool fits = map->PlayerEnter_MinLevel <= level && level <= map->PlayerEnter_MaxLevel;
            levelText->setText(SafeFormat(fits ? "%d-%d" : "<C=255,0,0>%d-%d</C>", map->PlayerEnter_MinLevel,
                                          map->PlayerEnter_MaxLevel));
            fillInfo(info, map->descript);
        }
        const int drops[] = {map->DropItem1, map->DropItem2, map->DropItem3, map->DropItem4,
                             map->DropItem5, map->DropItem6, map->DropItem7, map->DropItem8};
        for (int n = 1; n <= 8; ++n) setBonusItem(n, drops[n - 1]);
        // A dungeon that costs no stamina hides the whole cost group rather than showing a 0.
        if (map->need_energy < 1)
            showPhyPower(false, 0);
        else
            showPhyPower(true, mapId);
    }
    if (UI* count = child(m_copyMapPanel, "null1")) {
        // This is the number of entries left, not used. A dungeon without a record gives 0 and so
        // gets the colour of an exhausted one.
        const int left = getCopyMapEnterCount(mapId);
        count->setText(SafeFormat(left < 1 ? "<O=34>%d</O>" : "<O=33>%d</O>", left));
    }
    UpdateShouTong(mapId);
}

void CDailyUI::updateBattleDetailUI(int dailyId) {
    // Has to come first, because updateDetailUI reads the selected activity and not its argument.
    // Battle rows thus share that field with the activity pages.
    setSelectedActivity(dailyId);
    updateDetailUI(dailyId);
}

// The dungeon counterpart of the slot loop in updateDetailUI: slotNumber runs from 1 to 8, and the
// item is shown as configured, with no exchange by camp. An id without an item empties the slot.
void CDailyUI::setBonusItem(int slotNumber, int itemId) {
    UI* slot = child(root(), SafeFormat("bonus%d", slotNumber).c_str());
    if (!slot) return;
    slot->setTag(0);
    slot->setEvent(TEventType_TouchEnded, &clickActivityBonus, nullptr);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (!item) {
        slot->removeAllChildrenWithCleanup(true);
        return;
    }
    drawSlot(slot, item, "Icon/ItemIcon/" + item->iconFile);
}

void CDailyUI::setSelectCopMapUIByMapID(int mapId) {
    for (CListItem* item : m_copyItems)
        if (item->mapData && item->mapData->id == mapId) setSelect(item->hitArea);
}

void CDailyUI::updateDailyStar(int dailyId) {
    const DailyData* row = DailyCfg::instance()->findDailyDataByID(dailyId);
    if (!row || !m_detailPanel) return;
    UI* p = m_detailPanel;
    // Labels and stars are blanked first, since the loop below writes only the lines it needs and
    // a row may fill none, one or two.
    for (const char* label : {"null2", "null3"})
        if (UI* w = p->findUI(label)) w->setText("");
    for (int line = 1; line <= 2; ++line)
        for (int k = 1; k <= 5; ++k)
            if (UI* star = p->findUI(SafeFormat("Tittle_star%d%d", line, k))) star->setVisible(false);
    // The order is the priority, as there is room for two lines. With exp 3, zor 0, money 5 and
    // item 2, exp takes the first line, zor is skipped, money takes the second and item is not
    // shown.
    const std::pair<int, int> kinds[] = {
        {row->expstar, 4}, {row->zorstar, 1606}, {row->moneystar, 5}, {row->itemstar, 2310}};
    int lines = 0;
    for (const auto& [value, text] : kinds) {
        if (lines >= 2) break;
        // Here lines is still the count of finished lines, so the first label is null2 and the
        // second null3.
        UI* label = p->findUI(SafeFormat("null%d", 2 + lines));
        if (!label) break;
        if (value <= 0) continue;
        label->setText(CText::GetText(text));
        // Raised before the stars are drawn because their names count lines from 1: the first line
        // uses Tittle_star11 to Tittle_star15. A value above 5 lights all five.
        ++lines;
        for (int k = 1; k <= 5; ++k)
            if (UI* star = p->findUI(SafeFormat("Tittle_star%d%d", lines, k))) star->setVisible(k <= value);
    }
}

void CDailyUI::showPhyPower(bool show, int mapId) {
    UI* r = root();
    if (!r) return;
    for (const char* name : {"null3", "null6", "null4", "null5", "Ah_CloseList1"})
        if (UI* w = r->findUI(name)) w->setVisible(show);
    // Calls that hide the group pass map 0; the cost text is rewritten only when the map is found.
    const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    if (UI* cost = r->findUI("null6"); cost && map) cost->setText(std::to_string(map->need_energy));
}

// Swaps the ordinary detail pane for the first-clear reward, or back. It prepares the widgets
// only; UpdateShouTong fills in the item and the mark, so it has to run afterwards.
void CDailyUI::ShowShouTong(bool show) {
    UI* r = root();
    if (!r) return;
    if (m_detailPanel) m_detailPanel->setVisible(!show);
    // Hidden in both directions, so the mark never carries over from the previous dungeon;
    // UpdateShouTong turns it on again where it applies.
    if (UI* mark = r->findUI("title_lingqu1")) mark->setVisible(false);
    if (UI* slot = r->findUI("aaabbb")) {
        // The image is created once and found again by its name. UpdateShouTong looks for the same
        // name and draws no icon when it is absent.
        if (!slot->findUI("item")) {
            UI* image = UI::node();
            image->setName("item");
            // Four less in each direction together with the offset of 2 leaves an even border: a
            // slot 64 wide holds an image 60 wide.
            image->setSize(slot->getWidth() - 4, slot->getHeight() - 4);
            image->setIgnoreTouch(true);
            image->setPosition(2, 2);
            slot->addChild(image);
        }
        slot->setVisible(show);
    }
    for (const char* name : {"shoutong1", "shoutong2"})
        if (UI* w = r->findUI(name)) w->setVisible(show);
}

void CDailyUI::UpdateShouTong(int mapId) {
    const DungeonschallengeData* row =
        CDungeonschallengeCfg::instance()->GetDungeonschallengeDataByMapId(mapId);
    UI* r = root();
    // A dungeon without a challenge row leaves the first-clear widgets untouched, including what
    // an earlier dungeon put there.
    if (!row || !r) return;
    UI* slot = r->findUI("aaabbb");
    // Only the first entry of the first-clear rewards is shown.
    const ItemData* item = ItemCfg::instance()->findItemDataByID(row->first_itemId[0]);
    UI* image = child(slot, "item");
    if (item && image) {
        image->setImageByFullPath(itemrow::iconPathByFile(*item), false);
        // The image was created deaf to touches; it starts to react only now that it has an item
        // to explain.
        image->setIgnoreTouch(false);
        // The handler gets the pointer to the configuration record itself, not a copy, so the
        // record must outlive the image. The cast is there because callback data is not const.
        image->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(item));
        SetQualityAnim(image, nullptr, item, 1, 1.f, 1.f);
    }
    if (UI* mark = r->findUI("title_lingqu1")) {
        CLRCharacter* passed = &CLRCharacter::object();
        mark->setVisible(passed && passed->isShowTong(mapId));
        mark->setIgnoreTouch(true);
    }
}

void CDailyUI::updateRaidTime(int mapId, float seconds) {
    // The running sweep's time left, on the rows of its dungeon.
    const bool running = seconds > 0.f;
    // The fraction is dropped: 125.9 seconds become 125 and show as 2 and 5. Below one second the
    // row still counts as running but shows 0 and 0.
    const int s = static_cast<int>(seconds);
    for (CListItem* item : m_copyItems) {
        // Rows are matched by map id, and those whose widget has not been built are passed over.
        if (!item->mapData || item->mapData->id != mapId || !item->rowUI) continue;
        for (const char* name : {"time1", "S_tl1", "itembuttonz1"})
            panelroot::setShown(item->rowUI->findUI(name), running);
        if (UI* text = item->rowUI->findUI("time1"))
            text->setText(SafeFormat(CText::GetText(2477).c_str(), s / 60, s % 60));
    }
}

// ---- callbacks ----

void selectedActivity(UI* hitArea, void*) {
    CDailyUI* w = CDailyUI::existing();
    // Only 0 means no activity. A test for values below 1 would be wrong here, since the quiz row
    // has the id -1.
    if (!w || !hitArea || hitArea->getTag() == 0) return;
    // The selection is stored before the pane is refreshed because updateDetailUI reads it from
    // the window.
    w->setSelectedActivity(hitArea->getTag());
    w->updateDetailUI(hitArea->getTag());
    w->setSelect(hitArea);
}

void selectedCopyMapActivity(UI* hitArea, void*) {
    CDailyUI* w = CDailyUI::existing();
    if (!w || !hitArea || hitArea->getTag() == 0) return;
    w->setSelectedCopyMap(hitArea->getTag());
    w->updateCopyMapDetailUI(hitArea->getTag());
    w->setSelect(hitArea);
}

void clickActivityBonus(UI* slot, void*) {
    if (CDailyUI* w = CDailyUI::existing()) w->onSelectItem(slot);
}

void onActiveConvertExp(UI*, void*) {
    if (CDailyUI* w = CDailyUI::existing()) w->convertActiveToExp();
}

void OnBtnJoinActivity(UI*, void*) {
    CDailyUI* w = CDailyUI::instance();
    const int panel = w->getCurPanel();
    // Checked before the page is looked at, so a row that is closed, used up or outside the level
    // range starts nothing on any page.
    if (refused(w)) return;
    if (panel >= 2 && panel <= 4) {
        const DailyData* row = DailyCfg::instance()->findDailyDataByID(w->getSelectedActivity());
        if (!row) return;
        // The quiz has no destination: its row opens the quiz window.
        if (row->id == -1) {
            CQuestionAndAnswerUI::instance()->open();
            return;
        }
        // Tested before the destination is resolved, because dailyDestination gives map 0 for this
        // type and the click would end there.
        if (row->dstType == 6) {
            sendEnterDungeon(row->dstDataID);
            return;
        }
        const DailyDestination d = dailyDestination(*row);
        // Rows of types 3 and 5 stop here: they have no point to walk to and are handled by the
        // fly button only.
        if (d.mapId < 1) return;
        queueTalk(d);
        Log::GetInstance()->info_out("daily walk activity=%d map=%d", row->id, d.mapId);
    } else if (panel == 5 || panel == 6) {
        // A dungeon has no walkable point of its own, so the hero is led to its QuitMap position,
        // the same point the fly button uses.
        const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(w->getSelectedCopyMap());
        if (map)
            CRouting::instance()->runNavigation(
                map->QuitMapID,
                eng::Point(static_cast<float>(map->QuitMapPosX), static_cast<float>(map->QuitMapPosY)));
    }
}

void OnBtnFlyActivity(UI*, void*) {
    // Runs ahead of every check, so the current route is dropped even when the flight is then
    // refused.
    CRouting::instance()->ClearMapPath();
    CDailyUI* w = CDailyUI::instance();
    if (refused(w)) return;
    if (ConvoySystem::Instance()->getConvoyFlag()) {
        tip(715);
        return;
    }
    CHero* hero = currentHero();
    if (!hero) return;
    const int panel = w->getCurPanel();
    if (panel >= 2 && panel <= 4) {
        const DailyData* row = DailyCfg::instance()->findDailyDataByID(w->getSelectedActivity());
        DailyDestination d;
        if (row) {
            switch (row->dstType) {
                case 1:
                case 2:
                case 4:
                    d = dailyDestination(*row);
                    break;
                case 3:
                    // The target depends on the hero's level, not on the row. Outside the bands d
                    // stays empty, the flight below is skipped and the window simply closes.
                    if (const int map = hangUpMapOfLevel(hero->getLevel())) {
                        if (const MapSettingData* m = MapSettingCfg::instance()->getMapSettingCfgData(map))
                            d = {map, m->initPosX, m->initPosY, 0};
                    }
                    break;
                case 5:
                    if (hero->getGuildID() != 0) {
                        CGuildUI::onGuidEnterMap(nullptr, nullptr);
                    } else {
                        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2402),
                                                   MessageBoxUI::kYesNo, &selectGuild, nullptr, nullptr, 34);
                        // Returns instead of breaking, so the daily window stays open behind the
                        // question.
                        return;
                    }
                    break;
                case 6:
                    sendEnterDungeon(row->dstDataID);
                    break;
                default:
                    break;
            }
        }
        // Types 5 and 6 were already acted on in the switch and leave map 0, so map is null and
        // the flight block is skipped for them.
        const MapSettingData* map =
            d.mapId > 0 ? MapSettingCfg::instance()->getMapSettingCfgData(d.mapId) : nullptr;
        if (row && map) {
            // Each refusal from here on returns before the close at the end, which leaves the
            // window open for another choice.
            if (dungeonEntryRefused(*map, hero)) return;
            const MapSettingData* here = MapSettingCfg::instance()->getMapSettingCfgData(world::mapId());
            if (here && here->type == kDungeonType) {
                tip(559);
                return;
            }
            if (row->dstType == 3) {
                // A hang-up already running is stopped before the server is told that the hero is
                // ready for the hang-up map.
                if (CGameHangUp::GetInstance()->getGuaji()) OnBtnStopHangUp(nullptr, nullptr);
                pk::U2GS_ReadyEnterOnHookMap ready;
                ready.Send();
                GuaJiMapInfo info{d.mapId, d.x, d.y};
                // Type 3 does not fly from here: the target is handed to CKnightIsland after the
                // ready message has been sent.
                CKnightIsland::instance()->SetMapInfo(info);
            } else {
                CRouting::instance()->flyTo(d.mapId, d.x, d.y, false);
                // Only NPC rows have someone to talk to; the talk is queued after the flight has
                // been requested.
                if (row->dstType == 1) queueTalk(d);
            }
            Log::GetInstance()->info_out("daily fly activity=%d map=%d", row->id, d.mapId);
        }
    } else if (panel == 5 || panel == 6) {
        if (const MapSettingData* map =
                MapSettingCfg::instance()->getMapSettingCfgData(w->getSelectedCopyMap())) {
            if (dungeonEntryRefused(*map, hero)) return;
            CRouting::instance()->flyTo(map->QuitMapID, map->QuitMapPosX, map->QuitMapPosY, false);
        }
    }
    // Reached by every path that was not refused, including pages that have nothing to fly to.
    OnBtnDailyClose(nullptr, nullptr);
}

void onBtnOpenUI(UI*, void*) {
    CDailyUI* w = CDailyUI::instance();
    const DailyData* row = DailyCfg::instance()->findDailyDataByID(w->getSelectedActivity());
    if (!row) return;
    if (row->openui == 1) {
        // The condition is tested before the daily window closes, so a refusal leaves the player
        // where they were.
        if (!ZORUI::instance()->isCanOpenRenWuPage()) {
            tip(1811);
            return;
        }
        w->show(false, -1, true);
        if (!ZORUI::instance()->isOpen()) ZORUI::instance()->open();
        ZORUI::instance()->switchPage(ZOR_PAGE_HUDONG);
    } else if (row->openui == 2) {
        if (!CGuildInvite::isOpenTaskPage()) {
            tip(1812);
            return;
        }
        w->show(false, -1, true);
        CGuildUI* guild = CGuildUI::instance();
        if (!guild->isShow()) guild->show(true);
        guild->setCurPanelType(3);
        // The page type is set first and the window shown before that; this call then brings the
        // guild window to page type 3.
        guild->updatePage();
    }
}

void OnBtnDailyClose(UI*, void*) {
    if (CDailyUI* w = CDailyUI::existing()) w->show(false, -1, true);
    // The images are unloaded even when the window was never built, since this part does not
    // depend on it.
    for (const auto& [id, boss] : FieldBossConfig::instance()->getMap())
        ImageCenter::instance()->UnLoadResource(SafeFormat("Head/NpcHead/%d.png", boss.bossicon).c_str());
    for (const std::string& path : m_wen_vector) ImageCenter::instance()->UnLoadResource(path.c_str());
    // Emptied so that a second close does not unload the same paths again.
    m_wen_vector.clear();
}

void clickActivityPanel(UI* tab, void*) {
    if (!tab) return;
    const int tag = tab->getTag();
    if (tag < 1 || tag > 8) return;
    if (tag == 1) {
        // The hub is only hidden if it exists; asking for instance() here would build it just to
        // hide it.
        if (ChanllengePanelUi* hub = ChanllengePanelUi::existing()) hub->setVisible(false);
        CVitalityConvert::instance()->show(true);
        return;
    }
    // Tags 2-8 hide the liveness window.
    if (CVitalityConvert* liveness = CVitalityConvert::existing()) liveness->show(false);
    if (tag == 7) {
        ChanllengePanelUi::instance()->setVisible(true);
        return;
    }
    if (tag == 8) {
        CDailyItemMap::Instace()->Show(true);
        return;
    }
    CDailyUI* w = CDailyUI::instance();
    // Page -1 opens the window without choosing a page; the page is set below from the tab.
    if (!w->isShow()) w->show(true, -1, true);
    w->setIsOpenNormal(true);
    w->setCurPanel(tag);
    // Activities and dungeons keep separate selections, so only the one belonging to the new page
    // is reset: tags 2-4 the activity, 5 and 6 the dungeon.
    if (tag <= 4)
        w->setSelectedActivity(0);
    else
        w->setSelectedCopyMap(0);
    // Comes last, after the page and the cleared selection are in place for the refresh.
    w->updateUI(tag);
}
