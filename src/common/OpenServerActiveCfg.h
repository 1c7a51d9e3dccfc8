#pragma once
// The open-server activities (group and table "kaifuhuodong") with what the server sends about
// them: parameters and rewards (1533), states (1311) and the recharge ranking (1727).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/SevenDaysItem.h"
#include "protocol/player_fwd.h"

struct OpenServerActiveData {
    int32_t id = 0;
    int32_t needCount = 0;
    int32_t bigLabel = 0;
    std::string bigLabelName;
    int32_t smallLabel = 0;  // 3: the recharge ranking
    std::string smallLabelName;
    int32_t order = 0;
    std::string imageName;
    std::string themeImage;   // shown as "Origin/" + this
    std::string description;  // a format, replaced by its formatted form by 1533
    int8_t smallTabState = 0;
    int32_t activityValue1 = 0;
    int32_t recvTime = 0;
    int32_t leftSeconds = 0;
    int32_t activityValue2 = 0;
    int32_t activityValue3 = 0;
    int32_t activityValue4 = 0;
    std::vector<SevenDaysItem> rewards = std::vector<SevenDaysItem>(4);
    int8_t finishState = 0;
    int8_t awardState = 0;
    int8_t openState = 0;
    int32_t progress = 0;
};

// One tab: its activities as the table gives them (the server states live in the copies that
// getActiveDataById reaches).
struct COpenSeverActiveGroup {
    int32_t bigLabel = 0;
    std::vector<OpenServerActiveData> actives;
};

class COpenServerActiveCfg {
public:
    static COpenServerActiveCfg* Instance();
    COpenServerActiveCfg();  // loads "kaifuhuodong"
    ~COpenServerActiveCfg();

    // Null: nothing. Empties both maps even when the table then is missing.
    void init(const char* group);

    int getGroupCount() const { return static_cast<int>(m_groups.size()); }
    const COpenSeverActiveGroup* getActiveGroupByGroupId(int bigLabel) const;
    OpenServerActiveData* getActiveDataById(int id);

    // 1533: parameters, rewards and the formatted description.
    void setServiceActivities(const pk::GS2U_OpenServiceActivites* msg);
    // 1311: the states; recvTime is the device clock's seconds (read once per message).
    void UpdataActiveStateInfo(const pk::GS2U_ReturnKaiFuHuoDongData* msg);
    // 1727: replaces the ranking; of two entries of one rank the first stays.
    void setRechargeRankInfo(const pk::GS2U_RechargeRankResult* msg);
    // Inserts every entry by rank; keys the caller already has keep their entries.
    void getRechargeRankInfo(std::map<int, pk::rechargeRank>& out) const;

private:
    std::map<int, COpenSeverActiveGroup> m_groups;
    std::map<int, OpenServerActiveData> m_actives;
    // Behind a pointer so that this header needs only the records' declarations.
    struct Ranking;
    std::unique_ptr<Ranking> m_ranking;
};
