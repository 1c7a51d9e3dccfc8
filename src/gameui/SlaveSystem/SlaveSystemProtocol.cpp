// The coolie model and its message handlers: every reply replaces the part it carries and wakes
// the window; refusals become numbered tips.
#include "gameui/SlaveSystem/SlaveSystemProtocol.h"

#include <algorithm>

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"

namespace {

// Takes the server's coolie replies from the pk handlers at the bottom into one shared model, then
// drives the window from it. List, hero and history replies are stored before the window is called
// to redraw. Action replies carry a result code: 0 goes on to the success path, and other codes
// mostly end in OnGS2U_SlaveSystemResult, which picks a numbered tip. Fight replies are not kept
// in the model but handed straight to the window.
constexpr auto tip = &showTextTip;

// Ranking placeholders fill a candidates page up to three places.
constexpr int kPageRows = 3;

}  // namespace

// The paths are string literals, so they stay valid for the whole run and must not be freed. A
// caller has to test for null, which status 0 and unknown values give.
const char* slaveStatusIcon(int status) {
    switch (status) {
        case SlaveSystemHeroStatus_Master:
            return "Icon/NpcIcon/nh15.png";
        case SlaveSystemHeroStatus_Free:
            return "Icon/NpcIcon/nh12.png";
        case SlaveSystemHeroStatus_Coolie:
            return "Icon/NpcIcon/nh13.png";
        case SlaveSystemHeroStatus_Coolie2:
            return "Icon/NpcIcon/nh14.png";
        default:
            return nullptr;
    }
}

