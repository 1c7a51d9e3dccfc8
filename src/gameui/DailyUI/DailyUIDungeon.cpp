// The daily window's dungeon pages: entering the selected dungeon, the two sweeps with their
// stop and speed-up requests, and buying extra entries.
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/GameMainUI.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "protocol/player.h"

namespace {

constexpr auto tip = &showTextTip;

// Null both when no daily window exists and when the selected id has no config row, so callers
// test one pointer for both cases.
const MapSettingData* selectedRow() {
    CDailyUI* daily = CDailyUI::existing();
    return daily ? MapSettingCfg::instance()->getMapSettingCfgData(daily->getSelectedCopyMap()) : nullptr;
}

// The side buttons fold away before the request, as for every dungeon entered.
void enter(int mapId) {
    CGameMainUI::funHideStateUp();
    pk::U2GS_EnterCopyMapRequest req;
    req.npcId = 0;
    req.mapDataId = mapId;
    req.Send();
    Log::GetInstance()->info_out("dungeon: enter map %d", mapId);
    if (CDailyUI* daily = CDailyUI::existing()) daily->show(false, -1, true);
}

void sendSpeedUp() {
    pk::U2GS_SpeedCopyMap req;
    req.Send();
}

}  // namespace

// Works in three stages: refusals that leave the screen as it is, closing the panels that are
// open, then either a direct entry or a question first. Keep the refusals ahead of the closing, or
// a refused player would lose the open panels.
void CDailyUI::onEnterCopyMap(UI*, void*) {
    CHero* hero = currentHero();
    const MapSettingData* row = selectedRow();
    if (!hero || !row) return;
    if (dungeonEntryRefused(*row, hero)) return;
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    // Only a sweep of this same dungeon blocks entry. With dungeon 7 being swept, entering 8 goes
    // through.
    if (raid->getCopyMapID() == row->id && raid->isInRaid()) {
        tip(2497);
        return;
    }
    OnEquipTipsCloseUp(nullptr, nullptr);
    if (CGetEquipWayUI* way = CGetEquipWayUI::existing()) way->close();
    if (CPlayerEquipAtrUI* character = &CPlayerEquipAtrUI::object();
        character->getRoot() && character->getRoot()->isVisible())
        OnBtnPlayerEquipAbiUIQuit(nullptr, nullptr);
    OnBtnDailyClose(nullptr, nullptr);
    const bool inTeam = CTeam_logicCfg::Instance()->isPlayerInTeam(hero->getActorID());
    const bool waiting = CDailyUI::existing() && CDailyUI::existing()->getIsInQuickTeam();
    // A dungeon for several players, entered with neither a team nor a quick-team wait, asks
    // first. With maxPlayerCount 5 and a team the hero enters directly; with maxPlayerCount 1 the
    // team is not considered.
    if (row->maxPlayerCount > 1 && !inTeam && !waiting) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2438), MessageBoxUI::kYesNo,
                                   &CDailyUI::MsgEnterMap, nullptr, panelroot::intData(row->id), 34);
    } else {
        enter(row->id);
    }
    // Runs on both branches, so the mission panel is hidden even while the question is still open.
    CNPCMissionUI::object().Show(false);
}

// The map id comes from the question's own data, not from the current selection, which may have
// changed since. Answers other than yes send nothing.
void CDailyUI::MsgEnterMap(enMSG answer, void*, void* map) {
    if (answer == enMSG_Yes) enter(panelroot::dataInt(map));
}

void CDailyUI::onBtnClick_Wipeout(UI*, void*) {
    const MapSettingData* row = selectedRow();
    if (!row) return;
    // The map id is handed over before the sweep panel is prepared; the panel is then filled from
    // the row and shown last, so it does not appear with old content.
    CopyMapUI::instance()->setMapDataID(row->id);
    CWipeoutUI* sweep = CWipeoutUI::instance();
    sweep->init();
    sweep->wipeOutUIInit();
    sweep->update(row);
    sweep->showWipeOutUI(true);
}

void CDailyUI::onSaoDang(UI*, void*) {
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    // Stricter than the entry check: a running sweep of whatever dungeon blocks a new one.
    if (raid->isInRaid()) {
        tip(2497);
        return;
    }
    CDailyUI* daily = CDailyUI::existing();
    if (!daily) return;
    const int map = daily->getSelectedCopyMap();
    if (daily->getCopyMapEnterCount(map) > 0)
        raid->Show(true, map);
    else
        tip(450);
}

// Sends the mop-up message with zero for both map and count, so mode 3 alone tells it apart. No
// local sweep state changes here.
void CDailyUI::onStopSaoDang(UI*, void*) {
    pk::U2GS_MopUpCopyMap req;
    req.copyMapId = 0;
    req.count = 0;
    req.mode = 3;
    req.Send();
}

// Free sweeps are used up first and the rest are paid. With 2 free and 5 wanted the price is 3 *
// kGoldPerSweep; with 5 free and 5 wanted it is 0. A negative free count also gives 0, which
// onRaidUp treats as nothing to ask.
int CDailyUI::raidUpPrice(int free, int wanted) {
    return free >= 0 && free < wanted ? (wanted - free) * CRaidCopyMap::kGoldPerSweep : 0;
}

void CDailyUI::onRaidUp(UI*, void*) {
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    // The price serves only the question. The request carries no amount, so the player sees this
    // figure but the server is not told it.
    const int price = raidUpPrice(raid->getFreeCount(), raid->getInRaidingCount());
    if (price > 0) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(2480).c_str(), price),
                                   MessageBoxUI::kYesNo, &CDailyUI::MsgRaidUp, nullptr, nullptr, 34);
        return;
    }
    sendSpeedUp();
}

void CDailyUI::MsgRaidUp(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) sendSpeedUp();
}

void CDailyUI::onBtnClick_AddInstance(UI*, void*) {
    const MapSettingData* row = selectedRow();
    if (!row) return;
    // A row that allows no bought entries ends here with a tip, before the shared map id is
    // changed.
    if (row->PlayerActiveEnter_Times <= 0) {
        tip(637);
        return;
    }
    CopyMapUI::instance()->setMapDataID(row->id);
    pk::U2GS_CopyMapAddActiveCount req;
    req.mapDataId = static_cast<int16_t>(row->id);
    req.Send();
}
