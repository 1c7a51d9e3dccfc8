#include "common/WorldEntry.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "BaseModule/Guide/GuideModule.h"
#include "BaseModule/ImageCenter/ImageCenter.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/GameScene.h"
#include "common/GameState.h"
#include "common/MapSettingCfg.h"
#include "common/Net/Net.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "game/Login/LoadingState.h"
#include "game/Login/LoginGlobals.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "game/Task/TaskMgr.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/Bath/Bath.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/CrossServerSystem/CrossServerBattleUI.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/DailyItemMap/DailyItemMap.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/ExpActivity/ExpActivity.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/Guild/GuildLand.h"
#include "gameui/HolidayBoss/HolidayBoss.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/LaddersUI/ChampionRankUI.h"
#include "gameui/LuoYangShuiDao/LuoYangShuiDao.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/OnlineSurveyUI/OnlineSurveyUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/RealRoom/RealRoom.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"
#include "gameui/SpecialSkillUI.h"
#include "gameui/TaskTeamTabUI.h"
#include "gameui/Team/TeamUI.h"
#include "gameui/TodayPanicBuying/TodayPanicBuying.h"
#include "gameui/WorldMiniMap.h"
#include "gameui/ZORExpedition/ZORExpedition.h"
#include "gameui/shouHuUI/shouHuUI.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"
#include "graphics/VisualEffect.h"
#include "graphics/WeatherSystem.h"
#include "protocol/player.h"
#include "protocol/toplist.h"

