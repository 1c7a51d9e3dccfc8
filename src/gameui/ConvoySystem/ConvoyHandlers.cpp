// The convoy replies and broadcasts: they write the escort state, redraw the panel and the
// prompt, and create, update or remove the carriages of every player in view.
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ConvoyCfg.h"
#include "common/base/Log.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Player.h"
#include "gameui/ConvoySystem/ConvoyActor.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/ConvoySystem/ConvoyUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "protocol/player.h"

namespace {
constexpr auto tip = &showTextTip;

// Maps a start result to a text id: 0 gives 708, 1 to 6 give 709 to 714 (3 gives 711), and -16
// gives 1786. For other codes the 0 returned means no tip, which the caller tests.
int beginResultText(int result) {
    switch (result) {
        case 0:
            return 708;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            return 708 + result;
        case -16:
            return 1786;
        default:
            return 0;
    }
}

// The escort ended: prompt and title lines emptied, the state cleared, the panel redrawn.
void escortOver(int type, int quality) {
    ConvoyUI* panel = ConvoyUI::Instance();
    ConvoySystem* state = ConvoySystem::Instance();
    panel->clearPrompt();
    panel->hideConvoyInfo();
    // Type and quality come in as arguments from the message, so the panel can still be redrawn
    // with them after the state is cleared.
    state->clearEscort();
    panel->refreshConvoyUI(type, quality, state->getFreeCnt());
}
}  // namespace

