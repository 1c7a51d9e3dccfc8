/*
 * Reads the reward and carriage tables into maps held by one shared ConvoyCfg and answers lookups
 * by level, type or quality. The instance is built empty, so init() has to run before the getters
 * find anything. One "guardbonus" row is split over several records that share its level, while
 * one "convoy" row is stored whole in four containers. The getters hand out pointers into these
 * containers, and clear(), which init() runs first, ends the life of those given out before.
 */
#include "common/ConvoyCfg.h"

#include "common/FeatureTable.h"

namespace {

// Reads a numbered column: "star%d_exp" with n = 3 gives "star3_exp". snprintf cuts a name longer
// than 47 characters, which would then no longer match its column, so keep prefixes short.
int at(const TTable& t, int row, const char* format, int n) {
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return t.GetField(row, name);
}

// Fills the four tiers of a low or a high award; it is a template because the two record types are
// unrelated and only share the shape of their tier array. Column numbers run from 1, array
// elements from 0.
template <class Award>
void readTiers(const TTable& t, int row, const char* prefix, Award& out) {
    char format[48];
    for (int k = 1; k <= 4; ++k) {
        ConvoyAwardTier& tier = out.tier[k - 1];
        // The name is built in two passes: "%%" leaves a single "%", so prefix "task30" gives
        // "task30_exp%d" here, and at() turns that into "task30_exp2" for k = 2, stored in
        // tier[1].
        std::snprintf(format, sizeof format, "%s_exp%%d", prefix);
        tier.exp = at(t, row, format, k);
        std::snprintf(format, sizeof format, "%s_money%%d", prefix);
        tier.money = at(t, row, format, k);
        std::snprintf(format, sizeof format, "%s_experience%%d", prefix);
        tier.experience = at(t, row, format, k);
        std::snprintf(format, sizeof format, "%s_petexp%%d", prefix);
        tier.petexp = at(t, row, format, k);
        std::snprintf(format, sizeof format, "%s_petexperience%%d", prefix);
        tier.petexperience = at(t, row, format, k);
    }
}

}  // namespace

ConvoyCfg* ConvoyCfg::Instance() {
    static ConvoyCfg table;
    return &table;
}

void ConvoyCfg::clear() {
    m_all.clear();
    m_byType.clear();
    m_typeRow.clear();
    m_qualityRow.clear();
    m_low.clear();
    m_high.clear();
    m_gather.clear();
    m_guild.clear();
    m_mine.clear();
    m_loop.clear();
    for (auto& kind : m_holiday) kind.clear();
}