namespace {

int g_curMap = 0;
int g_lastMap = 0;
// Entering a dungeon hid the tracker and must clear the cross-map route on leaving it.
bool isShowMainTask2Team = false;
bool isClearPath = false;
pk::GS2U_TeamCopyMapQuery g_teamQuery;

bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool isTitleHiddenMap(int m) {
    return inRange(m, 54, 58) || m == 124;
}

const MapSettingData* rowOf(int mapId) {
    return MapSettingCfg::instance()->getMapSettingCfgData(mapId);
}

Charactor* sceneHero() {
    ActorManager* actors = GameScene::GetActorManager();
    return actors ? dynamic_cast<Charactor*>(actors->GetHero()) : nullptr;
}

void showTalismanFollower(Charactor* hero, bool visible) {
    const int talisman = hero->getTalimanID();
    if (talisman == 0) return;
    ActorManager* actors = GameScene::GetActorManager();
    const long long id = actors->findTalismanFollowerID(hero->getActorID(), talisman);
    if (Actor* follower = id != 0 ? actors->FindActor(id) : nullptr) follower->setVisible(visible);
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void OnGS2U_TeamCopyMapQuery_OK(enMSG answer, void*, void*) {
    if (static_cast<int>(answer) != 1) return;
    if (!sceneHero() || !GameScene::GetCurMap()) return;
    const MapSettingData* row = rowOf(g_teamQuery.mapDataId);
    if (!row) return;
    // A single-player dungeon is refused while in a team.
    if (row->maxPlayerCount == 1 && gTeamLogicCfg->ChickMySelfInTeam()) {
        tip(513);
        return;
    }
    pk::U2GS_EnterCopyMapRequest req;
    req.npcId = 0;
    req.mapDataId = g_teamQuery.mapDataId;
    req.Send();
}

}  // namespace

int worldentry::curMapId() {
    return g_curMap;
}
int worldentry::lastMapId() {
    return g_lastMap;
}
bool worldentry::trackerHidden() {
    return isShowMainTask2Team;
}
bool worldentry::clearPathPending() {
    return isClearPath;
}
void worldentry::reset() {
    g_curMap = g_lastMap = 0;
    isShowMainTask2Team = isClearPath = false;
}

int worldentry::enterMapFailText(int code) {
    static const int kTexts[][2] = {
        {-1, 447},   {-2, 448},   {-3, 449},   {-4, 450},   {-5, 451},   {-6, 452},   {-7, 453},
        {-8, 508},   {-9, 513},   {-10, 561},  {-11, 562},  {-12, 669},  {-15, 1556}, {-16, 2090},
        {-17, 2089}, {-18, 2091}, {-19, 2076}, {-20, 2077}, {-21, 2078}, {-22, 2092}, {-23, 1968},
        {-24, 2464}, {-25, 2497}, {-26, 2687}, {-28, 2878}, {-29, 2883}, {-32, 2997}, {-33, 3027},
        {-35, 3497}, {-36, 3319}, {14, 794},
    };
    for (const auto& row : kTexts)
        if (row[0] == code) return row[1];
    return 0;
}

void showEnterMap_Fail(int code) {
    CWaitingUI::instance()->Close();
    if (code == -30 || code == -31) {
        // The daily item-map prerequisite and its quick-buy prompt.
        CDailyItemMap::Instace()->showEnterFailure(code);
        return;
    }
    if (const int text = worldentry::enterMapFailText(code)) {
        tip(text);
        // -15 goes on to the stamina purchase prompt.
        if (code == -15) OnBtnBuyPhyPower(nullptr, nullptr);
        return;
    }
    if ((static_cast<unsigned>(code) & 0xFFFFu) == 13) {
        char line[64];
        std::snprintf(line, sizeof line, "%d", static_cast<int>(static_cast<unsigned>(code) >> 16));
        MessageTips::instance()->showMessageTips(std::string(line) + CText::GetText(670));
    }
}

void pk::OnPlayerBaseInfo(pk::PlayerBaseInfo* msg) {
    Log::GetInstance()->info_out("OnPlayerBaseInfo value->id:%lld", static_cast<long long>(msg->playerId));
    if (msg->playerId <= 0) return;
    GameScene* scene = GameScene::GetScene();
    if (!scene) return;
    // The hero record follows the enter-game answer (the loading state) or renews the hero in
    // the world; anywhere else it would raise the world over a login screen, and a character
    // list right behind it would leave the world for a lobby whose layouts are already gone.
    const GAME_STATE state = scene->GetCurState();
    if (state != GAME_STATE_LOADING && state != GAME_STATE_GAME) {
        Log::GetInstance()->error_out("OnPlayerBaseInfo: dropped in game state %d", static_cast<int>(state));
        return;
    }
    scene->ChangeState(GAME_STATE_GAME);
    // The hero fills itself from the record and joins the actor registry.
    CHero* hero = CHero::node();
    if (!hero) {
        Log::GetInstance()->error_out("OnPlayerBaseInfo: no hero made for %lld",
                                      static_cast<long long>(msg->playerId));
        return;
    }
    hero->onPlayerBaseInfo(*msg);
    CRouting::instance()->init(hero);
    ItemBag::instance()->onHeroCreated();
    // The server keeps whether team requests are accepted at once (bit 1 of player variant 8).
    TeamUI::Instance()->switchAffirmInvite((Variant::instance()->getPlayerVariant(8) & 2) != 0);

    pk::RequestUnReadMail mail;
    mail.playerId = hero->getActorID();
    mail.Send();
    pk::U2GS_QueryMyMountInfo mount;
    mount.reserved = 0;
    mount.Send();
    // A fresh hero asks for its mail list on the first opening.
    if (CHero* h = currentHero()) h->setMailListFlag(false);
    // The online survey and the daily panel (prepared hidden).
    OnlineSurveyUI::instance();
    CDailyUI::instance()->show(false, -1, true);
    // The holiday short button waits for level 30; the main screen was laid out before the hero
    // existed.
    if (hero->getLevel() <= 29)
        CGameMainUI::object().showMainShortBtn(CGameMainUI::eMainShortBtn_Hdbf, false);
    CRechargeUI::instance()->UpdateInfo();
    CCrossServerBattleUI::followOpenSwitch();

    char roleId[32];
    char serverId[16];
    std::snprintf(roleId, sizeof roleId, "%lld", static_cast<long long>(hero->getActorID()));
    std::snprintf(serverId, sizeof serverId, "%d", static_cast<int>(scene->getGameServerID()));
    const std::string& serverName = scene->getGameServerName();
    Log::GetInstance()->info_out("=====GameServerID=%s,GameServerName=%s,RoleId=%s,RoleName=%s", serverId,
                                 serverName.c_str(), roleId, hero->GetName().c_str());
    CPlatformInterface* bridge = CPlatformInterface::instance();
    bridge->getOrderList(serverId, roleId);
    bridge->SetAreaInfo(serverId, serverName);
    bridge->SetRoleInfo(hero->GetName(), roleId);
    // The gold balance and the guild name (" " without a guild).
    auto* own = dynamic_cast<CHero*>(hero);
    if (own) bridge->SetGameGoldBalance(own->getgold());
    bridge->SetGameUnionName(own && !own->getguildName().empty() ? own->getguildName() : std::string(" "));
    char level[16];
    std::snprintf(level, sizeof level, "%d", hero->getLevel());
    bridge->DealMessage(PLATFORM_DEAL_LEVEL, level);
    bridge->DealMessage(PLATFORM_DEAL_ENTER_WORLD, "");
    bridge->DealMessage(PLATFORM_DEAL_ENTER_WORLD_DONE, "");
}

void pk::OnChangeMap(pk::ChangeMap* msg) {
    Charactor* hero = sceneHero();
    if (!hero) return;
    const int M = msg->mapDataId;
    // A map that no table knows is refused before anything takes its id: the hero, the current
    // map and every map hook keep the map the hero stands on.
    const MapSettingData* row = rowOf(M);
    if (!row) {
        Log::GetInstance()->error_out("OnChangeMap: map %d (server %lld) has no settings row; refused", M,
                                      static_cast<long long>(msg->mapId));
        // The first map of an entry has no map before it to stay on: the world would run
        // empty, so the entry fails as a refused one does, back to the login screen.
        if (CLoadingState::getLoadType() == 0) CGameState::onSelPlayerResult(-1);
        return;
    }
    showTalismanFollower(hero, true);
    g_lastMap = g_curMap;
    g_curMap = M;
    const int last = g_lastMap;
    if (CHero* h = currentHero()) {
        h->setCurMap(M);
        h->setLastMapID(last);
    }
    // Off map 124 and the cross-server battlefield the hero's kill marks go.
    if (M != 124 && !CCrossServerSystem::Instace()->isInCrossServerMap()) {
        hero->ShowKillPlayerAnim(false);
        // The waterway banner belongs to its map.
        CLuoYangShuiDaoMySelfUI::instance()->onChangedMap(M);
    }

    CRouting* routing = CRouting::instance();
    if (row->type == MAP_TYPE_COPY) {
        // Entering a dungeon folds the quest and team tab.
        CTaskTeamTabUI::OnBtnHideUI(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(M)));
        isShowMainTask2Team = true;
        isClearPath = true;
    } else {
        if (isShowMainTask2Team) {
            CTaskTeamTabUI::OnBtnShowUI(nullptr, nullptr);
            isShowMainTask2Team = false;
        }
        if (isClearPath) {
            routing->ClearMapPath();
            isClearPath = false;
        }
    }
    const MapSettingData* lastRow = last ? rowOf(last) : nullptr;
    if (lastRow && lastRow->type == MAP_TYPE_COPY) routing->ClearMapPath();
    // A death's mark lasts one map change: back in town the hero may be offered the limited sale.
    if (CHero* h = currentHero(); h && h->getGangGangDead()) {
        h->setGangGangDead(false);
        if (M == 7) CTodayPanicBuying::instance()->RandomOpenUI(1);
    }

