// The ladder's messages from the game server, and the answer and result of a face-to-face duel.
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Markers.h"
#include "game/Map/Routing.h"
#include "gameui/LaddersUI/ChampionRankGift.h"
#include "gameui/LaddersUI/ChampionRankUI.h"
#include "gameui/LaddersUI/RankHistoryUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "protocol/player.h"

namespace {

CChampionRankUI* page() {
    return CChampionRankUI::Instance();
}

}  // namespace

void pk::OnGS2U_MyLaddersInfo(pk::GS2U_MyLaddersInfo* msg) {
    page()->ShowMySelfInfo(msg);
}

void pk::OnGS2U_TargetLaddersInfo(pk::GS2U_TargetLaddersInfo* msg) {
    page()->ShowTargetLaddersInfo(msg);
}

// A null message is switched on as -1, which matches no case, so it ends without a tip just as an
// unlisted result does.
void pk::OnGS2U_LaddersAddFightCountResult(pk::GS2U_LaddersAddFightCountResult* msg) {
    switch (msg ? msg->result : -1) {
        case 0:
            // The page raises its own fight count here, as the reply is read for nothing but its
            // result code.
            page()->AddMySelfInfoFightCount();
            showTextTip(1746);
            break;
        case 7:
            showTextTip(1748);
            // Result 7 shows the same tip, 1748, in both this handler and the one for clearing the
            // wait, and each then opens the recharge window.
            CRechargeUI::instance()->ShowUI(true);
            break;
        case 9:
            showTextTip(1787);
            break;
        case 1:
            showTextTip(1747);
            break;
        default:
            break;
    }
}

void pk::OnGS2U_LaddersClearTimeResult(pk::GS2U_LaddersClearTimeResult* msg) {
    switch (msg ? msg->result : -1) {
        case 0:
            page()->ClearMySelfInfoCDTime();
            showTextTip(1744);
            break;
        case 1:
            showTextTip(1745);
            break;
        case 7:
            showTextTip(1748);
            CRechargeUI::instance()->ShowUI(true);
            break;
        default:
            break;
    }
}

void pk::OnGS2U_LaddersHistoryResult(pk::GS2U_LaddersHistoryResult* msg) {
    if (msg) RankHistoryUI::instance()->ShowRankHistoryUI(true, msg);
}

// Turns the verdict on a challenge into a tip. Result 0 shows none, since the duel itself is set
// up when OnGS2U_LadderstChallengeReadyResult arrives.
void pk::OnGS2U_LaddersCanChallengeResult(pk::GS2U_LaddersCanChallengeResult* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("ladder: challenge verdict %d", static_cast<int>(msg->result));
    switch (msg->result) {
        case 0:
            // A hero whose sit state is not 0 first sends a sit request with action 2 and no
            // partner. For a hero already at 0, or when there is no hero, nothing is sent.
            if (CHero* hero = currentHero(); hero && hero->getSitDownSate() != 0) {
                pk::CSRequestSit stand;
                stand.action = 2;
                stand.partnerId = 0;
                stand.Send();
            }
            return;
        case 1:
        case 2:
        case 3:
            // Texts 1730 to 1732 are tied to results 1 to 3 by the sum, for example result 2 gives
            // 1729 + 2 = 1731. Renumbering one of these texts means giving its result a case of
            // its own.
            showTextTip(1729 + msg->result);
            return;
        case 4:
            showTextTip(1733);
            return;
        case 5:
            showTextTip(1734);
            return;
        case 6:
            showTextTip(1735);
            return;
        case 7:
            showTextTip(1839);
            return;
        case 8:
            showTextTip(1924);
            return;
        case 10:
            // Asks instead of telling: the yes/no box is handed gTTLeaveTeam as its callback, so
            // this handler itself leaves no team.
            MessageBoxUI::UIMessageBox(CText::GetText(929), CText::GetText(1842), MessageBoxUI::kYesNo,
                                       &gTTLeaveTeam, CText::GetText(665), CText::GetText(666), nullptr,
                                       nullptr, 34);
            return;
        case 11:
            showTextTip(2464);
            return;
        case 12:
            showTextTip(3037);
            return;
        default:
            // Catches the codes without a case, such as 9 or a negative one, with text 0.
            showTextTip(0);
            return;
    }
}