void ConvoyCfg::init() {
    // A second load (every HUD load calls this) must not append a second copy of every row.
    clear();
    withTable("guardbonus", "guardbonus", [&](const TTable& t) {
        // Table rows count from 1 up to and including m_recordCount. The records are stored under
        // the row's level by assignment, so when two rows share a level the later one wins.
        for (int r = 1; r <= t.m_recordCount; ++r) {
            const int level = t.GetField(r, "level");
            ST_CONVOY_LOW_AWARD_BASE low{};
            low.level = level;
            readTiers(t, r, "task30", low);
            m_low[level] = low;
            ST_CONVOY_HIGH_AWARD_BASE high{};
            high.level = level;
            readTiers(t, r, "task50", high);
            m_high[level] = high;
            ST_GATHER_AWARD_BASE g{};
            g.level = level;
            g.gather30_exp1 = t.GetField(r, "gather30_exp1");
            g.gather30_money1 = t.GetField(r, "gather30_money1");
            g.tea_exp = t.GetField(r, "tea_exp");
            g.tea_money = t.GetField(r, "tea_money");
            g.tea_item = t.GetField(r, "tea_item");
            g.tea_experience = t.GetField(r, "tea_experience");
            g.tea_petexp = t.GetField(r, "tea_petexp");
            g.tea_petexperience = t.GetField(r, "tea_petexperience");
            m_gather[level] = g;
            GuildCreditData c{};
            c.level = level;
            c.guide_getcredit = t.GetField(r, "guide_getcredit");
            c.guide_getexp = t.GetField(r, "guide_getexp");
            c.guide_getgx = t.GetField(r, "guide_getgx");
            c.guide_exp = t.GetField(r, "guide_exp");
            m_guild[level] = c;
            MineExpData m{};
            m.level = level;
            m.bronze_exp = t.GetField(r, "bronze_exp");
            m.silver_exp = t.GetField(r, "silver_exp");
            m.gold_exp = t.GetField(r, "gold_exp");
            m.diamond_exp = t.GetField(r, "diamond_exp");
            m_mine[level] = m;
            ZhouHuanRenWuExpData z{};
            z.level = level;
            for (int s = 1; s <= 5; ++s) {
                z.starExp[s - 1] = at(t, r, "star%d_exp", s);
                z.starExercise[s - 1] = at(t, r, "star%d_exercise", s);
            }
            m_loop[level] = z;
            // Holiday columns are numbered from 0, unlike the stars above: kind 0 reads "item0"
            // and kind 20 reads "item20".
            for (int k = 0; k < kHolidayKinds; ++k) {
                HolidayTaskData h{};
                h.level = level;
                h.item = at(t, r, "item%d", k);
                h.num = at(t, r, "num%d", k);
                h.exp = at(t, r, "exp%d", k);
                h.money = at(t, r, "money%d", k);
                m_holiday[k][level] = h;
            }
        }
    });
    withTable("convoy", "Sheet1", [&](const TTable& t) {
        const int cLevel = t.GetFiledIndex("Level");
        const int cName = t.GetFiledIndex("Name");
        for (int r = 1; r <= t.m_recordCount; ++r) {
            ST_CONVOY_BASE_INFO row;
            row.levelText = t.GetFieldString(r, cLevel);
            row.type = t.GetField(r, "Type");
            row.name = t.GetFieldString(r, cName);
            row.quality = t.GetField(r, "Quality");
            row.artId = t.GetField(r, "ArtID");
            row.awardBindGold = t.GetField(r, "AwardBindGold");
            row.awardBindMoney = t.GetField(r, "AwardBindMoney");
            row.awardExp = t.GetField(r, "AwardExp");
            row.refreshMoney = t.GetField(r, "RefreshMoney");
            row.refreshConsumeId = t.GetField(r, "RefreshConsumeID");
            row.refreshConsumeCnt = t.GetField(r, "RefreshConsumeCnt");
            row.refreshPercent = t.GetField(r, "RefreshPercent");
            row.taskTime = t.GetField(r, "TaskTime");
            row.specialHourMin1 = t.GetField(r, "SpecialHourMin1");
            row.specialHourMax1 = t.GetField(r, "SpecialHourMax1");
            row.specialAward1 = t.GetField(r, "SpecialAward1");
            row.specialHourMin2 = t.GetField(r, "SpecialHourMin2");
            row.specialHourMax2 = t.GetField(r, "SpecialHourMax2");
            row.specialAward2 = t.GetField(r, "SpecialAward2");
            m_all.push_back(row);
            // Each container gets its own copy of the row. The vectors keep table order, while the
            // two maps below are overwritten by a later row with the same key: if a type 1 row of
            // quality 2 is followed by a type 2 row of quality 2, m_qualityRow[2] ends as the type
            // 2 row.
            m_byType[row.type].push_back(row);
            m_typeRow[row.type] = row;
            m_qualityRow[row.quality] = row;
        }
    });
}

// A list comes into being only when a row is added to it, so a non-null result holds at least one
// row.
const std::vector<ST_CONVOY_BASE_INFO>* ConvoyCfg::getConvoyOfType(int type) const {
    return ftab::find(m_byType, type);
}
const ST_CONVOY_BASE_INFO* ConvoyCfg::getConvoyNameOfType(int type) const {
    return ftab::find(m_typeRow, type);
}
const ST_CONVOY_BASE_INFO* ConvoyCfg::getConvoyNameOfQuality(int quality) const {
    return ftab::find(m_qualityRow, quality);
}
const ST_CONVOY_LOW_AWARD_BASE* ConvoyCfg::getDisplayLow(int level) const {
    return ftab::find(m_low, level);
}
const ST_CONVOY_HIGH_AWARD_BASE* ConvoyCfg::getDisplayHigh(int level) const {
    return ftab::find(m_high, level);
}
const ST_GATHER_AWARD_BASE* ConvoyCfg::getGatherAward(int level) const {
    return ftab::find(m_gather, level);
}
const GuildCreditData* ConvoyCfg::getGuildCreditData(int level) const {
    return ftab::find(m_guild, level);
}
const MineExpData* ConvoyCfg::getMineExpBylevel(int level) const {
    return ftab::find(m_mine, level);
}
const ZhouHuanRenWuExpData* ConvoyCfg::getZhouHuanRenWuData(int level) const {
    return ftab::find(m_loop, level);
}
const HolidayTaskData* ConvoyCfg::getHolidayTaskData(int level, int kind) const {
    // Tested before indexing, since kind selects an array element and a value outside the range
    // would read beyond m_holiday.
    if (kind < 0 || kind >= kHolidayKinds) return nullptr;
    return ftab::find(m_holiday[kind], level);
}
