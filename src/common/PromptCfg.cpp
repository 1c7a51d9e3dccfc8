/*
 * Holds seven separate table singletons that share one pattern: read rows into a map or vector,
 * then answer lookups with pointers into it. Six of them load in their constructor, so the first
 * call for the instance reads the table; JinYinDaoCfg stays empty until initJinYinDaoCfg() is
 * called. A pointer from a lookup must not be kept across a reload, which clears or overwrites the
 * rows. The notices take one more step after loading, a sort by weight.
 */
#include "common/PromptCfg.h"

#include <algorithm>
#include <cstdlib>

#include "common/FeatureTable.h"

CActivePromptCfg* CActivePromptCfg::Instance() {
    static CActivePromptCfg cfg;
    return &cfg;
}

CActivePromptCfg::CActivePromptCfg() {
    init("tsxx");
}

void CActivePromptCfg::init(const char* group) {
    if (!group) return;
    m_groups.clear();
    using D = ActivePromptInfo;
    forEachRow<D>(group, "tsxx",
                  {{{"id", &D::id},
                    {"bossday1", &D::bossday1},
                    {"timeshuaxin1", &D::timeshuaxin1},
                    {"tag", &D::tag},
                    {"groupID", &D::groupID}},
                   {{"name", &D::name}, {"text", &D::text}}},
                  [&](D& row) {
                      // The first row of a group creates it. Rows with groupID 3, 1, 3 give two
                      // groups, and the lookups walk group 1 before group 3, whatever the table
                      // order was.
                      ActivePromptGroup& g = m_groups[row.groupID];
                      g.groupId = row.groupID;
                      g.prompts.push_back(std::move(row));
                  });
}

// Returns the first match in walking order, not the nearest in time: if a group lists times 2000
// and then 1200 for the day, a query for 1100 gets the 2000 row. The order of the table therefore
// decides the answer.
const ActivePromptInfo* CActivePromptCfg::getActiveGroupDataByDayAndTime(int day, int time) const {
    for (const auto& [id, g] : m_groups) {
        for (const ActivePromptInfo& p : g.prompts) {
            if (p.bossday1 == day && p.timeshuaxin1 >= time) return &p;
        }
    }
    return nullptr;
}

// Unlike the lookup without a tag, this one also accepts later days, and the time test applies to
// those too: a query for day 3 and time 1800 passes over a row of day 5 and time 900.
const ActivePromptInfo* CActivePromptCfg::getActiveGroupDataByTagDayAndTime(int tag, int day,
                                                                            int time) const {
    for (const auto& [id, g] : m_groups) {
        for (const ActivePromptInfo& p : g.prompts) {
            if (p.tag == tag && p.bossday1 >= day && p.timeshuaxin1 >= time) return &p;
        }
    }
    return nullptr;
}

CHotActiveTipCfg* CHotActiveTipCfg::Instance() {
    static CHotActiveTipCfg cfg;
    return &cfg;
}

CHotActiveTipCfg::CHotActiveTipCfg() {
    Init("wxts");
}

void CHotActiveTipCfg::Init(const char* group) {
    if (!group) return;
    using D = ActiveInfo;
    withTable(group, "wxts", [&](const TTable& t) {
        // Cleared inside the callback, so a load that never gets this far keeps the earlier tips.
        m_tips.clear();

        forEachRow<D>(
            t,
            {{{"id", &D::id}, {"gongneng", &D::gongneng}, {"Loop", &D::Loop}, {"loopLevel", &D::loopLevel}},
             {{"Active_name", &D::Active_name}}},
            [&](D& row) {
                const int key = row.id;
                // Of several rows with the same id, the last one stays.
                m_tips[key] = std::move(row);
            });
    });
}

const ActiveInfo* CHotActiveTipCfg::getTaskNameById(int id) const {
    return ftab::find(m_tips, id);
}

CPushActiveInfoCfg* CPushActiveInfoCfg::Instance() {
    static CPushActiveInfoCfg cfg;
    return &cfg;
}

CPushActiveInfoCfg::CPushActiveInfoCfg() {
    Init("playgonggao");
}

void CPushActiveInfoCfg::Init(const char* group) {
    if (!group) return;
    m_rows.clear();
    using D = CPushActiveData;
    if (!forEachRow<D>(group, "playgonggao",
                       {{{"ID", &D::ID}, {"Level", &D::Level}, {"weight", &D::weight}, {"Index", &D::Index}},
                        {{"name", &D::name}, {"iconPath", &D::iconPath}}},
                       [&](D& row, const TableRow& at) {
                           if (row.weight == 0) return;  // not shown: its key stays a gap
                           // The key comes from the row's place in the table, not from its ID:
                           // with row 2 left out for its weight, rows 1 and 3 get keys 0 and 2.
                           m_rows[at.index - 1] = std::move(row);
                       }))
        return;
    // Until this runs the map is in table order; sorting needs all the rows to be in.
    SortActive();
}

void CPushActiveInfoCfg::SortActive() {
    // A stable sort gives what exchanging neighbours until the weights ascend gives.
    std::vector<CPushActiveData> rows;
    // The rows are moved out and back, while the keys stay where they are. Keys 0, 2 and 3 with
    // weights 30, 10 and 20 end up with 10, 20 and 30, so afterwards a key no longer tells which
    // table row its entry came from.
    rows.reserve(m_rows.size());
    for (auto& [key, row] : m_rows) rows.push_back(std::move(row));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CPushActiveData& a, const CPushActiveData& b) { return a.weight < b.weight; });
    auto it = m_rows.begin();
    // There are exactly as many rows as map entries, so the iterator cannot run past the end.
    for (auto& row : rows) (it++)->second = std::move(row);
}