    if (CHero* h = currentHero(); h && isTitleHiddenMap(M)) {
        h->SetIsVisibleTitle(false);
    } else if (h && isTitleHiddenMap(last)) {
        h->SetIsVisibleTitle(true);
    }
    if (inRange(last, 201, 499)) {
        pk::U2GS_GetBOSSChallenge boss;
        boss.playerId = hero->getActorID();
        boss.Send();
    }
    // The bath dresses the hero on its map and gives the look and the HUD panels back on any
    // other, before the HUD lays out the new map.
    CBath::instance()->enterBathMap(M);
    // The HUD's layouts by map (maps 888, 600 and 44 are handled by their own screens).
    if (M != 888 && M != 600 && M != 44) CGameMainUI::object().ShowPanelIcon(M);
    // The ladder duel map: the arena hub closes and the duel's ready step starts.
    if (M == CChampionRankUI::kDuelMap) {
        OnBtnCloseChampion(nullptr, nullptr);
        showTalismanFollower(hero, false);
        CChampionRankUI::Instance()->SendToFightReady();
    }
    // The coolie fight map: the ready step of the duel.
    if (M == CSlaveSystemMainUI::kFightMap) CSlaveSystemMainUI::instance()->SendToFightReady();
    CGameHangUp* hangUp = CGameHangUp::GetInstance();
    hangUp->stopOnForbiddenMap(M);
    // Leaving an expedition map, by a close button or by the server, restores the screen.
    CZORExpedition::object().onMapChanged(last);
    hangUp->startOnAutoMap(M);
    // The dice room stands over its own map only.
    if (M == RealRoom::kMap)
        RealRoom::instance()->onMapChanged(M);
    else if (RealRoom* dice = RealRoom::existing())
        dice->onMapChanged(M);
    hangUp->endFightBack();