// Copies the text in one pass, left to right, and puts each name in where its letter stood. With
// "Z beat N", master "Nora" and coolie "Zed", the letters are at 0 and 7 and the result is "Nora
// beat Zed". Only the first Z and the first N are replaced.
std::string slaveNamesInText(const std::string& text, const std::string& master, const std::string& coolie) {
    const size_t z = text.find('Z');
    const size_t n = text.find('N');
    // Both places are taken from the text as written, so a name cannot be replaced into.
    struct Put {
        size_t at;
        const std::string* with;
    };
    Put puts[2] = {{z, &master}, {n, &coolie}};
    // The pass needs the places in rising order, because each copy starts where the last one
    // ended. A missing letter has the place npos, the largest size_t, so it sorts behind a found
    // one.
    if (puts[0].at > puts[1].at) std::swap(puts[0], puts[1]);
    std::string out;
    size_t from = 0;
    for (const Put& p : puts) {
        if (p.at == std::string::npos) continue;
        out.append(text, from, p.at - from);
        out += *p.with;
        // Steps over the one-character placeholder itself.
        from = p.at + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}

// Built on the first call and kept until exit. References from the getters stay valid, but their
// contents change with the next reply.
CSlaveSystemProtocol* CSlaveSystemProtocol::instance() {
    static CSlaveSystemProtocol model;
    return &model;
}

// Empties the model only; the window is not told and keeps what it last drew.
void CSlaveSystemProtocol::reset() {
    m_master = {};
    m_slaves = {};
    m_hero = {};
    m_history.clear();
}

// Counts the added catch locally and redraws from it, without asking the server for a new hero
// record. The next hero reply overwrites the whole record, this count included.
void CSlaveSystemProtocol::AddHeroCatchTime() {
    m_hero.catchesLeft = static_cast<int8_t>(static_cast<uint8_t>(m_hero.catchesLeft) + 1);
    CSlaveSystemMainUI::instance()->UpdateHeroData();
}

// Codes 25 to 31 have texts of their own outside the 2356 + code row and return early, so they
// also skip the window's ResetTime. Code 0 shows nothing.
void CSlaveSystemProtocol::OnGS2U_SlaveSystemResult(signed char code) {
    switch (code) {
        case 0:
            return;
        case 25:
            tip(2364);
            return;
        case 26:
            tip(2428);
            return;
        case 27:
            tip(2429);
            return;
        case 28:
            tip(2430);
            return;
        case 29:
            tip(2431);
            return;
        case 30:
            tip(2464);
            return;
        case 31:
            tip(2470);
            return;
        case 24:
            // Opens the recharge window and still goes on to the common tip, here 2356 + 24 =
            // 2380.
            CRechargeUI::sceneRecharge();
            break;
        default:
            break;
    }
    tip(2356 + code);
    // Uses existing() with a null test, as a refusal can arrive when there is no window to reset.
    if (CSlaveSystemMainUI* window = CSlaveSystemMainUI::existing()) window->ResetTime();
}

void CSlaveSystemProtocol::OnGS2U_GetSlaveData(const pk::GS2U_GetSlaveData* msg) {
    if (!msg) return;
    m_slaves = *msg;
    if (m_slaves.listType == SlaveSystemInfo_Candidates) {
        // Counts on from the places used on the last page: 4 records give 4 % 3 = 1, so two
        // placeholders are added, and an empty list gets three. They go into the stored copy, so
        // the log below still reports the number the server sent.
        for (size_t n = m_slaves.players.size() % kPageRows; n < kPageRows; ++n) {
            pk::SlaveSystemCharacterData placeholder{};
            placeholder.level = 6;
            m_slaves.players.push_back(placeholder);
        }
    }
    Log::GetInstance()->info_out("coolie: list %d arrived with %d players", static_cast<int>(msg->listType),
                                 static_cast<int>(msg->players.size()));
    CSlaveSystemMainUI* window = CSlaveSystemMainUI::instance();
    // Only the hero's own coolies open the window; other kinds redraw through UpdateUI. The cast
    // is sound for an unknown kind too, because the enum is held as int.
    if (m_slaves.listType == SlaveSystemInfo_MyCoolies)
        window->ShowMainUI();
    else
        window->UpdateUI(static_cast<SlaveSystemInfo>(m_slaves.listType));
}

void CSlaveSystemProtocol::OnGS2U_GetMasterData(const pk::GS2U_GetMasterData* msg) {
    if (!msg) return;
    m_master = *msg;
    Log::GetInstance()->info_out("coolie: master list %d arrived with %d players",
                                 static_cast<int>(msg->listType), static_cast<int>(msg->players.size()));
    // Every master list is stored, but only the interaction list causes a redraw here.
    if (m_master.listType == SlaveSystemInfo_Interact)
        CSlaveSystemMainUI::instance()->UpdateUI(SlaveSystemInfo_Interact);
}

void CSlaveSystemProtocol::OnGS2U_GetHeroData(const pk::GS2U_GetHeroData* msg) {
    if (!msg) return;
    m_hero = *msg;
    Log::GetInstance()->info_out("coolie: hero record arrived, status %d", static_cast<int>(msg->standing));
    CSlaveSystemMainUI::instance()->UpdateHeroData();
}

void CSlaveSystemProtocol::OnGS2U_HeroActiveResult(const pk::GS2U_HeroActiveResult* msg) {
    if (!msg) return;
    if (msg->result == 0)
        tip(2399);
    else
        OnGS2U_SlaveSystemResult(msg->result);
}

namespace {

// The first `letter` of the text replaced by `with`; a text without it is kept.
std::string replaceFirstLetter(std::string text, char letter, const std::string& with) {
    const size_t at = text.find(letter);
    return at == std::string::npos ? text : text.replace(at, 1, with);
}

// An interaction's tip with the two names in it; `heroIsCoolie` when the hero is the coolie (who
// pleased the master), else the master (who pacified the coolie). The hero's word goes in first
// and the row's name second, so the name is never searched for a letter.
template <class Reply>
void interactionReply(const Reply* msg, bool heroIsCoolie) {
    if (!msg) return;
    if (msg->result != 0) {
        CSlaveSystemProtocol::OnGS2U_SlaveSystemResult(msg->result);
        return;
    }
    const char heroLetter = heroIsCoolie ? 'N' : 'Z';
    const char otherLetter = heroIsCoolie ? 'Z' : 'N';
    // The interaction number selects the sentence, counted from text 2314: interaction 2 reads
    // text 2316.
    const std::string withHero =
        replaceFirstLetter(CText::GetText(2314 + msg->interaction), heroLetter, CText::GetText(144));
    // The reply's name is not used: the other player comes from the global gSlaveTargetName, which
    // must still hold the player acted on. It is escaped so that markup characters in a name are
    // shown as text.
    MessageTips::instance()->showMessageTips(
        replaceFirstLetter(withHero, otherLetter, StringUtil::escapeRichText(gSlaveTargetName)));
}

}  // namespace

void CSlaveSystemProtocol::OnGS2U_PleaseMasterResult(const pk::GS2U_PleaseMasterResult* msg) {
    interactionReply(msg, true);
}

void CSlaveSystemProtocol::OnGS2U_PacifySlaveResult(const pk::GS2U_PacifySlaveResult* msg) {
    interactionReply(msg, false);
}

void CSlaveSystemProtocol::OnGS2U_ShameSlaveResult(const pk::GS2U_ShameSlaveResult* msg) {
    if (!msg) return;
    if (msg->result != 0) {
        OnGS2U_SlaveSystemResult(msg->result);
        return;
    }
    // After a release the list is asked for again rather than edited locally; the answer comes
    // back through OnGS2U_GetSlaveData and redraws the window. An extraction only updates the
    // experience and time shown. Any other action just gets the success tip.
    if (msg->action == SlaveSystemListBtn_Release) {
        pk::U2GS_GetSlaveSystemData ask;
        ask.listType = SlaveSystemInfo_MyCoolies;
        ask.Send();
    } else if (msg->action == SlaveSystemListBtn_Extract) {
        if (CSlaveSystemMainUI* window = CSlaveSystemMainUI::existing())
            window->ResetExp(msg->exp, msg->servedSeconds);
    }
    tip(2399);
}

void CSlaveSystemProtocol::OnGS2U_AddSlaveSystemTimesResult(const pk::GS2U_AddSlaveSystemTimesResult* msg) {
    if (!msg) return;
    if (msg->result != 0) {
        OnGS2U_SlaveSystemResult(msg->result);
        return;
    }
    tip(2417);
    // Reached only on result 0, so a refused purchase leaves the count alone.
    AddHeroCatchTime();
}

void CSlaveSystemProtocol::OnGS2U_SlaveSystemHistoryList(const pk::GS2U_SlaveSystemHistoryList* msg) {
    if (!msg) return;
    m_history = msg->events;
    // Newest first, with events of equal time kept in the order sent. The sort must come before
    // the cut: of 20 events, the 15 newest then remain and the 5 oldest are dropped.
    std::stable_sort(
        m_history.begin(), m_history.end(),
        [](const pk::SlaveSystemHistory& a, const pk::SlaveSystemHistory& b) { return a.time > b.time; });
    if (m_history.size() > kMaxHistory) m_history.resize(kMaxHistory);
    CSlaveSystemMainUI::instance()->UpdateHistory();
}

void CSlaveSystemProtocol::OnGS2U_SlaveSystemFightReadyResult(
    const pk::GS2U_SlaveSystemFightReadyResult* msg) {
    if (!msg) return;
    if (msg->result != 0) {
        OnGS2U_SlaveSystemResult(msg->result);
        return;
    }
    CSlaveSystemMainUI* window = CSlaveSystemMainUI::instance();
    // The window gets the fighters' data and puts up the block screen before the start request
    // goes out, so both are in place when the server answers it.
    window->SetSlaveSystemFightReadyData(msg);
    window->LoadBlockScreen(true);
    window->SendToFightStart();
}

// Result 0 is a win and 23 a defeat, so 23 is an outcome here and not a refusal with a tip. Both
// panels receive the fight kind as their reason.
void CSlaveSystemProtocol::OnGS2U_SlaveSystemFightResult(const pk::GS2U_SlaveSystemFightResult* msg) {
    if (!msg) return;
    CSlaveSystemMainUI* window = CSlaveSystemMainUI::instance();
    if (msg->result == 0)
        window->ShowWinUI(true, msg->fightKind);
    else if (msg->result == 23)
        window->ShowFailUI(true, msg->fightKind);
    else
        OnGS2U_SlaveSystemResult(msg->result);
}

void CSlaveSystemProtocol::OnU2GS_SlaveSystemLeaveMapResult(const pk::U2GS_SlaveSystemLeaveMapResult* msg) {
    // Success needs no action here; only a refusal is reported.
    if (msg && msg->result != 0) OnGS2U_SlaveSystemResult(msg->result);
}

// ---- handlers ----

void pk::OnGS2U_GetMasterData(pk::GS2U_GetMasterData* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_GetMasterData(msg);
}
void pk::OnGS2U_GetSlaveData(pk::GS2U_GetSlaveData* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_GetSlaveData(msg);
}
void pk::OnGS2U_GetHeroData(pk::GS2U_GetHeroData* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_GetHeroData(msg);
}
void pk::OnGS2U_HeroActiveResult(pk::GS2U_HeroActiveResult* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_HeroActiveResult(msg);
}
void pk::OnGS2U_PleaseMasterResult(pk::GS2U_PleaseMasterResult* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_PleaseMasterResult(msg);
}
void pk::OnGS2U_PacifySlaveResult(pk::GS2U_PacifySlaveResult* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_PacifySlaveResult(msg);
}
void pk::OnGS2U_ShameSlaveResult(pk::GS2U_ShameSlaveResult* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_ShameSlaveResult(msg);
}
void pk::OnGS2U_AddSlaveSystemTimesResult(pk::GS2U_AddSlaveSystemTimesResult* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_AddSlaveSystemTimesResult(msg);
}
void pk::OnGS2U_SlaveSystemHistoryList(pk::GS2U_SlaveSystemHistoryList* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_SlaveSystemHistoryList(msg);
}
void pk::OnGS2U_SlaveSystemFightReadyResult(pk::GS2U_SlaveSystemFightReadyResult* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_SlaveSystemFightReadyResult(msg);
}
void pk::OnGS2U_SlaveSystemFightResult(pk::GS2U_SlaveSystemFightResult* msg) {
    CSlaveSystemProtocol::instance()->OnGS2U_SlaveSystemFightResult(msg);
}
void pk::OnU2GS_SlaveSystemLeaveMapResult(pk::U2GS_SlaveSystemLeaveMapResult* msg) {
    CSlaveSystemProtocol::instance()->OnU2GS_SlaveSystemLeaveMapResult(msg);
}
