#pragma once
// The carriage table and the escort reward rows ("Sheet1" of group "convoy", "guardbonus");
// their rows also serve the gather, tea, guild, mining, weekly loop and holiday tasks.
// Rows and records stay valid until the next init().

#include <map>
#include <string>
#include <vector>

struct ST_CONVOY_BASE_INFO {
    std::string levelText;  // "Level": the convoy type's title
    int type = 0;           // 1 low-grade, 2 high-grade
    std::string name;       // "Name"
    int quality = 0;        // 2 to 5
    int artId = 0;
    int awardBindGold = 0;
    int awardBindMoney = 0;
    int awardExp = 0;
    int refreshMoney = 0;
    int refreshConsumeId = 0;
    int refreshConsumeCnt = 0;
    int refreshPercent = 0;
    int taskTime = 0;
    int specialHourMin1 = 0, specialHourMax1 = 0, specialAward1 = 0;
    int specialHourMin2 = 0, specialHourMax2 = 0, specialAward2 = 0;
};

// Tier t (1..4, carriage quality t + 1) is element t - 1.
struct ConvoyAwardTier {
    int exp = 0, money = 0, experience = 0, petexp = 0, petexperience = 0;
};
struct ST_CONVOY_LOW_AWARD_BASE {
    int level = 0;
    ConvoyAwardTier tier[4];
};
struct ST_CONVOY_HIGH_AWARD_BASE {
    int level = 0;
    ConvoyAwardTier tier[4];
};
struct ST_GATHER_AWARD_BASE {
    int level = 0;
    int gather30_exp1 = 0, gather30_money1 = 0;
    int tea_exp = 0, tea_money = 0, tea_item = 0, tea_experience = 0, tea_petexp = 0, tea_petexperience = 0;
};
struct GuildCreditData {
    int level = 0;
    int guide_getcredit = 0, guide_getexp = 0, guide_getgx = 0, guide_exp = 0;
};
struct MineExpData {
    int level = 0;
    int bronze_exp = 0, silver_exp = 0, gold_exp = 0, diamond_exp = 0;
};
using MineExpConfig = MineExpData;
struct ZhouHuanRenWuExpData {
    int level = 0;
    int starExp[5] = {};       // "star1_exp" .. "star5_exp"
    int starExercise[5] = {};  // "star1_exercise" .. "star5_exercise"
};
struct HolidayTaskData {
    int level = 0;
    int item = 0, num = 0, exp = 0, money = 0;
};

class ConvoyCfg {
public:
    static constexpr int kHolidayKinds = 21;

    static ConvoyCfg* Instance();
    // Reads both tables again from "Data/convoy" and "Data/guardbonus"; what an earlier call
    // read is dropped first.
    void init();
    const std::vector<ST_CONVOY_BASE_INFO>& getConvoyCfg() const { return m_all; }
    const std::vector<ST_CONVOY_BASE_INFO>* getConvoyOfType(int type) const;
    // The last row of the type (its level text is the type's title), or null.
    const ST_CONVOY_BASE_INFO* getConvoyNameOfType(int type) const;
    // The last row of the quality, whatever its type, or null.
    const ST_CONVOY_BASE_INFO* getConvoyNameOfQuality(int quality) const;
    // Exact level only.
    const ST_CONVOY_LOW_AWARD_BASE* getDisplayLow(int level) const;
    const ST_CONVOY_HIGH_AWARD_BASE* getDisplayHigh(int level) const;
    const ST_GATHER_AWARD_BASE* getGatherAward(int level) const;
    const GuildCreditData* getGuildCreditData(int level) const;
    const MineExpData* getMineExpBylevel(int level) const;
    const ZhouHuanRenWuExpData* getZhouHuanRenWuData(int level) const;
    // Null for a kind outside 0..20.
    const HolidayTaskData* getHolidayTaskData(int level, int kind) const;

private:
    void clear();

    std::vector<ST_CONVOY_BASE_INFO> m_all;
    std::map<int, std::vector<ST_CONVOY_BASE_INFO>> m_byType;
    std::map<int, ST_CONVOY_BASE_INFO> m_typeRow;
    std::map<int, ST_CONVOY_BASE_INFO> m_qualityRow;
    std::map<int, ST_CONVOY_LOW_AWARD_BASE> m_low;
    std::map<int, ST_CONVOY_HIGH_AWARD_BASE> m_high;
    std::map<int, ST_GATHER_AWARD_BASE> m_gather;
    std::map<int, GuildCreditData> m_guild;
    std::map<int, MineExpData> m_mine;
    std::map<int, ZhouHuanRenWuExpData> m_loop;
    std::map<int, HolidayTaskData> m_holiday[kHolidayKinds];
};