    Map* map = GameScene::GetCurMap();
    const eng::Point at = hero->getPosition();
    Log::GetInstance()->info_out(
        "OnChangeMap from map %d (server %lld) at (%d, %d) to map %d (server %lld) at (%d, %d)",
        map ? map->getMapID() : 0, map ? map->getServerMapID() : 0LL, static_cast<int>(at.x),
        static_cast<int>(at.y), M, static_cast<long long>(msg->mapId), msg->x, msg->y);
    CSpecialSkillUI* specials = CSpecialSkillUI::instance();
    specials->setNowMapSpecialSkillCfg(M);
    specials->Update();
    specials->Show();
    ImageCenter::instance()->UnLocalLoadResource("ImageCenter/Loading.bui");
    CWaitingUI::instance()->Close();

    // The loading screen: the first map replaces the loading state's own; a later one raises
    // the in-game loading.
    GameScene* scene = GameScene::GetScene();
    if (scene->GetCurState() == GAME_STATE_LOADING) {
        g_Net.clearFrameSkipCounter();
    } else {
        if (CLoadingState::getLoadType() != 0 && scene->GetCurState() == GAME_STATE_GAME) {
            if (auto* game = dynamic_cast<CGameState*>(scene->GetState())) game->showInGameLoading();
            g_Net.skipOneFrame();
        }
        CLoadingState::setLoadType(1);
    }

    if (ActorManager* actors = GameScene::GetActorManager()) actors->onChangeMap();
    if (SFXModule* fx = SceneInstance::instance()->getSFXModule()) fx->CleanMapSFX();

    WeatherSystemManager::GetInstance()->SetWeatherType(static_cast<EWeatherEffect>(row->weather));
    if (VisualEffect* visual = VisualEffect::GetInstance()) visual->SetColorTextureId(M);
    // Hunting range and dungeon automatic play; quest auto-run waits while a dungeon runs
    // automatic play by itself.
    const bool dungeonHunt = CGameHangUp::startsOnEntry(M, row->type);
    if (!dungeonHunt) CNPCMissionUI::object().setMapState(false);
    hangUp->onMapRange(M, row->type);
    if (dungeonHunt) CNPCMissionUI::object().setMapState(true);
    if (!map) return;
    map->initialize(row);
    map->setServerMapID(msg->mapId);

    hero->setState(CharactorState_Idle, 0);
    if (MotionManager* motion = hero->GetMotionManager()) motion->StopMotion();
    hero->SetNewPos(eng::Point(msg->x, msg->y));
    hero->setVisible(true);
    if (M == 600)
        hero->RemoveShadow();
    else
        hero->AddShadow();

