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
    m_prompts.clear();
    using D = ActivePromptInfo;
    forEachRow<D>(group, "tsxx",
                  {{{"id", &D::id},
                    {"bossday1", &D::bossday1},
                    {"timeshuaxin1", &D::timeshuaxin1},
                    {"tag", &D::tag},
                    {"groupID", &D::groupID}},
                   {{"name", &D::name}, {"text", &D::text}}},
                  [&](D& row) {
                      ActivePromptGroup& g = m_groups[row.groupID];
                      g.groupId = row.groupID;
                      g.prompts.push_back(row);
                      const int key = row.id;
                      m_prompts[key] = std::move(row);
                  });
}

const ActivePromptInfo* CActivePromptCfg::getActiveGroupDataByDayAndTime(int day, int time) const {
    for (const auto& [id, g] : m_groups) {
        for (const ActivePromptInfo& p : g.prompts) {
            if (p.bossday1 == day && p.timeshuaxin1 >= time) return &p;
        }
    }
    return nullptr;
}

const ActivePromptInfo* CActivePromptCfg::getActiveGroupDataByTagDayAndTime(int tag, int day,
                                                                            int time) const {
    for (const auto& [id, g] : m_groups) {
        for (const ActivePromptInfo& p : g.prompts) {
            if (p.tag == tag && p.bossday1 >= day && p.timeshuaxin1 >= time) return &p;
        }
    }
    return nullptr;
}

const ActivePromptInfo* CActivePromptCfg::getActivePromptById(int id) const {
    return ftab::find(m_prompts, id);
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
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("wxts");
    if (!t) return;
    m_tips.clear();
    using D = ActiveInfo;
    ColumnReader<D> reader(
        *t, {{"id", &D::id}, {"gongneng", &D::gongneng}, {"Loop", &D::Loop}, {"loopLevel", &D::loopLevel}},
        {{"Active_name", &D::Active_name}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        const int key = row.id;
        m_tips[key] = std::move(row);
    }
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
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("playgonggao");
    if (!t) return;
    using D = CPushActiveData;
    ColumnReader<D> reader(
        *t, {{"ID", &D::ID}, {"Level", &D::Level}, {"weight", &D::weight}, {"Index", &D::Index}},
        {{"name", &D::name}, {"iconPath", &D::iconPath}});
    const int cWeight = t->GetFiledIndex("weight");
    for (int r = 1; r <= t->m_recordCount; ++r) {
        if (t->GetField(r, cWeight) == 0) continue;  // not shown: its key stays a gap
        reader.read(r, m_rows[r - 1]);
    }
    SortActive();
}

void CPushActiveInfoCfg::SortActive() {
    // A stable sort gives what exchanging neighbours until the weights ascend gives.
    std::vector<CPushActiveData> rows;
    rows.reserve(m_rows.size());
    for (auto& [key, row] : m_rows) rows.push_back(std::move(row));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CPushActiveData& a, const CPushActiveData& b) { return a.weight < b.weight; });
    auto it = m_rows.begin();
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
    TTableGroup tables;
    tables.Load("skilltips");
    const TTable* t = tables.GetTable("Sheet1");
    if (!t) return;
    const int cGroup = t->GetFiledIndex("Skillgroup");
    const auto cTitle = ftab::columns(*t, "tips%d", 1, 3), cLevel = ftab::columns(*t, "tipslevel%d", 1, 3),
               cDesc = ftab::columns(*t, "description%d", 1, 3),
               cType = ftab::columns(*t, "tipstype%d", 1, 3), cIcon = ftab::columns(*t, "tipsicon%d", 1, 3);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        SkillTipsGroup g;
        g.Skillgroup = t->GetField(r, cGroup);
        for (int k = 0; k < 3; ++k) {
            g.tips.push_back({ftab::text(*t, r, cTitle[k]), t->GetField(r, cLevel[k]),
                              ftab::text(*t, r, cDesc[k]), t->GetField(r, cType[k]),
                              t->GetField(r, cIcon[k])});
        }
        m_groups.push_back(std::move(g));
    }
}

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
    TTableGroup tables;
    tables.Load("skilltips2");
    const TTable* t = tables.GetTable("Sheet1");
    if (!t) return;
    const int cGroup = t->GetFiledIndex("Skillgroup");
    const auto cDesc = ftab::columns(*t, "description%d", 1, 5), cLevel = ftab::columns(*t, "level%d", 1, 5),
               cType = ftab::columns(*t, "BUFF_Effect_Type%d", 1, 5);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        SkillTipsCheatsGroup g;
        g.Skillgroup = t->GetField(r, cGroup);
        for (int k = 0; k < 5; ++k) {
            g.entries.push_back(
                {t->GetField(r, cLevel[k]), t->GetField(r, cType[k]), ftab::text(*t, r, cDesc[k])});
        }
        m_groups.push_back(std::move(g));
    }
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
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("tishitxt");
    if (!t) return;
    m_tips.clear();
    const int cText = t->GetFiledIndex("txt");
    for (int r = 1; r <= t->m_recordCount; ++r) m_tips.push_back(ftab::text(*t, r, cText));
}

std::string CtishitxtCfg::getloadString() const {
    if (m_tips.empty()) return std::string();
    const long r = lrand48();
    return m_tips[static_cast<size_t>(r) % m_tips.size()];
}

JinYinDaoCfg* JinYinDaoCfg::Instance() {
    static JinYinDaoCfg cfg;
    return &cfg;
}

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
