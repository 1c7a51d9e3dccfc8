// The camp battlefield's messages from the game server, and the gatherable objects that the
// server publishes per map for the world map window.
#include "common/MapCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"
#include "gameui/BattleUI/BattleUI.h"
#include "gameui/WorldMiniMap.h"
#include "protocol/player.h"

// Hands the camp battlefield's server messages to CBattleUI, unpacked into plain values except for
// the result list, which goes on as a pointer. The gatherable objects take another path: they are
// stored in the map's configuration data and the world map window is then redrawn from its own
// selection. The battlefield button also ends here and leads to CBattleUI's check.
void pk::OnGS2U_sendEnrollInfo(pk::GS2U_sendEnrollInfo* msg) {
    if (msg) CBattleUI::instance()->OnGS2U_sendEnrollInfo(msg->firstNumber, msg->secondNumber);
}

void pk::OnGS2U_BattleEnrollResult(pk::GS2U_BattleEnrollResult* msg) {
    if (msg) CBattleUI::instance()->OnGS2U_BattleEnrollResult(msg->result, msg->mapDataId);
}

void pk::OnGS2U_NowCanEnterBattle(pk::GS2U_NowCanEnterBattle* msg) {
    if (msg) CBattleUI::instance()->OnGS2U_NowCanEnterBattle(msg->mapDataId);
}

void pk::OnGS2U_EnterBattleResult(pk::GS2U_EnterBattleResult* msg) {
    if (msg) CBattleUI::instance()->OnGS2U_EnterBattleResult(msg->result);
}

void pk::OnGS2U_BattleScore(pk::GS2U_BattleScore* msg) {
    if (msg) CBattleUI::instance()->OnGS2U_BattleScore(msg->firstScore, msg->secondScore);
}

// The message is never read, so a null one still ends the battle.
void pk::OnGS2U_BattleEnd(pk::GS2U_BattleEnd*) {
    CBattleUI::instance()->OnGS2U_BattleEnd();
}

void pk::OnGS2U_LeftOpenTime(pk::GS2U_LeftOpenTime* msg) {
    if (msg) CBattleUI::instance()->OnGS2U_LeftOpenTime(msg->seconds);
}

// The pointer is passed on without a test, so the receiver has to deal with null.
void pk::OnBattleResultList(pk::BattleResultList* msg) {
    CBattleUI::instance()->OnBattleResultList(msg);
}

void pk::OnGS2U_BattleGatherObj(pk::GS2U_BattleGatherObj* msg) {
    MapData* data = msg ? MapCfg::instance()->getMapCfgData(msg->mapDataId) : nullptr;
    if (!data) return;
    // Each message replaces the map's whole list, so an empty one leaves the map without dynamic
    // objects.
    data->dynamicObjects.clear();
    data->dynamicObjects.reserve(msg->objects.size());
    for (const pk::battleGatherObj& o : msg->objects) {
        DanamicMapObject obj;
        obj.kind = o.actorType;
        obj.dataId = o.dataId;
        obj.x = o.x;
        obj.y = o.y;
        obj.value = o.objectId;
        obj.GetName();
        data->dynamicObjects.push_back(obj);
    }
    CWorldMiniMap* window = &CWorldMiniMap::object();
    // The window is refreshed for the map selected in it, which may differ from the map this
    // message updated.
    const int selected = window->getSelectedMapID();
    window->updateObjectList(2, selected, true);
    window->updateMiniScene(2, selected);
}

void OnBtnBattleField(UI*, void*) {
    // On the master tournament's map the same button belongs to the tournament.
    ActorManager* actors = ActorManager::current();
    // Without an actor manager or a map the press still counts as a battlefield one and goes to
    // the check.
    Map* map = actors ? actors->getMap() : nullptr;
    if (map && map->getMapID() == CBattleUI::kTournamentMap) return;
    CBattleUI::instance()->OnBattleBtnCheck();
}
