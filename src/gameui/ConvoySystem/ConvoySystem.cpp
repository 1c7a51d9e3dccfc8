/*
 * Checks escort requests on the client, sends them and keeps the escort's numbers in one
 * process-wide object. chooseEscortQuest stores the quest id, without which refreshConvoy and
 * startConvoy send nothing. The requests return at once without waiting for an answer. Whether the
 * hero is escorting is asked through getConvoyFlag, and a running escort blocks both refresh and
 * start.
 */
#include "gameui/ConvoySystem/ConvoySystem.h"

#include "UI/UI/MessageTips.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ConvoyCfg.h"
#include "common/GlobalSetup.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "game/Task/NpcDialogState.h"
#include "gameui/ConvoySystem/ConvoyUI.h"
#include "protocol/player.h"

ConvoySystem gConvoySystem;

namespace {
constexpr int kTipEscorting = 717;
constexpr int kTipBestQuality = 701;
constexpr int kTipCannotPay = 705;
constexpr int kTipStartEscorting = 716;
constexpr int kTipOtherType = 721;
constexpr int kBestQuality = 5;
constexpr int kLowEscortSkipNpc = 108;

constexpr auto tip = &showTextTip;
}  // namespace

ConvoySystem* ConvoySystem::Instance() {
    return &gConvoySystem;
}

// Writes the raised value back, so the quality sent, the one logged and the one stored agree.
// After clearEscort the stored 0 becomes 2 here.
int ConvoySystem::raisedQuality() {
    if (m_quality <= 1) m_quality = 2;
    return m_quality;
}

std::string ConvoySystem::getConvoyName(int quality) const {
    const ST_CONVOY_BASE_INFO* row = ConvoyCfg::Instance()->getConvoyNameOfQuality(quality);
    return row ? row->name : std::string();
}

const char* ConvoySystem::getColorByQuality(int quality) {
    const ColorData* row = nullptr;
    if (quality >= 2 && quality <= 5) row = ColorCfg::instance()->getColorCfgData(quality + 2);
    // The text lives in a member so that the returned pointer outlasts this call; two results
    // cannot be held at once.
    m_color = row ? SafeFormat("%d,%d,%d", static_cast<int>(row->red), static_cast<int>(row->green),
                               static_cast<int>(row->blue))
                  : std::string("255,255,255");
    return m_color.c_str();
}

// Sends nothing, but may raise a stored quality of 0 or 1 to 2. A free refresh passes before any
// cost is looked up; otherwise the refresh item is tried first, then gold.
bool ConvoySystem::canRefreshConvoy(int convoyType, bool buy) {
    ConvoyCfg* table = ConvoyCfg::Instance();
    if (!table) return false;
    if (getConvoyFlag()) {
        tip(kTipEscorting);
        return false;
    }
    if (m_quality <= 1) {
        m_quality = 2;
    } else if (m_quality == kBestQuality) {
        tip(kTipBestQuality);
        return false;
    }
    if (m_freeCnt > 0) return true;
    const std::vector<ST_CONVOY_BASE_INFO>* rows = table->getConvoyOfType(convoyType);
    if (!rows) return false;
    const ST_CONVOY_BASE_INFO* next = nullptr;
    for (const ST_CONVOY_BASE_INFO& row : *rows) {
        // The price stands in the row of the quality aimed for: at quality 3 the row of quality 4
        // is used.
        if (row.quality == m_quality + 1) {
            next = &row;
            break;
        }
    }
    if (!next) return false;
    CHero* hero = currentHero();
    if (hero) {
        if (BagState::getItemCount(ItemLocation_Bag, next->refreshConsumeId) >= next->refreshConsumeCnt)
            return true;
        // The cast widens before the addition, so bound and unbound gold are summed in 64 bits.
        const long long gold = static_cast<long long>(hero->getgold()) + hero->getgoldBinded();
        if (gold >= next->refreshMoney) return true;
        // Matters only when convoyGold is below the row's refreshMoney, since gold has already
        // failed that test.
        if (buy) {
            const GlobalData* global = GlobalSetup::instance()->geGlobalSetupData();
            if (global && gold >= global->convoyGold) return true;
        }
    }
    tip(kTipCannotPay);
    return false;
}

// Repeats the escorting and top-quality checks but not the cost, which canRefreshConvoy has to
// settle beforehand.
void ConvoySystem::refreshConvoy(int convoyType, bool legend, bool buy) {
    if (m_taskId <= 0) return;
    if (getConvoyFlag()) {
        tip(kTipEscorting);
        return;
    }
    if (m_quality >= kBestQuality) {
        tip(kTipBestQuality);
        return;
    }
    pk::U2GS_CarriageQualityRefresh ask;
    ask.choice1 = legend ? 1 : 0;
    ask.choice2 = buy ? 1 : 0;
    ask.convoyType = convoyType;
    ask.carriageQuality = raisedQuality();
    ask.taskId = m_taskId;
    ask.Send();
    Log::GetInstance()->info_out("convoy: refresh asked type=%d quality=%d", convoyType, m_quality);
}

void ConvoySystem::startConvoy(int convoyType) {
    if (m_taskId == 0) return;
    if (getConvoyFlag()) {
        tip(kTipStartEscorting);
        return;
    }
    pk::U2GS_BeginConvoy ask;
    ask.taskId = m_taskId;
    ask.convoyType = convoyType;
    ask.carriageQuality = raisedQuality();
    ask.npcId = NpcDialogState::get().getNpcActorID();
    ask.Send();
    Log::GetInstance()->info_out("convoy: start asked task=%d type=%d quality=%d", m_taskId, convoyType,
                                 m_quality);
}

// The pending flag blocks further requests until setOpenFlags(false) or reset; clearEscort leaves
// it set.
void ConvoySystem::sendOpenConvoyUIMsg() {
    if (m_openPending) return;
    pk::U2GS_ConvoyCDRequst ask;
    ask.Send();
    CWaitingUI::instance()->Open();
    m_openPending = true;
}

void ConvoySystem::clearEscort() {
    setConvoyFlag(false);
    m_remainMs = 0;
    m_type = 0;
    m_quality = 0;
    m_refreshed = false;
}

bool ConvoySystem::chooseEscortQuest(int taskId, int aimKind, int npcDataId, const std::string* destNpcName) {
    // Aim kind 9 gives type 2 and any other kind type 1. The type goes to the panel; m_type is
    // only compared here, not changed.
    const int type = aimKind == 9 ? 2 : 1;
    ConvoyUI* panel = ConvoyUI::Instance();
    panel->setCurConvoyType(type);
    if (m_refreshed && m_type != type) {
        tip(kTipOtherType);
        return false;
    }
    m_taskId = taskId;
    panel->updateConvoyInfo();
    Log::GetInstance()->info_out("convoy: escort quest %d chosen type=%d", taskId, type);
    // Type 1 at NPC 108 sends no open request; type 2 sends one at any NPC.
    if (type != 1 || npcDataId != kLowEscortSkipNpc) sendOpenConvoyUIMsg();
    if (destNpcName) panel->showDestPos(*destNpcName);
    return true;
}

// Narrower than clearEscort: quality, remaining time and the refreshed flag stay as they are.
void ConvoySystem::escortQuestEnded() {
    m_type = 0;
    setConvoyFlag(false);
    if (CHero* hero = currentHero()) hero->realseConvoyActorID();
    Log::GetInstance()->info_out("convoy: escort quest ended");
}