// Prepares the duel on the client: walks the hero to his place, gives the page its data, loads
// both heads and starts the page's timer. Nothing is touched unless the result is 0 and a hero
// exists.
void pk::OnGS2U_LadderstChallengeReadyResult(pk::GS2U_LadderstChallengeReadyResult* msg) {
    CHero* hero = currentHero();
    if (!msg || msg->result != 0 || !hero) return;
    CChampionRankUI* p = page();
    CRouting::instance()->runNavigation(0, eng::Point(766, 609));
    // The message is handed over before the heads are loaded and GetAttactID is asked, because
    // those calls take no argument and have no other way to receive this duel's data from here.
    p->setMySet(msg);
    p->SetSpeed(hero->getSpeed());
    p->LoadMyHead();
    p->LoadEnemyHead();
    p->setTimer(true);
    if (ActorManager* actors = ActorManager::current(); actors && actors->Getpick())
        actors->Getpick()->changepoint(0);
    // The actor is looked up by id and may not be found. Then the animation is skipped and the
    // rest of the setup still stands.
    if (ActorManager* actors = ActorManager::current())
        if (Actor* me = actors->FindActor(p->GetAttactID())) me->ChangeAnimation(21, 2, true, 0);
    Log::GetInstance()->info_out("ladder: duel started, ready step against %lld",
                                 static_cast<long long>(msg->targetId));
}

void pk::OnGS2U_LaddersChallengeResult(pk::GS2U_LaddersChallengeResult* msg) {
    if (msg) page()->ShowFightEndUI(msg, true);
}

// The pointer goes on as it came, null included, so onLeaveMapResult has to keep accepting a null
// message.
void pk::OnGS2U_LaddersLeaveMapResult(pk::GS2U_LaddersLeaveMapResult* msg) {
    page()->onLeaveMapResult(msg);
}

void pk::OnU2GS_LaddersEveryDayGiftResult(pk::U2GS_LaddersEveryDayGiftResult* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("ladder: daily gift result %d", static_cast<int>(msg->result));
    CChampionRankGift* gift = CChampionRankGift::Instance();
    switch (msg->result) {
        case 0:
            // A granted gift closes its window whatever the rank. The tip depends on
            // GetRankGiftType returning something other than 0 for the rank in the message.
            gift->ShowChampionRankGiftUI(false);
            if (gift->GetRankGiftType(msg->rank)) showTextTip(1756);
            break;
        case 1:
            showTextTip(1736);
            break;
        case 2:
            showTextTip(1737);
            break;
        default:
            break;
    }
}

// ---- the face-to-face duel ----

void pk::OnGS2U_QieCuoInviteResult(pk::GS2U_QieCuoInviteResult* msg) {
    if (!msg) return;
    // Texts for results -1 to -9 in that order. They can't be computed from the code by a sum,
    // because the ids run from 518 to 524 and then jump to 792.
    static constexpr int kTexts[9] = {518, 519, 520, 521, 522, 523, 524, 792, 793};
    if (msg->result == 0) {
        // The opponent's id is kept on the hero until OnGS2U_QieCuoResult sets it back to 0.
        if (CHero* hero = currentHero()) hero->setQieCuoPlayerID(msg->playerId);
        return;
    }
    // The range check guards the index: -1 gives index 0 and text 518, -9 gives index 8 and text
    // 793. A positive code or one below -9 shows nothing.
    if (msg->result >= -9 && msg->result <= -1) showTextTip(kTexts[-msg->result - 1]);
}

void pk::OnGS2U_QieCuoResult(pk::GS2U_QieCuoResult* msg) {
    if (!msg) return;
    // The opponent is cleared for either outcome and before the text is built, so the hero is free
    // for another duel.
    if (CHero* hero = currentHero()) hero->setQieCuoPlayerID(0);
    // The two texts take the names in opposite order: outcome 0 puts firstName first in text 525,
    // any other outcome puts secondName first in text 526. Swapping the arguments would reverse
    // the announced result.
    const std::string text = msg->outcome == 0
                                 ? SafeFormat(CText::GetText(525).c_str(), msg->firstName, msg->secondName)
                                 : SafeFormat(CText::GetText(526).c_str(), msg->secondName, msg->firstName);
    MessageTips::instance()->showMessageTips(text);
    Log::GetInstance()->info_out("duel: result %d", static_cast<int>(msg->outcome));
}