    // The map name and line.
    CGameMainUI::object().OnHeroMapChange();
    // A ready quick team dungeon is left behind with the old map.
    if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->delIconbyType(Icon_FastTeamCopyMap);
    if (routing->isNeedContinueDestMap() && lastRow && lastRow->type != MAP_TYPE_COPY)
        routing->moveToDestMap();
    // An open map window is rebuilt for the new map.
    if (CWorldMiniMap::object().isShow()) CWorldMiniMap::object().show(true);
    // The dungeon panel closes (the special dungeon's banner follows once the loading ends).
    CopyMapUI::instance()->onChangedMap();
    map->update(0);
    GuideModule::instance()->trigger(GuideTrigger_EnterInstance, M);
    // Scenes of accepted quests bound to this map start on entry.
    CTaskMgr::instance()->MatchTaskMapID(M, 2);
    // The hero's carriage comes along to the new map.
    if (CPlayer* owner = dynamic_cast<CPlayer*>(hero); owner && owner->getConvoyActorID() != 0)
        owner->setConvoyActorID(owner->getConvoyActorID());
    // A purchase made on the way home counts no longer: the potions may be used again.
    if (CHero* h = currentHero()) h->setBuckHome(false);
    // The guild aces' button belongs to the prison-boss maps.
    if (UI* corner = UIManager::Instance()->findUI("Main_Map.ui"))
        if (UI* aces = corner->findUI("gaoshou")) aces->setVisible(M >= 201 && M <= 499);
    // The dungeon buttons, the progress bar and the guild land's guide cells follow the map's
    // kind.
    CGameMainUI::object().ShowCopyButtonsByMapType(M, row->type);
    CCopyProgressUI::instance()->onMapLoaded(M, row->type);
    CGuildLandGuide::onMapEntered(row->type);
    CTaskTeamTabUI::followShowType(M);
    g_lastIsAutoFight = false;
    // The guard banner hides until the next wave's result shows it on a guard map.
    if (shouHuUI* guard = shouHuUI::existing()) guard->hideGuardTipUI();
    // The holiday gift, while the event runs and the hero has not taken it yet.
    if (Variant::instance()->getWorldVariantFlag(1, 7) && !Variant::instance()->getPlayerVariantFlag(36, 0)) {
        pk::U2GS_RequestHDGift gift;
        gift.Send();
    }
    // The maze's door flag stays only on the door's map.
    if (CExpActivity* maze = CExpActivity::instance(); !maze->isInSpecificMap(M)) maze->ReleaseFlAgEffect();
    // The holiday boss notice hides.
    if (CHolidayBoss* built = CHolidayBoss::existing()) built->changeMap();
    Log::GetInstance()->info_out("OnChangeMap completed");
}

void pk::OnGS2U_EnterMapResult(pk::GS2U_EnterMapResult* msg) {
    CWaitingUI::instance()->Close();
    showEnterMap_Fail(msg->result);
}

void pk::OnGS2U_FastTeamCopyMapResult(pk::GS2U_FastTeamCopyMapResult* msg) {
    if (msg->result < 0) {
        showEnterMap_Fail(msg->result);
        return;
    }
    if (msg->queued) {
        CIconRemindPage::instance()->addIcon(Icon_FastTeamCopyMap, nullptr);
    } else if (CIconRemindPage* strip = CIconRemindPage::existing()) {
        strip->delIconbyType(Icon_FastTeamCopyMap);
    }
}

void pk::OnGS2U_TeamCopyMapQuery(pk::GS2U_TeamCopyMapQuery* msg) {
    const MapSettingData* row = rowOf(msg->mapDataId);
    if (!row) return;
    g_teamQuery = *msg;
    const std::string question = SafeFormat(CText::GetText(516).c_str(), row->name);
    // A team leader answers at once.
    if (Charactor* hero = sceneHero()) {
        CTeam_logicCfg* team = gTeamLogicCfg;
        if (team->isPlayerInTeam(hero->getActorID()) && team->isLeader(hero->getActorID())) {
            OnGS2U_TeamCopyMapQuery_OK(enMSG_Yes, nullptr, nullptr);
            return;
        }
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), question, MessageBoxUI::kYesNo,
                               &OnGS2U_TeamCopyMapQuery_OK, nullptr, nullptr, 34);
}

void pk::OnCollectFail(pk::CollectFail*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(168), MessageBoxUI::kYesOnly);
}

void pk::OnStudyResult(pk::StudyResult*) {}
void pk::OnRebornAck(pk::RebornAck*) {}
