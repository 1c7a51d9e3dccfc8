#pragma once
// The coolie system's client model: the last lists, the hero's own record and the fight history
// the server sent, the kinds shared by the window and its rows, and the result texts.

#include <string>
#include <vector>

#include "protocol/toplist.h"

// A list kind, a row kind or an action (int8 on the wire).
// Held as int: a list kind from the server that is none of these is still a value of the type.
enum SlaveSystemInfo : int {
    SlaveSystemInfo_MyCoolies = 0,
    SlaveSystemInfo_Catch = 1,
    SlaveSystemInfo_Rescue = 2,
    SlaveSystemInfo_AskHelp = 3,
    SlaveSystemInfo_Interact = 4,
    SlaveSystemInfo_Revolt = 5,
    SlaveSystemInfo_Candidates = 6,
    SlaveSystemInfo_Enemies = 7,
    SlaveSystemInfo_NoCoolie = 10,
    SlaveSystemInfo_RankPlaceholder = 11,
    SlaveSystemInfo_NoEnemy = 12,
    SlaveSystemInfo_NoRescue = 13,
    SlaveSystemInfo_NoAskHelp = 14,
    SlaveSystemInfo_Nearby = 20,
    SlaveSystemInfo_NoNearby = 21,
};

// A button of a list row, or the sub-panel it opens.
enum SlaveSystemListBtn {
    SlaveSystemListBtn_Release = 0,
    SlaveSystemListBtn_Extract = 1,
    SlaveSystemListBtn_PayHour = 2,
    SlaveSystemListBtn_PayAll = 3,
    SlaveSystemListBtn_Please = 4,
    SlaveSystemListBtn_Pacify = 5,
};

enum SlaveSystemMainPageBtn {
    SlaveSystemMainPageBtn_Prev = 0,
    SlaveSystemMainPageBtn_Next = 1,
};

// A player's coolie status: 1 master, 2 free, 3 and 4 held as a coolie.
enum SlaveSystemHeroStatus {
    SlaveSystemHeroStatus_None = 0,
    SlaveSystemHeroStatus_Master = 1,
    SlaveSystemHeroStatus_Free = 2,
    SlaveSystemHeroStatus_Coolie = 3,
    SlaveSystemHeroStatus_Coolie2 = 4,
};

inline bool isHeldAsCoolie(int status) {
    return status == SlaveSystemHeroStatus_Coolie || status == SlaveSystemHeroStatus_Coolie2;
}
// The status picture of 1 to 4, else null.
const char* slaveStatusIcon(int status);

class CSlaveSystemProtocol {
public:
    static constexpr size_t kMaxHistory = 15;

    static CSlaveSystemProtocol* instance();

    const pk::GS2U_GetMasterData& GetMasterData() const { return m_master; }
    const pk::GS2U_GetSlaveData& GetSlaveData() const { return m_slaves; }
    const pk::GS2U_GetHeroData& GetHeroData() const { return m_hero; }
    const std::vector<pk::SlaveSystemHistory>& GetHistoryData() const { return m_history; }
    void GetHistoryData(std::vector<pk::SlaveSystemHistory>& out) const { out = m_history; }

    void AddHeroCatchTime();
    static void OnGS2U_SlaveSystemResult(signed char code);

    void OnGS2U_GetMasterData(const pk::GS2U_GetMasterData* msg);
    void OnGS2U_GetSlaveData(const pk::GS2U_GetSlaveData* msg);
    void OnGS2U_GetHeroData(const pk::GS2U_GetHeroData* msg);
    void OnGS2U_HeroActiveResult(const pk::GS2U_HeroActiveResult* msg);
    void OnGS2U_PleaseMasterResult(const pk::GS2U_PleaseMasterResult* msg);
    void OnGS2U_PacifySlaveResult(const pk::GS2U_PacifySlaveResult* msg);
    void OnGS2U_ShameSlaveResult(const pk::GS2U_ShameSlaveResult* msg);
    void OnGS2U_AddSlaveSystemTimesResult(const pk::GS2U_AddSlaveSystemTimesResult* msg);
    void OnGS2U_SlaveSystemHistoryList(const pk::GS2U_SlaveSystemHistoryList* msg);
    void OnGS2U_SlaveSystemFightReadyResult(const pk::GS2U_SlaveSystemFightReadyResult* msg);
    void OnGS2U_SlaveSystemFightResult(const pk::GS2U_SlaveSystemFightResult* msg);
    void OnU2GS_SlaveSystemLeaveMapResult(const pk::U2GS_SlaveSystemLeaveMapResult* msg);

    // Tests start from an empty model.
    void reset();

private:
    CSlaveSystemProtocol() = default;
    pk::GS2U_GetMasterData m_master{};
    pk::GS2U_GetSlaveData m_slaves{};
    pk::GS2U_GetHeroData m_hero{};
    std::vector<pk::SlaveSystemHistory> m_history;
};

// A numbered text naming the master by "Z" and the coolie by "N", both put in at once, so a name
// holding one of the letters is not replaced into (the history's two players' names). A missing
// letter is skipped.
std::string slaveNamesInText(const std::string& text, const std::string& master, const std::string& coolie);

// The history's lines, numbered from 1 with their local time, as rich text: text 144 stands
// for the hero; the other names are escaped.
std::string slaveHistoryText(const std::vector<pk::SlaveSystemHistory>& events, long long heroId);