namespace pk {

// Only result 0 changes the escort state; a refusal is logged and leaves it alone. Whatever the
// result, a known code gets its tip and the panel is hidden at the end.
void OnGS2U_BeginConvoyResult(GS2U_BeginConvoyResult* msg) {
    if (!msg) return;
    ConvoySystem* state = ConvoySystem::Instance();
    ConvoyUI* panel = ConvoyUI::Instance();
    if (msg->result == 0) {
        // The state is written before the panel is touched, because setConvoyCntOfDay and
        // updateConvoyInfo take no arguments and depend on what is already stored.
        state->setConvoyFlag(true);
        state->setLowConvoyCnt(msg->lowCount);
        state->setHighConvoyCnt(msg->highCount);
        state->setRemainTime(msg->remainTime);
        state->setCurConvoyType(msg->convoyType);
        state->setCurCarriageQuality(msg->carriageQuality);
        panel->setConvoyCntOfDay();
        panel->setPromptUI(0, msg->remainTime);
        panel->updateConvoyInfo();
        Log::GetInstance()->info_out("convoy: escort started type=%d quality=%d ms=%d", msg->convoyType,
                                     msg->carriageQuality, msg->remainTime);
    } else {
        Log::GetInstance()->info_out("convoy: escort refused result=%d", msg->result);
    }
    if (const int text = beginResultText(msg->result)) tip(text);
    // Result -16 also runs the button handler for buying physical power, called directly and so
    // without a widget or data.
    if (msg->result == -16) OnBtnBuyPhyPower(nullptr, nullptr);
    panel->hideConvoyUI();
}

// The panel is shown on the arrival of this reply; the opening flag is then dropped and the
// waiting window closed, which ends the request.
void OnGS2U_ConvoyCDResult(GS2U_ConvoyCDResult* msg) {
    if (!msg) return;
    ConvoyUI::Instance()->showConvoyUI();
    ConvoySystem::Instance()->setOpenFlags(false);
    CWaitingUI::instance()->Close();
}

// Free count, type and quality are stored for any result, since the message carries the current
// values even when the refresh was refused. Only result 0 sets the refresh flag. Tips run in
// sequence: 0 shows 707, and 1 to 6 show 701 to 706.
void OnGS2U_CarriageQualityRefreshResult(GS2U_CarriageQualityRefreshResult* msg) {
    if (!msg) return;
    ConvoySystem* state = ConvoySystem::Instance();
    ConvoyUI* panel = ConvoyUI::Instance();
    state->setFreeCnt(msg->freeCount);
    state->setCurConvoyType(msg->convoyType);
    state->setCurCarriageQuality(msg->carriageQuality);
    if (msg->result == 0) {
        state->setRefreshFlag(1);
        tip(707);
    } else if (msg->result >= 1 && msg->result <= 6) {
        tip(700 + msg->result);
    }
    Log::GetInstance()->info_out("convoy: refresh result=%d quality=%d free=%d", msg->result,
                                 msg->carriageQuality, msg->freeCount);
    // The stored state stands even if the panel isn't built or the carriage table is empty; only
    // the redraw is skipped.
    if (!panel->isBuilt() || ConvoyCfg::Instance()->getConvoyCfg().empty()) return;
    panel->setSelectBackGround(msg->carriageQuality);
    panel->updateConvoyInfo();
    panel->refreshConvoyUI(msg->convoyType, msg->carriageQuality, msg->freeCount);
}

// Takes over a full snapshot of the escort state. The message has no field for the refresh flag or
// for a running escort, so both are derived from quality and remaining time.
void OnGS2U_CurConvoyInfo(GS2U_CurConvoyInfo* msg) {
    if (!msg) return;
    ConvoySystem* state = ConvoySystem::Instance();
    ConvoyUI* panel = ConvoyUI::Instance();
    state->setLowConvoyCnt(msg->lowCount);
    state->setHighConvoyCnt(msg->highCount);
    state->setRemainTime(msg->remainTime);
    state->setFreeCnt(msg->freeCount);
    state->setCurConvoyType(msg->convoyType);
    state->setCurCarriageQuality(msg->carriageQuality);
    panel->updateConvoyInfo();
    panel->setConvoyCntOfDay();
    // A quality above 2 counts as already refreshed: 3 sets the flag and 2 clears it.
    state->setRefreshFlag(msg->carriageQuality > 2 ? 1 : 0);
    // Time left is the sign of a running escort, and the same test decides whether the prompt is
    // shown.
    state->setConvoyFlag(msg->remainTime > 0);
    Log::GetInstance()->info_out("convoy: state type=%d quality=%d ms=%d escorting=%d", msg->convoyType,
                                 msg->carriageQuality, msg->remainTime, msg->remainTime > 0 ? 1 : 0);
    if (msg->remainTime > 0) panel->setPromptUI(msg->promptKind, msg->remainTime);
    UI* icon = panel->getConvoyImageWindow();
    // Qualities above 4 end here, so the panel is not redrawn for them.
    if (msg->carriageQuality > 4) {
        if (icon) icon->setImageByFullPath("", false);
        return;
    }
    if (!icon || ConvoyCfg::Instance()->getConvoyCfg().empty()) return;
    // Zero stands for "not set" and is replaced for drawing only: type 0 is drawn as 1 and quality
    // 0 as 2, while the stored state keeps the zeros.
    const int type = state->getCurConvoyType() == 0 ? 1 : state->getCurConvoyType();
    const int quality = msg->carriageQuality == 0 ? 2 : msg->carriageQuality;
    panel->refreshConvoyUI(type, quality, msg->freeCount);
}

void OnGS2U_ConvoyNoticeTimerResult(GS2U_ConvoyNoticeTimerResult* msg) {
    if (!msg) return;
    ConvoySystem* state = ConvoySystem::Instance();
    ConvoyUI* panel = ConvoyUI::Instance();
    // Zero time ends the escort on the client without waiting for a finish message. The state is
    // cleared before the panel is redrawn with type and quality 0.
    if (msg->remainTime == 0) {
        state->clearEscort();
        panel->refreshConvoyUI(0, 0, state->getFreeCnt());
        panel->clearPrompt();
        panel->hideConvoyInfo();
        Log::GetInstance()->info_out("convoy: escort time over");
    }
    panel->setPromptUI(msg->promptKind, msg->remainTime);
    state->setRemainTime(msg->remainTime);
}

// Without a prompt window the reply is dropped whole, state included. Otherwise escortOver does
// the work, as it does for giving up; the two differ only in the log line.
void OnGS2U_FinishConvoyResult(GS2U_FinishConvoyResult* msg) {
    if (!msg || !ConvoyUI::Instance()->getConvoyPromptMainWindow()) return;
    // The cast keeps the low byte and reads it as signed, so 255 arrives as -1.
    escortOver(static_cast<signed char>(msg->convoyType), msg->carriageQuality);
    Log::GetInstance()->info_out("convoy: escort finished");
}

void OnGS2U_GiveUpConvoyResult(GS2U_GiveUpConvoyResult* msg) {
    if (!msg || !ConvoyUI::Instance()->getConvoyPromptMainWindow()) return;
    escortOver(static_cast<signed char>(msg->convoyType), msg->carriageQuality);
    Log::GetInstance()->info_out("convoy: escort given up");
}

// Applies to any player in the registry, not only the hero; a player who isn't there is ignored.
// An existing carriage is relabelled first, then the owner's record is updated, and last a
// carriage is started or released. If the escort goes on and a carriage id exists, no second one
// is made.
void OnGS2U_ConvoyState(GS2U_ConvoyState* msg) {
    if (!msg) return;
    ActorManager* registry = ActorManager::current();
    auto* owner = registry ? dynamic_cast<CPlayer*>(registry->FindActor(msg->playerId)) : nullptr;
    if (!owner) return;
    // Read once before any change, so the later branches decide by the id the owner had when the
    // message came.
    const long long carriageId = owner->getConvoyActorID();
    if (carriageId != 0) {
        // The owner can hold an id with no carriage actor behind it; the relabelling is then
        // skipped and the owner's record is still updated.
        if (auto* carriage = dynamic_cast<ConvoyActor*>(registry->FindActor(carriageId))) {
            // Quality and owner go in before setConvoyName, which builds the label from both.
            carriage->setQuality(msg->carriageQuality);
            carriage->setMasterID(msg->playerId);
            carriage->setConvoyName();
            // Whoever owns the carriage, its end also clears the hero's escort prompt.
            if (msg->escorting == 0) ConvoyActor::hidePrompt();
        }
    }
    // Must come before the owner receives a carriage id: convoyCreateCarriage reads the quality
    // from the owner, so a later call would build the carriage with the old one.
    owner->setConvoyQuality(static_cast<signed char>(msg->carriageQuality));
    if (carriageId == 0 && msg->escorting != 0) {
        owner->setConvoyActorID(CPlayer::nextConvoyActorID());
    } else if (msg->escorting == 0) {
        // Reached for every message that ends an escort, even when the owner had no carriage id.
        owner->realseConvoyActorID();
        Log::GetInstance()->info_out("convoy: carriage of %lld released",
                                     static_cast<long long>(msg->playerId));
    }
}

void OnGS2U_RankList(GS2U_RankList*) {}

void OnGS2U_WordBossCmd(GS2U_WordBossCmd*) {}

}  // namespace pk

// The player record builds its carriage through this (installed with the game's wiring).
void convoyCreateCarriage(CPlayer* owner, long long carriageId) {
    if (!owner) return;
    ConvoyActor* carriage = ConvoyActor::node();
    // The carriage starts on its owner's spot, inside kFollowReach, so its first walk comes only
    // after the owner has moved away.
    carriage->CreateConvoy(owner->getConvoyQuality(), owner, carriageId, owner->getPosition());
}