CSkillTipCfg* CSkillTipCfg::instance() {
    static CSkillTipCfg cfg;
    return &cfg;
}

CSkillTipCfg::CSkillTipCfg() {
    Init();
}

void CSkillTipCfg::Init() {
    m_groups.clear();
    using D = SkillTipsGroup;
    withTable("skilltips", "Sheet1", [&](const TTable& t) {
        // The columns are looked up once for the table and then reused for each row; index k
        // stands for the column with suffix k + 1.
        const auto cTitle = ftab::columns(t, "tips%d", 1, 3), cLevel = ftab::columns(t, "tipslevel%d", 1, 3),
                   cDesc = ftab::columns(t, "description%d", 1, 3),
                   cType = ftab::columns(t, "tipstype%d", 1, 3), cIcon = ftab::columns(t, "tipsicon%d", 1, 3);
        forEachRow<D>(t, {{{"Skillgroup", &D::Skillgroup}}}, [&](D& g, const TableRow& at) {
            for (int k = 0; k < 3; ++k) {
                // The values must follow the member order of SkillTipsData: title, level,
                // description, type, icon. All three tips are added even if their cells are empty,
                // so tips[k] matches suffix k + 1.
                g.tips.push_back({std::string(at.text(cTitle[k])), at.field(cLevel[k]),
                                  std::string(at.text(cDesc[k])), at.field(cType[k]), at.field(cIcon[k])});
            }
            m_groups.push_back(std::move(g));
        });
    });
}

// Rows are kept as they come, so if two have the same Skillgroup the first one is found, whereas
// the map-based tables here keep the last.
const SkillTipsGroup* CSkillTipCfg::GetSkillTipsGroup(int group) const {
    for (const SkillTipsGroup& g : m_groups) {
        if (g.Skillgroup == group) return &g;
    }
    return nullptr;
}

SkillTipsCheatsCfg* SkillTipsCheatsCfg::instance() {
    static SkillTipsCheatsCfg cfg;
    return &cfg;
}

SkillTipsCheatsCfg::SkillTipsCheatsCfg() {
    Init();
}

void SkillTipsCheatsCfg::Init() {
    m_groups.clear();
    using D = SkillTipsCheatsGroup;
    withTable("skilltips2", "Sheet1", [&](const TTable& t) {
        const auto cDesc = ftab::columns(t, "description%d", 1, 5),
                   cLevel = ftab::columns(t, "level%d", 1, 5),
                   cType = ftab::columns(t, "BUFF_Effect_Type%d", 1, 5);
        forEachRow<D>(t, {{{"Skillgroup", &D::Skillgroup}}}, [&](D& g, const TableRow& at) {
            for (int k = 0; k < 5; ++k) {
                // The order follows SkillTipsCheatsData, which puts level and type before the
                // description, unlike SkillTipsData.
                g.entries.push_back(
                    {at.field(cLevel[k]), at.field(cType[k]), std::string(at.text(cDesc[k]))});
            }
            m_groups.push_back(std::move(g));
        });
    });
}

const SkillTipsCheatsGroup* SkillTipsCheatsCfg::GetSkillTipsGroup(int group) const {
    for (const SkillTipsCheatsGroup& g : m_groups) {
        if (g.Skillgroup == group) return &g;
    }
    return nullptr;
}

CtishitxtCfg* CtishitxtCfg::instance() {
    static CtishitxtCfg cfg;
    return &cfg;
}

CtishitxtCfg::CtishitxtCfg() {
    init("tishitxt");
}

void CtishitxtCfg::init(const char* group) {
    if (!group) return;
    struct Row {
        std::string txt;
    };
    withTable(group, "tishitxt", [&](const TTable& t) {
        m_tips.clear();
        forEachRow<Row>(t, {{}, {{"txt", &Row::txt}}},
                        [&](Row& row) { m_tips.push_back(std::move(row.txt)); });
    });
}

std::string CtishitxtCfg::getloadString() const {
    // Also keeps the remainder below from dividing by zero.
    if (m_tips.empty()) return std::string();
    const long r = lrand48();
    // lrand48() never returns a negative number, so the cast keeps its value. With 5 tips, a draw
    // of 17 picks index 2.
    return m_tips[static_cast<size_t>(r) % m_tips.size()];
}

JinYinDaoCfg* JinYinDaoCfg::Instance() {
    static JinYinDaoCfg cfg;
    return &cfg;
}

// The map is not emptied first, so an id that has left the table survives from an earlier call.
void JinYinDaoCfg::initJinYinDaoCfg() {
    using D = JinYinDaoData;
    forEachRow<D>("jinyindao", "jinyindao", {{{"ID", &D::ID}}, {{"cue", &D::cue}}}, [&](D& row) {
        const int key = row.ID;
        m_cues[key] = std::move(row);
    });
}

const JinYinDaoData* JinYinDaoCfg::getJinYinDaoDataOfID(int id) const {
    return ftab::find(m_cues, id);
}
