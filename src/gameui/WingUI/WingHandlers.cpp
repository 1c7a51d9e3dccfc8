// The wing messages from the game server: the owned list and single wings, the worn wing,
// activation and compound results, and other players' wing and blue-diamond looks.
#include "common/WingCfg.h"
#include "common/base/Log.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Player.h"
#include "gameui/BazzarItem.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/WingUI/WingUIParts.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

namespace {

CPlayer* playerOf(long long actorId) {
    ActorManager* actors = ActorManager::current();
    // The result is null without an actor manager, and also when the id belongs to an actor that
    // is not a player, because the cast then fails. Both broadcasts below drop such a message.
    return actors ? dynamic_cast<CPlayer*>(actors->FindActor(actorId)) : nullptr;
}

}  // namespace

void pk::OnWings(pk::Wings* msg) {
    // Null needs no test here, as updateWing returns on it.
    CWingUI::Instace()->updateWing(msg);
}

void pk::OnGS2U_WingsInfo(pk::GS2U_WingsInfo* msg) {
    // Before the hero stands the list is only kept: the window's widgets wait for the world.
    CWingUI* window = wingui::hero() ? CWingUI::Instace() : CWingUI::registry();
    window->updateAllWingsInfo(msg);
}

void pk::OnGS2U_EquipWingsResult(pk::GS2U_EquipWingsResult* msg) {
    // The id is the server's id of the wing, not its table id; equipWing translates it, and an id
    // that no owned wing has leaves none worn.
    if (msg) CWingUI::Instace()->equipWing(msg->wornWingId);
    if (msg)
        Log::GetInstance()->info_out("wing window: worn wing %lld", static_cast<long long>(msg->wornWingId));
}

void pk::OnGS2U_ActiveWingResult(pk::GS2U_ActiveWingResult* msg) {
    CWingUI* window = CWingUI::Instace();
    // A missing message counts as 1, which has no case: no tip is shown, but the page is still
    // redrawn.
    switch (msg ? msg->result : 1) {
        case 0:
            wingui::tip(2813);
            break;
        case -1:
            wingui::tip(2814);
            break;
        case -2:
            wingui::tip(2815);
            break;
        case -3:
            // Lacking material opens the quick-buy for the item id stored in the window, so that
            // id must be set before the request is answered.
            CBazzarItem::instance()->Open(window->getNeedItemID(), 0);
            wingui::tip(2816);
            break;
        case -4:
            wingui::tip(2817);
            break;
        default:
            break;
    }
    window->updatePage();
}

void pk::OnGS2U_StoneCompoundTips(pk::GS2U_StoneCompoundTips* msg) {
    // The 5 for a missing message matches no row of the table below, so no tip appears. The slots
    // are cleared and the page redrawn all the same.
    const int result = msg ? msg->result : 5;
    const struct {
        int result, text;
    } tips[] = {{1, 2837}, {0, 2843}, {-1, 2838}, {-2, 2839}, {-3, 2840}, {-4, 2841}};
    for (const auto& t : tips)
        if (t.result == result) wingui::tip(t.text);
    CWingUI* window = CWingUI::Instace();
    // The chosen materials are dropped on failure as well as on success, before the redraw, so the
    // page is drawn with empty choices.
    window->clearCombine();
    window->updatePage();
}

void pk::OnBroadCast_Wings(pk::BroadCast_Wings* msg) {
    CPlayer* player = msg ? playerOf(msg->actorId) : nullptr;
    if (!player) return;
    const int wingId = msg->wingDataId;
    const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    if (!row) return;
    const int camp = player->getCamp(), sex = player->getSex();
    // The artifact wing is worn as a weapon look. Returning here leaves the player's wing layer,
    // wing id and scale as they were.
    if (wingId == CChibangCfg::artifactWingId(camp)) {
        if (msg->level >= kArtifactLookLevel)
            player->addAnimationSprite(camp, ACTORTYPE_WEAPON, sex, row->chibang_waiguan, false, -1);
        return;
    }
    // The message carries one gem level for the whole wing, so this is a single comparison, where
    // isWingMax tests the ten slots of the hero's own wing.
    const bool complete = msg->gemLevel >= row->baoshitest_max && msg->level >= row->ambit_max;
    const int look = complete ? row->chibang_baoshiwaiguan : row->chibang_waiguan;
    const WingLevelData* lv = CChibangLevelCfg::instance()->getWingLevelCfgData(wingId, msg->level);
    const float scale = lv ? lv->showscale : 1.f;
    player->addAnimationSprite(look, ACTORTYPE_WING, sex, 1, true, -1);
    // The scale is set after the sprite is added, and stored on the player too, next to the look
    // it belongs to.
    player->GetAnimation()->setWingScale(scale);
    player->setWingModID(look);
    player->setWingScale(scale);
}

void pk::OnGS2U_BroadCastBlueInfo(pk::GS2U_BroadCastBlueInfo* msg) {
    CPlayer* player = msg ? playerOf(msg->playerId) : nullptr;
    if (!player) return;
    // Any flag other than 0 turns the icon on.
    player->SetLanZhuanIcon(msg->blueFlag != 0);
    player->setBlueLevel(msg->blueLevel);
    const std::string shown = player->GetShowName();
    player->SetShowName(shown);
}
